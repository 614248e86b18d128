// The older item form as a clerk works it: what the show step opens and locks, saving and
// leaving, the material entry, the value fields and the unit stock cost over complement
// chains.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/ui/keys.h"

#include <string>

namespace {

using recv::testing::FormScript;

// Leaves the item form dropping whatever the step changed.
void Descarta(FormScript& f, TQuery& itens) {
  // The step is recorded now and runs once the form is open, so the query passed in has to outlive
  // the script. The open edit is cancelled first, because CancelUpdates drops changes already
  // posted to the cache and B_Sair should then find nothing left to ask about.
  f.Do([&itens](TForm&) {
     if (itens.State() != dsBrowse) itens.Cancel();
     itens.CancelUpdates();
   }).Click("B_Sair");
}

// ---------------------------------------------------------------- show

TEST_F(ItemAntigoFixture, TheNoteSituationLocksTheFormAndTheSameInstanceOpensAgain) {
  // Decision: "C", "F" and "R" lock alike, and an open note after them is editable again.
  // Items with withholding: the processes' "Detalhes" open only on an open note.
  for (int nota : {101, 104, 105, 106}) Item(nota * 10 + 1, 100, "prev_possui_contribuicao = 1", nota);
  // The item rows are written before the forms open. The key is the note number times ten plus
  // one, so note 104 has item 1041, and the loop below rebuilds the same number.
  Abre();
  struct Caso {
    int nota;
    bool editavel;
  };
  // Note 101 comes first and last on purpose. The form instance is reused, so a control left
  // locked by note 106 would show in the fifth pass, where everything has to be editable again.
  for (const Caso c : {Caso{101, true}, {104, false}, {105, false}, {106, false}, {101, true}}) {
    SCOPED_TRACE(c.nota);
    Modifica(c.nota, c.nota * 10 + 1, [&](FormScript& f) {
      f.Do([&](TForm&) {
        // One flag drives both kinds of check: buttons follow it through Enabled, and edits follow
        // its opposite through ReadOnly. DBEdit10 stands outside the flag and has to be read-only
        // in all five passes.
        EXPECT_EQ(Form().B_Grava->Enabled(), c.editavel);
        EXPECT_EQ(Form().B_Novo->Enabled(), c.editavel);
        EXPECT_EQ(Form().Grava1->Enabled(), c.editavel);
        EXPECT_EQ(Form().DBEdit3->ReadOnly(), !c.editavel);
        EXPECT_EQ(Form().DBEdit13->ReadOnly(), !c.editavel);
        EXPECT_EQ(Form().lblPrevProcessoPrincipal->Enabled(), c.editavel);
        EXPECT_TRUE(Form().DBEdit10->ReadOnly()) << "the stock cost is never typed";
      });
      Descarta(f, Itens());
    });
  }
}

// A table of cases over one stored item, 1081. A case changes the settings in SQL, opens the item
// form and checks the controls, or the row, as the show step left them.
TEST_F(ItemAntigoFixture, TheShowStepFollowsTheNoteTheCategoryAndTheSettings) {
  Abre();
  struct Caso {
    const char* nome;
    const char* preparo;  // SQL run before the note opens
    // Runs inside a script step, while the item form is open, and gets the form and the item
    // query. A case about controls leaves the query unnamed.
    std::function<void(TF_Nota_Entrada_Detalhe_Item&, TQuery&)> confere;
  };
  const Caso casos[] = {
      {"imported and open: only unit, boxes and IPI value", "UPDATE norva_mat.nota_entrada SET importada = 1",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) {
         // An imported note stays open for saving although quantity and price are read-only, so
         // the lock here goes field by field and not through B_Grava as it does for a closed note.
         EXPECT_TRUE(f.DBEdit3->ReadOnly());
         EXPECT_TRUE(f.DBEdit13->ReadOnly());
         EXPECT_FALSE(f.b_almoxarifado->Enabled());
         EXPECT_FALSE(f.DBEdit15->ReadOnly());
         EXPECT_TRUE(f.DBLookupComboBox1->Enabled());
         EXPECT_TRUE(f.B_Grava->Enabled());
       }},
      {"company in Paraguay: the IVA layout", "UPDATE norva.config_norva SET codigo_pais_empresa = 5860",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) {
         EXPECT_TRUE(f.TabIVA->TabVisible());
         EXPECT_FALSE(f.TabSheet10->TabVisible());
         EXPECT_EQ(f.PageControl4->ActivePage(), f.TabIVA);
         EXPECT_FALSE(f.cbIcms->Visible());
         EXPECT_FALSE(f.DBEdit9->Visible());
         // This height and the next top belong together: with the Brazilian controls hidden the
         // group shrinks from 113 to 45 and DBEdit10 moves up from 80 to 13. The Brazilian case
         // below checks the other pair, so a change of layout has to touch both.
         EXPECT_EQ(f.GroupBox2->Height(), 45);
         EXPECT_EQ(f.DBEdit10->Top(), 13);
         EXPECT_TRUE(f.GroupBox1->Visible());
       }},
      {"Brazilian layout", "",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) {
         EXPECT_FALSE(f.TabIVA->TabVisible());
         EXPECT_EQ(f.PageControl4->ActivePage(), f.TabSheet10);
         EXPECT_TRUE(f.cbIcms->Visible());
         EXPECT_EQ(f.GroupBox2->Height(), 113);
         EXPECT_EQ(f.DBEdit10->Top(), 80);
         EXPECT_FALSE(f.DBEdit19->Visible()) << "the category counts no boxes";
         EXPECT_TRUE(f.DBTxtQdtEstoque->ReadOnly()) << "the stock quantity is computed";
         EXPECT_EQ(f.DBTxtQdtEstoque->Color(), clBtnFace);
         EXPECT_FALSE(f.DBEdit11->Enabled()) << "a stored item keeps its warehouse";
         // 510 is the height without a lower tab, against 742 in the import case at the end of the
         // table. TheFormStaysOnTheScreen builds its sums on the same 510.
         EXPECT_EQ(f.Height(), 510) << "no lower tab";
         EXPECT_TRUE(f.GroupBox1->Visible());
       }},
      {"a foreign note hides the taxation", "UPDATE norva_fis.pais SET codigo_pais = 60 WHERE id_pais = 1",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) { EXPECT_FALSE(f.GroupBox1->Visible()); }},
      {"a category that moves no stock takes values only", "UPDATE norva_mat.categoria_nota_entrada SET estoque = 0",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery& i) {
         // The two fields are closed and also set to zero in the row being edited, though the
         // stored item has 10 units at 12.50. Descarta then keeps those zeros from reaching the
         // table.
         EXPECT_FALSE(f.DBEdit13->Enabled());
         EXPECT_FALSE(f.DBEdit3->Enabled());
         EXPECT_EQ(f.DBEdit13->Color(), clMenu);
         EXPECT_EQ(i.FieldByName("QUANTIDADE_CONVERSAO").AsFloat(), 0);
         EXPECT_EQ(i.FieldByName("VALOR_UNITARIO_ITEM").AsFloat(), 0);
       }},
      {"buying by grid locks the stored material", "UPDATE norva.config_norva SET compra_grade = 1",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) {
         EXPECT_FALSE(f.DBEdit1->Enabled());
         EXPECT_FALSE(f.b_fornecedor->Enabled());
       }},
      {"a returned note locks the upper panel", "UPDATE norva_mat.nota_entrada SET origem = 'R'",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) { EXPECT_FALSE(f.Panel1->Enabled()); }},
      {"the category counts boxes", "UPDATE norva_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) {
         EXPECT_TRUE(f.DBEdit19->Visible());
         EXPECT_TRUE(f.Label23->Visible());
       }},
      {"an import category shows its tab and the form grows",
       "UPDATE norva_mat.categoria_nota_entrada SET importacao = 1",
       [](TF_Nota_Entrada_Detalhe_Item& f, TQuery&) {
         EXPECT_TRUE(f.TS_Importacao->TabVisible());
         EXPECT_EQ(f.Height(), 742);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Puts back the columns that the cases below change, so that no case depends on the one before
    // it. A new case that touches another column needs that column added here, or its setting
    // leaks into the cases after it.
    server.exec(
        "UPDATE norva_mat.nota_entrada SET importada = 0, origem = 'M';"
        "UPDATE norva_fis.pais SET codigo_pais = 55 WHERE id_pais = 1;"
        "UPDATE norva.config_norva SET codigo_pais_empresa = 1058, compra_grade = 0;"
        "UPDATE norva_mat.categoria_nota_entrada SET estoque = 1, utiliza_quantidade_caixa = 0, importacao = 0");
    if (*c.preparo) server.exec(c.preparo);
    // Reopened after the SQL so that the forms start from the changed rows. Moving this above the
    // two exec calls would test a case against the settings of the one before.
    Reabre();
    Modifica(kNota, 1081, [&](FormScript& f) {
      f.Do([&](TForm&) { c.confere(Form(), Itens()); });
      Descarta(f, Itens());
    });
  }
}

