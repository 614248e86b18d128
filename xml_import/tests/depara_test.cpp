// The DE-PARA lookup over the fixtures: the supplier's side as the document carries it, the
// firm's side from the demo's learned mappings, the CT-e's freight row and the rule errors.
#include "xml_import/tests/importacao_fixture.h"

using namespace xml_import_testing;

namespace {

// A column of the row with that document item number, as text ("-" when null).
std::string Coluna(TMemoryData& t, int item, const char* campo) {
  // The scan moves the dataset's own cursor and leaves it on the row it found, or at the end when
  // there is none. Each call starts again from First, so calls may ask for items in any order;
  // were an item number repeated, the first row would win.
  for (t.First(); !t.Eof(); t.Next())
    if (t.FieldByName("id_item").AsInteger() == item) {
      const TField& f = t.FieldByName(campo);
      // Text columns return before the null test, so a null text never shows as "-"; only the
      // other types can. Those are read as floats and given two decimals, with the comma the
      // expected values carry: a rate of 7 becomes "7,00".
      if (f.DataType() == ftString) return f.AsString();
      return f.IsNull() ? "-" : FormatFloat("0.00", f.AsFloat());
    }
  // A missing row gets a text of its own, so a failed comparison tells it apart from a null or
  // empty column.
  return "sem item";
}

TEST_F(ImportacaoXmlTest, TheNFeItemsTakeTheDocumentsSideAndTheLearnedMappings) {
  Carrega(Documento(NFe), "NFE");
  // Choosing the category is what runs the lookup, so the document has to be loaded first.
  Categoria(60001);
  TMemoryData& t = form->RxMemoryData;
  ASSERT_EQ(t.RecordCount(), 8);
  struct Caso {
    int item;
    const char* campo;
    // Written as Coluna returns it: "" is an empty text column, "-" a null numeric one.
    const char* valor;
  } casos[] = {
      {1, "ProdutoDe", "AB-12"},
      {1, "ProdutoPara", "1403"},
      {1, "CfopDe", "6101"},
      {1, "CfopPara", "2101"},
      {1, "IcmsDe", "000"},
      {1, "IcmsPara", "000"},
      {1, "IpiDe", "50"},
      {1, "IpiPara", "000"},
      {1, "CofinsDe", "01"},
      {1, "CofinsPara", "050"},
      {1, "AliquotaIcms", "7,00"},
      {1, "ValorIPI", "125,00"},
      // Net value: less the discount, plus expenses and the IPI; the PIS base takes the IPI too.
      {1, "ProdutoValorLiquido", "2617,50"},
      {1, "BaseCalculoPIS", "2617,50"},
      {1, "BaseCalculoCofins", "2492,50"},
      // The learned situation's non-cumulative rates recompute the values.
      {1, "AliquotaPis", "1,65"},
      {1, "ValorPIS", "41,13"},
      {1, "ValorCofins", "189,43"},
      {1, "FORMATO_ICMS_ST_RETIDO", "-"},
      {2, "ProdutoPara", ""},
      {2, "IcmsDe", "010"},
      {2, "IcmsPara", "010"},
      {2, "ValorFrete", "40,00"},
      {2, "ALIQUOTA_RED_ICMS_ST_RETIDO", "10,00"},
      {2, "VALOR_ICMS_ST_RETIDO", "259,56"},
      {2, "FORMATO_ICMS_ST_RETIDO", "1,00"},
      {3, "IcmsDe", "020"},
      {3, "ReducaoIcms", "41,67"},
      {3, "IpiDe", "53"},
      {3, "IpiPara", "003"},
      {3, "CofinsDe", "04"},
      {3, "CofinsPara", ""},
      // PIS "01", COFINS "50": the DE column shows the PIS CST, the mapping is the COFINS one's.
      {4, "IcmsDe", "030"},
      {4, "IcmsPara", ""},
      {4, "CofinsDe", "01"},
      {4, "CofinsPara", "070"},
      {4, "ALIQUOTA_RED_ICMS_ST_RETIDO", "20,00"},
      {4, "ProdutoValorLiquido", "1215,00"},
      {4, "CfopPara", "2102"},
  };
  // ValorPIS of item 1 is 1.65% of 2492.50, that is 41.126, rounded to 41,13; ValorCofins is 7.6%
  // of the same amount, 189.43.
  for (const Caso& c : casos) EXPECT_EQ(Coluna(t, c.item, c.campo), c.valor) << c.item << " " << c.campo;
  EXPECT_TRUE(form->permiteAlterarAliqPISCOFINS);
  EXPECT_FALSE(form->btnVisualizaRegrasImpostos->Visible());
}

TEST_F(ImportacaoXmlTest, ACumulativeCompanyTakesTheCumulativeDefaultRates) {
  // The company and its rates change before the form loads, so both the load and the lookup meet
  // the cumulative setup.
  server.exec(
      "UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = 2 WHERE codigo_empresa = 1;"
      "UPDATE norva_fis.situacao_tributaria_pis_cofins SET aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 0"
      " WHERE codigo_situacao_pis_cofins = '050'");
  Carrega(Documento(NFe), "NFE");
  Categoria(60001);
  TMemoryData& t = form->RxMemoryData;
  EXPECT_EQ(Coluna(t, 1, "AliquotaPis"), "0,65");
  // 0.65% of 2492.50 is 16.201, rounded to 16,20.
  EXPECT_EQ(Coluna(t, 1, "ValorPIS"), "16,20");
  // A default of 0 keeps the document's rate and value.
  EXPECT_EQ(Coluna(t, 1, "AliquotaCofins"), "7,60");
  // Had the zero been taken as a rate, this would be 0,00; 189,43 is still 7.60% of 2492.50.
  EXPECT_EQ(Coluna(t, 1, "ValorCofins"), "189,43");
}

TEST_F(ImportacaoXmlTest, AnItemWithoutIPITakesTheSituationOfTheMaterialsLastEntry) {
  // Item 1 without its IPI group; an earlier note of material 1403, own CFOP 2101, supplier 2004.
  Carrega(Documento(NFe, {{"<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>2500.00</vBC><pIPI>5.00</pIPI>"
                           "<vIPI>125.00</vIPI></IPITrib></IPI>",
                           ""}}),
          "NFE");
  // The two entries differ in date and situation, 30 days old with 000 and 3 days old with 049, so
  // the result shows which one was taken. They must exist before the category is chosen.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor, data_entrada)"
      " VALUES (960001, 2004, current_date - 30), (960002, 2004, current_date - 3);"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_natureza_operacao, situacao_tributaria_ipi) VALUES"
      " (960001, 960001, 1403, 2101, '000'), (960002, 960002, 1403, 2101, '049')");
  Categoria(60001);
  TMemoryData& t = form->RxMemoryData;
  EXPECT_EQ(Coluna(t, 1, "IpiDe"), "");
  EXPECT_EQ(Coluna(t, 1, "IpiPara"), "049");
  // This is the 2617,50 of the complete document less the 125,00 of IPI removed from it.
  EXPECT_EQ(Coluna(t, 1, "ProdutoValorLiquido"), "2492,50");
}

