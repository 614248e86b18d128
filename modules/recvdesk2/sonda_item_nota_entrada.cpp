// Test-build probe of the item form, over the demo notes.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/nota_entrada_detalhe.h"
#include "framework/C_DetailGrid2.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"

extern "C" {
// The item form changing the first item of the first demo note.
RECV_EXPORT void RecvSonda_ItemNotaEntrada(void*, bool) {
  ExecutaExportacao([] {
    TF_Nota_Entrada_Novo* lista = nullptr;
    Application->CreateForm(lista);
    lista->FormShow(lista);
    lista->b_executaClick(lista);
    TQuery& notas = lista->Q_Nota_Entrada;
    if (!notas.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(2001.0))) notas.First();
    TQuery& itens = ::F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada();
    itens.Close();
    itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    itens.Open();
    ::F_Nota_Entrada_Detalhe_Novo->Estoque() = 1;  // the demo categories move stock, as the detail's show finds
    auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(lista->F_Nota_Entrada_Detalhe_Novo);
    if (auto* item = detalhe ? dynamic_cast<TF_DetailGrid2*>(detalhe->F_Nota_Entrada_Detalhe_Item_Novo) : nullptr)
      item->AlteraRegistro(itens);
    lista->Free();
  });
}
}
