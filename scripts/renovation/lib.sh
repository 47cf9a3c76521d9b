#!/usr/bin/env bash
# Shared by the renovation scripts: each script is replayable on a newer tree (run from
# anywhere; it works on the repository it sits in).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# The C++ sources, tests, benchmarks and notes the renames go over (never the scripts).
code_files() {
    git ls-files -- src tests bench fuzz docs README.md CMakeLists.txt \
        | grep -E '\.(h|cpp|md|txt|cmake|sh)$' | grep -v '^scripts/renovation/'
}

# words OLD NEW [OLD NEW ...]: replaces whole identifiers (word boundaries on both sides).
words() {
    local expr=""
    while [ $# -gt 0 ]; do
        expr+="s/\\b$1\\b/$2/g; "
        shift 2
    done
    code_files | xargs perl -pi -e "$expr"
}

# perl_all EXPR: one perl substitution over every code file.
perl_all() {
    code_files | xargs perl -pi -e "$1"
}

# move OLD NEW: git mv of a file plus every include of it ("dir/Old.h" -> "dir/New.h").
move() {
    local old=$1 new=$2
    mkdir -p "$(dirname "$new")"
    git mv "$old" "$new"
    case "$old" in
        src/*.h)
            local o=${old#src/} n=${new#src/}
            perl_all "s{\"\\Q$o\\E\"}{\"$n\"}g"
            ;;
    esac
}

# words_in "FILE..." OLD NEW [...]: as words, over the files named only (those of them
# that exist).
words_in() {
    local files=$1 expr=""
    shift
    while [ $# -gt 0 ]; do
        expr+="s/\\b$1\\b/$2/g; "
        shift 2
    done
    local existing=()
    for f in $files; do [ -e "$f" ] && existing+=("$f"); done
    [ ${#existing[@]} -eq 0 ] || perl -pi -e "$expr" "${existing[@]}"
}

# code_words OLD NEW [...]: as words, but never inside a string literal (an object name
# built from a class name keeps its text).
code_words() {
    local expr=""
    while [ $# -gt 0 ]; do
        expr+="s/(\"(?:[^\"\\\\\\n]|\\\\.)*\")|\\b$1\\b/defined \$1 ? \$1 : '$2'/ge; "
        shift 2
    done
    code_files | xargs perl -pi -e "$expr"
}
