#pragma once
// The queries of the procurement file (court Annex 13, LICBBAA). Every value goes in
// as a bound parameter. Each source is read once per file: the procedures of the
// bimester, then, in the same order, all their participants with their items and all
// their contracts with their amendments, so that the writer walks them beside the
// procedures; and the dispensation contracts with their amendments.
//
// Within a procedure (a participant, a contract) the rows come in the order the
// look-up by its key gave them: the order the tables keep their rows (see
// StorageOrder.h), items by number.
#include "app/SqlText.h"

namespace tcezq {

struct RunContext;

namespace procurement {

// Column positions of the results.
namespace col {
enum Procedure {
    Processo, NumLicitacao, Numlic, Recibo, Objeto, Modalidade, Fundamento, DataEmissao, DataPublicacao, Valor
};
// One row per participant and item won; a participant without items has one row
// whose item columns are NULL.
enum Participant {
    PartNumlic, PartProcesso, PartCodif, PartTipoDoc, PartDocumento, PartNome, PartFornecedor, PartItem, PartItemValor
};
// Both contract queries: one row per contract and amendment; a contract without
// amendments has one row whose amendment columns are NULL. The procedure's NUMLIC is
// NULL for the dispensation contracts.
enum Contract {
    ContNumlic, ContDocumento, ContProcesso, ContContrato, ContValor, ContInicio, ContFim, ContAssinatura,
    ContPublicacao, AmContrato, AmAditivo, AmObjeto, AmValor, AmInicio, AmFim, AmAssinatura, AmPublicacao
};
} // namespace col

// The procedures whose act is dated in the bimester; of the chosen entity only when
// the scope is one entity (the consolidated body and a fund take them all). In the
// order CADLIC keeps them, which is also the order the query without an order gives.
SqlText procedureQuery(const RunContext& c);
// How many rows procedureQuery gives.
SqlText procedureCountQuery(const RunContext& c);
// The participants of those procedures, each with the items it won (SUBEM = 1).
SqlText participantQuery(const RunContext& c);
// The contracts of those procedures signed in the bimester, each with all its
// amendments, whatever their date.
SqlText contractQuery(const RunContext& c);
// The contracts by dispensation of procurement signed in the bimester, of any
// entity, each with all its amendments.
SqlText dispensationQuery(const RunContext& c);

} // namespace procurement
} // namespace tcezq
