#pragma once
// The one-page forms built like the Dulvastro firm's (Dulvastro, Quelmor): company 3's notes to
// its own layout, the note's supplier, the items from the form's first item line, the
// observations in slices of 133 characters after one blank line, at most 20 item and
// observation lines, totals and carrier, the note marked printed. Each form's unit gives its
// positions as tables.
#include <span>

#include "printing/layouts/layouts_comum.h"

struct TFormaDulvastro {
  int Linhas;              // the page's lines
  int LinhaAntesDosItens;  // the line counter before the first item
  std::span<const TCampoLayout> Cabecalho;
  std::span<const TCampoLayout> Item;    // lines relative to the item's line
  std::span<const TCampoLayout> Rodape;  // totals, carrier, volumes
};

void ImprimeNotaFormaDulvastro(const TFormaDulvastro& Forma, TComponent* Owner, TRDprint& Impressora, double Nota);
