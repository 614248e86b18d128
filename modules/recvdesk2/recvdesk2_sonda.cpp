// recvdesk2's own probes, in its test build only: the payable title list, which no screen of
// the module shows, shown over the rows of the database.
#include "modules/common/module_abi.h"
#include "modules/common/module_life.h"

#include "payables/U_Titulo_Pagar.h"

extern "C" RECV_EXPORT void RecvSonda_TitulosPagar(void*, bool Modal) {
  ExecutaExportacao([Modal] {
    ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->CheckBox3->SetChecked(true);  // open titles, due or not
    if (Modal) {
      lista->ShowModal();
    } else {
      lista.release()->Show();
    }
  });
}
