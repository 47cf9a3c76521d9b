#pragma once
// The date entry of the maintenance windows: the date typed as dd/MM/yyyy (digits and
// "/" only, kept exactly as typed) with a calendar button beside it. Nothing typed is
// corrected behind the person's back: a text that is not a real date stays on screen
// and the window's check names it.
#include <QDate>
#include <QVariant>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tcezq {

class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    QLineEdit* editor() const { return edit_; }
    QToolButton* calendarButton() const { return calendar_; }

    // The date shown; invalid when blank or not a real date.
    QDate value() const;
    void setValue(const QDate& date);
    // The text as typed.
    QString text() const;
    // What the checks read: the date, an invalid QDate when blank, or the text typed
    // when it is not a real date.
    QVariant shownValue() const;

private:
    QLineEdit* edit_;
    QToolButton* calendar_;
};

} // namespace tcezq
