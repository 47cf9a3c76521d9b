#pragma once
// The hidden folder ".<id>.parcial" a run's copy is written in before it gets its id.
// Its writer holds an flock on a file inside it (ExclusiveFileLock) until the folder is
// renamed or removed, so the system lets the hold go however the writer ends; a
// partial folder nobody holds is what a copy left when its program ended half-way,
// and the next claim removes it. Claims and removals take turns on the archive's own
// lock, so a folder is never removed between its making and its writer's hold.
#include <QString>

#include <memory>

namespace tcezq {
class ExclusiveFileLock;
}

namespace tcezq::archive {

class PartialFolder {
public:
    // Makes the partial folder of the first free id of base ("base", "base-2" ...) in
    // root (which must exist), removing first the partial folders nobody holds. Null
    // with error set when no folder could be made.
    static std::unique_ptr<PartialFolder> claim(const QString& root, const QString& base, QString& error);

    // Removes the folder unless it was committed.
    ~PartialFolder();
    PartialFolder(const PartialFolder&) = delete;
    PartialFolder& operator=(const PartialFolder&) = delete;

    QString id() const { return id_; }
    QString path() const;
    // Renames the folder to its id and lets the hold go. False with error set when
    // the rename fails (the folder is then removed by the destructor).
    bool commit(QString& error);

private:
    PartialFolder(QString root, QString id, std::unique_ptr<ExclusiveFileLock> hold);

    QString root_;
    QString id_;
    std::unique_ptr<ExclusiveFileLock> hold_;
    bool committed_ = false;
};

// The partial folder's name for an id: ".<id>.parcial".
QString partialFolderName(const QString& id);
// The name of the file inside a partial folder that its writer holds.
QString partialHoldName();

} // namespace tcezq::archive
