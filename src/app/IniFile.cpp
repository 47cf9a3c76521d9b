#include "app/IniFile.h"

#include "platform/AppError.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

// The SimpleIni header carries its implementation behind SI_IMPLEMENTATION; only the
// narrow-character parser is used (text is handed over as UTF-8 after decoding the
// file's Windows-1252 bytes), so no wide-character converter is needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace tcezq {
namespace {

bool endsWithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || endsWithSeparator(folder))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString fold(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Windows drops one matching pair of quotes around a value.
QString withoutQuotes(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// One line of the file as the writer sees it, classified the way the reader parses.
struct Line {
    enum Kind { Other, Section, Key };
    qsizetype start = 0;      // first character
    qsizetype contentEnd = 0; // first character of the line break (or end of text)
    qsizetype end = 0;        // first character of the next line
    Kind kind = Other;
    QString name;             // section name or key name, blanks trimmed
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

Line classify(const QString& text, qsizetype start, qsizetype contentEnd, qsizetype end)
{
    Line line{start, contentEnd, end, Line::Other, {}};
    qsizetype i = start;
    while (i < contentEnd && isBlank(text.at(i)))
        ++i;
    if (i == contentEnd)
        return line;
    const QChar first = text.at(i);
    if (first == QLatin1Char(';') || first == QLatin1Char('#'))
        return line;
    if (first == QLatin1Char('[')) {
        const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
        if (close >= 0 && close < contentEnd) {
            line.kind = Line::Section;
            line.name = text.mid(i + 1, close - i - 1).trimmed();
        }
        return line;
    }
    const qsizetype eq = text.indexOf(QLatin1Char('='), i);
    if (eq >= 0 && eq < contentEnd && eq > i) {
        line.kind = Line::Key;
        line.name = text.mid(i, eq - i).trimmed();
    }
    return line;
}

QVector<Line> splitLines(const QString& text)
{
    QVector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && text.at(i) != QLatin1Char('\n') && text.at(i) != QLatin1Char('\r'))
            ++i;
        qsizetype next = i;
        if (next < n) {
            if (text.at(next) == QLatin1Char('\r') && next + 1 < n && text.at(next + 1) == QLatin1Char('\n'))
                next += 2;
            else
                next += 1;
        }
        lines.append(classify(text, start, i, next));
        start = next;
    }
    return lines;
}

QString lineBreakOf(const QString& text)
{
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    if (lf < 0 && cr < 0)
        return QStringLiteral("\r\n");
    if (cr >= 0 && (lf < 0 || cr < lf))
        return (cr + 1 < text.size() && text.at(cr + 1) == QLatin1Char('\n')) ? QStringLiteral("\r\n")
                                                                              : QStringLiteral("\r");
    return QStringLiteral("\n");
}

// text with section/key set to value; every other character of text kept.
QString withValue(const QString& text, const QString& section, const QString& key, const QString& value)
{
    const QVector<Line> lines = splitLines(text);
    const QString nl = lineBreakOf(text);

    bool inSection = false;
    bool inFirstBlock = false;   // inside the first header that names the section
    qsizetype firstSection = -1; // index of that header
    qsizetype lastInFirst = -1;  // its last key line (or the header itself)
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        if (line.kind == Line::Section) {
            inSection = sameName(line.name, section);
            inFirstBlock = inSection && firstSection < 0;
            if (inFirstBlock)
                firstSection = lastInFirst = i;
            continue;
        }
        if (!inSection || line.kind != Line::Key)
            continue;
        if (sameName(line.name, key)) {
            QString out = text;
            out.replace(line.start, line.contentEnd - line.start, line.name + QLatin1Char('=') + value);
            return out;
        }
        if (inFirstBlock)
            lastInFirst = i;
    }

    const QString entry = key.trimmed() + QLatin1Char('=') + value;
    if (firstSection >= 0) {
        const Line& after = lines.at(lastInFirst);
        QString out = text;
        if (after.contentEnd == after.end) // last line of a file without a final break
            out.insert(after.end, nl + entry);
        else
            out.insert(after.end, entry + nl);
        return out;
    }

    QString out = text;
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')) && !out.endsWith(QLatin1Char('\r')))
        out += nl;
    out += QLatin1Char('[') + section.trimmed() + QLatin1Char(']') + nl + entry + nl;
    return out;
}

} // namespace

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QString exact = joinPath(folder, name);
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return joinPath(folder, entry);
    return exact;
}

