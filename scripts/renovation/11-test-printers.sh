#!/usr/bin/env bash
# One copy of the GoogleTest printers for Qt values, in tests/support (on every test
# program's include path).
source "$(dirname "$0")/lib.sh"

git mv tests/generation/QtPrinters.h tests/support/QtPrinters.h
for other in tests/platform/QtPrinters.h tests/registries/QtPrinters.h; do
    [ -e "$other" ] && git rm -q "$other"
done
perl_all 's{#include "\.\./generation/QtPrinters\.h"}{#include "QtPrinters.h"}'
