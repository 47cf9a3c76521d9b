#!/usr/bin/env bash
# src/ui split into rooms by what they serve: shell/ (the main window and what frames
# it), panel/ (the generation panel and its lists), history/, help/ (the guide's viewer), maintenance/ (the
# maintenance windows and their grids) and widgets/ (shared by them all). main.cpp stays.
source "$(dirname "$0")/lib.sh"

room() {
    local dir=$1
    shift
    for name in "$@"; do
        for ext in h cpp; do
            [ -e "src/ui/$name.$ext" ] && move "src/ui/$name.$ext" "src/ui/$dir/$name.$ext"
        done
    done
    return 0
}

room shell MainWindow NavigationBar NavIcons MainStatusBar ClockLabel MarqueeLabel BuildInfo \
    PackageInfoDialog WindowTable Portuguese
room panel GenerationPanel AnnexChoiceBox CheckBoxes GeneratedFilesBox FileListMirror GenerationLock \
    RunInputGate QtProgress StateIcons LayoutReportDialog
room history HistoryWindow
room maintenance BudgetUnitsWindow CourtCodesWindow CourtDatabasePathWindow CourtRevenueLookupWindow \
    DeductionRevenuesWindow RevenueClassificationWindow WorksWindows WorksLookupWindows WorksGridColumns \
    GridEditing PendingChanges EditMode RecordSetModel RegistryGrid GridValueText WindowParts
room widgets DateField FocusKeys PortugueseFileDialog QtDialogs ReportDialog TextFileWindow WaitWindow
room help HelpWindow HelpChapters HelpKey

perl -pi -e 's{file\(GLOB UI_SOURCES CONFIGURE_DEPENDS src/ui/\*\.cpp\)}{file(GLOB_RECURSE UI_SOURCES CONFIGURE_DEPENDS src/ui/*.cpp)}' \
    CMakeLists.txt
