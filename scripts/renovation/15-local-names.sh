#!/usr/bin/env bash
# Local names left in Portuguese, in English: the advances left out of the file
# (empenho, chave, semFicha, semFornecedor, semOrgao), the year read from QUBA.INI
# (ano), the line fields' log routine (campo, erro), the error box title (erro), the
# entity column (empresa), Annex 05's amount column (valor). Texts in quotes stay.
source "$(dirname "$0")/lib.sh"

# rename FILE OLD NEW [OLD NEW ...]: whole identifiers outside string literals.
rename() {
    local file=$1 map=""
    shift
    while [ $# -gt 0 ]; do
        map+="$1=>'$2',"
        shift 2
    done
    perl -pi -e "my %m = ($map); my \$w = join('|', keys %m);
        s/(\"(?:[^\"\\\\\\n]|\\\\.)*\")|\\b(\$w)\\b/defined \$1 ? \$1 : \$m{\$2}/ge" "$file"
}

rename src/generation/writers/AdvancesWriter.cpp empenho commitment chave key semFicha noBudgetLine \
    semFornecedor noSupplier semOrgao noUnit
rename src/app/DirectoryResolver.cpp ano yearText
rename src/app/Startup.cpp ano yearText empresa entityColumn
rename src/app/LockCheck.cpp ano yearText
rename src/generation/LineFields.h campo field erro code
rename src/generation/LineFields.cpp campo field erro code
rename src/app/ErrorTranslator.cpp erro errorTitle
rename src/courtdb/steps/Annex05Step.cpp valor amountColumn
