// The demo database's day of work: the NF-e and the CT-e waiting on the "XML Recebidos" tab
// import, with automatic entry taxes on, as whole notes (every item mapped by its learned
// code, the document's values and instalments kept, the rules of the demo routes found).
#include "xml_import/tests/gravacao_fixture.h"

using namespace xml_import_testing;

namespace {

constexpr const char* ChaveNfe = "51261222904175000166550010000846011846018469";
constexpr const char* ChaveCte = "52261205832016000184570010000846011846018468";

class DiaDeTrabalhoDemoTest : public GravacaoXmlTest {
protected:
  DiaDeTrabalhoDemoTest() {
    server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
  }
  // The XML the document server delivered for `chave`.
  std::string Recebido(const char* chave) {
    return Conta(std::string("SELECT arquivo_xml FROM norva_fis.mde_xmlnfe WHERE chave = '") + chave + "'");
  }
  // A column or aggregate over the imported note of `chave`.
  std::string DaNota(const std::string& expressao, const char* chave) {
    return Conta("SELECT " + expressao + " FROM norva_mat.nota_entrada n WHERE n.chave_acesso_nfe = '" + chave +
                 "' AND n.importada = 1");
  }
};

TEST_F(DiaDeTrabalhoDemoTest, TheReceivedNfeImportsAsAFullNote) {
  const std::string xml = Recebido(ChaveNfe);
  ASSERT_NE(xml.find("<det nItem=\"42\">"), std::string::npos);
  Pronta("", xml);
  TMemoryData& t = form->RxMemoryData;
  ASSERT_EQ(t.RecordCount(), 42);
  for (t.First(); !t.Eof(); t.Next())
    EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), t.FieldByName("ProdutoDe").AsString()) << "learned code";
  ui.ExpectMessageContaining("Documento 84601 - ").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  const std::string itens =
      "(SELECT {} FROM norva_mat.item_entrada i WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)";
  const auto Itens = [&](const std::string& e) {
    return DaNota(std::string(itens).replace(itens.find("{}"), 2, e), ChaveNfe);
  };
  EXPECT_EQ(DaNota("count(*)", ChaveNfe), "1");
  EXPECT_EQ(
      Itens("count(DISTINCT i.codigo_material) || '/' || min(i.codigo_material) || '-' || max(i.codigo_material)"),
      "42/84601-84642");
  EXPECT_EQ(DaNota("n.total_produtos || '/' || n.valor_total", ChaveNfe), "35328.00/36644.15");
  EXPECT_EQ(Itens("sum(i.valor_mercadoria)"), "35328.00");
  EXPECT_EQ(Itens("sum(i.valor_ipi)"), "1316.15");
  EXPECT_EQ(Itens("sum(i.valor_icms_destacado_nfe) || '/' || sum(i.valor_icms_nfe) || '/' || min(i.icms)"),
            "4239.36/4239.36/12.0000");
  EXPECT_EQ(DaNota("(SELECT count(*) || '/' || sum(t.valor) FROM norva_fin.titulo_pagar t"
                   " WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada)",
                   ChaveNfe),
            "3/36644.15");
}

TEST_F(DiaDeTrabalhoDemoTest, TheReceivedCteImportsUnderTheFreightRuleInsideGo) {
  Carrega(Recebido(ChaveCte), "CTE");
  form->edt_Data->SetDate(Date());
  form->edt_DataEmi->SetDate(Date());
  form->edt_DataPropertiesEditValueChanged(form->edt_Data);
  Categoria(60002);
  ASSERT_TRUE(form->vImpostoEntradaAutomatico);
  TMemoryData& t = form->RxMemoryData;
  ASSERT_EQ(t.RecordCount(), 1);
  t.First();
  t.Edit();
  if (t.FieldByName("CfopPara").AsString().empty()) t.FieldByName("CfopPara").SetAsString("1352");
  if (t.FieldByName("QuantidadeConvertida").AsFloat() == 0) t.FieldByName("QuantidadeConvertida").SetAsFloat(1);
  t.Post();
  // The NF-e it carries is not imported in this day yet.
  DescartaDocumentosNaoEncontrados();
  ui.ExpectMessageContaining("Documento 84601 - ").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  EXPECT_EQ(DaNota("n.especie || '/' || n.valor_total", ChaveCte), "CTe/1500.00");
  EXPECT_EQ(DaNota("(SELECT count(*) || '/' || sum(i.valor_mercadoria) || '/' || min(i.codigo_material)"
                   " FROM norva_mat.item_entrada i WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)",
                   ChaveCte),
            "1/1500.00/1401");
  // The freight category's rule inside GO gave the item its ICMS.
  EXPECT_EQ(DaNota("(SELECT coalesce(min(i.id_parametro_imp_ent_icms)::text, '-') || '/' || "
                   "coalesce(min(i.icms)::text, '-') || '/' || count(*) FROM norva_mat.item_entrada i"
                   " WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)",
                   ChaveCte),
            "84602/12.0000/1");
}

// Run again over itself (as an upgrade of a demo database does), the day's file adds nothing;
// the written-off note is closed in both lists.
TEST_F(DiaDeTrabalhoDemoTest, TheDaysFileRunsAgainWithoutAddingRows) {
  const std::string contagem =
      "SELECT (SELECT count(*) FROM norva_mat.material) || '/' || (SELECT count(*) FROM norva_mat.conversao_unidade)"
      " || '/' || (SELECT count(*) FROM norva_mat.estoque) || '/' || (SELECT count(*) FROM "
      "norva_mat.material_fornecedor)"
      " || '/' || (SELECT count(*) FROM norva_fis.mde_xmlnfe) || '/' || (SELECT count(*) FROM "
      "norva_fis.parametro_imp_ent_icms)"
      " || '/' || (SELECT count(*) FROM norva_mat.natureza_operacao)";
  const std::string antes = Conta(contagem);
  server.exec(LeArquivo(std::string(RECV_SOURCE_DIR) + "/server/demo/846_dia_de_trabalho.sql"));
  EXPECT_EQ(Conta(contagem), antes);
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.material WHERE codigo_material BETWEEN 84601 AND 84699"
                  " AND situacao = 'D'"),
            "42");
  EXPECT_EQ(Conta("SELECT string_agg(codigo_unidade_medida, ',' ORDER BY codigo_unidade_medida) FROM"
                  " norva_mat.unidade_medida WHERE codigo_unidade_medida IN ('UN', 'PC', 'KT', 'CX', 'KG', 'L')"),
            "CX,KG,KT,L,PC,UN");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE situacao = 'D'"
                  " AND data_baixa_divergencia IS NOT NULL"),
            "0");
}

}  // namespace
