#pragma once
// The notice that an account's range of nosso números has ended or is about to.
#include "framework/C_Single_Form5.h"

#include "platform/ui/labels.h"

class TF_MensagemNossoNumero : public TF_Single_Form5 {
public:
  TLabel* lblMensagem;
  TLabel* Label1;

  explicit TF_MensagemNossoNumero(TComponent* AOwner);
};

inline TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;
