// The item recomputation's IPI, PIS/COFINS and ISS steps under each form's variation row: what
// the flags recompute, what an untaxed situation zeroes and where the COFINS value takes its base.
#include "receipt_items/rotinas/recalculo_item.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// An item row as plain columns; it records whether the highlighted-ICMS step ran.
class TLinha : public ILinhaRecalculo {
public:
  std::map<std::string, double> colunas;
  int semIcms = 0;
  double Valor(const char* coluna) const override {
    const auto c = colunas.find(coluna);
    return c == colunas.end() ? 0 : c->second;
  }
  void Grava(const char* coluna, double valor) override { colunas[coluna] = valor; }
  void BasesSemIcms() override { ++semIcms; }
};

TLinha Item() {
  TLinha l;
  l.colunas = {{"IPI", 10},
               {"ALIQUOTA_IPI_NFE", 5},
               {"VALOR_IPI", 7},
               {"VALOR_IPI_NFE", 3},
               {"BASE_CALCULO_IPI", 1},
               {"ALIQUOTA_PERCENTUAL_PIS", 2},
               {"ALIQUOTA_PERCENTUAL_COFINS", 4},
               {"BASE_CALCULO_PIS", 50},
               {"BASE_CALCULO_COFINS", 40},
               {"CRED_PRESUMIDO_PISCOFINS", 9},
               {"ALIQUOTA_ISS", 5},
               {"BASE_CALCULO_ISS", 1}};
  return l;
}

constexpr TFlagsRecalculo kTudo{true, true, true, true, true, true, true};

const TVariacaoRecalculo kGado{.AliquotaIpi = "ALIQUOTA_IPI_NFE",
                               .IpiDaBase = "VALOR_IPI_NFE",
                               .GravaBaseCofins = false,
                               .Tipo3ComAliquota = false,
                               .BaseCofins = TBaseCofins::DaPis,
                               .ZeradosSemAliquota = {"ALIQUOTA_PERCENTUAL_PIS", "CRED_PRESUMIDO_PISCOFINS"},
                               .ZeraSoComValores = true,
                               .IcmsDestacado = false};

TEST(RecalculoItem, TaxedIpiOnTheBaseAndUntaxedIpiAddsItsValueBeforeTheFreight) {
  TLinha taxado = Item();
  RecalculaTributosItem(taxado, {.Ipi = 1, .PisCofins = 1}, {.Ipi = 200, .Frete = 20, .PisCofins = 220, .Iss = 200},
                        kTudo);
  EXPECT_DOUBLE_EQ(taxado.Valor("BASE_CALCULO_IPI"), 220);
  EXPECT_DOUBLE_EQ(taxado.Valor("VALOR_IPI_NFE"), 22);  // 10 % of 220, unrounded
  EXPECT_DOUBLE_EQ(taxado.Valor("BASE_CALCULO_ISS"), 200);
  EXPECT_DOUBLE_EQ(taxado.Valor("VALOR_ISS"), 10);

  TLinha isento = Item();
  RecalculaTributosItem(isento, {.Ipi = 2, .PisCofins = 1}, {.Ipi = 200, .Frete = 20}, kTudo);
  EXPECT_EQ(isento.Valor("IPI"), 0);
  EXPECT_DOUBLE_EQ(isento.Valor("BASE_CALCULO_IPI"), 227);
  EXPECT_EQ(isento.Valor("VALOR_IPI_NFE"), 0);

  // The livestock dialog's columns: its own rate, and the IPI value column in the base.
  TLinha gado = Item();
  RecalculaTributosItem(gado, {.Ipi = 3}, {.Ipi = 100}, {.atualiza_base_ipi = true}, kGado);
  EXPECT_EQ(gado.Valor("ALIQUOTA_IPI_NFE"), 0);
  EXPECT_EQ(gado.Valor("IPI"), 10);
  EXPECT_DOUBLE_EQ(gado.Valor("BASE_CALCULO_IPI"), 103);
}

TEST(RecalculoItem, NoFlagKeepsEveryStoredBaseAndValue) {
  TLinha l = Item();
  const auto antes = l.colunas;
  RecalculaTributosItem(l, {.Ipi = 1, .PisCofins = 1}, {.Ipi = 999, .Frete = 9, .PisCofins = 999, .Iss = 999}, {});
  EXPECT_EQ(l.colunas, antes);
}

