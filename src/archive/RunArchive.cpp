#include "archive/RunArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace tcezq::archive {
namespace {

const QString kManifest = QStringLiteral("manifesto.json");
const QString kPartial = QStringLiteral(".parcial");

QString isoTime(const QDateTime& t)
{
    return t.toString(Qt::ISODateWithMs);
}

QJsonObject toJson(const ArchivedRun& run)
{
    QJsonArray files;
    for (const ArchivedFile& f : run.files)
        files.append(QJsonObject{{QStringLiteral("anexo"), f.annex},
                                 {QStringLiteral("arquivo"), f.name},
                                 {QStringLiteral("linhas"), f.lines},
                                 {QStringLiteral("bytes"), f.bytes},
                                 {QStringLiteral("sha256"), f.sha256},
                                 {QStringLiteral("log"), f.logName}});
    return QJsonObject{{QStringLiteral("exercicio"), run.exercise},
                       {QStringLiteral("bimestre"), run.bimester},
                       {QStringLiteral("tipo"), run.regeneration ? QStringLiteral("R") : QStringLiteral("O")},
                       {QStringLiteral("escopo"), run.scope},
                       {QStringLiteral("codorgao"), run.courtCode},
                       {QStringLiteral("nomeorgao"), run.bodyName},
                       {QStringLiteral("anexos"), QJsonArray::fromStringList(run.annexes)},
                       {QStringLiteral("importacoes"), QJsonArray::fromStringList(run.imports)},
                       {QStringLiteral("inicio"), isoTime(run.started)},
                       {QStringLiteral("fim"), isoTime(run.finished)},
                       {QStringLiteral("versao"), run.version},
                       {QStringLiteral("arquivos"), files}};
}

QStringList strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& item : v.toArray())
        out << item.toString();
    return out;
}

// False when the manifest does not hold a run (a damaged or foreign file).
bool fromJson(const QJsonObject& o, ArchivedRun& run)
{
    run.exercise = o.value(QStringLiteral("exercicio")).toString();
    run.bimester = o.value(QStringLiteral("bimestre")).toInt();
    run.regeneration = o.value(QStringLiteral("tipo")).toString() == QLatin1String("R");
    run.scope = o.value(QStringLiteral("escopo")).toString();
    run.courtCode = o.value(QStringLiteral("codorgao")).toString();
    run.bodyName = o.value(QStringLiteral("nomeorgao")).toString();
    run.annexes = strings(o.value(QStringLiteral("anexos")));
    run.imports = strings(o.value(QStringLiteral("importacoes")));
    run.started = QDateTime::fromString(o.value(QStringLiteral("inicio")).toString(), Qt::ISODateWithMs);
    run.finished = QDateTime::fromString(o.value(QStringLiteral("fim")).toString(), Qt::ISODateWithMs);
    run.version = o.value(QStringLiteral("versao")).toString();
    for (const QJsonValue& v : o.value(QStringLiteral("arquivos")).toArray()) {
        const QJsonObject f = v.toObject();
        ArchivedFile file;
        file.annex = f.value(QStringLiteral("anexo")).toString();
        file.name = f.value(QStringLiteral("arquivo")).toString();
        file.lines = f.value(QStringLiteral("linhas")).toInteger();
        file.bytes = f.value(QStringLiteral("bytes")).toInteger();
        file.sha256 = f.value(QStringLiteral("sha256")).toString();
        file.logName = f.value(QStringLiteral("log")).toString();
        // A name with a folder in it would lead outside the run's folder.
        if (file.name.isEmpty() || file.name.contains(QLatin1Char('/')) || file.name.contains(QLatin1Char('\\'))
            || file.logName.contains(QLatin1Char('/')) || file.logName.contains(QLatin1Char('\\')))
            return false;
        run.files << file;
    }
    return run.started.isValid() && run.bimester >= 1 && run.bimester <= 6;
}

// Copies from to to, counting line feeds and hashing the bytes read. False with
// error set when either file fails.
bool copyCounting(const QString& from, const QString& to, ArchivedFile* file, QString& error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("não foi possível ler %1 (%2)").arg(QDir::toNativeSeparators(from), in.errorString());
        return false;
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(to), out.errorString());
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 lines = 0;
    qint64 bytes = 0;
    QByteArray chunk;
    for (;;) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                error = QStringLiteral("não foi possível ler %1 (%2)").arg(QDir::toNativeSeparators(from),
                                                                           in.errorString());
                return false;
            }
            break;
        }
        if (out.write(chunk) != chunk.size()) {
            error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(to),
                                                                          out.errorString());
            return false;
        }
        hash.addData(chunk);
        lines += chunk.count('\n');
        bytes += chunk.size();
    }
    if (!out.flush()) {
        error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(to), out.errorString());
        return false;
    }
    if (file) {
        file->lines = lines;
        file->bytes = bytes;
        file->sha256 = QString::fromLatin1(hash.result().toHex());
    }
    return true;
}

