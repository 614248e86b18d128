// Test-build probe of the manager's point-of-sale operations over the demo day of company 1:
// a small form with the PDV's tape; RECV_SONDA_PDV names the operation and the demo coupon
// ("Enviar:<id>", default the cash coupon 86901; "Cancelar:<id>"; "Status"), run as a
// point-of-sale host runs it (setarParametrosEDocNFCe for the coupon's PDV, then the
// operation) against the document server of the parameters (edoc_stub); the tape is shown.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/module_query.h"
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_nfce.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"

#include <cstdlib>
#include <string>

namespace {

class TF_SondaPDV : public TForm {
public:
  TRichEdit* mmFita;

  explicit TF_SondaPDV(TComponent* owner) : TForm(owner) {
    SetName("F_SondaPDV");
    SetCaption("PDV - Fita de Operações");
    SetWidth(760);
    SetHeight(520);
    SetPosition(poScreenCenter);
    mmFita = Add<TRichEdit>(this, "mmFita", {.Align = alClient, .ReadOnly = true});
  }
};

double PdvDoCupom(double cupom) {
  auto q = NovaConsulta("SELECT SEQUENCIAL_PDV FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID");
  q->ParamByName("ID").SetAsFloat(cupom);
  q->Open();
  return q->Eof() ? 0 : q->Fields(0).AsFloat();
}

}  // namespace

extern "C" {
RECV_EXPORT void RecvSonda_eDocPDV(void*, bool) {
  ExecutaExportacao([] {
    const char* pedido = std::getenv("RECV_SONDA_PDV");
    const std::string texto = pedido && *pedido ? pedido : "Enviar:86901";
    const std::size_t dois = texto.find(':');
    const std::string operacao = texto.substr(0, dois);
    const double cupom = dois == std::string::npos ? 0 : std::atof(texto.c_str() + dois + 1);
    ComponentPtr<TF_SondaPDV> fita = MakeComponent<TF_SondaPDV>(nullptr);
    ComponentPtr<TF_eDoc> manager = MakeComponent<TF_eDoc>(nullptr);
    manager->NFCe().setarParametrosEDocNFCe(1, tcDBE, cupom > 0 ? PdvDoCupom(cupom) : 0, oePDV);
    try {
      if (operacao == "Enviar") {
        manager->NFCe().EnviarNFCe(cupom, fita->mmFita, {1, "Normal", ""}, teNFCE);
      } else if (operacao == "Cancelar") {
        auto q = NovaConsulta("SELECT CHAVE_ACESSO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID");
        q->ParamByName("ID").SetAsFloat(cupom);
        q->Open();
        manager->NFCe().CancelarNFCe(cupom, q->Fields(0).AsString(), "Cliente desistiu da compra no caixa",
                                     fita->mmFita, "CAIXA01", teNFCE);
      } else if (operacao == "Status") {
        manager->NFCe().ConsultarStatusNFCe(fita->mmFita);
      }
    } catch (const EAbort&) {
      // A refusal already showed its box; the tape shows what ran.
    }
    fita->ShowModal();
  });
}
}
