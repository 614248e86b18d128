/*
 * Offers a column search with its own operator order and returns one value of the chosen row. Open
 * delegates the dialog to Pesquisa and reads the value before FechaPesquisa, which runs on success
 * and failure alike.
 */
#include "framework/C_PesquisaGlobal2.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* AOwner)
    : TF_PesquisaColunas(AOwner, "F_PesquisaGlobal2",
                         {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}, false) {}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
  if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style) {
  Variant resultado;
  try {
    // Cancelling skips ValorDaLinha, so resultado keeps its initial value.
    if (Pesquisa(SQL, DefaultField, DefaultOperator, Style, {}) == mrOk) resultado = ValorDaLinha(ResultField);
  } catch (...) {
    FechaPesquisa();
    throw;
  }
  FechaPesquisa();
  return resultado;
}
