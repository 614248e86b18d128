// Test-build probe of the document-model printer over the demo rows: RecvSonda_ImprimeDocumento
// opens the dialog on demo model 86301, whose boxes are one of each kind (a text, a number with
// its lookup and description, a date, a list with its lookup), the description and list filled.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "edoc/U_ImprimeDocumento.h"

#include "platform/ui/application.h"

extern "C" {
RECV_EXPORT void RecvSonda_ImprimeDocumento(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_ImprimeDocumento> form = MakeComponent<TF_ImprimeDocumento>(nullptr);
    form->edtDocumento->SetText("86301");
    form->edtDocumentoExit(form->edtDocumento);
    if (auto* nome = form->gbParametros->Find<TEdit>("NOME")) nome->SetText("EMB");
    if (auto* codigo = form->gbParametros->Find<TEdit>("ID_ENTIDADE_INICIAL")) {
      codigo->SetText("1002");
      codigo->OnExit(codigo);
    }
    if (auto* lista = form->gbParametros->Find<TMemo>("ENTIDADES")) lista->SetText("1002\r\n1004\r\n1005");
    form->ShowModal();
  });
}
}
