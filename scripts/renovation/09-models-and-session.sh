#!/usr/bin/env bash
# The maintenance models' commands, the session, the edit modes, the authorizer look-up
# and the wait window in English:
#   alterar -> beginChange, cancelar -> discardChanges, confirmar -> confirmChanges,
#   incluir -> addEntry, excluir -> deleteEntry, reclassificar -> reclassify (model methods);
#   conexao -> accountingDb, conexaoAnt -> previousAccountingDb, ano -> fiscalYear,
#   exercChanged -> exerciseChanged, setExerc -> setExercise;
#   desabilita -> showBrowseMode, abilita -> showEditMode;
#   Retorna_Autorizador -> authorizerFor; TfrmAguardeVista -> WaitWindow (its object name stays);
#   the bim/ano parameters of the error-log look-up and the file key -> bimester/year.
source "$(dirname "$0")/lib.sh"

for pair in alterar:beginChange cancelar:discardChanges confirmar:confirmChanges incluir:addEntry \
            excluir:deleteEntry reclassificar:reclassify ano:fiscalYear; do
    old=${pair%%:*} new=${pair##*:}
    perl_all "s/(\\.|->|::|&\\w+::)$old\\(/\$1$new(/g"
done
NEW='{alterar=>"beginChange", cancelar=>"discardChanges", confirmar=>"confirmChanges", incluir=>"addEntry",
      excluir=>"deleteEntry", reclassificar=>"reclassify"}'
perl -pi -e 's/\b(bool|void|int|SaveResult) (alterar|cancelar|confirmar|incluir|excluir|reclassificar)\(/
    "$1 " . '"$NEW"'->{$2} . "("/ge' src/registries/*.h
# The models' calls of their own commands.
perl -pi -e 's/^(\s+)(alterar|cancelar|confirmar|incluir|excluir|reclassificar)\(/$1 . '"$NEW"'->{$2} . "("/ge' \
    src/registries/*.cpp
perl -pi -e 's/confirmar\(\), cancelar\(\)/confirmChanges(), discardChanges()/' src/ui/maintenance/GridEditing.h
perl -pi -e 's/\bQString ano\(\) const \{ return ano_; \}/QString fiscalYear() const { return fiscalYear_; }/' \
    src/app/QubaConfig.h src/app/Session.h
words_in "src/app/QubaConfig.h src/app/QubaConfig.cpp src/app/Session.h src/app/Session.cpp" ano_ fiscalYear_

code_words conexaoAnt previousAccountingDb conexao accountingDb exercChanged exerciseChanged \
    setExerc setExercise desabilita showBrowseMode abilita showEditMode \
    Retorna_Autorizador authorizerFor TfrmAguardeVista WaitWindow

words_in "src/generation/ErrorLogViewer.h src/generation/ErrorLogViewer.cpp src/generation/Writer.h
          src/generation/WriterTable.cpp" bim bimester ano year
