// Screenshots of the desktop program on a sample installation, for
// scripts/screenshots.sh (run under Xvfb). The program is driven as a person would,
// through its controls found by object name: the main window before, during and after a
// run, the folder dialog, the run's closing message, the history window, an error log in
// the text viewer, a Sim/Não question, every maintenance window and "Package
// Information". Each shot is the whole screen, so what does not fit shows.
//
//   tcezq_screenshots <program folder> <output folder for the files> <shots folder>
//
// Exit code 0 when every shot was taken; the missing ones are listed on stderr.
#include "ShotNames.h"

#include "app/Session.h"
#include "ui/panel/FileListMirror.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PackageInfoDialog.h"
#include "ui/shell/Portuguese.h"
#include "ui/widgets/QtDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBox>
#include <QTreeWidget>

#include <cstdio>
#include <functional>

using namespace tcezq;

namespace {

// What to do with the next modal window that matches: shoot it under name, act on it,
// close it.
struct ModalStep {
    QString name;
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> inside; // before the shot
    std::function<void(QWidget*)> close;
    bool done = false;
};

class Shooter : public QObject {
public:
    explicit Shooter(const QString& folder) : folder_(folder)
    {
        connect(&poll_, &QTimer::timeout, this, &Shooter::lookForModal);
        poll_.start(100);
    }

    // Lets the screen settle, then saves it as name.png.
    bool shot(const QString& name)
    {
        QTest::qWait(400);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        const bool saved = !screen.isNull() && screen.save(path);
        std::fprintf(stderr, "%s %s\n", saved ? "shot" : "FAILED", qPrintable(path));
        if (saved)
            taken_ << name;
        else
            failed_ << name;
        return saved;
    }

    // open() brings up a modal window (and may wait in it); the step shoots and closes it.
    void withModal(ModalStep step, const std::function<void()>& open, int timeoutMs = 60000)
    {
        expected_ << name(step);
        pending_ = std::move(step);
        open();
        (void)QTest::qWaitFor([this] { return pending_.done; }, timeoutMs);
        if (!pending_.done) {
            std::fprintf(stderr, "no window appeared for %s\n", qPrintable(pending_.name));
            failed_ << pending_.name;
        }
        pending_ = ModalStep();
    }

    void expect(const QString& shotName) { expected_ << shotName; }
    const QStringList& expected() const { return expected_; }
    QStringList missing() const
    {
        QStringList out;
        for (const QString& n : expected_)
            if (!taken_.contains(n)) out << n;
        return out;
    }

private:
    static QString name(const ModalStep& s) { return s.name; }

    void lookForModal()
    {
        if (busy_) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        busy_ = true;
        (void)QTest::qWaitForWindowExposed(modal);
        if (!pending_.name.isEmpty() && !pending_.done && (!pending_.matches || pending_.matches(modal))) {
            if (pending_.inside) pending_.inside(modal);
            shot(pending_.name);
            pending_.done = true;
            if (pending_.close) pending_.close(modal); else modal->close();
        } else {
            // Something the sequence did not plan for: kept and answered with its default.
            const QString name = QStringLiteral("inesperado-%1").arg(++unexpected_, 2, 10, QLatin1Char('0'));
            auto* box = qobject_cast<QMessageBox*>(modal);
            std::fprintf(stderr, "unexpected window \"%s\"%s%s\n", qPrintable(modal->windowTitle()),
                         box ? ": " : "", box ? qPrintable(box->text()) : "");
            shot(name);
            if (box && box->defaultButton()) box->defaultButton()->click();
            else if (box && box->escapeButton()) box->escapeButton()->click();
            else modal->close();
        }
        busy_ = false;
    }

    QString folder_;
    QTimer poll_;
    ModalStep pending_;
    bool busy_ = false;
    int unexpected_ = 0;
    QStringList expected_;
    QStringList taken_;
    QStringList failed_;
};

template <typename T>
T* find(QWidget* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) std::fprintf(stderr, "control not found: %s\n", name);
    return found;
}

// A person's click: on a check box's indicator, on the middle of a button.
void click(QWidget* root, const char* name)
{
    auto* b = find<QAbstractButton>(root, name);
    if (!b) return;
    if (qobject_cast<QCheckBox*>(b))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    else
        QTest::mouseClick(b, Qt::LeftButton);
}

