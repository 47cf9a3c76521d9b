/*
 * Writes a run as one JSON object and reads it back, checking it as it goes. The ending goes to
 * and from its written name through one table, so writing and reading use the same names. Reading
 * fills every field it knows before it decides. It refuses an unknown ending name, a file or log
 * name containing either slash or equal to "..", and an invalid start time or bimester.
 */
#include "archive/Manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tcezq::archive {
namespace {

// How each ending is written in the manifest's "encerramento".
struct EndingName {
    RunEnding ending;
    const char* name;
};
// An ending without an entry here would be written as an empty string, which readManifest then
// refuses.
const EndingName kEndings[] = {
    {RunEnding::Finished, "concluida"},
    {RunEnding::Interrupted, "interrompida"},
    {RunEnding::Failed, "falha"},
};

QString isoTime(const QDateTime& t)
{
    // The reading side parses the same format, milliseconds included.
    return t.toString(Qt::ISODateWithMs);
}

QStringList strings(const QJsonValue& v)
{
    // A value that is not an array gives an empty list, and an item that is not a string gives an
    // empty string.
    QStringList out;
    for (const QJsonValue& item : v.toArray())
        out << item.toString();
    return out;
}

bool leadsOutside(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..");
}

QJsonObject fileJson(const ArchivedFile& f)
{
    QJsonObject o{{QStringLiteral("anexo"), f.annex},   {QStringLiteral("arquivo"), f.name},
                  {QStringLiteral("linhas"), f.lines},  {QStringLiteral("bytes"), f.bytes},
                  {QStringLiteral("sha256"), f.sha256}, {QStringLiteral("log"), f.logName}};
    // The log's figures are written only for a log that has both a name and a hash. The "log" key
    // itself is always written, empty when there is no log.
    if (!f.logName.isEmpty() && !f.logSha256.isEmpty()) {
        o.insert(QStringLiteral("log_linhas"), f.logLines);
        o.insert(QStringLiteral("log_bytes"), f.logBytes);
        o.insert(QStringLiteral("log_sha256"), f.logSha256);
    }
    return o;
}

} // namespace

QByteArray manifestBytes(const ArchivedRun& run)
{
    QJsonArray files;
    for (const ArchivedFile& f : run.files)
        files.append(fileJson(f));
    QString ending;
    for (const EndingName& e : kEndings)
        if (e.ending == run.ending)
            ending = QLatin1String(e.name);
    const QJsonObject o{{QStringLiteral("exercicio"), run.exercise},
                        {QStringLiteral("bimestre"), run.bimester},
                        {QStringLiteral("tipo"), run.regeneration ? QStringLiteral("R") : QStringLiteral("O")},
                        {QStringLiteral("escopo"), run.scope},
                        {QStringLiteral("codorgao"), run.courtCode},
                        {QStringLiteral("nomeorgao"), run.bodyName},
                        {QStringLiteral("anexos"), QJsonArray::fromStringList(run.annexes)},
                        {QStringLiteral("importacoes"), QJsonArray::fromStringList(run.imports)},
                        {QStringLiteral("inicio"), isoTime(run.started)},
                        {QStringLiteral("fim"), isoTime(run.finished)},
                        {QStringLiteral("encerramento"), ending},
                        {QStringLiteral("versao"), run.version},
                        {QStringLiteral("arquivos"), files}};
    // QJsonDocument::toJson writes indented JSON by default.
    return QJsonDocument(o).toJson();
}

bool readManifest(const QByteArray& bytes, ArchivedRun& run)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    run.exercise = o.value(QStringLiteral("exercicio")).toString();
    // A missing or non-numeric bimestre reads as 0, which the final range check refuses.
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
    run.ending = RunEnding::Finished;
    // A manifest without "encerramento" counts as finished. If the key is present, any value not
    // in the table fails the read, a non-string value included, since it reads as an empty string.
    if (const QJsonValue ending = o.value(QStringLiteral("encerramento")); !ending.isUndefined()) {
        bool known = false;
        for (const EndingName& e : kEndings)
            if (ending.toString() == QLatin1String(e.name)) {
                run.ending = e.ending;
                known = true;
            }
        if (!known)
            return false;
    }
    // The list is cleared so that a reused run holds only this manifest's files. An early false
    // leaves in run whatever was read up to that point.
    run.files.clear();
    for (const QJsonValue& v : o.value(QStringLiteral("arquivos")).toArray()) {
        const QJsonObject f = v.toObject();
        ArchivedFile file;
        file.annex = f.value(QStringLiteral("anexo")).toString();
        file.name = f.value(QStringLiteral("arquivo")).toString();
        // A missing or non-numeric figure reads as 0.
        file.lines = f.value(QStringLiteral("linhas")).toInteger();
        file.bytes = f.value(QStringLiteral("bytes")).toInteger();
        file.sha256 = f.value(QStringLiteral("sha256")).toString();
        file.logName = f.value(QStringLiteral("log")).toString();
        file.logLines = f.value(QStringLiteral("log_linhas")).toInteger();
        file.logBytes = f.value(QStringLiteral("log_bytes")).toInteger();
        file.logSha256 = f.value(QStringLiteral("log_sha256")).toString();
        // A name with a folder in it would lead outside the run's folder.
        if (file.name.isEmpty() || leadsOutside(file.name) || leadsOutside(file.logName))
            return false;
        run.files << file;
    }
    // Checked last, so a refused manifest still leaves its fields in run: bimestre 7 fills
    // everything and still gives false.
    return run.started.isValid() && run.bimester >= 1 && run.bimester <= 6;
}

} // namespace tcezq::archive
