#include "banking/entradas_banking.h"

#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar.h"

#include <array>

namespace {

TForm* CriaModalidade(const TArgumentosChamada& a) {
  TDataSource* modalidade = F_Titulo_Pagar_Detalhe_Fontes ? &F_Titulo_Pagar_Detalhe_Fontes->ModalidadeFonte() : nullptr;
  TDataSource* titulo = F_Titulo_Pagar ? &F_Titulo_Pagar->DS_TituloPagar : nullptr;
  if (!modalidade || !titulo) return nullptr;
  return NewComponent<TF_Titulo_Pagar_Detalhe_Modalidade>(a.Owner, modalidade, titulo);
}

}  // namespace

std::span<const TEntradaRegistro> EntradasBanking() {
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_Titulo_Pagar_Detalhe_Modalidade", &CriaModalidade},
  }};
  return entradas;
}

void RegistraEntradasBanking() { RegistraEntradas(EntradasBanking()); }

extern "C" void RecvEntradasBanking() {}
