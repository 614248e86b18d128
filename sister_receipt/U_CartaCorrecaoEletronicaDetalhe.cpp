/*
 * Lets the clerk type the text of a correction letter and follow its sending in a coloured log. OK
 * hands the work to the list form's enviarCCE, then reads the outcome back through getcStat and
 * getcStatusEmail. The window closes itself only after a registered letter.
 */
#include "sister_receipt/U_CartaCorrecaoEletronicaDetalhe.h"

#include "sister_receipt/U_CartaCorrecaoEletronica.h"

#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// The list is held by reference and must outlive this dialog.
TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(TComponent* AOwner,
                                                                     TF_CartaCorrecaoEletronica& lista)
    : TF_DetailGrid5(AOwner), lista_(lista) {
  SetName("F_CartaCorrecaoEletronicaDetalhe");
  SetCaption("Carta de Correcao Eletrônica Detalhe");
  SetWidth(760);
  SetHeight(520);
  B_Novo->SetVisible(false);
  B_Novo->SetEnabled(false);
  Novo1->SetEnabled(false);
  Novo1->SetVisible(false);
  B_Grava->SetCaption("&OK");
  PosicionaBotao(B_Grava, 0);
  PosicionaBotao(B_Sair, 1);
  B_Grava->SetHint("Enviar a Carta de Correção");

  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Align = alTop, .Height = 200, .Caption = "Texto da Correção"});
  cxMemoTextoCorrecao = Add<TMemo>(this, "cxMemoTextoCorrecao", {.Parent = GroupBox1, .Align = alClient});
  GroupBox2 = Add<TGroupBox>(this, "GroupBox2", {.Align = alClient, .Caption = "Progresso da Operação"});
  logProgresso = Add<TLogColorido>(this, "logProgresso", {.Parent = GroupBox2, .Align = alClient, .ReadOnly = true});
  SetActiveControl(cxMemoTextoCorrecao);
}

// Exit is switched together with OK and the text, so a call with false must be followed by one
// with true before the clerk can leave by that button.
void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar) {
  B_Grava->SetEnabled(habilitar);
  B_Sair->SetEnabled(habilitar);
  cxMemoTextoCorrecao->SetEnabled(habilitar);
}

void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario() {
  cxMemoTextoCorrecao->Lines().Clear();
  logProgresso->Limpa();
}

void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick(TObject* Sender) {
  lista_.enviarCCE(Sender);
  // enviarCCE shows its own errors and returns nothing, so the status code is the only sign of
  // success.
  if (lista_.getcStat() != "135") return;  // the log stays for the clerk to read
  // A failed e-mail does not undo the registration; only the e-mail needs repeating.
  if (lista_.getcStatusEmail())
    MessageDlg("Carta de Correção enviada com sucesso! ", mtInformation, {mbOK});
  else
    MessageDlg(std::string("Carta de Correção enviada com sucesso! ") + "\r" +
                   "ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário. Por favor execute o reenvio de "
                   "e-mail manualmente na tela anterior.",
               mtWarning, {mbOK});
  Close();
}