// Two handlers keep the window inside a screen of 1366 by 768: WMMove answers a move, AjustaForm
// places the form. They differ at the lower edge, where AjustaForm leaves a margin of 30.
TEST_F(ItemAntigoFixture, TheFormStaysOnTheScreen) {
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Do([&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item& i = Form();
      // An ASSERT because the positions below are worked out from this height. On failure it
      // leaves just this lambda, and the script goes on to Descarta, so the form still closes.
      ASSERT_EQ(i.Height(), 510);
      i.SetLeft(-20);
      i.SetTop(-5);
      // The handler is called directly with no message, so the check rests on the position set
      // just before. Both negative coordinates have to come back as 0.
      i.WMMove(nullptr);
      EXPECT_EQ(i.Left(), 0);
      EXPECT_EQ(i.Top(), 0);
      i.SetLeft(600);
      i.SetTop(500);
      // From a top of 500 the form would end at 1010, well below the screen. AjustaForm brings the
      // top to 768 - 510 - 30 = 228.
      i.AjustaForm();
      EXPECT_EQ(i.Left(), 1366 - i.Width()) << "its right edge on the screen";
      EXPECT_EQ(i.Top(), 768 - 510 - 30) << "its bottom 30 pixels above the screen's";
      i.SetTop(400);
      // From a top of 400 the form would end at 910. The move handler stops it at 258, which is 30
      // lower than AjustaForm would put it.
      i.WMMove(nullptr);
      EXPECT_EQ(i.Top(), 768 - 510) << "a move may reach the bottom";
    });
    Descarta(f, Itens());
  });
}

// ---------------------------------------------------------------- save and close

TEST_F(ItemAntigoFixture, TheWithholdingNeedsTheTaxAndServiceTypesBeforeEverySaveTheClerkAsksFor) {
  // The row is marked as having withholding while its tax and service types are not supplied here,
  // which is the state the save has to refuse.
  server.exec("UPDATE norva_mat.item_entrada SET prev_possui_contribuicao = 1 WHERE sequencial_item_entrada = 1081");
  Abre();
  const char* aviso =
      "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!";
  Modifica(kNota, 1081, [&](FormScript& f) {
    // The expectations stand in the order the messages appear. B_Grava and B_Novo give one warning
    // apiece, the first close asks and after Yes warns again, and the second close asks and gets
    // No, which leads to no save and so to no fourth warning.
    ui.ExpectMessage(aviso).OfType(mtWarning);
    ui.ExpectMessage(aviso).OfType(mtWarning);
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
    ui.ExpectMessage(aviso).OfType(mtWarning);
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    f.Do([&](TForm&) { EXPECT_EQ(Itens().FieldByName("PREV_POSSUI_CONTRIBUICAO").AsString(), "1"); })
        .Click("B_Grava")
        .Click("B_Novo")
        .Do([&](TForm&) { EXPECT_EQ(Itens().State(), dsEdit) << "neither saved nor renewed"; })
        .Type("DBEdit3", "13")
        .Focus("DBEdit12")
        .Close()
        .Do([&](TForm&) { EXPECT_TRUE(Form().Visible()) << "Yes refused: the form stays"; })
        .Close();
  });
  // The price of 13 was typed but its save was refused and the later answer was No, so the table
  // still holds 12.50.
  EXPECT_EQ(
      S("SELECT valor_unitario_item::numeric(15,2) FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"),
      "12.50");
}

// Covers the three answers to the close question. Cancel keeps the form and its changes, No drops
// them, and Yes, in the second visit, saves and closes.
TEST_F(ItemAntigoFixture, TheCloseQuestionSavesDropsOrKeepsTheForm) {
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrCancel);
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    // Typing alone does not recompute. The step to DBEdit12 makes DBEdit3 lose the focus, and that
    // exit turns the new price into a goods value of 10 x 13 = 130.
    f.Type("DBEdit3", "13")
        .Focus("DBEdit12")
        .Close()
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().Visible());
          EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_MERCADORIA").AsFloat(), 130);
        })
        .Close();
  });
  // The No answer came after the recomputed 130 was already in the row, so the stored 125.00 (10 x
  // 12.50) proves that the whole edit was dropped and not just the typed field.
  EXPECT_EQ(
      S("SELECT valor_mercadoria::numeric(15,2) FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"),
      "125.00");
  Modifica(kNota, 1081, [&](FormScript& f) {
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
    f.Type("DBEdit3", "13").Focus("DBEdit12").Close();
  });
  // The save also carries the unit stock cost: goods of 130.00 over 10 units give 13.00, though
  // nobody typed that figure.
  EXPECT_EQ(
      S("SELECT valor_mercadoria::numeric(15,2) || ' ' || valor_unitario::numeric(15,2) FROM norva_mat.item_entrada"
        " WHERE sequencial_item_entrada = 1081"),
      "130.00 13.00");
}

