// The item's quantities and values kept consistent, and its average unit cost over the note
// and the notes of its complement chain.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"

#include "core/config_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"

#include <cmath>
#include <set>
#include <utility>

namespace {
// Writes one field as a floating-point number; the dataset must already be in edit or insert
// state.
void Define(TDataSet& d, const char* campo, double valor) { d.FieldByName(campo).SetAsFloat(valor); }
}  // namespace

// Goods value of the item: purchase quantity times unit price, rounded to cents, less the
// discount. With 10 units at 20.00 and a 10 percent discount, the gross is 200.00 and
// VALOR_MERCADORIA becomes 180.00.
void TF_NotasEntradaDetalheItem::Valor_Total_Item(TObject*) {
  TQuery& item = Item();
  const double bruto = Redonda(Num(item, "QUANTIDADE_CONVERSAO") * Num(item, "VALOR_UNITARIO_ITEM"), 2);
  const double percentual = Num(item, "PERCENTUAL_DESCONTO_ITEM");
  // A percentage other than zero wins over the stored discount amount, which is read only when the
  // percentage is 0.
  const double desconto = percentual != 0 ? percentual * bruto / 100 : Num(item, "VALOR_DESCONTO_ITEM");
  // A gross of 0 leaves the goods value untouched, so an amount entered without a unit price is
  // kept and Valor_Unitario_Item can still work back from it.
  if (bruto != 0) Define(item, "VALOR_MERCADORIA", bruto - desconto);
}

// Adds IPI and ICMS ST to the goods value. The discount is already inside VALOR_MERCADORIA, so it
// must not be taken off again here, and Valor_Total_Item has to run first when quantity or price
// changed.
void TF_NotasEntradaDetalheItem::Valor_Total(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  Define(item, "VALOR_TOTAL", Num(item, "VALOR_MERCADORIA") + Num(item, "VALOR_IPI") + Num(item, "VALOR_ICMS_ST"));
}

// With a purchase quantity of 0 there is no unit value to derive: it stays as it was.
void TF_NotasEntradaDetalheItem::Valor_Unitario_Item(TObject*) {
  // Inverse of Valor_Total_Item: gets the unit price from the goods value, and only when there is
  // a goods value and no positive price yet, so an existing price is not replaced.
  TQuery& item = Item();
  const double mercadoria = Num(item, "VALOR_MERCADORIA");
  if (mercadoria <= 0 || Num(item, "VALOR_UNITARIO_ITEM") > 0) return;
  const double percentual = Num(item, "PERCENTUAL_DESCONTO_ITEM");
  // Undoes the discount to get back to the gross. A goods value of 180 with 10 percent off gives
  // 180 / 0.9 = 200; without a percentage the discount amount is added back.
  const double bruto =
      percentual <= 0 ? Num(item, "VALOR_DESCONTO_ITEM") + mercadoria : mercadoria / ((100 - percentual) / 100);
  const double quantidade = Num(item, "QUANTIDADE_CONVERSAO");
  if (quantidade == 0) return;
  Define(item, "VALOR_UNITARIO_ITEM", bruto / quantidade);
}

