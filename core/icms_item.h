#pragma once
// The ICMS of one goods-receipt item and its shares of the note's discount and expenses: the
// first step of an item's recomputation, before the IPI, PIS/COFINS and ISS. Only database
// errors are raised: from the settings, the note's other items (rounding adjustment) and the
// note's currency.

// What the step reads of the item and its note, and what the caller asks of it.
struct TEntradaIcmsItem {
  // The item as it stands: its stored rate, reduction, base and tax value (the value stays
  // when it is not computed; the base when it is filled and not to be recomputed).
  double Aliquota = 0;
  double Reducao = 0;
  double Base = 0;
  double Valor = 0;
  double ValorMercadoria = 0;
  double ValorTotal = 0;           // the item's total, which a reduction over the total applies to
  double DescontoItemProprio = 0;  // the item's own discount, back into the working value
  double Frete = 0;
  double IpiNaBase = 0;        // the IPI that enters the base; 0 = none
  double IcmsDiferido = 0;     // deferred percentage
  bool Tributado = false;      // the ICMS situation's tax type is "Tributado"
  bool Regime090 = false;      // an untaxed transfer or special-regime item on situation 090
  bool BasePelaPauta = false;  // the base comes from the list price when there is one
  double ValorPauta = 0;

  // The note: its stored keys, the discount to share out (0 = none), products + services and
  // accessory expenses.
  double SequencialNota = 0;
  double SequencialItem = 0;
  double DescontosNota = 0;
  double TotalNota = 0;
  double DespesasNota = 0;
  double FreteNota = 0;     // the note's freight and products, for a form that shares the freight
  double ProdutosNota = 0;  // over the products

  // What the caller asks.
  bool AjustaDiferenca = false;       // rounding differences of the shares go to the largest item
  bool AtualizaBase = false;          // recompute a base already filled
  bool CalculaValor = true;           // compute the tax value
  bool NaoConsideraDesconto = false;  // the discount share stays out of the base
};

// How one form's ICMS differs from the receipt forms' (the default row).
struct TVariacaoIcms {
  bool Arredonda = true;             // shares, base and value in cents
  bool ImpostoInclusoNoPais = true;  // the company's country 5860 takes the tax out of the price
  bool BaseSoComValor = true;        // a taxed base is made again only for an item with a value
  bool ReducaoSobreTotal = false;    // the reduction applies to the item's total with its shares
                                     // (a list-price base keeps its own amount)
  bool FreteDaNota = false;          // the note's freight share over its products joins the
                                     // expenses share, in place of the item's freight
  bool RefazBase090 = false;         // an untaxed 090 item's base is made again as an untaxed one's
};

// What the step leaves.
struct TIcmsItem {
  double Aliquota = 0;
  double Reducao = 0;
  double Base = 0;
  double DescontoItem = 0;  // the item's share of the note's discount
  double DespesasItem = 0;  // its share of the note's expenses
  double Valor = 0;
};

class TDataSet;

// The step's input as the receipt item forms read it from their item and note rows: the item's
// stored ICMS and values, the IPI when the item puts it in the base, the list price over the
// converted quantity; the note's keys, products + services and expenses. The caller adds the
// tax type, the regime, the discount it shares out and what it asks.
TEntradaIcmsItem EntradaIcmsDoItem(const TDataSet& Item, const TDataSet& Nota);

TIcmsItem CalculaIcmsItem(const TEntradaIcmsItem& Item, const TVariacaoIcms& Variacao = {});
