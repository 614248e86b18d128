#include "printing/entradas_impressao.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "printing/U_NFe.h"
#include "printing/U_Nota_Entrada_Impressao.h"
#include "printing/U_Rel_Nota_Avulsa_Certificado.h"
#include "printing/U_Rel_Nota_Entrada_Unica.h"
#include "printing/U_Relatorio_Recibo_Nota.h"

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

// The single-note report dialog on the calling list's note, modally, released after.
TForm* ChamaRelNotaEntradaUnica(const TArgumentosChamada& Argumentos) {
  ComponentPtr<TF_Rel_Nota_Entrada_Unica> form = MakeComponent<TF_Rel_Nota_Entrada_Unica>(Argumentos.Owner);
  form->ShowModal();
  return nullptr;
}

// The receipt of note ChaveNota: the receiving user (Documento) confirmed by the caller, the
// copies (Tipo) chosen in the caller's print dialog; printed once and released.
TForm* ChamaRelatorioReciboNota(const TArgumentosChamada& Argumentos) {
  ComponentPtr<TF_Relatorio_Recibo_Nota> recibo = MakeComponent<TF_Relatorio_Recibo_Nota>(Argumentos.Owner);
  for (TppLabel* l : {recibo->QRLabel9, recibo->QRLabel20, recibo->QRLabel21, recibo->QRLabel22}) l->Caption = "";
  const std::int64_t nota = StrToInt(Trim(Argumentos.ChaveNota));
  for (TQuery* q : {&recibo->Q_Recibo, &recibo->Q_Ordem_Compra, &recibo->Q_Autorizante, &recibo->Q_Executor}) {
    q->Close();
    q->ParamByName("sequencial_nota").SetAsInteger(nota);
    q->Open();
  }
  recibo->QRLabel22->Caption = Argumentos.Documento;
  recibo->QuickRep1.PrinterSetup.Copies = static_cast<int>(StrToIntDef(Trim(Argumentos.Tipo), 1));
  recibo->Print();
  return nullptr;
}

// The certificate and guide dialog for the NF-e ChaveNota (its ID_NOTA_FISCAL) of company
// Empresa: the outgoing note that NF-e belongs to (none for another kind of note: key 0, so
// the print finds no products) and the company's city and name, shown modally, released.
TForm* ChamaRelNotaAvulsaCertificadoInspecao(const TArgumentosChamada& Argumentos) {
  ComponentPtr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> form =
      MakeComponent<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Argumentos.Owner);
  form->CodigoEmpresa = Argumentos.Empresa;
  auto nota = Consulta(
      "SELECT NOTA.SEQUENCIAL_NOTA_SAIDA, NOTA.NOTA_SAIDA\n"
      "  FROM NORVA_MAT.NOTA_SAIDA NOTA\n"
      " WHERE NOTA.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
      {{"ID_NOTA_FISCAL", Variant(StrToFloat(Trim(Argumentos.ChaveNota)))}});
  if (!nota->IsEmpty()) {
    form->SequencialNotaSaida = Num(*nota, "SEQUENCIAL_NOTA_SAIDA");
    form->NotaSaida = Num(*nota, "NOTA_SAIDA");
  }
  auto empresa = Consulta(
      "SELECT CIDADE || ' - ' || UF CIDADE, RAZAO_SOCIAL NOME_EMPRESA\n"
      "  FROM NORVA_FIS.EMPRESA\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", Argumentos.Empresa}});
  if (!empresa->IsEmpty()) {
    form->CIDADE = Texto(*empresa, "CIDADE");
    form->NOME_EMPRESA = Texto(*empresa, "NOME_EMPRESA");
  }
  form->ShowModal();
  return nullptr;
}

}  // namespace

std::span<const TEntradaRegistro> EntradasImpressao() {
  static const std::array<TEntradaRegistro, 5> entradas{{
      {"TF_Nota_Entrada_Impressao", &ChamaNotaEntradaImpressao},
      {"TF_Rel_Nota_Entrada_Unica", &ChamaRelNotaEntradaUnica},
      {"TF_Relatorio_Recibo_Nota", &ChamaRelatorioReciboNota},
      {"TF_NFe", &ChamaNFe},
      {"TF_Rel_Nota_Avulsa_Certificado_Inspecao", &ChamaRelNotaAvulsaCertificadoInspecao},
  }};
  return entradas;
}

void RegistraEntradasImpressao() { RegistraEntradas(EntradasImpressao()); }

extern "C" void RecvEntradasImpressao() {}
