#pragma once
// Pieces every maintenance window is built of: the title band, the button bars, the
// colours of the grids, and the date edit that may be empty.
#include <QColor>
#include <QDate>
#include <QDateEdit>
#include <QPushButton>
#include <QString>
#include <functional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace tcezq {

class Dialogs;
class Session;

// What a maintenance window needs of the program: the session (connection, tables
// directory) and the way it asks and tells.
struct WindowContext {
    Session& session;
    Dialogs& dialogs;
};

namespace colours {
// Grids of the court code windows (classification, deductions, entities, funds).
inline const QColor kCodeOdd(215, 232, 227);
inline const QColor kCodeSelected(255, 204, 102);
// Grids of the works family and its lookups.
inline const QColor kWorksOdd(239, 239, 230);
inline const QColor kWorksEven(247, 247, 239);
inline const QColor kWorksSelected(247, 222, 156);
// The budget units grid.
inline const QColor kUnitsOdd(234, 245, 234);
inline const QColor kUnitsLocked(232, 232, 232);
} // namespace colours

// The coloured band at the top of a window, with its title. The window carries the
// same title in its title bar (without the band's leading blanks).
QLabel* newTitleBand(const QString& title, QWidget* window);

QPushButton* newButton(const char* name, const QString& caption, QWidget* parent);

// A push button that looks like a link ("Pesquisar (F1)").
QPushButton* newLinkButton(const char* name, const QString& caption, QWidget* parent);

// A scroll area around an entry panel: as tall as the panel when the window has the
// room, scrolling when it has not; the grid beside it takes what is left.
void fitToContents(QScrollArea* area);

// Enter in the edit runs action; the focus stays in the edit.
void onEnter(QWidget* edit, std::function<void()> action);
// What is typed appears in upper case.
void forceUpperCase(QLineEdit* edit);

// A date edit with a calendar button that may hold no date (shown blank).
class NullableDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);
    // An invalid date when empty.
    QDate value() const;
    void setValue(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tcezq
