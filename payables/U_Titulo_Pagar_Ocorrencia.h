#pragma once
// The full text of one occurrence's observation, read-only.
#include "framework/C_Single_Form5.h"

#include "platform/ui/edits.h"

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
public:
  TMemo* mObservacao;

  explicit TF_Titulo_Pagar_Ocorrencia(TComponent* AOwner);

  void FormCreate(TObject* Sender) override;
};
