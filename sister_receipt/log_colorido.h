#pragma once
// A progress log shown in a memo whose lines keep their colour and weight: a red line is bold,
// every other colour regular. The memo shows the text; the lines read back as they were
// written (what the clerk saw in red stays red). The document manager keeps its own log in its
// library, which this module does not link.
#include "platform/ui/edits.h"
#include "platform/ui/graphics.h"

#include <string>
#include <vector>

struct TLinhaColorida {
  std::string Texto;
  TColor Cor = clBlack;
  bool Negrito = false;
};

class TLogColorido : public TMemo {
public:
  using TMemo::TMemo;

  void Adiciona(const std::string& texto, TColor cor);
  void Limpa();
  const std::vector<TLinhaColorida>& Linhas() const { return linhas_; }

private:
  std::vector<TLinhaColorida> linhas_;
};
