/*
 * Read-only viewer dialog built over a byte buffer. The constructor decodes the Windows-1252 bytes
 * into the QPlainTextEdit and wires the search box, buttons and shortcuts. find moves the text
 * cursor to an occurrence, wrapping at either end, and highlightAll then repaints every occurrence
 * plus the cursor's current selection. saveAs writes the original bytes, not the shown text, to
 * the path returned by the replaceable chooser.
 */
#include "ui/widgets/TextFileWindow.h"

#include "app/Dialogs.h"
#include "platform/Win1252.h"
#include "ui/widgets/PortugueseFileDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QVBoxLayout>

namespace tcezq {

namespace {

// The lines of a Windows-1252 text, whatever its line ends.
QString shownText(const QByteArray& bytes)
{
    QString text = fromWin1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One trailing line end is dropped so that no empty last line is shown; for example,
    // "a\r\nb\r\n" shows as the two lines a and b.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString askSavePath(QWidget* parent, const QString& suggestedPath)
{
    return chooseSavePathWithDialog(parent, QStringLiteral("Salvar como"), suggestedPath);
}

QPushButton* newButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in the search box looks for the next occurrence; it never presses a button.
    button->setAutoDefault(false);
    return button;
}

// Occurrences highlighted at most: enough for any screen, cheap on a large log.
constexpr int kMaxHighlights = 5000;

} // namespace

// chooser_ starts as the real file dialog; setSavePathChooser can replace it later.
TextFileWindow::TextFileWindow(const TextWindowNames& names, const QString& title, const QString& caption,
                               const QByteArray& bytes, const QString& saveName, Dialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), bytes_(bytes), saveName_(saveName), dialogs_(dialogs), chooser_(askSavePath)
{
    setObjectName(names.window);
    setWindowTitle(title);

    auto* label = new QLabel(caption, this);
    label->setObjectName(names.caption);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("EdtLocalizar"));
    search_->setPlaceholderText(QStringLiteral("Texto a localizar"));
    search_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(QStringLiteral("Locali&zar:"), this);
    searchLabel->setBuddy(search_);
    QPushButton* previous = newButton(QStringLiteral("&Anterior"), "BtnAnterior", this);
    QPushButton* next = newButton(QStringLiteral("&Próximo"), "BtnProximo", this);
    searchState_ = new QLabel(this);
    searchState_->setObjectName(QStringLiteral("LblLocalizar"));
    searchState_->setMinimumWidth(160);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(names.text);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(shownText(bytes_));

    QPushButton* copyButton = newButton(QStringLiteral("&Copiar"), "BtnCopiar", this);
    copyButton->setToolTip(QStringLiteral("Copia o trecho selecionado, ou todo o texto quando nada está selecionado"));
    QPushButton* save = newButton(QStringLiteral("&Salvar como..."), "BtnSalvarComo", this);
    QPushButton* close = newButton(QStringLiteral("Fecha&r"), "BtnFechar", this);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(previous);
    searchRow->addWidget(next);
    searchRow->addWidget(searchState_);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(copyButton);
    buttonRow->addWidget(save);
    buttonRow->addStretch(1);
    buttonRow->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(searchRow);
    layout->addWidget(text_, 1);
    layout->addLayout(buttonRow);

    // textEdited fires only for the person's typing, not for text set from code, so only typing
    // triggers a new search.
    connect(search_, &QLineEdit::textEdited, this, &TextFileWindow::searchTextChanged);
    connect(search_, &QLineEdit::returnPressed, this, &TextFileWindow::findNext);
    connect(next, &QPushButton::clicked, this, &TextFileWindow::findNext);
    connect(previous, &QPushButton::clicked, this, &TextFileWindow::findPrevious);
    connect(copyButton, &QPushButton::clicked, this, &TextFileWindow::copy);
    connect(save, &QPushButton::clicked, this, &TextFileWindow::saveAs);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, &TextFileWindow::findNext);
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            &TextFileWindow::findPrevious);

    setMinimumSize(560, 360);
    resize(900, 560);
    // Focus starts in the search box, so typing searches at once.
    search_->setFocus(Qt::OtherFocusReason);
}

TextFileWindow* TextFileWindow::forFile(const QString& path, const QByteArray& bytes, Dialogs& dialogs,
                                        QWidget* parent)
{
    // The file name alone goes in the title and is the name "Salvar como..." offers; the full
    // native path becomes the caption.
    const QString name = QFileInfo(path).fileName();
    return new TextFileWindow({QStringLiteral("FrmLog"), QStringLiteral("LblLog"), QStringLiteral("MemoLog")},
                              QStringLiteral("Arquivo de Log - ") + name, QDir::toNativeSeparators(path), bytes,
                              name, dialogs, parent);
}

