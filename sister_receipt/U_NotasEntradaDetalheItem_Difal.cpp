// The item's ICMS rate difference: the difference proper (rate, base and value, in the group
// "Diferencial de Alíquota", recomputed as the rates, the base and the situations change) and
// its split between the state where the operation starts and the destination, with the
// poverty fund, on the tab "DIFAL" (computed when the clerk presses "Calcular").
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"

#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

namespace {

TQuery& Nota() { return *F_NotasEntrada->MainTable; }

double Dois(double x) { return RoundHalfEven(x, 2); }

}  // namespace

void TF_NotasEntradaDetalheItem::HabilitaAbaDifal() {
  const std::string cfop = MainTable ? Texto(*MainTable, "CODIGO_NATUREZA_OPERACAO") : "";
  const bool interestadual = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
  TabSheet10->SetEnabled(interestadual);
  TabSheet10->SetTabVisible(interestadual);
}

void TF_NotasEntradaDetalheItem::AtualizaDiferencialAliquota() {
  TQuery& item = Item();
  if (!Editando(item) || abrindo_) return;
  item.FieldByName("DIFERENCIAL_ALIQUOTA")
      .SetAsFloat(DiferencialAliquota(item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").Value(),
                                      item.FieldByName("ALIQUOTA_ICMS_INTERNO").Value()));
}

