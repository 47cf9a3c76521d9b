#!/usr/bin/env bash
# The windows, their slots and their controls' members in English. Object names (the
# strings given to setObjectName) stay: a person's scripts and the window tests find the
# controls by them.
source "$(dirname "$0")/lib.sh"

# Files named after the classes they hold.
for pair in FrmClassRec:RevenueClassificationWindow FrmCourtCodes:CourtCodesWindow \
            FrmDeducao:DeductionRevenuesWindow FrmPesTCE:CourtRevenueLookupWindow \
            FrmUnidadeOrcam:BudgetUnitsWindow FrmWorks:WorksWindows FrmWorksLookup:WorksLookupWindows \
            ImpKeluWindow:CourtDatabasePathWindow; do
    old=${pair%%:*} new=${pair##*:}
    for ext in h cpp; do
        [ -e "src/ui/$old.$ext" ] && move "src/ui/$old.$ext" "src/ui/$new.$ext"
    done
    perl_all "s{\"ui/$old\\.h\"}{\"ui/$new.h\"}g"
done

# The window classes (in code; a test comparing a class name by its text follows too).
CLASSES="TFrmPrincipaltcezq MainWindow TFrmClassRec RevenueClassificationWindow
    TFrmDeducao DeductionRevenuesWindow TFrmEntidade EntityCodesWindow TFrmFundos FundCodesWindow
    TFrmImpKelu CourtDatabasePathWindow TFrmPesTCE CourtRevenueLookupWindow
    TFrmUnidadeOrcam BudgetUnitsWindow TFrmCadObra WorksRegisterWindow
    TFrmContratoObra WorksContractsWindow TFrmAcompObra WorksFollowUpWindow
    TFrmAditObra WorksAmendmentsWindow TFrmLocEmpresa CompanyLookupWindow
    TFrmLocObra WorkLookupWindow TFrmLocContObra WorkContractLookupWindow"
code_words $CLASSES
set -- $CLASSES
while [ $# -gt 0 ]; do
    perl_all "s/\"tcezq::$1\"/\"tcezq::$2\"/g"
    shift 2
done

# The main window's slots (the test that invokes one by name follows).
words SmGeraTXTClick showGenerationPanel SpeedButton1Click requestExit cancelarClick cancelRun \
    fecharClick closePanelOrWindow historicoClick openHistory gerarClick runGeneration \
    edfundoExit lookUpFund lstArqsDblClick openSelectedErrorLog FormCreate buildWindow \
    PnGerar_ panel_
words_in "src/ui/MainWindow.h src/ui/MainWindow.cpp" FormShow runStartupChecks
words_in "src/ui/CourtDatabasePathWindow.h src/ui/CourtDatabasePathWindow.cpp" FormShow showStoredPath

# The generation panel's signals, accessors, slots and controls.
words gerarButton generateButton historicoButton historyButton fecharButton closeButton \
    cancelarButton cancelButton gerarClicked generateClicked fecharClicked closeClicked \
    historicoClicked historyClicked cancelarClicked cancelClicked \
    bim_refChange bimesterChanged RbEntClick entityScopeChosen rbfundoClick fundScopeChosen \
    CkBimTodosClick allBimonthlyClicked CkAnualTodosClick allAnnualClicked \
    CkAutTodosClick allImportsClicked pespClick browseOutputFolder
words_in "src/ui/GenerationPanel.h src/ui/GenerationPanel.cpp" RbEnt_ entityScope_ rbfundo_ fundScope_ \
    RBRegeracao_ regeneration_ GbEnt_ entityGroup_ GbVin_ fundGroup_ cbent_ entities_ \
    edfundo_ fundCode_ lblfundo_ fundName_ bim_ref_ bimester_ CkAutTodos_ allImports_ \
    gerar_ generate_ fechar_ close_
words_in "src/ui/GeneratedFilesBox.h src/ui/GeneratedFilesBox.cpp" gerar_ generate_ fechar_ close_ \
    cancelar_ cancel_ historico_ history_ p1_ fileBar_ p2_ overallBar_
words_in "src/ui/QtProgress.h src/ui/QtProgress.cpp" p1_ fileBar_ p2_ overallBar_
words_in "src/ui/AnnexChoiceBox.h src/ui/AnnexChoiceBox.cpp" ckAnualTodos_ allAnnual_ \
    ckBimTodos_ allBimonthly_ edtLocal_ folder_ pesp_ folderButton_
words_in "src/ui/MainStatusBar.h src/ui/MainStatusBar.cpp" vr_ version_ exerc_ exercise_
words_in "src/ui/WaitWindow.h src/ui/WaitWindow.cpp" Img_ image_ PROGRESS_ progress_

# The maintenance windows' slots and controls.
words FecharClick closeClicked ConfirmarClick confirmClicked BtnConfirmarClick confirmClicked \
    alterarClick changeClicked AlterarClick changeClicked IncluirClick addClicked \
    ExcluirClick deleteClicked pesquisarClick searchClicked pesqClick lookupClicked \
    btnokClick okClicked btncancelClick cancelClicked reclassificarClick reclassifyClicked \
    compareFolderClick compareFolderClicked compareClick compareClicked codeFieldExit codeFieldLeft \
    BtnProcurarClick browseClicked
W="src/ui/RevenueClassificationWindow.h src/ui/RevenueClassificationWindow.cpp
   src/ui/CourtCodesWindow.h src/ui/CourtCodesWindow.cpp src/ui/DeductionRevenuesWindow.h
   src/ui/DeductionRevenuesWindow.cpp src/ui/CourtRevenueLookupWindow.h src/ui/CourtRevenueLookupWindow.cpp
   src/ui/BudgetUnitsWindow.h src/ui/BudgetUnitsWindow.cpp src/ui/WorksWindows.h src/ui/WorksWindows.cpp
   src/ui/CourtDatabasePathWindow.h src/ui/CourtDatabasePathWindow.cpp"
words_in "$W" Confirmar_ confirm_ Fechar_ close_ alterar_ change_ confirmar_ confirm_ fechar_ close_ \
    incluir_ add_ excluir_ delete_ btnok_ ok_ btncancel_ cancel_ MaskEdit1_ searchText_ \
    pesq_ lookup_ pesquisar_ search_ reclassificar_ reclassify_ dtLei_ lawDate_ lei_ law_ \
    nome_ name_ orgao_ organ_ poder_ branch_ unidade_ unit_ edtCaminho_ path_
