#pragma once
// The import steps of the court annexes, one class per annex.
#include "courtdb/ImportStep.h"

#include <memory>

namespace tcezq {

// Annex 03, net current revenue: the printed report of the year or the previous
// year's figures typed in, per month; asks which first.
std::unique_ptr<ImportStep> makeAnnex03Step();
// Annex 05 from RREO_ANEXO05.XML and its fiscal target.
std::unique_ptr<ImportStep> makeAnnex05Step();
// Annex 06 from RREO_ANEXO06.XML (sums per line) and its typed companion.
std::unique_ptr<ImportStep> makeAnnex06Step();
// Annex 07, one row per body of RREO_ANEXO07.XML.
std::unique_ptr<ImportStep> makeAnnex07Step();
// Annex 11 from the RREO Annex 8 document.
std::unique_ptr<ImportStep> makeAnnex11Step();
// Annex 12 from RREO_ANEXO12_AUX.XML.
std::unique_ptr<ImportStep> makeAnnex12Step();
// Annex 15 from RGF_ANEXO01_PRINT.XML, amounts rounded to the cent.
std::unique_ptr<ImportStep> makeAnnex15Step();
// Annex 16 from the two parts of the RGF Annex 02, in the 3rd and 6th bimesters.
std::unique_ptr<ImportStep> makeAnnex16Step();
// Annex 26, the bank accounts that moved in the bimester, from the accounting database.
std::unique_ptr<ImportStep> makeAnnex26Step();

// The message a step shows when the RGF Annex 02 documents can't be read; the run
// ends after it.
QString annex16DocumentsMessage();

} // namespace tcezq
