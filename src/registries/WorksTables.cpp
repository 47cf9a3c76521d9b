/*
 * Describes the four works tables and their three lookups as constant data. For each table: its
 * entry fields grouped in lines, its required fields in message order, the query that checks the
 * first field's code, the lookup for that field and the new-row defaults. Each description is a
 * function-local static built on first call and returned by reference. That reference stays valid
 * for the whole program, which WorksRegistry relies on by keeping table_ as a reference. fields()
 * flattens the lines in order.
 */
#include "registries/WorksTables.h"

#include <QStringList>

namespace tcezq {

namespace {

// Free text whose length is kept with the field. Labels are read as UTF-8 so accented letters such
// as in "Descrição" survive; column names are Latin-1.
WorksField text(const char* column, const char* label, int length)
{
    return {QString::fromLatin1(column), QString::fromUtf8(label), FieldKind::Text, length, EntryRule::Free};
}

// Text with an entry rule; for WholeNumber the length is the digit limit that refusal applies.
WorksField checked(const char* column, const char* label, int length, EntryRule rule)
{
    return {QString::fromLatin1(column), QString::fromUtf8(label), FieldKind::Text, length, rule};
}

// Length 0: refusal checks integers against ten digits and the int range instead.
WorksField integer(const char* column, const char* label)
{
    return {QString::fromLatin1(column), QString::fromUtf8(label), FieldKind::Integer, 0, EntryRule::Free};
}

// Amounts are parsed by parseAmount both when checked and when stored.
WorksField decimal(const char* column, const char* label)
{
    return {QString::fromLatin1(column), QString::fromUtf8(label), FieldKind::Decimal, 0, EntryRule::Free};
}

// Checked only when the entry gives text; a QDate passes as it is.
WorksField date(const char* column, const char* label)
{
    return {QString::fromLatin1(column), QString::fromUtf8(label), FieldKind::Date, 0, EntryRule::Free};
}

// The message is shown when missingField finds this column empty.
RequiredField need(const char* column, const char* message)
{
    return {QString::fromLatin1(column), QString::fromUtf8(message)};
}

} // namespace

QString WorksTable::listQuery() const
{
    // Highest CODIGO first.
    return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY CODIGO DESC");
}

QList<WorksField> WorksTable::fields() const
{
    QList<WorksField> out;
    // Lines are joined in order: works has 3 + 4 + 6 + 3 = 16 fields, the order refusedField
    // checks them in.
    for (const auto& line : lines)
        out += line;
    return out;
}

const WorksTable& WorksTable::works()
{
    // Built once; C++ initialises a function-local static only on the first call, even with
    // several threads.
    static const WorksTable t{
        QStringLiteral("TFrmCadObra"),
        QStringLiteral("TCEZQ_OBRA"),
        QStringLiteral("Cadastro de Obras"),
        {
            {integer("EMPRESA", "Entidade"), text("DESCRICAO", "Descrição da Obra", 150),
             text("OBJETIVO", "Objetivo da Obra", 50)},
            {text("LOCALIZACAO", "Localização", 50), checked("CODCIDADE", "IdCidade", 6, EntryRule::WholeNumber),
             checked("FONTE1", "Fonte1", 3, EntryRule::WholeNumber),
             decimal("VLR_FONTE1", "Valor Fonte1")},
            {checked("FONTE2", "Fonte2", 3, EntryRule::WholeNumber), decimal("VLR_FONTE2", "Valor Fonte2"),
             checked("FONTE3", "Fonte3", 3, EntryRule::WholeNumber),
             decimal("VLR_FONTE3", "Valor Fonte3"), decimal("VLRORCAMENTO", "Orçamento Base"),
             text("PROJETOEXISTENTE", "Projetos Existentes", 255)},
            {text("OBS", "Observações", 100), checked("MES", "Mês", 2, EntryRule::Month),
             checked("ANO", "Ano", 4, EntryRule::Year)},
        },
        {need("EMPRESA", "Campo Entidade Obrigatório!!!"),
         need("OBJETIVO", "Campo Objetivo da Obra Obrigatório!!!"),
         need("LOCALIZACAO", "Campo Localização da Obra Obrigatório!!!"),
         need("CODCIDADE", "Campo Código da Cidade Obrigatório!!!"), need("MES", "Campo Mês Obrigatório!!!"),
         need("ANO", "Campo Ano Obrigatório!!!")},
        QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ? "),
        WorksLookupKind::Entities,
        {{QStringLiteral("CODIGO"), 0}},
    };
    return t;
}

const WorksTable& WorksTable::contracts()
{
    // CODOBRA is checked against TCEZQ_OBRA and looked up through the works lookup; CNPJ takes 14
    // digits with the TaxNumber rule.
    static const WorksTable t{
        QStringLiteral("TFrmContratoObra"),
        QStringLiteral("TCEZQ_CONTOBRA"),
        QStringLiteral("Contrato de Obras"),
        {
            {integer("CODOBRA", "Obra"), text("SERVICO", "Descrição do Serviço", 255),
             text("EMPRESA", "Descrição da Empresa", 50)},
            {checked("CNPJ", "CNPJ", 14, EntryRule::TaxNumber), text("PROCLICIT", "Licitação", 10), text("NUMEROCONTRATO", "Contrato", 50),
             decimal("VALORCONTRATO", "Valor Total Contrato"), decimal("EXECUTADOEXERCICIO", "Vlr.Executado"),
             decimal("AEXECUTAR", "Vlr.A Executar")},
            {text("ART", "Art.", 50), decimal("ISS", "Valor ISS"), text("CMA", "Número CMA", 10),
             decimal("INSS", "Valor INSS")},
            {text("FISCALCONTRATO", "Nome do Fiscal do Contrato", 255), date("INICIOCONTRATO", "Inicio Contrato"),
             date("FIMCONTRATO", "Fim Contrato"), checked("MES", "Mês", 2, EntryRule::Month),
             checked("ANO", "Ano", 4, EntryRule::Year)},
        },
        {need("CODOBRA", "Campo Obra Obrigatório!!!"), need("MES", "Campo Mês Obrigatório!!!"),
         need("ANO", "Campo Ano Obrigatório!!!")},
        QStringLiteral("select * from TCEZQ_OBRA where CODIGO = ? "),
        WorksLookupKind::Works,
        {{QStringLiteral("CODIGO"), 0}},
    };
    return t;
}

const WorksTable& WorksTable::followUps()
{
    // SITOBRA is written out in full because no helper builds a Situation field. It has length 1
    // and the Free rule, so refusal checks nothing for it.
    static const WorksTable t{
        QStringLiteral("TFrmAcompObra"),
        QStringLiteral("TCEZQ_ACOMPOBRA"),
        QStringLiteral("Acompanhamento de Obras"),
        {
            {integer("CODCONTOBRA", "Cod.Contrato"), text("RESPONSAVEIS", "Responsável", 255),
             date("DATAEVENTO", "Data Evento")},
            {{QStringLiteral("SITOBRA"), QStringLiteral("Situação da Obra"), FieldKind::Situation, 1, EntryRule::Free}},
            {text("JUSTIFICATIVA", "Justificativa", 255)},
        },
        {need("CODCONTOBRA", "Campo Codigo do Contrato Obrigatório!!!"),
         need("RESPONSAVEIS", "Campo Responsável Obrigatório!!!"),
         need("DATAEVENTO", "Campo Data Evento Obrigatório!!!")},
        QStringLiteral("select * from TCEZQ_CONTOBRA where CODIGO = ? "),
        WorksLookupKind::Contracts,
        {{QStringLiteral("CODIGO"), 0}, {QStringLiteral("SITOBRA"), QStringLiteral("1")}},
    };
    return t;
}

const WorksTable& WorksTable::amendments()
{
    // Uses the same code check query and contracts lookup as the follow-ups.
    static const WorksTable t{
        QStringLiteral("TFrmAditObra"),
        QStringLiteral("TCEZQ_ADITOBRA"),
        QStringLiteral("Cadastro de Aditivos de Contrato"),
        {
            {integer("CODCONTOBRA", "Cod.Contrato"), text("NUMEROADITIVO", "Número Aditivo", 10),
             date("DATAADITIVO", "Data Aditivo"), text("PRAZO", "Prazo", 100)},
            {text("PRAZOADITADO", "Prazo Aditado", 100), decimal("VALOR", "Valor Aditivo"),
             decimal("VALORADITADO", "Valor Aditado")},
            {text("ART", "ART", 50), text("MOTIVO", "Motivo", 255)},
        },
        {need("CODCONTOBRA", "Campo Código do Contrato Obrigatório!!!"),
         need("NUMEROADITIVO", "Campo Número do Aditivo Obrigatório!!!")},
        QStringLiteral("select * from TCEZQ_CONTOBRA where CODIGO = ? "),
        WorksLookupKind::Contracts,
        {{QStringLiteral("CODIGO"), 0}},
    };
    return t;
}

const WorksLookup& WorksLookup::of(WorksLookupKind kind)
{
    // Only the entities lookup lists its columns, each with a label and a width; the other two
    // give none.
    static const WorksLookup entities{WorksLookupKind::Entities,
                                      QStringLiteral("TFrmLocEmpresa"),
                                      QStringLiteral("Pesquisa Entidades"),
                                      QStringLiteral("Pesquisa Entidades"),
                                      QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"),
                                      QStringLiteral("EMPRESA"),
                                      {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 48},
                                       {QStringLiteral("NOME"), QStringLiteral("Nome"), 384}}};
    static const WorksLookup works{WorksLookupKind::Works,
                                   QStringLiteral("TFrmLocObra"),
                                   QStringLiteral("TCE - ZQ"),
                                   QStringLiteral("Pesquisa Obras"),
                                   QStringLiteral("SELECT * FROM TCEZQ_OBRA ORDER BY CODIGO DESC"),
                                   QStringLiteral("CODIGO"),
                                   {}};
    static const WorksLookup contracts{WorksLookupKind::Contracts,
                                       QStringLiteral("TFrmLocContObra"),
                                       QStringLiteral("TCE - ZQ"),
                                       QStringLiteral("Pesquisa Contrato de Obras"),
                                       QStringLiteral("SELECT * FROM TCEZQ_CONTOBRA ORDER BY CODIGO DESC"),
                                       QStringLiteral("CODIGO"),
                                       {}};
    // Contracts and any value not named here both fall through to the contracts lookup.
    switch (kind) {
    case WorksLookupKind::Entities: return entities;
    case WorksLookupKind::Works: return works;
    case WorksLookupKind::Contracts: break;
    }
    return contracts;
}

QStringList workSituations()
{
    // Seven entries in order, each text starting with its number from 1 to 7.
    return {QStringLiteral("1 - Contratada Aguardando"), QStringLiteral("2 - Emitido OS Augardando Inicio"),
            QStringLiteral("3 - Em Andamento Normal"),   QStringLiteral("4 - Em Andamento Lento"),
            QStringLiteral("5 - Paralisada"),            QStringLiteral("6 - Concluida"),
            QStringLiteral("7 - Inacabada")};
}

} // namespace tcezq
