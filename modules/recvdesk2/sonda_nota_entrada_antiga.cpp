// Test-build probe of the older note detail form: the older list over the demo notes opens
// its first note in the detail form, at the tab named by RECV_SONDA_ABA (the component name,
// e.g. TabSheetItens; the data tab when unset), so each area's screenshot shows its tab.
// RECV_SONDA_NOTA names another note by its key.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "platform/ui/application.h"

#include <cstdlib>
#include <string>

extern "C" RECV_EXPORT void RecvSonda_NotaEntradaAntiga(void*, bool) {
  ExecutaExportacao([] {
    TF_Nota_Entrada* lista = nullptr;
    Application->CreateForm(lista);
    if (!lista->vAtivaCadNotaEntrada) return;
    lista->Show();
    lista->Q_Nota_Entrada.First();
    if (const char* chave = std::getenv("RECV_SONDA_NOTA"))
      lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(std::atof(chave)));
    TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
    const char* nome = std::getenv("RECV_SONDA_ABA");
    if (auto* aba = nome ? dynamic_cast<TTabSheet*>(detalhe->FindComponent(nome)) : nullptr)
      Application->Post(detalhe, [detalhe, aba] {
        detalhe->PageControl1->SetActivePage(aba);
        detalhe->PageControl1Change(detalhe->PageControl1);
      });
    lista->B_AlteraClick(nullptr);
    lista->Release();
    Application->ProcessMessages();  // the list goes (and clears its mark) while the connection lives
  });
}
