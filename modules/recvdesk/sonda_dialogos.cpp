// Test-build probe of the note detail's item dialogs: the finished-note list over the demo day,
// the note RECV_SONDA_NOTA (by default the dialog's demo note) opened, and the dialog that
// RECV_SONDA_DIALOGO names on the first row of its tab: ItemNota (a described item),
// ItemEspecie (a livestock line, the default) or ItemDevolucao (a returned item).
#include "modules/common/module_abi.h"
#include "modules/common/module_life.h"

#include "platform/ui/application.h"
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include <cstdlib>
#include <string_view>

namespace {

struct TDialogoSonda {
  std::string_view nome;
  double nota;  // the demo note that has such rows
  TTabSheet* TF_NotasEntradaDetalhe::*aba;
  TDataSet& (*linhas)(TF_NotasEntradaDetalhe&);
  void (TF_NotasEntradaDetalhe::*abre)(TObject*);
};

const TDialogoSonda kDialogos[] = {
    {"ItemNota", 89003, &TF_NotasEntradaDetalhe::TabSheet7,
     [](TF_NotasEntradaDetalhe& d) -> TDataSet& { return d.Q_ItemNotaServico; },
     &TF_NotasEntradaDetalhe::SpeedButton2Click},
    {"ItemEspecie", 89003, &TF_NotasEntradaDetalhe::TabSheet8,
     [](TF_NotasEntradaDetalhe& d) -> TDataSet& { return d.Q_ItemEspecieNota; },
     &TF_NotasEntradaDetalhe::SpeedButton3Click},
    {"ItemDevolucao", 89010, &TF_NotasEntradaDetalhe::TabSheet4,
     [](TF_NotasEntradaDetalhe& d) -> TDataSet& { return d.Q_Item_Devolucao; },
     &TF_NotasEntradaDetalhe::b_modifica_item_devolucaoClick},
};

const TDialogoSonda& DialogoPedido() {
  const char* nome = std::getenv("RECV_SONDA_DIALOGO");
  for (const TDialogoSonda& d : kDialogos)
    if (nome && d.nome == nome) return d;
  return kDialogos[1];
}

}  // namespace

extern "C" RECV_EXPORT void RecvSonda_NotasEntradaDialogo(void*, bool) {
  ExecutaExportacao([] {
    const TDialogoSonda& pedido = DialogoPedido();
    TF_NotasEntrada* lista = nullptr;
    Application->CreateForm(lista);
    lista->Show();
    const char* chave = std::getenv("RECV_SONDA_NOTA");
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(chave ? std::atof(chave) : pedido.nota));
    TF_NotasEntradaDetalhe* detalhe = lista->F_NotasEntradaDetalhe;
    Application->Post(detalhe, [detalhe, &pedido] {
      detalhe->PageControl1->SetActivePage(detalhe->*pedido.aba);
      detalhe->PageControl1Change(detalhe->PageControl1);
      TDataSet& linhas = pedido.linhas(*detalhe);
      if (linhas.Active() && !linhas.IsEmpty()) {
        linhas.First();
        (detalhe->*pedido.abre)(nullptr);
      }
    });
    lista->B_AlteraClick(nullptr);
    lista->Release();
    Application->ProcessMessages();
  });
}
