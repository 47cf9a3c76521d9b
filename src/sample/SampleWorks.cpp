// The public-works registry of the sample municipality: works, the services
// contracted for them, their follow-up events and amendments.
#include "SampleBuild.h"

namespace tcezq::sample {
namespace {

// One work of the registry: reais is the budget in whole reais, a null description takes its name
// from the generated list, source2 "000" means no second share, and a contract month of 0 means no
// contract.
struct Work {
    int month;
    int empresa;
    const char16_t* description;
    const char16_t* objective;
    const char16_t* location;
    const char* source1;
    const char* source2;
    qint64 reais;
    // Months of its contracted services.
    int contractMonths[2];
};

// Five fixed works whose 1-based positions are their work codes. They keep codes 1 to 5 and
// contracts 1 to 7 at any scale, because the extra works are appended after them.
const Work kWorks[] = {
    {1, 1, u"Pavimentação em paralelepípedo das Ruas São Sebastião e Padre Cícero", u"Melhorar a mobilidade urbana",
     u"Bairro São Cristóvão", "192", "001", 1250000, {1, 2}},
    {2, 1, u"Construção de creche do Programa Proinfância - Tipo B", u"Ampliar as vagas da educação infantil",
     u"Loteamento Boa Esperança", "192", "101", 1480000, {3, 0}},
    {6, 1, u"Recuperação de estradas vicinais da zona rural", u"Escoamento da produção agrícola",
     u"Sítios Riacho do Meio e Lagoa Seca", "001", "000", 420000, {6, 0}},
    {11, 1, u"Construção da Unidade Básica de Saúde do Alto da Conceição", u"Ampliar a cobertura da atenção básica",
     u"Alto da Conceição", "192", "102", 780000, {11, 12}},
    {12, 2, u"Reforma e adequação do Plenário da Câmara Municipal", u"Acessibilidade e segurança do plenário",
     u"Rua Frei Damião, 45 - Centro", "001", "000", 185000, {12, 0}},
};

// Indexed by situation code minus one; the codes 1 to 6 are what SITOBRA receives.
const char16_t* const kSituations[] = {
    u"Contrato assinado, aguardando ordem de serviço",
    u"Ordem de serviço emitida, aguardando início",
    u"Obra em andamento dentro do cronograma",
    u"Obra em ritmo lento por atraso no repasse do convênio",
    u"Obra paralisada no período chuvoso",
    u"Obra concluída e recebida provisoriamente",
};

// Problems planted for the works file's log, one of each kind in the first and in the
// sixth bimester: a work without its third source, a city code typed with the letter
// O for a zero, a contract whose contractor's CNPJ was never typed and one typed with
// its punctuation (cut at the column's 14 characters).
const int kWorkWithoutThirdSource = 1;
// Work code 4 is the fixed work of month 11.
const int kWorkWithLetterInCity = 4;
// Contract numbers follow the fixed list: work 1 has contracts 1 and 2 (months 1 and 2) and work 4
// has contracts 5 and 6 (months 11 and 12), so these fall in the first and sixth bimesters.
const int kContractWithoutCnpj = 2;
const int kContractWithTypedCnpj = 6;

} // namespace

// Four prepared inserts. Each work writes its row, then for each contract month a contract, its
// follow-up events and its amendments, with all codes counted across works. Random draws happen in
// a fixed order, so changing or reordering one draw shifts every later value.
void buildWorks(Context& c)
{
    Table works(c.db, QStringLiteral("TCEZQ_OBRA"),
                {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("OBJETIVO"),
                 QStringLiteral("LOCALIZACAO"), QStringLiteral("CODCIDADE"), QStringLiteral("FONTE1"),
                 QStringLiteral("VLR_FONTE1"), QStringLiteral("FONTE2"), QStringLiteral("VLR_FONTE2"),
                 QStringLiteral("FONTE3"), QStringLiteral("VLR_FONTE3"), QStringLiteral("VLRORCAMENTO"),
                 QStringLiteral("PROJETOEXISTENTE"), QStringLiteral("OBS"), QStringLiteral("EMPRESA"), QStringLiteral("MES"),
                 QStringLiteral("ANO")});
    Table contracts(c.db, QStringLiteral("TCEZQ_CONTOBRA"),
                    {QStringLiteral("CODIGO"), QStringLiteral("CODOBRA"), QStringLiteral("SERVICO"),
                     QStringLiteral("PROCLICIT"), QStringLiteral("EMPRESA"), QStringLiteral("CNPJ"),
                     QStringLiteral("NUMEROCONTRATO"), QStringLiteral("VALORCONTRATO"),
                     QStringLiteral("EXECUTADOEXERCICIO"), QStringLiteral("AEXECUTAR"), QStringLiteral("INICIOCONTRATO"),
                     QStringLiteral("FIMCONTRATO"), QStringLiteral("ART"), QStringLiteral("ISS"), QStringLiteral("CMA"),
                     QStringLiteral("INSS"), QStringLiteral("FISCALCONTRATO"), QStringLiteral("MES"), QStringLiteral("ANO")});
    Table events(c.db, QStringLiteral("TCEZQ_ACOMPOBRA"),
                 {QStringLiteral("CODIGO"), QStringLiteral("CODCONTOBRA"), QStringLiteral("DATAEVENTO"),
                  QStringLiteral("RESPONSAVEIS"), QStringLiteral("SITOBRA"), QStringLiteral("JUSTIFICATIVA")});
    Table amendments(c.db, QStringLiteral("TCEZQ_ADITOBRA"),
                     {QStringLiteral("CODIGO"), QStringLiteral("CODCONTOBRA"), QStringLiteral("NUMEROADITIVO"),
                      QStringLiteral("DATAADITIVO"), QStringLiteral("PRAZO"), QStringLiteral("PRAZOADITADO"),
                      QStringLiteral("VALOR"), QStringLiteral("ART"), QStringLiteral("MOTIVO"), QStringLiteral("VALORADITADO")});

    // The fixed works, then more of the same kind as the scale grows.
    QList<Work> list(std::begin(kWorks), std::end(kWorks));
    // Scale 1 adds no works and scale 3 adds four; months cycle from 1 to 12, and budgets run from
    // 150 to 900 thousand reais.
    const int extra = 2 * (c.scale - 1);
    QList<QString> extraNames;
    for (int i = 0; i < extra; ++i) {
        extraNames << QStringLiteral("Drenagem e pavimentação da Rua Projetada %1 do Loteamento São José").arg(i + 1);
        const int month = 1 + i % 12;
        list.append({month, 1, nullptr, u"Saneamento e mobilidade urbana", u"Loteamento São José", "001", "192",
                     qint64(c.random.between(150, 900)) * 1000, {month, 0}});
    }

    int contractCode = 1;
    int eventCode = 1;
    int amendmentCode = 1;
    for (int w = 0; w < list.size(); ++w) {
        const Work& work = list[w];
        const int code = w + 1;
        // Only fixed works grow with scale: work 1 at scale 2 has 1250000 * 100 * 2 = 250000000
        // cents, while extra works keep their drawn value.
        const qint64 budget = work.reais * 100 * (w < int(std::size(kWorks)) ? c.scale : 1);
        // 30 per cent goes to the second source unless its code is "000": of 125000000 cents,
        // 37500000 go to the second and 87500000 to the first. The third source is always worth 0,
        // and only work 1 leaves its code NULL.
        const qint64 second = QByteArray(work.source2) == "000" ? 0 : budget * 3 / 10;
        // Extra works sit after the five fixed ones, so list entry w of an extra work takes name w
        // - 5.
        const QString description = work.description ? QString::fromUtf16(work.description) : extraNames[w - int(std::size(kWorks))];
        works.insert({code, description, QString::fromUtf16(work.objective), QString::fromUtf16(work.location),
                      code == kWorkWithLetterInCity ? QStringLiteral("25139O") : QStringLiteral("251390"),
                      QString::fromLatin1(work.source1), money(budget - second), QString::fromLatin1(work.source2),
                      money(second), code == kWorkWithoutThirdSource ? QVariant() : QVariant(QStringLiteral("000")),
                      money(0), money(budget),
                      QStringLiteral("Projeto básico e executivo aprovados, com ART de projeto registrada no CREA"),
                      QStringLiteral("Cadastrada conforme cronograma físico-financeiro"), work.empresa,
                      QStringLiteral("%1").arg(work.month, 2, 10, QLatin1Char('0')), QString::number(c.year)});

        for (const int month : work.contractMonths) {
            if (month == 0)
                continue;
            const int builder = c.pickSupplier(SupplierKind::Builder);
            // The contract value is 85 to 98 per cent of the budget. The contract starts on day 3
            // to 12 of its month, ends ten months later, and is 20 to 70 per cent executed within
            // the year.
            const qint64 value = budget * c.random.between(85, 98) / 100;
            const QDate start = dayOf(c.year, month, c.random.between(3, 12));
            const QDate end = start.addMonths(10);
            const qint64 executed = value * c.random.between(20, 70) / 100;
            const int contract = contractCode++;
            const QString document = c.supplier(builder).document;
            // Contract 2 gets NULL and contract 6 keeps the first 14 characters of the supplier's
            // document as stored, punctuation included; every other contract gets digits only.
            const QVariant cnpj = contract == kContractWithoutCnpj ? QVariant()
                : contract == kContractWithTypedCnpj            ? QVariant(document.left(14))
                                                                : QVariant(digitsOnly(document));
            // ISS is value / 20 and INSS is value * 11 / 100 / 10, both truncated: a value of
            // 100000000 cents gives 5000000 and 1100000.
            contracts.insert({contract, code, QStringLiteral("Execução dos serviços de engenharia da obra: ") + description,
                              QStringLiteral("%1/%2").arg(300 + contract).arg(c.year), c.supplier(builder).name.left(50),
                              cnpj, QStringLiteral("CT-%1/%2").arg(contract).arg(c.year),
                              money(value), money(executed), money(value - executed), start, end,
                              QStringLiteral("ART nº %1").arg(2014000100 + contract), money(value / 20),
                              QStringLiteral("CMA %1").arg(contract, 4, 10, QLatin1Char('0')), money(value * 11 / 100 / 10),
                              QStringLiteral("Eng. Civil Antônio Magalhães Brandão - CREA 12.345/D"),
                              QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')), QString::number(c.year)});

            // Follow-up events: signature, service order, then every other month.
            static const int offsets[] = {0, 7, 30, 90, 150, 210, 270, 330};
            for (int e = 0; e < int(std::size(offsets)); ++e) {
                const QDate when = start.addDays(offsets[e]);
                // The offsets grow, so once one date leaves the year every later one would too; a
                // December start keeps only offsets 0 and 7.
                if (when.year() != c.year)
                    break;
                // Index 0 gives situation 1, index 1 gives 2, index 4 gives 5, index 6 gives 4,
                // and every other index gives 3.
                const int situation = e < 2 ? e + 1 : e == 4 ? 5 : e == 6 ? 4 : 3;
                events.insert({eventCode++, contract, when,
                               QStringLiteral("Eng. Antônio Magalhães Brandão; Maria das Graças Simões (fiscal)"),
                               QString::number(situation), QString::fromUtf16(kSituations[situation - 1])});
            }
            // Amendments: a change of quantities after some weeks, an extension later on.
            const QDate first = start.addDays(40);
            // An amendment is written only when its date stays within the year, and amendmentCode
            // advances only then.
            if (first.year() == c.year)
                amendments.insert({amendmentCode++, contract, QStringLiteral("01/%1").arg(c.year), first,
                                   QStringLiteral("300 dias"), QStringLiteral("300 dias"), money(value),
                                   QStringLiteral("ART nº %1").arg(2014000500 + contract),
                                   QStringLiteral("Acréscimo de serviços não previstos na planilha orçamentária"),
                                   money(value / 10)});
            // The extension offset is drawn even when that amendment is dropped, which keeps the
            // number of draws per contract fixed.
            const QDate extension = start.addDays(c.random.between(240, 300));
            if (extension.year() == c.year)
                amendments.insert({amendmentCode++, contract, QStringLiteral("02/%1").arg(c.year), extension,
                                   QStringLiteral("300 dias"), QStringLiteral("420 dias"), money(value), QVariant(),
                                   QStringLiteral("Prorrogação de prazo por atraso no repasse do convênio"), money(0)});
        }
    }
}

} // namespace tcezq::sample