// Two ways for a save to fail: a check refuses it with a warning, or the database rejects it while
// the changes are applied. In both the row stays in edit, so the clerk can correct it and try
// again.
TEST_F(ItemAntigoFixture, ARefusedOrFailingSaveRollsBackAndKeepsTheRowInEdit) {
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    ui.ExpectMessage("UF do desembaraço deve ser diferente de EX!").OfType(mtWarning);
    f.Do([&](TForm&) { Itens().FieldByName("UF_DESEMBARACO").SetAsString("EX"); }).Click("B_Grava").Do([&](TForm&) {
      EXPECT_TRUE(Form().Visible());
      EXPECT_EQ(Itens().State(), dsEdit);
      // GO gets the row past the check that refused EX. Otherwise the second save would stop at
      // the same warning and not get as far as the database.
      Itens().FieldByName("UF_DESEMBARACO").SetAsString("GO");
      // A value the column cannot hold fails while applying: nothing is written.
      Itens().FieldByName("VALOR_ACRESCIMO").SetAsFloat(1e16);
      // The handler is called directly instead of by a Click step, so that the exception comes
      // back to this line and can be caught here.
      EXPECT_ANY_THROW(Form().B_GravaClick(Form().B_Grava));
      EXPECT_EQ(Itens().State(), dsEdit);
      EXPECT_TRUE(Form().Visible());
    });
    Descarta(f, Itens());
  });
  // The state was changed to GO before the failing save, yet the column is still null, shown as a
  // dash. The failure in one column took the rest of the row back with it.
  EXPECT_EQ(S("SELECT coalesce(uf_desembaraco, '-') FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"),
            "-");
}

TEST_F(ItemAntigoFixture, NovoStoresTheItemAndOpensAnotherAndALowerTabStoresANewOne) {
  // The asset tab is the lower tab shown first; the lot tab comes with the material.
  server.exec(
      "UPDATE norva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 902;"
      "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1");
  // The lot setting and the category flag are in place before the forms open, as the choice of
  // lower tabs depends on them.
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Type("DBEdit3", "14")
        .Focus("DBEdit12")
        .Click("B_Novo")
        .Do([&](TForm&) {
          // dsInsert shows that B_Novo went through both halves: it stored the edited item and
          // then began an empty one. The material code, its search button and the warehouse, which
          // a stored item may keep locked, have to be free again.
          EXPECT_EQ(Itens().State(), dsInsert);
          EXPECT_FALSE(Itens().FieldByName("CODIGO_MATERIAL").ReadOnly);
          EXPECT_TRUE(Form().b_fornecedor->Enabled());
          EXPECT_TRUE(Form().DBEdit11->Enabled());
        })
        .Type("DBEdit1", "902")
        .Type("DBEdit13", "2")
        .Type("DBEdit3", "250")
        .Focus("DBEdit12")
        .SelectTab("PageControl1", "TabLoteValidade")
        .Do([&](TForm&) {
          // The lot rows refer to their item by its key, so an item still being inserted has to be
          // stored before the tab can fill. The form saves it on the change of tab and returns to
          // edit on the same row.
          EXPECT_EQ(Itens().State(), dsEdit) << "stored, and back in edit";
          EXPECT_EQ(Form().Q_LoteValidadeTag, 1);
          EXPECT_DOUBLE_EQ(Itens().FieldByName("QUANTIDADE_UND").AsFloat(), 2);
          // An ASSERT, since the total on the next line has meaning only when there is a lot row.
          // The generated lot takes the whole stock quantity of the item, 2.
          ASSERT_EQ(Form().Q_LoteValidade.RecordCount(), 1) << "the tab generates the item's lot";
          EXPECT_DOUBLE_EQ(Form().Q_TotalLote.FieldByName("QUANTIDADE").AsFloat(), 2);
        })
        .Click("B_Sair");
  });
  // Three rows are expected: the edited item at 10 x 14 = 140, the stored salt item untouched at
  // 1000 for 100, and the new one at 2 x 250 = 500. The descending order by value keeps the two
  // rows of material 902 in a fixed sequence.
  EXPECT_EQ(S("SELECT string_agg(codigo_material || ':' || valor_mercadoria::numeric(15,2) || ':' || "
              "quantidade_und::numeric(15,2),"
              " ' ' ORDER BY codigo_material, valor_mercadoria DESC) FROM norva_mat.item_entrada WHERE "
              "sequencial_nota_entrada = 110"),
            "901:140.00:10.00 902:1000.00:100.00 902:500.00:2.00");
}

TEST_F(ItemAntigoFixture, DroppingChangesNeedsAConsistentDistributionAndTheFormActsOnTheAnswer) {
  // A direct application spread in full, but over a service-order quantity of 3 of the 10.
  server.exec(
      "UPDATE norva_mat.item_entrada SET aplicacao_direta = 1, valor_total = 125 WHERE sequencial_item_entrada = 1081;"
      "UPDATE norva_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1;"
      "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
      " codigo_material, codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES (1, 110, 901, 1, 125, 3)");
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    // Two rounds of question and check. In the first the spread value of 125 agrees but the
    // quantity of 3 does not, which is an error and keeps the form. In the second the value no
    // longer agrees, which is a warning and lets the form go.
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    ui.ExpectMessageContaining("A quantidade ( 3").OfType(mtError);
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    ui.ExpectMessageContaining("O total do rateio custo ( 125,00 ) não confere").OfType(mtWarning);
    // The 5 in DBEdit9 is there to make the row count as changed, so that the close asks its
    // question. The price of 13 later lifts the goods to 130 while 125 stays spread, and that
    // difference brings the second message.
    f.Type("DBEdit9", "5")
        .Focus("DBEdit3")
        .Close()
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().Visible()) << "False: the changes stay";
          EXPECT_EQ(Itens().State(), dsEdit);
        })
        .Type("DBEdit3", "13")
        .Focus("DBEdit12")
        .Close();  // True after its warning: the form closes
  });
  EXPECT_EQ(
      S("SELECT valor_mercadoria::numeric(15,2) FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"),
      "125.00")
      << "nothing written";
}

TEST_F(ItemAntigoFixture, AClosedNoteClosesWithoutItsChecksEvenWithLotsOutOfStep) {
  // Item 1041 has a stock quantity of 5 and no lot rows, the same kind of mismatch that stops the
  // open note below.
  Item(1041, 100, "quantidade_und = 5", 104);
  server.exec(
      "UPDATE norva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 901;"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida,"
      " quantidade_caixa) VALUES (9011, '9011', 901, 'KG', 1)");
  Abre();
  // No message is expected here. On a closed note nothing can be corrected, so the lot check must
  // not hold the form open.
  Modifica(104, 1041, [&](FormScript& f) { f.Do([&](TForm&) { EXPECT_FALSE(Form().B_Grava->Enabled()); }).Close(); });
  Modifica(kNota, 1081, [&](FormScript& f) {
    ui.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!").OfType(mtError);
    // Item 1081 has 10 units and no lots yet, so the close is refused with the row still in edit.
    f.Close().Do([&](TForm&) {
      EXPECT_TRUE(Form().Visible()) << "an open note's lots must add up";
      EXPECT_EQ(Itens().State(), dsEdit);
      // The lots go straight into the database under the open form. 10 + 0 equals the item's 10,
      // so the B_Sair that follows gets through, and the row with quantity 0 is there to be
      // removed on the way out.
      server.exec(
          "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto,"
          " quantidade) VALUES (1, 1081, 9011, 10), (2, 1081, 9011, 0)");
    });
    f.Click("B_Sair");
  });
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.lote_validade"), "1") << "the empty lot goes";
}

// ---------------------------------------------------------------- material

