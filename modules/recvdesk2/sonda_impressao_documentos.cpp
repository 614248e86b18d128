// Test-build probe of the trip papers' print dialog over the demo rows:
// RecvSonda_eDocImpressaoDocumentos opens it on two CT-e of the demo trip 87901 under key 16,
// the one in typing (contract, fuel orders) and the authorised subcontracted one (contract,
// declaration, freight letter, fuel orders).
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/clausula_in.h"
#include "edoc/U_eDocImpressaoDocumentos.h"

extern "C" {
RECV_EXPORT void RecvSonda_eDocImpressaoDocumentos(void*, bool) {
  ExecutaExportacao([] {
    LimpaClausulaIn(16);
    for (double cte : {87001.0, 87903.0}) InsereClausulaIn(16, Variant(cte));
    MostraImpressaoDocumentosEDoc();
  });
}
}
