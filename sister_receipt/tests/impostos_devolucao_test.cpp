// The return item's taxes by the sales-side rules: a table of rows through the calculation
// itself, then the CFOP's PIS/COFINS observations and a recomputed row saved on note 89010
// (40 kg of picanha at 18.00, sold with a 5 % promotional discount, CFOP 1202).
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"
#include "sister_receipt/impostos_devolucao.h"

#include "platform/base/datetime.h"
#include "platform/db/memory_data.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The row's inputs and outputs as the return dataset carries them, and the note's fields.
constexpr const char* kItemNumeros[] = {"QUANTIDADE",
                                        "PESO",
                                        "VALOR_UNITARIO",
                                        "VALOR_TOTAL",
                                        "VENDA_ORGAO_PUBLICO",
                                        "ALIQUOTA_ICMS_NFE",
                                        "REDUCAO_BASE_ICMS",
                                        "DESCONTO_PROMOCIONAL",
                                        "DESCONTO_CONCEDIDO",
                                        "VALOR_SEGURO",
                                        "VALOR_FRETE",
                                        "VALOR_UNITARIO_PAUTA",
                                        "AGREGAR_IPI_ICMS",
                                        "ALIQUOTA_IPI_NFE",
                                        "VALOR_IPI_NFE",
                                        "BASE_CALCULO_IPI",
                                        "CODIGO_TIPO_TRIBUTACAO_ICMS",
                                        "CODIGO_TIPO_TRIBUTACAO_IPI",
                                        "SUBSTITUICAO_TRIBUTARIA",
                                        "ICMS_DIFERIDO",
                                        "ALIQUOTA_DESCONTO_ICMS_ISENTO",
                                        "MARGEM_LUCRO",
                                        "ALIQUOTA_REDUCAO_ICMS_ST",
                                        "ANULACAO_PROPORCIONAL",
                                        "ALIQUOTA_ICMS_ST",
                                        "ALIQUOTA_PERCENTUAL_PIS",
                                        "ALIQUOTA_PERCENTUAL_COFINS",
                                        "BASE_CALCULO_ICMS",
                                        "VALOR_ICMS_NFE",
                                        "BASE_ICMS_ISENTAS_OUTRAS",
                                        "BASE_REDUCAO",
                                        "VALOR_DESCONTO_ICMS_ISENTO",
                                        "MODALIDADE_ICMS",
                                        "BASE_CALCULO_ICMS_ST",
                                        "VALOR_ICMS_ST",
                                        "BASE_CALCULO_PIS",
                                        "VALOR_PIS_NFE",
                                        "BASE_CALCULO_COFINS",
                                        "VALOR_COFINS_NFE"};
constexpr const char* kNotaNumeros[] = {"BENEFICIO_PIS_COFINS", "DEDUZ_ICMS_PIS", "DEDUZ_ICMS_COFINS"};

using Valores = std::map<std::string, double>;

// Cases are written with designated initializers, so a case must name its members in the order
// they are declared here; what it leaves out keeps the default.
struct Caso {
  const char* caso;
  Valores item;  // besides one unit of 1 000.00 in a taxed ICMS situation
  // With "FRIG" a unit price under VALOR_UNITARIO_PAUTA moves the ICMS base to the list: 100 units
  // at 12 make 1200, less the 10 % reduction 1080, and 12 % of that is 129.6. At a net price of 9
  // against a list of 9 the base stays on the invoice, so equal is not below.
  const char* ramo = "";
  // All five taxes are on unless a case gives its own set. Such a set replaces the whole default:
  // the switches it does not name are off, as in {.Icms = true, .Ipi = true}, which leaves the ST
  // fields alone.
  ChavesImpostosDevolucao chaves{true, true, true, true, true};
  // The tax types observed, 3 for PIS and 4 for COFINS. With {4} alone a PIS value of 3 already in
  // the row stays 3; with an empty list both taxes keep their values.
  std::vector<int> tipos = {};
  // DEDUZ_ICMS_PIS takes the ICMS off the PIS base alone: 1000 less 120 is 880, and 1.65 % of that
  // 14.52, while COFINS keeps 1000 and gives 76. BENEFICIO_PIS_COFINS takes both rates, 9.25 %,
  // off an ICMS base that bears no ICMS: 907.5.
  Valores nota = {};
  bool suframa = false;  // a registration valid today (sale and note issued today)
  // Fields not listed here are not checked, so a case can be about one effect. Expecting 0 also
  // holds for a field the calculation did not write.
  Valores espera = {};
};