TEST_F(ItemAntigoFixture, TheMaterialCodeFillsTheItemOrIsRefused) {
  // Prepares the warehouse cases. Material 902 points to warehouse 2, which the form does not take
  // for this note, and 905 has neither a warehouse nor a stock row to fall back on.
  server.exec(
      "UPDATE norva_mat.material SET codigo_almoxarifado = 2 WHERE codigo_material = 902;"
      "UPDATE norva_mat.material SET codigo_almoxarifado = NULL WHERE codigo_material = 905;"
      "DELETE FROM norva_mat.estoque WHERE codigo_material = 905;"
      "UPDATE norva_mat.parametro_materiais SET desconto_automatico_custo = 1, percentual_desconto_custo = 3"
      " WHERE codigo_empresa = 1");
  // Goes with the update above: that one changes the parameter row if it exists, this one creates
  // it if it does not. Either way company 1 ends with an automatic cost discount of 3 percent.
  server.exec(
      "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, desconto_automatico_custo,"
      " percentual_desconto_custo) SELECT 1, 1, 3 WHERE NOT EXISTS"
      " (SELECT 1 FROM norva_mat.parametro_materiais WHERE codigo_empresa = 1)");
  Abre();
  Adiciona(kNota, [&](FormScript& f) {
    // Three of the five codes typed give a message: 999 is unknown, 903 is blocked and 905 has no
    // warehouse. 902 and 904 have to pass in silence.
    ui.ExpectMessage("Código Informado não é um material cadastrado!").OfType(mtError);
    ui.ExpectMessage("Código informado pertence a um material Bloqueado, verifique!").OfType(mtInformation);
    ui.ExpectMessage("Este material não possui almoxarifado !").OfType(mtError);
    f.Type("DBEdit1", "999")
        .PressKey(VK_TAB)
        .Do([&](TForm&) { EXPECT_TRUE(Form().DBEdit1->Focused()); })
        .Type("DBEdit1", "903")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          // The blocked material only informs: the row is filled all the same. The unknown code
          // 999 before it sent the focus back to DBEdit1.
          EXPECT_EQ(Itens().FieldByName("NOME_MATERIAL").AsString(), "FACA DE DESOSSA");
          EXPECT_EQ(Itens().FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 1) << "the material's own";
          EXPECT_EQ(Itens().FieldByName("NOME_ALMOXARIFADO").AsString(), "CENTRAL");
          EXPECT_EQ(Itens().FieldByName("UNIDADE_ENTRADA").AsString(), "UN");
          EXPECT_EQ(Itens().FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "UN") << "the purchase unit";
          EXPECT_DOUBLE_EQ(Itens().FieldByName("PERCENTUAL_DESCONTO").AsFloat(), 0) << "no product in its unit";
        })
        .Type("DBEdit1", "902")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          // The material's own warehouse 2 is passed over, and the search falls back to warehouse
          // 1.
          EXPECT_EQ(Itens().FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 1) << "the lowest active of the company";
          EXPECT_DOUBLE_EQ(Itens().FieldByName("PERCENTUAL_DESCONTO").AsFloat(), 3) << "the cost discount";
          EXPECT_EQ(Itens().FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "UN") << "a purchase unit stays";
          EXPECT_EQ(Form().Q_Unidade.RecordCount(), 2);
        })
        .Type("DBEdit1", "904")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          // A service is ticked for direct application by the form itself and the box is closed,
          // so the clerk cannot untick it.
          EXPECT_EQ(Itens().FieldByName("APLICACAO_DIRETA").AsInteger(), 1) << "a service";
          EXPECT_FALSE(Form().cbTipoAplicacao->Enabled());
        })
        .Type("DBEdit1", "905")
        .PressKey(VK_TAB)
        .Do([&](TForm&) { EXPECT_TRUE(Form().DBEdit1->Focused()); });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, F3InTheMaterialCodeSearchesWithTheSuppliersCodesAndPaintsTheBlockedRed) {
  // The two supplier rows make the contrast: 902 has a code from supplier 21, 905 one from
  // supplier 99 alone. With the setting on, the search has to show the first and leave out the
  // second.
  server.exec(
      "UPDATE norva.config_norva SET utiliza_material_fornecedor = 1;"
      "INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
      " VALUES (902, 21, 'SAL-25'), (905, 99, 'OUTRO')");
  // The search form is a global that this test creates and owns. It has to exist before F3 is
  // pressed, and it is freed at the end, after the item form has closed.
  Application->CreateForm(F_PesquisaGlobal2);
  Abre();
  Adiciona(kNota, [&](FormScript& f) {
    ui.ExpectMessage("Código informado pertence a um material Bloqueado, verifique!").OfType(mtInformation);
    // A second script, for the search form. It is recorded before the key press that opens that
    // form, and the first script goes on when it closes.
    ui.OnForm("F_PesquisaGlobal2")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal2->Query;
          EXPECT_TRUE(q.FindField("Código Fornecedor")) << "the supplier's own codes";
          EXPECT_FALSE(q.Locate("Código", Variant(905.0))) << "another supplier's material";
          EXPECT_TRUE(F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell) << "lent for the call";
          // Locate also moves the cursor, and B_OK returns the row under it. That is why the item
          // receives 903 below, and why an ASSERT guards the step.
          ASSERT_TRUE(q.Locate("Código", Variant(903.0)));
          EXPECT_EQ(q.FieldByName("Situação").AsString(), "Bloqueado");
        })
        .Click("B_OK");
    f.Focus("DBEdit1").PressKey(VK_F3).Do([&](TForm&) {
      EXPECT_EQ(Itens().FieldByName("CODIGO_MATERIAL").AsInteger(), 903);
      EXPECT_EQ(Itens().FieldByName("NOME_MATERIAL").AsString(), "FACA DE DESOSSA") << "the exit ran";
      // The search form is shared, so a drawing handler left behind would go on colouring the
      // searches of other forms and could point to an item form that is gone.
      EXPECT_FALSE(F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell) << "and given back";
    });
    Descarta(f, Itens());
  });
  F_PesquisaGlobal2->Free();
  // The pointer is global, and cleared it cannot lead a later test to the freed form.
  F_PesquisaGlobal2 = nullptr;
}

