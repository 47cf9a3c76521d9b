#pragma once
// Turns a short directory code ("D", "B", "BA", "TD" ...) into the folder the
// configuration describes. The configuration file is read afresh on every call, so an
// edit to QUBA.INI takes effect at the next one. A few codes need a working folder
// that may not exist yet: the resolver makes it (one level; its parent must exist).
//
// Results keep the product's notation: "\" between folders, and "host:" in front of
// folders on a database server. Use toLocalPath (app/LocalPath.h) before opening a
// result on this computer.
#include "app/QubaConfig.h"

#include <QProcessEnvironment>
#include <QString>

namespace tcezq {

class DirectoryResolver {
public:
    explicit DirectoryResolver(QString programFolder,
                               QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

    // The folder for code (compared after upper-casing); empty text for an unknown
    // code of a server installation. Throws AppError
    // "Não é possível criar o diretório: " + folder when a folder the code needs
    // cannot be made, and "'" + Ano + "' is not a valid integer value" when a code
    // counting years back meets an Ano that is not a number.
    QString resolve(const QString& code) const;

    // The configuration as the file says now.
    QubaConfig config() const;
    // The QUBA.INI in use now (per-user copy on terminal services).
    QString iniPath() const;
    QString programFolder() const { return programFolder_; }

    // The table lookup alone, without touching the disk: the result and the folder
    // to make when missing (empty when none).
    struct Resolution {
        QString path;
        QString folderToCreate;
    };
    static Resolution lookup(const QubaConfig& config, const QString& code);

private:
    QString programFolder_;
    QProcessEnvironment env_;
};

} // namespace tcezq
