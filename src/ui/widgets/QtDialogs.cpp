#include "ui/widgets/QtDialogs.h"

#include "ui/widgets/PortugueseFileDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tcezq {

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

void QtDialogs::setParentWidget(QWidget* parent)
{
    parent_ = parent;
}

QString QtDialogs::displayText(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

void QtDialogs::message(MsgIcon icon, const QString& title, const QString& text)
{
    QMessageBox box(boxIcon(icon), title, displayText(text), QMessageBox::Ok, parent_);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool QtDialogs::askYesNo(const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // The buttons name themselves in Portuguese, with Qt's translations or without.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

YesNoCancel QtDialogs::askYesNoCancel(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, displayText(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return YesNoCancel::Yes;
    if (box.clickedButton() == no)
        return YesNoCancel::No;
    return YesNoCancel::Cancel;
}

int QtDialogs::choose(const QString& title, const QString& text, const QStringList& options)
{
    QMessageBox box(QMessageBox::Question, title, displayText(text), QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("ChoiceBox"));
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < options.size(); ++i) {
        QPushButton* b = box.addButton(options[i], QMessageBox::AcceptRole);
        b->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        b->setMinimumWidth(200);
        b->setCursor(Qt::PointingHandCursor);
        buttons << b;
    }
    // Closing the box (Esc or the title bar) chooses nothing.
    box.addButton(QMessageBox::Cancel)->hide();
    box.setMinimumWidth(435);
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

QString QtDialogs::chooseFolder(const QString& title)
{
    return chooseFolderWithDialog(parent_, title);
}

namespace {

// The request is honoured from the event loop once no message box is up: a box that
// is still being read (the one announcing the end, or one shown right after it) would
// otherwise swallow the request in its own loop, before the program's loop runs.
void honourQuitRequest()
{
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTimer::singleShot(100, QCoreApplication::instance(), &honourQuitRequest);
        return;
    }
    QCoreApplication::quit();
}

} // namespace

void QtDialogs::requestQuit()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &honourQuitRequest);
}

} // namespace tcezq