TEST_F(ImportacaoXmlTest, ACTeGivesOneFreightRowWithOrWithoutItsParameterRow) {
  Carrega(Documento(CTe), "CTE");
  Categoria(60002);
  TMemoryData& t = form->RxMemoryData;
  // A freight row still open in insert or edit is posted before it is counted and scanned.
  if (t.State() == dsInsert || t.State() == dsEdit) t.Post();
  ASSERT_EQ(t.RecordCount(), 1);
  struct Caso {
    const char* campo;
    const char* valor;
  } comParametro[] = {{"ProdutoDescricao", "FRETE"},
                      {"ProdutoQtde", "1,00"},
                      {"ProdutoValor", "1500,00"},
                      {"ProdutoPara", "1401"},
                      {"CfopDe", "5353"},
                      {"CfopPara", ""},
                      {"IcmsDe", "90"},
                      {"IcmsPara", "090"},
                      {"IpiPara", "003"},
                      {"CofinsPara", "050"},
                      {"AliquotaPis", "1,65"},
                      {"IpiDe", ""}};
  // The freight row is found under item number 0.
  for (const Caso& c : comParametro) EXPECT_EQ(Coluna(t, 0, c.campo), c.valor) << c.campo;

  server.exec("DELETE FROM norva_mat.parametro_import_xml_cte");
  // A form does its lookup once per category, so the second half needs a new one. The reset ends
  // the life of the dataset behind t, which is why the rows below are read through u.
  form.reset();
  Carrega(Documento(CTe), "CTE");
  Categoria(60002);
  TMemoryData& u = form->RxMemoryData;
  ASSERT_EQ(u.RecordCount(), 1);
  Caso semParametro[] = {{"ProdutoPara", ""},
                         {"UnidadeMedida", ""},
                         {"IcmsPara", "090"},
                         {"CofinsDe", ""},
                         {"ValorPIS", "0,00"},
                         {"AliquotaCofins", "0,00"},
                         {"ValorIPI", "0,00"},
                         {"ValorFrete", "0,00"},
                         // ICMS90 puts the reduction, base and credit into the ST columns.
                         {"AliquotaIcmsST", "20,00"},
                         {"ValorIcms", "144,00"}};
  for (const Caso& c : semParametro) EXPECT_EQ(Coluna(u, 0, c.campo), c.valor) << c.campo;
}

TEST_F(ImportacaoXmlTest, AMissingRuleStopsTheLookupUnderItsPrefixAndTheGridIsNotBuiltAgain) {
  Carrega(Documento(NFe), "NFE");
  // The flag has to be set before the category is chosen, because the lookup runs inside that
  // call.
  form->vImpostoEntradaAutomatico = true;
  try {
    Categoria(60001);
    // FAIL also leaves the test, so the checks after the catch run only when the lookup has
    // thrown.
    FAIL() << "no rule, no error";
  } catch (const std::exception& e) {
    const std::string texto = e.what();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // whatever follows the category line is left open.
    EXPECT_EQ(
        texto.rfind("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma Regra de "
                    "impostos de ICMS para entrada desse produto: \r Produto: 1403 - DETERGENTE ALCALINO CLORADO\r"
                    " Categoria: 60001 - COMPRA DE PRODUTOS QUÍMICOS (XML)\r",
                    0),
        0u)
        << texto;
  }
  // The category is remembered although its lookup failed, so choosing it again counts as no
  // change.
  EXPECT_DOUBLE_EQ(form->old_Categoria, 60001);
  // A second lookup would throw here, outside the try, and fail the test.
  Categoria(60001);
  EXPECT_LE(form->RxMemoryData.RecordCount(), 2) << "one form, one lookup";
}

}  // namespace
