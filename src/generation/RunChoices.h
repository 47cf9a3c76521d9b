#pragma once
// What the person chose on the generation panel (or on the command line).
#include <QString>
#include <QStringList>

namespace tcezq {

struct RunChoices {
    bool fundScope = false;   // "Fundo" instead of "Entidade"
    QString fundCode;         // the fund box text
    QString entityItem;       // the selected entity item, "0000 - CONSOLIDADO" or "0007 - name"
    int bimester = 1;         // 1 to 6
    bool regeneration = false;
    QString outputFolder;     // the folder box text
    QStringList annexes;      // writer codes ticked: "DES", "REC", ... (see WriterTable)
    QStringList imports;      // court annexes to import: "03", "05", ...
};

} // namespace tcezq
