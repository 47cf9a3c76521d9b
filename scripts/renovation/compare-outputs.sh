#!/usr/bin/env bash
# Runs the main job with two builds of tcezq-cli on copies of the same sample
# installation and compares what they write: every submission file and error log
# (the header's time and date aside) and every row of the court database.
#   compare-outputs.sh OLD_CLI NEW_CLI WORK_DIR [SCALES] [BIMESTERS]
# SCALES default "1 10", BIMESTERS default "1 2 6". Exit 0 when all agree.
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2") work=$3
scales=${4:-1 10} bimesters=${5:-1 2 6}
mkdir -p "$work"
work=$(realpath "$work")

# The header's time and date (first line of a submission file) change from run to run.
normalise() {
    find "$1" -type f -name '*.TXT' -exec perl -pi -e 's{\d\d:\d\d:\d\d\d\d/\d\d/\d{4}}{HH:MM:SSDD/MM/YYYY} if $. == 1; close ARGV if eof' {} +
}

court_rows() { # every table's rows, sorted, of the court database
    python3 - "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for (name,) in db.execute("select name from sqlite_master where type='table' order by name"):
    for row in sorted(db.execute(f'select * from "{name}"'), key=repr):
        print(name, repr(row))
PY
}

status=0
for scale in $scales; do
    base=$work/sample-$scale
    rm -rf "$base"
    "$old" exemplo --destino "$base" > /dev/null
    [ "$scale" = 1 ] || { rm -rf "$base"; "$old" exemplo --destino "$base" --escala "$scale" > /dev/null; }
    for bim in $bimesters; do
        for side in old new; do
            dir=$work/$side-$scale-$bim
            rm -rf "$dir"
            cp -a "$base" "$dir"
            rm -rf "$dir"/QUBA_8/BASE/HISTORICO_TCE
            mkdir -p "$dir/saida"
            cli=$old; [ $side = new ] && cli=$new
            rc=0
            "$cli" gerar --programa "$dir" --bimestre "$bim" --anexos todos --importar todos --rcl impresso \
                --saida "$dir/saida" --sim > "$dir/gerar.out" 2>&1 || rc=$?
            echo "$rc" > "$dir/gerar.rc"
            normalise "$dir/saida"
            court_rows "$dir/KELU/Kelu.mdb" > "$dir/court-rows.txt"
        done
        a=$work/old-$scale-$bim b=$work/new-$scale-$bim
        if diff -r "$a/saida" "$b/saida" > /dev/null && cmp -s "$a/court-rows.txt" "$b/court-rows.txt" \
            && cmp -s "$a/gerar.rc" "$b/gerar.rc"; then
            echo "escala $scale bimestre $bim: iguais ($(ls "$a/saida" | wc -l) arquivos, $(wc -l < "$a/court-rows.txt") linhas do banco do tribunal, saída $(cat "$a/gerar.rc"))"
        else
            echo "escala $scale bimestre $bim: DIFERENTES"
            diff -r "$a/saida" "$b/saida" | head -20 || true
            diff "$a/court-rows.txt" "$b/court-rows.txt" | head -20 || true
            status=1
        fi
    done
done
exit $status
