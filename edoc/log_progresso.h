#pragma once
// The document manager's progress log: each line keeps its colour and weight (bold unless
// black) beside the memo that shows the text, so the line a run wrote in red reads back red.
#include "platform/ui/edits.h"
#include "platform/ui/graphics.h"

#include <string>
#include <vector>

struct TLinhaLog {
  std::string Texto;
  TColor Cor = clBlack;
  bool Negrito = false;
};

class TLogProgresso {
public:
  void Vincula(TMemo* memo) { memo_ = memo; }
  void Adiciona(const std::string& texto, TColor cor);
  void Limpa();
  const std::vector<TLinhaLog>& Linhas() const { return linhas_; }
  // Every line's text joined by "\n" (what the clerk reads).
  std::string Texto() const;

private:
  TMemo* memo_ = nullptr;
  std::vector<TLinhaLog> linhas_;
};
