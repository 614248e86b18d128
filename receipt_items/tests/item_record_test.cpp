// The goods-receipt item record as the note detail's item dataset reads and writes it.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/db/database.h"

#include <string>

namespace {

// Checks what the item dataset lists and what it writes, by editing fields and then reading the
// stored row straight from the server. Grava carries an edit through post, cached updates and
// commit, and Coluna fetches one stored column as text. The tests open the note first, since the
// items come with it. Several fields are joined display values or aliases, so a field's name does
// not tell where, or whether, it is stored.
class ItemRecordTest : public ItemFormFixture {
protected:
  // Posts the current item and stores it as the record form's save does.
  void Grava() {
    TDatabase& db = Itens().Database();
    db.StartTransaction();
    // Post keeps the change in the dataset's cache and ApplyUpdates sends it inside the
    // transaction. CommitUpdates comes after the commit, because it drops the pending changes that
    // a failed save would still need.
    Itens().Post();
    Itens().ApplyUpdates();
    db.Commit();
    Itens().CommitUpdates();
  }
  // A null comes back as the word NULL, which keeps it apart from a stored 0, and the text form
  // shows the column's scale, as in 7.5000.
  std::string Coluna(const char* coluna, int item = 1) {
    return server.scalar(std::string("SELECT coalesce(") + coluna +
                         "::text, 'NULL') FROM norva_mat.item_entrada"
                         " WHERE sequencial_item_entrada = " +
                         std::to_string(item));
  }
};

TEST_F(ItemRecordTest, OnlyItemsOfAnExistingMaterialAndWarehouseAreListed) {
  server.exec(
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado) VALUES (3, 101, 0, 601), (4, 101, 501, 699), (5, 101, 501, 0)");
  AbreNota();
  // The note's own two items remain. Item 3 has material 0, and items 4 and 5 have warehouses 699
  // and 0, which do not exist.
  EXPECT_EQ(Itens().RecordCount(), 2);
  EXPECT_EQ(Itens().FieldByName("NOME_MATERIAL").AsString(), "SAL MINERAL");
  EXPECT_EQ(Itens().FieldByName("MATERIAL").AsString(), "000501 - SAL MINERAL");
  EXPECT_EQ(Itens().FieldByName("ALMOXARIFADO").AsString(), "0601 - CENTRAL");
  EXPECT_EQ(Itens().FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
}

TEST_F(ItemRecordTest, NullRatesStoreZeroAndTheirCopiesStayNull) {
  server.exec(
      "UPDATE norva_mat.item_entrada SET icms = 12, ipi = 5, liberado_valor_icms_nfe = NULL"
      " WHERE sequencial_item_entrada = 1");
  AbreNota();
  EXPECT_EQ(Itens().FieldByName("LIBERADO_VALOR_ICMS_NFE1").AsInteger(), 0) << "a null release shows unticked";
  Itens().Edit();
  // A cleared rate is stored as 0, but its copy in aliquota_icms_nfe stays null; a filled rate
  // such as 7.5 reaches both columns.
  Itens().FieldByName("ICMS").Clear();
  Itens().FieldByName("IPI").SetAsFloat(7.5);
  Grava();
  EXPECT_EQ(Coluna("icms"), "0.0000");
  EXPECT_EQ(Coluna("aliquota_icms_nfe"), "NULL");
  EXPECT_EQ(Coluna("ipi"), "7.5000");
  EXPECT_EQ(Coluna("aliquota_ipi_nfe"), "7.5000");
  EXPECT_EQ(Coluna("liberado_valor_icms_nfe"), "0") << "written back from the ...1 alias";
}

TEST_F(ItemRecordTest, ReleasesAreWrittenFromTheirAliases) {
  AbreNota();
  Itens().Edit();
  Itens().FieldByName("LIBERADO_VALOR_IPI_NFE1").SetAsFloat(1);
  Itens().FieldByName("LIBERADO_VALOR_ICMS_NFE").SetAsFloat(1);  // the stored name is not what is written
  Grava();
  EXPECT_EQ(Coluna("liberado_valor_ipi_nfe"), "1");
  EXPECT_EQ(Coluna("liberado_valor_icms_nfe"), "0");
}

TEST_F(ItemRecordTest, DisplayColumnsWriteNothing) {
  AbreNota();
  Itens().Edit();
  Itens().FieldByName("NOME_MATERIAL").SetAsString("OUTRO NOME");
  Itens().FieldByName("NOME_ALMOXARIFADO").SetAsString("OUTRO");
  Grava();
  // The names come from the joined tables, so changing them on the item must not rename the
  // material or the warehouse.
  EXPECT_EQ(server.scalar("SELECT nome FROM norva_mat.material WHERE codigo_material = 501"), "SAL MINERAL");
  EXPECT_EQ(server.scalar("SELECT nome FROM norva_mat.almoxarifado WHERE codigo_almoxarifado = 601"), "CENTRAL");
  EXPECT_EQ(Coluna("valor_mercadoria"), "60.00");
}

TEST_F(ItemRecordTest, ANewItemIsInsertedWithEveryColumn) {
  AbreNota();
  Itens().Append();
  Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(501);
  Itens().FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(601);
  Itens().FieldByName("DETALHES").SetAsString("ENTREGA PARCIAL");
  SituacoesNovoItem();
  // The new row has its key before it is posted; it is read now so the stored row can be found
  // afterwards.
  const double chave = Itens().FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat();
  Grava();
  const int item = static_cast<int>(chave);
  EXPECT_EQ(Coluna("detalhes", item), "ENTREGA PARCIAL");
  EXPECT_EQ(Coluna("valor_total", item), "0.00") << "null stored as 0";
  // The test does not set the note's number, so the new row takes 101 from the open note.
  EXPECT_EQ(Coluna("sequencial_nota_entrada", item), "101");
}

}  // namespace
