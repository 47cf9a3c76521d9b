// The court's layout of every submission file, one table per file kind. Each record
// lists its fields in order with their widths; the declared line length is checked
// against the widths (tests/layout). Field names are the columns the values come from,
// or what the value is where no column gives it.
#include "layout/FileLayout.h"

#include <QRegularExpression>

namespace tcezq::layout {
namespace {

// Decodes the name as UTF-8, so accented names such as "sequência" and "cabeçalho" keep their
// letters.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// A field that must hold exactly text. Its width is the text's byte length, so lit("2 ") is 2
// columns and lit("00000000000000") is 14. With no name given it is the record type column, which
// is why each record's field list starts with one.
LayoutField lit(const char* text, const char* name = "TIPO DO REGISTRO")
{
    return {S(name), int(qstrlen(text)), FieldKind::Literal, S(text)};
}
// values lists the allowed contents joined by "|", each as wide as the field. Where blanks are
// allowed they appear as an alternative made of spaces, as in "01|02|...|  " or "1|2|3|4|5|6|7| ".
LayoutField choice(const char* name, int width, const char* values)
{
    return {S(name), width, FieldKind::Choice, S(values)};
}
LayoutField text(const char* name, int width)
{
    return {S(name), width, FieldKind::Text, {}};
}
LayoutField blanks(int width)
{
    return {S("brancos"), width, FieldKind::Blanks, {}};
}
LayoutField digits(const char* name, int width)
{
    return {S(name), width, FieldKind::Digits, {}};
}
// Amounts are always 14 columns, so each money field adds 14 to a record's length. values() below
// builds its fields from this one.
LayoutField money(const char* name)
{
    return {S(name), 14, FieldKind::Money, {}};
}
// Ten columns, the width of a date such as 31/02/2014.
LayoutField date(const char* name)
{
    return {S(name), 10, FieldKind::Date, {}};
}
// Same 10 columns as date(). It is used for the dates that are written as blanks when there is
// none (see agreements()).
LayoutField dateOrBlank(const char* name)
{
    return {S(name), 10, FieldKind::DateOrBlank, {}};
}
LayoutField year()
{
    return {S("ano"), 4, FieldKind::Year, {}};
}
LayoutField bimester()
{
    return {S("bim"), 2, FieldKind::Bimester, {}};
}
// Ten columns, closing most records. The records of institutionRegistry() and works() other than
// header and trailer leave it out.
LayoutField sequence()
{
    return {S("sequência"), 10, FieldKind::Sequence, {}};
}
// Ten columns, the last of the trailer, holding the number of lines of the file.
LayoutField count()
{
    return {S("total de linhas"), 10, FieldKind::Count, {}};
}

// The fields that tell the records of a type apart, where the default (every field
// but amounts, blanks, numbering and times) would take in text that changes between
// runs: a name, a history, a date.
QStringList keyOf(std::initializer_list<const char*> names)
{
    // Copies the names in the order given. They have to be spelled as the record's field names are
    // for the key to name those fields.
    QStringList key;
    for (const char* name : names)
        key << S(name);
    return key;
}

// The header every file shares: type name, year, bimester, file kind, time and date
// of writing, the body's court code and name, blanks up to the line length, the
// sequence number "0000000001". A file has one: its type name is its key.
LayoutRecord header(const char* typeName, int length)
{
    // The fixed fields take 150 columns: the 11-column type name, 4+2+1 for year, bimester and
    // kind, 8 for the time, 10 for the date, 4+100 for the body and 10 for the sequence. So
    // header("0RECEITA   ", 160) gets 10 blanks. Type names must be 11 characters and lengths at
    // least 150 for the widths to sum to length. The name's leading '0' fills the column that the
    // record type '0' stands for.
    return {'0', S("cabeçalho"), length,
            {lit(typeName, "tipo do arquivo"), year(), bimester(), choice("tipo", 1, "O|R"),
             {S("hora"), 8, FieldKind::Time, {}}, date("data"), text("codorgao", 4), text("nomeorgao", 100),
             blanks(length - 150), sequence()},
            keyOf({"tipo do arquivo"})};
}

// "9", blanks, the number of lines of the file.
LayoutRecord trailer(int length)
{
    // 1 + (length - 11) + 10 columns. For example, trailer(160) is "9", 149 blanks and the
    // 10-column count.
    return {'9', S("rodapé"), length, {lit("9"), blanks(length - 11), count()}};
}

// Two digits captured as bim, then two as aa. In REC0114S.TXT, bim is 01 and aa is 14.
const char* const kPeriod = "(?<bim>\\d\\d)(?<aa>\\d\\d)";

FileLayout revenue()
{
    // Kind, anchored file-name pattern, and the record order written as a pattern over type
    // characters: one header, any lines of type 1, any lines of type 2, the trailer. Record 2 has
    // no key, so the default applies. Its widths add up as 2+9+4×14+3+80+10 = 160.
    return {S("REC"), S("REC%1S\\.TXT").arg(S(kPeriod)), S("01*2*9"),
            {header("0RECEITA   ", 160),
             {'1', S("fonte de recurso"), 280,
              {lit("1"), text("FONTERECURSO", 3), text("FONCODIGODESCR", 255), blanks(11), sequence()},
              keyOf({"FONTERECURSO"})},
             {'2', S("receita"), 160,
              {lit("2 "), text("RECEITA", 9), money("PREV_INICIAL"), money("PREV_ATUAL"), money("REALIZ_BIM"),
               money("REALIZ_EXERC"), text("foncodigo", 3), blanks(80), sequence()}},
             trailer(160)}};
}

FileLayout expense()
{
    // Action lines are told apart by PROGRAMA and Projativ together. Record 4 is
    // 2+6+1+3+10+5+10+10 = 47 columns of codes, 7 amounts (98), 45 blanks and the sequence: 200.
    return {S("DES"), S("DES%1S\\.TXT").arg(S(kPeriod)), S("01*2*3*4*9"),
            {header("0DESPESA   ", 160),
             {'1', S("programa"), 281,
              {lit("1"), text("Programa", 10), text("Nome", 255), blanks(5), sequence()}, keyOf({"Programa"})},
             {'2', S("ação"), 291,
              {lit("2"), text("PROGRAMA", 10), text("Projativ", 10), text("Nome", 255), blanks(5), sequence()},
              keyOf({"PROGRAMA", "Projativ"})},
             {'3', S("unidade"), 281,
              {lit("3"), text("Unidade", 10), text("nome", 255), blanks(5), sequence()}, keyOf({"Unidade"})},
             {'4', S("despesa"), 200,
              {lit("4 "), digits("CATEC", 6), blanks(1), text("FONTERECURSO", 3), text("CODLO", 10),
               text("FUNCAO + SUBFUNCAO", 5), text("PROGRAMA", 10), text("PROJATIV", 10), money("DOT_INICIAL"),
               money("DOT_ATUAL"), money("EMP_BIM"), money("EMP_EXERC"), money("LIQ_BIM"), money("LIQ_EXERC"),
               money("RPNPROC"), blanks(45), sequence()}},
             trailer(160)}};
}

FileLayout expenseByFunction()
{
    // Function lines have no key of their own, so the default applies. Widths: 2+2+3+1, 7 amounts
    // (98), TIPO 1, 43 blanks and 10 make 160.
    return {S("DPF"), S("DPF%1S\\.TXT").arg(S(kPeriod)), S("01*9"),
            {header("0DESPFUNC  ", 160),
             {'1', S("função"), 160,
              {lit("1 "), digits("FUNCAO", 2), digits("SUBFUNCAO", 3), blanks(1), money("DOT_INICIAL"),
               money("DOT_ATUAL"), money("EMP_BIM"), money("EMP_EXERC"), money("LIQ_BIM"), money("LIQ_EXERC"),
               money("RPNPROC"), choice("TIPO", 1, "1|2"), blanks(43), sequence()}},
             trailer(160)}};
}

// In "0(12*3*4*)*2*3*4*9", each 1 takes the 2s, 3s and 4s after it; the trailing "2*3*4*" are
// those of earlier commitments. Unlike REC, DES and DPF, the name has no S before ".TXT". Every
// key includes ano, so equal commitment numbers of different years stay apart.
FileLayout commitments()
{
    // A commitment with its payments, annulments and payment annulments; then the
    // payments and annulments of earlier commitments.
    return {S("EMP"), S("EMP%1\\.TXT").arg(S(kPeriod)), S("0(12*3*4*)*2*3*4*9"),
            {header("0EMPENHO   ", 280),
             {'1', S("empenho"), 280,
              {lit("1"), bimester(), year(), text("empenho", 12), blanks(1), text("processo", 20),
               choice("tipoempenho", 1, "O|E|G"), text("proc_licit", 30), text("elemento_despesa", 6),
               digits("fonte_rec", 3), choice("tipofor", 1, "0|1|3"), text("n_documento", 14),
               text("nome_credor", 50), date("data_emp"), money("valor_emp"), choice("fundef", 2, "60|40|00"),
               lit("00", "royalties"), text("class_institucional", 20), text("class_funcional", 20),
               text("class_programatica", 50), blanks(7), sequence()},
              keyOf({"ano", "empenho"})},
             {'2', S("pagamento"), 280,
              {lit("2"), bimester(), year(), text("empenho", 12), text("numeroobcheque", 30), blanks(1),
               date("datapagamento"), text("serienotafiscal", 12), text("NOTAFISCAL", 12),
               dateOrBlank("datanotafiscal"), text("CODIGOVALIDACAONOTA", 50), money("VALOR"),
               text("documento", 14), text("conta_corrente", 50), blanks(48), sequence()},
              keyOf({"ano", "empenho", "numeroobcheque"})},
             {'3', S("anulação de empenho"), 280,
              {lit("3"), bimester(), year(), text("empenho_anulacao", 12), text("nota_anulacao", 12), blanks(1),
               money("valor_anulacao"), text("motivo_anulacao", 50), date("data_anulacao"), blanks(164),
               sequence()},
              keyOf({"ano", "empenho_anulacao", "nota_anulacao"})},
             {'4', S("anulação de pagamento"), 280,
              {lit("4"), bimester(), year(), text("numeroobcheque", 30), text("notaanula", 12), blanks(1),
               money("valoranula"), date("dataanula"), text("NumeroEmpenho", 12), blanks(184), sequence()},
              keyOf({"ano", "NumeroEmpenho", "numeroobcheque", "notaanula"})},
             trailer(280)}};
}

// In "0(12*(34*)*)*(34*)*9", each procedure (1) is followed by its participants (2), then its
// contracts (3), each with its amendments (4). The closing "(34*)*" holds the dispensation
// contracts. The data records are 271 to 291 columns, longer than the 250 of the header and
// trailer.
FileLayout procurement()
{
    // A procedure with its participants and its contracts (each followed by its
    // amendments); then the dispensation contracts with their amendments.
    return {S("LIC"), S("LIC%1\\.TXT").arg(S(kPeriod)), S("0(12*(34*)*)*(34*)*9"),
            {header("0LICITACAO ", 250),
             {'1', S("licitação"), 291,
              {lit("1"), bimester(), year(), text("processo", 30), blanks(1), text("num_licitacao", 30),
               text("objeto", 150), choice("modalidade", 2, "01|02|03|05|06|07|08|09|  "),
               choice("fundamento", 2, "01|02|03|05|06|21|76|47|  "), date("data_emissao"),
               date("data_publicacao"), text("RECIBO_TCE_ZQ", 11), money("ValorDaLicitacao"), blanks(1), blanks(13),
               sequence()},
              keyOf({"processo"})},
             {'2', S("participante"), 271,
              {lit("2"), bimester(), year(), text("processo", 30), blanks(1), digits("tipo_doc", 1),
               text("documento", 14), text("nome", 50), text("itens", 50), money("valor dos itens"), blanks(94),
               sequence()},
              keyOf({"processo", "documento"})},
             {'3', S("contrato"), 291,
              {lit("3"), bimester(), year(), text("documento", 14), text("processo", 30), blanks(1),
               text("contrato", 30), money("VALOR"), date("data_inicio"), date("data_fim"), date("data_ass"),
               date("data_pub"), blanks(145), sequence()},
              keyOf({"processo", "contrato"})},
             {'4', S("aditivo"), 277,
              {lit("4"), bimester(), year(), text("contrato", 30), blanks(1), text("aditivo", 16), text("objeto", 150),
               lit("00", "código fixo"), money("VALOR"), date("inicio"), date("fim"), date("assinatura"),
               date("publ"), blanks(7), sequence()},
              keyOf({"contrato", "aditivo"})},
             trailer(250)}};
}

// Each advance (1) is followed by any number of its accountings (2), and both are keyed by
// processo. Record 2 adds up as 1+2+4+20+1+10, the 10-column "prazo" literal, 14+14, 10+10, 134
// blanks and 10: 240.
FileLayout advances()
{
    return {S("SUP"), S("SUP%1\\.TXT").arg(S(kPeriod)), S("0(12*)*9"),
            {header("0SUPFUNDOS ", 240),
             {'1', S("suprimento"), 301,
              {lit("1"), bimester(), year(), text("processo", 20), blanks(1), text("orgao_beneficiado", 50),
               text("objeto", 50), lit("06", "FUNDAMENTACAO_LEGAL"), text("nome", 50), text("cpf", 11),
               text("MATRICULA", 20), text("CARGO", 40), date("data_concessao"), text("empenho", 12),
               money("valor_suprimento"), blanks(4), sequence()},
              keyOf({"processo"})},
             {'2', S("prestação de contas"), 240,
              {lit("2"), bimester(), year(), text("processo", 20), blanks(1), date("dataentrega"),
               lit("30        ", "prazo"), money("VALOR"), money("SALDO"), date("datarecolhimento"),
               dateOrBlank("dataprestacao"), blanks(134), sequence()},
              keyOf({"processo"})},
             trailer(240)}};
}

// The dates written from a date value (those of records 1 and 3, and the rendering
// date of record 2) are blanks when the database has none.
FileLayout agreements()
{
    // Transfer lines need four fields to be told apart: process, account and both dates. Each data
    // record ends with the 5-digit identificador before the sequence.
    return {S("A21"), S("A21%1\\.TXT").arg(S(kPeriod)), S("01*2*3*9"),
            {header("0ANEXO21   ", 250),
             {'1', S("convênio"), 435,
              {lit("1"), year(), bimester(), text("NumeroProcesso", 10), text("CNPJRecebedor", 14),
               text("NomeRecebedor", 50), text("Objeto", 150), text("FonteRecurso", 38), money("ValorFonte"),
               blanks(30), lit("00000000000000", "valor fixo"), blanks(30), lit("00000000000000", "valor fixo"),
               dateOrBlank("InicioVigencia"), dateOrBlank("TerminoVigencia"), dateOrBlank("DataAssinatura"),
               dateOrBlank("DataPublicacao"),
               blanks(9), digits("identificador", 5), sequence()},
              keyOf({"NumeroProcesso", "CNPJRecebedor"})},
             {'2', S("repasse"), 165,
              {lit("2"), year(), bimester(), text("Processo", 10), blanks(1), text("Conta", 51),
               dateOrBlank("DataEntregaRecurso"), money("ValorRepasse"), digits("Balco", 14),
               money("ValorExecutado"), date("DataRecSaldo"), dateOrBlank("DataPrestContas"), blanks(9),
               digits("identificador", 5), sequence()},
              keyOf({"Processo", "Conta", "DataEntregaRecurso", "DataRecSaldo"})},
             {'3', S("aditivo"), 265,
              {lit("3"), year(), bimester(), text("NumeroContrato", 10), blanks(2), text("NumeroTermo", 20),
               text("Objeto", 150), money("ValorAditivo"), dateOrBlank("VigIni"), dateOrBlank("VigFim"),
               dateOrBlank("DataAssinatura"), dateOrBlank("DtPubl"), blanks(7), digits("identificador", 5), sequence()},
              keyOf({"NumeroContrato", "NumeroTermo"})},
             trailer(250)}};
}

// The data records end at their last field with no sequence, so 382, 370, 388 and 370 are the sums
// of their fields alone. For record 1 that is 1+10+100+14+1+1+2+1+20+10+50+50+10+50+10+50+2. The
// trailer is declared here as a 1-column "9", since trailer() needs at least 11.
FileLayout institutionRegistry()
{
    // Only the header carries a sequence number; the trailer is "9" alone.
    return {S("A42"), S("A42%1\\.TXT").arg(S(kPeriod)), S("01*2*3*4*9"),
            {header("0ANEXO42   ", 160),
             {'1', S("instituição"), 382,
              {lit("1"), digits("CODINSTITUT", 10), text("UNIDADEGESTORA", 100), digits("CNPJ", 14),
               lit("1", "PERSONALIDADE"), choice("ADMINISTRACAO", 1, "1|2"),
               choice("NATUREZA", 2, "11|03|12|07|02|05|04|13|09|  "), lit("1", "SITU"), text("NORMA", 20),
               date("DTNORMA"), text("LOGRADOURO", 50), text("BAIRRO", 50), blanks(10), blanks(50), text("CEP", 10),
               text("CIDADE", 50), text("UF", 2)},
              keyOf({"CODINSTITUT"})},
             {'2', S("responsável da instituição"), 370,
              {lit("2"), digits("CPF", 11), text("NOME", 100), text("CARGO", 30), lit("3", "código fixo"),
               dateOrBlank("DATAINICIO"), dateOrBlank("DATAFIM"), text("LOGRADOURO", 50), text("BAIRRO", 50),
               blanks(5), blanks(50), text("CEP", 10), text("CIDADE", 30), text("UF", 2), digits("CODINSTITUT", 10)},
              keyOf({"CODINSTITUT", "CPF"})},
             {'3', S("unidade orçamentária"), 388,
              {lit("3"), digits("CODINSTITUT", 10), text("NOME", 100), lit("00000000000000", "CNPJ"),
               lit("1", "SITU"), text("NORMA", 20), date("DTNORMA"), blanks(50), blanks(50), blanks(10), blanks(50),
               lit("0000000000", "CEP"), blanks(50), blanks(2), digits("instituição gestora", 10)},
              keyOf({"CODINSTITUT"})},
             {'4', S("responsável da unidade"), 370,
              {lit("4"), digits("CPF", 11), text("NOME", 100), text("CARGO", 30), lit("3", "código fixo"),
               blanks(20), blanks(50), blanks(50), blanks(5), blanks(50), lit("0000000000", "CEP"), blanks(30),
               blanks(2), digits("CODINSTITUT", 10)},
              keyOf({"CODINSTITUT", "CPF"})},
             {'9', S("rodapé"), 1, {lit("9")}}}};
}

// The records of an annual planning file: "1 ", then its fields, then the line
// number; the header and trailer of 160. A line is told by its code, or its
// descriptions where it has no code, unless key says otherwise.
FileLayout planning(const char* number, int length, QList<LayoutField> fields, const QStringList& key = {})
{
    // Every planning line starts with the 2-column type "1 " and ends with the sequence. For
    // ANEXO29 that is 2 + 37 + 9×14 + 25 + 10 = 200.
    QList<LayoutField> all{lit("1 ")};
    all += fields;
    all.append(sequence());
    const QString n = S(number);
    // The type name must come to 11 characters for header()'s widths: "0ANEXO" (6), the two-digit
    // number (2), 3 spaces. The bytes only need to live through header(), which copies them into
    // QStrings.
    const QByteArray typeName = ("0ANEXO" + n + QStringLiteral("   ")).toLatin1();
    // The kind is "ANEXO" plus the number, as "ANEXO29". The name pattern "ANEXO29\.TXT" carries
    // no bimester or year, unlike the files built with kPeriod.
    return {S("ANEXO") + n, S("ANEXO%1\\.TXT").arg(n), S("01*9"),
            {header(typeName.constData(), 160), {'1', S("linha"), length, all, key}, trailer(160)}};
}

// One 14-column amount per name, in the order given.
QList<LayoutField> values(std::initializer_list<const char*> names)
{
    QList<LayoutField> fields;
    for (const char* name : names)
        fields.append(money(name));
    return fields;
}

// A 2-digit code and 35 blanks: 37 columns shared by the annexes that have a code.
QList<LayoutField> planningCode()
{
    return {digits("COD", 2), blanks(35)};
}

QList<FileLayout> planningFiles()
{
    // Each annex's last blanks pad its fields to the declared length. ANEXO30 is 2+37+6×14+67+10 =
    // 200, ANEXO31 is 2+37+11×14+7+10 = 210, and ANEXO35 is 2+150+3×14+14+34+10 = 252. Annexes 35
    // and 37 have no code column, and only 37 is given a key.
    return {
        planning("29", 200,
                 planningCode() + values({"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"})
                     + QList<LayoutField>{blanks(25)}),
        planning("30", 200,
                 planningCode() + values({"VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"})
                     + QList<LayoutField>{blanks(67)}),
        planning("31", 210,
                 planningCode()
                     + values({"VANO1", "VANO2", "VPER1", "VANO3", "VPER2", "VANO4", "VPER3", "VANO5", "VPER4", "VANO6",
                               "VPER5"})
                     + QList<LayoutField>{blanks(7)}),
        planning("32", 200,
                 planningCode() + values({"VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"})
                     + QList<LayoutField>{blanks(67)}),
        planning("33", 200, planningCode() + values({"VANO1", "VANO2", "VANO3"}) + QList<LayoutField>{blanks(109)}),
        planning("35", 252,
                 QList<LayoutField>{text("SETOR", 50), text("TRIBUTO", 50), blanks(50)}
                     + values({"VANO3", "VANO2", "VANO1"})
                     + QList<LayoutField>{lit("00000000000000", "valor fixo"), blanks(34)}),
        planning("36", 200, planningCode() + values({"VANO1"}) + QList<LayoutField>{blanks(137)}),
        // A fiscal risk and the measure taken for it: the risk is the line, the
        // measure's text may be reworded.
        planning("37", 200,
                 QList<LayoutField>{text("DESC1", 50), money("VANO1"), text("DESC2", 50), money("VANO2"), blanks(60)},
                 keyOf({"DESC1"})),
    };
}

// The name pattern is the fixed "OBRAS\.TXT". Each data record is keyed by its own ID column; the
// IDOBRA and IDSERVICO columns of records 2 to 4 are carried as plain digit fields.
FileLayout works()
{
    // Only the header and the trailer carry the line counter.
    return {S("OBRAS"), S("OBRAS\\.TXT"), S("01*2*3*4*9"),
            {header("0OBRAS     ", 160),
             {'1', S("obra"), 694,
              {lit("1"), digits("IDOBRA", 6), text("OBRA", 150), text("OBJETIVO", 50), text("LOCALIZACAO", 50),
               digits("IDCIDADE", 6), digits("FONTE1", 3), money("VLR_FONTE1"), digits("FONTE2", 3),
               money("VLR_FONTE2"), digits("FONTE3", 3), money("VLR_FONTE3"), money("VLRORCAMENTO"),
               text("PROJETOEXISTENTE", 255), text("OBS", 100), blanks(10), blanks(1)},
              keyOf({"IDOBRA"})},
             {'2', S("serviço contratado"), 795,
              {lit("2"), digits("IDSERVICO", 4), digits("IDOBRA", 6), text("SERVICO", 255),
               text("PROCESSOLICITATORIO", 10), text("EMPRESA", 50), digits("CNPJ", 14), text("NCONTRATO", 50),
               money("VALORCONTRATO"), money("EXECUTADOEXERCICIO"), money("AEXECUTAR"),
               dateOrBlank("INICIOCONTRATO"), dateOrBlank("FIMCONTRATO"), text("ART", 50), money("ISS"),
               text("CMA", 10), money("INSS"), text("FISCALCONTRATO", 255)},
              keyOf({"IDSERVICO"})},
             {'3', S("acompanhamento"), 530,
              {lit("3"), digits("IDACOMPANHAMENTO", 4), digits("IDSERVICO", 4), dateOrBlank("DATAEVENTO"),
               text("RESPONSAVEIS", 255), choice("SITOBRA", 1, "1|2|3|4|5|6|7| "), text("JUSTIFICATIVA", 255)},
              keyOf({"IDACOMPANHAMENTO"})},
             {'4', S("aditivo"), 562,
              {lit("4"), digits("IDADITIVO", 4), digits("IDSERVICO", 4), text("NUMEROADITIVO", 10),
               dateOrBlank("DATAADITIVO"), text("PRAZO", 100), text("PRAZOADITADO", 100), money("VALOR"),
               money("VALORADITADO"), text("ART", 50), text("MOTIVO", 255)},
              keyOf({"IDADITIVO"})},
             trailer(160)}};
}

QList<FileLayout> buildLayouts()
{
    // The order of this list is the order in which layoutForFileName() tries the name patterns.
    QList<FileLayout> all{revenue(),  expense(),    expenseByFunction(), commitments(), procurement(),
                          advances(), agreements(), institutionRegistry()};
    all += planningFiles();
    all.append(works());
    return all;
}

} // namespace

// Linear scan returning the first record declared with type, or nullptr for a type the layout does
// not declare, such as '5' in a REC file. The pointer points into records and lasts as long as the
// layout, which for the tables of fileLayouts() is the program's run.
const LayoutRecord* FileLayout::record(char type) const
{
    for (const LayoutRecord& r : records)
        if (r.type == type)
            return &r;
    return nullptr;
}

const QList<FileLayout>& fileLayouts()
{
    // Built once, on the first call; C++ runs this initialization a single time even when several
    // threads call at once. The list is never changed afterwards, so pointers handed out by
    // record() and layoutForFileName() stay valid.
    static const QList<FileLayout> layouts = buildLayouts();
    return layouts;
}

const FileLayout* layoutForFileName(const QString& fileName)
{
    for (const FileLayout& layout : fileLayouts()) {
        // Anchored at both ends, so the whole name must match and "REC0114S.TXT.bak" does not. The
        // case is ignored, so "rec0114s.txt" finds the REC layout. The expression is compiled
        // again for each layout on every call.
        const QRegularExpression re(QLatin1Char('^') + layout.namePattern + QLatin1Char('$'),
                                    QRegularExpression::CaseInsensitiveOption);
        // The first matching layout in list order wins.
        if (re.match(fileName).hasMatch())
            return &layout;
    }
    // No layout's pattern matches the name, for example "NOTAS.TXT".
    return nullptr;
}

} // namespace tcezq::layout
