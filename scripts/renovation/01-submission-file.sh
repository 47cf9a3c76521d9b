#!/usr/bin/env bash
# SubmissionFile's routines and state in English; the ignored file key of the error-log
# routine goes (the log is always the open file's).
source "$(dirname "$0")/lib.sh"

# logProblem(record, sequence, table, field, code): the first argument of every call
# was the ignored key.
perl_all 's/\bLog_erro\(\s*(?:const QString& (?:\/\*)?arquiv(?:\*\/)?|arquiv|QString\(\)|QStringLiteral\("[^"]*"\)|key_?|[A-Za-z_]+\.desc_erro\(\))\s*,\s*/logProblem(/g'
words CRIAR_ARQ create FECHA_ARQ close Log_erro logProblem

SF="src/generation/SubmissionFile.h src/generation/SubmissionFile.cpp src/generation/LineFields.cpp
    src/generation/GenerationRun.cpp tests/generation/SubmissionFileTest.cpp"
words_in "$SF" arq fileName arq_ fileName_ desc_erro currentKey desc_erro_ currentKey_ \
    ilst listRow ilst_ listRow_ error_ fileErrors_ error2 runHadErrors error2_ runHadErrors_ \
    resetError2 startRun
perl -pi -e 's/\bout\.error\(\)/out.fileErrors()/g' tests/generation/SubmissionFileTest.cpp
perl -pi -e 's/\bint error\(\) const \{ return fileErrors_; \}/int fileErrors() const { return fileErrors_; }/' \
    src/generation/SubmissionFile.h
perl -pi -e 's/\berror\(\)/fileErrors()/g if /^\s*\/\//' src/generation/SubmissionFile.h
words_in "src/generation/SubmissionFile.h src/generation/SubmissionFile.cpp" \
    reg record tabela table campo field erro code
