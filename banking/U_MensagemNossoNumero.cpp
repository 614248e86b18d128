#include "banking/U_MensagemNossoNumero.h"

#include "platform/ui/declare.h"

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MensagemNossoNumero");
  SetCaption("Limite da Faixa de Nosso Número atingido ...");
  SetBounds(0, 0, 520, 300);
  B_Sair->SetCaption("&Ok");
  lblMensagem = Add<TLabel>(this, "lblMensagem", {.Bounds = {16, 52, 488, 140}});
  Label1 = Add<TLabel>(this, "Label1",
                       {.Bounds = {16, 200, 488, 60},
                        .Caption = "Observação: Caso não deseje visualizar esta mensagem até que se atualize \r"
                                   "a Faixa de números válidos, acesse o cadastro de Contas Correntes \r"
                                   "e desmarque a opção de \"Exibir aviso de término da faixa\"."});
  for (TLabel* l : {lblMensagem, Label1}) l->SetWordWrap(true);
}
