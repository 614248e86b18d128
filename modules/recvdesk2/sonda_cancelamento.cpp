// Test-build probes of the cancellation over the demo rows: RecvSonda_eDocCancelamento opens the
// manager on demo load 86101 with its two reader-shipped notes ticked and the cancellation
// dialog over them (the document server is not called); RecvSonda_ExportacaoProdutosExpedidos
// opens the box transfer alone on two demo orders, RECV_SONDA_PEDIDOS="origin,destination"
// (default 86101,86103).
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "edoc/U_ExportacaoProdutosExpedidos.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"

#include "core/clausula_in.h"
#include "platform/ui/application.h"

#include <cstdlib>
#include <string>

extern "C" {
RECV_EXPORT void RecvSonda_eDocCancelamento(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
    gerenciador->TabSheetNFe->SetTabVisible(false);
    gerenciador->TabSheetRomaneio->SetTabVisible(true);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, Variant(86101.0));
    TQuery& carga = gerenciador->Q_Romaneio;
    carga.Close();
    carga.Open();
    for (carga.First(); !carga.Eof(); carga.Next()) {
      carga.Edit();
      carga.FieldByName("SEL").SetAsInteger(1);
      carga.Post();
    }
    gerenciador->selecionarNFe();
    MostraCancelamentoEDoc(*gerenciador);
  });
}

RECV_EXPORT void RecvSonda_ExportacaoProdutosExpedidos(void*, bool) {
  ExecutaExportacao([] {
    const char* pedidos = std::getenv("RECV_SONDA_PEDIDOS");
    const std::string texto = pedidos && *pedidos ? pedidos : "86101,86103";
    const std::size_t virgula = texto.find(',');
    ComponentPtr<TF_ExportacaoProdutosExpedidos> form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
    F_ExportacaoProdutosExpedidos = form.get();
    form->nedtPedOrigem->SetValue(std::atof(texto.substr(0, virgula).c_str()));
    form->nedtPedDestino->SetValue(virgula == std::string::npos ? 0 : std::atof(texto.substr(virgula + 1).c_str()));
    form->nedtPedOrigemExit(form->nedtPedOrigem);
    form->Edt_ItemOrigemExit(form->Edt_ItemOrigem);
    form->nedtPedDestinoExit(form->nedtPedDestino);
    form->Edt_ItemDestinoExit(form->Edt_ItemDestino);
    form->ShowModal();
  });
}
}
