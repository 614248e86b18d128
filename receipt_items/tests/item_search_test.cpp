// The material search's statement and the note detail's item events reaching the hidden
// item form.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/db/database.h"

#include <string>

namespace {

// Checks the material search's SQL by reading its text and by running it, then stores an item to
// see the detail's events use the hidden form. The search statement depends on the configuration
// and on the note's supplier, so the note is opened first.
class ItemSearchTest : public ItemFormFixture {};

TEST_F(ItemSearchTest, TheMaterialSearchListsTheSuppliersCodesAsANumberAndMarksBlockedMaterials) {
  server.exec(
      "UPDATE norva.config_norva SET utiliza_material_fornecedor = 1;"
      "UPDATE norva_mat.material SET situacao = 'B' WHERE codigo_material = 502;"
      "INSERT INTO norva_mat.material_fornecedor VALUES (501, 21, 'SAL-25'), (501, 99, 'OUTRO')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  const std::string sql = f.SqlPesquisaMaterial();
  // NVL keeps materials without a supplier code: 502 has none, so the supplier reads as 21 and it
  // stays listed, while the code of supplier 99 drops out.
  EXPECT_NE(sql.find("AND NVL(MF.CODIGO_FORNECEDOR,21) = 21"), std::string::npos) << sql;
  TQuery q("Q");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(sql + " ORDER BY 2");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 2) << "the other supplier's code is not listed";
  EXPECT_EQ(q.FieldByName("Código Fornecedor").AsString(), "SAL-25");
  q.Next();
  EXPECT_EQ(q.FieldByName("Situação").AsString(), "Bloqueado");

  server.exec("UPDATE norva.config_norva SET utiliza_material_fornecedor = 0");
  // The same form gives a different statement after the change, so the configuration is read on
  // each call.
  EXPECT_EQ(f.SqlPesquisaMaterial().find("MATERIAL_FORNECEDOR"), std::string::npos);
}

TEST_F(ItemSearchTest, TheDetailsItemPostComputesTheUnitCostThroughTheHiddenForm) {
  AbreNota();
  ASSERT_EQ(ItemNovo().MainTable, &Itens()) << "the hidden form edits the detail's items";
  TDatabase& db = Itens().Database();
  db.StartTransaction();
  Itens().Edit();
  Itens().FieldByName("VALOR_MERCADORIA").SetAsFloat(100);
  Itens().FieldByName("QUANTIDADE_UND").SetAsFloat(4);
  // Posting sets the unit cost, 100 / 4 = 25, before ApplyUpdates sends the row.
  Itens().Post();
  Itens().ApplyUpdates();
  db.Commit();
  Itens().CommitUpdates();
  EXPECT_EQ(server.scalar("SELECT valor_unitario FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1"),
            "25.000000");
}

}  // namespace
