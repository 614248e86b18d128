#include "printing/entradas_impressao.h"

#include "platform/base/text.h"
#include "printing/U_NFe.h"

#include <array>
#include <cstdlib>

namespace {

// The lists' protocol: the form owned by the caller, the unit's reference set, shown, one
// note generated, the form released whatever happened.
TForm* ChamaNFe(const TArgumentosChamada& Argumentos) {
  ComponentPtr<TF_NFe> form = MakeComponent<TF_NFe>(Argumentos.Owner);
  F_NFe = form.get();
  struct Solta {
    ~Solta() { F_NFe = nullptr; }
  } solta;
  form->Show();
  TNronf notas;
  notas[1] = std::atoll(Trim(Argumentos.ChaveNota).c_str());
  form->gerarNFe(notas, 1, Argumentos.Tipo, -1, 1);
  return nullptr;
}

}  // namespace

std::span<const TEntradaRegistro> EntradasImpressao() {
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_NFe", &ChamaNFe},
  }};
  return entradas;
}

void RegistraEntradasImpressao() { RegistraEntradas(EntradasImpressao()); }

extern "C" void RecvEntradasImpressao() {}
