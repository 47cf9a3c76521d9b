// The expense budget of the sample municipality: programs, actions, the budget lines
// ("fichas") with their full classification, and the appropriation changes of the
// year. A larger municipality (scale above 1) has more of everything: besides the
// town's own budget, one regional administration per step of scale, each with its
// budget units, programs and actions and its own budget lines, so the number of
// distinct classifications grows with the scale as it does in a real city.
#include "SampleBuild.h"

#include <QSet>

namespace tcezq::sample {
namespace {

struct Program {
    const char* code;
    const char16_t* name;
};

// Each row is written to TABPROGRAMA by buildBudget, and programName looks names up here by code,
// so a region's program is named after the town program it repeats.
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

// One action of the town's budget with the classification its budget lines inherit. Only actions
// with empresa 1 are repeated by the regions (see regional).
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

// kAppropriations refers to these rows by position (0 to 20), so inserting, removing or reordering
// a row changes which action every later appropriation belongs to.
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

// Each row becomes one of the town's budget lines, numbered in table order from ficha 1. The 55
// rows therefore take fichas 1 to 55, below the carried-over lines (901 to 905) and the regions'
// lines (from 1001).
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

// The code tables are plain ASCII, so a Latin-1 conversion is enough for them.
QString str(const char* s)
{
    return QString::fromLatin1(s);
}

// ---- The regional administrations of a larger municipality ----

// Sources that only a larger municipality's budget uses.
struct ExtraSource {
    const char* code;
    const char16_t* description;
};

// Written to FONCODIGO only when scale is above 1, because only otherSource produces these codes,
// and it is only used for the regions' lines.
const ExtraSource kExtraSources[] = {
    {"120", u"Transferências do Salário-Educação"},
    {"130", u"Contribuição de Intervenção no Domínio Econômico - CIDE"},
    {"150", u"Compensação Financeira pela Exploração de Recursos Naturais"},
    {"160", u"Operações de Crédito Internas"},
};

// Subfunctions an action of the same function may have in another region.
const char* const* subfunctionsOf(const QString& funcao, int* size)
{
    // Lists of subfunctions that a region may rotate through for a given function.
    static const char* const administration[] = {"122", "123", "124", "126", "128", "131"};
    static const char* const education[] = {"361", "365", "366", "367", "306"};
    static const char* const health[] = {"301", "302", "303", "304", "305"};
    static const char* const urban[] = {"451", "452"};
    static const char* const social[] = {"244", "241", "242", "243"};
    struct Entry {
        const char* funcao;
        const char* const* list;
        int size;
    };
    // Each size here must equal the length of its array, because regionalSubfunction indexes the
    // list modulo that size.
    static const Entry entries[] = {
        {"04", administration, 6}, {"12", education, 5}, {"10", health, 5}, {"15", urban, 2}, {"08", social, 4},
    };
    for (const Entry& e : entries)
        if (funcao == QLatin1String(e.funcao)) {
            *size = e.size;
            return e.list;
        }
    *size = 0;
    return nullptr;
}

// Shifts the subfunction forward by the region number within its function's list. For example,
// function "12", subfunction "361" (position 0), region 2 gives list[2] = "366", while region 5
// wraps around to "361". A subfunction not in the list, or a function with no list, is returned
// unchanged.
QString regionalSubfunction(const QString& funcao, const QString& subfuncao, int region)
{
    int size = 0;
    const char* const* list = subfunctionsOf(funcao, &size);
    for (int i = 0; i < size; ++i)
        if (subfuncao == QLatin1String(list[i]))
            return str(list[(i + region) % size]);
    return subfuncao;
}

// A second nature of expense for the same purpose (empty: none).
QString otherNature(const QString& catec)
{
    static const char* const pairs[][2] = {
        {"3.3.90.30", "3.3.90.32"}, {"3.3.90.39", "3.3.90.40"}, {"3.3.90.36", "3.3.90.35"},
        {"3.3.90.14", "3.3.90.33"}, {"4.4.90.52", "4.4.90.40"}, {"4.4.90.51", "4.4.90.51"},
        {"3.3.50.43", "3.3.50.41"}, {"3.3.90.32", "3.3.90.30"},
    };
    for (const auto& p : pairs)
        if (catec == QLatin1String(p[0]))
            return str(p[1]);
    return QString();
}

// The source of that second line: the region's own resources vary.
QString otherSource(const QString& fonte, const QString& catec, int region)
{
    // A works line always switches its source: 192 becomes 160, and any other source becomes 192.
    if (catec.startsWith(QLatin1String("4.4.90.51")))
        return fonte == QLatin1String("192") ? QStringLiteral("160") : QStringLiteral("192");
    // The region's own resources rotate with the region number: region 1 gets "130", region 2 gets
    // "150", region 3 gets "001", and so on.
    if (fonte == QLatin1String("001")) {
        static const char* const own[] = {"001", "130", "150"};
        return str(own[region % 3]);
    }
    if (fonte == QLatin1String("101"))
        return QStringLiteral("120");
    // Every other source, such as 102, 118 or 129, stays the same as the first line's.
    return fonte;
}

// Which budget lines a region repeats: the town's own administration, not the
// council, the pension institute, the debt, the PASEP or the contingency reserve,
// and not a line whose source was never informed.
bool regional(const Appropriation& ap)
{
    const Action& a = kActions[ap.action];
    // An action of another empresa, or an appropriation with an empty source, is never repeated.
    if (a.empresa != 1 || *ap.fonte == 0)
        return false;
    switch (ap.kind) {
    case LineKind::Debt:
    case LineKind::Tax:
    case LineKind::Reserve:
    case LineKind::Pension: return false;
    default: return true;
    }
}

// Registry codes of a region: its organ and units, its programs and actions.
// Regions that share a program group share the program and action codes (and so
// the registry rows); their units always differ.
constexpr int kProgramGroups = 45;

// Derives every registry code of region r from r alone, so the same region always gets the same
// codes. The group cycles from 1 to 45, so region 46 reuses region 1's program and action codes.
struct RegionCodes {
    int region = 0;    // 1, 2, ...
    int group = 0;     // 1 to kProgramGroups

