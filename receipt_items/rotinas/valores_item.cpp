/*
 * Computes an item's amounts and writes them back into the row that is being edited. The gross
 * total less discount gives the goods value, which feeds the item total and the DIFAL split, or
 * gives the unit price back when none was typed. The functions keep no state of their own, so each
 * works from what the row holds when it is called.
 */
#include "receipt_items/rotinas/valores_item.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "platform/db/dataset.h"
#include "platform/db/field_values.h"
#include "platform/ui/control.h"
#include "platform/ui/message_box.h"

void CalculaValorMercadoria(TDataSet& Item, double bruto, TWinControl* Desconto) {
  if (Num(Item, "VALOR_DESCONTO_ITEM") > bruto) {
    MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.", mtWarning, {mbOK});
    Item.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(0);
    if (Desconto->CanFocus()) Desconto->SetFocus();
  }
  const double percentual = Num(Item, "PERCENTUAL_DESCONTO_ITEM");
  // A percentage wins over the typed value: 200 at 10 % takes off 20, whatever VALOR_DESCONTO_ITEM
  // holds.
  const double desconto = percentual != 0 ? bruto * percentual / 100 : Num(Item, "VALOR_DESCONTO_ITEM");
  // A gross of zero keeps a goods value typed by hand, from which the unit price can still be
  // derived.
  if (bruto != 0) Item.FieldByName("VALOR_MERCADORIA").SetAsFloat(bruto - desconto);
}

void CalculaValorTotal(TDataSet& Item) {
  Item.FieldByName("VALOR_TOTAL")
      .SetAsFloat(Num(Item, "VALOR_MERCADORIA") + Num(Item, "VALOR_IPI") + Num(Item, "VALOR_ICMS_ST"));
}

void CalculaValorUnitarioItem(TDataSet& Item) {
  if (Num(Item, "VALOR_MERCADORIA") <= 0 || Num(Item, "VALOR_UNITARIO_ITEM") > 0) return;
  const double percentual = Num(Item, "PERCENTUAL_DESCONTO_ITEM");
  const double quantidade = Num(Item, "QUANTIDADE_CONVERSAO");
  if (quantidade == 0 || percentual >= 100) return;
  // A goods value of 90 at 10 % is 90 / 0.9 = 100 gross; over a quantity of 4 the price is 25.
  const double bruto = percentual <= 0 ? Num(Item, "VALOR_MERCADORIA") + Num(Item, "VALOR_DESCONTO_ITEM")
                                       : Num(Item, "VALOR_MERCADORIA") / ((100 - percentual) / 100);
  Item.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(bruto / quantidade);
}

void GravaPartilhaDifal(TDataSet& Item, const std::string& Forma, bool SoMudancas, TWinControl* AliquotaDestino) {
  const auto grava = [&](const char* campo, double v) { Item.FieldByName(campo).SetAsFloat(v); };
  const double destino = Num(Item, "DIFAL_ALIQUOTA_ICMS_DESTINO");
  TPartilhaDifal p;
  const TResultadoPartilhaDifal r =
      PartilhaDifal(Forma, Num(Item, "VALOR_MERCADORIA"), Num(Item, "BASE_CALCULO_ICMS"),
                    Num(Item, "DIFAL_ALIQUOTA_INTERESTADUAL"), destino, Num(Item, "DIFAL_ALIQUOTA_REDUCAO_DESTINO"),
                    Num(Item, "DIFAL_PERCENTUAL_POBREZA"), Num(Item, "DIFAL_PERCENTUAL_PARTILHA"), p);
  // The share and poverty percentage as used are stored, so the row shows them.
  if (!SoMudancas || Num(Item, "DIFAL_PERCENTUAL_PARTILHA") != p.Partilha)
    grava("DIFAL_PERCENTUAL_PARTILHA", p.Partilha);
  // A null is written even when the percentage used is 0, so the row shows it.
  if (!SoMudancas || Item.FieldByName("DIFAL_PERCENTUAL_POBREZA").IsNull() ||
      Num(Item, "DIFAL_PERCENTUAL_POBREZA") != p.Pobreza)
    grava("DIFAL_PERCENTUAL_POBREZA", p.Pobreza);
  // Without goods, the earlier DIFAL base and values stay in the row.
  if (r == TResultadoPartilhaDifal::SemMercadoria) return;
  grava("DIFAL_BASE_ICMS_DESTINO", p.BaseDestino);
  grava("DIFAL_VALOR_ICMS_DESTINO", p.ValorDestino);
  grava("DIFAL_VALOR_ICMS_INICIO", p.ValorInicio);
  grava("DIFAL_VALOR_COMBATE_POBREZA", p.ValorPobreza);
  if (r == TResultadoPartilhaDifal::Calculada) return;
  if (destino <= 0) MessageDlg("A Alíquota UF Término não foi informada.\rPor Favor Verifique!", mtWarning, {mbOK});
  // A rate of 100 or more gets the focus without the warning.
  if ((destino <= 0 || destino >= 100) && AliquotaDestino->CanFocus()) AliquotaDestino->SetFocus();
}
