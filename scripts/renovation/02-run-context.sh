#!/usr/bin/env bash
# The run context's fields in English: ano -> year, bim -> bimester, tipo -> submissionKind,
# empresa -> entity, codorgao -> courtCode, nomeorgao -> bodyName, mexer -> exerciseYear;
# the header line's parameters likewise. Only accesses through the names the code gives a
# RunContext (c, c_, context, context_, ctx, last, lastRun()) change: other records keep
# their column-named fields (the three test files left out give the names to case rows).
source "$(dirname "$0")/lib.sh"

words_in "src/generation/RunContext.h" ano year bim bimester tipo submissionKind empresa entity \
    codorgao courtCode nomeorgao bodyName mexer exerciseYear
words_in "src/generation/SubmissionFile.h src/generation/SubmissionFile.cpp" ano year bim bimester \
    tipo submissionKind codorgao courtCode nomeorgao bodyName
code_files | grep -vE 'tests/app/test_startup.cpp|tests/courtdb/Annex11And26Test.cpp|tests/generation/PeriodTest.cpp' \
    | xargs perl -pi -e 's/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)ano\b/$1$2year/g;
          s/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)bim\b/$1$2bimester/g;
          s/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)tipo\b/$1$2submissionKind/g;
          s/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)empresa\b/$1$2entity/g;
          s/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)codorgao\b/$1$2courtCode/g;
          s/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)nomeorgao\b/$1$2bodyName/g;
          s/\b(c|c_|context|context_|ctx|last|lastRun\(\)|run\.context\(\))(\.|->)mexer\b/$1$2exerciseYear/g;'
