#pragma once
// The program's own text viewer: a read-only text in a fixed-width font under a caption,
// with a search box (next, previous, every occurrence highlighted, "não encontrado" when
// the text has none), "&Copiar" (the selection, or everything when nothing is selected),
// "&Salvar como..." (writes the bytes it was given, unchanged) and "Fecha&r". It shows
// the error logs of the generated files, their layout reports and the comparisons of
// archived runs.
#include <QByteArray>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tcezq {

class Dialogs;

struct TextWindowNames {
    QString window;  // the dialog's object name
    QString caption; // the caption label's
    QString text;    // the text box's
};

class TextFileWindow : public QDialog {
    Q_OBJECT
public:
    // bytes: the text in Windows-1252, as a writer leaves it; its line ends (CR LF, LF or
    // CR) are shown as lines. saveName: the name "Salvar como..." offers.
    TextFileWindow(const TextWindowNames& names, const QString& title, const QString& caption,
                   const QByteArray& bytes, const QString& saveName, Dialogs& dialogs, QWidget* parent = nullptr);

    // The viewer of a text file read from path.
    static TextFileWindow* forFile(const QString& path, const QByteArray& bytes, Dialogs& dialogs,
                                   QWidget* parent = nullptr);

    // The text as shown, lines joined by "\n".
    QString text() const;
    const QByteArray& bytes() const { return bytes_; }

    // Where "Salvar como..." writes: asked of the person with the file dialog unless
    // replaced (e.g. by a test). An empty answer saves nothing.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
    void setSavePathChooser(SavePathChooser chooser);

    // Moves to the next (or previous) occurrence of the search box's text, wrapping
    // around. False when the text has none.
    bool findNext();
    bool findPrevious();

private:
    bool find(bool backwards);
    void searchTextChanged();
    void highlightAll();
    void copy();
    void saveAs();

    QByteArray bytes_;
    QString saveName_;
    Dialogs& dialogs_;
    SavePathChooser chooser_;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchState_ = nullptr;
};

} // namespace tcezq
