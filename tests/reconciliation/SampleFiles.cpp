/*
 * Builds the sample installation once per test program and runs the command line's gerar on it for
 * bimesters 1, 2 and 6, so the reconciliation tests read real submission files. Any failure is
 * kept as text in SampleRuns::error for each test to assert on. The other helpers edit copies of
 * those files field by field: placeOf finds a field's offset from the file's layout, fieldOf and
 * withField read or replace that many bytes, and fileLines and writeLines convert between a file
 * and its lines without CR LF.
 */
#include "SampleFiles.h"

#include "../cli/CliRun.h"
#include "platform/AppError.h"
#include "layout/FileLayout.h"
#include "sample/SampleInstallation.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace tcezq::test {

QString SampleRuns::folder(int bimester, const QString& code) const
{
    return dir.path() + QStringLiteral("/bim%1/%2").arg(bimester).arg(code);
}

QStringList SampleRuns::scopeFolders(int bimester) const
{
    const QDir d(dir.path() + QStringLiteral("/bim%1").arg(bimester));
    QStringList folders;
    // Scope folders are returned sorted by name.
    for (const QString& name : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << d.filePath(name);
    return folders;
}

const SampleRuns& sampleRuns()
{
    // Built only on the first call, inside a function-local static, so every test shares one
    // temporary folder that lives until the program ends.
    static const std::unique_ptr<SampleRuns> runs = [] {
        auto r = std::make_unique<SampleRuns>();
        const QString root = r->dir.path() + QStringLiteral("/exemplo");
        try {
            // If the sample cannot be built, no run is attempted and error holds the reason.
            buildSampleInstallation(root, 1);
        } catch (const AppError& e) {
            r->error = e.message();
            return r;
        }
        for (int bimester : {1, 2, 6}) {
            const QString out = r->dir.path() + QStringLiteral("/bim%1").arg(bimester);
            QDir().mkpath(out);
            const CliResult run = runCli({QStringLiteral("gerar"), QStringLiteral("--todas"), QStringLiteral("--programa"),
                                          root, QStringLiteral("--bimestre"), QString::number(bimester),
                                          QStringLiteral("--saida"), out, QStringLiteral("--anexos"),
                                          QStringLiteral("todos")});
            // 1: written, with the error-log lines the sample has on purpose.
            if (run.exitCode != 0 && run.exitCode != 1)
                r->error += QStringLiteral("bimestre %1: %2 %3").arg(bimester).arg(run.out, run.err);
        }
        return r;
    }();
    return *runs;
}

void copyFolder(const QString& from, const QString& to)
{
    // Copies plain files only, not subfolders.
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), QDir(to).filePath(name));
}

QList<QByteArray> fileLines(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields no lines.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A file that ends in a newline leaves an empty last piece, which is dropped; a CR before each
    // LF is then cut.
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

void writeLines(const QString& path, const QList<QByteArray>& lines)
{
    QFile f(path);
    // Every line, the last one included, is written with CR LF; if the file cannot be opened,
    // nothing is written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QByteArray& l : lines)
        f.write(l + "\r\n");
}

namespace {

// Where the field starts in a line of its record, and its width.
QPair<int, int> placeOf(const QString& fileName, const QByteArray& line, const QString& field)
{
    // The layout is chosen by file name and the record by the line's first byte. The field's
    // offset is the sum of the widths before it, so with widths 1, 8 and 14 the third field starts
    // at 9. An unknown layout, record or field, or an empty line, gives {-1, 0}.
    const layout::FileLayout* layout = layout::layoutForFileName(fileName);
    const layout::LayoutRecord* record = layout && !line.isEmpty() ? layout->record(line.at(0)) : nullptr;
    int at = 0;
    if (record)
        for (const layout::LayoutField& f : record->fields) {
            if (f.name == field)
                return {at, f.width};
            at += f.width;
        }
    return {-1, 0};
}

} // namespace

QByteArray fieldOf(const QString& fileName, const QByteArray& line, const QString& field)
{
    const auto [at, width] = placeOf(fileName, line, field);
    // mid stops at the line's end, so a short line gives a shorter field.
    return at < 0 ? QByteArray() : line.mid(at, width);
}

QByteArray withField(const QString& fileName, QByteArray line, const QString& field, const QByteArray& value)
{
    const auto [at, width] = placeOf(fileName, line, field);
    // A value of any width other than the field's leaves the line unchanged.
    if (at >= 0 && value.size() == width)
        line.replace(at, width, value);
    return line;
}

QByteArray moneyField(qint64 cents)
{
    const QByteArray digits = QByteArray::number(cents < 0 ? -cents : cents);
    // The result is 14 characters either way: 12345 gives 00000000012345, and -123 gives a minus
    // sign and 13 digits, -0000000000123.
    return cents < 0 ? "-" + digits.rightJustified(13, '0') : digits.rightJustified(14, '0');
}

} // namespace tcezq::test
