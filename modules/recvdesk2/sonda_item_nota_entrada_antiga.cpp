// Test-build probe of the older item form: the older list over the demo notes opens the note
// of the item RECV_SONDA_ITEM (default 85101, the demo salt with its price complement) in the
// detail form, and "Modifica" opens the item form on it (AlteraRegistro), at the lower tab
// named by RECV_SONDA_ABA (the component name, e.g. TabLoteValidade) when it shows.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/rotinas_tela.h"
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"

#include <cstdlib>

extern "C" RECV_EXPORT void RecvSonda_ItemNotaEntradaAntiga(void*, bool) {
  ExecutaExportacao([] {
    TF_Nota_Entrada* lista = nullptr;
    Application->CreateForm(lista);
    if (!lista->vAtivaCadNotaEntrada) return;
    lista->Show();
    const char* chaveItem = std::getenv("RECV_SONDA_ITEM");
    const double item = chaveItem ? std::atof(chaveItem) : 85101;
    auto nota =
        Consulta("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
                 {{"ITEM", item}});
    if (nota->IsEmpty() ||
        !lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()))
      lista->Q_Nota_Entrada.First();
    TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
    const char* nome = std::getenv("RECV_SONDA_ABA");
    Application->Post(detalhe, [detalhe, item, nome] {
      detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(item));
      TF_Nota_Entrada_Detalhe_Item* formItem = detalhe->FormItem();
      if (auto* aba = nome ? dynamic_cast<TTabSheet*>(formItem->FindComponent(nome)) : nullptr)
        Application->Post(formItem, [formItem, aba] {
          if (aba->TabVisible()) aba->PageControl()->SetActivePage(aba);
        });
      detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    });
    lista->B_AlteraClick(nullptr);
    lista->Release();
    Application->ProcessMessages();  // the list goes (and clears its mark) while the connection lives
  });
}