void TF_NotasEntradaDetalheItem::RecalculaDifalSeCompleto() {
  TQuery& item = Item();
  if (!Editando(item) || abrindo_) return;
  for (const char* c :
       {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
    if (Trim(Texto(item, c)).empty()) return;
  CalculaDiferencialAliquota();
}

// The calculation form the shared rules give this item (the form "U" when none is set).
static std::string FormaDifal(TQuery& item) {
  TQuery& nota = Nota();
  const std::string forma = RetornaFormaCalculoDifal(
      Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(nota, "UF_CLIENTE_FORNECEDOR"), Texto(nota, "UF_EMPRESA"),
      Num(nota, "CODIGO_FORNECEDOR"), Num(item, "CODIGO_MATERIAL"), Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"),
      Num(nota, "NATUREZA_ESTABELECIMENTO"), Num(nota, "ENQUADRAMENTO"), Num(item, "ID_CLASSIFICACAO_FISCAL"),
      Num(item, "CODIGO_NATUREZA_OPERACAO"), nota.FieldByName("DATA_ENTRADA").AsDateTime());
  // A supplier row without a form configures nothing more specific.
  return forma.empty() ? "U" : forma;
}

void TF_NotasEntradaDetalheItem::CalculaDiferencialAliquota() {
  TQuery& item = Item();
  if (!Editando(item) || abrindo_) return;
  const std::string forma = FormaDifal(item);
  item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
  if (Num(item, "VALOR_MERCADORIA") <= 0) return;
  double valor = 0, base = 0;
  CalculaDifal(forma, valor, base, Num(item, "BASE_CALCULO_ICMS"), Num(item, "DIFERENCIAL_ALIQUOTA"),
               Num(item, "ALIQUOTA_ESTADO_ORIGEM"), Num(item, "ALIQUOTA_ICMS_INTERNO"),
               chkliberadifaliq->Checked() ? 1 : 0, Num(item, "BASE_DIFERENCIAL_ALIQUOTA"));
  item.FieldByName("VALOR_DIFERENCIAL_ALIQUOTA").SetAsFloat(valor);
  item.FieldByName("BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(base);
}

void TF_NotasEntradaDetalheItem::chkliberadifaliqClick(TObject*) {
  TQuery* item = MainTable;
  if (item && Editando(*item) && !abrindo_ && EditandoNaTela()) {
    const double marca = chkliberadifaliq->Checked() ? 1 : 0;
    if (Num(*item, "LIBERA_BASE_DIF_ALIQUOTA") != marca)
      item->FieldByName("LIBERA_BASE_DIF_ALIQUOTA").SetAsFloat(marca);
    if (!chkliberadifaliq->Checked() && DBEditbasedif->CanFocus()) CalculaDiferencialAliquota();
  }
  HabilitaCampoPorCheck(DBEditbasedif, chkliberadifaliq);
}

void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemEnter(TObject* Sender) { CampoEnter(Sender); }

void TF_NotasEntradaDetalheItem::DBEdit37Enter(TObject* Sender) { CampoEnter(Sender); }

void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemExit(TObject*) {
  aliq_estado_origem_new = Num(Item(), "ALIQUOTA_ESTADO_ORIGEM");
  if (aliq_estado_origem_new == aliq_estado_origem_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDifalSeCompleto();
}

void TF_NotasEntradaDetalheItem::DBEdit37Exit(TObject*) {
  aliq_icms_interno_new = Num(Item(), "ALIQUOTA_ICMS_INTERNO");
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDifalSeCompleto();
}

void TF_NotasEntradaDetalheItem::DBEditbasedifExit(TObject*) {
  AtualizaDiferencialAliquota();
  RecalculaDifalSeCompleto();
}

void TF_NotasEntradaDetalheItem::btnCalculoDifalClick(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  // 1.
  if (Num(item, "DIFAL_VALOR_ICMS_INICIO") <= 0 && Num(item, "DIFAL_VALOR_ICMS_DESTINO") <= 0 &&
      Num(item, "DIFAL_VALOR_COMBATE_POBREZA") <= 0)
    CalculaPartilhaDifal();
  else if (Application->MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                                   MB_ICONQUESTION | MB_YESNO) == IDYES)
    CalculaPartilhaDifal();
  // 2. The PIS/COFINS bases drop the poverty fund under a court order.
  if (Num(Nota(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1 && Num(item, "VALOR_ICMS_DESTACADO_NFE") > 0)
    Recalcula({.atualiza_base_pis_cofins = true,
               .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
               .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
}

void TF_NotasEntradaDetalheItem::CalculaPartilhaDifal() {
  TQuery& item = Item();
  // 1.
  const std::string forma =
      Num(Nota(), "SOLICITAR_BOLETIM_OCORRENCIA") == 1 ? Texto(item, "FORMA_CALCULO_DIFAL") : FormaDifal(item);
  struct TFim {
    TQuery& item;
    const std::string& forma;
    ~TFim() { item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma); }
  } fim{item, forma};
  const auto Define = [&](const char* campo, double valor) { item.FieldByName(campo).SetAsFloat(valor); };
  // 2. An empty share is the destination's whole; no poverty rate is 0 (both saved so).
  if (Num(item, "DIFAL_PERCENTUAL_PARTILHA") == 0) Define("DIFAL_PERCENTUAL_PARTILHA", 100);
  if (Num(item, "DIFAL_PERCENTUAL_POBREZA") <= 0) Define("DIFAL_PERCENTUAL_POBREZA", 0);
  const double D = Num(item, "DIFAL_ALIQUOTA_ICMS_DESTINO"), I = Num(item, "DIFAL_ALIQUOTA_INTERESTADUAL");
  const double B = Num(item, "BASE_CALCULO_ICMS"), P = Num(item, "DIFAL_PERCENTUAL_PARTILHA");
  const double Fp = Num(item, "DIFAL_PERCENTUAL_POBREZA"), RD = Num(item, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  const auto Zera = [&] {
    for (const char* c : {"DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
      Define(c, 0);
  };
  // 3-4.
  if (D <= 0 || I <= 0 || P <= 0) return Zera();
  if (Num(item, "VALOR_MERCADORIA") <= 0) return;
  if (forma != "U") {
    // The double base is the shared split; a destination rate of 100 or more (nothing to gross
    // up by) gives the three values 0.
    TPartilhaDifal v;
    if (PartilhaDifal(forma, Num(item, "VALOR_MERCADORIA"), B, I, D, RD, Fp, P, v) !=
        TResultadoPartilhaDifal::Calculada)
      return Zera();
    Define("DIFAL_BASE_ICMS_DESTINO", v.BaseDestino);
    Define("DIFAL_VALOR_COMBATE_POBREZA", v.ValorPobreza);
    Define("DIFAL_VALOR_ICMS_DESTINO", v.ValorDestino);
    Define("DIFAL_VALOR_ICMS_INICIO", v.ValorInicio);
    return;
  }
  // 5-6. The single base: the poverty fund is taken on the unreduced destination base.
  const double dif = DiferencialAliquota(Variant(D), Variant(I));
  const double base0 = CalculaBaseDifal(forma, B, dif, I, D, 0, 0);
  const double valor0 = CalculaValorDifal(forma, B, dif, I, D, base0);
  const double inicio = Dois(I * B / 100);
  Define("DIFAL_BASE_ICMS_DESTINO", base0);
  double q = valor0;
  if (RD > 0) {
    const double b = Redonda(base0 - RD * base0 / 100, 2);
    q = Dois(D / 100 * b) - inicio;
  }
  Define("DIFAL_VALOR_ICMS_DESTINO", Dois(P / 100 * q));
  Define("DIFAL_VALOR_ICMS_INICIO", Dois((100 - P) / 100 * q));
  Define("DIFAL_VALOR_COMBATE_POBREZA", Fp <= 0 ? 0 : Dois(Fp / 100 * base0));
}

void TF_NotasEntradaDetalheItem::tbDifalShow(TObject*) {
  if (edtDifaBaseCalcUFTermino->CanFocus()) edtDifaBaseCalcUFTermino->SetFocus();
}
