// Test-build probe of the invoice print layouts over the demo rows: RecvSonda_LayoutNotaFiscal
// shows the list and opens the editor on demo layout 86301; with RECV_SONDA_ABA=designer it
// opens that layout's template in the designer instead.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "edoc/U_LayoutNotaFiscal.h"
#include "edoc/U_LayoutNotaFiscalDetalhe.h"

#include "platform/ui/application.h"

#include <cstdlib>
#include <string>

extern "C" {
RECV_EXPORT void RecvSonda_LayoutNotaFiscal(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_LayoutNotaFiscal> lista = MakeComponent<TF_LayoutNotaFiscal>(nullptr);
    lista->Show();
    lista->Q_LayoutNotaFiscal.Locate("ID_LAYOUT_NOTA_FISCAL", Variant(86301.0));
    const char* aba = std::getenv("RECV_SONDA_ABA");
    if (aba && std::string(aba) == "designer")
      lista->F_LayoutNotaFiscalDetalhe->DesignReport();
    else
      lista->B_AlteraClick(lista->B_Altera);
  });
}
}
