// The MDF-e service status and issue mode, and the selection marks of the MDF-e page.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "edoc/operacoes/mdfe_leitura.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

void TF_eDoc::consultarStatusMDFe() {
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    // 1.
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    const TRespostaEDoc resposta = Get(CaminhoEDoc("mdfe/status"));
    // 2. The status timer enables the button again.
    if (!verificarCertificadoVencido(resposta)) {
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
    consultarStatusMDFe();
  }
}

// The marks by the shown manifest numbers (operacoes/selecao_grade.cpp).
void TF_eDoc::marcarTodosMDFe(int valor) { reabrirEMarcar(Q_MDFe, "NUMERO_MDFE", valor); }

void TF_eDoc::inverterSelecaoMDFe() { marcarPorNumero(Q_MDFe, "NUMERO_MDFE", -1); }
