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

  // What the caller asks.
  bool AjustaDiferenca = false;       // rounding differences of the shares go to the largest item
  bool AtualizaBase = false;          // recompute a base already filled
  bool CalculaValor = true;           // compute the tax value
  bool NaoConsideraDesconto = false;  // the discount share stays out of the base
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

TIcmsItem CalculaIcmsItem(const TEntradaIcmsItem& Item);
