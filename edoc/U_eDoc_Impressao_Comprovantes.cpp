#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_eDoc_Impressao_Comprovantes");
  SetCaption("Impressão Comprovantes");
  SetWidth(300);
  SetHeight(150);
  B_Imprime->SetCaption("Im&prime");
  cbxComprovanteEntrega =
      Add<TCheckBox>(this, "cbxComprovanteEntrega", {.Bounds = {16, 52, 250, 20}, .Caption = "Comprovante de Entrega"});
  cbxRelacaoCanhotos =
      Add<TCheckBox>(this, "cbxRelacaoCanhotos", {.Bounds = {16, 80, 250, 20}, .Caption = "Relação de Canhotos"});
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  cbxComprovanteEntrega->SetChecked(true);
  cbxRelacaoCanhotos->SetChecked(true);
}

// Both print buttons come here: the pressed one decides screen or printer.
void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TObject* Sender) {
  if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
    MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK});
    return;
  }
  vVisualiza = Sender == B_Visualiza;
  SetModalResult(mrOk);
}
