// The older item form's "Lote Validade" tab as a clerk works it: the lots generated when the
// tab opens, rows added unchecked until "Modifica", the row checks in order, the total in the
// stock unit against the item's quantity (handed lots counted once), the close, and a note of
// origin 'R' that changes only the validity.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "framework/C_PesquisaGlobal.h"

#include "platform/base/exceptions.h"
#include "platform/db/update_sql.h"

#include <string>

namespace {

using recv::testing::FormScript;

class ItemLoteTest : public ItemAntigoFixture {
protected:
  // Item 1082 (100 KG of SAL GROSSO) kept in lots; products 9021 (KG) and 9022 (bag of 25 KG).
  // The lot tab is the first one shown: the clerk goes to the asset tab and back.
  ItemLoteTest() {
    // The first update turns on lot control for the material. The category's asset control serves
    // the detour over the asset tab, from which each test goes on to the lots.
    server.exec(
        "UPDATE norva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 902;"
        "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1;"
        "UPDATE norva_ven.produto SET descricao = CASE sequencial_produto WHEN 9021 THEN 'SAL GROSSO KG'"
        " ELSE 'SAL GROSSO SACO 25 KG' END WHERE codigo_material = 902");
  }
  // A lot of `quantidade` KG typed into the armed grid.
  void Lote(double quantidade, const std::string& validade, const char* lote) {
    // Fills the new row but does not post it, so the caller can still change a field and decides
    // whether the post should succeed or be refused. The grid must be armed first, or the insert
    // is refused.
    TQuery& q = Form().Q_LoteValidade;
    q.Insert();
    // Numbers from 800 up sort behind the generated lots, and Lotes() lists by this id, so the
    // expected texts keep the order of entry.
    q.FieldByName("ID_LOTE_VALIDADE").SetAsFloat(800 + q.RecordCount());
    q.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(1082);
    q.FieldByName("SEQUENCIAL_PRODUTO").SetAsFloat(9021);
    q.FieldByName("CODIGO_PRODUTO").SetAsString("9021");
    q.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
    // An empty validity or a null lot number leaves the column null, which is what two of the row
    // checks look for.
    if (!validade.empty()) q.FieldByName("DATA_VALIDADE").SetAsString(validade);
    if (lote) q.FieldByName("NUMERO_LOTE_FABRICA").SetAsString(lote);
  }
  // The day comes from the server's own calendar and in the day-first form in which it is typed
  // into the field.
  std::string Dia(int dias) { return S("SELECT to_char(current_date + " + std::to_string(dias) + ", 'DD/MM/YYYY')"); }
  std::string Lotes() {
    // Reads the table and not the dataset, so it shows what has been stored, whatever the grid
    // still holds.
    return S(
        "SELECT string_agg(sequencial_produto || ':' || quantidade::numeric(15,3), ' ' ORDER BY id_lote_validade)"
        " FROM norva_mat.lote_validade WHERE sequencial_item_entrada = 1082");
  }
};

TEST_F(ItemLoteTest, OpeningTheTabGeneratesTheLotAndTheCloseWaitsForTheTotal) {
  Abre();
  Modifica(kNota, 1082, [&](FormScript& f) {
    // Set before the script starts, as the message comes at the first B_Sair inside it.
    ui.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!").OfType(mtError);
    f.SelectTab("PageControl1", "TabSheet1")
        .SelectTab("PageControl1", "TabLoteValidade")
        .Do([&](TForm&) {
          TF_Nota_Entrada_Detalhe_Item& i = Form();
          // No test step entered a lot; the one row, with the item's full 100, came from opening
          // the tab.
          ASSERT_EQ(i.Q_LoteValidade.RecordCount(), 1);
          EXPECT_EQ(i.Q_LoteValidade.FieldByName("DESCRICAO").AsString(), "SAL GROSSO KG");
          EXPECT_EQ(i.Q_LoteValidade.FieldByName("DESCRICAO_UNIDADE_MEDIDA").AsString(), "QUILOGRAMA");
          EXPECT_EQ(i.Q_LoteValidade.FieldByName("QUANTIDADE").DisplayText(), "100,000");
          EXPECT_EQ(i.DBGrid2->SelectedIndex(), 0);
          EXPECT_TRUE(i.DBGrid2->Focused());
          EXPECT_EQ(i.lblTotalLote->Caption(), "Total do Lote: 100,000 SC");
          // 50 KG in the lot: the note's 100 no longer agree.
          i.Q_LoteValidade.Edit();
          i.Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(50);
          // With a later date and a lot number the row passes its own checks and can be posted, so
          // that only the total is wrong at the close.
          i.Q_LoteValidade.FieldByName("DATA_VALIDADE").SetAsString(Dia(30));
          i.Q_LoteValidade.FieldByName("NUMERO_LOTE_FABRICA").SetAsString("F-77");
          i.Q_LoteValidade.Post();
        })
        .Click("B_Sair")
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().Visible()) << "refused while the lots give 50";
          EXPECT_EQ(Itens().State(), dsEdit);
          // A second lot of 3 bags (75 KG) passes the note's 100: stored all the same.
          Form().Q_LoteValidadeTag = 1;
          // The tag set to 1 arms the list; at 0 an insert is refused.
          ui.ExpectMessage("Quantidade do Lote não pode ser maior que a Quantidade da Nota !").OfType(mtError);
          Lote(3, Dia(30), "F-78");
          // Lote() enters the KG product. Changed to the 25 KG bag, the 3 count as 75 KG, and with
          // the 50 KG of the first lot the total is 125.
          Form().Q_LoteValidade.FieldByName("SEQUENCIAL_PRODUTO").SetAsFloat(9022);
          // The exception does not undo the row: the total is checked once the lot is stored,
          // which the next lines confirm from the table.
          EXPECT_THROW(Form().Q_LoteValidade.Post(), EAbort);
          ui.Verify();
          EXPECT_EQ(Lotes(), "9021:50.000 9022:3.000");
          EXPECT_DOUBLE_EQ(Form().Q_TotalLote.FieldByName("QUANTIDADE").AsFloat(), 125);
          // 2 bags and a lot still at 0: the close agrees and drops the empty lot.
          server.exec(
              "UPDATE norva_mat.lote_validade SET quantidade = 2 WHERE sequencial_produto = 9022;"
              "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada,"
              " sequencial_produto, quantidade) VALUES (899, 1082, 9021, 0)");
          // The lots were changed behind the form's back, so it must read them again: 50 KG and 2
          // bags of 25 KG make the 100 that the close asks for.
          Form().AbreLoteValidade();
        })
        .Do([&](TForm&) {
          Itens().Cancel();
          Itens().CancelUpdates();
        })
        .Click("B_Sair");
  });
  // Cancelling the item did not touch the lots, which were stored by their own posts. Lot 899 with
  // quantity 0 is gone.
  EXPECT_EQ(Lotes(), "9021:50.000 9022:2.000");
}

