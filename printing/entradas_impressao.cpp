#include "printing/entradas_impressao.h"

#include "platform/base/text.h"
#include "printing/U_NFe.h"
#include "printing/U_Nota_Entrada_Impressao.h"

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

// The print-data dialog on the calling list's note: alive after OK (the caller prints, then
// releases it), released and nullptr after Cancel.
TForm* ChamaNotaEntradaImpressao(const TArgumentosChamada& Argumentos) {
  ComponentPtr<TF_Nota_Entrada_Impressao> form = MakeComponent<TF_Nota_Entrada_Impressao>(Argumentos.Owner);
  if (form->ShowModal() != mrOk) return nullptr;
  return form.release();
}

}  // namespace

std::span<const TEntradaRegistro> EntradasImpressao() {
  static const std::array<TEntradaRegistro, 2> entradas{{
      {"TF_Nota_Entrada_Impressao", &ChamaNotaEntradaImpressao},
      {"TF_NFe", &ChamaNFe},
  }};
  return entradas;
}

void RegistraEntradasImpressao() { RegistraEntradas(EntradasImpressao()); }

extern "C" void RecvEntradasImpressao() {}
