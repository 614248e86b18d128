// Test-build probe of the older item form's dialogs: the older list over the demo notes opens
// the note of the item RECV_SONDA_ITEM (default 85302, the carrier's workshop bill with its
// distribution) and "Modifica" opens the item form on it; on the distribution tab the
// cost-object dialog opens on the first row ("Modifica") and, once closed, the trip-expense
// picker ("Despesa"); an import item with additions (RECV_SONDA_ITEM=4502, the demo knife)
// opens the addition dialog on its first addition.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/rotinas_tela.h"
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"

#include <cstdlib>

extern "C" RECV_EXPORT void RecvSonda_ItemAntigoDialogos(void*, bool) {
  ExecutaExportacao([] {
    TF_Nota_Entrada* lista = nullptr;
    Application->CreateForm(lista);
    if (!lista->vAtivaCadNotaEntrada) return;
    lista->Show();
    const char* chaveItem = std::getenv("RECV_SONDA_ITEM");
    const double item = chaveItem ? std::atof(chaveItem) : 85302;
    auto nota =
        Consulta("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
                 {{"ITEM", item}});
    if (nota->IsEmpty() ||
        !lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()))
      lista->Q_Nota_Entrada.First();
    TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
    Application->Post(detalhe, [detalhe, item] {
      detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(item));
      TF_Nota_Entrada_Detalhe_Item* formItem = detalhe->FormItem();
      Application->Post(formItem, [formItem] {
        if (formItem->TabSheet2->TabVisible()) {
          formItem->PageControl1->SetActivePage(formItem->TabSheet2);
          ExecutaExportacao(
              [formItem] { formItem->b_modify_obj_custo_empenhoClick(formItem->b_modify_obj_custo_empenho); });
          ExecutaExportacao([formItem] { formItem->btnDespesaClick(formItem->btnDespesa); });
        }
        if (formItem->TS_Importacao->TabVisible() && formItem->Q_Adicao.Active() && !formItem->Q_Adicao.IsEmpty()) {
          formItem->PageControl1->SetActivePage(formItem->TS_Importacao);
          formItem->PageControl2->SetActivePage(formItem->TS_Adicao);
          ExecutaExportacao([formItem] { formItem->SpeedButton13Click(formItem->SpeedButton13); });
        }
      });
      detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    });
    lista->B_AlteraClick(nullptr);
    lista->Release();
    Application->ProcessMessages();  // the list goes (and clears its mark) while the connection lives
  });
}