TEST_F(ItemLoteTest, RowsAreAddedUncheckedUntilModificaAndThenCheckedInOrder) {
  Abre();
  Modifica(kNota, 1082, [&](FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet1")
        .SelectTab("PageControl1", "TabLoteValidade")
        .Do([&](TForm&) {
          TF_Nota_Entrada_Detalhe_Item& i = Form();
          // Two products, one in the material's unit: only the bag is offered.
          ui.OnForm("F_PesquisaGlobal")
              .Do([](TForm&) {
                // The search must leave out 9021, the product in the material's own unit, so one
                // row remains.
                EXPECT_EQ(F_PesquisaGlobal->Query.RecordCount(), 1);
                EXPECT_EQ(F_PesquisaGlobal->Query.Fields(0).FieldName(), "Codigo");
                EXPECT_EQ(F_PesquisaGlobal->Query.Fields(0).AsString(), "9022");
              })
              .Click("B_OK");
          i.b_AdicionaLoteClick(i.b_AdicionaLote);
          ui.Verify();
          // While this is true a row is stored without the checks, which is how a lot with
          // quantity 0 and no validity gets in.
          EXPECT_TRUE(i.ClickAdiciona);
          EXPECT_EQ(Lotes(), "9021:100.000 9022:0.000") << "the new row is stored at once, unchecked";
          EXPECT_EQ(i.Q_LoteValidade.FieldByName("SEQUENCIAL_PRODUTO").AsFloat(), 9022) << "on the last row";
          // Grid columns count from 0: 4 is the quantity, 5 the validity and 6 the lot number.
          EXPECT_EQ(i.DBGrid2->SelectedIndex(), 4) << "on the quantity";

          // Ends the unchecked phase and opens the current row for editing.
          i.b_ModificaLoteClick(i.b_ModificaLote);
          EXPECT_FALSE(i.ClickAdiciona);
          EXPECT_EQ(i.Q_LoteValidade.State(), dsEdit);
          // Gives up that edit so the cases below start from a list at rest.
          i.Q_LoteValidade.Cancel();
          struct Caso {
            double quantidade;
            std::string validade;
            const char* lote;
            const char* mensagem;
            int coluna;
          };
          // Each case breaks a single rule and satisfies the others, so its message can come from
          // one check only. The last shows that the validity must lie after today: Dia(0) is
          // refused while Dia(1) is accepted elsewhere.
          const Caso casos[] = {
              {0, Dia(1), "L-1", "Quantidade do Lote não pode ser zero! ", 4},
              {2, "", "L-1", "Data de Validade não pode ser nula! ", 5},
              {2, Dia(1), nullptr, "Número do Lote não pode ser nulo! ", 6},
              {2, Dia(0), "L-1", "Data de Validade tem que ser maior que a Data Atual !", 5},
          };
          for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem);
            Lote(c.quantidade, c.validade, c.lote);
            ui.ExpectMessage(c.mensagem).OfType(mtError);
            EXPECT_THROW(i.Q_LoteValidade.Post(), EAbort);
            ui.Verify();
            // The grid jumps to the column that needs correcting.
            EXPECT_EQ(i.DBGrid2->SelectedIndex(), c.coluna);
            EXPECT_EQ(i.Q_LoteValidade.State(), dsInsert) << "the row stays for correction";
            // Drops the refused row, or the next case would begin with it still open.
            i.Q_LoteValidade.Cancel();
          }
          // With -3 the lots total 97, which is below the item's 100, so the check of the total
          // has no reason to object either.
          Lote(-3, Dia(1), "L-2");
          i.Q_LoteValidade.Post();
          EXPECT_EQ(Lotes(), "9021:100.000 9022:0.000 9021:-3.000") << "only a zero quantity is refused";

          // A blank row moved into: without product it goes when the lot-number column is left.
          i.Q_LoteValidade.Append();
          i.DBGrid2->SetSelectedIndex(6);
          // The exit is aborted because the row it belonged to has been removed; the count is back
          // at the 3 stored lots.
          EXPECT_THROW(i.DBGrid2ColExit(i.DBGrid2), EAbort);
          EXPECT_EQ(i.Q_LoteValidade.RecordCount(), 3);

          // The deletion works on the current row, so the cursor has to stand on the -3 lot first.
          ASSERT_TRUE(i.Q_LoteValidade.Locate("QUANTIDADE", Variant(-3.0)));
          ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
          i.Exclui2Click(i.Exclui2);
          ui.Verify();
          EXPECT_EQ(Lotes(), "9021:100.000 9022:0.000");
          Itens().Cancel();
          Itens().CancelUpdates();
        })
        .Click("B_Sair");
  });
  EXPECT_EQ(Lotes(), "9021:100.000") << "the lot still at 0 goes with the close";
}