TEST_F(ItemAntigoFixture, AnOccurrenceBulletinNamesTheMaterialAndLocksQuantityAndValues) {
  // Builds the chain the lookup follows: the bulletin belongs to note 110 and order 51, its item
  // names product 9022, and the same order has an output note and a container with that product.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1;"
      "UPDATE norva_ven.produto SET descricao_exportacao = 'COARSE SALT 25KG BAG',"
      " descricao_faturamento = 'SAL GROSSO SACO 25KG' WHERE sequencial_produto = 9022;"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, sequencial_pedido,"
      " codigo_empresa) VALUES (81, 8001, 'I', 51, 1);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada,"
      " sequencial_pedido, operacao, data) VALUES (1, 110, 51, 'P', current_date);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item,"
      " id_boletim_ocorrencia_dev, sequencial_produto) VALUES (1, 1, 9022);"
      "INSERT INTO norva_ven.container_produto (id_container_produto, sequencial_pedido, sequencial_produto)"
      " VALUES (1, 51, 9022)");
  Abre();
  Adiciona(kNota, [&](FormScript& f) {
    ui.ExpectMessage(
          "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na "
          "Nota de Entrada ")
        .OfType(mtWarning);
    // Checks that the detail form has found the bulletin before a code is typed. Without it the
    // locks below would have no cause and their failure would mislead.
    f.Do([&](TForm&) { ASSERT_FALSE(detalhe->Q_BO.IsEmpty()); })
        .Type("DBEdit1", "902")
        .Focus("DBEdit13")
        .Do([&](TForm&) {
          // The product was given a different text in each description column, so the expected
          // name shows which of them is used, and that it replaces the material's own SAL GROSSO.
          EXPECT_EQ(Itens().FieldByName("NOME_MATERIAL").AsString(), "COARSE SALT 25KG BAG") << "the bulletin's name";
          EXPECT_FALSE(Form().DBEdit13->Enabled());
          EXPECT_FALSE(Form().DBEdit3->Enabled());
          EXPECT_FALSE(Form().DBEdit14->Enabled());
        });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, DirectApplicationFollowsTheMaterialsKindAndItsDistribution) {
  // Sets up both halves of the test at once: 901 is marked for direct application, and item 1082
  // is moved to 905, a material whose kind does not allow it.
  server.exec(
      "UPDATE norva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 901;"
      "UPDATE norva_mat.item_entrada SET codigo_material = 905 WHERE sequencial_item_entrada = 1082");
  Abre();
  const char* produto =
      "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e "
      "Aplicação Direta somente é permitido para Material e Serviço. Por favor verifique.";
  Modifica(kNota, 1082, [&](FormScript& f) {
    ui.ExpectMessage(produto).OfType(mtError);
    // The click ticks the box, the refusal takes the tick back, and the row is at 0 again when the
    // step looks.
    f.Click("cbTipoAplicacao").Do([&](TForm&) { EXPECT_EQ(Itens().FieldByName("APLICACAO_DIRETA").AsInteger(), 0); });
    Descarta(f, Itens());
  });
  // A material of kind "M" marked for direct application locks the box on it.
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Do([&](TForm&) {
      // The stored item was not marked. The show step took the 1 from the material, closed the box
      // and opened the distribution tab.
      EXPECT_EQ(Itens().FieldByName("APLICACAO_DIRETA").AsInteger(), 1);
      EXPECT_FALSE(Form().cbTipoAplicacao->Enabled());
      EXPECT_TRUE(Form().TabSheet2->TabVisible());
    });
    Descarta(f, Itens());
  });
  // With distribution rows the box cannot be unticked; without them unticking deletes them at once.
  server.exec(
      "UPDATE norva_mat.material SET aplicacao_direta = 0 WHERE codigo_material = 901;"
      "UPDATE norva_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 1081;"
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo) VALUES (4101, 'MANUTENCAO', 1);"
      "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
      " codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (1, 110, 901, 1, 4101, 125)");
  Modifica(kNota, 1081, [&](FormScript& f) {
    ui.ExpectMessage(
          "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras "
          "relacionadas !")
        .OfType(mtError);
    // The first click meets a distribution row and is refused, so the value is still 1 in the step
    // after it.
    f.Click("cbTipoAplicacao")
        .Do([&](TForm&) {
          EXPECT_EQ(Itens().FieldByName("APLICACAO_DIRETA").AsInteger(), 1);
          // With this query closed the form no longer sees the distribution, so the second click
          // is accepted and goes on to the delete.
          Form().Q_Objeto_Custo_Empenho.Close();  // as after the rows went
          server.exec("UPDATE norva_mat.objeto_custo_item_entrada SET codigo_almoxarifado = 1");
        })
        .Click("cbTipoAplicacao")
        .Do([&](TForm&) {
          EXPECT_FALSE(Form().TabSheet2->TabVisible());
          EXPECT_FALSE(Form().DBMemo1->Enabled());
        });
    Descarta(f, Itens());
  });
  // Descarta has just dropped the changes of the item, and still the distribution row is gone. The
  // delete does not belong to the item's save and cannot be cancelled with it.
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.objeto_custo_item_entrada"), "0") << "committed by itself";
}

