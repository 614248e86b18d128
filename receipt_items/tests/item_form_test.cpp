// The item form: created by the note detail through the registry, its layout, what it decides
// when shown over an existing item, and the automatic entry-tax mode.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/ui/user_input.h"

#include <array>
#include <functional>
#include <string>

namespace {

// Drives the item form as the note detail creates it and reads back pages, locks, colours and
// flags. Settings go into the database first, then AbreNota opens the note and ItemNovo gives the
// form. Where the form is shown, ui.OnForm queues the checks and the closing click beforehand,
// because AlteraRegistro runs the whole show and close. ui.Verify then confirms that the script
// was used up. lista.reset() ends a run by destroying the detail together with its form, so the
// next loop case starts from fresh state.
class ItemFormTest : public ItemFormFixture {};

TEST_F(ItemFormTest, TheDetailCreatesItHiddenAndPublishesIt) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  EXPECT_EQ(f.Name(), ItemForm);
  EXPECT_EQ(f.Caption(), "Detalhes Item Entrada");
  EXPECT_FALSE(f.Visible());
  // The registry hands out the interface, so the form is cast to it and the two pointers are
  // compared as the same object.
  EXPECT_EQ(::F_Nota_Entrada_Detalhe_Item_Novo.Get(), static_cast<INotaEntradaDetalheItem*>(&f));
  // A fatal assertion, because the loop below indexes the pages: with fewer than eight, Pages(i)
  // would reach past the end.
  ASSERT_EQ(f.PageControl4->PageCount(), 8);
  const std::array<const char*, 8> abas{"ICMS", "ICMS ST", "IPI", "PIS/COFINS", "ISS", "IVA", "DIFAL", "Previdência"};
  // The index runs over both lists, so the order of the pages is checked along with their
  // captions.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.PageControl4->Pages(i)->Caption(), abas[i]);
  ASSERT_EQ(f.PageControl1->PageCount(), 4);
  const std::array<const char*, 4> baixo{"Distribuição Financeira", "Lote Validade", "Patrimônio", "Importação"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.PageControl1->Pages(i)->Caption(), baixo[i]);
  EXPECT_EQ(f.pcPatrimonio->PageCount(), 6);
  EXPECT_EQ(f.PageControl3->PageCount(), 2);
  EXPECT_EQ(f.DS_Item_Entrada.DataSet(), &Itens());
  // The form goes away with its owner, so f dangles from here on and just the registry may be
  // read.
  lista.reset();
  EXPECT_FALSE(::F_Nota_Entrada_Detalhe_Item_Novo) << "cleared with the form";
}

TEST_F(ItemFormTest, ShowingAnExistingItemFollowsTheNoteSituation) {
  struct Caso {
    int nota;
    bool grava;
  };
  // 101 "A" editable, 104 "F" read-only, 105 "C" untouched.
  for (const Caso caso : {Caso{101, true}, Caso{104, false}, Caso{105, true}}) {
    SCOPED_TRACE(caso.nota);
    // The key is ten times the note, so the items are 1010, 1040 and 1050 and cannot clash with
    // each other. With its own row, each of the three notes has an item to show.
    server.exec(
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, utilizacao) VALUES (" +
        std::to_string(caso.nota * 10) + ", " + std::to_string(caso.nota) + ", 501, 601, 'C') ON CONFLICT DO NOTHING");
    AbreNota(caso.nota);
    // Fatal, since AlteraRegistro needs a current row to show.
    ASSERT_FALSE(Itens().IsEmpty());
    ui.OnForm(ItemForm)
        .Do([&](TForm& form) {
          // The cast to a reference throws if another form class was opened, so a wrong form
          // cannot pass unnoticed.
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
          EXPECT_EQ(f.B_Grava->Enabled(), caso.grava);
          EXPECT_EQ(f.B_Novo->Enabled(), caso.grava);
          EXPECT_EQ(f.Grava1->Enabled(), caso.grava);
          // Expected to be set in all three situations, including the closed note whose buttons
          // are locked.
          EXPECT_TRUE(f.executaVerificaSituacao);
          // The situation's type once the show's recomputation ran; a closed note runs none.
          EXPECT_EQ(f.V_CodigoTipoTributacao, caso.nota == 101 ? 3 : caso.nota == 105 ? 0 : -1);
          // TabSheet10 is the page the form starts on while the company country is left as the
          // fixture has it. The IVA page stays hidden then.
          EXPECT_TRUE(f.PageControl4->ActivePage() == f.TabSheet10);
          EXPECT_FALSE(f.TabIVA->TabVisible());
        })
        .Click("B_Sair");
    // The item left as shown (after the show's own recomputation) closes without a question.
    ItemNovo().AlteraRegistro(Itens());
    ui.Verify();
    EXPECT_FALSE(Itens().UpdatesPending()) << "the recomputation of the untouched item is dropped";
    // Browse state shows that the edit was ended as well; a dataset left in edit would carry the
    // recomputed values into the next post.
    EXPECT_EQ(Itens().State(), dsBrowse);
    lista.reset();
  }
}

