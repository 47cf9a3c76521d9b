#!/usr/bin/env bash
# The field routines in English: Vazio -> spaces, zero -> zeroFilled, TamString -> fitText,
# TamValor -> fitNumber, Verif_AlfaNum -> isAlphanumeric, AnoBiSexto -> isLeapYear,
# QuantasLin -> countLines; their parameters likewise. Texts in quotes stay ("Campo Vazio"
# is the error log's own text).
source "$(dirname "$0")/lib.sh"

perl_all 's/\bzero\(/zeroFilled(/g'
code_words Vazio spaces TamString fitText TamValor fitNumber Verif_AlfaNum isAlphanumeric \
    AnoBiSexto isLeapYear QuantasLin countLines
perl -pi -e 's/\bQDate::isLeapYear\b/QDate::isLeapYear/g' tests/generation/FieldRoutinesTest.cpp
words_in "src/generation/FieldRoutines.h src/generation/FieldRoutines.cpp" valor value campo field \
    tamanho width Ayear year nomeDoArquivo fileName

