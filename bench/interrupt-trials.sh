#!/usr/bin/env bash
# Sends SIGINT or SIGTERM at a random moment of `gerar --anexos todos --importar todos`
# on a sample installation and checks what each stop left behind:
#   - the program ended with 130 (stopped) or as a finished run (0 or 1), never killed;
#   - no NAME.part left in the output folder;
#   - every file in the folder is the one it held before, or the complete new one
#     (equal to a complete run's file apart from the lines that carry the time);
#   - every court table holds, for the bimester, nothing (as before) or exactly what a
#     complete import writes: no step half imported.
# Usage: bench/interrupt-trials.sh [TRIALS] (ESCALA=10, BIMESTRE=6, CLI=build/tcezq-cli,
# WORK=/tmp/tcezq-trials). Prints one line per trial and a tally.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-60}
scale=${ESCALA:-10}
bimester=${BIMESTRE:-6}
cli=$(realpath "${CLI:-build/tcezq-cli}")
work=${WORK:-/tmp/tcezq-trials}

rm -rf "$work"
mkdir -p "$work"
"$cli" exemplo --escala "$scale" --destino "$work/sample" > /dev/null
court=$(find "$work/sample" -maxdepth 2 -iname '*.mdb' | head -n 1)
[ -n "$court" ] || { echo "no court database in the sample" >&2; exit 2; }
cp "$court" "$work/court.blank"

gerar() { # OUTPUT-FOLDER
  "$cli" gerar --programa "$work/sample" --bimestre "$bimester" --anexos todos --importar todos \
    --rcl impresso --saida "$1" --sim
}

court_state() { # the court rows of every table, one digest per table
  python3 - "$court" <<'EOF'
import hashlib, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for (name,) in db.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"):
    rows = sorted(repr(r) for r in db.execute('SELECT * FROM "%s"' % name))
    print(name, len(rows), hashlib.sha256("\n".join(rows).encode()).hexdigest()[:16])
EOF
}

# Two complete runs: the files of a complete run, the lines that carry the time, and
# the court database as a complete import leaves it.
mkdir -p "$work/ref1" "$work/ref2" "$work/out"
start=$(date +%s.%N)
gerar "$work/ref1" > /dev/null 2>&1 || [ $? -le 1 ]
full=$(python3 -c "print(round($(date +%s.%N) - $start, 2))")
court_state > "$work/court.full"
cp "$work/court.blank" "$court"
court_state > "$work/court.empty"
sleep 1
gerar "$work/ref2" > /dev/null 2>&1 || [ $? -le 1 ]
cp "$work/court.blank" "$court"
cp -p "$work/ref2"/* "$work/out/"
echo "complete run: ${full}s; $(ls "$work/ref1" | wc -l) files"

same_as_complete() { # FILE: equal to ref1's file, the lines that differ between ref1 and ref2 aside
  local name ref1 ref2
  name=$(basename "$1")
  ref1="$work/ref1/$name"
  ref2="$work/ref2/$name"
  [ -f "$ref1" ] || return 1
  python3 - "$1" "$ref1" "$ref2" <<'EOF'
import sys
got, r1, r2 = (open(p, 'rb').read().split(b'\r\n') for p in sys.argv[1:4])
if len(got) != len(r1) or len(r1) != len(r2):
    sys.exit(1)
timed = {i for i in range(len(r1)) if r1[i] != r2[i]}
sys.exit(0 if all(got[i] == r1[i] or (i in timed and len(got[i]) == len(r1[i])) for i in range(len(r1))) else 1)
EOF
}

stopped=0; finished=0; bad=0; during_imports=0
for i in $(seq 1 "$trials"); do
  rm -rf "$work/prev"
  cp -rp "$work/out" "$work/prev"
  cp "$work/court.blank" "$court"
  signal=$([ $((i % 2)) -eq 0 ] && echo TERM || echo INT)
  delay=$(python3 -c "import random; print(round(random.uniform(0.05, $full * 1.05), 2))")
  # Job control on: a background job of a script would otherwise start with SIGINT ignored.
  set -m
  "$cli" gerar --programa "$work/sample" --bimestre "$bimester" --anexos todos --importar todos \
    --rcl impresso --saida "$work/out" --sim > "$work/trial.log" 2>&1 &
  pid=$!
  set +m
  sleep "$delay"
  kill -s "$signal" "$pid" 2> /dev/null || true
  rc=0
  wait "$pid" || rc=$?
  problems=()
  case $rc in
    130) stopped=$((stopped + 1)) ;;
    0|1) finished=$((finished + 1)) ;;
    *) problems+=("exit $rc") ;;
  esac
  if ls "$work/out" | grep -q '\.part$'; then problems+=(".part left"); fi
  for f in "$work/out"/*; do
    name=$(basename "$f")
    if [ -f "$work/prev/$name" ] && cmp -s "$f" "$work/prev/$name"; then continue; fi
    if ! same_as_complete "$f"; then problems+=("$name changed but not complete"); fi
  done
  while read -r table count digest; do
    if ! grep -qx "$table $count $digest" "$work/court.empty" && ! grep -qx "$table $count $digest" "$work/court.full"; then
      problems+=("$table half imported ($count rows)")
    fi
  done < <(court_state)
  if [ ${#problems[@]} -gt 0 ]; then
    bad=$((bad + 1))
    echo "trial $i: SIG$signal at ${delay}s, exit $rc: ${problems[*]}"
    tail -n 5 "$work/trial.log" | sed 's/^/    /'
  else
    where=finished
    if [ "$rc" -eq 130 ]; then
      where="stopped while writing files"
      if grep -q 'Importação do Anexo' "$work/trial.log"; then
        where="stopped during the imports: $(grep -o 'Anexo [0-9]*: [a-zãé, ]*' "$work/trial.log" | tr '\n' ';')"
        during_imports=$((during_imports + 1))
      fi
    fi
    echo "trial $i: SIG$signal at ${delay}s, exit $rc: ok, $where"
  fi
done
echo "trials: $trials; stopped (130): $stopped, $during_imports of them during the imports; finished: $finished; with a problem: $bad"
[ "$bad" -eq 0 ]