TEST_F(ItemFormTest, TheCategoryDecidesAssetsImportAndBoxes) {
  // Each flag drives its own part of the form: asset control at 0 hides TabSheet1, import at 1
  // shows TS_Importacao, and box quantity at 1 shows DBEdit19 with its label.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 0, importacao = 1,"
      " utiliza_quantidade_caixa = 1 WHERE sequencial_categoria_entrada = 41");
  AbreNota();
  ui.OnForm(ItemForm)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        EXPECT_FALSE(f.TabSheet1->TabVisible());
        EXPECT_TRUE(f.TS_Importacao->TabVisible());
        EXPECT_TRUE(f.DBEdit19->Visible());
        EXPECT_TRUE(f.Label23->Visible());
      })
      .Click("B_Sair");
  ItemNovo().AlteraRegistro(Itens());
  ui.Verify();
}

TEST_F(ItemFormTest, TheAutomaticTaxModeStartsOnTheConfiguredDay) {
  struct Caso {
    const char* inicio;
    bool ligado;
  };
  // The text goes into the statement unquoted, so the server works out the dates by its own clock
  // and "NULL" becomes a real null. A start 30 days ago turns the mode on, while tomorrow or no
  // date leaves it off.
  for (const Caso caso : {Caso{"current_date - 30", true}, Caso{"current_date + 1", false}, Caso{"NULL", false}}) {
    SCOPED_TRACE(caso.inicio);
    server.exec(std::string("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = ") + caso.inicio);
    AbreNota();
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    // Called directly on the hidden form: the mode and the state of its controls depend on this
    // call, not on showing an item.
    f.VerificaImpostoEntradaAutomatico();
    EXPECT_EQ(f.vImpostoEntradaAutomatico, caso.ligado);
    EXPECT_EQ(f.btnVisualizaRegrasImpostos->Visible(), caso.ligado);
    // The lock is the inverse of the mode, so the clerk can type in the field again when the mode
    // is off.
    EXPECT_EQ(f.DBEdit18->Enabled(), !caso.ligado) << "the rule-filled fields are locked";
    lista.reset();
  }
}

}  // namespace

namespace {

// Keeps the show-and-leave sequence in one place, so that a test supplies just its settings and
// its checks.
class ItemFormShowTest : public ItemFormFixture {
protected:
  // Shows item 1 of note 101, runs `verifica` on the form and leaves it untouched (no question).
  void Mostra(const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&)>& verifica, int estoque = 1) {
    AbreNota();
    // Must be set before the show, which reads it to decide whether quantities and prices apply;
    // the stockless test passes 0.
    Detalhe().Estoque = estoque;
    // Capturing by reference is sound here because the script runs inside AlteraRegistro, while
    // verifica is still alive.
    ui.OnForm(ItemForm)
        .Do([&](TForm& form) { verifica(dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form)); })
        .Click("B_Sair");
    ItemNovo().AlteraRegistro(Itens());
    ui.Verify();
    // Lets a test call Mostra again after changing the database, as the service test does.
    lista.reset();
  }
};

TEST_F(ItemFormShowTest, ACompanyOutsideBrazilShowsOnlyTheIvaPage) {
  server.exec("UPDATE norva.config_norva SET codigo_pais_empresa = 5860");
  Mostra([](TF_Nota_Entrada_Detalhe_Item_Novo& f) {
    EXPECT_TRUE(f.TabIVA->TabVisible());
    // TabSheet10, the usual starting page, is hidden in this case, so the form has to move the
    // active page to one that can be seen.
    EXPECT_EQ(f.PageControl4->ActivePage(), f.TabIVA);
    EXPECT_FALSE(f.TabSheet10->TabVisible());
    EXPECT_FALSE(f.cbIcms->Visible());
    EXPECT_EQ(f.GroupBox2->Height(), 45);
    EXPECT_EQ(f.DBEdit10->Top(), 13);
  });
}

TEST_F(ItemFormShowTest, WithoutTheUpdateRightTheItemIsOnlyShownWhateverTheSituation) {
  // The row is tied to the connected database user by its upper-case name. An aggregate without
  // GROUP BY returns one row even from an empty table, so coalesce gives code 1 there and
  // otherwise the next free one.
  server.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
      " SELECT coalesce(max(codigo_funcionario), 0) + 1, 'TESTE', upper(session_user::text), 0, 1, 0"
      " FROM norva_rh.funcionario");
  // Note 101 is in the editable situation, so the disabled buttons checked below can come just
  // from the rights.
  AbreNota();
  Detalhe().Estoque = 1;
  ui.OnForm(ItemForm)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        EXPECT_FALSE(f.B_Grava->Enabled()) << "the rights lock comes after the situation's";
        // Locked too, although no_insert is 0: the missing update right is enough to block both
        // buttons.
        EXPECT_FALSE(f.B_Novo->Enabled());
        // Leaving has to stay possible, since the script closes the form with this button.
        EXPECT_TRUE(f.B_Sair->Enabled());
      })
      .Click("B_Sair");  // no question: nothing can be saved
  ItemNovo().AlteraRegistro(Itens());
  ui.Verify();
}