bool isOversizedIni(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > kIniFileSizeLimit;
}

IniFile::IniFile(QString path) : requested_(std::move(path))
{
    load();
}

void IniFile::reload()
{
    load();
}

void IniFile::load()
{
    const qsizetype slash = requested_.lastIndexOf(QLatin1Char('/'));
    path_ = findFileNoCase(requested_.left(slash + 1), requested_.mid(slash + 1));
    QByteArray bytes;
    // A folder, a FIFO or a device in the file's place reads as a file with no keys
    // (opening a FIFO would wait for a writer); the configuration check names it.
    QFile file(path_);
    if (!isSpecialFile(path_) && !isOversizedIni(path_) && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    parse(bytes);
}

void IniFile::parse(const QByteArray& bytes)
{
    sections_.clear();
    if (bytes.isEmpty())
        return;
    const QByteArray utf8 = fromWin1252(bytes).toUtf8();
    CSimpleIniCaseA ini(false, true, false);
    ini.SetQuotes(false);
    ini.SetAllowKeyOnly(false);
    if (ini.LoadData(utf8.constData(), size_t(utf8.size())) < 0)
        return;

    CSimpleIniCaseA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& section : sections) {
        auto& target = sections_[fold(QString::fromUtf8(section.pItem))];
        CSimpleIniCaseA::TNamesDepend keys;
        ini.GetAllKeys(section.pItem, keys);
        for (const auto& key : keys) {
            CSimpleIniCaseA::TNamesDepend values;
            ini.GetAllValues(section.pItem, key.pItem, values);
            for (const auto& v : values) {
                const QString folded = fold(QString::fromUtf8(key.pItem));
                auto it = target.find(folded);
                if (it == target.end() || v.nOrder < it->order)
                    target.insert(folded, Entry{v.nOrder, withoutQuotes(QString::fromUtf8(v.pItem))});
            }
        }
    }
}

QString IniFile::value(const QString& section, const QString& key, const QString& def) const
{
    const auto s = sections_.constFind(fold(section));
    if (s == sections_.constEnd())
        return def;
    const auto k = s->constFind(fold(key));
    return k == s->constEnd() ? def : k->value;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    const auto s = sections_.constFind(fold(section));
    return s != sections_.constEnd() && s->contains(fold(key));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!QFileInfo::exists(path_)) {
        const qsizetype slash = requested_.lastIndexOf(QLatin1Char('/'));
        path_ = findFileNoCase(requested_.left(slash + 1), requested_.mid(slash + 1));
    }

    QByteArray bytes;
    if (isSpecialFile(path_) || isOversizedIni(path_))
        throw AppError(QStringLiteral("Unable to write to ") + path_);
    if (QFileInfo::exists(path_)) {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("Unable to write to ") + path_);
        bytes = in.readAll();
    }
    const QByteArray updated = toWin1252(withValue(fromWin1252(bytes), section, key, value));

    // Written to a temporary file and renamed over the old one, so a failure half way
    // leaves the previous file whole; falls back to writing in place when the folder
    // does not allow the temporary file.
    QSaveFile out(path_);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly) || out.write(updated) != updated.size() || !out.commit())
        throw AppError(QStringLiteral("Unable to write to ") + path_);
    parse(updated);
}

bool IniFile::exists() const
{
    return QFileInfo(path_).isFile();
}

} // namespace tcezq