    explicit RegionCodes(int r) : region(r), group((r - 1) % kProgramGroups + 1) {}
    // Twelve regions share one organ: regions 1 to 12 get "100", and regions 13 to 24 get "101".
    QString orgao() const { return QStringLiteral("%1").arg(100 + (region - 1) / 12, 3, 10, QLatin1Char('0')); }
    // unitIndex: 0 to 7
    QString unidade(int unitIndex) const
    {
        // Gives each region a block of eight unit codes within its organ. Region 1, unit 0 gives
        // "01"; region 12, unit 7 gives 11*8+8 = "96". The codes therefore never repeat inside one
        // organ.
        return QStringLiteral("%1").arg((region - 1) % 12 * 8 + unitIndex + 1, 2, 10, QLatin1Char('0'));
    }
    QString programa(const QString& base) const
    {
        // Adds ten per group to the program number. Base "0003" becomes "0013" in group 1 and
        // "0453" in group 45. All base codes used by regions are below 10, so no two groups share
        // a program code and none clashes with the town's.
        return QStringLiteral("%1").arg(base.toInt() + 10 * group, 4, 10, QLatin1Char('0'));
    }
    QString projativ(const QString& base) const
    {
        // Keeps the first digit and adds twenty per group to the other three. For example, "2004"
        // becomes "2024" in group 1 and "2904" in group 45. The town's last three digits are at
        // most 015, so each group's codes stay apart.
        return base.left(1) + QStringLiteral("%1").arg(base.mid(1).toInt() + 20 * group, 3, 10, QLatin1Char('0'));
    }
};

const char16_t* programName(const QString& code)
{
    for (const Program& p : kPrograms)
        if (code == QLatin1String(p.code))
            return p.name;
    // An unknown code gives an empty name, and the program is then registered with only the " -
    // Região" suffix.
    return u"";
}

// Writes regions 1 to scale-1, so scale 3 gives two regions. Their fichas continue the counter
// passed by reference, and their lines are also appended to c.lines.
void buildRegions(Context& c, Table& lines, int& ficha)
{
    if (c.scale <= 1)
        return;
    Table sources(c.db, QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO"), QStringLiteral("FONCODIGODESC")});
    for (const ExtraSource& s : kExtraSources)
        sources.insert({str(s.code), QString::fromUtf16(s.description)});

    Table organs(c.db, QStringLiteral("TABORGAO"), {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME")});
    Table units(c.db, QStringLiteral("TABUNIDADE"),
                {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("NOME"),
                 QStringLiteral("CODLO"), QStringLiteral("CODAUDESP"), QStringLiteral("DT_INSERIR"),
                 QStringLiteral("LEI_NUMERO"), QStringLiteral("DT_LEI")});
    Table programs(c.db, QStringLiteral("TABPROGRAMA"), {QStringLiteral("PROGRAMA"), QStringLiteral("NOME")});
    Table actions(c.db, QStringLiteral("TABPROJATIV"), {QStringLiteral("PROJATIV"), QStringLiteral("NOME")});

    // The units a region repeats, in the order of the town's actions.
    QStringList baseUnits;
    // Collects the distinct poder+orgao+unidade of the repeated appropriations, in table order. A
    // region's unit index is the position of the key in this list, and unitNames is picked by the
    // same index.
    for (const Appropriation& ap : kAppropriations) {
        if (!regional(ap))
            continue;
        const Action& a = kActions[ap.action];
        const QString key = str(a.poder) + str(a.orgao) + str(a.unidade);
        if (!baseUnits.contains(key))
            baseUnits << key;
    }
    // rc.unidade only allows eight units per region, and unitNames has eight names, so more base
    // units would overflow both.
    Q_ASSERT(baseUnits.size() <= 8);
    static const char16_t* const unitNames[] = {
        u"Gabinete", u"Administração e Finanças", u"Educação e Cultura", u"FUNDEB",
        u"Saúde", u"Obras e Serviços Urbanos", u"Assistência Social", u"Serviços Gerais",
    };

    // Program and action codes already inserted, prefixed "P" or "A" so that the two kinds cannot
    // match each other. Regions of the same group find their codes here and do not insert them
    // again.
    QSet<QString> registered;
    // Classifications already given a line, across all regions, used to skip a second line that
    // repeats one the region already has.
    QSet<QString> classifications;
    // AUDESP unit number, increased once for each unit row across all regions, starting at 100.
    int audesp = 100;
    for (int r = 1; r < c.scale; ++r) {
        const RegionCodes rc(r);
        // One organ row for each block of twelve regions, written at regions 1, 13, 25 and so on,
        // and named with the range r to r+11.
        if ((r - 1) % 12 == 0)
            organs.insert({QStringLiteral("02"), rc.orgao(),
                           QStringLiteral("Administrações Regionais %1 a %2").arg(r).arg(r + 11)});
        for (int u = 0; u < baseUnits.size(); ++u)
            units.insert({QStringLiteral("02"), rc.orgao(), rc.unidade(u),
                          QStringLiteral("Regional %1 - %2").arg(r).arg(QString::fromUtf16(unitNames[u])),
                          QStringLiteral("02") + rc.orgao() + rc.unidade(u), audesp++, QDate(2009, 1, 5),
                          2000 + r, QDate(2010, 1, 1).addDays(r % 3000)});

        for (const Appropriation& ap : kAppropriations) {
            if (!regional(ap))
                continue;
            const Action& a = kActions[ap.action];
            // Every regional appropriation's unit is in baseUnits, because the list was built from
            // the same filter, so the index is never -1.
            const int unitIndex = int(baseUnits.indexOf(str(a.poder) + str(a.orgao) + str(a.unidade)));
            BudgetLine l;
            l.empresa = a.empresa;
            l.fundo = a.fundo;
            l.poder = str(a.poder);
            l.orgao = rc.orgao();
            l.unidade = rc.unidade(unitIndex);
            l.codlo = l.poder + l.orgao + l.unidade;
            l.funcao = str(a.funcao);
            l.subfuncao = regionalSubfunction(l.funcao, str(a.subfuncao), r);
            l.programa = rc.programa(str(a.programa));
            l.projativ = rc.projativ(str(a.projativ));
            l.kind = ap.kind;
            // Regional lines keep the town's scale-1 appropriation, so the total grows with the
            // number of lines, not with their size.
            l.dotacCents = ap.reais * 100;

            const QString programKey = QStringLiteral("P") + l.programa;
            if (!registered.contains(programKey)) {
                registered.insert(programKey);
                programs.insert({l.programa, QString::fromUtf16(programName(str(a.programa)))
                                                 + QStringLiteral(" - Região %1").arg(rc.group)});
            }
            const QString actionKey = QStringLiteral("A") + l.projativ;
            if (!registered.contains(actionKey)) {
                registered.insert(actionKey);
                actions.insert({l.projativ, QString::fromUtf16(a.name) + QStringLiteral(" - Região %1").arg(rc.group)});
            }

            // The line itself, and for what is bought a second one of another nature
            // and perhaps another source.
            QList<QPair<QString, QString>> natures{{str(ap.catec), str(ap.fonte)}};
            // Only lines for which monthly() is false get a second line of another nature.
            if (!l.monthly()) {
                const QString other = otherNature(str(ap.catec));
                if (!other.isEmpty())
                    natures.append({other, otherSource(str(ap.fonte), other, r)});
            }
            for (const auto& [catec, fonte] : natures) {
                BudgetLine line = l;
                line.catec = catec;
                line.fonte = fonte;
                // Identical catec, source, unit and program classification means a duplicate. For
                // example, a works line of source 001 turns to 192 as its second line, which
                // repeats the first appropriation of the same action when that action has a 192
                // line.
                const QString key = line.catec + line.fonte + line.codlo + line.cfpro();
                if (classifications.contains(key))
                    continue;
                classifications.insert(key);
                // A skipped duplicate uses no ficha, so regional fichas have no gaps.
                line.ficha = ficha++;
                line.fundeb40 = line.fonte == QLatin1String("119");
                const QStringList parts = line.catec.split(QLatin1Char('.'));
                // A fundo of 0 is written as NULL. The source is written as it stands, because
                // regional() excludes lines with an empty source.
                lines.insert({line.ficha, line.empresa, line.fundo ? QVariant(line.fundo) : QVariant(),
                              QStringLiteral("N"), QVariant(), line.poder, line.orgao, line.unidade, line.codlo,
                              line.funcao, line.subfuncao, line.programa, line.projativ, QStringLiteral("0001"),
                              line.catec, parts[0], parts[1], parts[2], parts[3], line.fonte, money(line.dotacCents)});
                c.lines.append(line);
            }
        }
        // Calls c.pump() once every ten regions.
        if (r % 10 == 0)
            c.pump();
    }
}

} // namespace

// Writes the programs, the actions and the town's lines first, then the regional lines, and then
// the year's appropriation changes. The changes read c.lines, so all lines must be built before
// them.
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
        // A larger municipality has more budget lines, not larger ones.
        l.dotacCents = ap.reais * 100;
        l.fundeb40 = l.fonte == QLatin1String("119");
        const QStringList parts = l.catec.split(QLatin1Char('.'));
        lines.insert({l.ficha, l.empresa, l.fundo ? QVariant(l.fundo) : QVariant(), QStringLiteral("N"), QVariant(),
                      l.poder, l.orgao, l.unidade, l.codlo, l.funcao, l.subfuncao, l.programa, l.projativ,
                      QStringLiteral("0001"), l.catec, parts[0], parts[1], parts[2], parts[3], textOrNull(l.fonte),
                      money(l.dotacCents)});
        // Later steps look lines up in c.lines by ficha; settleAdvance, for example, finds the
        // line of an advance this way.
        c.lines.append(l);
    }
    // The regions' lines are numbered apart from the town's (the lines of the
    // carried-over commitments are 901 to 905).
    ficha = 1001;
    buildRegions(c, lines, ficha);

    // Additional credits during the year, and the contingency reserve that pays for them.
    Table changes(c.db, QStringLiteral("DESALT"),
                  {QStringLiteral("NUMLAN"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"),
                   QStringLiteral("HISTORICO")});
    int numlan = 1;
    // Posts the change to the first line in c.lines with that kind and fundo and a source. Town
    // lines come first, so a town line is always chosen over a regional one. If no line matches,
    // nothing is written and numlan does not advance.
    const auto change = [&](LineKind kind, int fundo, int month, qint64 reais, const QString& history) {
        for (const BudgetLine& l : c.lines) {
            if (l.kind == kind && l.fundo == fundo && !l.fonte.isEmpty()) {
                changes.insert({numlan++, l.ficha, dayOf(c.year, month, 15), money(reais * 100), history});
                return;
            }
        }
    };
    const QString credit = QStringLiteral("Crédito adicional suplementar - Decreto nº %1/%2");
    const QString cancel = QStringLiteral("Anulação de dotação - Decreto nº %1/%2");
    change(LineKind::Services, 1, 2, 150000, credit.arg(12).arg(c.year));
    // This cancels the same amount from ficha 55, the reserve. The June credit and cancellation
    // pair up in the same way, while the April, November and December credits have no
    // cancellation.
    change(LineKind::Reserve, 0, 2, -150000, cancel.arg(12).arg(c.year));
    change(LineKind::Works, 0, 4, 400000, credit.arg(31).arg(c.year));
    change(LineKind::Material, 1, 6, 120000, credit.arg(47).arg(c.year));
    change(LineKind::Reserve, 0, 6, -120000, cancel.arg(47).arg(c.year));
    // Payroll60 with fundo 2 matches ficha 27, the first FUNDEB 60% payroll line.
    change(LineKind::Payroll60, 2, 11, 350000, credit.arg(88).arg(c.year));
    // Services with fundo 0 first matches ficha 4, whose action belongs to empresa 2, because the
    // search does not filter by empresa.
    change(LineKind::Services, 0, 12, 90000, credit.arg(95).arg(c.year));
}

} // namespace tcezq::sample