QString TextFileWindow::text() const
{
    return text_->toPlainText();
}

void TextFileWindow::setSavePathChooser(SavePathChooser chooser)
{
    // An empty function could not be called, so an empty argument falls back to the file dialog.
    chooser_ = chooser ? std::move(chooser) : SavePathChooser(askSavePath);
}

bool TextFileWindow::findNext()
{
    return find(false);
}

bool TextFileWindow::findPrevious()
{
    return find(true);
}

// Typing looks again from where the current occurrence starts, so the occurrence grows
// with the word being typed.
void TextFileWindow::searchTextChanged()
{
    QTextCursor cursor = text_->textCursor();
    // Collapsing the cursor to the selection's start lets the next find match the longer needle at
    // the same place: after "ab" was found, typing "c" looks for "abc" starting from the a.
    cursor.setPosition(cursor.selectionStart());
    text_->setTextCursor(cursor);
    find(false);
}

bool TextFileWindow::find(bool backwards)
{
    const QString needle = search_->text();
    QPalette palette = search_->palette();
    // The box's background is reset to the application's default base colour and only turns pink
    // below when nothing is found.
    palette.setColor(QPalette::Base, QPalette().color(QPalette::Base));
    if (needle.isEmpty()) {
        searchState_->clear();
        search_->setPalette(palette);
        // An empty needle clears every highlight.
        highlightAll();
        return false;
    }
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // QPlainTextEdit::find searches from the cursor and selects the match, and highlightAll reads
    // that selection as the current occurrence.
    bool found = text_->find(needle, flags);
    if (!found) {
        // Wraps around: from the other end of the text.
        const QTextCursor was = text_->textCursor();
        QTextCursor from(text_->document());
        from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        text_->setTextCursor(from);
        found = text_->find(needle, flags);
        // When the whole text has no match, the cursor goes back to where it was before the wrap
        // instead of staying at an end.
        if (!found)
            text_->setTextCursor(was);
    }
    if (found) {
        // Lines are not wrapped, so each line is one block; block numbers start at 0, so a match
        // on the first line reads "Linha 1".
        searchState_->setText(QStringLiteral("Linha %1").arg(text_->textCursor().blockNumber() + 1));
    } else {
        searchState_->setText(QStringLiteral("Não encontrado"));
        palette.setColor(QPalette::Base, QColor(0xff, 0xd6, 0xd6));
    }
    search_->setPalette(palette);
    highlightAll();
    return found;
}

// Every occurrence in yellow, the current one in orange.
void TextFileWindow::highlightAll()
{
    QList<QTextEdit::ExtraSelection> marks;
    const QString needle = search_->text();
    if (!needle.isEmpty()) {
        QTextCharFormat every;
        every.setBackground(QColor(0xff, 0xf1, 0x76));
        QTextCursor at(text_->document());
        // The count is capped at kMaxHighlights; occurrences beyond the cap are simply not marked.
        while (marks.size() < kMaxHighlights) {
            // Each search starts after the previous match, so matches do not overlap: "aa" is
            // marked twice in "aaaa".
            at = text_->document()->find(needle, at);
            if (at.isNull())
                break;
            marks.append({at, every});
        }
        const QTextCursor current = text_->textCursor();
        if (current.hasSelection()) {
            QTextCharFormat now;
            now.setBackground(QColor(0xff, 0x98, 0x00));
            // Only an existing selection, made by find or by the person, gets the orange mark; a
            // bare cursor adds none.
            marks.append({current, now});
        }
    }
    text_->setExtraSelections(marks);
}

void TextFileWindow::copy()
{
    // QPlainTextEdit::copy takes only the selection; without one, the whole shown text, with lines
    // joined by \n, goes to the clipboard.
    if (text_->textCursor().hasSelection())
        text_->copy();
    else
        QGuiApplication::clipboard()->setText(text());
}

void TextFileWindow::saveAs()
{
    // The suggested path is saveName_ in the Documents folder, or in the home folder when the
    // platform reports no Documents folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path = chooser_(this, QDir(folder).filePath(saveName_));
    // An empty answer means cancel: nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves any existing file untouched; each of these
    // ends in one error message carrying the file's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes_) != bytes_.size() || !file.commit()) {
        // \r is the line break the program's message texts use.
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         QStringLiteral("Não foi possível gravar o arquivo %1:\r%2.")
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
}

} // namespace tcezq
