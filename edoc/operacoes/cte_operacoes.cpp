// CT-e sending, resolving and print. All three run on the marked CT-e (the cancellation is
// operacoes/cte_cancelamento.cpp, e-mail and preview cte_documentos.cpp). The print goes to the
// document server's own default printer.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

void TF_eDoc::enviarCTe() { enviarSelecaoCTe(*selecionarCTe()); }

void TF_eDoc::resolverCTe() { resolverSelecaoCTe(*selecionarCTe()); }

void TF_eDoc::imprimeCTe() {
  std::vector<std::string> naoImpressos;
  bool impresso = false;
  habilitarBotoes(false, false);
  TQuery& selecao = *selecionarCTe();
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!", {.Tipo = mtWarning});
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string situacao = Texto(selecao, "SITUACAO");
    // A CT-e issued in a contingency mode prints before its authorisation.
    if (situacao != "A" && situacao != "C" && Inteiro(selecao, "FORMA_EMISSAO") == 1) {
      naoImpressos.push_back(Texto(selecao, "NUMERO_DOCUMENTO"));
      continue;
    }
    // A server exception ends the run; the buttons come back in the caller.
    validaException(Get(CaminhoEDoc("cte/imprime/impressora", {{"chave", Texto(selecao, "CHAVE_ACESSO")}})));
    impresso = true;
  }
  informarResultadoImpressao(naoImpressos, impresso);
}
