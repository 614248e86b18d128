// The note's merchandise check: the items' goods values, kept net of their own discounts, are
// compared with the document's products value before those discounts.
#include "xml_import/tests/gravacao_fixture.h"

using namespace xml_import_testing;

namespace {

class DivergenciaMercadoriasTest : public GravacaoXmlTest {
protected:
  // The merchandise line's sides "a/b" after validation, "" for none.
  std::string Linha(const std::string& nota) {
    server.exec("SELECT norva_mat.pkg_nota_entrada__validar_nota(" + nota + ")");
    return Conta(
        "SELECT string_agg(round(valor_a, 2) || '/' || round(valor_b, 2), '; ') FROM"
        " norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " +
        nota + " AND descricao = 'Total das mercadorias dos itens difere do total de produtos e serviços da nota.'");
  }
};

// The demo NF-e gives two of its items a discount (10,00 and 20,00 of 11.000,00 in products); its
// items are saved as two, one per mapped group.
TEST_F(DivergenciaMercadoriasTest, ItemDiscountsAreNoDivergenceARealDifferenceStillIs) {
  Pronta();
  ui.ExpectMessageContaining("Documento 123456 - ").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  const std::string nota = Conta("SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada WHERE importada = 1");
  ASSERT_EQ(Conta("SELECT sum(valor_desconto_item) || '/' || sum(valor_mercadoria) FROM norva_mat.item_entrada"
                  " WHERE sequencial_nota_entrada = " +
                  nota),
            "30.00/10970.00")
      << "the stored items stay net of their discounts";
  EXPECT_EQ(Linha(nota), "");
  // An item discount given as a percentage counts back the same way (7.500,00 less 20 %).
  server.exec(
      "UPDATE norva_mat.item_entrada SET percentual_desconto_item = 20, valor_desconto_item = 0,"
      " valor_mercadoria = 6000 WHERE sequencial_nota_entrada = " +
      nota + " AND valor_desconto_item = 20");
  EXPECT_EQ(Linha(nota), "");
  // A products value the items do not reach.
  server.exec("UPDATE norva_mat.nota_entrada SET total_produtos = total_produtos + 5 WHERE sequencial_nota_entrada = " +
              nota);
  EXPECT_EQ(Linha(nota), "11000.00/11005.00");
}

}  // namespace
