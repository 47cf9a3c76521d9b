/*
 * Describes the columns each works-family grid shows, keyed by table name. Small helpers fix each
 * column's kind and, for amounts and dates, a set width. An unknown table name gets an empty list.
 * The lookup overload maps each lookup kind onto one of these tables and falls back to the
 * contracts table.
 */
#include "ui/maintenance/WorksGridColumns.h"

namespace tcezq {

namespace {

// Field names are read as Latin-1 and captions as UTF-8, since captions carry accented letters;
// columns made here are never editable and have no value texts.
GridColumn text(const char* field, const char* title, int width)
{
    return {QString::fromLatin1(field), QString::fromUtf8(title), width, false, ColumnKind::Text, {}};
}

GridColumn whole(const char* field, const char* title, int width)
{
    return {QString::fromLatin1(field), QString::fromUtf8(title), width, false, ColumnKind::WholeNumber, {}};
}

GridColumn amount(const char* field, const char* title)
{
    // Every amount column is 110 pixels wide and every date column 90.
    return {QString::fromLatin1(field), QString::fromUtf8(title), 110, false, ColumnKind::Amount, {}};
}

GridColumn date(const char* field, const char* title)
{
    return {QString::fromLatin1(field), QString::fromUtf8(title), 90, false, ColumnKind::Date, {}};
}

// The work situation shown by its item: "3" reads "3 - Em Andamento Normal".
GridColumn situation()
{
    // Situation items are keyed from 1: the first item is shown for a stored "1", the second for
    // "2".
    GridColumn c = text("SITOBRA", "Situação da Obra", 190);
    const QStringList items = workSituations();
    for (int i = 0; i < items.size(); ++i)
        c.valueTexts.insert(QString::number(i + 1), items[i]);
    return c;
}

} // namespace

QList<GridColumn> worksGridColumns(const QString& table)
{
    // The order of each list is the order of the grid's columns.
    if (table == QLatin1String("TCEZQ_OBRA"))
        return {whole("CODIGO", "Código", 60),
                text("DESCRICAO", "Descrição", 220),
                text("OBJETIVO", "Objetivo", 160),
                text("LOCALIZACAO", "Localização", 140),
                text("CODCIDADE", "Cód. Cidade", 80),
                text("FONTE1", "Fonte 1", 60),
                amount("VLR_FONTE1", "Valor Fonte 1"),
                text("FONTE2", "Fonte 2", 60),
                amount("VLR_FONTE2", "Valor Fonte 2"),
                text("FONTE3", "Fonte 3", 60),
                amount("VLR_FONTE3", "Valor Fonte 3"),
                amount("VLRORCAMENTO", "Orçamento Base"),
                text("PROJETOEXISTENTE", "Projeto Existente", 160),
                text("OBS", "Observações", 160),
                whole("EMPRESA", "Entidade", 60),
                text("MES", "Mês", 40),
                text("ANO", "Ano", 50)};
    if (table == QLatin1String("TCEZQ_CONTOBRA"))
        return {whole("CODIGO", "Código", 60),
                whole("CODOBRA", "Obra", 50),
                text("SERVICO", "Serviço", 200),
                text("PROCLICIT", "Processo Licitatório", 130),
                text("EMPRESA", "Empresa Contratada", 180),
                text("CNPJ", "CNPJ", 120),
                text("NUMEROCONTRATO", "Contrato", 100),
                amount("VALORCONTRATO", "Valor do Contrato"),
                amount("EXECUTADOEXERCICIO", "Executado no Exercício"),
                amount("AEXECUTAR", "A Executar"),
                date("INICIOCONTRATO", "Início do Contrato"),
                date("FIMCONTRATO", "Fim do Contrato"),
                text("ART", "ART", 100),
                amount("ISS", "Valor ISS"),
                text("CMA", "Número CMA", 90),
                amount("INSS", "Valor INSS"),
                text("FISCALCONTRATO", "Fiscal do Contrato", 180),
                text("MES", "Mês", 40),
                text("ANO", "Ano", 50)};
    if (table == QLatin1String("TCEZQ_ACOMPOBRA"))
        return {whole("CODIGO", "Código", 60),
                whole("CODCONTOBRA", "Contrato", 60),
                date("DATAEVENTO", "Data do Evento"),
                text("RESPONSAVEIS", "Responsável", 200),
                situation(),
                text("JUSTIFICATIVA", "Justificativa", 240)};
    // Amendments list both the original and the amended term and value side by side.
    if (table == QLatin1String("TCEZQ_ADITOBRA"))
        return {whole("CODIGO", "Código", 60),
                whole("CODCONTOBRA", "Contrato", 60),
                text("NUMEROADITIVO", "Número do Aditivo", 110),
                date("DATAADITIVO", "Data do Aditivo"),
                text("PRAZO", "Prazo", 140),
                text("PRAZOADITADO", "Prazo Aditado", 140),
                amount("VALOR", "Valor do Aditivo"),
                text("ART", "ART", 100),
                text("MOTIVO", "Motivo", 200),
                amount("VALORADITADO", "Valor Aditado")};
    // The entity lookup shows just the number and the name.
    if (table == QLatin1String("TABEMPRESA"))
        return {whole("EMPRESA", "Entidade", 48), text("NOME", "Nome", 384)};
    // An unknown table gives no columns.
    return {};
}

QList<GridColumn> worksGridColumns(WorksLookupKind lookup)
{
    switch (lookup) {
    case WorksLookupKind::Entities: return worksGridColumns(QStringLiteral("TABEMPRESA"));
    case WorksLookupKind::Works: return worksGridColumns(QStringLiteral("TCEZQ_OBRA"));
    // Contracts leave the switch, so they, and any value the switch does not return for, get the
    // contracts columns.
    case WorksLookupKind::Contracts: break;
    }
    return worksGridColumns(QStringLiteral("TCEZQ_CONTOBRA"));
}

} // namespace tcezq
