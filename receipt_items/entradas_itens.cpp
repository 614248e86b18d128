/*
 * Hands out the registry entry that pairs the item form's class name with the function that
 * creates it.
 */
#include "receipt_items/entradas_itens.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <array>

std::span<const TEntradaRegistro> EntradasItens() {
  // Static because the returned span only points to this array.
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_Nota_Entrada_Detalhe_Item_Novo", &CriaNotaEntradaDetalheItemNovo},
  }};
  return entradas;
}

extern "C" void RecvEntradasItens() {}