bool isBox(QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCEZQ8_2012"));
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder> <shots folder>\n", argv[0]);
        return 2;
    }
    const QString programFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const QString outputFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString shotsFolder = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    QDir().mkpath(outputFolder);
    QDir().mkpath(shotsFolder);
    if (!usePortuguese(app))
        std::fprintf(stderr, "Qt's pt_BR translations not found: standard texts stay in English\n");

    Shooter shooter(shotsFolder);

    // "Package Information" first, as "tcezq design" shows it.
    {
        PackageInfoDialog package(programFolder);
        shooter.withModal({QStringLiteral("00-package-information"), nullptr, nullptr, nullptr},
                          [&] { package.exec(); });
    }

    Session session(programFolder);
    QtDialogs dialogs;
    MainWindow window(session, dialogs);
    dialogs.setParentWidget(&window);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    if (!QTest::qWaitFor([&] { return window.startupDone(); }, 60000))
        std::fprintf(stderr, "the main window did not finish its start-up\n");
    shooter.expect(QStringLiteral("01-inicio"));
    shooter.shot(QStringLiteral("01-inicio"));

    // The generation panel: bimester 6, every bimonthly annex, the output folder chosen
    // in the folder dialog.
    click(&window, "SmGeraTXT");
    if (auto* bim = find<QComboBox>(&window, "bim_ref")) bim->setCurrentIndex(5);
    click(&window, "CkBimTodos");
    shooter.withModal({QStringLiteral("02-escolha-da-pasta"), [](QWidget* w) { return qobject_cast<QFileDialog*>(w); },
                       [&](QWidget* w) {
                           auto* d = static_cast<QFileDialog*>(w);
                           d->setDirectory(QFileInfo(outputFolder).absolutePath());
                           QTest::qWait(800); // the folder's listing
                       },
                       [&](QWidget* w) {
                           auto* d = static_cast<QFileDialog*>(w);
                           d->setDirectory(outputFolder);
                           QTest::qWait(200);
                           if (auto* buttons = d->findChild<QDialogButtonBox*>())
                               QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
                       }},
                      [&] { click(&window, "pesp"); });
    shooter.expect(QStringLiteral("03-antes-da-geracao"));
    shooter.shot(QStringLiteral("03-antes-da-geracao"));

    // During the run: once a few files are listed.
    QTreeWidget* list = find<QTreeWidget>(&window, "lstArqs");
    bool duringTaken = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (duringTaken || !window.running() || !list || list->topLevelItemCount() < 2) return;
        duringTaken = true;
        shooter.shot(QStringLiteral("04-durante-a-geracao"));
    });
    during.start(50);
    shooter.expect(QStringLiteral("04-durante-a-geracao"));
    // The run's closing message is the box with a single button; a question met on the
    // way is kept as unexpected and answered with its default.
    shooter.withModal({QStringLiteral("05-fim-da-geracao"),
                       [](QWidget* w) {
                           auto* box = qobject_cast<QMessageBox*>(w);
                           return box && box->buttons().size() == 1;
                       },
                       nullptr, [](QWidget* w) { static_cast<QMessageBox*>(w)->buttons().first()->click(); }},
                      [&] { click(&window, "gerar"); }, 900000);
    (void)QTest::qWaitFor([&] { return !window.running(); }, 900000);
    during.stop();
    shooter.expect(QStringLiteral("06-depois-da-geracao"));
    shooter.shot(QStringLiteral("06-depois-da-geracao"));

    // An error log in the program's viewer, with a word looked for: a file whose row
    // opens its log (or, failing that, a file out of layout, which opens its report).
    QTreeWidgetItem* withLog = nullptr;
    const auto opensSomething = [&](QTreeWidgetItem* row, int pass) {
        const QString name = row->text(0);
        if (pass == 0)
            return QFileInfo::exists(QDir(outputFolder).filePath(QStringLiteral("log_erro_") + name.chopped(4)
                                                                 + QStringLiteral(".dat")))
                && QStringList({"DES", "REC", "DPF", "EMP", "SUP", "LIC"}).contains(name.left(3));
        return row->data(0, FileListMirror::StateRole).toInt() == 4;
    };
    for (int pass = 0; list && pass < 2 && !withLog; ++pass)
        for (int i = 0; i < list->topLevelItemCount() && !withLog; ++i)
            if (opensSomething(list->topLevelItem(i), pass)) withLog = list->topLevelItem(i);
    if (withLog) {
        list->scrollToItem(withLog);
        QTest::qWait(100);
        const QPoint at = list->visualItemRect(withLog).center();
        shooter.withModal({QStringLiteral("07-visualizador-de-log"), nullptr,
                           [](QWidget* w) {
                               if (auto* search = w->findChild<QLineEdit*>(QStringLiteral("EdtLocalizar"))) {
                                   QTest::keyClicks(search, QStringLiteral("Campo"));
                                   QTest::keyClick(search, Qt::Key_Return);
                               }
                           },
                           nullptr},
                          [&] {
                              QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                              QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                          });
    } else {
        std::fprintf(stderr, "no file with an error log or a layout report in the list\n");
        shooter.expect(QStringLiteral("07-visualizador-de-log"));
    }

    shooter.withModal({QStringLiteral("08-historico"), [](QWidget* w) { return !isBox(w); }, nullptr, nullptr},
                      [&] { click(&window, "historico"); });

    // A Sim/Não question: "Sair" with the panel closed; answered "Não".
    click(&window, "SpeedButton1"); // closes the panel
    shooter.withModal({QStringLiteral("09-pergunta-sim-nao"), isBox, nullptr,
                       [](QWidget* w) {
                           auto* box = static_cast<QMessageBox*>(w);
                           if (QAbstractButton* no = box->button(QMessageBox::No)) QTest::mouseClick(no, Qt::LeftButton);
                           else box->reject();
                       }},
                      [&] { click(&window, "SpeedButton1"); });

    // Every maintenance window, from the "Parâmetros" group.
    if (auto* nav = find<QToolBox>(&window, "RzGroupBar1"))
        if (auto* page = find<QWidget>(nav, "GrpParametros")) nav->setCurrentWidget(page);
    struct Window {
        const char* control;
        const char* shot;
    };
    const Window windows[] = {
        {"BTNENT", "10-entidades"},
        {"SpeedButton2", "11-fundos"},
        {"BTNREC", "12-classif-receita"},
        {"BtnDeducao", "13-rec-deducao"},
        {"N01CadastrodaObra1", "15-cadastro-da-obra"},
        {"N02ContratodeObras1", "16-contrato-de-obras"},
        {"N03AcompanhamentodasObras1", "17-acompanhamento-das-obras"},
        {"N04AditivosdaObra1", "18-aditivos-da-obra"},
        {"BtnImporta", "19-import-kelu"},
        {"SbUnid", "20-unidade-orcam"},
    };
    for (const Window& w : windows) {
        const QString control = QString::fromLatin1(w.control);
        if (control == QLatin1String("N01CadastrodaObra1")) {
            // "Cad. Obras" drops its menu.
            click(&window, "BtnObra");
            shooter.expect(QStringLiteral("14-menu-cad-obras"));
            shooter.shot(QStringLiteral("14-menu-cad-obras"));
            QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &window,
                            Qt::Key_Escape);
        }
        shooter.withModal({QString::fromLatin1(w.shot), [](QWidget* m) { return !isBox(m); }, nullptr, nullptr}, [&] {
            if (auto* action = window.findChild<QAction*>(control)) action->trigger();
            else click(&window, w.control);
        });
    }

    // The shots the user guide may show are the ones listed in ShotNames.h.
    QStringList listed;
    for (const char* n : shots::kShotNames)
        listed << QString::fromLatin1(n);
    QStringList planned = shooter.expected();
    planned.sort();
    listed.sort();
    if (planned != listed) {
        std::fprintf(stderr, "the shots taken (%s) are not those of ShotNames.h (%s)\n",
                     qPrintable(planned.join(QStringLiteral(", "))), qPrintable(listed.join(QStringLiteral(", "))));
        return 1;
    }
    const QStringList missing = shooter.missing();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "missing shots: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    std::fprintf(stderr, "every shot taken into %s\n", qPrintable(shotsFolder));
    return 0;
}
