#pragma once
// QUBA.INI and its kin, read and written the way Windows profile files behave:
// - section and key names match without regard to case;
// - values are literal text (a backslash is a backslash, nothing is unescaped);
// - blanks around a value are dropped, and a value wrapped in a matching pair of
//   single or double quotes loses the quotes;
// - the first occurrence of a key wins;
// - a missing file reads as a file with no keys;
// - writing one key rewrites only that key's line (or adds the key / the section),
//   so every other line, comment and key stays byte for byte as it was;
// - the file's bytes are Windows-1252.
// The file name itself is matched without regard to case, so "QUBA.INI" finds the
// "quba.ini" of a case-sensitive file system.
#include <QHash>
#include <QString>

namespace tcezq {

// The existing entry of folder whose name equals name without regard to case
// (an exact match is preferred); folder + name when there is none. A "/" is put
// between the two when folder does not already end with a separator.
QString findFileNoCase(const QString& folder, const QString& name);

// A QUBA.INI holds a few dozen lines: a file larger than this is something else (a
// log or a database put in its place) and is neither read nor rewritten.
constexpr qint64 kIniFileSizeLimit = 1024 * 1024;

// True when the file at path is larger than kIniFileSizeLimit.
bool isOversizedIni(const QString& path);

class IniFile {
public:
    // Reads the file now; the name part of path is matched without regard to case.
    explicit IniFile(QString path);

    // The value of the key, or def when the section or key is absent. A key written
    // with nothing after "=" is present and reads as empty text.
    QString value(const QString& section, const QString& key, const QString& def = {}) const;
    bool contains(const QString& section, const QString& key) const;

    // Writes section/key = value into the file at once, leaving the rest of the file
    // untouched; creates the file or the section when absent. Throws AppError
    // "Unable to write to " + path() when the file cannot be written.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Reads the file again (looking for its name afresh).
    void reload();

    bool exists() const;
    // The file actually used: the requested path with the name as found on disk.
    QString path() const { return path_; }

private:
    struct Entry {
        int order = 0;
        QString value;
    };
    void load();
    void parse(const QByteArray& bytes);

    QString requested_;
    QString path_;
    QHash<QString, QHash<QString, Entry>> sections_; // case-folded names
};

} // namespace tcezq