class ImpostosDevolucaoTest : public testing::Test {
protected:
  // The columns must exist before Open. The numbers are float columns, flags and codes included,
  // so that Calcula can fill the rows from maps of doubles; the unit, the dates and the
  // registration are added one by one with their own types.
  ImpostosDevolucaoTest() {
    for (const char* c : kItemNumeros) item.AddField(c, ftFloat);
    item.AddField("CODIGO_UNIDADE_MEDIDA", ftString, 3);
    item.AddField("DATA_EMISSAO", ftDateTime);
    for (const char* c : kNotaNumeros) nota.AddField(c, ftFloat);
    nota.AddField("SUFRAMA", ftString, 20);
    nota.AddField("DATA_VALIDADE_SUFRAMA", ftDateTime);
    nota.AddField("DATA_EMISSAO", ftDateTime);
    item.Open();
    nota.Open();
  }

  // Appends a row to both datasets, so a case starts from empty fields and not from the results of
  // the one before. The new rows stay current after the calculation, and the test reads the
  // outputs from the item's.
  void Calcula(const Caso& c) {
    item.Append();
    const Valores base = {{"QUANTIDADE", 1}, {"VALOR_UNITARIO", 1000}, {"CODIGO_TIPO_TRIBUTACAO_ICMS", 1}};
    for (const auto& [campo, valor] : base) item.FieldByName(campo).SetAsFloat(valor);
    // Comes after the base values so that a case may override them: a VALOR_UNITARIO of 20
    // replaces the 1000.
    for (const auto& [campo, valor] : c.item) item.FieldByName(campo).SetAsFloat(valor);
    // The unit is KG as soon as the case names PESO, even with 0. That is how a KG item without a
    // weight is told from one sold by the unit: 3 at 20 give 60 by quantity, where 12.5 kg at 20
    // give 250.
    item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString(c.item.count("PESO") ? "KG" : "UN");
    item.FieldByName("DATA_EMISSAO").SetAsDateTime(Date());
    nota.Append();
    for (const auto& [campo, valor] : c.nota) nota.FieldByName(campo).SetAsFloat(valor);
    nota.FieldByName("DATA_EMISSAO").SetAsDateTime(Date());
    // Registration and expiry are set together, the expiry ten days after the issue date, which is
    // today in both datasets. Otherwise the two fields stay unset and the customer counts as
    // having no registration.
    if (c.suframa) {
      nota.FieldByName("SUFRAMA").SetAsString("200123456");
      nota.FieldByName("DATA_VALIDADE_SUFRAMA").SetAsDateTime(IncDay(Date(), 10));
    }
    CalculaImpostosDevolucao(item, nota, c.ramo, c.chaves, c.tipos);
  }

  TMemoryData item{"Q_Item_Devolucao"};
  TMemoryData nota{"Q_Nota_Entrada"};
};

