#!/usr/bin/env bash
# The statement helpers live in the layer that owns the connections (src/app), and there
# is one SqlText: the statement text with its values (was src/generation/SqlText.h). The
# CHAR(n) helpers that were src/app/SqlText.h are FixedText.
source "$(dirname "$0")/lib.sh"

move src/app/SqlText.h src/app/FixedText.h
git mv src/app/SqlText.cpp src/app/FixedText.cpp
move src/generation/SqlText.h src/app/SqlText.h
move src/generation/SqlQuery.h src/app/SqlQuery.h
git mv src/generation/SqlQuery.cpp src/app/SqlQuery.cpp
