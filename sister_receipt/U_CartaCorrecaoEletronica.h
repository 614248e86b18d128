#pragma once
// The correction letters of a note's NF-e (F_CartaCorrecaoEletronica), created by the list per
// command and released after it. The letters' list, sending, e-mail and printing come with
// the area that builds them; until then gerenciarCCE says the function is not available yet
// and hands back the number of letters the NF-e has.
#include "framework/C_Single_Form.h"

class TF_CartaCorrecaoEletronica : public TF_Single_Form {
public:
  explicit TF_CartaCorrecaoEletronica(TComponent* AOwner);

  // The NF-e's correction letters; qtdeCCe receives how many the NF-e has.
  void gerenciarCCE(int id_nota_fiscal, int& qtdeCCe);
};
