#include "generation/ErrorLogViewer.h"

#include "app/Dialogs.h"
#include "generation/Writer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace tcezq {

ErrorLogDecision errorLogFor(const QString& rowName, const QString& bim, const QString& ano,
                             const QString& outputFolder)
{
    ErrorLogDecision decision;
    if (rowName.isEmpty())
        return decision;
    for (const WriterInfo& writer : writerTable()) {
        if (!writer.logViewable)
            continue;
        const QString key = fileKey(writer, bim, ano);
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

bool openTextViewer(const QString& path)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"),
                                   {QDir::toNativeSeparators(path)});
#else
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
#endif
}

void openErrorLog(const QString& rowName, const QString& bim, const QString& ano,
                  const QString& outputFolder, Dialogs& dialogs,
                  const std::function<bool(const QString&)>& viewer)
{
    const ErrorLogDecision decision = errorLogFor(rowName, bim, ano, outputFolder);
    switch (decision.choice) {
    case ErrorLogChoice::Nothing:
        return;
    case ErrorLogChoice::NotFound:
        dialogs.message(MsgIcon::Warning, QStringLiteral("Erro"),
                        QStringLiteral("Arquivo de Log não Encontrado!"));
        return;
    case ErrorLogChoice::Open:
        if (!viewer(decision.logPath))
            dialogs.message(MsgIcon::Error, QStringLiteral("Erro"),
                            QStringLiteral("Não foi possível abrir o arquivo %1.")
                                .arg(QDir::toNativeSeparators(decision.logPath)));
        return;
    }
}

} // namespace tcezq
