// The ICMS of an entry item: shares, bases, values, deferral, list price, the tax-included
// prices of country 5860 and the rounding remainder given to the note's largest item.
#include "core/icms_item.h"

#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"

namespace {

// One item's input, kept flat so that a case names just the fields that differ from a plain taxed
// item with no charges. Designated initializers must follow declaration order, so moving a field
// here breaks the tables below.
struct Entrada {
  const char* caso;
  double aliquota = 0, reducao = 0, base = 0;
  double descontosNota = 0, valorMercadoria = 0, totalNota = 0, despesasNota = 0, frete = 0, ipi = 0;
  // A tipo of 1 means taxed; the cases use 2 and 3 for untaxed items, and Item() turns both into
  // Tributado = false.
  double tipo = 1, ajusta = 0;
  // No case expects -1, so a value the calculation fails to write shows up as a mismatch instead
  // of passing as 0.
  double valorIcms = -1;  // as the caller holds it before the call
  // Flags are doubles compared with 1 in Item(). Only calculaValor starts switched on, so a case
  // must set it to 0 to keep the caller's value.
  double atualizaBase = 0, calculaValor = 1, nota = 0, item = 0, naoConsideraDesconto = 0, regime090 = 0;
  double diferido = 0, descontoProprio = 0, modalidade = 0, pauta = 0;
  double valorTotal = 0, freteNota = 0, produtosNota = 0;
};

// The expected result. The tables fill it by position, so the order of these six fields is part of
// every case: swapping two of them would still compile and compare the wrong amounts.
struct Saida {
  double aliquota, reducao, base, descontoItem, despesasItem, valorIcms;
};

struct Caso {
  Entrada e;
  Saida s;
};

// Translates the flat case into the routine's input. The whole note (discounts, total, expenses,
// freight, products) travels beside the item's own amounts because the shares are worked out from
// their proportion.
TEntradaIcmsItem Item(const Entrada& e) {
  return {.Aliquota = e.aliquota,
          .Reducao = e.reducao,
          .Base = e.base,
          .Valor = e.valorIcms,
          .ValorMercadoria = e.valorMercadoria,
          .ValorTotal = e.valorTotal,
          .DescontoItemProprio = e.descontoProprio,
          .Frete = e.frete,
          .IpiNaBase = e.ipi,
          .IcmsDiferido = e.diferido,
          .Tributado = e.tipo == 1,
          .Regime090 = e.regime090 == 1,
          .BasePelaPauta = e.modalidade == 1,
          .ValorPauta = e.pauta,
          .SequencialNota = e.nota,
          .SequencialItem = e.item,
          .DescontosNota = e.descontosNota,
          .TotalNota = e.totalNota,
          .DespesasNota = e.despesasNota,
          .FreteNota = e.freteNota,
          .ProdutosNota = e.produtosNota,
          .AjustaDiferenca = e.ajusta == 1,
          .AtualizaBase = e.atualizaBase == 1,
          .CalculaValor = e.calculaValor == 1,
          .NaoConsideraDesconto = e.naoConsideraDesconto == 1};
}

// Runs one case and compares all six results. Leaving v out selects the default variation, the one
// the receipt forms use. The comparison allows only the last few bits of a double to differ, so an
// amount that should stay unrounded, such as 45.455, fails if it is rounded to cents.
void Confere(const Caso& c, const TVariacaoIcms& v = {}) {
  const TIcmsItem r = CalculaIcmsItem(Item(c.e), v);
  SCOPED_TRACE(c.e.caso);
  EXPECT_DOUBLE_EQ(r.Aliquota, c.s.aliquota);
  EXPECT_DOUBLE_EQ(r.Reducao, c.s.reducao);
  EXPECT_DOUBLE_EQ(r.Base, c.s.base);
  EXPECT_DOUBLE_EQ(r.DescontoItem, c.s.descontoItem);
  EXPECT_DOUBLE_EQ(r.DespesasItem, c.s.despesasItem);
  EXPECT_DOUBLE_EQ(r.Valor, c.s.valorIcms);
}

using CalculaIcmsItemTest = CoreDbTest;

// Shares follow the item's part of the note: 100 * 1000 / 3000 = 33.33 of discount and 50 * 1000 /
// 3000 = 16.67 of expenses, giving a base of 1000 - 33.33 + 16.67 = 983.34 and 18 % of it, 177.00.
// With the discount left out the share is still reported, but the base is 1016.67. A note total of
// 0 gives no shares at all.
TEST_F(CalculaIcmsItemTest, TaxedAndUntaxedItems) {
  // Base and value are each rounded to cents, halves to even: 12.5 % of 1 is 0.125 and becomes
  // 0.12. The deferral comes after that rounding and is not rounded again, so 120 less 33.33 %
  // stays 80.004. The item's own discount is added back (900 + 100), and a base already filled in
  // is kept unless atualizaBase asks for a new one. The list price replaces the goods value only
  // with modality 1 and a price above zero.
  const Caso casos[] = {
      {{.caso = "taxed", .aliquota = 12, .valorMercadoria = 1000}, {12, 0, 1000, 0, 0, 120}},
      {{.caso = "halves to even", .aliquota = 12.5, .valorMercadoria = 1}, {12.5, 0, 1, 0, 0, 0.12}},
      {{.caso = "reduction", .aliquota = 12, .reducao = 33.33, .valorMercadoria = 1000},
       {12, 33.33, 666.70, 0, 0, 80.00}},
      {{.caso = "shares",
        .aliquota = 18,
        .descontosNota = 100,
        .valorMercadoria = 1000,
        .totalNota = 3000,
        .despesasNota = 50},
       {18, 0, 983.34, 33.33, 16.67, 177.00}},
      {{.caso = "discount share left out",
        .aliquota = 18,
        .descontosNota = 100,
        .valorMercadoria = 1000,
        .totalNota = 3000,
        .despesasNota = 50,
        .naoConsideraDesconto = 1},
       {18, 0, 1016.67, 33.33, 16.67, 183.00}},
      {{.caso = "freight and IPI", .aliquota = 12, .valorMercadoria = 500, .frete = 20, .ipi = 50},
       {12, 0, 570, 0, 0, 68.40}},
      {{.caso = "own discount", .aliquota = 10, .valorMercadoria = 900, .descontoProprio = 100},
       {10, 0, 1000, 0, 0, 100}},
      {{.caso = "base kept", .aliquota = 12, .base = 200, .valorMercadoria = 1000}, {12, 0, 200, 0, 0, 24}},
      {{.caso = "base recomputed", .aliquota = 12, .base = 200, .valorMercadoria = 1000, .atualizaBase = 1},
       {12, 0, 1000, 0, 0, 120}},
      {{.caso = "no goods value", .aliquota = 12, .frete = 30}, {12, 0, 0, 0, 0, 0}},
      {{.caso = "value not computed", .aliquota = 12, .valorMercadoria = 1000, .valorIcms = 55, .calculaValor = 0},
       {12, 0, 1000, 0, 0, 55}},
      {{.caso = "deferral", .aliquota = 12, .valorMercadoria = 1000, .diferido = 33.33},
       {12, 0, 1000, 0, 0, 120 * (1 - 33.33 / 100)}},
      {{.caso = "list price", .aliquota = 12, .valorMercadoria = 1000, .modalidade = 1, .pauta = 1500},
       {12, 0, 1500, 0, 0, 180}},
      {{.caso = "list price without value", .aliquota = 12, .valorMercadoria = 1000, .modalidade = 1},
       {12, 0, 1000, 0, 0, 120}},
      {{.caso = "price without list modality", .aliquota = 12, .valorMercadoria = 1000, .pauta = 1500},
       {12, 0, 1000, 0, 0, 120}},
      {{.caso = "taxed transfer item", .aliquota = 12, .valorMercadoria = 1000, .regime090 = 1},
       {12, 0, 1000, 0, 0, 120}},
      {{.caso = "no note total", .aliquota = 12, .descontosNota = 100, .valorMercadoria = 1000, .despesasNota = 50},
       {12, 0, 1000, 0, 0, 120}},

      {{.caso = "untaxed",
        .aliquota = 12,
        .reducao = 10,
        .valorMercadoria = 1000,
        .frete = 10,
        .ipi = 5,
        .tipo = 2,
        .valorIcms = 99},
       {0, 0, 1015, 0, 0, 0}},
      {{.caso = "untaxed with shares",
        .descontosNota = 100,
        .valorMercadoria = 1000,
        .totalNota = 3000,
        .despesasNota = 50,
        .tipo = 3},
       {0, 0, 983.34, 33.33, 16.67, 0}},
      {{.caso = "untaxed list price", .valorMercadoria = 1000, .tipo = 2, .modalidade = 1, .pauta = 1200},
       {0, 0, 1200, 0, 0, 0}},
      {{.caso = "untaxed base kept", .aliquota = 7, .base = 300, .valorMercadoria = 1000, .tipo = 2},
       {0, 0, 300, 0, 0, 0}},
      {{.caso = "untaxed value not computed", .valorMercadoria = 1000, .tipo = 2, .valorIcms = 99, .calculaValor = 0},
       {0, 0, 1000, 0, 0, 99}},
      {{.caso = "untaxed without goods value", .frete = 10, .tipo = 2}, {0, 0, 10, 0, 0, 0}},
      {{.caso = "regime 090",
        .aliquota = 12,
        .reducao = 5,
        .base = 800,
        .valorMercadoria = 1000,
        .tipo = 2,
        .calculaValor = 0,
        .regime090 = 1,
        .diferido = 50},
       {12, 5, 800, 0, 0, 48}},
      {{.caso = "regime 090 halves to even", .aliquota = 12.5, .base = 1, .tipo = 3, .regime090 = 1},
       {12.5, 0, 1, 0, 0, 0.12}},
  };
  // Untaxed items lose rate, reduction and value but still get a base, 1000 + 10 + 5 = 1015, even
  // when there is no goods value; a taxed item without goods value gets 0. Regime 090 is the
  // exception among the untaxed: it keeps rate, reduction and the given base, and its value is
  // worked out even with calculaValor at 0: 800 * 12 % = 96, half deferred, 48.
  for (const Caso& c : casos) Confere(c);
}

// Here the price already contains the tax, so the base is the price divided by 1 + rate: 1000 /
// 1.10 = 909.09, with 90.91 of tax.
TEST_F(CalculaIcmsItemTest, Country5860IncludesTheTaxInThePrice) {
  // Currency 6 becomes the national one, which decides the rounding: amounts of a note in it go to
  // whole units, all others to cents.
  Exec("UPDATE norva.config_norva SET codigo_pais_empresa = 5860, moeda_nacional = 6");
  // Three notes: one in the national currency, one in another and one with none. Note 99 is used
  // below without being inserted; it and the note without currency are treated as foreign.
  Exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_indice) VALUES (10, 6), (11, 2), (12, "
      "NULL)");
  // In national currency 1000000 / 1.10 = 909090.909 becomes 909091 and the tax 90909. Whole units
  // also take halves to even, so 1234.5 without a rate gives 1234. When the value is not to be
  // computed the tax is not taken out of the price either: the base stays 1000 and the caller's 7
  // remains.
  const Caso casos[] = {
      {{.caso = "national currency", .aliquota = 10, .valorMercadoria = 1000000, .nota = 10},
       {10, 0, 909091, 0, 0, 90909}},
      {{.caso = "national currency rounds the base first",
        .aliquota = 10,
        .base = 1100.5,
        .valorMercadoria = 1,
        .nota = 10},
       {10, 0, 1000, 0, 0, 100}},
      {{.caso = "foreign currency", .aliquota = 10, .valorMercadoria = 1000, .nota = 11}, {10, 0, 909.09, 0, 0, 90.91}},
      {{.caso = "no currency", .aliquota = 10, .valorMercadoria = 1000, .nota = 12}, {10, 0, 909.09, 0, 0, 90.91}},
      {{.caso = "note not stored", .aliquota = 10, .valorMercadoria = 1000, .nota = 99}, {10, 0, 909.09, 0, 0, 90.91}},
      {{.caso = "no rate", .valorMercadoria = 1234.5, .nota = 10}, {0, 0, 1234, 0, 0, 0}},
      {{.caso = "deferral not rounded", .aliquota = 10, .valorMercadoria = 1000, .nota = 11, .diferido = 50},
       {10, 0, 909.09, 0, 0, 45.455}},
      {{.caso = "value not computed",
        .aliquota = 10,
        .valorMercadoria = 1000,
        .valorIcms = 7,
        .calculaValor = 0,
        .nota = 11},
       {10, 0, 1000, 0, 0, 7}},
  };
  for (const Caso& c : casos) Confere(c);

