/*
 * Builds the shared widgets of the maintenance windows: styled and link-looking buttons, the title
 * band, an Enter-key filter, upper-casing for line edits, and a date edit that may be empty. The
 * empty date is held as the edit's minimum date and shown through its special value text. value
 * and setValue translate between that date and an invalid QDate.
 */
#include "ui/maintenance/WindowParts.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace tcezq {

namespace {

// The minimum date of every NullableDateEdit, held as its empty value.
const QDate kNoDate(1899, 12, 30);

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    // Return and Enter are consumed (true) so the edit never sees them; every other event passes
    // on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void onEnter(QWidget* edit, std::function<void()> action)
{
    // The filter is parented to the edit, so it is deleted with it.
    edit->installEventFilter(new EnterFilter(edit, std::move(action)));
}

void forceUpperCase(QLineEdit* edit)
{
    // textEdited fires only for typing, not for setText, so setting the upper-case text here does
    // not call this again; edits with an input mask are left alone.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text && edit->inputMask().isEmpty()) {
            // setText moves the cursor to the end, so its position is put back.
            const int pos = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(pos);
        }
    });
}

void fitToContents(QScrollArea* area)
{
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QLabel* newTitleBand(const QString& title, QWidget* window)
{
    window->setWindowTitle(title.trimmed());
    auto* band = new QLabel(title, window);
    band->setObjectName(QStringLiteral("LblTitulo"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral(
        "QLabel#LblTitulo { color: white; font-weight: bold; padding: 8px 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #173b6c, stop:1 #4a7fc1); }"));
    QFont f = band->font();
    // Title text is 1.25 times the normal size: a 9 pt font becomes 11.25 pt.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    band->setFont(f);
    return band;
}

QPushButton* newButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // With auto-default off, a focused button does not become Enter's target; only a button made
    // default explicitly does.
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    return b;
}

QPushButton* newLinkButton(const char* name, const QString& caption, QWidget* parent)
{
    QPushButton* b = newButton(name, caption, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #1a4fa0; text-decoration: underline; border: none; }"
                                    "QPushButton:disabled { color: gray; }"));
    return b;
}

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // QDateEdit shows the special value text when the date equals the minimum, so kNoDate appears
    // as a blank.
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
}

QDate NullableDateEdit::value() const
{
    return date() == kNoDate ? QDate() : date();
}

void NullableDateEdit::setValue(const QDate& d)
{
    setDate(d.isValid() ? d : kNoDate);
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event)
{
    // Delete or Backspace on the whole text empties the date.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && event->modifiers() == Qt::NoModifier
        && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(kNoDate);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace tcezq