TEST(RecalculoItem, TheCofinsValueTakesItsBaseAsEachFormsDocumentSays) {
  struct Caso {
    const char* forma;
    TVariacaoRecalculo variacao;
    double destacado, baseCofins, valorCofins;
  } casos[] = {
      {"copied from PIS without highlighted ICMS", {}, 0, 50, 2},
      {"kept with highlighted ICMS", {}, 5, 40, 1.6},
      {"the COFINS base as it stands", {.BaseCofins = TBaseCofins::Propria}, 0, 40, 1.6},
      {"the PIS base, the COFINS base left", {.BaseCofins = TBaseCofins::DaPis}, 0, 40, 2},
  };
  for (const Caso& c : casos) {
    TLinha l = Item();
    l.colunas["VALOR_ICMS_DESTACADO_NFE"] = c.destacado;
    RecalculaTributosItem(l, {.Ipi = 1, .PisCofins = 1}, {},
                          {.atualiza_valor_pis = true, .atualiza_valor_cofins = true}, c.variacao);
    EXPECT_DOUBLE_EQ(l.Valor("VALOR_PIS_NFE"), 1) << c.forma;
    EXPECT_DOUBLE_EQ(l.Valor("BASE_CALCULO_COFINS"), c.baseCofins) << c.forma;
    EXPECT_DOUBLE_EQ(l.Valor("VALOR_COFINS_NFE"), c.valorCofins) << c.forma;
    EXPECT_EQ(l.semIcms, c.destacado > 0 ? 1 : 0) << c.forma;
  }
}

TEST(RecalculoItem, PisCofinsBasesAndTheUntaxedZeroing) {
  // A complementary note keeps its bases; the livestock dialog writes the PIS base only.
  TLinha complemento = Item();
  RecalculaTributosItem(complemento, {.PisCofins = 1}, {.PisCofins = 300, .PisCofinsFixas = true},
                        {.atualiza_base_pis_cofins = true});
  EXPECT_EQ(complemento.Valor("BASE_CALCULO_PIS"), 50);
  TLinha gado = Item();
  RecalculaTributosItem(gado, {.PisCofins = 1}, {.PisCofins = 300}, {.atualiza_base_pis_cofins = true}, kGado);
  EXPECT_EQ(gado.Valor("BASE_CALCULO_PIS"), 300);
  EXPECT_EQ(gado.Valor("BASE_CALCULO_COFINS"), 40);

  // "Outras" carries rates unless the form's document says "Tributado" only.
  TLinha outras = Item();
  RecalculaTributosItem(outras, {.PisCofins = 3}, {}, {.atualiza_valor_pis = true});
  EXPECT_DOUBLE_EQ(outras.Valor("VALOR_PIS_NFE"), 1);

  // Without rates: the newer forms zero always, the livestock dialog only when asked for the values.
  TLinha isento = Item();
  RecalculaTributosItem(isento, {.PisCofins = 2}, {}, {});
  for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
    EXPECT_EQ(isento.Valor(c), 0) << c;
  TLinha gadoSemPedido = Item();
  RecalculaTributosItem(gadoSemPedido, {.PisCofins = 3}, {}, {}, kGado);
  EXPECT_EQ(gadoSemPedido.Valor("ALIQUOTA_PERCENTUAL_PIS"), 2);
  TLinha gadoPedido = Item();
  RecalculaTributosItem(gadoPedido, {.PisCofins = 3}, {}, {.atualiza_valor_pis = true}, kGado);
  EXPECT_EQ(gadoPedido.Valor("ALIQUOTA_PERCENTUAL_PIS"), 0);
  EXPECT_EQ(gadoPedido.Valor("CRED_PRESUMIDO_PISCOFINS"), 0);
  EXPECT_EQ(gadoPedido.Valor("ALIQUOTA_PERCENTUAL_COFINS"), 4);  // not in its list
}

// The item forms' bases: the discount leaves the IPI and ISS bases unless the clerk leaves it
// out; it always leaves the PIS/COFINS base, which takes the freight.
TEST(RecalculoItem, ItemFormsBasesTakeTheDiscountAndFreightWhereTheyBelong) {
  const TBasesItem com = BasesDoItem({.Mercadoria = 100, .Despesas = 10, .Desconto = 5, .Frete = 20});
  EXPECT_DOUBLE_EQ(com.Ipi, 105);
  EXPECT_DOUBLE_EQ(com.Iss, 105);
  EXPECT_DOUBLE_EQ(com.Frete, 20);
  EXPECT_DOUBLE_EQ(com.PisCofins, 125);
  EXPECT_FALSE(com.PisCofinsFixas);
  const TBasesItem sem = BasesDoItem(
      {.Mercadoria = 100, .Despesas = 10, .Desconto = 5, .Frete = 20, .SemDesconto = true, .PisCofinsFixas = true});
  EXPECT_DOUBLE_EQ(sem.Ipi, 110);
  EXPECT_DOUBLE_EQ(sem.Iss, 110);
  EXPECT_DOUBLE_EQ(sem.PisCofins, 125);
  EXPECT_TRUE(sem.PisCofinsFixas);
}

}  // namespace
