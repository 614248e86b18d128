/*
 * Holds the class-name table in static storage, so the returned span stays valid, and hands
 * service registration on to RegistraWSMDE.
 */
#include "receipt/entradas_recepcao.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/WS_MDE.h"

#include <array>

std::span<const TEntradaRegistro> EntradasRecepcao() {
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_Nota_Entrada_Detalhe_Novo", &ChamaNotaEntradaDetalheNovo},
  }};
  return entradas;
}

extern "C" void RecvEntradasRecepcao() {}

void RegistraServicosRecepcao() { RegistraWSMDE(); }