  // CASCADE: the note header view reads the column too.
  Exec("ALTER TABLE norva_mat.nota_entrada DROP COLUMN codigo_indice CASCADE");
  // With the column gone, any read of the note's currency fails. The untaxed item still gets its
  // base, which shows that it never asks for it.
  Confere(
      {{.caso = "untaxed reads no currency", .valorMercadoria = 1000, .tipo = 2, .nota = 10}, {0, 0, 1000, 0, 0, 0}});
  // The taxed item does need the currency, and the failed read must reach the caller instead of
  // counting as a foreign currency.
  EXPECT_THROW(CalculaIcmsItem({.Aliquota = 10, .ValorMercadoria = 1000, .Tributado = true, .SequencialNota = 10}),
               EDatabaseError);
}

TEST_F(CalculaIcmsItemTest, TheRemainderOfTheSharesGoesToTheLargestStoredItem) {
  // Shares of 0.10 over 1500 + 750 + 750: 0.05 + 0.02 + 0.02 (halves to even), 0.01 left over.
  Exec("INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada) VALUES (20)");
  // Item 202 has the largest total and is the one that receives remainders. The stored discounts
  // add up to 0.09 of 0.10; the expenses to 0.07, because 203 has none.
  Exec(
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total,"
      " desconto_nota, despesas_acessorias) VALUES (201, 20, 750, 0.02, 0.02), (202, 20, 1500, 0.05, 0.05),"
      " (203, 20, 750, 0.02, NULL)");
  // The note total equals the sum of the stored items, so the shares are exactly one half and two
  // quarters of each 0.10.
  const Entrada base{.caso = "",
                     .aliquota = 10,
                     .descontosNota = 0.10,
                     .totalNota = 3000,
                     .despesasNota = 0.10,
                     .ajusta = 1,
                     .nota = 20};
  // Builds a case on the same note, changing only the item and whether the remainder is to be
  // distributed.
  auto entrada = [&](const char* caso, double valor, double item, double ajusta = 1) {
    Entrada e = base;
    e.caso = caso;
    e.valorMercadoria = valor;
    e.item = item;
    e.ajusta = ajusta;
    return e;
  };
  // The largest item gets discount 0.05 + 0.01 = 0.06 and expenses 0.05 + 0.03 = 0.08, hence the
  // base 1500 - 0.06 + 0.08 = 1500.02. Being largest is judged among stored rows by item number:
  // 299 has the same 1500 but is not stored, so it keeps its plain share.
  const Caso casos[] = {
      // The expense remainder counts the item stored without a share as 0: 0.10 - (0.02 + 0 + 0.05).
      {entrada("largest item", 1500, 202), {10, 0, 1500.02, 0.06, 0.08, 150}},
      {entrada("largest item, no adjustment", 1500, 202, 0), {10, 0, 1500, 0.05, 0.05, 150}},
      {entrada("another item", 750, 201), {10, 0, 750, 0.02, 0.02, 75}},
      {entrada("item not stored yet", 1500, 299), {10, 0, 1500, 0.05, 0.05, 150}},
  };
  for (const Caso& c : casos) Confere(c);

  // The stored expenses now reach 0.10, so only the discount still has a remainder: 1500 - 0.06 +
  // 0.05 = 1499.99. The two remainders are independent of each other.
  Exec("UPDATE norva_mat.item_entrada SET despesas_acessorias = 0.03 WHERE sequencial_item_entrada = 203");
  Confere({entrada("shares already adding up", 1500, 202), {10, 0, 1499.99, 0.06, 0.05, 150}});
  Exec("UPDATE norva_mat.item_entrada SET desconto_nota = 0.03 WHERE sequencial_item_entrada = 203");
  Confere({entrada("nothing left over", 1500, 202), {10, 0, 1500, 0.05, 0.05, 150}});

  // The remainder needs the stored items. Failing to read them raises, so the caller never gets an
  // unadjusted share that looks final.
  Exec("DROP TABLE norva_mat.item_entrada CASCADE");
  EXPECT_THROW(CalculaIcmsItem({.Aliquota = 10,
                                .ValorMercadoria = 1500,
                                .Tributado = true,
                                .SequencialNota = 20,
                                .SequencialItem = 202,
                                .DescontosNota = 0.10,
                                .TotalNota = 3000,
                                .AjustaDiferenca = true}),
               EDatabaseError);
}

