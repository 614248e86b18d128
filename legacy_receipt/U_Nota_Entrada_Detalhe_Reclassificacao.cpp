// The reclassification webhook, announced from inside the note's save: closing sends "I",
// reopening "D"; a failure fails the save, so the close or reopen is rolled back with it.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/call_registry.h"
#include "core/lookup_routines.h"
#include "core/reclassificacao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

void TF_Nota_Entrada_Detalhe::enviaReclassificacaoNota(int op) {
  if (op != 0) return;
  if (!RecursoIntegracaoConfigurado("ZentrovaWebhooks", "Reclassificacao")) return;
  if (Tipo_Operacao != "I" && Tipo_Operacao != "D") return;
  if (EnviaWebHooks != "S") return;
  if (!existemItensEntradaComposto(ChaveNota())) return;
  try {
    // Until the integrations are in the module the call cannot be made: the save fails
    // rather than closing without the announcement.
    if (!CriaReclassificacao) throw Exception(std::string(MensagemFuncaoIndisponivel));
    std::unique_ptr<IReclassificacao> reclassificacao = CriaReclassificacao();
    const std::string resposta =
        reclassificacao->Post_Reclassificacao(FormatFloat("0", ChaveNota()), Tipo_Operacao, "NF", "N");
    if (resposta != "OK") throw Exception(resposta);
    EnviaWebHooks.assign(1, 'N');  // the one announcement of this save
  } catch (const Exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks " + e.Message());
  }
}
