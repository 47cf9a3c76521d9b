#pragma once
// What a generation run holds while it works, owned in one place and given back
// however the run ends (a return, an error, a request to stop): the read snapshot of
// the accounting database, the output folder's lock, the lock of the panel and the
// court database the imports opened. The run gives each back as soon as it is done
// with it; the destructor gives back whatever is still held.
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace tcezq {

class ExclusiveFileLock;
class ImportSteps;
class PanelLock;
class TransactionGuard;

class RunGuard {
public:
    RunGuard(PanelLock* panel, ImportSteps* imports);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // From here to endSnapshot() the run reads one snapshot of db.
    void openSnapshot(const QSqlDatabase& db);
    void endSnapshot();

    // Takes the output folder's lock (the file in the folder that one run at a time
    // holds); throws AppError, with the folder named, when another run holds it or it
    // cannot be made.
    void lockFolder(const QString& folder);
    void releaseFolder();

    void lockPanel();
    // Closes the court database of the imports and unlocks the panel: the person gets
    // the window back before the run's last message.
    void restore();

private:
    PanelLock* panel_;
    ImportSteps* imports_;
    bool panelLocked_ = false;
    bool restored_ = false;
    std::unique_ptr<TransactionGuard> snapshot_;
    std::unique_ptr<ExclusiveFileLock> folderLock_;
};

} // namespace tcezq