TEST_F(ItemAntigoFixture, AnApprovedPurchaseOrderLeavesTheDirectApplicationAsItIs) {
  // The material is marked for direct application exactly as in the test before. What differs is
  // the order 77 of 2026, delivered by this note, with an approved line for 901.
  server.exec(
      "UPDATE norva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 901;"
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra,"
      " ano_ordem_compra) VALUES (110, 77, 2026);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra,"
      " codigo_material, aprovado) VALUES (1, 77, 2026, 901, 1)");
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Do([&](TForm&) {
      // The answer depends on the material as well as the note: the same order has no approved
      // line for 902.
      EXPECT_TRUE(Form().ExisteItemCompraAprovado(901, kNota));
      EXPECT_FALSE(Form().ExisteItemCompraAprovado(902, kNota));
      EXPECT_EQ(Itens().FieldByName("APLICACAO_DIRETA").AsInteger(), 0) << "the order decides, not the material";
      EXPECT_TRUE(Form().cbTipoAplicacao->Enabled());
    });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, TheSuppliersCodeAndTheStorageShipmentNoteAreLookedUp) {
  // Two output notes for the same client and product, alike except for the situation: 7001 is
  // issued and 7002 cancelled. A lookup that ignored the situation would accept both.
  server.exec(
      "INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
      " VALUES (902, 21, 'SAL-25');"
      "UPDATE norva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1;"
      "INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem)"
      " VALUES (1, 'REMESSA PARA ARMAZENAGEM', 1);"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, codigo_cliente,"
      " sequencial_categoria_pedido, data_saida, codigo_empresa) VALUES (71, 7001, 'I', 31, 1, current_date, 1),"
      " (72, 7002, 'C', 31, 1, current_date, 1);"
      "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto,"
      " quantidade) VALUES (1, 71, 9022, 4), (2, 72, 9022, 4);"
      "UPDATE norva_fin.cliente SET id_entidade = 11 WHERE codigo_cliente = 31");
  Abre();
  Adiciona(kNota, [&](FormScript& f) {
    ui.ExpectMessage("Código Material Fornecedor não Cadastrado !").OfType(mtError);
    ui.ExpectMessage("Atenção! Nota Remessa não localizada. Por favor verifique.").OfType(mtInformation);
    f.Do([&](TForm&) {
       EXPECT_TRUE(Form().pnlNotaSaida->Visible());
       // The manufacturer panel has to begin where the output note panel ends. When the category
       // shows the first panel, the second moves right instead of being covered.
       EXPECT_EQ(Form().pnlFabricante->Left(), Form().pnlNotaSaida->Left() + Form().pnlNotaSaida->Width());
     })
        .Type("Edit1", "SAL-25")
        .Focus("DBEdit13")
        .Do([&](TForm&) {
          // The supplier's code leads to the material and then to the same filling as a typed
          // material code, warehouse included.
          EXPECT_EQ(Itens().FieldByName("CODIGO_MATERIAL").AsInteger(), 902);
          EXPECT_EQ(Itens().FieldByName("CODIGO_MATERIAL_FORNECEDOR").AsString(), "SAL-25");
          EXPECT_EQ(Itens().FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 1);
        })
        .Type("Edit1", "NADA")
        .Focus("DBEdit13")
        .Do([&](TForm&) { EXPECT_TRUE(Form().DBEdit1->Focused()); })
        .Type("edtNotaRemessa", "7001")
        .Focus("DBEdit13")
        .Do([&](TForm&) { EXPECT_EQ(Itens().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 71); })
        .Type("edtNotaRemessa", "7002")
        .Focus("DBEdit13")
        .Do([&](TForm&) {
          // The 71 found a step earlier must not survive the refused number, or the item would
          // stay tied to a note other than the one on the screen.
          EXPECT_TRUE(Itens().FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull()) << "a cancelled output note";
          EXPECT_TRUE(Form().edtNotaRemessa->Focused());
        })
        .Type("edtNotaRemessa", "")
        .Focus("DBEdit13")
        .Do([&](TForm&) {
          EXPECT_TRUE(Itens().FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
          EXPECT_DOUBLE_EQ(Form().ContaProdutosCaixaUnitaria(), 2) << "two products, one of one to a box";
          EXPECT_FALSE(Form().MaterialFamiliaCombustivel());
        });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, TheReceptionWarehouseMustMatchTheItems) {
  // The reception is in warehouse 1. Of the stored items, 1081 agrees with it and 1082 is moved
  // away to 2.
  server.exec(
      "INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, almoxarifado_recepcao)"
      " VALUES (1, 1);"
      "UPDATE norva_mat.item_entrada SET codigo_almoxarifado = 2 WHERE sequencial_item_entrada = 1082");
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Do([&](TForm&) {
      EXPECT_TRUE(Form().ValidaNotaAlmoxarifado()) << "the stored items' warehouse";
      // Code and name are set together because writing to the fields does not run the exit of the
      // control, which would otherwise look the name up.
      Itens().FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(2);
      Itens().FieldByName("NOME_ALMOXARIFADO").SetAsString("FILIAL");
      ui.ExpectMessageContaining(
            "está Divergente do Almoxarifado 1 - CENTRAL Informado nos Itens da Nota: 5010 Série: 1")
          .OfType(mtError);
      // The refusal is a message followed by EAbort, which stops the caller as well. A caller that
      // expects a False instead would run into the exception.
      EXPECT_THROW(Form().ValidaNotaAlmoxarifado(), EAbort);
    });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, InParaguayTheMaterialBringsItsIvaParametersOrIsFlagged) {
  // Only 901 receives IVA parameters. 902 stays without them and gives the flagged half of the
  // test.
  server.exec(
      "UPDATE norva.config_norva SET codigo_pais_empresa = 5860;"
      "UPDATE norva_mat.material SET iva_codigo_cfop = 1102, iva_rubro = '000', iva_inciso = 3, iva_caixa = 12,"
      " iva_aliquota = 10 WHERE codigo_material = 901");
  Abre();
  Adiciona(kNota, [&](FormScript& f) {
    ui.ExpectMessage(
          "ATENÇÃO! \rO Produto informado 902 - SAL GROSSO\r não possui Parametros IVA cadastrado para o mesmo! "
          "Por favor, verifique!")
        .OfType(mtError);
    f.Type("DBEdit1", "901")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          // The IVA parameters go into fields that the Brazilian layout uses for its own taxes:
          // the operation code, the rubric as tax situation and the rate of 10 as ICMS. Code that
          // reads these fields has to take the company's country into account.
          EXPECT_EQ(Itens().FieldByName("CODIGO_NATUREZA_OPERACAO").AsInteger(), 1102);
          EXPECT_EQ(Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "000");
          EXPECT_DOUBLE_EQ(Itens().FieldByName("ICMS").AsFloat(), 10);
          EXPECT_EQ(Itens().FieldByName("IVA_CAIXA").AsInteger(), 12);
          EXPECT_FALSE(Form().DBEdit18->Enabled());
          EXPECT_FALSE(Form().DBEditRubro->Enabled());
          // The parameters of 901 closed both fields. They are opened by hand so that the next
          // material starts with them free.
          Form().DBEdit18->SetEnabled(true);
          Form().DBEditRubro->SetEnabled(true);
        })
        .Type("DBEdit1", "902")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().DBEdit1->Focused());
          // The missing parameters send the focus back to the code but do not stop the filling, so
          // the warehouse is there all the same.
          EXPECT_EQ(Itens().FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 1) << "the exit goes on";
        });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, AStockQuantityTypedByHandIsKeptAndTheBoxCountGoes) {
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1");
  Abre();
  // NaNota is used here, and not Modifica, because the flag on the detail form has to be set after
  // the note opens and before the item does.
  NaNota(kNota, [&](TQuery&) {
    // The modify button works on the current row, so the cursor has to stand on 1082 before the
    // click at the end.
    ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1082.0)));
    // What the category's "quantity typed for stock" gives the detail form.
    detalhe->vInformarQtdeAuxMovEstoque = 1;
    // Only records the steps. They run later, inside the click on b_modifica_item that closes this
    // block.
    FormScript& f = ui.OnForm("F_Nota_Entrada_Detalhe_Item");
    f.Do([&](TForm&) {
       EXPECT_FALSE(Form().DBTxtQdtEstoque->ReadOnly());
       EXPECT_EQ(Form().DBTxtQdtEstoque->Color(), clWindow);
       EXPECT_FALSE(Form().DBEdit19->Visible());
       EXPECT_FALSE(Form().vCalculaQtdeEstoque);
     })
        .Type("DBTxtQdtEstoque", "98")
        .Type("DBEdit13", "5")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          // Derived from the bags it would be 5 x 25 = 125. The 98 stays, while the goods value is
          // still computed from the bags: 5 x 250 = 1250.
          EXPECT_DOUBLE_EQ(Itens().FieldByName("QUANTIDADE_UND").AsFloat(), 98) << "not derived from the bags";
          EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_MERCADORIA").AsFloat(), 1250);
          EXPECT_TRUE(Itens().FieldByName("QUANTIDADE_CAIXA").IsNull());
        });
    Descarta(f, Itens());
    // Opens the item form and returns when the script has closed it, so it must come after the
    // last recorded step.
    detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
  });
}

// ---------------------------------------------------------------- values

