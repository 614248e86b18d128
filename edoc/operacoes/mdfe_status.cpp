// The MDF-e page on the manager: the service status and issue mode, the page's selection, its
// marks and its restoring after an operation, and the buttons that hand the selection to the
// manifests' operations (TOperacoesMDFe).
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_mdfe.h"
#include "edoc/selecao_pagina.h"

#include "core/caminhos_edoc.h"
#include "edoc/operacoes/mdfe_leitura.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// Server replies and grid marks drive this part of the form. Status and mode requests go out
// through Get, must pass validaException, and the status reply sets comboModo, whose index later
// decides what formaEmissaoMDFe returns. The ids of marked Q_MDFe rows are put under key 1 of
// NORVA.CLAUSULA_IN, and the statement below reads them back into Q_MDFeSelecionado. Key 1 and
// that query are shared, so each selecionarMDFe call replaces the selection before it.
// restaurarSelecaoMDFe works the other way, from a selection back to marks.
constexpr const char* kSqlMDFeSelecionado =
    "SELECT /*PRG #8213*/ M.*, 1 SEL, 'MDF' ESPECIE,\n"
    "       SUBSTR(NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,\n"
    "       COALESCE(M.TOTAL_QUANTIDADE_CTE, 0) + COALESCE(M.TOTAL_QUANTIDADE_CT, 0) + "
    "COALESCE(M.TOTAL_QUANTIDADE_NFE, 0)\n"
    "         + COALESCE(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOCUMENTOS,\n"
    "       TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') DATA_HORA_EVENTO\n"
    "  FROM NORVA_FIS.MDFE M\n"
    " WHERE M.ID_MDFE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY M.NUMERO_MDFE, M.ID_MDFE";

}  // namespace

// Does nothing while the button is disabled, so a repeated call sends no second request before the
// timer has enabled it again.
void TF_eDoc::consultarStatusMDFe() {
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    // 1.
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("mdfe/status"));
    // 2. The status timer enables the button again.
    if (!verificarCertificadoVencido(resposta)) {
      // Has to run before the text is read, so that an error reply is not parsed as a status.
      validaException(resposta);
      lerStatusMDFe(resposta.Texto());
      Log.Limpa();
      TimerAtualizaStatus->SetEnabled(true);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 3.
    throw Exception(e.what());
  }
}

void TF_eDoc::lerStatusMDFe(const std::string& retorno) {
  const TStatusMDFe status = LerTextoStatusMDFe(retorno);
  lblAmbiente->SetCaption(status.Ambiente);
  comboModo->SetItemIndex(status.Normal ? 0 : 1);
  // The Tag keeps the index the server reported, while ItemIndex follows later choices in the
  // combo.
  comboModo->SetTag(comboModo->ItemIndex());
  GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() == 1);
  lblSefaz->SetCaption(status.Sefaz);
}

void TF_eDoc::alterarModoMDFe(const std::string& descricao) {
  try {
    // 1.
    Log.Limpa();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("mdfe/modo", {{"modo", descricao}}));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(resposta);
    validarModo(resposta.Texto());
    // 2.
    if (UpperCase(descricao) != "NORMAL") {
      GroupBoxMotivoContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 3.
    MessageDlg(
        "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + std::string(e.what()),
        mtError, {mbOK});
    // Reads the mode back from the server, because after a failed change the combo may show a mode
    // that was not accepted.
    consultarStatusMDFe();
  }
}

// The marks by the shown manifest numbers (operacoes/selecao_grade.cpp).
void TF_eDoc::marcarTodosMDFe(int valor) { reabrirEMarcar(Q_MDFe, "NUMERO_MDFE", valor); }

void TF_eDoc::inverterSelecaoMDFe() { marcarPorNumero(Q_MDFe, "NUMERO_MDFE", -1); }

// Returns the form's own query, so callers must not free it, and a pointer from an earlier call
// sees the new rows. With Q_MDFe closed, key 1 stays empty and the result is open but has no rows.
TQuery* TF_eDoc::selecionarMDFe() {
  LimpaClausulaIn(1);
  if (Q_MDFe.Active()) {
    InsereMarcadosNaClausula(Q_MDFe, "ID_MDFE", 1);
  }
  Q_MDFeSelecionado.Close();
  Q_MDFeSelecionado.SQL.SetText(kSqlMDFeSelecionado);
  Q_MDFeSelecionado.Open();
  return &Q_MDFeSelecionado;
}

TFormaEmissao TF_eDoc::formaEmissaoMDFe() const {
  if (comboModo->ItemIndex() == 1) return {2, "CONTINGENCIA", ""};
  return {1, "NORMAL", ""};
}

std::string TF_eDoc::motivoContingencia() const { return ComboBoxMotivoContingencia->Text(); }

// The ids are copied out first, since the rollback and the reopening of the grid come before the
// marks are set again. A null or closed selection only refreshes the grid.
void TF_eDoc::restaurarSelecaoMDFe(TQuery* selecao) {
  try {
    std::vector<double> ids;
    if (selecao && selecao->Active())
      for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(Num(*selecao, "ID_MDFE"));
    if (BaseModulo().InTransaction()) BaseModulo().Rollback();
    Q_MDFe.Close();
    Q_MDFe.Open();
    try {
      for (const double id : ids) {
        // A manifest that the reopened grid no longer lists is passed over, and the others are
        // still marked.
        if (!Q_MDFe.Locate("ID_MDFE", Variant(id), {})) continue;
        Q_MDFe.Edit();
        Q_MDFe.FieldByName("SEL").SetAsInteger(1);
        Q_MDFe.Post();
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // The marks stop where marking failed.
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clBlack);
  }
}

void TF_eDoc::btnEncerraClick(TObject*) { MDFe().encerrarFacade(); }

void TF_eDoc::btnInserirCondutorClick(TObject*) {
  // Called for its effect on key 1 and Q_MDFeSelecionado; the returned pointer is not needed.
  selecionarMDFe();
  MDFe().incluirCondutorMDFe();
}

void TF_eDoc::btnObservacaoMDFeClick(TObject*) {
  // 1.
  MDFe().verificaSelecaoObservacaoMDFe(*selecionarMDFe());
  // 2.
  TQuery* selecao = selecionarMDFe();
  // Only the first selected manifest, in number order, gives its id to the notes window.
  selecao->First();
  abrirObservacoes(0, 0, Num(*selecao, "ID_MDFE"));
  // 3.
  ChamaEntrada("TF_eDocObservacao", {.Owner = this, .Empresa = static_cast<int>(empresaAtual()), .Modal = true});
}
