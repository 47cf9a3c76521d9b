#pragma once
// The reconciliation rules: what the files of one bimester and scope must say alike,
// each rule with its name, a one-line reason and a check over the figures read from
// the files (BimesterData). The reasoning behind every rule, and the rules left out,
// are in docs/reconciliation.md.
#include "reconciliation/BimesterData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tcezq::reconciliation {

// A record that breaks a rule.
struct RuleFailure {
    QString record;          // "EMP0614.TXT linha 12 (empenho 93)"
    QString amounts;         // the amounts compared, in reais: "pago 1.500,00 > empenhado 990,00"
    qint64 difference = 0;   // in cents, by how much the rule is broken
    bool hasDifference = true; // false where the rule is about a missing record, not an amount
    QString explanation;     // not empty: the file's error log reports the data problem behind it
};

struct ReconciliationRule;

struct RuleResult {
    const ReconciliationRule* rule = nullptr;
    QStringList missing;       // the files the rule reads that the folder does not hold
    QString note;              // how the rule was applied, when it depends on the files present
    QList<RuleFailure> failures;

    bool applicable() const { return missing.isEmpty(); }
    int unexplained() const;
    // Applicable, and every failure explained by an error log.
    bool holds() const { return applicable() && unexplained() == 0; }
};

struct ReconciliationRule {
    QString name;   // "DES = DPF"
    QString reason; // one line
    QStringList kinds;     // the files it reads
    bool needsAll = true;  // false: applies to whichever of kinds the folder holds
    std::function<void(const BimesterData&, RuleResult&)> check;
};

// Every rule, in the order the reports list them.
const QList<ReconciliationRule>& reconciliationRules();

// The rule applied to data: the files it misses, or its failures.
RuleResult applyRule(const ReconciliationRule& rule, const BimesterData& data);

} // namespace tcezq::reconciliation
