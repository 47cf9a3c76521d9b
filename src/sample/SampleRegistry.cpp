// The registries of the sample municipality: the client record, the entities and
// funds with their court codes, organs and budget units, expense authorisers,
// resource sources, suppliers and bank accounts.
#include "SampleBuild.h"

namespace tcezq::sample {
namespace {

// Written as the city of the client record and of each expense authoriser.
const QString kCity = QStringLiteral("São João do Vale Quieto");

// A public entity. Its number is the EMPRESA code used by accounts, funds and authorisation
// periods, and the key of entitySupplier.
struct Entity {
    int number;
    const char16_t* name;
    const char* codTce;
    const char* tipo;
    const char* adm;
    // cnpjBase and cpfBase are passed to cnpj() and cpf() to build the documents written to the
    // tables.
    quint32 cnpjBase;
    const char16_t* address;
    const char16_t* district;
    // Its name as a creditor (at most 50 characters, as the files carry it).
    const char16_t* creditorName;
    // Expense authoriser of the entity (empty: none registered).
    const char16_t* authoriser;
    const char16_t* post;
    quint32 cpfBase;
};

// Entities 1 and 2 have authorisers, and entity 3 has none: buildRegistry leaves all its
// authoriser columns null and writes no authorisation period for it.
const Entity kEntities[] = {
    {1, u"Prefeitura Municipal de São João do Vale Quieto", "1001", "1", "D", 8741265, u"Praça Padre Cícero, 100",
     u"Centro", u"Prefeitura Municipal de São João do Vale Quieto", u"Francisco de Assis Gonçalves",
     u"Prefeito Municipal", 318452967},
    {2, u"Câmara Municipal de São João do Vale Quieto", "1002", "2", "D", 8741273, u"Rua Frei Damião, 45",
     u"Centro", u"Câmara Municipal de São João do Vale Quieto", u"Maria Luíza Brandão", u"Presidente da Câmara",
     402187653},
    // The pension institute has no expense authoriser registered yet.
    {3, u"Instituto de Previdência dos Servidores de São João - IPSJ", "1003", "3", "I", 12540378,
     u"Avenida Getúlio Vargas, 1200", u"São Cristóvão", u"IPSJ - Instituto de Previdência de São João", nullptr,
     nullptr, 0},
};

// A fund, written to CADFUNDO under entity 1.
struct Fund {
    int number;
    const char16_t* shortName;
    const char16_t* name;
    const char* codTce;
    quint32 cnpjBase;
};

// A cnpjBase of 0 means the fund has no tax number of its own, so its CGC is written as null.
const Fund kFunds[] = {
    {1, u"FMS", u"Fundo Municipal de Saúde de São João do Vale Quieto", "2001", 11302558},
    {2, u"FUNDEB", u"Fundo de Manutenção e Desenvolvimento da Educação Básica", "2002", 0},
    {3, u"FMAS", u"Fundo Municipal de Assistência Social", "2003", 14877120},
};

// Poder and órgão codes are the first two parts of a unit's CODLO.
struct Organ {
    const char* poder;
    const char* orgao;
    const char16_t* name;
};

const Organ kOrgans[] = {
    {"01", "001", u"Câmara Municipal"},
    {"02", "001", u"Gabinete do Prefeito"},
    {"02", "002", u"Secretaria Municipal de Administração e Finanças"},
    {"02", "003", u"Secretaria Municipal de Educação e Cultura"},
    {"02", "004", u"Secretaria Municipal de Saúde"},
    {"02", "005", u"Secretaria Municipal de Obras e Serviços Urbanos"},
    {"02", "006", u"Secretaria Municipal de Assistência Social"},
    {"02", "007", u"Instituto de Previdência Municipal"},
    {"02", "008", u"Encargos Gerais do Município"},
    {"99", "999", u"Órgão Técnico"},
};

// A budget unit. Poder, órgão and unidade joined give its CODLO; a zero law leaves both the law
// number and its date null.
struct Unit {
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char16_t* name;
    int law;            // 0: the law that created the unit is not registered
    int lawYear, lawMonth, lawDay;
};

// CODAUDESP numbers follow this order, from 1. "0200401", "0200301" and "0200302" are the CODLOs
// that receive unit authorisers in buildRegistry.
const Unit kUnits[] = {
    {"01", "001", "01", u"Câmara Municipal", 512, 1997, 2, 14},
    {"02", "001", "01", u"Gabinete do Prefeito", 513, 1997, 2, 14},
    {"02", "002", "01", u"Secretaria Municipal de Administração e Finanças", 513, 1997, 2, 14},
    {"02", "003", "01", u"Secretaria Municipal de Educação e Cultura", 513, 1997, 2, 14},
    {"02", "003", "02", u"FUNDEB - Fundo de Manutenção da Educação Básica", 1102, 2007, 3, 29},
    {"02", "004", "01", u"Fundo Municipal de Saúde", 698, 2001, 6, 11},
    {"02", "005", "01", u"Secretaria Municipal de Obras e Serviços Urbanos", 513, 1997, 2, 14},
    {"02", "006", "01", u"Fundo Municipal de Assistência Social", 745, 2002, 9, 3},
    {"02", "007", "01", u"Instituto de Previdência dos Servidores Municipais", 881, 2004, 12, 20},
    // Registered without the date of its law: the institution registry file reports it.
    {"02", "008", "01", u"Encargos Gerais do Município", 0, 0, 0, 0},
    {"99", "999", "99", u"Unidade Técnica - Restos a Pagar", 0, 0, 0, 0},
};

// A resource source, written to FONCODIGO as given.
struct Source {
    const char* code;
    const char16_t* description;
};

const Source kSources[] = {
    {"001", u"Recursos Ordinários (Livres)"},
    {"101", u"Receitas de Impostos e Transferências - Educação (MDE 25%)"},
    {"102", u"Receitas de Impostos e Transferências - Saúde (ASPS 15%)"},
    {"103", u"Recursos do Regime Próprio de Previdência Social"},
    {"118", u"FUNDEB - Remuneração dos Profissionais do Magistério (60%)"},
    {"119", u"FUNDEB - Outras Despesas da Educação Básica (40%)"},
    {"124", u"Transferências Fundo a Fundo do SUS"},
    {"129", u"Transferências do Fundo Nacional de Assistência Social"},
    {"192", u"Transferências de Convênios da União e do Estado"},
};

// A bank account. empresa is the owning entity, and fundo is the owning fund, with 0 written as
// null.
struct Account {
    const char* conta;
    const char* banco;
    const char* agencia;
    const char16_t* description;
    const char* balco;     // 3111...: paid by bank order; anything else by cheque
    int empresa;
    int fundo;
};

// Each account also becomes a BankAccount in the context, in this order, with its own range of
// cheque numbers.
const Account kAccounts[] = {
    {"58.123-4", "001", "1234-5", u"Banco do Brasil - Movimento Geral", "311110101", 1, 0},
    {"10.456-7", "104", "0789", u"Caixa Econômica Federal - Movimento", "311220101", 1, 0},
    {"58.200-1", "001", "1234-5", u"Banco do Brasil - Manutenção do Ensino", "311110102", 1, 0},
    {"58.300-8", "001", "1234-5", u"Banco do Brasil - FUNDEB", "311110103", 1, 2},
    {"10.500-2", "104", "0789", u"Caixa Econômica Federal - Fundo Municipal de Saúde", "311220104", 1, 1},
    {"58.400-5", "001", "1234-5", u"Banco do Brasil - Convênios", "311110105", 1, 0},
    {"58.500-9", "001", "1234-5", u"Banco do Brasil - Assistência Social", "311110106", 1, 3},
    {"21.100-3", "001", "1234-5", u"Banco do Brasil - Câmara Municipal", "311110201", 2, 0},
    {"33.100-0", "104", "0789", u"Caixa Econômica Federal - Previdência", "311220301", 3, 0},
};

// Trades for companies, taken in turn by companyName; kBuilderTrades below serves builders in the
// same way.
const char16_t* const kCompanyTrades[] = {
    u"Comercial", u"Distribuidora", u"Papelaria", u"Auto Peças", u"Farmácia", u"Posto de Combustíveis",
    u"Gráfica", u"Informática", u"Madeireira", u"Mercadinho", u"Serviços Médicos", u"Transportes",
    u"Laboratório", u"Refrigeração",
};

const char16_t* const kBuilderTrades[] = {u"Construtora", u"Engenharia", u"Pavimentadora", u"Construções"};

// Twenty names. companyName moves to the next name after each full pass over the trades.
const char16_t* const kCompanyNames[] = {
    u"São José", u"Irmãos Araújo", u"Boa Esperança", u"Santa Luzia", u"Conceição", u"Três Corações",
    u"Vale Quieto", u"União", u"Estrela do Sertão", u"Nossa Senhora de Fátima", u"Guimarães & Simões",
    u"Nóbrega", u"Magalhães", u"Bom Jesus", u"Serra Azul", u"Açude Grande", u"Pé de Serra", u"Brandão",
    u"São Cristóvão", u"Lagoa Seca",
};

// The suffix changes every three companies: (i / 3) % 4.
const char16_t* const kCompanySuffixes[] = {u"Ltda", u"Ltda - ME", u"Eireli", u"S/A"};

// Eighteen first names and, below, sixteen surnames. personName combines them by index so that
// nearby numbers give different names.
const char16_t* const kFirstNames[] = {
    u"José", u"Maria", u"Antônio", u"Francisca", u"João", u"Ana", u"Sebastião", u"Luíza", u"Raimundo",
    u"Conceição", u"Severino", u"Josefa", u"Cícero", u"Lúcia", u"Damião", u"Inês", u"Expedito", u"Fátima",
};

const char16_t* const kSurnames[] = {
    u"da Silva", u"Gonçalves", u"Araújo", u"Simões", u"Magalhães", u"da Conceição", u"Brandão", u"Lopes",
    u"Guimarães", u"Nóbrega", u"Falcão", u"de Assis", u"Barbosa", u"Leitão", u"Tavares", u"Sousa",
};

// Posts of the servant creditors, assigned in turn.
const char16_t* const kPosts[] = {
    u"Motorista", u"Agente Administrativo", u"Agente Comunitário de Saúde", u"Professor", u"Vigia",
    u"Técnico em Enfermagem", u"Assessor Técnico", u"Auxiliar de Serviços Gerais",
};

// Unlike text() in the planning file, this accepts null and returns an empty string, which the
// entity without an authoriser needs.
QString str(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// Element count of a fixed array, as int, for the index arithmetic of the name builders.
template <typename T, size_t N>
constexpr int count(const T (&)[N])
{
    return int(N);
}

// Registers creditors in DESFOR and in the context, numbering them from 1 in call order.
class Suppliers {
public:
    explicit Suppliers(Context& c)
        : c_(c), table_(c.db, QStringLiteral("DESFOR"),
                        {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("CODTIP"),
                         QStringLiteral("INSMF"), QStringLiteral("MATRICULA"), QStringLiteral("CARGO")})
    {
    }

    // pooled: may be picked as the creditor of any commitment of its kind. The
    // creditors with registration problems are not: they appear only where planted.
    int add(SupplierKind kind, const QString& name, const QString& codtip, const QString& document,
            const QString& matricula = QString(), const QString& cargo = QString(), bool pooled = true)
    {
        Supplier s;
        // The code is one more than the number already registered, so the first creditor is 1.
        s.codif = int(c_.suppliers.size()) + 1;
        s.kind = kind;
        s.name = name;
        s.document = document;
        table_.insert({s.codif, name, codtip, textOrNull(document), textOrNull(matricula), textOrNull(cargo)});
        // The index stored is the creditor's position in c_.suppliers, which is its codif minus 1,
        // since it is taken before the append.
        if (pooled)
            c_.suppliersByKind[int(kind)].append(int(c_.suppliers.size()));
        c_.suppliers.append(s);
        return s.codif;
    }

private:
    Context& c_;
    Table table_;
};

// i cycles through the trades, and every full pass moves to the next name: company 0 gives
// "Comercial São José Ltda", and builder 5, with four trades, gives round 1.
QString companyName(int i, bool builder)
{
    const int trades = builder ? count(kBuilderTrades) : count(kCompanyTrades);
    const QString trade = str(builder ? kBuilderTrades[i % trades] : kCompanyTrades[i % trades]);
    const int round = i / trades;
    QString name = trade + QLatin1Char(' ') + str(kCompanyNames[round % count(kCompanyNames)]);
    // After all twenty names are used, a pass number is added; builder 85 has round 21, the second
    // name and " 2".
    if (round >= count(kCompanyNames))
        name += QStringLiteral(" %1").arg(round / count(kCompanyNames) + 1);
    // The files carry 50 characters of a creditor's name: longer names go without the
    // company-type suffix.
    const QString full = name + QLatin1Char(' ') + str(kCompanySuffixes[(i / 3) % count(kCompanySuffixes)]);
    // Counted in UTF-16 units. A name over 50 with the suffix is cut to 50 without it.
    return full.size() <= 50 ? full : name.left(50);
}

// The first surname depends on both i and i / 18, and a second surname is taken at (7i + 3) % 16.
QString personName(int i)
{
    const int first = count(kFirstNames);
    const int last = count(kSurnames);
    QString name = str(kFirstNames[i % first]) + QLatin1Char(' ') + str(kSurnames[(i / first + i) % last]);
    // From i = 144 on (18 × 16 / 2), the first name is swapped for the one seven places on, and
    // the surnames are kept. section returns everything after the first space, so two-word
    // surnames survive.
    if (i >= first * last / 2)
        name = str(kFirstNames[(i + 7) % first]) + QLatin1Char(' ') + name.section(QLatin1Char(' '), 1);
    // Servants call this with i from 5000, so they always take the swapped first name.
    return name + QLatin1Char(' ') + str(kSurnames[(i * 7 + 3) % last]);
}

void addSuppliers(Context& c)
{
    // The order of the calls below fixes every creditor code.
    Suppliers s(c);
    // The entities themselves (payroll commitments) and the public creditors.
    for (const Entity& e : kEntities)
        c.entitySupplier[e.number] = s.add(SupplierKind::Entity, str(e.creditorName), QStringLiteral("01"),
                                           cnpj(e.cnpjBase));
    // The entity creditors are added first, so they take codes 1 to 3. The INSS, the federal
    // revenue service, the bank and the two associations follow with 4 to 8.
    c.inssSupplier = s.add(SupplierKind::Government, QStringLiteral("Instituto Nacional do Seguro Social - INSS"),
                           QStringLiteral("01"), cnpj(29979036));
    c.revenueServiceSupplier = s.add(SupplierKind::Government, QStringLiteral("Secretaria da Receita Federal do Brasil"),
                                     QStringLiteral("03"), cnpj(394460, 58));
    c.bankSupplier = s.add(SupplierKind::Bank, QStringLiteral("Banco do Brasil S/A"), QStringLiteral("01"),
                           cnpj(191));
    s.add(SupplierKind::Association, QStringLiteral("Associação de Pais e Amigos dos Excepcionais APAE"),
          QStringLiteral("01"), cnpj(35112404));
    s.add(SupplierKind::Association, QStringLiteral("Associação Comunitária do Bairro São Cristóvão"),
          QStringLiteral("01"), cnpj(41588093));

    // Counts grow with scale: 36 companies, 7 builders, 18 persons and 12 servants at scale 1.
    const int companies = 30 + 6 * c.scale;
    for (int i = 0; i < companies; ++i) {
        // Tax numbers step by 7919 from a fixed base, so every company gets a different one.
        const QString doc = cnpj(quint32(10234000 + i * 7919));
        // Some are kept with their punctuation, some as bare digits, as typed.
        s.add(SupplierKind::Company, companyName(i, false), QStringLiteral("01"), i % 5 == 3 ? digitsOnly(doc) : doc);
    }
    // Builders step their tax-number base by 6007 from their own starting number.
    const int builders = 6 + c.scale;
    for (int i = 0; i < builders; ++i)
        s.add(SupplierKind::Builder, companyName(i, true), QStringLiteral("01"), cnpj(quint32(20456000 + i * 6007)));
    // Persons get code type "02" and a CPF; servants below also get a six-digit registration
    // number starting at "001200" and a post.
    const int persons = 15 + 3 * c.scale;
    for (int i = 0; i < persons; ++i)
        s.add(SupplierKind::Person, personName(i), QStringLiteral("02"), cpf(quint32(123456000 + i * 1013)));
    const int servants = 10 + 2 * c.scale;
    for (int i = 0; i < servants; ++i)
        s.add(SupplierKind::Servant, personName(i + 5000), QStringLiteral("02"), cpf(quint32(234567000 + i * 877)),
              QString::number(1200 + i).rightJustified(6, QLatin1Char('0')), str(kPosts[i % count(kPosts)]));

    // Creditors whose registration has problems the commitment files report.
    QString badCnpj = cnpj(33104577);
    // The last digit is moved up by one, with 9 wrapping to 0, so the document no longer matches
    // the one cnpj() built; the CPF below is altered the same way.
    badCnpj[badCnpj.size() - 1] = QChar(u'0' + (badCnpj.back().digitValue() + 1) % 10);
    c.invalidCnpjSupplier = s.add(SupplierKind::Company, QStringLiteral("Comercial Açude Velho Ltda"),
                                  QStringLiteral("01"), badCnpj, {}, {}, false);
    QString badCpf = cpf(345678901);
    badCpf[badCpf.size() - 1] = QChar(u'0' + (badCpf.back().digitValue() + 1) % 10);
    c.invalidCpfSupplier = s.add(SupplierKind::Person, QStringLiteral("Josué Conceição Leitão"), QStringLiteral("02"),
                                 badCpf, {}, {}, false);
    // These four are added with pooled false, so pickSupplier never chooses them. procurement
    // reaches noDocumentSupplier only through the planted flaws.
    c.noDocumentSupplier = s.add(SupplierKind::Company, QStringLiteral("Oficina Mecânica Irmãos Falcão"),
                                 QStringLiteral("01"), QString(), {}, {}, false);
    // A servant with registration and post but no CPF, also kept out of the pool.
    c.noCpfServant = s.add(SupplierKind::Servant, QStringLiteral("Expedito Tavares de Sousa"), QStringLiteral("02"),
                           QString(), QStringLiteral("000987"), QStringLiteral("Motorista"), false);
}

} // namespace

void buildRegistry(Context& c)
{
    // The client record carries the tax number, name, authoriser and post of the first entity.
    const QString mainCnpj = cnpj(kEntities[0].cnpjBase);
    Table(c.db, QStringLiteral("CADCLI"),
          {QStringLiteral("ID"), QStringLiteral("EMPRESA"), QStringLiteral("MEXER"), QStringLiteral("CGC"),
           QStringLiteral("CLNT1"), QStringLiteral("CID"), QStringLiteral("EST"), QStringLiteral("AUTORIZN"),
           QStringLiteral("AUTORIZC"), QStringLiteral("BLOQBANCO")})
        .insert({1, 1, QString::number(c.year), mainCnpj, str(kEntities[0].name), kCity, QStringLiteral("ZQ"),
                 str(kEntities[0].authoriser), str(kEntities[0].post), QStringLiteral("N")});

    Table entities(c.db, QStringLiteral("TABEMPRESA"),
                   {QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("COD_TCE"), QStringLiteral("TIPO"),
                    QStringLiteral("ADM"), QStringLiteral("CGC"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"),
                    QStringLiteral("CEP"), QStringLiteral("INIMANDATO_ORDENA"), QStringLiteral("FIMMANDATO_ORDENA"),
                    QStringLiteral("NOME_ORDENA"), QStringLiteral("CPF_ORDENA"), QStringLiteral("CARGO_ORDENA"),
                    QStringLiteral("END_ORDENA"), QStringLiteral("BAIRRO_ORDENA"), QStringLiteral("CEP_ORDENA"),
                    QStringLiteral("CIDADE_ORDENA"), QStringLiteral("UF_ORDENA")});
    // Authoriser fields are written only when the entity has one; otherwise all of them, including
    // address and mandate, are null.
    for (const Entity& e : kEntities) {
        const bool authoriser = e.authoriser != nullptr;
        const int mandateStart = 2013;
        // The council president's mandate ends in 2014 and the others in 2016, matching the
        // authorisation periods written below.
        const int mandateEnd = e.number == 2 ? 2014 : 2016;
        entities.insert({e.number, str(e.name), QString::fromLatin1(e.codTce), QString::fromLatin1(e.tipo),
                         QString::fromLatin1(e.adm), cnpj(e.cnpjBase), str(e.address), str(e.district),
                         QStringLiteral("58.950-000"),
                         authoriser ? QVariant(QString::number(mandateStart)) : QVariant(),
                         authoriser ? QVariant(QString::number(mandateEnd)) : QVariant(),
                         textOrNull(str(e.authoriser)), authoriser ? QVariant(cpf(e.cpfBase)) : QVariant(),
                         textOrNull(str(e.post)),
                         authoriser ? QVariant(QStringLiteral("Rua Santos Dumont, 77")) : QVariant(),
                         authoriser ? QVariant(QStringLiteral("Centro")) : QVariant(),
                         authoriser ? QVariant(QStringLiteral("58.950-000")) : QVariant(),
                         authoriser ? QVariant(kCity) : QVariant(),
                         authoriser ? QVariant(QStringLiteral("ZQ")) : QVariant()});
    }

    Table funds(c.db, QStringLiteral("CADFUNDO"),
                {QStringLiteral("FUNDO"), QStringLiteral("NOMEABREVIADO"), QStringLiteral("NOMEFUNDO"),
                 QStringLiteral("CGC"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP"),
                 QStringLiteral("COD_TCE"), QStringLiteral("EMPRESA")});
    // Every fund gets the same address and belongs to entity 1.
    for (const Fund& f : kFunds)
        funds.insert({f.number, str(f.shortName), str(f.name), f.cnpjBase ? QVariant(cnpj(f.cnpjBase)) : QVariant(),
                      QStringLiteral("Praça Padre Cícero, 100"), QStringLiteral("Centro"), QStringLiteral("58.950-000"),
                      QString::fromLatin1(f.codTce), 1});

    Table organs(c.db, QStringLiteral("TABORGAO"), {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME")});
    for (const Organ& o : kOrgans)
        organs.insert({QString::fromLatin1(o.poder), QString::fromLatin1(o.orgao), str(o.name)});

    // DT_INSERIR is the same fixed date for every unit.
    Table units(c.db, QStringLiteral("TABUNIDADE"),
                {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("NOME"),
                 QStringLiteral("CODLO"), QStringLiteral("CODAUDESP"), QStringLiteral("DT_INSERIR"),
                 QStringLiteral("LEI_NUMERO"), QStringLiteral("DT_LEI")});
    int audesp = 1;
    for (const Unit& u : kUnits) {
        // CODLO joins the three codes, for example "02" + "004" + "01" = "0200401".
        const QString codlo = QString::fromLatin1(u.poder) + QString::fromLatin1(u.orgao) + QString::fromLatin1(u.unidade);
        units.insert({QString::fromLatin1(u.poder), QString::fromLatin1(u.orgao), QString::fromLatin1(u.unidade),
                      str(u.name), codlo, audesp++, QDate(2009, 1, 5), u.law ? QVariant(u.law) : QVariant(),
                      u.law ? QVariant(QDate(u.lawYear, u.lawMonth, u.lawDay)) : QVariant()});
    }

    // The budget law is registered without its date: the institution registry file
    // reports it on every institution.
    Table(c.db, QStringLiteral("PARAMORC"), {QStringLiteral("ID"), QStringLiteral("LEI"), QStringLiteral("DTLEI")})
        .insert({1, QStringLiteral("%1/%2").arg(1180 + c.year - 2013).arg(c.year - 1), QVariant()});

    // Authorisation periods: the mayor's for the whole mandate, the council president's
    // for two years.
    Table periods(c.db, QStringLiteral("ORDENPER"),
                  {QStringLiteral("EMPRESA"), QStringLiteral("PERINICI"), QStringLiteral("PERFINAL"),
                   QStringLiteral("AUTORIZADOR_NOME"), QStringLiteral("AUTORIZADOR_CARGO"), QStringLiteral("CPF")});
    // Only entities 1 and 2 get periods, with the same spans as their mandates in TABEMPRESA.
    periods.insert({1, QDate(2013, 1, 1), QDate(2016, 12, 31), str(kEntities[0].authoriser), str(kEntities[0].post),
                    cpf(kEntities[0].cpfBase)});
    periods.insert({2, QDate(2013, 1, 1), QDate(2014, 12, 31), str(kEntities[1].authoriser), str(kEntities[1].post),
                    cpf(kEntities[1].cpfBase)});
    // Keyed by CODLO. The rows match the health unit and both education units, one of them FUNDEB;
    // both education units have the same authoriser.
    Table unitAuthorisers(c.db, QStringLiteral("TABAUTORIZADOR"),
                          {QStringLiteral("CODLO"), QStringLiteral("NOME"), QStringLiteral("CARGO"), QStringLiteral("CPF")});
    unitAuthorisers.insert({QStringLiteral("0200401"), QStringLiteral("João Batista Simões"),
                            QStringLiteral("Secretário Municipal de Saúde"), cpf(501234876)});
    unitAuthorisers.insert({QStringLiteral("0200301"), QStringLiteral("Ana Cristina Nóbrega"),
                            QStringLiteral("Secretária Mun. de Educação"), cpf(612398745)});
    unitAuthorisers.insert({QStringLiteral("0200302"), QStringLiteral("Ana Cristina Nóbrega"),
                            QStringLiteral("Secretária Mun. de Educação"), cpf(612398745)});

    Table sources(c.db, QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO"), QStringLiteral("FONCODIGODESC")});
    for (const Source& s : kSources)
        sources.insert({QString::fromLatin1(s.code), str(s.description)});

    Table accounts(c.db, QStringLiteral("DESCON"),
                   {QStringLiteral("CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("RECUR"),
                    QStringLiteral("BALCO"), QStringLiteral("EMPRESA"), QStringLiteral("FUNDO")});
    // The accounts' cheque ranges start 100000 apart: 850001 for the first account, 950001 for the
    // second, and so on.
    int cheque = 850001;
    for (const Account& a : kAccounts) {
        accounts.insert({QString::fromLatin1(a.conta), QString::fromLatin1(a.banco), QString::fromLatin1(a.agencia),
                         str(a.description), QString::fromLatin1(a.balco), a.empresa,
                         a.fundo ? QVariant(a.fundo) : QVariant()});
        BankAccount b;
        b.conta = QString::fromLatin1(a.conta);
        // A BALCO starting with "3111" marks payment by bank order; every other account pays by
        // cheque, for example "311220101".
        b.cheque = !QByteArray(a.balco).startsWith("3111");
        b.nextCheque = cheque;
        cheque += 100000;
        c.accounts.append(b);
    }

    // Creditors are registered after the institutional tables.
    addSuppliers(c);
}

} // namespace tcezq::sample
