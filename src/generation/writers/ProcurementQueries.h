#pragma once
// The queries of the procurement file (court Annex 13, LICBBAA). Every value goes in
// as a bound parameter. The statements run once per procedure, participant or
// contract take its key as an argument: their text does not depend on the key, so the
// writer prepares each once and executes it again with the values of the next key.
#include "generation/SqlText.h"

#include <QVariant>

namespace tcezq {

struct RunContext;

namespace procurement {

// Column positions of the results.
namespace col {
enum Procedure {
    Processo, NumLicitacao, Numlic, Recibo, Objeto, Modalidade, Fundamento, DataEmissao, DataPublicacao, Valor
};
enum Participant { PartProcesso, PartCodif, PartTipoDoc, PartDocumento, PartNome, PartFornecedor };
enum Item { ItemNumber, ItemValor };
// both contract queries
enum Contract { ContDocumento, ContProcesso, ContContrato, ContValor, ContInicio, ContFim, ContAssinatura, ContPublicacao };
enum Amendment { AmContrato, AmAditivo, AmObjeto, AmValor, AmInicio, AmFim, AmAssinatura, AmPublicacao };
} // namespace col

// The procedures whose act is dated in the bimester; of the chosen entity only when
// the scope is one entity (the consolidated body and a fund take them all).
SqlText procedureQuery(const RunContext& c);
// The participants of procedure numlic.
SqlText participantQuery(const QVariant& numlic);
// The items participant codif won in procedure numlic, in item order.
SqlText itemQuery(const QVariant& numlic, const QVariant& codif);
// The contracts of procedure numlic signed in the bimester.
SqlText contractQuery(const RunContext& c, const QVariant& numlic);
// Every amendment of contract `contrato`, whatever its date.
SqlText amendmentQuery(const QVariant& contrato);
// The contracts by dispensation of procurement signed in the bimester, of any entity.
SqlText dispensationQuery(const RunContext& c);

} // namespace procurement
} // namespace tcezq
