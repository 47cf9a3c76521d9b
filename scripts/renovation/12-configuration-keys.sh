#!/usr/bin/env bash
# The QUBA.INI database-location keys read in English (the keys in the file keep their
# names): servidor -> server, servidorTabdef -> tablesServer,
# soServidor -> serverSystem, caminhoBaseDados -> databaseFolderOnServer,
# diretorioServidor -> databaseFolderHere, caminhoBaseDadosTabdef -> tablesFolderOnServer,
# diretorioServidorTabdef -> tablesFolderHere.
source "$(dirname "$0")/lib.sh"

for pair in servidorTabdef:tablesServer soServidor:serverSystem caminhoBaseDadosTabdef:tablesFolderOnServer \
            diretorioServidorTabdef:tablesFolderHere caminhoBaseDados:databaseFolderOnServer \
            diretorioServidor:databaseFolderHere servidor:server; do
    old=${pair%%:*} new=${pair##*:}
    perl_all "s/(\\.|->)$old\\(\\)/\$1$new()/g"
    words_in "src/app/QubaConfig.h src/app/QubaConfig.cpp" "$old" "$new" "${old}_" "${new}_"
done
