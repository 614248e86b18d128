/*
 * Connects the banking forms to the rest of the program, which creates them by class name or calls
 * them through core. A table pairs each class name with a creating function, and registration
 * hands over the table and then fills core's slip-call variables with the banking functions. Those
 * variables have to be set before core uses them.
 */
#include "banking/entradas_banking.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_PlugBoleto.h"
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "banking/textos_boleto.h"
#include "core/impressao_boleto_edoc.h"
#include "payables/U_Titulo_Pagar.h"

#include <array>

namespace {

// Needs the payable detail sources and the payable list to exist already; if either is absent, no
// form is made and the caller gets null.
TForm* CriaModalidade(const TArgumentosChamada& a) {
  TDataSource* modalidade = F_Titulo_Pagar_Detalhe_Fontes ? &F_Titulo_Pagar_Detalhe_Fontes->ModalidadeFonte() : nullptr;
  TDataSource* titulo = F_Titulo_Pagar ? &F_Titulo_Pagar->DS_TituloPagar : nullptr;
  if (!modalidade || !titulo) return nullptr;
  return NewComponent<TF_Titulo_Pagar_Detalhe_Modalidade>(a.Owner, modalidade, titulo);
}

// The slip run as the document manager drives it: the dialog with the interface it reads.
class TImpressaoBoletoEDoc : public TF_eDocImpressaoBoleto, public IImpressaoBoletoEDoc {
public:
  using TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto;
  void DefineEmpresa(double Valor) override { Empresa = Valor; }
  void DefineEnviaBoletoApenasSeNaoExistir(int Valor) override { EnviaBoletoApenasSeNaoExistir = Valor; }
  // The class name in the call is needed: without it the method would call itself without end.
  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) override {
    return TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(Operacao, Enviar, SomenteLinhaDigitavel);
  }
  // Hands out the form's own query, not a copy, so the reference is good only while the form
  // lives.
  TQuery& Duplicata() override { return Q_Duplicata; }
  TppReport& RelatorioDuplicata() override { return ppRpDuplicata; }
};

TForm* CriaImpressaoBoleto(const TArgumentosChamada& a) {
  auto* form = NewComponent<TImpressaoBoletoEDoc>(a.Owner);
  form->Empresa = a.Empresa;
  return form;
}

// The slip-registration calls the document manager makes through core.
void RegistraPlugBoletoEDoc() {
  TextoDadosBoletoEDoc = kTextoBoletoLaser;
  IncluiBoletosPlugBoletoEDoc = &IncluiBoletosPlugBoleto;
  ConsultaBoletoPlugBoletoEDoc = &ConsultaBoletoPlugBoleto;
  ImprimeBoletosPlugBoletoEDoc = &ImprimeBoletosPlugBoleto;
}

}  // namespace

std::span<const TEntradaRegistro> EntradasBanking() {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static const std::array<TEntradaRegistro, 2> entradas{{
      {"TF_Titulo_Pagar_Detalhe_Modalidade", &CriaModalidade},
      {"TF_eDocImpressaoBoleto", &CriaImpressaoBoleto},
  }};
  return entradas;
}

void RegistraEntradasBanking() {
  RegistraEntradas(EntradasBanking());
  RegistraPlugBoletoEDoc();
}

extern "C" void RecvEntradasBanking() {}
