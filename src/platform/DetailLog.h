#pragma once
// The detail log: what lies behind an error message (the statement that failed, the
// engine's code and text, the connection), for the person who supports the
// installation. The messages people read stay short; this file keeps the rest.
// Nothing is written until a program names the file (the window and the command line
// do at start); the command line's --detalhes also copies each entry to stderr.
#include <QString>
#include <QStringList>

namespace tcezq {

class DetailLog {
public:
    // The file entries are added to (its folder is made when missing); empty: none.
    static void setFile(const QString& path);
    static QString file();
    // Each entry also goes to stderr.
    static void setEcho(bool echo);

    // One entry: a heading and its lines, stamped with the date and time. Never
    // throws: a log that cannot be written loses the entry, not the program's work.
    static void record(const QString& heading, const QStringList& lines);

    // The default place: "detalhes.log" in the user's data folder for the program.
    static QString defaultFile();

    // A file is kept to about 1 MiB: a longer one becomes "<file>.1" (replacing the
    // older one) and a new one starts.
    static constexpr qint64 kMaxSize = 1024 * 1024;
};

} // namespace tcezq
