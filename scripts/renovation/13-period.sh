#!/usr/bin/env bash
# One value type for the period: BimesterPeriod becomes Period, its two-digit text is
# `code`, and the run context no longer keeps a second copy of it (its `bimester`
# text): writers read context.period.code. The imports read the run's period too
# (ImportEnv loses bimester, bb and bimRef: the court's reference is env.reference()).
source "$(dirname "$0")/lib.sh"

words BimesterPeriod Period
words_in "src/generation/Period.h src/generation/Period.cpp" bim code
perl -pi -e 's/\bp\.bim\b/p.code/g' tests/generation/PeriodTest.cpp
perl_all 's/\bperiod\.bim\b(?!\.)/period.code/g if !/NamePeriod|FieldCheck|name\.period|^\s*period\.bim = m\.captured/'
# The layout check's name period keeps its own `bim` (the text read from a file name).
git checkout -- src/layout/FieldCheck.cpp src/layout/LayoutCheck.cpp 2>/dev/null || true

# The context's second copy of the bimester text goes.
perl_all '$_ = "" if /^\s*(?:context_|c)\.bimester = (?:context_|c)\.period\.(?:bim|code);\s*$/;
          $_ = "" if /^\s*c\.bimester = QStringLiteral\("01"\);\s*$/;'
perl -0pi -e 's/\n    QString bimester;[^\n]*\n/\n/' src/generation/RunContext.h
for f in src/generation/writers/AgreementsWriter.cpp src/generation/writers/CommitmentWriter.cpp \
         src/generation/writers/ProcurementWriter.cpp src/generation/writers/AdvancesWriter.cpp \
         src/generation/GenerationRun.cpp src/generation/Writer.cpp src/ui/shell/MainWindow.cpp \
         tests/generation/ReferenceRun.h tests/generation/reference/PerLineCommitmentWriter.cpp \
         tests/generation/reference/PerLineProcurementWriter.cpp tests/generation/reference/PerLineAdvancesWriter.cpp; do
    perl -pi -e 's/\b(c|c_|context_|last)\.bimester\b/$1.period.code/g' "$f"
done
perl -pi -e 's/\bf\.context\.bimester\b/f.context.period.code/g' tests/generation/GenerationRunTest.cpp
perl -pi -e 's/\blastRun\(\)\.bimester\b/lastRun().period.code/g' tests/ui/GenerationRunWindowTest.cpp

# The imports: the bimester's number and code come from the run's period, the court's
# reference from the exercise year and that code.
perl -0pi -e 's/    int bimester = 1;[^\n]*\n    QString bb;[^\n]*\n    QString importYear;[^\n]*\n    QString bimRef;[^\n]*\n/    QString importYear;         \/\/ CADCLI.MEXER\n/' \
    src/courtdb/ImportStep.h
perl -0pi -e 's/(    std::function<bool\(\)> stopRequested;\n)/$1\n    \/\/ The bimester'"'"'s key in the court database: the import year and the bimester'"'"'s\n    \/\/ two digits, "201401".\n    QString reference() const;\n/' \
    src/courtdb/ImportStep.h
perl -0pi -e 's/    const QString bb = QString::number\(choices\.bimester\)\.rightJustified\(2, QLatin1Char\(.0.\)\);\n//;
              s/                  choices\.bimester,\n                  bb,\n                  setup_\.importYear,\n                  setup_\.importYear \+ bb\};/                  setup_.importYear};/' \
    src/courtdb/CourtImport.cpp
code_files | grep '^src/courtdb/' | xargs perl -pi -e 's/\benv\.bimRef\b/env.reference()/g;
    s/\benv\.bb\b/env.context.period.code/g; s/\benv\.bimester\b/env.context.period.number/g'
