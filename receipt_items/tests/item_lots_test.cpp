// The item's lots: the row checks, rows added unchecked until "Modifica", the total in the
// stock unit against the item's quantity, and a note made outside these screens.
#include "receipt_items/tests/item_form_fixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

// Tests the lot rows of item 1 through the dataset events, the grid and the close of the form.
// Form() opens the lots and their total; Lote() fills a new row and leaves the Post to the caller,
// because the checks run there. Quantities are converted to the stock unit before they are
// compared with the item's. Results are mostly read back from the server, since a row can be
// stored even when its Post ends in an exception.
class ItemLotsTest : public ItemFormFixture {
protected:
  // Product 1 is counted in sacks and product 2 in kilos. The factor 0.04 makes 25 KG one sack,
  // and the totals in the tests below rest on it.
  ItemLotsTest() {
    server.exec(
        "UPDATE norva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 501;"
        "INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'SACO'), ('KG', 'QUILO')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
        " VALUES (501, 'KG', 0.04);"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida,"
        " descricao, quantidade_caixa) VALUES (1, 'P501', 501, 'SC', 'SAL MINERAL SACO 25 KG', 1),"
        " (2, 'P501K', 501, 'KG', 'SAL MINERAL A GRANEL', 1)");
    Application->CreateForm(F_PesquisaGlobal);
  }
  ~ItemLotsTest() override { F_PesquisaGlobal->Free(); }

  // Stands in for the show: binds the item's table, then opens the lots and their total. The item
  // is not put in edit, so a test that changes its quantity must do that itself.
  TF_Nota_Entrada_Detalhe_Item_Novo& Form() {
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    f.AbreLoteValidade();
    f.AbreTotalLote();
    return f;
  }
  // A lot row of product 1 typed into the grid, posted with the checks.
  void Lote(TF_Nota_Entrada_Detalhe_Item_Novo& f, double quantidade, const char* validade, const char* lote) {
    // Without this mark the dataset refuses Insert with EAbort, as the grid column test shows.
    f.Q_LoteValidadeTag = 1;
    f.Q_LoteValidade.Insert();
    // The key is counted from the rows already loaded, so the first lot gets 1 and the second 2.
    f.Q_LoteValidade.FieldByName("ID_LOTE_VALIDADE").SetAsFloat(f.Q_LoteValidade.RecordCount() + 1);
    f.Q_LoteValidade.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(1);
    f.Q_LoteValidade.FieldByName("SEQUENCIAL_PRODUTO").SetAsFloat(1);
    f.Q_LoteValidade.FieldByName("CODIGO_PRODUTO").SetAsString("P501");
    f.Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
    // A null argument leaves the field unset, which is how the tests reach the missing-value
    // checks.
    if (validade) f.Q_LoteValidade.FieldByName("DATA_VALIDADE").SetAsString(validade);
    if (lote) f.Q_LoteValidade.FieldByName("NUMERO_LOTE_FABRICA").SetAsString(lote);
  }
  // The date comes from the server, so it agrees with the clock the database uses, and is
  // formatted as the field expects it typed.
  std::string Amanha() { return server.scalar("SELECT to_char(current_date + 1, 'DD/MM/YYYY')"); }
  std::string Hoje() { return server.scalar("SELECT to_char(current_date, 'DD/MM/YYYY')"); }
};

TEST_F(ItemLotsTest, EachRowCheckRefusesInOrder) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  struct Caso {
    double quantidade;
    std::string validade;
    const char* lote;
    const char* mensagem;
    int coluna;
  };
  // The first row lacks all three values yet gets just the quantity message, which proves the
  // order. Each later row fixes one more value, until today's date is the one thing wrong: the
  // validity must be at least tomorrow.
  const Caso casos[] = {
      {0, "", nullptr, "Quantidade do Lote não pode ser zero! ", 4},
      {2, "", nullptr, "Data de Validade não pode ser nula! ", 5},
      {2, Amanha(), nullptr, "Número do Lote não pode ser nulo! ", 6},
      {2, Hoje(), "L-1", "Data de Validade tem que ser maior que a Data Atual !", 5},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    Lote(f, caso.quantidade, caso.validade.empty() ? nullptr : caso.validade.c_str(), caso.lote);
    ui.ExpectMessage(caso.mensagem).OfType(mtError);
    EXPECT_THROW(f.Q_LoteValidade.Post(), EAbort);
    ui.Verify();
    // The grid moves to the column at fault: 4 is the quantity, 5 the validity and 6 the lot
    // number.
    EXPECT_EQ(f.DBGrid2->SelectedIndex(), caso.coluna);
    // The refused row is still being inserted, so it is cancelled before the next case starts its
    // own.
    f.Q_LoteValidade.Cancel();
  }
  // A valid date and lot number leave the sign of the quantity as the one odd thing about this
  // row.
  Lote(f, -3, Amanha().c_str(), "L-2");
  f.Q_LoteValidade.Post();
  EXPECT_EQ(server.scalar("SELECT quantidade FROM norva_mat.lote_validade WHERE sequencial_item_entrada = 1"),
            "-3.0000")
      << "only a zero quantity is refused";
}

