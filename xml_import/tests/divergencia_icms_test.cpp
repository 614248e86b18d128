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
    return Conta("SELECT string_agg(descricao || ' ' || round(valor_a, 2) || '/' || round(valor_b, 2), '; '"
                 " ORDER BY id_nota_entrada_divergencia) FROM norva_mat.nota_entrada_divergencia"
                 " WHERE sequencial_nota_entrada = " + nota + " AND descricao LIKE 'ICMS da regra%'");
  }
};

TEST_F(DivergenciaIcmsTest, ARuleRateOtherThanTheDocumentsGivesOneLinePerItem) {
  const std::string nota = Importa();
  const std::string creditados = Conta("SELECT count(*) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
                                       nota + " AND credita_icms = 1 AND valor_icms_destacado_nfe > 0");
  ASSERT_NE(creditados, "0");
  const std::string linhas = Linhas(nota);
  EXPECT_NE(linhas.find("ICMS da regra de entrada (alíquota 12,00%) difere do ICMS destacado no documento"
                        " (material 1401)."),
            std::string::npos)
      << linhas;
  // Each line's sides are the item's credited and stated ICMS.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada_divergencia d WHERE d.sequencial_nota_entrada = " + nota +
                  " AND d.descricao LIKE 'ICMS da regra%' AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada i"
                  " WHERE i.sequencial_nota_entrada = d.sequencial_nota_entrada AND i.valor_icms_nfe = d.valor_a"
                  " AND i.valor_icms_destacado_nfe = d.valor_b)"),
            "0");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " + nota +
                  " AND tipo = 'A' AND descricao LIKE 'ICMS da regra%'"),
            creditados);
  EXPECT_EQ(Linhas(nota), linhas) << "rewritten, not added";
  // The credit brought to what the document states: no line.
  server.exec("UPDATE norva_mat.item_entrada SET icms = 7, valor_icms_nfe = valor_icms_destacado_nfe"
              " WHERE sequencial_nota_entrada = " + nota);
  EXPECT_EQ(Linhas(nota), "");
}

}  // namespace
