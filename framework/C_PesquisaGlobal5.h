#pragma once
// The fifth global search dialog (one instance, F_PesquisaGlobal5, for the module's life),
// for the grid-pack screens:
//
//   Variant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
//
// Operators, in this order: "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">",
// ">=", "<>". A column named ROWID is neither shown nor offered. OrderField, when given,
// orders the rows by that column.
#include "framework/C_PesquisaColunas.h"

class TF_PesquisaGlobal5 : public TF_PesquisaColunas {
public:
  explicit TF_PesquisaGlobal5(TComponent* AOwner);
  ~TF_PesquisaGlobal5() override;

  // Column ResultField (1-based) of the row chosen with OK; Null for any other end.
  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
               const std::string& OrderField);

protected:
  TF_PesquisaGlobal5(TComponent* AOwner, std::string nome);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
