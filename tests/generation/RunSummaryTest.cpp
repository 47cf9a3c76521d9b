// The lines a run adds to its message: the files written, with errors, out of layout
// and not written; the outcome of each ticked import.
#include "generation/RunSummary.h"

#include <gtest/gtest.h>

using namespace tcezq;

TEST(RunSummary, FilesLine)
{
    RunResult r;
    r.filesWritten = 5;
    r.filesWithErrors = 2;
    r.outOfLayout = QStringList{QStringLiteral("DES0114S.TXT")};
    EXPECT_EQ(filesSummaryLine(r, true),
              QStringLiteral("Arquivos gravados: 5 (2 com erros no log, 1 fora do leiaute); não gravados: 0."));
    r.notWritten = QStringList{QStringLiteral("EMP0114.TXT"), QStringLiteral("SUP0114.TXT")};
    // Without the layout check (a run that stopped before it) nothing is said of it.
    EXPECT_EQ(filesSummaryLine(r, false), QStringLiteral("Arquivos gravados: 5 (2 com erros no log); não gravados: 2."));
}

TEST(RunSummary, ImportLines)
{
    const struct {
        ImportStatus status;
        const char* line;
    } cases[] = {
        {ImportStatus::Imported, "Importação do Anexo 05: importado."},
        {ImportStatus::Declined, "Importação do Anexo 05: não importado, por escolha do usuário."},
        {ImportStatus::NothingToImport, "Importação do Anexo 05: nada a importar."},
        {ImportStatus::Failed, "Importação do Anexo 05: falhou."},
        {ImportStatus::NotRun, "Importação do Anexo 05: não realizado."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importSummaryLine({QStringLiteral("05"), c.status}), QString::fromUtf8(c.line));
}

TEST(RunSummary, FilesLineOnlyWhenFilesWereTickedThenOneLinePerImport)
{
    RunResult r;
    EXPECT_EQ(summaryLines(r, 0, true), QString());
    r.imports = {{QStringLiteral("03"), ImportStatus::Imported}, {QStringLiteral("26"), ImportStatus::NotRun}};
    EXPECT_EQ(summaryLines(r, 0, true),
              QStringLiteral("\rImportação do Anexo 03: importado.\rImportação do Anexo 26: não realizado."));
    r.filesWritten = 1;
    EXPECT_EQ(summaryLines(r, 1, true),
              QStringLiteral("\rArquivos gravados: 1 (0 com erros no log, 0 fora do leiaute); não gravados: 0."
                             "\rImportação do Anexo 03: importado.\rImportação do Anexo 26: não realizado."));
}