// Adds the cost and stock quantity of one line to the running totals, which the caller must start
// at zero. Valor_Unitario passes either the item on screen or a row of Q_NF_Item, so both datasets
// must offer the same field names, header amounts included.
void TF_NotasEntradaDetalheItem::CustoItemNota(TDataSet& Linha, double& Total, double& Quantidade) {
  const double mercadoria = Num(Linha, "VALOR_MERCADORIA");
  const double totalNota = Num(Linha, "TOTAL_PRODUTOS_NOTA");
  // The line's share of the note's goods, in percent, spreads the header amounts. A line of 200 in
  // a note of 1000 has share 20 and takes 10 of a freight of 50. A note total of 0 gives share 0,
  // so no header amount reaches the line.
  const double parte = totalNota != 0 ? mercadoria * 100 / totalNota : 0;
  const double descontoNota = Num(Linha, "DESCONTOS_NOTA") * parte / 100;
  const double despesasNota = Num(Linha, "DESPESAS_ACESSORIAS_NOTA") * parte / 100;
  const double freteNota = Num(Linha, "FRETE_NOTA") * parte / 100;
  const double pDesconto = Num(Linha, "PERCENTUAL_DESCONTO");
  const double descontoItem = pDesconto != 0 ? pDesconto * mercadoria / 100 : Num(Linha, "VALOR_DESCONTO");
  const double pAcrescimo = Num(Linha, "PERCENTUAL_ACRESCIMO");
  const double acrescimoItem = pAcrescimo != 0 ? pAcrescimo * mercadoria / 100 : Num(Linha, "VALOR_ACRESCIMO");
  // Taxes the company takes as credit are not a cost. Each credit counts only when its flag is 1
  // and is subtracted from the total below.
  const double creditoIpi = Num(Linha, "CREDITA_IPI") == 1 ? mercadoria * Num(Linha, "IPI") / 100 : 0;
  double creditoIcms = 0;
  if (Num(Linha, "CREDITA_ICMS") == 1) {
    // The credit is taken on the reduced base only: a base reduced to nothing gives none.
    const double liquido = mercadoria - descontoNota - descontoItem + acrescimoItem;
    // A net value of 1000 with a reduction of 20 percent leaves a base of 800; at an ICMS rate of
    // 18 the credit is 144.
    const double base = liquido - liquido * Num(Linha, "REDUCAO_ICMS") / 100;
    creditoIcms = Num(Linha, "ICMS") * base / 100;
  }
  const double creditoPis = Num(Linha, "CREDITA_PIS") == 1 ? Num(Linha, "VALOR_PIS_NFE") : 0;
  const double creditoCofins = Num(Linha, "CREDITA_COFINS") == 1 ? Num(Linha, "VALOR_COFINS_NFE") : 0;
  double diferencial = 0;
  if (Num(Linha, "CREDITA_DIFERENCIAL_ALIQUOTA") == 1) {
    CalculaDiferencialAliquota();
    diferencial = Num(Linha, "VALOR_DIFERENCIAL_ALIQUOTA");
  }
  Total += Num(Linha, "VALOR_IPI") + mercadoria - creditoIpi - creditoIcms - creditoPis - creditoCofins +
           acrescimoItem - descontoItem - descontoNota + despesasNota + freteNota + Num(Linha, "VALOR_ICMS_ST") +
           diferencial;
  // The divisor is the stock quantity, not the purchase quantity, so the resulting average is per
  // stock unit.
  Quantidade += Num(Linha, "QUANTIDADE_UND");
}

