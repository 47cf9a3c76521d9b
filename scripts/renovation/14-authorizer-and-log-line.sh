#!/usr/bin/env bash
# The authoriser's look-up and the error-log line in English: nome/cargo/cpf -> name/
# position/taxId, data -> date, entidade -> entity, campo -> attribute (the authoriser's)
# or field (the log line's), codLo -> unitCode; reg/seq/tabela/erro -> record/sequence/
# table/code. Texts in quotes stay (the column names and the log's own words).
source "$(dirname "$0")/lib.sh"

A="src/generation/Authorizer.h src/generation/Authorizer.cpp"
perl -pi -e 's/\b(a|u|row|result|info|answer\.row|authorizer)\.nome\b/$1.name/g;
    s/\b(a|u|row|result|info|answer\.row|authorizer)\.cargo\b/$1.position/g;
    s/\b(a|u|row|result|info|answer\.row|authorizer)\.cpf\b/$1.taxId/g' \
    $A src/generation/writers/InstitutionRegistryWriter.cpp tests/generation/AuthorizerTest.cpp
for f in $A; do
    perl -pi -e 's/(\"(?:[^\"\\\n]|\\.)*\")|\b(nome|cargo|cpf|data|entidade|campo|codLo)\b/defined $1 ? $1 : {nome=>"name",cargo=>"position",cpf=>"taxId",data=>"date",entidade=>"entity",campo=>"attribute",codLo=>"unitCode"}->{$2}/ge' "$f"
done
L="src/generation/ErrorLogLine.h src/generation/ErrorLogLine.cpp"
for f in $L; do
    perl -pi -e 's/(\"(?:[^\"\\\n]|\\.)*\")|\b(reg|seq|tabela|campo|erro)\b/defined $1 ? $1 : {reg=>"record",seq=>"sequence",tabela=>"table",campo=>"field",erro=>"code"}->{$2}/ge' "$f"
done
