/*
 * Appending a line stores it and shows it in the memo; black passes as the default colour.
 */
#include "sister_receipt/log_colorido.h"

void TLogColorido::Adiciona(const std::string& texto, TColor cor) {
  linhas_.push_back({texto, cor, cor == clRed});
  AddLine(texto, {cor == clBlack ? clDefault : cor, cor == clRed});
}

void TLogColorido::Limpa() {
  linhas_.clear();
  Lines().Clear();
  SetLineLooks({});
}
