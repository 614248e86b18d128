#pragma once
// The second global search dialog (one instance, F_PesquisaGlobal2, for the module's life):
//
//   Variant codigo = F_PesquisaGlobal2->Open("SELECT CODIGO, DESCRICAO FROM ...", 1, 2, 1, pgWordSearch);
//
// Operators, in this order: "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">",
// ">=", "<>". A caller may set DBGrid1->OnDrawColumnCell for the time of the call.
#include "framework/C_PesquisaColunas.h"

class TF_PesquisaGlobal2 : public TF_PesquisaColunas {
public:
  explicit TF_PesquisaGlobal2(TComponent* AOwner);
  ~TF_PesquisaGlobal2() override;

  // Column ResultField (1-based) of the row chosen with OK; Null for any other end.
  // DefaultField and DefaultOperator (1-based) are preselected in the search panel.
  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
