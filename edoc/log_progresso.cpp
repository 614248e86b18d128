#include "edoc/log_progresso.h"

#include "platform/base/string_list.h"

#include <algorithm>

void TLogProgresso::Adiciona(const std::string& texto, TColor cor) {
  linhas_.push_back({texto, cor, cor != clBlack});
  if (!memo_) return;
  memo_->Lines().Add(texto);
  // A text of several lines is drawn in its colour throughout.
  std::vector<TMemoLineLook> looks;
  for (const TLinhaLog& l : linhas_) {
    TStringList partes;
    if (!l.Texto.empty()) partes.SetText(l.Texto);
    looks.insert(looks.end(), std::max(1, partes.Count()), {l.Cor == clBlack ? clDefault : l.Cor, l.Negrito});
  }
  memo_->SetLineLooks(std::move(looks));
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
