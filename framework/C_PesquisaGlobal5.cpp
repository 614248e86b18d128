/*
 * Offers a column search with "Iniciado" as the first operator and an optional row order. Open
 * turns the order field into SQL, lets Pesquisa run the dialog and reads the chosen value before
 * FechaPesquisa.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "framework/pesquisa_sql.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* AOwner) : TF_PesquisaGlobal5(AOwner, "F_PesquisaGlobal5") {}

// Lets a descendant reuse this setup under its own component name.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* AOwner, std::string nome)
    : TF_PesquisaColunas(AOwner, std::move(nome),
                         {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}, true) {}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
  if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const std::string& OrderField) {
  Variant resultado;
  try {
    // This conversion sits inside the try, so an exception from it also reaches FechaPesquisa.
    const std::string ordem = OrderField.empty() ? std::string() : NomeColunaSQL(OrderField);
    if (Pesquisa(SQL, DefaultField, DefaultOperator, Style, ordem) == mrOk) resultado = ValorDaLinha(ResultField);
  } catch (...) {
    FechaPesquisa();
    throw;
  }
  FechaPesquisa();
  return resultado;
}
