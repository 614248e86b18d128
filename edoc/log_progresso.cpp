#include "edoc/log_progresso.h"

void TLogProgresso::Adiciona(const std::string& texto, TColor cor) {
  linhas_.push_back({texto, cor, cor != clBlack});
  if (memo_) memo_->Lines().Add(texto);
}

void TLogProgresso::Limpa() {
  linhas_.clear();
  if (memo_) memo_->Lines().Clear();
}

std::string TLogProgresso::Texto() const {
  std::string texto;
  for (const TLinhaLog& l : linhas_) texto += (texto.empty() ? "" : "\n") + l.Texto;
  return texto;
}
