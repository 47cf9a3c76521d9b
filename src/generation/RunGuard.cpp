#include "generation/RunGuard.h"

#include "app/TransactionGuard.h"
#include "generation/GenerationRun.h"
#include "platform/AppError.h"
#include "platform/ExclusiveFileLock.h"

#include <QDir>

namespace tcezq {

RunGuard::RunGuard(PanelLock* panel, ImportSteps* imports) : panel_(panel), imports_(imports) {}

RunGuard::~RunGuard()
{
    endSnapshot();
    restore();
    releaseFolder();
}

void RunGuard::openSnapshot(const QSqlDatabase& db)
{
    snapshot_ = std::make_unique<TransactionGuard>(db);
}

void RunGuard::endSnapshot()
{
    snapshot_.reset();
}

void RunGuard::lockFolder(const QString& folder)
{
    // One run at a time writes into a folder: two would mix their files and logs, and
    // the files are held until they are checked and archived. The system holds the lock
    // for this process and lets it go when the process ends, however it ends; a lock
    // file left behind never keeps a run out.
    auto lock = std::make_unique<ExclusiveFileLock>(QDir(folder).filePath(QStringLiteral(".tcezq-geracao.lock")));
    switch (lock->tryLock()) {
    case ExclusiveFileLock::Outcome::Taken:
        folderLock_ = std::move(lock);
        return;
    case ExclusiveFileLock::Outcome::HeldElsewhere:
        throw AppError(QStringLiteral("Outra geração está gravando arquivos na pasta %1. Aguarde o fim dela e "
                                      "gere os arquivos de novo.")
                           .arg(QDir::toNativeSeparators(folder)));
    case ExclusiveFileLock::Outcome::CannotOpen:
        break;
    }
    throw AppError(QStringLiteral("Não foi possível gravar na pasta %1.").arg(QDir::toNativeSeparators(folder)));
}

void RunGuard::releaseFolder()
{
    folderLock_.reset();
}

void RunGuard::lockPanel()
{
    if (panel_ && !panelLocked_)
        panel_->lock();
    panelLocked_ = true;
    restored_ = false;
}

void RunGuard::restore()
{
    if (restored_)
        return;
    restored_ = true;
    if (imports_)
        imports_->close();
    if (panelLocked_ && panel_)
        panel_->unlock();
    panelLocked_ = false;
}

} // namespace tcezq
