// Issue modes, service status and contingency of the manager.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "core/config_routines.h"
#include "core/edoc_conexao.h"
#include "core/rotinas_tela.h"
#include "edoc/retorno_edoc.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <cstdio>
#include <optional>

namespace {

// Only shown to the user: whether an entry is refused is decided by marcadoresModo_, not by this
// suffix.
constexpr const char* kMarcaDesabilitado = " (Desabilitado)";

// While this holds, atualizarStatusServico and consultarStatusServicoNFe return without asking the
// server.
bool PaisSemStatus() { return RetornaConfig("CODIGO_PAIS_EMPRESA").AsInteger() == 5860; }

}  // namespace

TFormaEmissao TF_eDoc::formaEmissaoAtual() const {
  TFormaEmissao f;
  const std::string texto = comboModo->ItemIndex() >= 0 ? comboModo->Items()[comboModo->ItemIndex()] : std::string();
  // FS-DA is known by its position because desabilitarItemModo may add a suffix to its caption.
  // The other modes go by caption, and whatever matches none, an empty selection included, counts
  // as Normal.
  if (comboModo->ItemIndex() == 1)
    f = {5, "FS-DA", ""};
  else if (texto == "SVC-AN")
    f = {6, "SVC-AN", ""};
  else if (texto == "SVC-RS")
    f = {7, "SVC-RS", ""};
  else if (texto == "EPEC")
    f = {4, "EPEC", ""};
  else
    f = {1, "Normal", ""};
  return f;
}

void TF_eDoc::carregarModosNFe() {
  // Opened first because the third entry's caption comes from the SVC column of this row.
  abrirParametros(empresaAtual());
  // The order matters: the other methods take entry 0 as Normal and entry 1 as FS-DA, and
  // validarStatus selects by the position EntradaModoStatus gives.
  comboModo->SetItems(TStringList({"Normal", "FS-DA", Texto(Q_Parametros, "SVC"), "EPEC"}));
  // The marks are cleared together with the captions. A mark left at 1 would make
  // desabilitarItemModo return early and leave the new caption without its suffix.
  marcadoresModo_.assign(4, 0);
  comboModo->SetItemIndex(0);
  // The tag holds the last accepted entry, the one comboModoChange goes back to after a refused
  // choice.
  comboModo->SetTag(0);
  if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, 1, true);
}

// Normal and FS-DA keep the positions they have in the NF-e list, so the same combo handlers serve
// both.
void TF_eDoc::carregarModosCTe() {
  comboModo->SetItems(TStringList({"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
  marcadoresModo_.assign(4, 0);
  comboModo->SetItemIndex(0);
  comboModo->SetTag(0);
  if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, 1, true);
}

void TF_eDoc::carregarModosMDFe() {
  comboModo->SetItems(TStringList({"Normal", "Contingência"}));
  marcadoresModo_.assign(2, 0);
  comboModo->SetItemIndex(0);
}

void TF_eDoc::carregarModosNFSe() {
  comboModo->SetItems(TStringList({"Normal"}));
  marcadoresModo_.assign(1, 0);
  comboModo->SetItemIndex(0);
}

// Marks an entry as refused, with a suffix on its caption and a 1 in marcadoresModo_. With Ativo
// false, or an index outside the list, nothing changes; the carregarModos methods remove a mark by
// rebuilding the list.
void TF_eDoc::desabilitarItemModo(TComboBox* Combo, int Indice, bool Ativo) {
  if (!Ativo || Indice < 0 || Indice >= Combo->Items().Count()) return;
  if (static_cast<int>(marcadoresModo_.size()) < Combo->Items().Count())
    marcadoresModo_.resize(Combo->Items().Count(), 0);
  // A second call for the same entry would add the suffix twice.
  if (marcadoresModo_[Indice] == 1) return;
  TStringList itens = Combo->Items();
  // Remembered so that the same entry is still chosen after the list is replaced.
  const int escolha = Combo->ItemIndex();
  TStringList novos;
  for (int i = 0; i < itens.Count(); ++i) novos.Add(i == Indice ? itens[i] + kMarcaDesabilitado : itens[i]);
  Combo->SetItems(novos);
  Combo->SetItemIndex(escolha);
  marcadoresModo_[Indice] = 1;
  // The chosen entry has itself become refused, so there is no accepted one to go back to;
  // comboModoChange takes -1 as entry 0.
  if (escolha == Indice) Combo->SetTag(-1);
}

// An index outside the marks, such as -1 for no selection, counts as enabled.
bool TF_eDoc::itemModoDesabilitado(int Indice) const {
  return Indice >= 0 && Indice < static_cast<int>(marcadoresModo_.size()) && marcadoresModo_[Indice] == 1;
}

bool TF_eDoc::permiteContingenciaFSDA(double CodigoEmpresa) {
  auto q = Consulta(
      "SELECT /*PRG #8203*/ NVL(PERMITE_CONTIGENCIA_FSDA, 1) FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", Variant(CodigoEmpresa)}});
  // FS-DA is allowed unless the company's row says otherwise: no row permits it, and so does a
  // null, which the query turns into 1.
  return q->IsEmpty() || q->Fields(0).AsInteger() == 1;
}

