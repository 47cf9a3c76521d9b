// The expense budget of the sample municipality: programs, actions, the budget lines
// ("fichas") with their full classification, and the appropriation changes of the
// year.
#include "SampleBuild.h"

namespace tcezq::sample {
namespace {

struct Program {
    const char* code;
    const char16_t* name;
};

const Program kPrograms[] = {
    {"0001", u"Processo Legislativo"},
    {"0002", u"Gestão Administrativa e Financeira"},
    {"0003", u"Educação Básica de Qualidade"},
    {"0004", u"Saúde da Família"},
    {"0005", u"Infraestrutura e Serviços Urbanos"},
    {"0006", u"Proteção Social Básica"},
    {"0007", u"Previdência Social do Servidor"},
    {"0008", u"Encargos Especiais"},
    {"9999", u"Reserva de Contingência"},
};

struct Action {
    const char* poder;
    const char* orgao;
    const char* unidade;
    int empresa;
    int fundo;
    const char* funcao;
    const char* subfuncao;
    const char* programa;
    const char* projativ;
    const char16_t* name;
};

const Action kActions[] = {
    {"01", "001", "01", 2, 0, "01", "031", "0001", "2001", u"Manutenção das Atividades Legislativas"},
    {"02", "001", "01", 1, 0, "04", "122", "0002", "2002", u"Manutenção do Gabinete do Prefeito"},
    {"02", "002", "01", 1, 0, "04", "122", "0002", "2003", u"Manutenção da Secretaria de Administração e Finanças"},
    {"02", "002", "01", 1, 0, "04", "123", "0002", "2015", u"Modernização da Administração Tributária"},
    {"02", "003", "01", 1, 0, "12", "361", "0003", "2004", u"Manutenção do Ensino Fundamental"},
    {"02", "003", "01", 1, 0, "12", "365", "0003", "1002", u"Construção de Creche Municipal"},
    {"02", "003", "01", 1, 0, "12", "361", "0003", "2009", u"Transporte Escolar"},
    {"02", "003", "02", 1, 2, "12", "361", "0003", "2005", u"Remuneração dos Profissionais do Magistério - FUNDEB 60%"},
    {"02", "003", "02", 1, 2, "12", "361", "0003", "2010", u"Manutenção do Ensino Fundamental - FUNDEB 40%"},
    {"02", "004", "01", 1, 1, "10", "301", "0004", "2006", u"Atenção Básica à Saúde"},
    {"02", "004", "01", 1, 1, "10", "302", "0004", "2011", u"Assistência Hospitalar e Ambulatorial"},
    {"02", "004", "01", 1, 1, "10", "301", "0004", "1003", u"Construção de Unidade Básica de Saúde"},
    {"02", "005", "01", 1, 0, "15", "451", "0005", "1001", u"Pavimentação de Vias Urbanas"},
    {"02", "005", "01", 1, 0, "15", "452", "0005", "2008", u"Limpeza Urbana e Coleta de Lixo"},
    {"02", "005", "01", 1, 0, "26", "782", "0005", "2012", u"Conservação de Estradas Vicinais"},
    {"02", "006", "01", 1, 3, "08", "244", "0006", "2007", u"Manutenção dos Serviços Socioassistenciais"},
    {"02", "007", "01", 3, 0, "09", "272", "0007", "2013", u"Pagamento de Aposentadorias e Pensões"},
    {"02", "007", "01", 3, 0, "09", "122", "0007", "2014", u"Manutenção do Instituto de Previdência"},
    {"02", "008", "01", 1, 0, "28", "843", "0008", "0001", u"Amortização e Encargos da Dívida Contratual"},
    {"02", "008", "01", 1, 0, "28", "846", "0008", "0002", u"Contribuição para o PASEP"},
    {"02", "008", "01", 1, 0, "99", "999", "9999", "9999", u"Reserva de Contingência"},
};

struct Appropriation {
    int action;          // index into kActions
    const char* catec;
    const char* fonte;   // "" : the resource source was never informed
    LineKind kind;
    qint64 reais;        // initial appropriation at scale 1
};

const Appropriation kAppropriations[] = {
    {0, "3.1.90.11", "001", LineKind::Payroll, 1400000},
    {0, "3.1.90.13", "001", LineKind::Employer, 300000},
    {0, "3.3.90.30", "001", LineKind::Material, 80000},
    {0, "3.3.90.39", "001", LineKind::Services, 150000},
    {0, "3.3.90.14", "001", LineKind::Travel, 40000},
    {0, "4.4.90.52", "001", LineKind::Equipment, 50000},
    {1, "3.1.90.11", "001", LineKind::Payroll, 900000},
    {1, "3.3.90.30", "001", LineKind::Material, 60000},
    {1, "3.3.90.39", "001", LineKind::Services, 120000},
    {1, "3.3.90.14", "001", LineKind::Travel, 50000},
    {2, "3.1.90.11", "001", LineKind::Payroll, 2500000},
    {2, "3.1.90.13", "001", LineKind::Employer, 250000},
    {2, "3.1.91.13", "001", LineKind::Intra, 400000},
    {2, "3.3.90.30", "001", LineKind::Material, 300000},
    {2, "3.3.90.39", "001", LineKind::Services, 700000},
    {2, "3.3.90.36", "001", LineKind::PersonServices, 120000},
    {2, "4.4.90.52", "001", LineKind::Equipment, 150000},
    {2, "3.3.90.33", "", LineKind::Services, 20000},
    {3, "3.3.90.39", "001", LineKind::Services, 200000},
    {3, "4.4.90.52", "001", LineKind::Equipment, 80000},
    {4, "3.1.90.11", "101", LineKind::Payroll, 3000000},
    {4, "3.3.90.30", "101", LineKind::Material, 400000},
    {4, "3.3.90.39", "101", LineKind::Services, 350000},
    {5, "4.4.90.51", "101", LineKind::Works, 900000},
    {6, "3.3.90.39", "101", LineKind::Services, 700000},
    {6, "3.3.90.30", "101", LineKind::Material, 200000},
    {7, "3.1.90.11", "118", LineKind::Payroll60, 5400000},
    {7, "3.1.90.13", "118", LineKind::Employer60, 1100000},
    {8, "3.3.90.30", "119", LineKind::Material, 600000},
    {8, "3.3.90.39", "119", LineKind::Services, 800000},
    {8, "4.4.90.52", "119", LineKind::Equipment, 300000},
    {9, "3.1.90.11", "102", LineKind::Payroll, 3200000},
    {9, "3.3.90.30", "124", LineKind::Material, 900000},
    {9, "3.3.90.39", "102", LineKind::Services, 700000},
    {9, "3.3.90.36", "102", LineKind::PersonServices, 300000},
    {10, "3.3.90.39", "124", LineKind::Services, 1500000},
    {11, "4.4.90.51", "192", LineKind::Works, 1200000},
    {12, "4.4.90.51", "192", LineKind::Works, 2500000},
    {12, "4.4.90.51", "001", LineKind::Works, 600000},
    {13, "3.3.90.39", "001", LineKind::Services, 1800000},
    {13, "3.3.90.30", "001", LineKind::Material, 200000},
    {14, "3.3.90.30", "001", LineKind::Material, 500000},
    {14, "3.3.90.39", "001", LineKind::Services, 300000},
    {15, "3.3.90.30", "129", LineKind::Material, 150000},
    {15, "3.3.90.39", "129", LineKind::Services, 200000},
    {15, "3.3.50.43", "001", LineKind::Subsidy, 150000},
    {15, "3.3.90.32", "001", LineKind::Material, 200000},
    {16, "3.1.90.01", "103", LineKind::Pension, 2800000},
    {16, "3.1.90.03", "103", LineKind::Pension, 600000},
    {17, "3.3.90.39", "103", LineKind::Services, 150000},
    {17, "3.3.90.30", "103", LineKind::Material, 40000},
    {18, "4.6.90.71", "001", LineKind::Debt, 600000},
    {18, "3.2.90.21", "001", LineKind::Debt, 150000},
    {19, "3.3.90.47", "001", LineKind::Tax, 400000},
    {20, "9.9.99.99", "001", LineKind::Reserve, 500000},
};

QString str(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

void buildBudget(Context& c)
{
    Table programs(c.db, QStringLiteral("TABPROGRAMA"), {QStringLiteral("PROGRAMA"), QStringLiteral("NOME")});
    for (const Program& p : kPrograms)
        programs.insert({str(p.code), QString::fromUtf16(p.name)});
    Table actions(c.db, QStringLiteral("TABPROJATIV"), {QStringLiteral("PROJATIV"), QStringLiteral("NOME")});
    for (const Action& a : kActions)
        actions.insert({str(a.projativ), QString::fromUtf16(a.name)});

    Table lines(c.db, QStringLiteral("DESDIS"),
                {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("FUNDO"), QStringLiteral("EXTRA"),
                 QStringLiteral("BALCO"), QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
                 QStringLiteral("CODLO"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
                 QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("ACAO"), QStringLiteral("CATEC"),
                 QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"), QStringLiteral("MODALIDADE"),
                 QStringLiteral("ELEMENTO"), QStringLiteral("FONCODIGO"), QStringLiteral("DOTAC")});
    int ficha = 1;
    for (const Appropriation& ap : kAppropriations) {
        const Action& a = kActions[ap.action];
        BudgetLine l;
        l.ficha = ficha++;
        l.empresa = a.empresa;
        l.fundo = a.fundo;
        l.poder = str(a.poder);
        l.orgao = str(a.orgao);
        l.unidade = str(a.unidade);
        l.codlo = l.poder + l.orgao + l.unidade;
        l.funcao = str(a.funcao);
        l.subfuncao = str(a.subfuncao);
        l.programa = str(a.programa);
        l.projativ = str(a.projativ);
        l.catec = str(ap.catec);
        l.fonte = str(ap.fonte);
        l.kind = ap.kind;
        l.dotacCents = ap.reais * 100 * c.scale;
        l.fundeb40 = l.fonte == QLatin1String("119");
        const QStringList parts = l.catec.split(QLatin1Char('.'));
        lines.insert({l.ficha, l.empresa, l.fundo ? QVariant(l.fundo) : QVariant(), QStringLiteral("N"), QVariant(),
                      l.poder, l.orgao, l.unidade, l.codlo, l.funcao, l.subfuncao, l.programa, l.projativ,
                      QStringLiteral("0001"), l.catec, parts[0], parts[1], parts[2], parts[3], textOrNull(l.fonte),
                      money(l.dotacCents)});
        c.lines.append(l);
    }

    // Additional credits during the year, and the contingency reserve that pays for them.
    Table changes(c.db, QStringLiteral("DESALT"),
                  {QStringLiteral("NUMLAN"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"),
                   QStringLiteral("HISTORICO")});
    int numlan = 1;
    const auto change = [&](LineKind kind, int fundo, int month, qint64 reais, const QString& history) {
        for (const BudgetLine& l : c.lines) {
            if (l.kind == kind && l.fundo == fundo && !l.fonte.isEmpty()) {
                changes.insert({numlan++, l.ficha, dayOf(c.year, month, 15), money(reais * 100 * c.scale), history});
                return;
            }
        }
    };
    const QString credit = QStringLiteral("Crédito adicional suplementar - Decreto nº %1/%2");
    const QString cancel = QStringLiteral("Anulação de dotação - Decreto nº %1/%2");
    change(LineKind::Services, 1, 2, 150000, credit.arg(12).arg(c.year));
    change(LineKind::Reserve, 0, 2, -150000, cancel.arg(12).arg(c.year));
    change(LineKind::Works, 0, 4, 400000, credit.arg(31).arg(c.year));
    change(LineKind::Material, 1, 6, 120000, credit.arg(47).arg(c.year));
    change(LineKind::Reserve, 0, 6, -120000, cancel.arg(47).arg(c.year));
    change(LineKind::Payroll60, 2, 11, 350000, credit.arg(88).arg(c.year));
    change(LineKind::Services, 0, 12, 90000, credit.arg(95).arg(c.year));
}

} // namespace tcezq::sample
