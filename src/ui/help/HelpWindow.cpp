/*
 * Builds the guide viewer: a QTextBrowser under a row of buttons for Contents, Back, Forward and
 * Close. The guide folder is looked up once, by manualFolder(), when the viewer is built.
 * openChapter turns a page and an anchor into a local file URL and loads it. Back and Forward use
 * the browser's own history, and their enabled state follows its signals. When no folder was
 * found, the constructor shows a notice that lists manualCandidates(), and openChapter does
 * nothing, so the notice stays on screen.
 */
#include "ui/help/HelpWindow.h"

#include "app/ManualFolder.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tcezq {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), folder_(manualFolder())
{
    setObjectName(QStringLiteral("FrmAjuda"));
    setWindowTitle(QStringLiteral("Manual do Usuário - TCE/ZQ"));
    // Closing the viewer deletes it, so HelpKey's QPointer reads null and the next F1 builds a new
    // viewer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(820, 620);

    auto* contents = new QPushButton(QStringLiteral("&Conteúdo"), this);
    contents->setObjectName(QStringLiteral("BtnConteudo"));
    back_ = new QPushButton(QStringLiteral("< &Voltar"), this);
    back_->setObjectName(QStringLiteral("BtnVoltar"));
    forward_ = new QPushButton(QStringLiteral("&Avançar >"), this);
    forward_->setObjectName(QStringLiteral("BtnAvancar"));
    auto* close = new QPushButton(QStringLiteral("Fecha&r"), this);
    close->setObjectName(QStringLiteral("BtnFechar"));
    // None of these buttons is pressed by Enter, so Enter in the viewer does not trigger Contents
    // or Close.
    for (QPushButton* b : {contents, back_, forward_, close})
        b->setAutoDefault(false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("TxtAjuda"));
    // External links open in the system browser. Relative links between the guide's local pages
    // stay in this viewer.
    browser_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // Both buttons start disabled because there is no history before the first page. After that,
    // the browser's signals keep them in step.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { openChapter(helpContents()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // The keys scroll the page from the start (Page Down, arrows, Tab to the links).
    browser_->setFocus();
    // With no guide folder, the notice replaces any page, and openChapter leaves it in place.
    if (folder_.isEmpty())
        showMissingGuide();
}

void HelpWindow::openChapter(const HelpChapter& chapter)
{
    // Returning here keeps the "not found" notice instead of loading a path with no folder.
    if (folder_.isEmpty())
        return;
    // For example, page "historico.html" with anchor "painel-do-exercicio" becomes
    // <folder>/historico.html#painel-do-exercicio. An empty anchor leaves no fragment, so the page
    // opens at its top.
    QUrl url = QUrl::fromLocalFile(folder_ + QLatin1Char('/') + chapter.page);
    if (!chapter.anchor.isEmpty())
        url.setFragment(chapter.anchor);
    browser_->setSource(url);
}

void HelpWindow::showMissingGuide()
{
    QString places;
    // Each candidate folder is HTML-escaped, so characters such as & or < in a path show as text
    // and do not break the list.
    for (const QString& folder : manualCandidates())
        places += QStringLiteral("<li>") + folder.toHtmlEscaped() + QStringLiteral("</li>");
    browser_->setHtml(QStringLiteral("<h2>Manual não encontrado</h2>"
                                     "<p>O manual do usuário não está instalado neste computador. "
                                     "Ele foi procurado nestas pastas:</p><ul>")
                      + places
                      + QStringLiteral("</ul><p>Reinstale o pacote <b>tcezq</b>, ou indique a pasta do manual "
                                       "na variável de ambiente TCEZQ_MANUAL.</p>"));
}

} // namespace tcezq
