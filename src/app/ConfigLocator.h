#pragma once
// Which copy of the configuration file to use. Normally the one in the program
// folder; when that file says TERMINAL_SERVICES=S, each user gets a copy of their
// own under their application-data folder (…/Tavolent/QUBA_8/), made once from the
// program folder's file and never overwritten afterwards.
#include <QProcessEnvironment>
#include <QString>

namespace tcezq {

// The folder (ending with a separator) whose copy of fileName is to be used.
// programFolder is given a trailing "/" when it has none.
// The user's application-data folder is APPDATA when that is not blank (its own
// separator style: "/" if APPDATA holds a "/", "\" otherwise); failing that
// XDG_CONFIG_HOME (when absolute), failing that HOME + "/.config". With none of
// these, or when the per-user folder or copy cannot be made, the program folder.
QString configFolder(const QString& programFolder, const QString& fileName,
                     const QProcessEnvironment& env);

// The QUBA.INI in use: configFolder(programFolder, "QUBA.INI", env) followed by the
// file's name as found on disk (matched without regard to case), as a local path.
QString configFilePath(const QString& programFolder, const QProcessEnvironment& env);

} // namespace tcezq