TEST_F(ItemLotsTest, TheTotalMayNotPassTheItemsQuantityAndTheCloseWaitsForIt) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  // Lowered to 8 so that the two lots below pass it: 6 sacks + 100 KG × 0.04 = 6 + 4 = 10.
  Itens().FieldByName("QUANTIDADE_UND").SetAsFloat(8);
  Lote(f, 6, Amanha().c_str(), "L-1");
  f.Q_LoteValidade.Post();
  Lote(f, 100, Amanha().c_str(), "L-2");
  f.Q_LoteValidade.FieldByName("SEQUENCIAL_PRODUTO").SetAsFloat(2);  // 100 KG = 4 sacks
  ui.ExpectMessage("Quantidade do Lote não pode ser maior que a Quantidade da Nota !").OfType(mtError);
  // The total is checked after the row is written, so the exception does not undo the insert. The
  // close therefore has to check the total again.
  EXPECT_THROW(f.Q_LoteValidade.Post(), EAbort);
  ui.Verify();
  EXPECT_EQ(f.Q_TotalLote.FieldByName("QUANTIDADE").AsFloat(), 10);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.lote_validade"), "2") << "the row stays stored";

  // Starts as caHide, so caNone afterwards proves that the handler changed it; caNone keeps the
  // form open.
  TCloseAction acao = caHide;
  ui.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!").OfType(mtError);
  f.FormClose(nullptr, acao);
  ui.Verify();
  EXPECT_EQ(acao, caNone);
}

TEST_F(ItemLotsTest, AddedRowsAreUncheckedUntilModifica) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  f.Q_LoteValidadeTag = 1;
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) {
        EXPECT_EQ(F_PesquisaGlobal->Query.RecordCount(), 1) << "two products: only those of another unit";
        F_PesquisaGlobal->Query.Locate("Código", Variant(std::string("P501K")));
      })
      .Click("B_OK");
  // Choosing a product stores a row at once, with quantity 0 and neither validity nor lot number.
  // The row checks would refuse it, so they are off while ClickAdiciona is true.
  f.b_AdicionaLoteClick(f.b_AdicionaLote);
  ui.Verify();
  EXPECT_TRUE(f.ClickAdiciona());
  ASSERT_EQ(f.Q_LoteValidade.RecordCount(), 1);
  EXPECT_EQ(f.Q_LoteValidade.FieldByName("DESCRICAO_UNIDADE_MEDIDA").AsString(), "QUILO");
  EXPECT_EQ(server.scalar("SELECT sequencial_produto || '/' || quantidade FROM norva_mat.lote_validade"), "2/0.0000");
  EXPECT_EQ(f.DBGrid2->SelectedIndex(), 4) << "on the quantity";

  f.Q_LoteValidade.Edit();
  f.Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(25);
  f.Q_LoteValidade.Post();  // no validity, no lot number: not checked yet
  // Ends the adding mode and puts the current row in edit, which is why the Post below needs no
  // Edit and is checked again.
  f.b_ModificaLoteClick(f.b_ModificaLote);
  EXPECT_FALSE(f.ClickAdiciona());
  ui.ExpectMessage("Data de Validade não pode ser nula! ");
  EXPECT_THROW(f.Q_LoteValidade.Post(), EAbort);
  ui.Verify();
  // Drops the failed edit, but the 25 KG posted before it stay stored.
  f.Q_LoteValidade.Cancel();

  // Rows still at 0 go when the form closes with the right total.
  server.exec(
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto,"
      " quantidade) VALUES (900, 1, 1, 0), (901, 1, 1, 9)");
  // The stored lots come to 25 KG × 0.04 + 0 + 9 = 10 sacks, the item's quantity, so the close is
  // allowed. Row 900 with quantity 0 is then deleted, which leaves two rows and none at zero.
  TCloseAction acao = caHide;
  f.FormClose(nullptr, acao);
  EXPECT_NE(acao, caNone);
  EXPECT_EQ(
      server.scalar("SELECT count(*) || '/' || count(*) FILTER (WHERE quantidade = 0) FROM norva_mat.lote_validade"),
      "2/0");
}