// The same item through each form's row: the receipt forms round to cents and share only the
// note's expenses; the sister item form keeps every amount unrounded, shares the note's freight
// over its products and reduces over the item's total; the livestock dialog works on the
// item's total alone.
TEST_F(CalculaIcmsItemTest, EachFormsRowKeepsItsOwnFormula) {
  // Unlike the default, the sister form's reduction is taken from the item's total and the note's
  // freight joins the expenses.
  const TVariacaoIcms irma{.Arredonda = false,
                           .ImpostoInclusoNoPais = false,
                           .BaseSoComValor = false,
                           .ReducaoSobreTotal = true,
                           .FreteDaNota = true,
                           .RefazBase090 = true};
  // With BaseSoComValor off, an item without goods value gets a base of 0 instead of keeping the
  // one it had.
  const TVariacaoIcms gado{.Arredonda = false, .ImpostoInclusoNoPais = false, .BaseSoComValor = false};
  const Entrada nota{.caso = "",
                     .aliquota = 12,
                     .reducao = 10,
                     .descontosNota = 30,
                     .valorMercadoria = 1000,
                     .totalNota = 3000,
                     .despesasNota = 60,
                     .valorIcms = 0,
                     .valorTotal = 1100,
                     .freteNota = 90,
                     .produtosNota = 2000};
  // Copies the common note and lets the callable change the copy, so no case sees the changes of
  // another.
  auto caso = [&](const char* nome, auto muda) {
    Entrada e = nota;
    e.caso = nome;
    muda(e);
    return e;
  };
  // Shares 10 and 20 (+ 45 of the freight); net 1010 or 1055; reduced over 1010 or 1155.
  Confere({caso("receipt forms", [](Entrada&) {}), {12, 10, 909, 10, 20, 109.08}});
  // Freight adds 90 * 1000 / 2000 = 45 to the 20 of expenses, so the net is 1000 - 10 + 65 = 1055.
  // The 10 % reduction is taken from 1100 - 10 + 65 = 1155, and 1055 - 115.50 = 939.50. The
  // receipt forms reduce their own net instead: 1010 less 10 % is 909.
  Confere({caso("sister form", [](Entrada&) {}), {12, 10, 939.5, 10, 65, 112.74}}, irma);
  // Regime 090 in this form keeps the rate but not the reduction: the base is the full 1055, and 7
  // % of it is 73.85.
  Confere({caso("sister form, untaxed 090 keeps its rate",
                [](Entrada& e) {
                  e.tipo = 2;
                  e.regime090 = 1;
                  e.aliquota = 7;
                }),
           {7, 0, 1055, 10, 65, 73.85}},
          irma);
  // Without regime 090 the rate goes to 0 and the caller's 5 is overwritten with 0.
  Confere({caso("sister form, untaxed",
                [](Entrada& e) {
                  e.tipo = 2;
                  e.valorIcms = 5;
                }),
           {0, 0, 1055, 10, 65, 0}},
          irma);
  // Thirds: the receipt forms round the share, the sister form keeps it.
  const Entrada tercos{
      .caso = "", .aliquota = 10, .descontosNota = 10, .valorMercadoria = 100, .totalNota = 300, .valorTotal = 100};
  Entrada t = tercos;
  t.caso = "receipt forms, thirds";
  Confere({t, {10, 0, 96.67, 3.33, 0, 9.67}});
  t.caso = "sister form, thirds";
  // The expected amounts are written as expressions because a rounded literal such as 96.67 would
  // not match the unrounded result.
  Confere({t, {10, 0, 100 - 10.0 / 3, 10.0 / 3, 0, (100 - 10.0 / 3) / 10}}, irma);
  // The livestock dialog: 1000 less 20%, half deferred; no value, no base kept.
  const Entrada boi{.caso = "livestock dialog",
                    .aliquota = 12,
                    .reducao = 20,
                    .base = 1,
                    .valorMercadoria = 1000,
                    .atualizaBase = 1,
                    .diferido = 50};
  // 1000 less 20 % is 800, 12 % of it is 96 and half of that is deferred. The old base of 1 is
  // replaced because atualizaBase is set.
  Confere({boi, {12, 20, 800, 0, 0, 48}}, gado);
  Entrada semValor = boi;
  semValor.caso = "livestock dialog, no total";
  semValor.valorMercadoria = 0;
  Confere({semValor, {12, 20, 0, 0, 0, 0}}, gado);
  semValor.caso = "receipt forms, no value keeps the base";
  // The same input under the default variation keeps the base of 1 and does not reduce it, even
  // with atualizaBase set, and the tax is 12 % of 1, half deferred: 0.06.
  Confere({semValor, {12, 20, 1, 0, 0, 0.12 * 0.5}});
}

}  // namespace
