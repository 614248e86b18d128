#pragma once
// The correction letters of a note's NF-e (F_CartaCorrecaoEletronica), created by the list per
// command and released after it. An NF-e that is not authorised is refused (the caller's
// steps after it do not run). The letters' list, sending, e-mail and printing come with the
// area that builds them; until then gerenciarCCE says the function is not available yet and
// hands back the number of letters the NF-e has.
#include "framework/C_Single_Form.h"

class TF_CartaCorrecaoEletronica : public TF_Single_Form {
public:
  explicit TF_CartaCorrecaoEletronica(TComponent* AOwner);

  // The NF-e's correction letters; qtdeCCe receives how many the NF-e has. Raises EAbort
  // after the refusal of an NF-e that is not authorised.
  void gerenciarCCE(int id_nota_fiscal, int& qtdeCCe);
};
