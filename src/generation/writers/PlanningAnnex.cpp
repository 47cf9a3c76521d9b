/*
 * Holds the fixed layouts of the eight planning annexes, built once from small field helpers and
 * looked up by annex number. Each layout lists the record's fields in writing order, the column
 * the rows are sorted by, an optional code renumbering and the record length. The field widths,
 * plus "1 " and the ten-character line number, add up to that length.
 */
#include "generation/writers/PlanningAnnex.h"

#include "platform/AppError.h"

namespace tcezq {
namespace {

PlanningField code()
{
    return {PlanningField::Code, QStringLiteral("COD"), 2};
}

PlanningField blanks(int width)
{
    return {PlanningField::Blanks, QString(), width};
}

PlanningField text(const char* column, int width)
{
    return {PlanningField::Text, QLatin1String(column), width};
}

PlanningField zeroValue()
{
    return {PlanningField::Zero, QString(), 14};
}

// code, 35 blanks, the amounts, blanks
QList<PlanningField> codeAndValues(std::initializer_list<const char*> columns, int trailingBlanks)
{
    // Annex 29 traced: 2 for "1 ", 2 for the code, 35 blanks, nine amounts of 14 (126) and 25
    // blanks give 190, and the line number's 10 make its recordLength of 200.
    QList<PlanningField> fields{code(), blanks(35)};
    for (const char* column : columns)
        fields.append({PlanningField::Value, QLatin1String(column), 14});
    fields.append(blanks(trailingBlanks));
    return fields;
}

QList<PlanningAnnex> build()
{
    const QString cod = QStringLiteral("COD");
    return {
        {QStringLiteral("29"), QStringLiteral("LDO_META"), QStringLiteral("LDOMETAS.XML"), cod,
         codeAndValues({"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"}, 25), {}, 200},
        {QStringLiteral("30"), QStringLiteral("LDO_AVALIACAO"), QStringLiteral("LDOAVA.XML"), cod,
         codeAndValues({"VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"}, 67), {}, 200},
        {QStringLiteral("31"), QStringLiteral("LDO_COMPARADA"), QStringLiteral("LDOCOMPARA.XML"), cod,
         codeAndValues({"VANO1", "VANO2", "VPER1", "VANO3", "VPER2", "VANO4", "VPER3", "VANO5", "VPER4", "VANO6",
                        "VPER5"},
                       7),
         {}, 210},
        {QStringLiteral("32"), QStringLiteral("LDO_PATRIMONIO"), QStringLiteral("LDOPATR.XML"), cod,
         codeAndValues({"VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"}, 67), {{5, 4}, {6, 5}, {7, 6}}, 200},
        {QStringLiteral("33"), QStringLiteral("LDO_ALIENACAO"), QStringLiteral("LDOATIVOS.XML"), cod,
         codeAndValues({"VANO1", "VANO2", "VANO3"}, 109),
         {{7, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10}, {13, 11}}, 200},
        {QStringLiteral("35"), QStringLiteral("LDO_RENUNCIA"), QStringLiteral("LDORENUNCIA.XML"),
         QStringLiteral("TRIBUTO"),
         {text("SETOR", 50), text("TRIBUTO", 50), blanks(50), {PlanningField::Value, QStringLiteral("VANO3"), 14},
          {PlanningField::Value, QStringLiteral("VANO2"), 14}, {PlanningField::Value, QStringLiteral("VANO1"), 14},
          zeroValue(), blanks(34)},
         {}, 252},
        {QStringLiteral("36"), QStringLiteral("LDO_MARGEM"), QStringLiteral("LDOMARGEM.XML"), cod,
         codeAndValues({"VANO1"}, 137), {{9, 10}}, 200},
        {QStringLiteral("37"), QStringLiteral("LDO_RISCOS"), QStringLiteral("LDORISCO.XML"), cod,
         {text("DESC1", 50), {PlanningField::Value, QStringLiteral("VANO1"), 14}, text("DESC2", 50),
          {PlanningField::Value, QStringLiteral("VANO2"), 14}, blanks(60)},
         {}, 200},
    };
}

} // namespace

const QList<PlanningAnnex>& planningAnnexes()
{
    // A function-local static, so the list is built on the first call only and every later call
    // returns the same object.
    static const QList<PlanningAnnex> annexes = build();
    return annexes;
}

const PlanningAnnex& planningAnnex(const QString& number)
{
    // The number is compared as text, so "29" matches but "029" does not.
    for (const PlanningAnnex& a : planningAnnexes())
        if (a.number == number)
            return a;
    throw AppError(QStringLiteral("Anexo de planejamento desconhecido: %1").arg(number));
}

} // namespace tcezq