TEST_F(ItemLoteTest, TheListIsRefusedUntilArmed) {
  Abre();
  Modifica(kNota, 1082, [&](FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet1")
        .SelectTab("PageControl1", "TabLoteValidade")
        .Do([&](TForm&) {
          ASSERT_EQ(Form().Q_LoteValidadeTag, 0) << "an item stored before";
          // Refused before a row is opened, as the state on the next line shows. The lots are
          // untouched, so the form closes without a complaint about the total.
          EXPECT_THROW(Form().Q_LoteValidade.Append(), EAbort);
          EXPECT_EQ(Form().Q_LoteValidade.State(), dsBrowse);
        })
        .Click("B_Sair");
  });
}

TEST_F(ItemLoteTest, AHandedLotIsListedAndCountedOnce) {
  // Lot 851 is the item's own (100) and 40 of it are handed to the item too; lot 852 gives 60.
  server.exec(
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto,"
      " quantidade, data_validade, numero_lote_fabrica) VALUES"
      " (851, 1082, 9021, 100, current_date + 90, 'A'), (852, 1082, 9021, 60, current_date + 90, 'B');"
      "INSERT INTO norva_mat.lote_validade_transferencia (id_lote_validade, sequencial_item_entrada, quantidade)"
      " VALUES (851, 1082, 40)");
  Abre();
  Modifica(kNota, 1082, [&](FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet1")
        .SelectTab("PageControl1", "TabLoteValidade")
        .Do([&](TForm&) {
          TQuery& q = Form().Q_LoteValidade;
          // The item already has lots, so opening the tab generates none.
          ASSERT_EQ(q.RecordCount(), 2);
          EXPECT_EQ(q.FieldByName("ID_LOTE_VALIDADE").AsFloat(), 851);
          // Counting lot 851 both as the item's own and as handed would give 100 + 40 + 60 = 200.
          // The handed 40 replaces the 100.
          EXPECT_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 40) << "the handed quantity";
          EXPECT_EQ(Form().lblTotalLote->Caption(), "Total do Lote: 100,000 SC");
        })
        .Click("B_Sair");  // 40 + 60 agree with the item's 100: the form closes
  });
}

