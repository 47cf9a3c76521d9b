#include "archive/PartialFolder.h"

#include "platform/ExclusiveFileLock.h"

#include <QDir>
#include <QFile>
#include <QThread>

namespace tcezq::archive {
namespace {

const QString kPartialSuffix = QStringLiteral(".parcial");
const QString kHold = QStringLiteral(".dono");
// The archive's own lock: one claim or removal at a time.
const QString kArchiveLock = QStringLiteral(".tcezq-historico.lock");

// Takes lock, waiting a little while another program holds it (a claim holds it for
// no more than a few file operations).
bool takeWithin(ExclusiveFileLock& lock, int milliseconds)
{
    for (int waited = 0;; waited += 20) {
        const ExclusiveFileLock::Outcome outcome = lock.tryLock();
        if (outcome == ExclusiveFileLock::Outcome::Taken)
            return true;
        if (outcome == ExclusiveFileLock::Outcome::CannotOpen || waited >= milliseconds)
            return false;
        QThread::msleep(20);
    }
}

// Removes every partial folder of root whose writer is gone: the hold file inside it
// can be locked (or made and locked, in a folder from before the holds). A folder
// whose writer lives is kept.
void removeAbandoned(const QDir& root)
{
    const QStringList partials = root.entryList({QStringLiteral(".*") + kPartialSuffix},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : partials) {
        QDir partial(root.filePath(name));
        ExclusiveFileLock hold(partial.filePath(kHold));
        if (hold.tryLock() == ExclusiveFileLock::Outcome::Taken)
            partial.removeRecursively();
    }
}

} // namespace

QString partialFolderName(const QString& id)
{
    return QLatin1Char('.') + id + kPartialSuffix;
}

QString partialHoldName()
{
    return kHold;
}

std::unique_ptr<PartialFolder> PartialFolder::claim(const QString& rootPath, const QString& base, QString& error)
{
    QDir root(rootPath);
    ExclusiveFileLock turn(root.filePath(kArchiveLock));
    if (!takeWithin(turn, 10000)) {
        error = QStringLiteral("o histórico %1 está ocupado por outro programa").arg(QDir::toNativeSeparators(rootPath));
        return nullptr;
    }
    removeAbandoned(root);
    for (int n = 1; n <= 1000; ++n) {
        const QString id = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (root.exists(id) || root.exists(partialFolderName(id)) || !root.mkdir(partialFolderName(id)))
            continue;
        auto hold = std::make_unique<ExclusiveFileLock>(root.filePath(partialFolderName(id) + QLatin1Char('/') + kHold));
        if (hold->tryLock() != ExclusiveFileLock::Outcome::Taken) {
            QDir(root.filePath(partialFolderName(id))).removeRecursively();
            break;
        }
        return std::unique_ptr<PartialFolder>(new PartialFolder(rootPath, id, std::move(hold)));
    }
    error = QStringLiteral("não foi possível criar uma pasta em %1").arg(QDir::toNativeSeparators(rootPath));
    return nullptr;
}

PartialFolder::PartialFolder(QString root, QString id, std::unique_ptr<ExclusiveFileLock> hold)
    : root_(std::move(root)), id_(std::move(id)), hold_(std::move(hold))
{
}

PartialFolder::~PartialFolder()
{
    if (!committed_)
        QDir(path()).removeRecursively(); // the hold goes with the folder
}

QString PartialFolder::path() const
{
    return QDir(root_).filePath(partialFolderName(id_));
}

bool PartialFolder::commit(QString& error)
{
    QDir root(root_);
    // Renamed while held: nobody can take the folder for abandoned before it has its id.
    if (!root.rename(partialFolderName(id_), id_)) {
        error = QStringLiteral("não foi possível dar o nome %1 à pasta %2").arg(id_, QDir::toNativeSeparators(path()));
        return false;
    }
    committed_ = true;
    QFile::remove(QDir(root.filePath(id_)).filePath(kHold));
    hold_->unlock();
    return true;
}

} // namespace tcezq::archive
