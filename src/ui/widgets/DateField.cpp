/*
 * A date entry made of a line edit for typed dd/MM/yyyy text and a drop-down button whose menu
 * holds a calendar. The text is the only state: value parses it on every call and setValue writes
 * it. The calendar takes its date from the text when the menu opens and writes back when a day is
 * clicked.
 */
#include "ui/widgets/DateField.h"

#include "registries/EntryCheck.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

namespace tcezq {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

DateField::DateField(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)), calendar_(new QToolButton(this))
{
    edit_->setObjectName(QStringLiteral("Texto"));
    edit_->setMaxLength(10);
    edit_->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // The whole date is always shown, however narrow the row.
    edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    // The validator limits only the characters and the length; whether the text is a date is left
    // to parseDate.
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]{0,10}")), edit_));
    calendar_->setObjectName(QStringLiteral("Calendario"));
    // The button takes no focus, so clicking it leaves the focus in the text.
    calendar_->setFocusPolicy(Qt::NoFocus);
    calendar_->setArrowType(Qt::DownArrow);
    calendar_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(calendar_);
    auto* calendar = new QCalendarWidget(menu);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(calendar);
    menu->addAction(action);
    calendar_->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, calendar, [this, calendar] {
        // An empty or unparsable text opens the calendar on today.
        calendar->setSelectedDate(value().isValid() ? value() : QDate::currentDate());
    });
    connect(calendar, &QCalendarWidget::clicked, this, [this, menu](const QDate& d) {
        setValue(d);
        menu->close();
        // Focus goes back to the text after a pick, so typing can go on.
        edit_->setFocus(Qt::OtherFocusReason);
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(edit_, 1);
    row->addWidget(calendar_);
    // Focusing the field focuses the text edit.
    setFocusProxy(edit_);
}

QDate DateField::value() const
{
    // Unparsable or empty text gives an invalid QDate.
    return parseDate(edit_->text()).value_or(QDate());
}

void DateField::setValue(const QDate& date)
{
    edit_->setText(date.isValid() ? date.toString(kFormat) : QString());
}

QString DateField::text() const
{
    return edit_->text();
}

// Gives an invalid QDate for blank text, the date when the text parses, and otherwise the
// untrimmed raw text as a string. This lets a caller tell a blank entry from a wrong one.
QVariant DateField::shownValue() const
{
    const QString typed = edit_->text().trimmed();
    if (typed.isEmpty())
        return QDate();
    if (const auto d = parseDate(typed))
        return *d;
    return edit_->text();
}

} // namespace tcezq
