#pragma once
// A throw-away installation with an open session for the maintenance-window tests,
// and the helpers they share: answering a modal lookup, reading the database back,
// and the screenshot taken when TCEZQ_SCREENSHOTS names a folder (run under Xvfb).
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"
#include "platform/AppError.h"
#include "app/Session.h"
#include "ui/maintenance/RegistryGrid.h"
#include "ui/maintenance/WindowParts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tcezq::test {

class RegistryWindowFixture {
public:
    std::unique_ptr<FixtureInstallation> install;
    std::unique_ptr<Session> session;
    std::unique_ptr<RecordingDialogs> dialogs;

    void create(const QString& dataSql)
    {
        install = std::make_unique<FixtureInstallation>(2014);
        install->createDatabase(2014, dataSql);
        install->writeCourtRevenueDocuments();
        session = std::make_unique<Session>(install->programFolder());
        dialogs = std::make_unique<RecordingDialogs>();
        session->connectCurrent(*dialogs);
    }
    void destroy()
    {
        session.reset();
        dialogs.reset();
        install.reset();
    }
    WindowContext context() { return WindowContext{*session, *dialogs}; }

    // Rows of a query, each as its values joined by "|" (NULL as "NULL").
    QStringList rowsOf(const QString& sql) const
    {
        QSqlQuery q(session->accountingDb());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(sql))
            throw AppError(q.lastError().text());
        QStringList out;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < q.record().count(); ++c)
                values << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString().trimmed());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    QStringList boxLines() const
    {
        QStringList out;
        for (const RecordedBox& b : dialogs->boxes)
            out << b.title + QStringLiteral(": ") + b.text;
        return out;
    }
};

// Runs action on the next modal window of type T once it is up (for lookups opened
// with exec()). The flag tells whether it ran.
template <typename T>
std::shared_ptr<bool> onModal(std::function<void(T*)> action)
{
    auto ran = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [ran, action, poll] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            *ran = true;
            action(w);
            return;
        }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(0, *poll);
    return ran;
}

// The grid's column titles, left to right.
inline QStringList gridTitles(const RegistryGrid* grid)
{
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

// A column's values as the grid shows them.
inline QStringList gridColumn(const RegistryGrid* grid, int column)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, column).data().toString();
    return out;
}

// Types text into a cell of the grid, as a person does in change mode.
inline bool typeIntoCell(RegistryGrid* grid, int row, int column, const QString& text)
{
    const QModelIndex index = grid->model()->index(row, column);
    if (!(grid->model()->flags(index) & Qt::ItemIsEditable))
        return false;
    grid->setCurrentIndex(index);
    grid->edit(index);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            editor = e;
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return true;
}

// With TCEZQ_SCREENSHOTS set to a folder, the whole screen is saved there under name
// (the tests then run on an X server, e.g. xvfb-run with QT_QPA_PLATFORM=xcb).
inline void screenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("TCEZQ_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    window->raise();
    window->activateWindow();
    QTest::qWait(400);
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), folder + QLatin1Char('/') + name + ".png"});
}

} // namespace tcezq::test
