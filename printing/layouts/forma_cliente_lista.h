#pragma once
// The one-page forms of the calling list's client (Morvanta, Varnesca): header, the items from
// the form's first item line up to the form's limit, the observations line by line right after
// them (however many), totals and carrier, the preview, the note marked printed. Each form's
// unit gives its positions as tables.
#include <span>

#include "printing/layouts/layouts_comum.h"

struct TFormaClienteLista {
  TGeometriaPagina Geometria;
  int PrimeiraLinha;  // the first item's line
  int LimiteItens;
  int ColunaObservacao;
  std::span<const TCampoLayout> Cabecalho;
  std::span<const TCampoLayout> Item;  // lines relative to the item's line
  std::span<const TCampoLayout> Rodape;
};

void ImprimeNotaFormaClienteLista(const TFormaClienteLista& Forma, TComponent* Owner, TRDprint& Impressora,
                                  double Nota);