TEST_F(ItemLotsTest, ANoteMadeOutsideTheseScreensChangesOnlyTheValidity) {
  // Stored before the note opens, so the row is there when Form() loads the lots.
  server.exec(
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto,"
      " quantidade, numero_lote_fabrica) VALUES (1, 1, 1, 10, 'L-9')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  f.LayoutLote(true);
  EXPECT_FALSE(f.b_AdicionaLote->Enabled());
  EXPECT_FALSE(f.b_ExcluiLote->Enabled());
  EXPECT_TRUE(f.b_ModificaLote->Enabled());
  // Column 5, the validity, is the single one left open for typing.
  for (int i = 0; i < f.DBGrid2->ColumnCount(); ++i) EXPECT_EQ(f.DBGrid2->Columns(i)->ReadOnly(), i != 5) << i;
  f.b_ModificaLoteClick(f.b_ModificaLote);
  f.Q_LoteValidade.FieldByName("DATA_VALIDADE").SetAsString(Amanha());
  // Written through the dataset, which gets around the read-only column. The stored number is
  // still L-9, so the update itself writes the date and leaves the lot number alone.
  f.Q_LoteValidade.FieldByName("NUMERO_LOTE_FABRICA").SetAsString("OUTRO");
  f.Q_LoteValidade.Post();
  EXPECT_EQ(server.scalar("SELECT numero_lote_fabrica || ' ' || to_char(data_validade, 'DD/MM/YYYY')"
                          " FROM norva_mat.lote_validade"),
            "L-9 " + Amanha());
}

TEST_F(ItemLotsTest, LeavingAGridColumnPostsOrDropsTheRow) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  EXPECT_THROW(f.DBGrid2ColExit(f.DBGrid2), EAbort) << "no rows: the focus stays";
  // Lote has not run yet in this test, so the mark that allows an insert is still unset.
  EXPECT_THROW(f.Q_LoteValidade.Insert(), EAbort) << "no lot before the item allows it";
  Lote(f, 2, Amanha().c_str(), "L-7");
  // The lot is otherwise valid, so the missing product code alone makes the grid drop it instead
  // of posting it.
  f.Q_LoteValidade.FieldByName("CODIGO_PRODUTO").Clear();
  f.DBGrid2->SetSelectedIndex(6);
  EXPECT_THROW(f.DBGrid2ColExit(f.DBGrid2), EAbort) << "a row without product goes";
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.lote_validade"), "0");

  Lote(f, 2, Amanha().c_str(), "L-7");
  f.DBGrid2ColExit(f.DBGrid2);
  EXPECT_EQ(server.scalar("SELECT numero_lote_fabrica FROM norva_mat.lote_validade"), "L-7") << "posted on leaving";
  f.Q_LoteValidade.Edit();
  f.Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(3);
  f.DBGrid2->SetSelectedIndex(4);
  // Leaving the quantity column posts an edited row as well, not just a new one.
  f.DBGrid2ColExit(f.DBGrid2);
  EXPECT_EQ(server.scalar("SELECT quantidade FROM norva_mat.lote_validade"), "3.0000");
}

TEST_F(ItemLotsTest, LotsOfOtherItemsHandedToThisOneCountWithTheHandedQuantity) {
  // A transfer row names the lot, the receiving item and the quantity. Lot 2 belongs to item 2 and
  // holds 50, but 3 of them go to item 1. Lot 3 is item 1's own with 7, yet its transfer row makes
  // it count as 5.
  server.exec(
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto,"
      " quantidade) VALUES (1, 1, 1, 4), (2, 2, 1, 50), (3, 1, 1, 7);"
      "INSERT INTO norva_mat.lote_validade_transferencia VALUES (2, 1, 3), (3, 1, 5)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  // Three rows for three lots: lot 3 is both owned and transferred but is listed once.
  EXPECT_EQ(f.Q_LoteValidade.RecordCount(), 3);
  EXPECT_EQ(f.Q_TotalLote.FieldByName("QUANTIDADE").AsFloat(), 4 + 3 + 5);
}

}  // namespace
