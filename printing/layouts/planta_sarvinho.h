#pragma once
// The one-page forms of the Sarvinho plants (Taldrem, Vasquen): header, payable titles in
// fixed slots, at most 20 item and observation lines, totals, carrier and the number at the
// foot; the Taldrem form repeats the items lower on the sheet. Each plant's unit gives its
// positions as tables; the run is shared.
#include <span>
#include <string_view>

#include "printing/layouts/layouts_comum.h"

struct TVagaTitulo {
  int Linha;
  bool Direita;  // the right column of the titles box
};

struct TPlantaSarvinho {
  std::string_view Tag;
  bool TagNosTitulos;  // the titles query carries the tag
  std::span<const TCampoLayout> Cabecalho;
  std::span<const TVagaTitulo> Titulos;
  int LinhaAntesDosItens;                      // the line counter before the first item
  std::span<const TCampoLayout> Item;          // lines relative to the item's line
  std::span<const TCampoLayout> Rodape;        // totals, carrier, the number at the foot
  std::span<const TCampoLayout> ItemRepetido;  // empty: the items are not repeated
  int LinhaAntesDaRepeticao = 0;
};

void ImprimeNotaPlantaSarvinho(const TPlantaSarvinho& Planta, TRDprint& Impressora, double Nota);
