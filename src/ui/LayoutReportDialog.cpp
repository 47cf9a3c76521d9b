/*
 * Shows the lines of a generated file that fall outside the court's layout as read-only text,
 * titled with the file name. The report is shown as given, in a fixed-width font, and report()
 * returns the text the box holds. The only button closes the dialog through reject.
 */
#include "ui/LayoutReportDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tcezq {

LayoutReportDialog::LayoutReportDialog(const QString& fileName, const QString& report, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLeiaute"));
    setWindowTitle(QStringLiteral("Verificação do Leiaute - ") + fileName);

    auto* caption = new QLabel(
        QStringLiteral("Linhas de %1 fora do leiaute do Tribunal (arquivo:linha: registro, campo e colunas):")
            .arg(fileName),
        this);
    caption->setObjectName(QStringLiteral("LblLeiaute"));
    caption->setWordWrap(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("MemoLeiaute"));
    text_->setReadOnly(true);
    // Without wrapping, long lines scroll sideways, and the fixed font keeps the column positions
    // of the report lined up.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(report);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Fecha&r"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BtnFechar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(900, 420);
}

QString LayoutReportDialog::report() const
{
    return text_->toPlainText();
}

} // namespace tcezq
