/*
 * Finds the error log that belongs to a double-clicked row of generated files, reads it whole, and
 * then either passes the bytes to the caller's viewer or reports through Dialogs. errorLogFor only
 * builds the path and checks that the file exists. readTextFile puts any failure into words
 * instead of throwing. openErrorLog chains the two and turns each outcome into a single dialog or
 * a single call to the viewer.
 */
#include "generation/ErrorLogViewer.h"

#include "app/Dialogs.h"
#include "generation/Writer.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tcezq {

ErrorLogDecision errorLogFor(const QString& rowName, const QString& bimester, const QString& year,
                             const QString& outputFolder)
{
    ErrorLogDecision decision;
    if (rowName.isEmpty())
        return decision;
    // The writer table is walked in order, and the first log-viewable writer whose key plus ".TXT"
    // equals the row name decides. The comparison is case-sensitive, and a row that matches no
    // writer gives Nothing with an empty path.
    for (const WriterInfo& writer : writerTable()) {
        if (!writer.logViewable)
            continue;
        const QString key = fileKey(writer, bimester, year);
        if (rowName != key + QStringLiteral(".TXT"))
            continue;
        decision.logPath =
            QDir(outputFolder).filePath(QStringLiteral("log_erro_") + key + QStringLiteral(".dat"));
        decision.choice = QFileInfo::exists(decision.logPath) ? ErrorLogChoice::Open
                                                              : ErrorLogChoice::NotFound;
        return decision;
    }
    return decision;
}

TextFileBytes readTextFile(const QString& path)
{
    TextFileBytes out;
    // Existence is checked again here, so a log that disappeared after errorLogFor found it gets a
    // reason instead of an open failure.
    if (!QFileInfo::exists(path)) {
        out.failure = QStringLiteral("o arquivo não existe");
        return out;
    }
    // A FIFO or a device would block the window or never end.
    if (isSpecialFile(path)) {
        out.failure = QStringLiteral("o caminho é ") + specialFileKind(path);
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.failure = file.error() == QFileDevice::PermissionsError
                          ? QStringLiteral("sem permissão de leitura")
                          : QStringLiteral("o arquivo não pôde ser aberto (%1)").arg(file.errorString());
        return out;
    }
    out.bytes = file.readAll();
    // On a read error the partial bytes are dropped, so a caller never gets part of a file
    // together with an empty failure.
    if (file.error() != QFileDevice::NoError) {
        out.bytes.clear();
        out.failure = QStringLiteral("erro de leitura (%1)").arg(file.errorString());
    }
    return out;
}

void openErrorLog(const QString& rowName, const QString& bimester, const QString& year,
                  const QString& outputFolder, Dialogs& dialogs, const TextViewer& viewer)
{
    const ErrorLogDecision decision = errorLogFor(rowName, bimester, year, outputFolder);
    switch (decision.choice) {
    case ErrorLogChoice::Nothing:
        return;
    case ErrorLogChoice::NotFound:
        dialogs.message(MsgIcon::Warning, QStringLiteral("Erro"),
                        QStringLiteral("Arquivo de Log não Encontrado!"));
        return;
    case ErrorLogChoice::Open: {
        const TextFileBytes log = readTextFile(decision.logPath);
        // A failed read ends with an error dialog, and the viewer is not called.
        if (!log.failure.isEmpty()) {
            dialogs.message(MsgIcon::Error, QStringLiteral("Erro"),
                            QStringLiteral("Não foi possível ler o arquivo de log %1:\r%2.")
                                .arg(QDir::toNativeSeparators(decision.logPath), log.failure));
            return;
        }
        viewer(decision.logPath, log.bytes);
        return;
    }
    }
}

} // namespace tcezq
