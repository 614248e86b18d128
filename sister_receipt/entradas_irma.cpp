#include "sister_receipt/entradas_irma.h"

#include "sister_receipt/U_HistoricoAlteracaoNFEntrada.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"

#include <array>

namespace {

TForm* ChamaHistorico(const TArgumentosChamada& a) {
  ComponentPtr<TF_HistoricoAlteracaoNFEntrada> historico = MakeComponent<TF_HistoricoAlteracaoNFEntrada>(Application);
  historico->SetSequencialNota(StrToFloatDef(a.ChaveNota, 0));
  historico->ShowModal();
  return nullptr;
}

}  // namespace

std::span<const TEntradaRegistro> EntradasNotasEntradaIrma() {
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_HistoricoAlteracaoNFEntrada", &ChamaHistorico},
  }};
  return entradas;
}

void RegistraEntradasNotasEntradaIrma() { RegistraEntradas(EntradasNotasEntradaIrma()); }

extern "C" void RecvEntradasNotasEntradaIrma() {}
