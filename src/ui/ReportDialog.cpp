/*
 * A read-only report window: a wrapped caption above the report in a fixed-width, unwrapped text
 * box, with a single close button. The window, caption and text box take their object names from
 * names.
 */
#include "ui/ReportDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tcezq {

ReportDialog::ReportDialog(const ReportDialogNames& names, const QString& title, const QString& caption,
                           const QString& report, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(names.window);
    setWindowTitle(title);

    auto* label = new QLabel(caption, this);
    label->setObjectName(names.caption);
    label->setWordWrap(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(names.text);
    text_->setReadOnly(true);
    // No wrapping and a fixed-width font keep each report line on one row, so columns line up.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(report);

    auto* buttons = new QDialogButtonBox(this);
    // Fecha&r takes the reject role, so the button and Esc both close the dialog through reject.
    QPushButton* close = buttons->addButton(QStringLiteral("Fecha&r"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BtnFechar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(900, 420);
}

QString ReportDialog::report() const
{
    // The text box is read-only, so this returns the report as it was passed in.
    return text_->toPlainText();
}

} // namespace tcezq
