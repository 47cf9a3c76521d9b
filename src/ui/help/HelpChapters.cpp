/*
 * Maps a window's object name to the chapter of the user guide that explains it. The table is
 * built once, on the first call, and searched from top to bottom, so the first row with a matching
 * name wins. FrmEntidade and FrmFundos have different names but share a page and an anchor.
 */
#include "ui/help/HelpChapters.h"

namespace tcezq {

const QList<HelpChapterRow>& helpChapterTable()
{
    // A function-local static is built once, on the first call, and every later call returns a
    // reference to the same list.
    static const QList<HelpChapterRow> rows = {
        {"FrmPrincipaltcezq", "geracao.html", ""},
        {"FPackage", "instalacao.html", "conferir-a-instalacao"},
        {"FrmLog", "logs-de-erro.html", "abrir-o-log-de-um-arquivo"},
        {"FrmLeiaute", "logs-de-erro.html", "verificacao-do-leiaute"},
        {"FrmHistorico", "historico.html", ""},
        {"FrmComparacao", "historico.html", "comparar-duas-geracoes"},
        {"FrmPainel", "historico.html", "painel-do-exercicio"},
        {"FrmImpKelu", "importacao.html", "caminho-do-banco-do-tribunal"},
        {"FrmEntidade", "cadastros.html", "entidades-e-fundos"},
        {"FrmFundos", "cadastros.html", "entidades-e-fundos"},
        {"FrmClassRec", "cadastros.html", "classificacao-da-receita"},
        {"FrmDeducao", "cadastros.html", "receitas-de-deducao"},
        {"FrmUnidadeOrcam", "cadastros.html", "unidades-orcamentarias"},
        {"FrmCadObra", "cadastros.html", "01-cadastro-da-obra"},
        {"FrmContratoObra", "cadastros.html", "02-contrato-de-obras"},
        {"FrmAcompObra", "cadastros.html", "03-acompanhamento-das-obras"},
        {"FrmAditObra", "cadastros.html", "04-aditivos-da-obra"},
    };
    return rows;
}

HelpChapter helpChapterFor(const QString& windowName)
{
    // The match is exact and case-sensitive, so a window whose object name differs only in case
    // gets no chapter.
    for (const HelpChapterRow& row : helpChapterTable())
        if (windowName == QLatin1String(row.window))
            return {QString::fromLatin1(row.page), QString::fromLatin1(row.anchor)};
    // An empty page means the window has no chapter of its own; HelpKey::openFor then tries the
    // window it was opened from.
    return {};
}

} // namespace tcezq
