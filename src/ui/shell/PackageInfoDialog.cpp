/*
 * Shows a read-only, two-column tree of the installation. fill writes groups in a fixed order
 * (program, Qt, database drivers, configuration, detail log) through the small Tree helper, which
 * appends each row under the last group started. The constructor builds the model, view and
 * buttons. The detail button reads the detail log into the text-file window. showEvent centres the
 * dialog on its screen whenever the program itself shows it.
 */
#include "ui/shell/PackageInfoDialog.h"

#include "app/ConfigLocator.h"
#include "app/QubaConfig.h"
#include "ui/shell/BuildInfo.h"
#include "ui/shell/Portuguese.h"
#include "ui/widgets/QtDialogs.h"
#include "ui/widgets/TextFileWindow.h"
#include "platform/DetailLog.h"
#include "platform/Win1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSqlDatabase>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace tcezq {

namespace {

// The moment this file was compiled, in the program's locale.
QString buildDate()
{
    // __DATE__ pads a one-digit day with a space; simplified collapses that so the "d" pattern
    // matches.
    const QString date = QString::fromLatin1(__DATE__).simplified(); // "Dec 13 2026"
    // The C locale is used because __DATE__ always uses English month abbreviations, whatever the
    // program's locale.
    const QDateTime at(QLocale::c().toDate(date, QStringLiteral("MMM d yyyy")),
                       QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("HH:mm:ss")));
    // When the parsed moment is not valid, the compiler's raw text is shown instead.
    return at.isValid() ? QLocale().toString(at, QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                        : date + QLatin1Char(' ') + QString::fromLatin1(__TIME__);
}

QString shown(const QString& path)
{
    return path.isEmpty() ? QStringLiteral("(não informado)") : QDir::toNativeSeparators(path);
}

// Tree remembers only the last group started, so row must follow a group call; group_ starts null.
class Tree {
public:
    explicit Tree(QStandardItemModel* model) : model_(model) {}

    void group(const QString& caption)
    {
        auto* item = new QStandardItem(caption);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        // A blank value cell keeps group rows two columns wide, like the rows under them.
        model_->appendRow({item, new QStandardItem});
        group_ = item;
    }
    void row(const QString& name, const QString& value)
    {
        group_->appendRow({new QStandardItem(name), new QStandardItem(value)});
    }

private:
    QStandardItemModel* model_;
    QStandardItem* group_ = nullptr;
};

void fill(QStandardItemModel* model, const QString& programFolder)
{
    Tree tree(model);
    tree.group(QStringLiteral("Programa"));
    tree.row(QStringLiteral("Nome"), QStringLiteral("QUBA 8.0 - MODULO TCE - ZQ (%1)")
                                         .arg(QCoreApplication::applicationName()));
    tree.row(QStringLiteral("Versão"), buildInfo());
    tree.row(QStringLiteral("Compilado em"), buildDate());
    tree.row(QStringLiteral("Arquivo"), shown(QCoreApplication::applicationFilePath()));

    tree.group(QStringLiteral("Qt"));
    tree.row(QStringLiteral("Versão em uso"), QString::fromLatin1(qVersion()));
    tree.row(QStringLiteral("Versão de compilação"), QStringLiteral(QT_VERSION_STR));
    tree.row(QStringLiteral("Plataforma gráfica"), QGuiApplication::platformName());
    // An empty result means no catalogue was found, which is reported in words rather than as an
    // empty path.
    const QString translations = portugueseTranslationsFile();
    tree.row(QStringLiteral("Traduções pt_BR"),
             translations.isEmpty() ? QStringLiteral("não encontradas") : shown(translations));
    tree.row(QStringLiteral("Idioma"), QLocale().name());

    tree.group(QStringLiteral("Drivers de banco de dados"));
    const QStringList drivers = QSqlDatabase::drivers();
    // An empty driver list still gets one row, so the group is never empty.
    if (drivers.isEmpty())
        tree.row(QStringLiteral("(nenhum)"), QString());
    for (const QString& driver : drivers) {
        QString use;
        // Only these two drivers get a use; any other driver is listed with an empty value.
        if (driver == QLatin1String("QIBASE"))
            use = QStringLiteral("Firebird (banco da contabilidade)");
        else if (driver == QLatin1String("QODBC"))
            use = QStringLiteral("ODBC (banco do Tribunal)");
        tree.row(driver, use);
    }

    tree.group(QStringLiteral("Configuração"));
    tree.row(QStringLiteral("Pasta do programa"), shown(programFolder));
    // Without a program folder the configuration rows are skipped, leaving only the folder
    // placeholder and the detail-log row.
    if (!programFolder.isEmpty()) {
        const QubaConfig config = QubaConfig::read(programFolder);
        const QString ini = config.iniPath();
        tree.row(QStringLiteral("QUBA.INI"),
                 ini.isEmpty() || !QFileInfo::exists(ini) ? QStringLiteral("não encontrado") : shown(ini));
        tree.row(QStringLiteral("Ano"), config.fiscalYear());
        tree.row(QStringLiteral("Servidor"), config.server().isEmpty() ? QStringLiteral("(local)")
                                                                          : config.server());
        tree.row(QStringLiteral("Caminho_Base_Dados"), shown(config.databaseFolderOnServer()));
    }
    const QString detail = DetailLog::file();
    tree.row(QStringLiteral("Registro de detalhes"), detail.isEmpty() ? QStringLiteral("(nenhum)") : shown(detail));
}

} // namespace

