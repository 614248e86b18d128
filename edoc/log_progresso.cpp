#include "edoc/log_progresso.h"

void TLogProgresso::Adiciona(const std::string& texto, TColor cor) {
  linhas_.push_back({texto, cor, cor != clBlack});
  // A text of several lines is drawn in its colour throughout.
  if (memo_) memo_->AddLine(texto, {cor == clBlack ? clDefault : cor, cor != clBlack});
}

void TLogProgresso::Limpa() {
  linhas_.clear();
  if (!memo_) return;
  memo_->Lines().Clear();
  memo_->SetLineLooks({});
}

std::string TLogProgresso::Texto() const {
  std::string texto;
  for (const TLinhaLog& l : linhas_) texto += (texto.empty() ? "" : "\n") + l.Texto;
  return texto;
}
