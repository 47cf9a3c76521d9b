#!/usr/bin/env bash
# One naming style for test files: NameTest.cpp, named after what they test (was
# test_ini.cpp, tst_works.cpp beside MoneyTest.cpp). A window test's program and ctest
# name follow its file (ui.MainWindowTest). Files not in the list below take the
# CamelCase of their name.
source "$(dirname "$0")/lib.sh"

declare -A NAMES=(
    [test_config_locator]=ConfigLocatorTest [test_error_translator]=ErrorTranslatorTest
    [test_ini]=IniFileTest [test_page_cache]=PageCacheTest [test_program_folder]=ProgramFolderTest
    [test_resolver]=DirectoryResolverTest [test_rounding]=ValueRoundingTest [test_startup]=StartupTest
    [test_cli]=CliTest [test_lost_connection]=LostConnectionTest
    [tst_classrec]=RevenueClassificationWindowTest [tst_courtcodes]=CourtCodesWindowTest
    [tst_deducao]=DeductionRevenuesWindowTest [tst_editmode]=EditModeTest
    [tst_everyannex]=EveryAnnexWindowTest [tst_generationpanel]=GenerationPanelTest
    [tst_generationrun]=GenerationRunWindowTest [tst_gridmodel]=GridModelTest
    [tst_help]=HelpWindowTest [tst_history]=HistoryWindowTest [tst_impkelu]=CourtDatabasePathWindowTest
    [tst_imports]=ImportsWindowTest [tst_logviewer]=LogViewerTest [tst_mainwindow]=MainWindowTest
    [tst_portuguese]=PortugueseTest [tst_qtdialogs]=QtDialogsTest [tst_quitrequest]=QuitRequestTest
    [tst_runcontrol]=RunControlTest [tst_startup]=WindowStartupTest
    [tst_unidadeorcam]=BudgetUnitsWindowTest [tst_windowlayout]=WindowLayoutTest
    [tst_works]=WorksWindowsTest
)

camel() { # tst_foo_bar -> FooBarTest
    local rest=${1#tst_}
    rest=${rest#test_}
    echo "$rest" | perl -pe 's/(^|_)(\w)/\U$2/g; s/$/Test/'
}

for f in $(git ls-files 'tests/*/test_*.cpp' 'tests/ui/tst_*.cpp'); do
    base=$(basename "$f" .cpp)
    new=${NAMES[$base]:-$(camel "$base")}
    git mv "$f" "$(dirname "$f")/$new.cpp"
    perl -pi -e "s/\"\\Q$base\\E\\.moc\"/\"$new.moc\"/" "$(dirname "$f")/$new.cpp"
    case "$base" in # a window test's file names its program
        tst_*) perl -pi -e "s/\\b\\Q$base\\E\\b/$new/g" tests/CMakeLists.txt docs/design.md README.md ;;
    esac
done
perl -pi -e 's{ui/tst_\*\.cpp}{ui/*Test.cpp}' tests/CMakeLists.txt
