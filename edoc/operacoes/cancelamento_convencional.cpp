// The printing panel of a company without NF-e: the cancellation of printed (conventional)
// notes, "Integral" (the note is not printed again) or "Formulário" (it is), through the
// cancellation dialog and the database step the electronic cancellation shares, and the
// panel's buttons while it runs.
#include "edoc/U_eDoc.h"

#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  btnCancelaIntegral->SetEnabled(habilitar);
  btnCancelaFormulario->SetEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
  btnDocumentosConvencional->SetEnabled(habilitar || habilitarCasoException);
  btnComprovanteConvencional->SetEnabled(habilitar || habilitarCasoException);
}

void TF_eDoc::BtnCancelaIntegralClick(TObject*) { cancelarImpressao(0); }
void TF_eDoc::BtnCancelaFormularioClick(TObject*) { cancelarImpressao(1); }

void TF_eDoc::cancelarImpressao(int pImprime) {
  TQuery* selecao = nullptr;
  try {
    // 1.
    selecao = selecionarNFe();
    const std::vector<double> notas = verificaSelecaoCancelamento(*selecao);
    // 2.
    if (MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      vImprimeCancelamento = pImprime;
      habilitaControlesImpressao(false, false);
      try {
        gerenciaCancelamento(*selecao, notas);
      } catch (...) {
        vImprimeCancelamento = 0;
        throw;
      }
      vImprimeCancelamento = 0;
      // 3.
      if (cancelamento_.cancelamento_nota && TabSheetNFe->TabVisible()) {
        GroupBoxCancelamento->SetVisible(true);
        GroupBoxCancelamento->SetHeight(50);
      }
    }
  } catch (const EAbort&) {
    habilitaControlesImpressao(true, false);
    throw;
  } catch (const std::exception& e) {
    // 4.
    if (selecao) atualizarSelecao(selecao);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
  // 5.
  habilitaControlesImpressao(true, false);
}
