#pragma once
// The shots tcezq_screenshots takes, by file name (without ".png"). The user guide shows
// them from docs/manual/imagens (scripts/screenshots.sh --manual), and its link test
// accepts no other picture; the screenshots program fails when its shots and this list
// part ways.
#include <array>

namespace tcezq::shots {

inline constexpr std::array kShotNames = {
    "00-package-information",
    "01-inicio",
    "02-escolha-da-pasta",
    "03-antes-da-geracao",
    "04-durante-a-geracao",
    "05-fim-da-geracao",
    "06-depois-da-geracao",
    "07-visualizador-de-log",
    "08-historico",
    "09-pergunta-sim-nao",
    "10-entidades",
    "11-fundos",
    "12-classif-receita",
    "13-rec-deducao",
    "14-menu-cad-obras",
    "15-cadastro-da-obra",
    "16-contrato-de-obras",
    "17-acompanhamento-das-obras",
    "18-aditivos-da-obra",
    "19-import-kelu",
    "20-unidade-orcam",
};

} // namespace tcezq::shots