// The first two rows show how the base is built. 1000 less the 10 % reduction is 900, less the 5 %
// promotion 855, and the 20 of insurance is added unreduced: 875, with ICMS of 105. For a public
// body the reduction is left out, 950 plus 20 making 970, and the rate and the ICMS become 0 even
// though the row came with 99.
TEST_F(ImpostosDevolucaoTest, TheTableOfReturnRows) {
  // In the substitution rows the margin raises 1000 to 1300; 18 % is 234, and the item's own ICMS
  // of 120 comes off, leaving 114. A proportional annulment of 50 halves the base to 650, so 117
  // less 120 gives -3: the result may be negative and is not cut at 0. A deferral of 30 % takes 36
  // from the 120 and leaves 84.
  const Caso casos[] = {
      {.caso = "reduction, promotion and insurance at 12 %",
       .item =
           {{"REDUCAO_BASE_ICMS", 10}, {"DESCONTO_PROMOCIONAL", 5}, {"VALOR_SEGURO", 20}, {"ALIQUOTA_ICMS_NFE", 12}},
       .espera = {{"BASE_CALCULO_ICMS", 875},
                  {"VALOR_ICMS_NFE", 105},
                  {"BASE_ICMS_ISENTAS_OUTRAS", 875},
                  {"ALIQUOTA_ICMS_NFE", 12},
                  {"VALOR_TOTAL", 1000}}},
      {.caso = "a public body pays no ICMS and keeps the base unreduced",
       .item = {{"VENDA_ORGAO_PUBLICO", 1},
                {"REDUCAO_BASE_ICMS", 10},
                {"DESCONTO_PROMOCIONAL", 5},
                {"VALOR_SEGURO", 20},
                {"ALIQUOTA_ICMS_NFE", 12},
                {"VALOR_ICMS_NFE", 99}},
       .espera = {{"ALIQUOTA_ICMS_NFE", 0}, {"VALOR_ICMS_NFE", 0}, {"BASE_CALCULO_ICMS", 970}, {"BASE_REDUCAO", 0}}},
      {.caso = "a KG item with a weight is billed by weight",
       .item = {{"PESO", 12.5}, {"QUANTIDADE", 3}, {"VALOR_UNITARIO", 20}},
       .espera = {{"VALOR_TOTAL", 250}}},
      {.caso = "a KG item without a weight is billed by quantity",
       .item = {{"PESO", 0}, {"QUANTIDADE", 3}, {"VALOR_UNITARIO", 20}},
       .espera = {{"VALOR_TOTAL", 60}}},
      {.caso = "the total is not rounded",
       .item = {{"PESO", 0.25}, {"VALOR_UNITARIO", 0.5}},
       .espera = {{"VALOR_TOTAL", 0.125}}},
      {.caso = "a meat-packer selling below the list price: base from the list",
       .item = {{"QUANTIDADE", 100},
                {"VALOR_UNITARIO", 10},
                {"VALOR_UNITARIO_PAUTA", 12},
                {"ALIQUOTA_ICMS_NFE", 12},
                {"REDUCAO_BASE_ICMS", 10}},
       .ramo = "FRIG",
       .espera =
           {{"MODALIDADE_ICMS", 1}, {"BASE_CALCULO_ICMS", 1080}, {"VALOR_ICMS_NFE", 129.6}, {"BASE_REDUCAO", 120}}},
      {.caso = "a meat-packer at the list price: base from the invoice",
       .item = {{"QUANTIDADE", 100},
                {"VALOR_UNITARIO", 10},
                {"ALIQUOTA_ICMS_NFE", 12},
                {"VALOR_UNITARIO_PAUTA", 9},
                {"DESCONTO_CONCEDIDO", 10},
                {"ALIQUOTA_IPI_NFE", 10},
                {"AGREGAR_IPI_ICMS", 1},
                {"CODIGO_TIPO_TRIBUTACAO_IPI", 1}},
       .ramo = "FRIG",
       // 900.00 invoiced at the 9.00 net unit price, with 90.00 of IPI added to the ICMS base.
       .espera = {{"MODALIDADE_ICMS", 3},
                  {"BASE_CALCULO_ICMS", 990},
                  {"VALOR_ICMS_NFE", 118.8},
                  {"BASE_CALCULO_IPI", 900},
                  {"VALOR_IPI_NFE", 90}}},
      {.caso = "another line of business ignores the list",
       .item = {{"QUANTIDADE", 100}, {"VALOR_UNITARIO", 10}, {"VALOR_UNITARIO_PAUTA", 12}, {"ALIQUOTA_ICMS_NFE", 12}},
       .ramo = "COMR",
       .espera = {{"MODALIDADE_ICMS", 0}, {"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 120}}},
      {.caso = "without SUFRAMA an untaxed IPI is zeroed",
       .item = {{"ALIQUOTA_IPI_NFE", 10},
                {"VALOR_IPI_NFE", 50},
                {"CODIGO_TIPO_TRIBUTACAO_IPI", 2},
                {"BASE_CALCULO_IPI", 7}},
       .espera = {{"ALIQUOTA_IPI_NFE", 0}, {"VALOR_IPI_NFE", 0}, {"BASE_CALCULO_IPI", 1000}}},
      {.caso = "a valid SUFRAMA registration keeps the IPI",
       .item = {{"ALIQUOTA_IPI_NFE", 10},
                {"VALOR_IPI_NFE", 50},
                {"CODIGO_TIPO_TRIBUTACAO_IPI", 2},
                {"BASE_CALCULO_IPI", 7}},
       .suframa = true,
       .espera = {{"ALIQUOTA_IPI_NFE", 10}, {"VALOR_IPI_NFE", 50}, {"BASE_CALCULO_IPI", 7}}},
      {.caso = "SUFRAMA without ICMS takes the rate off the base",
       .item = {{"VENDA_ORGAO_PUBLICO", 1}, {"ALIQUOTA_ICMS_NFE", 7}},
       .suframa = true,
       .espera = {{"BASE_CALCULO_ICMS", 930}, {"ALIQUOTA_ICMS_NFE", 0}}},
      {.caso = "the PIS/COFINS benefit takes both rates off an untaxed base",
       .item = {{"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"ALIQUOTA_PERCENTUAL_COFINS", 7.6}},
       .nota = {{"BENEFICIO_PIS_COFINS", 1}},
       .espera = {{"BASE_CALCULO_ICMS", 907.5}}},
      {.caso = "an exempt situation's discount",
       .item = {{"VALOR_UNITARIO", 500}, {"CODIGO_TIPO_TRIBUTACAO_ICMS", 2}, {"ALIQUOTA_DESCONTO_ICMS_ISENTO", 7}},
       .espera = {{"BASE_ICMS_ISENTAS_OUTRAS", 500}, {"VALOR_DESCONTO_ICMS_ISENTO", 35}, {"VALOR_ICMS_NFE", 0}}},
      {.caso = "a deferral takes its share of the ICMS",
       .item = {{"ALIQUOTA_ICMS_NFE", 12}, {"ICMS_DIFERIDO", 30}},
       .espera = {{"VALOR_ICMS_NFE", 84}}},
      {.caso = "ICMS substitution with its margin",
       .item =
           {{"ALIQUOTA_ICMS_NFE", 12}, {"SUBSTITUICAO_TRIBUTARIA", 1}, {"MARGEM_LUCRO", 30}, {"ALIQUOTA_ICMS_ST", 18}},
       .espera = {{"BASE_CALCULO_ICMS_ST", 1300}, {"VALOR_ICMS_ST", 114}}},
      {.caso = "ICMS substitution with proportional annulment",
       .item = {{"ALIQUOTA_ICMS_NFE", 12},
                {"SUBSTITUICAO_TRIBUTARIA", 1},
                {"MARGEM_LUCRO", 30},
                {"ALIQUOTA_ICMS_ST", 18},
                {"ANULACAO_PROPORCIONAL", 50}},
       .espera = {{"BASE_CALCULO_ICMS_ST", 650}, {"VALOR_ICMS_ST", -3}}},
      {.caso = "an ST rate of 0 leaves the ST fields as they were",
       .item = {{"ALIQUOTA_ICMS_NFE", 12},
                {"SUBSTITUICAO_TRIBUTARIA", 1},
                {"MARGEM_LUCRO", 30},
                {"BASE_CALCULO_ICMS_ST", 77},
                {"VALOR_ICMS_ST", 7}},
       .espera = {{"BASE_CALCULO_ICMS_ST", 77}, {"VALOR_ICMS_ST", 7}}},
      {.caso = "without the ST switch nothing of the ST is written",
       .item = {{"ALIQUOTA_ICMS_NFE", 12}, {"SUBSTITUICAO_TRIBUTARIA", 1}, {"ALIQUOTA_ICMS_ST", 18}},
       .chaves = {.Icms = true, .Ipi = true},
       .espera = {{"BASE_CALCULO_ICMS_ST", 0}, {"VALOR_ICMS_ST", 0}}},
      {.caso = "without the ICMS switch the ICMS fields stay",
       .item = {{"ALIQUOTA_ICMS_NFE", 12}, {"BASE_CALCULO_ICMS", 5}, {"VALOR_ICMS_NFE", 6}},
       .chaves = {.IcmsSt = true, .Ipi = true, .Pis = true, .Cofins = true},
       .espera = {{"ALIQUOTA_ICMS_NFE", 12}, {"BASE_CALCULO_ICMS", 5}, {"VALOR_ICMS_NFE", 6}, {"VALOR_TOTAL", 1000}}},
      {.caso = "PIS with the ICMS deducted, COFINS without",
       .item = {{"ALIQUOTA_ICMS_NFE", 12}, {"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"ALIQUOTA_PERCENTUAL_COFINS", 7.6}},
       .tipos = {3, 4},
       .nota = {{"DEDUZ_ICMS_PIS", 1}},
       .espera = {{"BASE_CALCULO_PIS", 880},
                  {"VALOR_PIS_NFE", 14.52},
                  {"BASE_CALCULO_COFINS", 1000},
                  {"VALOR_COFINS_NFE", 76}}},
      {.caso = "COFINS with the ICMS deducted, only COFINS observed",
       .item = {{"ALIQUOTA_ICMS_NFE", 12},
                {"ALIQUOTA_PERCENTUAL_PIS", 1.65},
                {"ALIQUOTA_PERCENTUAL_COFINS", 7.6},
                {"VALOR_PIS_NFE", 3}},
       .tipos = {4},
       .nota = {{"DEDUZ_ICMS_COFINS", 1}},
       .espera = {{"VALOR_PIS_NFE", 3}, {"BASE_CALCULO_COFINS", 880}, {"VALOR_COFINS_NFE", 66.88}}},
      {.caso = "no observations keep PIS and COFINS",
       .item = {{"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"VALOR_PIS_NFE", 3}, {"VALOR_COFINS_NFE", 4}},
       .espera = {{"VALOR_PIS_NFE", 3}, {"VALOR_COFINS_NFE", 4}, {"BASE_CALCULO_PIS", 0}}},
      {.caso = "observed, but the PIS switch off",
       .item = {{"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"VALOR_PIS_NFE", 3}, {"ALIQUOTA_PERCENTUAL_COFINS", 7.6}},
       .chaves = {.Icms = true, .IcmsSt = true, .Ipi = true, .Cofins = true},
       .tipos = {3, 4},
       .espera = {{"VALOR_PIS_NFE", 3}, {"VALOR_COFINS_NFE", 76}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    Calcula(c);
    // The tolerance covers the error of doubles and nothing more: a total of 0.125 rounded to
    // cents would fail.
    for (const auto& [campo, valor] : c.espera) EXPECT_NEAR(Num(item, campo), valor, 1e-9) << campo;
  }
}

// On the demo return: the observations the CFOP gives for a company, a customer and a
// classification, then a recomputed row saved through the dialog.
// The picanha gets a fiscal classification of its own, not exempt.
class ImpostosDevolucaoNotaTest : public NotasIrmaTest {
protected:
  // The test of the observations changes the exemption flag through this id. A separate
  // classification keeps that change away from other products.
  ImpostosDevolucaoNotaTest() {
    server.exec(
        "INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, isencao_pis_cofins) VALUES (97401, 0);"
        "UPDATE norva_ven.produto SET id_classificacao_fiscal = 97401 WHERE sequencial_produto = 74102");
  }
};

TEST_F(ImpostosDevolucaoNotaTest, TheCfopObservationsFollowCompanyCustomerAndClassification) {
  struct Caso {
    const char* caso;
    int empresa;
    int consumidorFinal;
    int isenta;
    const char* linhas;  // "type/company/count" in order
  };
  // "3/1/1 4/-/1" reads: type 3 from a row of company 1, type 4 from a row without a company, each
  // with a count of 1. A company's own row thus replaces the general one for that type alone. An
  // exempt classification gives no rows, unless the customer is a final consumer.
  const Caso casos[] = {
      {"company 1 has its own PIS row", 1, 0, 0, "3/1/1 4/-/1"},
      {"company 2 takes the general rows", 2, 0, 0, "3/-/1 4/-/1"},
      {"an exempt classification for an ordinary customer", 1, 0, 1, ""},
      {"an exempt classification for a final consumer", 1, 1, 1, "3/1/1 4/-/1"},
  };
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       // The query belongs to the item dialog's form, which exists while the note's detail is
       // open, so it can be run here without opening an item.
       TQuery& q = F_NotasEntradaDetalheItemDevolucao->Q_AliquotaPisCofins;
       for (const Caso& c : casos) {
         SCOPED_TRACE(c.caso);
         // Both flags are written for each case, so none inherits the state of the one before.
         server.exec("UPDATE norva_fin.cliente SET consumidor_final = " + std::to_string(c.consumidorFinal) +
                     " WHERE codigo_cliente = 2001; UPDATE norva_fis.classificacao_fiscal SET isencao_pis_cofins = " +
                     std::to_string(c.isenta) + " WHERE id_classificacao_fiscal = 97401");
         // Closed first, because the new parameter values take effect when the query is opened
         // again.
         q.Close();
         q.ParamByName("SEQUENCIAL_NATUREZA_OPERACAO").SetValue(Variant(1202.0));
         q.ParamByName("CODIGO_EMPRESA").SetValue(Variant(static_cast<double>(c.empresa)));
         q.ParamByName("CODIGO_CLIENTE").SetValue(Variant(2001.0));
         q.ParamByName("ID_CLASSIFICACAO_FISCAL").SetValue(Variant(97401.0));
         q.Open();
         std::string linhas;
         // A row without a company is written with "-", which tells a general row from a company's
         // own. No rows leave the text empty, which is what the exempt case expects.
         for (; !q.Eof(); q.Next())
           linhas += (linhas.empty() ? "" : " ") + q.FieldByName("CODIGO_TIPO_IMPOSTO").AsString() + "/" +
                     (Vazio(q, "CODIGO_EMPRESA") ? "-" : q.FieldByName("CODIGO_EMPRESA").AsString()) + "/" +
                     q.FieldByName("QUANTIDADE").AsString();
         EXPECT_EQ(linhas, c.linhas);
         q.Close();
       }
     }).Close();
  });
  ui.Verify();
}

// 40 kg at 18.00 with 5 % off and ICMS at 12 %: base 684.00, ICMS 82.08; company 1 deducts the
// ICMS from the PIS base only (601.92); the save stores them rounded.
TEST_F(ImpostosDevolucaoNotaTest, ARecomputedReturnRowIsSavedWithItsTaxes) {
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.SelectTab("PageControl1", "TabSheet4");
    // The script waits for the dialog that the click on b_modifica_item_devolucao opens further
    // down, so it has to be registered before that click.
    ui.OnForm("F_NotasEntradaDetalheItemDevolucao")
        .Do([&](TForm&) {
          TF_NotasEntradaDetalheItemDevolucao& d = *F_NotasEntradaDetalheItemDevolucao;
          d.Calcula_Impostos(true, true, true, true, true);
          // The results are read from the detail's own dataset before the save. They are still
          // unrounded here: PIS is 9.93168 and COFINS 51.984.
          TQuery& itens = Detalhe().Q_Item_Devolucao;
          EXPECT_NEAR(Num(itens, "BASE_CALCULO_ICMS"), 684, 1e-9);
          EXPECT_NEAR(Num(itens, "BASE_CALCULO_PIS"), 601.92, 1e-9);
          EXPECT_NEAR(Num(itens, "VALOR_PIS_NFE"), 601.92 * 0.0165, 1e-9);
          EXPECT_NEAR(Num(itens, "VALOR_COFINS_NFE"), 684 * 0.076, 1e-9);
        })
        .Click("B_Grava");
    s.Click("b_modifica_item_devolucao").Close();
  });
  ui.Verify();
  // Rounding shows after the save: 9.93168 is stored as 9.93 and 51.984 as 51.98. The casts to
  // float8 drop trailing zeros, so 684.00 reads 684.
  EXPECT_EQ(Valor("SELECT base_calculo_icms::float8 || '/' || valor_icms_nfe::float8 || '/' ||"
                  " base_icms_isentas_outras::float8 || '/' || base_calculo_pis::float8 || '/' ||"
                  " valor_pis_nfe::float8 || '/' || valor_cofins_nfe::float8"
                  " FROM norva_ven.devolucao_cliente_item WHERE id_devolucao_cliente_item = 89201"),
            "684/82,08/684/601,92/9,93/51,98");
}

}  // namespace
