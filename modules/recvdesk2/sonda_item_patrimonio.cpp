// Test-build probe of the item form's asset, distribution and retention work, over the
// demo notes: the asset item with "Patrimônio" in front, then the cost-object dialog on its
// first distribution row, the trip-expense picker and the retention processes dialog.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/nota_entrada_detalhe.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_Processos.h"

extern "C" {
RECV_EXPORT void RecvSonda_ItemPatrimonioDistribuicao(void*, bool) {
  ExecutaExportacao([] {
    TF_Nota_Entrada_Novo* lista = nullptr;
    Application->CreateForm(lista);
    lista->FormShow(lista);
    lista->b_executaClick(lista);
    TQuery& notas = lista->Q_Nota_Entrada;
    if (!notas.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(4501.0))) notas.First();
    TQuery& itens = ::F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada();
    itens.Close();
    itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    itens.Open();
    ::F_Nota_Entrada_Detalhe_Novo->Estoque() = 1;
    auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(lista->F_Nota_Entrada_Detalhe_Novo);
    auto* item =
        detalhe ? dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Item_Novo) : nullptr;
    if (item) {
      const TNotifyEvent mostra = item->OnShow;
      item->OnShow = [item, mostra](TObject* Sender) {
        if (mostra) mostra(Sender);
        item->PageControl1->SetActivePage(item->TabSheet1);
      };
      // Drawn off screen the close question gets the default answer; whatever it leaves, the
      // probe goes on to the dialogs.
      try {
        item->AlteraRegistro(itens);
      } catch (...) {}
      item->OnShow = mostra;
      if (item->Visible()) item->Hide();
      item->MainTable = &itens;
      if (item->Q_Objeto_Custo_Empenho.Active() && !item->Q_Objeto_Custo_Empenho.IsEmpty())
        F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->AlteraRegistro(item->Q_Objeto_Custo_Empenho);
      auto* despesas = NewComponent<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(static_cast<TComponent*>(item));
      despesas->Q_ViagemDespesa.ParamByName("codigo_empresa").SetAsFloat(1);
      despesas->Q_ViagemDespesa.ParamByName("codigo_fornecedor").SetAsFloat(2003);
      despesas->Q_ViagemDespesa.Open();
      despesas->ShowModal();
      despesas->Free();
    }
    ComponentPtr<TF_Nota_Entrada_Detalhe_Item_Processos> processos =
        MakeComponent<TF_Nota_Entrada_Detalhe_Item_Processos>(static_cast<TComponent*>(Application), 4503.0,
                                                              std::string("P"), 1.0);
    processos->ShowModal();
    processos.reset();
    lista->Free();
  });
}
}