// Both walks of the complement chain stop at a note they have already passed.
void TF_NotasEntradaDetalheItem::Valor_Unitario(TObject*) {
  // VALOR_UNITARIO is written at the end, so nothing is calculated unless the item is being
  // inserted or edited.
  if (!MainTable || !MainTable->Active() || !Editando(*MainTable)) return;
  TQuery& item = Item();
  TQuery& nota = *F_NotasEntrada->MainTable;
  const double propria = Num(nota, "SEQUENCIAL_NOTA_ENTRADA");
  double chave = propria;
  double empresa = Num(nota, "CODIGO_EMPRESA");
  // The category's return flag decides whether the partner key is the client or the supplier.
  double devolucao = BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(DEVOLUCAO, 0)", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
                         .AsFloat();
  double parceiro = devolucao != 0 ? Num(nota, "CODIGO_CLIENTE") : Num(nota, "CODIGO_FORNECEDOR");
  // Runs one step query from the current note and moves the key, company, partner and return flag
  // to the note found. On an empty result they stay as they were, so the second walk can start
  // where the first ended.
  const auto Segue = [&](TQuery& q) {
    q.Close();
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("DEVOLUCAO").SetAsFloat(devolucao);
    q.ParamByName("CLI_FOR").SetAsFloat(parceiro);
    q.Open();
    if (q.IsEmpty()) return false;
    chave = Num(q, "SEQUENCIAL_NOTA_ENTRADA");
    empresa = Num(q, "CODIGO_EMPRESA");
    parceiro = Num(q, "COD_CLI_FOR");
    devolucao = Num(q, "DEVOLUCAO");
    return true;
  };
  std::set<double> vistas{chave};
  // First walk goes to the far end of the chain and adds nothing. From own note A through B to C,
  // it stops at C; the second walk then costs C, B and A once each.
  while (Segue(Q_NF_Complementar) && vistas.insert(chave).second) {}
  double total = 0, quantidade = 0;
  // The way back passes the same notes, so the first walk's marks must go or the loop would break
  // at once.
  vistas.clear();
  do {
    if (!vistas.insert(chave).second) break;
    // Other notes are read from the database, while the own note uses the item on screen, whose
    // edits may not be saved yet.
    if (chave != propria) {
      Q_NF_Item.Close();
      Q_NF_Item.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
      Q_NF_Item.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
      Q_NF_Item.Open();
      if (!Q_NF_Item.IsEmpty()) CustoItemNota(Q_NF_Item, total, quantidade);
    } else {
      // Copies the header amounts into the item under the names CustoItemNota reads, such as FRETE
      // into FRETE_NOTA; CODIGO_EMPRESA keeps its name.
      for (const char* c : {"CODIGO_EMPRESA", "TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "FRETE"}) {
        const std::string destino = std::string(c) == "CODIGO_EMPRESA" ? c : std::string(c) + "_NOTA";
        item.FieldByName(destino).SetValue(nota.FieldByName(c).Value());
      }
      CustoItemNota(item, total, quantidade);
    }
  } while (Segue(Q_NF_Origem));
  // Avoids a division by zero: without any stock quantity the unit value equals the total cost.
  if (quantidade == 0) quantidade = 1;
  Define(item, "VALOR_UNITARIO", total / quantidade);
}

// The order matters: the total and the unit cost both read the goods value that the first call
// writes.
void TF_NotasEntradaDetalheItem::DBEdit3Exit(TObject* Sender) {
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
}

// Leaves the goods value as it stands and refreshes only what depends on it.
void TF_NotasEntradaDetalheItem::DBEdit15Exit(TObject* Sender) {
  Valor_Total(Sender);
  Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit6Exit(TObject* Sender) { Valor_Unitario(Sender); }

void TF_NotasEntradaDetalheItem::DBEdit13Exit(TObject* Sender) {
  TQuery& item = Item();
  const double compra = Num(item, "QUANTIDADE_CONVERSAO");
  // Converts only when the purchase quantity differs from Qtde_Old at four decimals, so passing
  // through the field does not overwrite a stock quantity set by hand. With a factor of 12, a
  // purchase of 5 gives 60 in stock.
  if (compra != 0 && Redonda(compra, 4) != Qtde_Old) {
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ norva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual",
        {{"cod_material", item.FieldByName("CODIGO_MATERIAL").Value()},
         {"unidade", item.FieldByName("CODIGO_UNIDADE_MEDIDA").Value()}});
    Qtde_Conv = Num(*q, "FATOR_CONVERSAO") * compra;
    Define(item, "QUANTIDADE_UND", Qtde_Conv);
  }
  Valor_Total_Item(Sender);
  Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit2Exit(TObject* Sender) {
  TQuery& item = Item();
  double inteira = 0;
  // A converted quantity with a fraction gives way to the stock quantity in the field, so the step
  // below then writes back the same value.
  if (std::modf(Qtde_Conv, &inteira) > 0) Qtde_Conv = Num(item, "QUANTIDADE_UND");
  // Purchase quantity changed but stock quantity equal to it: the converted quantity is put back.
  // With 5 bought, 5 in stock and Qtde_Conv at 60, stock becomes 60.
  if (Redonda(Num(item, "QUANTIDADE_CONVERSAO"), 4) != Qtde_Old &&
      Num(item, "QUANTIDADE_UND") == Num(item, "QUANTIDADE_CONVERSAO")) {
    Define(item, "QUANTIDADE_UND", Qtde_Conv);
    Valor_Unitario(Sender);
  }
  std::string tipo;
  try {
    auto q =
        Consulta("SELECT /*PRG #1757*/ TIPO_MATERIAL FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :codigo_material",
                 {{"codigo_material", item.FieldByName("CODIGO_MATERIAL").Value()}});
    if (!q->IsEmpty()) tipo = Texto(*q, "TIPO_MATERIAL");
  } catch (const EDatabaseError&) {
    // The type only lifts the rule for services; a failed read keeps the rule.
  }
  // Tested after the step above, so a restored quantity is what counts. A material that is not
  // found leaves the type empty and the rule in force.
  RecusaSe(Num(item, "QUANTIDADE_UND") <= 0 && tipo != "S", "Quantidade de estoque deve ser maior que ZERO !",
           {.Foco = DBEdit13});
  Valor_Total_Item(Sender);
  Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBLookupComboBox2Exit(TObject* Sender) {
  TQuery& item = Item();
  auto q = Consulta(
      "SELECT /*PRG# 6775*/ NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) "
      "QTDE FROM DUAL ",
      {{"MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()},
       {"QUANTIDADE", item.FieldByName("QUANTIDADE_UND").Value()},
       {"UNIDADE", item.FieldByName("UNIDADE_ENTRADA").Value()}});
  // QUANTIDADE is kept apart from QUANTIDADE_CONVERSAO and QUANTIDADE_UND, which the calculations
  // above read; without a row it takes the purchase quantity.
  Define(item, "QUANTIDADE", q->IsEmpty() ? Num(item, "QUANTIDADE_CONVERSAO") : Num(*q, "QTDE"));
  Valor_Total_Item(Sender);
}
