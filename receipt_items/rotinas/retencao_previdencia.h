#pragma once
// The social-security withholding of a service item ("Previdência"), as both item forms keep it
// on their item row: the withholding tax type's rates, the server procedure's principal and
// additional withholdings (unless the clerk released them for typing) and the totals less what
// subcontractors withheld and what suspension processes leave unwithheld.
#include "platform/base/variant.h"
#include "platform/db/query.h"

namespace retencao_previdencia {

// True when the supplier contributes on its gross revenue (its rate is then the CPRB one).
bool SobreReceitaBruta(const Variant& CodigoFornecedor);
// The type's rates into the item (the principal one by the supplier's kind) and empty bases
// and withholdings as 0, ready for the procedure.
void AplicaTipoImposto(TDataSet& Item, const TDataSet& Tipo, bool ReceitaBruta);
// Runs the procedure on the item's bases and rates; while the item is edited its principal and
// additional withholdings take the procedure's values unless released, then the totals follow.
void Calcula(TQuery& Procedimento, TDataSet& Item, bool PrincipalLiberada, bool AdicionalLiberada);
// The totals of the item being edited.
void Totaliza(TDataSet& Item);

}  // namespace retencao_previdencia