TEST_F(ItemAntigoFixture, TheGoodsValueAndTheUnitPriceFollowQuantityPriceAndDiscount) {
  // The two calculations are tested as opposites: Valor_Total_Item goes from quantity and price to
  // the goods value, Valor_Unitario_Item goes back from the goods value to the price.
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Do([&](TForm&) {
      TQuery& i = Itens();
      struct Caso {
        double quantidade, unitario, percentual, desconto, mercadoria;  // mercadoria: before
        double esperado, descontoDepois;
        bool aviso;
      };
      // In the second row the discount of 200 exceeds the gross of 150, so it is warned about and
      // set to 0, and the goods stay at 150. In the third the percentage gives 150 - 15 = 135, and
      // the discount value of 5 is not subtracted on top.
      const Caso casos[] = {
          {10, 12.345, 0, 0, 0, 123.45, 0, false},
          {10, 15, 0, 200, 0, 150, 0, true},
          {10, 15, 10, 5, 0, 135, 5, false},  // the percentage wins; the value stays
          {0, 15, 0, 0, 77, 77, 0, false},    // no gross: the goods value stays
      };
      for (const Caso& c : casos) {
        // Written straight to the fields, which runs no exit of a control. That is why the
        // calculation is called by hand further down.
        i.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(c.quantidade);
        i.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(c.unitario);
        i.FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(c.percentual);
        i.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(c.desconto);
        i.FieldByName("VALOR_MERCADORIA").SetAsFloat(c.mercadoria);
        if (c.aviso)
          ui.ExpectMessage("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.")
              .OfType(mtWarning);
        Form().Valor_Total_Item(nullptr);
        EXPECT_DOUBLE_EQ(i.FieldByName("VALOR_MERCADORIA").AsFloat(), c.esperado) << c.unitario;
        EXPECT_DOUBLE_EQ(i.FieldByName("VALOR_DESCONTO_ITEM").AsFloat(), c.descontoDepois);
      }
      struct Unitario {
        double mercadoria, percentual, desconto, quantidade, esperado;
      };
      // The discount is added back before dividing: 900 is 90 percent of 1000, which over 10 gives
      // 100, and 900 + 50 over 10 gives 95. A quantity of 0 and a discount of 100 percent would
      // both divide by zero, and the price expected for them is 0.
      for (const Unitario u :
           {Unitario{900, 10, 0, 10, 100}, {900, 0, 50, 10, 95}, {900, 0, 0, 0, 0}, {900, 100, 0, 10, 0}}) {
        // Clears the price left by the row before, so that a result cannot pass by being an old
        // value.
        i.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(0);
        i.FieldByName("VALOR_MERCADORIA").SetAsFloat(u.mercadoria);
        i.FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(u.percentual);
        i.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(u.desconto);
        i.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(u.quantidade);
        Form().Valor_Unitario_Item(nullptr);
        EXPECT_DOUBLE_EQ(i.FieldByName("VALOR_UNITARIO_ITEM").AsFloat(), u.esperado) << u.quantidade;
      }
      // The roundings the form uses, by their names.
      EXPECT_DOUBLE_EQ(TruncaDuasCasas(12.349), 12.34);
      // The truncation allows for binary noise: a value a hair below 0.30 counts as 0.30 and is
      // not cut to 0.29, while 12.349 above does lose its last digit.
      EXPECT_DOUBLE_EQ(TruncaDuasCasas(0.2999999), 0.30);
      EXPECT_DOUBLE_EQ(Redonda(0.125, 2), 0.13);
      // 0.125 is exact in binary, so the two calls get a true tie. Redonda takes it up to 0.13 and
      // RedondaValores down to 0.12, so exchanging them shifts values by a cent.
      EXPECT_DOUBLE_EQ(RedondaValores(0.125, 2), 0.12);
    });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, TypingTheQuantityInBagsGivesTheStockQuantityValueAndCost) {
  Abre();
  Modifica(kNota, 1082, [&](FormScript& f) {
    // Leaving the field by Tab runs the whole chain: 6 x 25 kg gives 150, 6 x 250 gives 1500, and
    // 1500 over 150 kg gives a cost of 10.
    f.Type("DBEdit13", "6").PressKey(VK_TAB).Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(Itens().FieldByName("QUANTIDADE_UND").AsFloat(), 150) << "6 bags of 25 kg";
      EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_MERCADORIA").AsFloat(), 1500);
      EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_TOTAL").AsFloat(), 1500);
      EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_UNITARIO").AsFloat(), 10);
    });
    // The same field left by a change of focus instead of a key: 4 bags give 100 kg.
    f.Type("DBEdit13", "4").Focus("DBEdit3").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(Itens().FieldByName("QUANTIDADE_UND").AsFloat(), 100);
    });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, TheUnitStockCostByHand) {
  Abre();
  struct Caso {
    const char* nome;
    double descontoItem, mercadoria, credDif, total;
  };
  // Goods 250 (10 at 25) of products 1.000: a 25 % share of the discount 50 (12,50) and of the
  // expenses 20 (5,00); IPI 25,00 credited at 10 %; ICMS 18 % of 237,50 (42,75); freight 10.
  const Caso casos[] = {
      {"no discount of its own", 0, 250, 0, 209.75},
      {"a discount of 10 of its own: the share and the ICMS start from goods plus discount", 10, 240, 0, 210.75},
      {"DIF (+) on adds the rate difference", 0, 250, 1, 239.75},
  };
  NaNota(kNota, [&](TQuery& nota) {
    ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1081.0)));
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      // The note may still be in edit from the case before, so Edit is called only when it is not.
      if (!Editando(nota)) nota.Edit();
      nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(1000);
      nota.FieldByName("DESCONTOS").SetAsFloat(50);
      nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(20);
      TQuery& i = Itens();
      i.Edit();
      // The flags are numeric fields holding 0 or 1, so one loop can write them along with the
      // amounts. The 99 in VALOR_ACRESCIMO appears in none of the expected totals: a surcharge
      // that slipped into the cost would show at once.
      const std::pair<const char*, double> valores[] = {{"QUANTIDADE_UND", 10},
                                                        {"VALOR_MERCADORIA", c.mercadoria},
                                                        {"VALOR_DESCONTO_ITEM", c.descontoItem},
                                                        {"IPI", 10},
                                                        {"VALOR_IPI", 25},
                                                        {"CREDITA_IPI", 1},
                                                        {"ICMS", 18},
                                                        {"CREDITA_ICMS", 1},
                                                        {"VALOR_FRETE", 10},
                                                        // the differential of 6 % on a typed base of 500
                                                        {"LIBERA_BASE_DIF_ALIQUOTA", 1},
                                                        {"BASE_DIFERENCIAL_ALIQUOTA", 500},
                                                        {"DIFERENCIAL_ALIQUOTA", 6},
                                                        {"CREDITA_DIFERENCIAL_ALIQUOTA", c.credDif},
                                                        {"VALOR_ACRESCIMO", 99}};
      for (const auto& [campo, valor] : valores) i.FieldByName(campo).SetAsFloat(valor);
      // The item form is not shown in this test, so nothing else points it at the row.
      // Valor_Unitario reads and writes through MainTable, which therefore has to be set before
      // the call.
      Form().MainTable = &i;
      Form().Valor_Unitario(nullptr);
      // The cost is the total over 10 units, 20.975 in the first case. It is compared with a
      // tolerance because it comes from several binary divisions and products.
      EXPECT_NEAR(i.FieldByName("VALOR_UNITARIO").AsFloat(), c.total / 10, 1e-9);
      EXPECT_NEAR(Form().Custo_medio_unit_new, c.total / 10, 1e-9);
      EXPECT_DOUBLE_EQ(i.FieldByName("TOTAL_PRODUTOS_NOTA").AsFloat(), 1000) << "the note's figures copied";
      // Drops the edit, so the next case starts again from the stored item.
      i.Cancel();
    }
  });
}

