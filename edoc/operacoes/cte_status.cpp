// The CT-e service status as the document server reports it, and the server's CT-e mode.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "edoc/operacoes/cte_leitura.h"
#include "edoc/retorno_edoc.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

void TF_eDoc::consultarStatusCTe() {
  // The disabled button doubles as the guard against a second query while one is running.
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("cte/status"));
    if (verificarCertificadoVencido(resposta)) return;
    validaException(resposta);
    interpretarStatusCTe(resposta.Texto());
    Log.Limpa();
    TimerAtualizaStatus->SetEnabled(true);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

// A caption changes only when the answer carries its value; a piece that is absent leaves the
// label as it was.
void TF_eDoc::interpretarStatusCTe(const std::string& retorno) {
  const TStatusServico s = LerStatusServico(retorno, 4);
  if (s.Ambiente) lblAmbiente->SetCaption(*s.Ambiente);
  if (s.Scan) lblScan->SetCaption(*s.Scan);
  if (s.Sefaz) lblSefaz->SetCaption(*s.Sefaz);
  const int entrada = EntradaModoStatusCTe(retorno);
  // EntradaModoStatusCTe gives -1 for an unknown mode, and the list may be shorter than the four
  // modes it knows. In both cases the current choice stays, and the line after the block follows
  // that choice: the contingency reason shows only for entry 1, FSDA.
  if (entrada >= 0 && entrada < comboModo->Items().Count()) {
    comboModo->SetItemIndex(entrada);
    comboModo->SetTag(entrada);
  }
  GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() == 1);
}

std::string TF_eDoc::retornaModoCTe() {
  const TRespostaEDoc resposta = Get(CaminhoEDoc("cte/modo/getconfig"));
  validaException(resposta);
  // Leaves before any control is touched, so in normal mode the screen stays as it is.
  if (UpperCase(resposta.Texto()).find("MODOOPERACAO=FSDA") == std::string::npos) return "NORMAL";
  // "|" and "#$" read as blanks.
  const std::string& corpo = resposta.Texto();
  std::string texto;
  for (std::size_t i = 0; i < corpo.size(); ++i) {
    // A "#" without "$" after it is kept: "A#$B|C#D" becomes "A B C#D". The length test protects a
    // "#" at the very end.
    if (corpo[i] == '#' && i + 1 < corpo.size() && corpo[i + 1] == '$') {
      texto += ' ';
      ++i;
    } else {
      texto += corpo[i] == '|' ? ' ' : corpo[i];
    }
  }
  const std::size_t a = texto.find("AMBIENTE=");
  // The marker has 9 characters, so a + 9 is the one after the equals sign: "AMBIENTE=2" gives
  // '2', homologation. A missing marker or nothing after it gives a blank, which the caption shows
  // as production.
  const char ambiente = a != std::string::npos && a + 9 < texto.size() ? texto[a + 9] : ' ';
  lblAmbiente->SetCaption(ambiente == '2' ? "Homologação" : "Produção");
  comboModo->SetItemIndex(1);
  comboModo->SetTag(1);
  GroupBoxMotivoContingencia->SetVisible(true);
  return "CONTINGENCIA";
}