// The id a run's folder would have: its start time, bimester and court code.
QString baseId(const ArchivedRun& run)
{
    QString code = run.courtCode.trimmed();
    code.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z_-]")));
    return run.started.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("-B")
        + QString::number(run.bimester).rightJustified(2, QLatin1Char('0'))
        + (code.isEmpty() ? QString() : QLatin1Char('-') + code);
}

// Claims the run's id by making its temporary folder: the base id, or the base with
// "-2", "-3" ... when a run of the same second (of this program or another) has it.
// Empty when no folder could be made.
QString claimId(QDir& root, const ArchivedRun& run)
{
    const QString base = baseId(run);
    for (int n = 1; n <= 1000; ++n) {
        const QString id = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (!root.exists(id) && root.mkdir(QLatin1Char('.') + id + kPartial))
            return id;
    }
    return QString();
}

} // namespace

QString manifestName()
{
    return kManifest;
}

const ArchivedFile* ArchivedRun::file(const QString& annex) const
{
    for (const ArchivedFile& f : files)
        if (f.annex.compare(annex, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString ArchivedRun::line() const
{
    return QStringLiteral("%1  bim %2  %3  %4 %5  %6")
        .arg(started.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
             QString::number(bimester).rightJustified(2, QLatin1Char('0')),
             regeneration ? QStringLiteral("R") : QStringLiteral("O"), courtCode.trimmed(), scope,
             annexes.join(QLatin1Char(' ')));
}

RunArchive::RunArchive(QString folder)
    : folder_(std::move(folder))
{
}

ArchivedRun RunArchive::store(ArchivedRun run, const QString& sourceFolder, QString* error) const
{
    QString why;
    const auto fail = [&](const QString& text, QDir* partial) {
        if (partial)
            partial->removeRecursively();
        if (error)
            *error = text;
        return ArchivedRun{};
    };
    QDir root(folder_);
    if (!root.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder_)), nullptr);
    run.id = claimId(root, run);
    if (run.id.isEmpty())
        return fail(QStringLiteral("não foi possível criar uma pasta em %1").arg(QDir::toNativeSeparators(folder_)),
                    nullptr);
    const QString partialName = QLatin1Char('.') + run.id + kPartial;
    QDir partial(root.filePath(partialName));
    const QDir source(sourceFolder);
    for (ArchivedFile& f : run.files) {
        if (!copyCounting(source.filePath(f.name), partial.filePath(f.name), &f, why))
            return fail(why, &partial);
        if (!f.logName.isEmpty()) {
            if (!QFile::exists(source.filePath(f.logName)))
                f.logName.clear();
            else if (!copyCounting(source.filePath(f.logName), partial.filePath(f.logName), nullptr, why))
                return fail(why, &partial);
        }
    }
    QSaveFile manifest(partial.filePath(kManifest));
    if (!manifest.open(QIODevice::WriteOnly)
        || manifest.write(QJsonDocument(toJson(run)).toJson()) < 0 || !manifest.commit())
        return fail(QStringLiteral("não foi possível gravar %1 (%2)")
                        .arg(QDir::toNativeSeparators(partial.filePath(kManifest)), manifest.errorString()),
                    &partial);
    if (!root.rename(partialName, run.id))
        return fail(QStringLiteral("não foi possível dar o nome %1 à pasta %2")
                        .arg(run.id, QDir::toNativeSeparators(partial.path())),
                    &partial);
    run.folder = root.filePath(run.id);
    return run;
}

QList<ArchivedRun> RunArchive::runs() const
{
    QList<ArchivedRun> out;
    const QDir root(folder_);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(root.filePath(name + QLatin1Char('/') + kManifest));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        ArchivedRun run;
        if (!doc.isObject() || !fromJson(doc.object(), run))
            continue;
        run.id = name;
        run.folder = root.filePath(name);
        out << run;
    }
    std::sort(out.begin(), out.end(), [](const ArchivedRun& a, const ArchivedRun& b) {
        if (a.started != b.started)
            return a.started > b.started;
        return a.id > b.id;
    });
    return out;
}

ArchivedRun RunArchive::run(const QString& id) const
{
    for (const ArchivedRun& r : runs())
        if (r.id == id)
            return r;
    return {};
}

} // namespace tcezq::archive