TEST_F(ItemFormShowTest, AnImportedNoteLocksCodeAndValuesButTheUnitBoxesAndIpi) {
  server.exec("UPDATE norva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 101");
  Mostra([](TF_Nota_Entrada_Detalhe_Item_Novo& f) {
    EXPECT_TRUE(f.DBEdit3->ReadOnly());
    EXPECT_TRUE(f.DBEdit14->ReadOnly());
    // The lock works field by field: DBEdit15 can still be typed in and B_Grava still saves,
    // unlike the situation and rights locks, which close the saving buttons.
    EXPECT_FALSE(f.DBEdit15->ReadOnly());
    EXPECT_TRUE(f.DBLookupComboBox1->Enabled());
    EXPECT_TRUE(f.B_Grava->Enabled());
  });
}

TEST_F(ItemFormShowTest, AStocklessCategoryWithoutOrdersZeroesQuantitiesAndPrices) {
  Mostra(
      [](TF_Nota_Entrada_Detalhe_Item_Novo& f) {
        // The zeros are written to the item's row during the show, and the form still closes
        // without a question afterwards.
        for (const char* campo : {"QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM"})
          EXPECT_EQ(f.MainTable->FieldByName(campo).AsFloat(), 0) << campo;
        EXPECT_FALSE(f.DBEdit13->Enabled());
        EXPECT_EQ(f.DBEdit3->Color(), clMenu);
      },
      0);
}

TEST_F(ItemFormShowTest, OnlyAServiceTakesDetailsAndTheStockQuantityIsDerived) {
  // The same material is shown twice, first as type S and then as M, so the type is the one thing
  // that differs between the runs.
  server.exec("UPDATE norva_mat.material SET tipo_material = 'S' WHERE codigo_material = 501");
  Mostra([](TF_Nota_Entrada_Detalhe_Item_Novo& f) {
    EXPECT_TRUE(f.DBMemo1->Enabled());
    // Derived quantities are read-only and take the button colour, so the clerk sees that the
    // value is not typed.
    EXPECT_TRUE(f.DBTxtQdtEstoque->ReadOnly());
    EXPECT_EQ(f.DBTxtQdtEstoque->Color(), clBtnFace);
    EXPECT_TRUE(f.vCalculaQtdeEstoque);
  });
  server.exec("UPDATE norva_mat.material SET tipo_material = 'M' WHERE codigo_material = 501");
  Mostra([](TF_Nota_Entrada_Detalhe_Item_Novo& f) { EXPECT_FALSE(f.DBMemo1->Enabled()); });
}

TEST_F(ItemFormShowTest, AssetControlTakesTheCategorysOperationLetter) {
  for (const char* operacao : {"A", "T", "R"}) {
    SCOPED_TRACE(operacao);
    // A and T generate assets and R returns them. For A, gera is true, so DBEdit34, tsCiap and
    // TabSheet9 show; for R it is false, so DBEdit29 and the location panel show instead.
    const bool gera = std::string(operacao) != "R";
    server.exec(std::string("UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1,"
                            " operacao_controle_patrimonial = '") +
                operacao + "' WHERE sequencial_categoria_entrada = 41");
    AbreNota();
    ui.OnForm(ItemForm)
        .Do([&](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
          EXPECT_TRUE(f.TabSheet1->TabVisible());
          EXPECT_EQ(f.vOperacaoControlePatrimonial, operacao);
          EXPECT_EQ(f.Height(), 742) << "a lower page shows";
          EXPECT_EQ(f.DBEdit34->Visible(), gera);
          EXPECT_EQ(f.DBEdit29->Visible(), !gera);
          EXPECT_EQ(f.tsCiap->TabVisible(), gera);
          EXPECT_EQ(f.TabSheet9->TabVisible(), gera);
          EXPECT_EQ(f.DBEdit23->Enabled(), !gera) << "the cost object is typed only for a return";
          if (gera) {
            EXPECT_EQ(f.pcPatrimonio->ActivePageIndex(), 0);
          }
          EXPECT_EQ(f.PnlLocalizacaoObjetoGeral->Visible(), !gera);
          EXPECT_FALSE(f.TabSheet7->TabVisible()) << "no aggregate for 10 units";
          // The tag is 1 once the form is open and back to 0 after the close, which separates the
          // clerk's clicks from changes the form makes itself.
          EXPECT_EQ(f.cbGerarCIAP->Tag(), 1) << "the clerk's clicks from now on";
        })
        .Click("B_Sair");
    // The spread (none) differs from the 10 units bought.
    if (gera)
      ui.ExpectMessageContaining("Objeto Custo deverá ser igual a quantidade Compra do Item da Nota!").Answer(mrYes);
    // The expected message has to be queued before this call, because the question comes up during
    // the close. For A and T it is answered with yes so that the close goes on; for R none is
    // expected.
    ItemNovo().AlteraRegistro(Itens());
    ui.Verify();
    EXPECT_EQ(ItemNovo().cbGerarCIAP->Tag(), 0) << "reset by the close";
    lista.reset();
  }
}

}  // namespace