TEST_F(ItemAntigoFixture, TheUnitStockCostOverAComplementChainFromEitherNoteAndACycleEnds) {
  // Note 122 complements note 110 (number 5010): the salt's price, without quantity.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
      " nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem,"
      " codigo_indice, nota_complemento, serie_complemento) VALUES"
      " (122, 1, 21, 5022, '1', 'NF', 41, 'A', current_date - 1, 200, 'M', 1, 5010, '1')");
  // The complement has a value of 200 and no quantity. Its cost cannot come from its own row and
  // has to be divided by the quantity found along the chain.
  Item(1221, 200, "codigo_material = 902, quantidade_conversao = 0, quantidade_und = 0, quantidade = 0", 122);
  Abre();
  const auto custo = [&](int nota, int item) {
    // An impossible cost to start with. If the item is not found, the ASSERT leaves the inner
    // lambda and -1 comes back, which fails the comparison in the test.
    double valor = -1;
    NaNota(nota, [&](TQuery&) {
      ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(static_cast<double>(item))));
      Itens().Edit();
      Form().MainTable = &Itens();
      Form().Valor_Unitario(nullptr);
      valor = Itens().FieldByName("VALOR_UNITARIO").AsFloat();
      // Nothing is stored, so the three calls below work from the same item rows and differ only
      // in the starting note and the links between notes.
      Itens().Cancel();
    });
    return valor;
  };
  // (1.000 of the bags + 200 of the complement) over the bags' 100 kg.
  EXPECT_DOUBLE_EQ(custo(kNota, 1082), 12);
  // From the complement the walk has to reach the same 1200 over 100 kg, although this note names
  // the other one and is not named by it.
  EXPECT_DOUBLE_EQ(custo(122, 1221), 12);
  // Notes that complement each other in a circle end the walk at a note met again.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET nota_complemento = 5022, serie_complemento = '1'"
      " WHERE sequencial_nota_entrada = 110");
  // Still 12: the 1000 and the 200 are counted once although the links now run both ways. Without
  // the stop at a note already met, the walk would not end.
  EXPECT_DOUBLE_EQ(custo(kNota, 1082), 12);
}

TEST_F(ItemAntigoFixture, XmlImportReachesTheUnitStockCostThroughCore) {
  Abre();
  NaNota(kNota, [&](TQuery&) {
    // The code outside this module reaches the forms through these two global pointers, so they
    // are checked while the note is open.
    ASSERT_TRUE(F_Nota_Entrada_Detalhe_Item);
    ASSERT_TRUE(F_Nota_Entrada_Detalhe);
    TQuery* itens = F_Nota_Entrada_Detalhe->Q_Item_Entrada();
    // It has to be the same query object and not another one over the same rows, because the edit
    // and the cost calculation work on its current row.
    ASSERT_EQ(itens, &Itens());
    ASSERT_TRUE(itens->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1082.0)));
    // Here MainTable is a function whose result can be assigned to, whereas Form() offers a plain
    // member. The order is the same: set it, put the row in edit, then calculate.
    F_Nota_Entrada_Detalhe_Item->MainTable() = itens;
    itens->Edit();
    F_Nota_Entrada_Detalhe_Item->Valor_Unitario(nullptr);
    EXPECT_DOUBLE_EQ(itens->FieldByName("VALOR_UNITARIO").AsFloat(), 10);
    itens->Cancel();
  });
}

// ---------------------------------------------------------------- the exit family

TEST_F(ItemAntigoFixture, LeavingAValueFieldResetsTheReleaseBoxesOnlyWhenItChanged) {
  // The boxes start released and the IPI base holds 999, a figure no calculation here gives, so a
  // recomputation that should not happen would be visible.
  server.exec(
      "UPDATE norva_mat.item_entrada SET liberado_valor_icms_nfe = 1, liberado_valor_pis_nfe = 1,"
      " tributacao_alterada_manual = 1, base_calculo_ipi = 999, situacao_tributaria_pis = '50' WHERE "
      "sequencial_item_entrada = 1081;"
      "UPDATE norva_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1");
  Abre();
  // The ICMS base, ICMS and PIS release boxes, as stored in the row.
  const auto marcadas = [this] {
    // The query exposes two of the columns under names with a 1 at the end, unlike the columns in
    // the UPDATE above. The digits of the result read ICMS base, ICMS, PIS.
    return Itens().FieldByName("TRIBUTACAO_ALTERADA_MANUAL").AsString() +
           Itens().FieldByName("LIBERADO_VALOR_ICMS_NFE1").AsString() +
           Itens().FieldByName("LIBERADO_VALOR_PIS_NFE1").AsString();
  };
  Modifica(kNota, 1081, [&](FormScript& f) {
    // Enters the quantity and leaves it untouched. The exit compares the value on leaving with the
    // one on entering, so passing through a field must not undo what the clerk released.
    f.Focus("DBEdit13")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          EXPECT_EQ(marcadas(), "111") << "unchanged: nothing reset";
          EXPECT_DOUBLE_EQ(Itens().FieldByName("BASE_CALCULO_IPI").AsFloat(), 999) << "nor the IPI base";
        })
        .Type("DBEdit19", "3")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          EXPECT_DOUBLE_EQ(Form().qtde_caixas_New, 3);
          EXPECT_EQ(marcadas(), "111") << "the box count recomputes nothing";
        })
        .Type("DBEdit15", "5")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          // Only the last digit, PIS, survives. The total becomes 125 + 5 = 130, and the IPI base
          // gives up its 999 for the same figure.
          EXPECT_EQ(marcadas(), "001") << "the IPI value resets ICMS base, ICMS and IPI only";
          EXPECT_DOUBLE_EQ(Itens().FieldByName("BASE_CALCULO_IPI").AsFloat(), 130) << "its base follows";
          EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_TOTAL").AsFloat(), 130);
        })
        .Type("DBEdit13", "12")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          EXPECT_EQ(marcadas(), "000") << "a changed quantity resets all six";
          // 12 x 12.50 = 150, so the exit that reset the boxes also recomputed the goods.
          EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_MERCADORIA").AsFloat(), 150);
        });
    Descarta(f, Itens());
  });
}

TEST_F(ItemAntigoFixture, AnAggregateAssetShowsForOneUnitAndTheItemDiscountBecomesTheNotes) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A';"
      // the ten units stand in one place: the close has nothing to ask
      "INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, quantidade) VALUES (9, "
      "1081, 10)");
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    // The item is stored with 10 units. Typing 1 brings it to the single unit for which the
    // aggregate tab appears.
    f.Type("DBEdit13", "1")
        .Focus("DBEdit3")
        .Do([&](TForm&) { EXPECT_TRUE(Form().TabSheet7->TabVisible()); })
        .Type("DBEdit17", "2,5")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          // The discount typed in the item goes up to the note's own field as the sum over its
          // items. The field on the detail form is then closed, since a figure typed there would
          // contradict that sum.
          EXPECT_DOUBLE_EQ(detalhe->MainTable->FieldByName("DESCONTOS").AsFloat(), 2.5) << "the items' discounts";
          EXPECT_FALSE(detalhe->DBEdit8->Enabled());
          // 1 x 12.50 less the discount of 2.50.
          EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_MERCADORIA").AsFloat(), 10);
        });
    Descarta(f, Itens());
  });
}

}  // namespace
