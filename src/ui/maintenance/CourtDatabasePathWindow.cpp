/*
 * A dialog that keeps the path of the court database in the program's ini file. The path sits in a
 * section named from the client row of CADCLI, under the key kCourtPathKey. The constructor builds
 * the controls and calls showStoredPath, which works out the section and shows the stored path.
 * confirmClicked writes what is typed. written_ holds the last value read or written, so reject
 * can tell whether anything is unsaved. The browse button fills the path through chooser_.
 */
#include "ui/maintenance/CourtDatabasePathWindow.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/IniFile.h"
#include "app/LocalPath.h"
#include "app/Session.h"
#include "courtdb/ImportPreconditions.h"
#include "app/SqlQuery.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/widgets/PortugueseFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tcezq {

CourtDatabasePathWindow::CourtDatabasePathWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FrmImpKelu"));
    setWindowTitle(QStringLiteral("Parâmetros de Importação para o Kelu"));
    setModal(true);

    auto* title = new QLabel(QStringLiteral("  Parâmetros de Importação para o Kelu"));
    title->setObjectName(QStringLiteral("PnTitulo"));
    title->setAutoFillBackground(true);
    title->setStyleSheet(QStringLiteral("QLabel { background: #173b6c; color: white; padding: 6px; }"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    title->setFont(big);

    auto* label = new QLabel(QStringLiteral("Caminho do Banco de Dados do Kelu"));
    label->setObjectName(QStringLiteral("LblCaminho"));
    path_ = new QLineEdit;
    path_->setObjectName(QStringLiteral("edtCaminho"));
    path_->setMinimumWidth(420);
    label->setBuddy(path_);
    auto* browse = new QPushButton;
    browse->setObjectName(QStringLiteral("BtnProcurar"));
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browse->setToolTip(QStringLiteral("Procurar o Kelu.mdb"));

    auto* confirm = new QPushButton(QStringLiteral("Confirmar"));
    confirm->setObjectName(QStringLiteral("BtnConfirmar"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"));
    cancel->setObjectName(QStringLiteral("BtnCancelar"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 12);
    body->addWidget(label);
    body->addLayout(pathRow);
    body->addSpacing(8);
    body->addLayout(buttons);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title);
    column->addLayout(body);

    // The chooser opens a file dialog filtered to the court database file.
    chooser_ = [](QWidget* parent) {
        return chooseOpenPathWithDialog(parent, QStringLiteral("Banco de Dados do Kelu"),
                                        QStringLiteral("Arquivo Kelu (Kelu.mdb)"));
    };
    connect(confirm, &QPushButton::clicked, this, &CourtDatabasePathWindow::confirmClicked);
    confirm->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CourtDatabasePathWindow::browseClicked);
    // This is called last, once path_ exists, because it fills the field and sets written_.
    showStoredPath();
}

// The client and the exercise name the section; the path shown is the one the run
// will read.
void CourtDatabasePathWindow::showStoredPath()
{
    // Only the first CADCLI row is read. With no row, or a failed query, section_ stays empty, the
    // field stays blank and confirmClicked refuses to write.
    try {
        SqlQuery q(session_.accountingDb(), QStringLiteral("SELECT * FROM CADCLI"));
        q.exec();
        if (q.next())
            section_ = courtPathSection(q.text(QStringLiteral("MEXER")), q.text(QStringLiteral("CGC")));
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    if (!section_.isEmpty())
        path_->setText(IniFile(session_.iniPath()).value(section_, QLatin1String(kCourtPathKey)));
    // This is set even when the field is empty, so opening and closing without typing never asks
    // to save.
    written_ = path_->text();
}

bool CourtDatabasePathWindow::confirmClicked()
{
    // Without a section there is nowhere to write, so the path is refused rather than saved under
    // an empty section.
    if (section_.isEmpty()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         QStringLiteral("Não foi possível ler o cliente no banco de dados; o caminho não foi gravado."));
        return false;
    }
    const QString path = path_->text();
    // The existence check uses the trimmed path made local. A blank path skips the check, so
    // clearing the field is saved without a question. The value written is the text as typed,
    // untrimmed.
    if (!path.trimmed().isEmpty() && !QFileInfo(toLocalPath(path.trimmed())).isFile()
        && !dialogs_.askYesNo(QStringLiteral("Atenção"),
                              QStringLiteral("O arquivo do Kelu não foi encontrado:") + QLatin1Char('\r') + path
                                  + QLatin1Char('\r') + QStringLiteral("Deseja gravar o caminho assim mesmo?"),
                              false)) {
        path_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    try {
        // A failed write is reported and returns false, so the save offered by reject keeps the
        // window open.
        IniFile(session_.iniPath()).setValue(section_, QLatin1String(kCourtPathKey), path);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        return false;
    }
    // written_ moves only after the write succeeds, so reject compares against what the file
    // holds.
    written_ = path;
    dialogs_.message(MsgIcon::None, QStringLiteral("TCE - ZQ"), QStringLiteral("Caminho gravado com sucesso!!!"));
    // The result tells reject whether saving succeeded.
    return true;
}

void CourtDatabasePathWindow::reject()
{
    // Nothing counts as pending when the section is unknown, since nothing could be saved. The
    // discard action is empty because the typed path simply goes away with the window.
    const bool pending = !section_.isEmpty() && path_->text() != written_;
    if (mayCloseWindow(dialogs_, pending, [this] { return confirmClicked(); }, [] {}))
        QDialog::reject();
}

void CourtDatabasePathWindow::browseClicked()
{
    // With no chooser, or when the chooser returns an empty string, the field keeps its text.
    // Otherwise the chosen path is shown with the platform's separators.
    const QString file = chooser_ ? chooser_(this) : QString();
    if (!file.isEmpty())
        path_->setText(QDir::toNativeSeparators(file));
}

} // namespace tcezq
