#pragma once
// A main window on an empty program folder, for the tests of its controls: nothing to
// connect to, which those tests do not need (the start-up paths have their own tests).
#include "RecordingDialogs.h"
#include "app/Session.h"
#include "generation/Writer.h"
#include "ui/shell/MainWindow.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tcezq::test {

// Also keeps which button each question had as its default.
struct QuestionDialogs : RecordingDialogs {
    QList<bool> defaults;
    bool askYesNo(const QString& title, const QString& text, bool defaultYes) override
    {
        defaults << defaultYes;
        return RecordingDialogs::askYesNo(title, text, defaultYes);
    }
};

inline const QStringList kBimonthly = {"rbdesbbaas", "rbrecbbaas", "rbdpfbbaas", "rblicbbaa", "rbempbbaa",
                                       "RBAnx21", "RbObra", "rbsupbbaa", "RBAnx42"};
inline const QStringList kAnnual = {"CkAnx29", "CkAnx30", "CkAnx31", "CkAnx32",
                                    "CkAnx33", "CkAnx35", "CkAnx36", "CkAnx37"};
inline const QStringList kImports = {"Imp3", "Imp5", "Imp6", "Imp7", "Imp11",
                                     "Imp12", "Imp15", "Imp16", "Imp26"};

// The boxes of the list whose annex this version can generate (the others are greyed
// out and cannot be ticked).
inline QStringList availableAnnexes(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) {
        const WriterInfo* writer = findWriter(n);
        if (!writer || writer->make) out << n; // boxes without a writer (imports) are always there
    }
    return out;
}

class WindowFixture {
public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Session> session;
    std::unique_ptr<QuestionDialogs> dialogs;
    std::unique_ptr<MainWindow> w;

    void create()
    {
        dir = std::make_unique<QTemporaryDir>();
        session = std::make_unique<Session>(dir->path() + "/");
        dialogs = std::make_unique<QuestionDialogs>();
        w = std::make_unique<MainWindow>(*session, *dialogs);
    }
    void destroy()
    {
        w.reset();
        dialogs.reset();
        session.reset();
        dir.reset();
    }

    // Shows the window and lets its start-up finish; forgets the start-up's boxes.
    bool showAndSettle()
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return false;
        if (!QTest::qWaitFor([this] { return w->startupDone(); })) return false;
        dialogs->boxes.clear();
        return true;
    }

    QWidget* panel() const { return w->findChild<QWidget*>("PnGerar"); }
    QCheckBox* box(const QString& name) const { return w->findChild<QCheckBox*>(name); }
    QList<QCheckBox*> boxes(const QStringList& names) const
    {
        QList<QCheckBox*> out;
        for (const QString& n : names) out << box(n);
        return out;
    }
    static QStringList checkedNames(const QList<QCheckBox*>& list)
    {
        QStringList out;
        for (QCheckBox* b : list)
            if (b->isChecked()) out << b->objectName();
        return out;
    }
};

} // namespace tcezq::test