void TF_eDoc::comboModoSelect(TObject* Sender) {
  // The change handler goes first because it sets escolhaRecusada_, which the close-up handler
  // reads.
  comboModoChange(Sender);
  comboModoCloseUp(Sender);
}

void TF_eDoc::comboModoChange(TObject*) {
  escolhaRecusada_ = false;
  if (vPermiteContigenciaFSDA) return;
  const int nova = comboModo->ItemIndex();
  if (itemModoDesabilitado(nova)) {
    // The selection is put back on the next lines, so this flag is what still tells
    // comboModoCloseUp that a refused entry was picked. With the tag at 0 and entry 1 refused, the
    // combo returns to 0 with the flag set.
    escolhaRecusada_ = true;
    const long anterior = comboModo->Tag();
    comboModo->SetItemIndex(anterior >= 0 ? static_cast<int>(anterior) : 0);
  } else {
    comboModo->SetTag(nova);
  }
}

void TF_eDoc::comboModoCloseUp(TObject*) {
  if (!vPermiteContigenciaFSDA && (comboModo->ItemIndex() == 1 || escolhaRecusada_)) {
    // Flag, selection and tag are reset before Recusa, which aborts: nothing after it runs, so
    // neither the question nor the mode change is reached.
    escolhaRecusada_ = false;
    comboModo->SetItemIndex(0);
    comboModo->SetTag(0);
    Recusa("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.", {.Tipo = mtWarning});
  }
  if (MessageDlg("Deseja realmente mudar o Modo de Transmissão?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    alterarModoEmissao();
}

void TF_eDoc::alterarModoEmissao() {
  if (paginaCTeAtiva()) {
    alterarModoCTe(formaEmissaoCTe().descricao);
  } else if (paginaMDFeAtiva()) {
    alterarModoMDFe(formaEmissaoMDFe().descricao);
  } else {
    const TFormaEmissao forma = formaEmissaoAtual();
    // The EPEC control is set again whether the change succeeds or throws; the exception then goes
    // on to the caller.
    try {
      alterarModoNFe(forma.descricao);
    } catch (...) {
      HabilitarControleContingenciaEPEC(true);
      throw;
    }
    HabilitarControleContingenciaEPEC(true);
  }
}

// Logs what follows the first delimiter, or the whole answer when there is none. It refuses
// nothing itself: the callers run validaException first.
void TF_eDoc::validarModo(const std::string& retorno) {
  // An empty delimiter is ruled out first, since searching for an empty text would match at
  // position 0.
  const std::size_t p = delimitador.empty() ? std::string::npos : retorno.find(delimitador);
  exibirLog(Trim(p == std::string::npos ? retorno : retorno.substr(p + delimitador.size())), clBlack);
}

void TF_eDoc::alterarModoNFe(const std::string& descricao) {
  // The server's words carry no hyphen: "SVC-AN" is sent as "SVCAN". Normal and EPEC go as they
  // are.
  std::string palavra = descricao;
  if (descricao == "FS-DA")
    palavra = "FSDA";
  else if (descricao == "SVC-AN")
    palavra = "SVCAN";
  else if (descricao == "SVC-RS")
    palavra = "SVCRS";
  try {
    Log.Limpa();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("nfe/modo", {{"modo", palavra}}));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(resposta);
    validarModo(resposta.Texto());
    if (UpperCase(descricao) != "NORMAL") {
      GroupBoxMotivoContingencia->SetVisible(true);
      MessageDlg(
          "Modo de Emissão alterado com sucesso para Contingência " + descricao + "\rInforme o Motivo da Contingência.",
          mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + descricao, mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
    MessageDlg(
        "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + std::string(e.what()),
        mtError, {mbOK});
    // When this query goes through, validarStatus sets the combo to the mode the server reports.
    // What it throws reaches alterarModoEmissao.
    consultarStatusServicoNFe();
  }
}

void TF_eDoc::alterarModoCTe(const std::string& descricao) {
  // Takes every hyphen out of the description: "SVC-RS" becomes "SVCRS" and "FS-DA" becomes
  // "FSDA".
  std::string palavra;
  for (char c : descricao)
    if (c != '-') palavra += c;
  palavra = Trim(palavra);
  try {
    Log.Limpa();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("cte/modo", {{"modo", palavra}}));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(resposta);
    validarModo(resposta.Texto());
    // Out of FS-DA the server's status tells whether the new mode is in operation.
    if (comboModo->ItemIndex() != 1) consultarStatusCTe();
    // Here only FS-DA asks for a reason, while alterarModoNFe asks for one in every mode but
    // Normal.
    if (UpperCase(descricao) == "FS-DA") {
      GroupBoxMotivoContingencia->SetVisible(true);
      MessageDlg(
          "Modo de Emissão alterado com sucesso para Contingência " + descricao + "\rInforme o Motivo da Contingência.",
          mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + descricao, mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
    MessageDlg(
        "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + std::string(e.what()),
        mtError, {mbOK});
  }
}

void TF_eDoc::btnAtualizaStatusClick(TObject*) { atualizarStatusServico(); }

// Asks for the status of the active page's document, the NF-e being the case when no other page is
// active. A failure is written to the log in red, without a dialog.
void TF_eDoc::atualizarStatusServico() {
  if (PaisSemStatus()) return;
  try {
    if (paginaMDFeAtiva())
      consultarStatusMDFe();
    else if (paginaCTeAtiva())
      consultarStatusCTe();
    else if (paginaNFSeAtiva())
      ajustarStatusNFSe();
    else
      consultarStatusServicoNFe();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::consultarStatusServicoNFe() {
  // The button doubles as a lock: it is disabled as a query starts, so further calls return at
  // once until it is enabled again.
  if (PaisSemStatus() || !btnAtualizaStatus->Enabled()) return;
  const std::string modo = formaEmissaoAtual().descricao;
  // In these two modes no query is made, as a good answer would rebuild the list and replace the
  // chosen mode.
  if (modo == "FS-DA" || modo == "EPEC") return;
  try {
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("nfe/status"));
    if (!verificarCertificadoVencido(resposta)) {
      // The list is rebuilt before the answer is read, because validarStatus selects an entry by
      // its position in it.
      carregarModosNFe();
      const std::string texto = validarStatus(resposta.Texto());
      if (texto != "EPEC") {
        validaException(resposta);
        // Starts the wait after which TimerAtualizaStatusTimer enables the button again and stops
        // itself.
        TimerAtualizaStatus->SetEnabled(true);
      } else {
        TimerAtualizaStatus->SetEnabled(false);
      }
      Log.Limpa();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

// Shows the server's status on the form and answers its mode, or an empty text when the answer has
// none. Values missing from the answer leave their labels as they were.
std::string TF_eDoc::validarStatus(const std::string& retorno) {
  const TStatusServico s = LerStatusServico(retorno, 4);
  if (s.Ambiente) lblAmbiente->SetCaption(*s.Ambiente);
  const std::string modo = s.Modo.value_or("");
  const int entrada = EntradaModoStatus(modo);
  // A mode with no entry in the current list leaves the selection and its tag alone.
  if (entrada >= 0 && entrada < comboModo->Items().Count()) {
    comboModo->SetItemIndex(entrada);
    comboModo->SetTag(entrada);
  }
  GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() != 0);
  if (s.Scan) lblScan->SetCaption(*s.Scan);
  if (s.Sefaz) lblSefaz->SetCaption(*s.Sefaz);
  return modo;
}

// The counterpart of validarStatus for callers without the screen: it fills the structure and
// touches no control. Members the answer does not give keep the caller's values.
void TF_eDoc::ValidarStatusNFeParametros(const std::string& retorno, TStatusNFCe& result) {
  const TStatusServico s = LerStatusServico(retorno, 13);
  if (s.Ambiente) result.Ambiente = *s.Ambiente;
  const int codigo = CodigoModoStatus(s.Modo.value_or(""));
  if (codigo >= 0) result.Modo = codigo;
  if (s.Scan) result.SitScan = *s.Scan;
  if (s.Sefaz) result.SitSefaz = *s.Sefaz;
}

void TF_eDoc::ConsultarStatusNFe(TMemo* mmFita, TStatusNFCe& result) {
  try {
    const TRespostaEDoc resposta = Get(CaminhoEDoc("nfe/status"));
    if (!verificarCertificadoVencido(resposta)) {
      validaException(resposta);
      ValidarStatusNFeParametros(resposta.Texto(), result);
    }
    // The answer is added to the tape even when the certificate check stopped it from being read;
    // mmFita may be null.
    if (mmFita) mmFita->Lines().Add("   " + resposta.Texto());
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

void TF_eDoc::ConsultarStatusNFeParametros(std::string& result) {
  // Declared outside the try so the handler can still hand over the text of an answer
  // validaException refused. When the request itself failed, the result is empty.
  std::optional<TRespostaEDoc> resposta;
  try {
    resposta = Get(CaminhoEDoc("nfe/status"));
    if (!verificarCertificadoVencido(*resposta)) {
      validaException(*resposta);
      result = resposta->Texto();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    result = resposta ? resposta->Texto() : std::string();
    throw Exception(e.what());
  }
}

void TF_eDoc::ConsultaFormaEmissaoNFE(std::string& result) { result = Get(CaminhoEDoc("nfe/modo/config")).Texto(); }

void TF_eDoc::ConsultaFormaEmissaoNFCE(std::string& result) { result = Get(CaminhoEDoc("nfce/modo/config")).Texto(); }

// Changes the mode without touching the combo, the log or the reason box. An empty mode sends no
// request.
void TF_eDoc::AlterarModoNFeParametros(const std::string& modo) {
  if (modo.empty()) return;
  const std::string palavra = modo == "FS-DA" ? "FSDA" : modo;
  try {
    Get(CaminhoEDoc("nfe/modo", {{"modo", palavra}}));
    if (UpperCase(modo) != "NORMAL")
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\r", mtInformation, {mbOK});
    else
      MessageDlg("Modo de Emissão alterado com sucesso para " + modo, mtInformation, {mbOK});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg("Problemas ao alterar Modo!\r" + std::string(e.what()), mtError, {mbOK});
  }
}

void TF_eDoc::exibirFalhaComunicacao(bool Exibir, const std::string& Texto) {
  // Long texts, from 100 bytes up, are set small and left-aligned to fit; shorter ones are large,
  // bold and centred, with two empty lines above.
  if (Texto.size() > 99) {
    MemoMensagemFalhaComunicacao->Font()->SetSize(8);
    MemoMensagemFalhaComunicacao->Font()->SetStyle({});
    alinhamentoFalha_ = taLeftJustify;
    MemoMensagemFalhaComunicacao->SetText(Texto);
  } else {
    MemoMensagemFalhaComunicacao->Font()->SetSize(12);
    MemoMensagemFalhaComunicacao->Font()->SetStyle({fsBold});
    alinhamentoFalha_ = taCenter;
    MemoMensagemFalhaComunicacao->SetText("\r\n\r\n" + Texto);
  }
  pnlStatusComunicacaoManager->SetVisible(Exibir);
  habilitarBotoes(!Exibir, pnlStatusComunicacaoManager->Visible());
  GroupBoxProgresso->SetVisible(!Exibir);
  GroupBoxEdoc->SetVisible(!Exibir);
}

// Starts or stops the periodic check for pending EPEC documents. Asking for true has effect only
// when the company's row has ATIVA_CONTROLE_EPEC at 1; otherwise the timer is stopped.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
  if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
  if (!Q_Parametros.IsEmpty() && Inteiro(Q_Parametros, "ATIVA_CONTROLE_EPEC") == 1) {
    const int intervalo = Inteiro(Q_Parametros, "CONTROLE_EPEC_INTERVALO");
    if (intervalo == 0) {
      // Stopped here because Recusa aborts and the last line of the method is not reached.
      TimerStandBy->SetEnabled(false);
      Recusa("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!",
             {.Tipo = mtWarning});
    }
    // The setting is in minutes and the timer in milliseconds: 5 becomes 300000.
    TimerStandBy->SetInterval(static_cast<unsigned>(intervalo) * 60000u);
  } else {
    Habilitar = false;
  }
  TimerStandBy->SetEnabled(Habilitar);
}

void TF_eDoc::TimerStandByTimer(TObject*) { TrataIndicadoresContingencia(formaEmissaoAtual()); }

void TF_eDoc::TimerAtualizaStatusTimer(TObject*) {
  btnAtualizaStatus->SetEnabled(true);
  TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao) {
  if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
  // The alert is updated only in Normal mode (code 1), the mode btnContingenciaClick requires for
  // transmitting.
  if (Forma_Emissao.codigo != 1 || Q_Parametros.IsEmpty() || Inteiro(Q_Parametros, "ATIVA_CONTROLE_EPEC") != 1) return;
  auto mostra = [&](long contagem) {
    std::string legenda = "Documentos em Contingência não Autorizados: %s (Transmitir)";
    legenda.replace(legenda.find("%s"), 2, std::to_string(contagem));
    lblTextoDocumentosPendentes->SetCaption(legenda);
    pnlAlerta->SetVisible(contagem > 0);
    pnlAlerta->SetEnabled(contagem > 0);
  };
  try {
    // Counts the company's pending notes issued under EPEC, whose code in formaEmissaoAtual is 4.
    // Characters 21 and 22 of the access key are the document model, 55 for the NF-e.
    auto q = Consulta(
        "SELECT /*PRG #8203*/ COUNT(*) FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE CODIGO_EMPRESA = :EMPRESA AND CHAVE_ACESSO IS NOT NULL\n"
        "   AND SUBSTR(CHAVE_ACESSO, 21, 2) = '55' AND SITUACAO = 'P' AND FORMA_EMISSAO = 4",
        {{"EMPRESA", Q_Parametros.FieldByName("CODIGO_EMPRESA").Value()}});
    mostra(q->Fields(0).AsInteger());
  } catch (...) {
    // Hides the alert when the count fails, so an earlier number does not stay on screen, and then
    // lets the exception go on.
    mostra(0);
    throw;
  }
}

void TF_eDoc::btnContingenciaClick(TObject*) {
  // Recusa aborts, so the EPEC list opens only from Normal mode.
  if (UpperCase(formaEmissaoAtual().descricao) != "NORMAL")
    Recusa("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique",
           {.Tipo = mtWarning});
  ChamaEntrada("TF_eDocContingenciaEPEC", {.Owner = this, .Modal = true});
}