PackageInfoDialog::PackageInfoDialog(const QString& programFolder, QWidget* parent)
    : QDialog(parent), dialogs_(std::make_unique<QtDialogs>(this))
{
    setObjectName(QStringLiteral("FPackage"));
    setWindowTitle(QStringLiteral("Package Information"));
    auto* model = new QStandardItemModel(this);
    model->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Valor")});
    fill(model, programFolder);

    auto* tree = new QTreeView(this);
    tree->setObjectName(QStringLiteral("TreeView1"));
    tree->setModel(model);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAlternatingRowColors(true);
    tree->expandAll();
    // The name column fits its longest entry and the value column takes the remaining width.
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(this);
    // The detail log: what lies behind the database errors the program has shown.
    QPushButton* detail = buttons->addButton(QStringLiteral("Registro de &detalhes"), QDialogButtonBox::ActionRole);
    detail->setObjectName(QStringLiteral("BtnDetalhes"));
    // With autoDefault off, this button never becomes the Enter target; Enter stays on Close.
    detail->setAutoDefault(false);
    connect(detail, &QPushButton::clicked, this, &PackageInfoDialog::openDetailLog);
    QPushButton* close = buttons->addButton(QStringLiteral("Fecha&r"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BtnFechar"));
    close->setDefault(true);
    // Close has the reject role, so its click reaches reject through rejected. Esc reaches reject
    // through QDialog itself.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree);
    layout->addWidget(buttons);
    resize(640, 460);
}

PackageInfoDialog::~PackageInfoDialog() = default;

void PackageInfoDialog::openDetailLog()
{
    const QString path = DetailLog::file();
    QFile file(path);
    // An empty path and a file that can't be opened both lead to the same "empty" message.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        dialogs_->message(MsgIcon::Information, QStringLiteral("Atenção"),
                          QStringLiteral("O registro de detalhes está vazio: nenhum erro de banco de dados foi "
                                         "registrado."));
        return;
    }
    // The log is kept in UTF-8; the viewer reads the submission files' Windows-1252.
    auto* viewer = TextFileWindow::forFile(path, toWin1252(QString::fromUtf8(file.readAll())), *dialogs_, this);
    // The viewer is modeless and deleted when closed, so each click opens a fresh window.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

bool PackageInfoDialog::requested(const QStringList& arguments)
{
    // {"prog", "design"} and {"prog", "design", "x"} qualify; {"prog"} and {"prog", "Design"} do
    // not.
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("design");
}

void PackageInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows raised by the system, such as restoring the window, keep its position. Only the
    // program's own show recentres it.
    if (event->spontaneous()) return;
    if (QScreen* s = screen()) {
        QRect frame = frameGeometry();
        // The available geometry leaves out task bars and docks.
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace tcezq
