// The note's divergence list names each item whose ICMS credited under the entry rule differs
// from the ICMS the supplier's document states.
#include "xml_import/tests/gravacao_fixture.h"

using namespace xml_import_testing;

namespace {

class DivergenciaIcmsTest : public GravacaoXmlTest {
protected:
  // The demo NF-e (7 % stated) saved with automatic entry taxes under the MT to GO rule
  // (12 %); the new note's key.
  std::string Importa() {
    server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
    Pronta();
    ui.ExpectMessageContaining("Documento 123456 - ").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    return Conta("SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada WHERE importada = 1");
  }
  // The note's ICMS lines as "description rule/document" joined by "; ", after validation.
  std::string Linhas(const std::string& nota) {
    server.exec("SELECT norva_mat.pkg_nota_entrada__validar_nota(" + nota + ")");
    return Conta(
        "SELECT string_agg(descricao || ' ' || round(valor_a, 2) || '/' || round(valor_b, 2), '; '"
        " ORDER BY id_nota_entrada_divergencia) FROM norva_mat.nota_entrada_divergencia"
        " WHERE sequencial_nota_entrada = " +
        nota + " AND descricao LIKE 'ICMS da regra%'");
  }
};

TEST_F(DivergenciaIcmsTest, ARuleRateOtherThanTheDocumentsGivesOneLinePerItem) {
  const std::string nota = Importa();
  const std::string creditados =
      Conta("SELECT count(*) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " + nota +
            " AND credita_icms = 1 AND valor_icms_destacado_nfe > 0");
  ASSERT_NE(creditados, "0");
  const std::string linhas = Linhas(nota);
  EXPECT_NE(linhas.find("ICMS da regra de entrada (alíquota 12,00%) difere do ICMS destacado no documento"
                        " (material 1401)."),
            std::string::npos)
      << linhas;
  // Each line's sides are the item's credited and stated ICMS.
  EXPECT_EQ(
      Conta("SELECT count(*) FROM norva_mat.nota_entrada_divergencia d WHERE d.sequencial_nota_entrada = " + nota +
            " AND d.descricao LIKE 'ICMS da regra%' AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada i"
            " WHERE i.sequencial_nota_entrada = d.sequencial_nota_entrada AND i.valor_icms_nfe = d.valor_a"
            " AND i.valor_icms_destacado_nfe = d.valor_b)"),
      "0");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " + nota +
                  " AND tipo = 'A' AND descricao LIKE 'ICMS da regra%'"),
            creditados);
  EXPECT_EQ(Linhas(nota), linhas) << "rewritten, not added";
  // The credit brought to what the document states: no line.
  server.exec(
      "UPDATE norva_mat.item_entrada SET icms = 7, valor_icms_nfe = valor_icms_destacado_nfe"
      " WHERE sequencial_nota_entrada = " +
      nota);
  EXPECT_EQ(Linhas(nota), "");
}

}  // namespace

namespace {

// A CT-e's freight is credited at its rule's rate over the ICMS base the CT-e states (ICMS90:
// 1.200,00 after its 20 % reduction, 12 %, 144,00): a rule at the document's rate agrees with
// it, a rule at another rate gives the item's line.
TEST_F(DivergenciaIcmsTest, ACTesCreditFollowsItsRuleRateOverTheBaseItStates) {
  struct Caso {
    const char* aliquotaRegra;
    const char* item;   // base|credited|stated
    const char* linha;  // the divergence line, "" for none
  } casos[] = {
      {"12", "1200.00|144.00|144.00", ""},
      {"7", "1200.00|84.00|144.00",
       "ICMS da regra de entrada (alíquota 7,00%) difere do ICMS destacado no documento (material 1401). 84.00/144.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aliquotaRegra);
    server.exec(std::string("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01';"
                            "UPDATE norva_fis.parametro_imp_ent_icms SET aliquota = ") +
                c.aliquotaRegra +
                " WHERE sequencial_categoria_entrada = 60002;"
                "UPDATE norva_mat.nota_entrada SET situacao = 'C' WHERE especie = 'CTe' AND importada = 1;"
                "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
                " VALUES (1401, 'UN', 1) ON CONFLICT DO NOTHING");
    form.reset();
    Carrega(Documento(CTe), "CTE");
    form->edt_Data->SetDate(Date());
    form->edt_DataEmi->SetDate(Date());
    form->edt_DataPropertiesEditValueChanged(form->edt_Data);
    ASSERT_TRUE(form->vImpostoEntradaAutomatico);
    Categoria(60002);
    TMemoryData& t = form->RxMemoryData;
    t.First();
    t.Edit();
    t.FieldByName("QuantidadeConvertida").SetAsFloat(1);
    t.Post();
    DescartaDocumentosNaoEncontrados();
    ui.ExpectMessageContaining("Documento ").Answer(mrOk);
    ASSERT_EQ(Gravar(), "");
    const std::string nota = Conta(
        "SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada"
        " WHERE especie = 'CTe' AND importada = 1");
    EXPECT_EQ(Conta("SELECT base_calculo_icms::numeric(15,2) || '|' || valor_icms_nfe::numeric(15,2) || '|' ||"
                    " valor_icms_destacado_nfe::numeric(15,2) FROM norva_mat.item_entrada"
                    " WHERE sequencial_nota_entrada = " +
                    nota),
              c.item);
    EXPECT_EQ(Linhas(nota), c.linha);
  }
}

}  // namespace
