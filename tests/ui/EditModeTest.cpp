// Browse and edit modes of a registry window (showBrowseMode / showEditMode).
#include "ui/maintenance/EditMode.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace tcezq;

namespace {

// Fill names the palette role whose colour a widget's Base should match. NoFill makes the test
// skip the colour check for that mode.
enum Fill { NoFill, ButtonFace, WindowFill };

// A registry window with one widget of every kind the modes know, some of them
// inside a group box as the real windows have them.
QWidget* newWindow()
{
    // The caller owns the returned window. Every widget is parented to it or to the group box, so
    // deleting the window deletes them all.
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* group = new QGroupBox("Dados", window);
    auto* inner = new QVBoxLayout(group);
    // Each widget gets an object name because the test rows find widgets by name.
    auto add = [](QLayout* l, QWidget* w, const char* name) {
        w->setObjectName(name);
        l->addWidget(w);
    };
    add(inner, new QLineEdit(group), "EdNome");
    add(inner, new QDateEdit(group), "EdData");
    add(inner, new QComboBox(group), "CbTipo");
    auto* editable = new QComboBox(group);
    editable->setEditable(true);
    add(inner, editable, "CbEditavel");
    add(inner, new QPlainTextEdit(group), "MmObs");
    add(inner, new QTextEdit(group), "MmTexto");
    add(inner, new QSpinBox(group), "EdNumero");
    add(inner, new QRadioButton("Sim", group), "RbSim");
    add(inner, new QCheckBox("Ativo", group), "CkAtivo");
    add(layout, group, "GbDados");
    add(layout, new QToolButton(window), "SbPesquisa");
    add(layout, new QTableView(window), "Grade");
    add(layout, new QPushButton("OK", window), "btnok");
    add(layout, new QPushButton("Cancelar", window), "btncancel");
    add(layout, new QPushButton("Novo", window), "btnnovo");
    // "BtnOk" differs from "btnok" only in case, and the data rows expect opposite states for the
    // two. Matching that ignored case would fail one of them.
    add(layout, new QPushButton("OK?", window), "BtnOk"); // names are compared exactly
    add(layout, new QLabel("Nome", window), "LblNome");
    return window;
}

QColor fillColour(Fill fill)
{
    // ButtonFace maps to the Button role of the application palette; WindowFill, and NoFill though
    // it is never passed, map to Base.
    return QApplication::palette().color(fill == ButtonFace ? QPalette::Button : QPalette::Base);
}

} // namespace

class TestEditMode : public QObject {
    Q_OBJECT
private slots:
    void modes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("browseEnabled");
        QTest::addColumn<int>("browseFill");
        QTest::addColumn<bool>("editEnabled");
        QTest::addColumn<int>("editFill");
        // Fill values go into int columns, so each row casts them, and the test casts them back.
        auto row = [](const char* name, bool be, Fill bf, bool ee, Fill ef) {
            QTest::newRow(name) << QString(name) << be << int(bf) << ee << int(ef);
        };
        // Editing widgets are expected disabled and button-coloured while browsing, and enabled
        // with the window colour while editing. The grid expects the reverse.
        row("EdNome", false, ButtonFace, true, WindowFill);
        row("EdData", false, ButtonFace, true, WindowFill);
        row("CbTipo", false, ButtonFace, true, WindowFill);
        row("CbEditavel", false, ButtonFace, true, WindowFill);
        row("MmObs", false, ButtonFace, true, WindowFill);
        row("MmTexto", false, ButtonFace, true, WindowFill);
        row("EdNumero", false, ButtonFace, true, WindowFill);
        row("RbSim", false, NoFill, true, NoFill);
        row("CkAtivo", false, NoFill, true, NoFill);
        row("SbPesquisa", false, NoFill, true, NoFill);
        row("Grade", true, WindowFill, false, ButtonFace);
        // btnok and btncancel expect the enabled state of the editing widgets; btnnovo and BtnOk
        // expect the grid's.
        row("btnok", false, NoFill, true, NoFill);
        row("btncancel", false, NoFill, true, NoFill);
        row("btnnovo", true, NoFill, false, NoFill);
        row("BtnOk", true, NoFill, false, NoFill);
    }
    void modes()
    {
        QFETCH(QString, name);
        QFETCH(bool, browseEnabled);
        QFETCH(int, browseFill);
        QFETCH(bool, editEnabled);
        QFETCH(int, editFill);
        // Each data row builds a fresh window, so no earlier mode switch carries over into the row
        // being checked.
        std::unique_ptr<QWidget> window(newWindow());
        auto* w = window->findChild<QWidget*>(name);
        QVERIFY(w);

        showBrowseMode(window.get());
        QCOMPARE(w->isEnabled(), browseEnabled);
        if (browseFill != NoFill) QCOMPARE(w->palette().color(QPalette::Base), fillColour(Fill(browseFill)));

        showEditMode(window.get());
        QCOMPARE(w->isEnabled(), editEnabled);
        if (editFill != NoFill) QCOMPARE(w->palette().color(QPalette::Base), fillColour(Fill(editFill)));

        // Switching back checks that browse mode undoes what edit mode enabled or disabled.
        showBrowseMode(window.get()); // and back again
        QCOMPARE(w->isEnabled(), browseEnabled);
    }

    // If the group box were disabled, every widget inside it would also read as disabled whatever
    // the modes set, so the box, the label and the window must keep their state.
    void otherWidgetsAreLeftAlone()
    {
        std::unique_ptr<QWidget> window(newWindow());
        showBrowseMode(window.get());
        QVERIFY(window->findChild<QWidget*>("GbDados")->isEnabled());
        QVERIFY(window->findChild<QWidget*>("LblNome")->isEnabled());
        QVERIFY(window->isEnabled());
        showEditMode(window.get());
        QVERIFY(window->findChild<QWidget*>("GbDados")->isEnabled());
    }

    // Passing here only means neither call fails on a null window.
    void nullWindowIsIgnored()
    {
        showBrowseMode(nullptr);
        showEditMode(nullptr);
    }
};

QTEST_MAIN(TestEditMode)
#include "EditModeTest.moc"