TEST_F(ItemLoteTest, ANoteOfOriginRChangesOnlyTheValidity) {
  server.exec("UPDATE norva_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 110");
  Abre();
  Modifica(kNota, 1082, [&](FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet1")
        .SelectTab("PageControl1", "TabLoteValidade")
        .Do([&](TForm&) {
          TF_Nota_Entrada_Detalhe_Item& i = Form();
          EXPECT_FALSE(i.b_AdicionaLote->Enabled());
          EXPECT_FALSE(i.b_ExcluiLote->Enabled());
          EXPECT_TRUE(i.b_ModificaLote->Enabled());
          // Column 5, the validity, is the only one left open.
          for (int c = 0; c < i.DBGrid2->ColumnCount(); ++c) EXPECT_EQ(i.DBGrid2->Columns(c)->ReadOnly(), c != 5) << c;
          // The quantity is also missing from the update statement, so an edited row cannot store
          // one even if its field were changed.
          EXPECT_EQ(i.Upd_LoteValidade.ModifySQL.Text().find("QUANTIDADE"), std::string::npos);
          // The menu handler is called directly, past the disabled button, and no question about
          // deleting is expected.
          i.Exclui2Click(i.Exclui2);
        })
        .Click("B_Sair");
  });
  server.exec("UPDATE norva_mat.nota_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 110");
  Reabre();
  // The rights of an 'R' note are set on the form itself, so the note's return to 'M' must switch
  // the buttons, the columns and the update statement back.
  Modifica(kNota, 1082, [&](FormScript& f) {
    f.Do([&](TForm&) {
       EXPECT_TRUE(Form().b_ExcluiLote->Enabled());
       EXPECT_FALSE(Form().DBGrid2->Columns(4)->ReadOnly()) << "the same form, full again";
       EXPECT_NE(Form().Upd_LoteValidade.ModifySQL.Text().find("QUANTIDADE"), std::string::npos);
     }).Click("B_Sair");
  });
}

}  // namespace
