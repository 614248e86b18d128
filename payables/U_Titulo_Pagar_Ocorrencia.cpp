/*
 * Shows a single read-only memo that fills the form; FormCreate empties it, so the text has to be
 * put in after creation.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include "platform/ui/declare.h"

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Titulo_Pagar_Ocorrencia");
  SetCaption("Observação");
  SetBounds(0, 0, 480, 260);
  mObservacao = Add<TMemo>(this, "mObservacao", {.Align = alClient, .ReadOnly = true});
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  mObservacao->Lines().Clear();
}
