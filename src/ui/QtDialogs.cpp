#include "ui/QtDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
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
    box.exec();
}

bool QtDialogs::askYesNo(const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::chooseFolder(const QString& title)
{
    return QFileDialog::getExistingDirectory(parent_, title);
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
