// Agreements (convênios) under which the municipality receives federal and state
// funds for its works, with the settlements already rendered. The works contracts
// they pay are made by the procurement step; the commitments by the expense step.
#include "SampleBuild.h"

namespace tcezq::sample {
namespace {

struct Grantor {
    const char16_t* name;
    const char16_t* object;
};

const Grantor kGrantors[] = {
    {u"Ministério das Cidades", u"Pavimentação em paralelepípedo de vias urbanas do Bairro São Cristóvão"},
    {u"FNDE - Ministério da Educação", u"Construção de creche do Programa Proinfância - Tipo B"},
    {u"Ministério da Saúde - Fundo Nacional de Saúde", u"Construção de Unidade Básica de Saúde no Alto da Conceição"},
    {u"Secretaria de Estado da Infraestrutura", u"Recuperação de estradas vicinais da zona rural do município"},
    {u"Ministério da Integração Nacional", u"Construção de passagem molhada sobre o Riacho do Meio"},
    {u"Ministério do Esporte", u"Construção de quadra poliesportiva coberta na Escola Municipal José de Alencar"},
};

// Months the agreements are signed in: both ends of the year are always present.
const int kMonths[] = {1, 2, 4, 7, 11, 12};

} // namespace

void buildAgreements(Context& c)
{
    Table agreements(c.db, QStringLiteral("CADCONV"),
                     {QStringLiteral("CONVENIO"), QStringLiteral("PROCESSO"), QStringLiteral("NUMERO"),
                      QStringLiteral("ESPECIF"), QStringLiteral("FONCODIGO"), QStringLiteral("VALOR"), QStringLiteral("DATA"),
                      QStringLiteral("DTVENC"), QStringLiteral("DTPUB"), QStringLiteral("CONTA"), QStringLiteral("BALCO"),
                      QStringLiteral("EMPRESA")});
    Table settlements(c.db, QStringLiteral("CADCONVQUITADO"),
                      {QStringLiteral("ID"), QStringLiteral("CONVENIO"), QStringLiteral("DTLAN"), QStringLiteral("VALOR")});

    // A larger municipality signs proportionally more.
    const int perMonth = c.scale;
    int id = 1;
    int settlement = 1;
    for (const int month : kMonths) {
        for (int k = 0; k < perMonth; ++k) {
            const Grantor& g = kGrantors[(id - 1) % std::size(kGrantors)];
            AgreementInfo a;
            a.convenio = id;
            a.process = QStringLiteral("%1/%2").arg(200 + id, 3, 10, QLatin1Char('0')).arg(c.year);
            a.date = dayOf(c.year, month, 3 + c.random.between(0, 20));
            a.valueCents = qint64(c.random.between(250, 1800)) * 100000;
            a.object = QString::fromUtf16(g.object);
            const QString number =
                QStringLiteral("Convênio nº %1/%2 - ").arg(780000 + id * 137).arg(c.year) + QString::fromUtf16(g.name);
            agreements.insert({a.convenio, a.process, number.left(50), a.object, QStringLiteral("192"),
                               money(a.valueCents), a.date, a.date.addMonths(18), a.date.addDays(9),
                               QStringLiteral("58.400-5"), QStringLiteral("311110105"), 1});
            // Agreements of the first half of the year have rendered accounts of a first
            // instalment.
            if (month <= 7) {
                settlements.insert({settlement++, a.convenio, clampToYear(a.date.addMonths(4), c.year),
                                    money(a.valueCents / 4)});
            }
            c.agreements.append(a);
            ++id;
        }
    }
}

} // namespace tcezq::sample
