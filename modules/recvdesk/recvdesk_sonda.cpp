// recvdesk's own probes, in its test build only: the note detail opened from the finished-note
// list over the demo notes, at the tab named by RECV_SONDA_ABA (the component name, e.g.
// TabSheet9; the data tab when unset), on the note whose key RECV_SONDA_NOTA names (the first
// listed when unset), so each area's screenshot shows its tab; and the item form on that
// note's first material item, at its own tab RECV_SONDA_ABA ("Entrada" when unset). A tab is
// named by its component name or its caption ("Impostos", "ICMS ST", "DIFAL", "PIS/COFINS"); an
// inner tab shows with the tabs that hold it.
#include "modules/common/module_abi.h"
#include "modules/common/module_life.h"

#include "platform/ui/application.h"
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include <cstdlib>
#include <string>

namespace {

// The form's tab whose name or caption is RECV_SONDA_ABA; nullptr when unset or none.
TTabSheet* AbaPedida(TComponent& form) {
  const char* nome = std::getenv("RECV_SONDA_ABA");
  if (!nome) return nullptr;
  if (auto* aba = dynamic_cast<TTabSheet*>(form.FindComponent(nome))) return aba;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* aba = dynamic_cast<TTabSheet*>(form.Components(i)); aba && aba->Caption() == nome) return aba;
  return nullptr;
}

// Shows the tab and every tab that holds it, outermost first.
void MostraAba(TTabSheet* aba) {
  if (!aba || !aba->PageControl()) return;
  for (TControl* pai = aba->PageControl()->Parent(); pai; pai = pai->Parent())
    if (auto* externa = dynamic_cast<TTabSheet*>(pai)) {
      MostraAba(externa);
      break;
    }
  aba->PageControl()->SetActivePage(aba);
}

}  // namespace

extern "C" RECV_EXPORT void RecvSonda_NotasEntradaDetalhe(void*, bool) {
  ExecutaExportacao([] {
    TF_NotasEntrada* lista = nullptr;
    Application->CreateForm(lista);
    lista->Show();
    lista->Q_Nota_Entrada.First();
    if (const char* chave = std::getenv("RECV_SONDA_NOTA"))
      lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(std::atof(chave)));
    TF_NotasEntradaDetalhe* detalhe = lista->F_NotasEntradaDetalhe;
    if (TTabSheet* aba = AbaPedida(*detalhe))
      Application->Post(detalhe, [detalhe, aba] {
        MostraAba(aba);
        detalhe->PageControl1Change(detalhe->PageControl1);
      });
    lista->B_AlteraClick(nullptr);
    lista->Release();
    Application->ProcessMessages();  // the list goes (and clears its marks) while the connection lives
  });
}

extern "C" RECV_EXPORT void RecvSonda_NotasEntradaItem(void*, bool) {
  ExecutaExportacao([] {
    TF_NotasEntrada* lista = nullptr;
    Application->CreateForm(lista);
    lista->Show();
    lista->Q_Nota_Entrada.First();
    if (const char* chave = std::getenv("RECV_SONDA_NOTA"))
      lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(std::atof(chave)));
    TF_NotasEntradaDetalhe* detalhe = lista->F_NotasEntradaDetalhe;
    Application->Post(detalhe, [detalhe] {
      detalhe->PageControl1->SetActivePage(detalhe->TabSheet2);
      detalhe->Q_Item_Entrada.First();
      TF_NotasEntradaDetalheItem* item = F_NotasEntradaDetalheItem;
      if (TTabSheet* aba = AbaPedida(*item)) Application->Post(item, [aba] { MostraAba(aba); });
      detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    });
    lista->B_AlteraClick(nullptr);
    lista->Release();
    Application->ProcessMessages();
  });
}
