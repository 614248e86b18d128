// The older item form's "Patrimônio" tab as a clerk works it: the first asset's code, the
// category's rate, and the CIAP credit in instalments for an acquisition (48, fixed) and a
// transfer (count and value typed), the box that clears them, and the item saved in place.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

using recv::testing::FormScript;

// Works on item 1081, partly through the form's script and partly by calling its event handlers.
// GeraCiap and Operacao change the tables and not the open form, so they have to run before
// NoItem, which opens the screens itself.
class ItemCiapTest : public ItemAntigoFixture {
protected:
  // Item 1081 bought as a fixed asset: 10 units at 500,00, generating CIAP.
  ItemCiapTest() {
    // The default is an acquisition ('A'); tests for a transfer or a repair return switch the
    // category with Operacao. The history's quantity of 10 equals the units bought, so leaving the
    // form raises no question about quantities; the test of the cost objects shows the messages a
    // larger sum brings.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A'"
        " WHERE sequencial_categoria_entrada = 41;"
        "UPDATE norva_mat.item_entrada SET valor_unitario_item = 500, valor_total = 5000, valor_mercadoria = 5000"
        " WHERE sequencial_item_entrada = 1081;"
        // all ten units stand in one place
        "INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, quantidade)"
        " VALUES (9, 1081, 10)");
  }
  void GeraCiap() {
    server.exec("UPDATE norva_mat.item_entrada SET gerar_ciap_bem = 1 WHERE sequencial_item_entrada = 1081");
  }
  void Operacao(const char* op) {
    server.exec(std::string("UPDATE norva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = '") + op +
                "' WHERE sequencial_categoria_entrada = 41");
  }
  // Gives count, smallest and total value as one text, such as "12:10.0000:120.0000". Without rows
  // min and sum are Null and would turn the whole concatenation into Null, so coalesce puts a
  // dash: "0:-:-".
  std::string Parcelas() {
    return S(
        "SELECT count(*) || ':' || coalesce(min(valor)::numeric(15,4)::text, '-') || ':'"
        " || coalesce(sum(valor)::numeric(15,4)::text, '-')"
        " FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 1081");
  }
  // The item form on item 1081: the step, then the changes dropped and the form left.
  void NoItem(const std::function<void(TF_Nota_Entrada_Detalhe_Item&)>& passo) {
    // Cancel drops the edit in progress and CancelUpdates the changes still cached, so B_Sair
    // finds nothing pending. Rows that the step's handlers already wrote to the server stay, which
    // is why the tests can read them with S and Parcelas.
    Abre();
    Modifica(kNota, 1081, [&](FormScript& f) {
      f.Do([&](TForm&) { passo(Form()); }).Do([&](TForm&) {
        // Active is tested first because a closed dataset is not in dsBrowse either and would
        // otherwise be cancelled.
        if (Form().Q_CiapBem.Active() && Form().Q_CiapBem.State() != dsBrowse) Form().Q_CiapBem.Cancel();
        if (Itens().State() != dsBrowse) Itens().Cancel();
        Itens().CancelUpdates();
      });
      f.Click("B_Sair");
    });
  }
};

TEST_F(ItemCiapTest, AnAcquisitionTakesItsCreditIn48InstalmentsAtThreeDecimals) {
  GeraCiap();
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_TRUE(f.pnlCiap->Visible()) << "the box is ticked";
    EXPECT_FALSE(f.cbNumeroParcela->Visible()) << "the count is fixed";
    EXPECT_EQ(Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").AsInteger(), 48);
    // Enter and Exit are called by hand around the change, standing in for the focus moving
    // through the field.
    f.DBValorCreditoEnter(f.DBValorCredito);
    Itens().FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(100);
    f.DBValorCreditoExit(f.DBValorCredito);
    EXPECT_EQ(Itens().FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 100) << "the original follows the credit";
    f.bGerarParcelasClick(f.bGerarParcelas);
    EXPECT_EQ(f.Q_CiapBem.State(), dsEdit) << "the instalments open for editing";
    f.Q_CiapBem.Cancel();
    EXPECT_EQ(f.edtValorParcela->Text(), "2,083");
    // 100 / 48 is 2.08333, cut to 2.083 at three decimals. 48 times that is 99.984, so the missing
    // 0.016 has to be added within the instalments for the sum to reach 100; the smallest one
    // stays at 2.083.
    EXPECT_EQ(Parcelas(), "48:2.0830:100.0000");
    ASSERT_EQ(f.Q_CiapBem.RecordCount(), 48);
    f.Q_CiapBem.First();
    // The first instalment falls in the month of yesterday's date, so on the first day of a month
    // it is the month before. The expected text comes from the server's clock.
    EXPECT_EQ(f.Q_CiapBem.FieldByName("MES").AsString(), S("SELECT to_char(current_date - 1, 'MM')"));
    EXPECT_EQ(f.Q_CiapBem.FieldByName("VALOR").DisplayText(), "R$ 2,083");
    EXPECT_EQ(f.Q_CiapBem.FieldByName("TOTAL_PARCELAS").DisplayText(), "R$ 100,000");
    EXPECT_TRUE(f.validaSomaParcelaCIAPBem());
    EXPECT_EQ(S("SELECT valor_base_ciap_bem FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"),
              "100.00")
        << "the item was saved in place";
  });
}

TEST_F(ItemCiapTest, ATransferTakesTheTypedCountAndValue) {
  Operacao("T");
  GeraCiap();
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_TRUE(f.cbNumeroParcela->Visible());
    EXPECT_TRUE(Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").IsNull()) << "the count is typed";
    EXPECT_FALSE(f.grdCiap->ColumnByFieldName("VALOR")->ReadOnly());
    // The count is checked before the credit: with both missing the clerk hears about the count,
    // and about the credit once a count is chosen. Verify after each click ties the message to
    // that click.
    ui.ExpectMessage("O número de parcelas do CIAP deve ser informado. Por favor verifique!").OfType(mtError);
    EXPECT_THROW(f.bGerarParcelasClick(f.bGerarParcelas), EAbort);
    ui.Verify();
    // Index 12 stands for 12 instalments, as the count stored at the end shows.
    f.cbNumeroParcela->SetItemIndex(12);
    f.cbNumeroParcelaChange(f.cbNumeroParcela);
    ui.ExpectMessage("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!").OfType(mtError);
    EXPECT_THROW(f.bGerarParcelasClick(f.bGerarParcelas), EAbort);
    ui.Verify();
    Itens().FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(120);
    // The credit was set after the count, so the change handler has to run again to work out the
    // instalment: 120 / 12 = 10,000.
    f.cbNumeroParcelaChange(f.cbNumeroParcela);
    EXPECT_EQ(f.edtValorParcela->Text(), "10,000");
    f.cbNumeroParcelaExit(f.cbNumeroParcela);
    EXPECT_TRUE(f.DBValorOriginal->Enabled()) << "a count other than 48 types the original credit";
    f.bGerarParcelasClick(f.bGerarParcelas);
    EXPECT_EQ(Parcelas(), "12:10.0000:120.0000");
  });
}

TEST_F(ItemCiapTest, TheSetUpClearsNothingAndTheClerksUntickZeroesAndDeletes) {
  // The box is off while the credit, the count and 48 instalments are stored. Anything the opening
  // of the form cleared by itself would show up in the first step.
  server.exec(
      "UPDATE norva_mat.item_entrada SET gerar_ciap_bem = 0, valor_base_ciap_bem = 100,"
      " numero_parcela_ciap_bem = 48 WHERE sequencial_item_entrada = 1081");
  server.exec("SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(1081, 48, 100, 2.083)");
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.Do([&](TForm&) {
       EXPECT_EQ(Parcelas(), "48:2.0830:100.0000") << "the show step's run clears nothing";
       EXPECT_EQ(Itens().FieldByName("VALOR_BASE_CIAP_BEM").AsFloat(), 100);
       EXPECT_FALSE(Form().pnlCiap->Visible());
     })
        .SelectTab("PageControl1", "TabSheet1")
        .SelectTab("pcPatrimonio", "tsCiap")
        .Click("cbGerarCIAP")
        .Do([&](TForm&) { EXPECT_TRUE(Form().pnlCiap->Visible()); })
        .Click("cbGerarCIAP")
        .Do([&](TForm&) {
          // The second click removes the instalments on the server, not just on the screen, and
          // zeroes credit and count.
          EXPECT_EQ(Parcelas(), "0:-:-");
          EXPECT_EQ(Itens().FieldByName("VALOR_BASE_CIAP_BEM").AsFloat(), 0);
          EXPECT_EQ(Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").AsFloat(), 0);
          EXPECT_EQ(S("SELECT gerar_ciap_bem || ':' || valor_base_ciap_bem FROM norva_mat.item_entrada"
                      " WHERE sequencial_item_entrada = 1081"),
                    "0:0.00")
              << "saved in place";
          Itens().Cancel();
          Itens().CancelUpdates();
        })
        .Click("B_Sair");
  });
}

TEST_F(ItemCiapTest, TheItemIsSavedInPlaceOnlyWithACreditBelowTheUnitPrice) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    // A credit equal to the price is refused and one cent less is accepted. The pair 0 and 0
    // passes although the credit is not below the price, so an item without credit is not held to
    // the rule.
    const struct {
      double credito, preco;
      bool recusa;
    } casos[] = {{500, 500, true}, {499.99, 500, false}, {0, 0, false}};
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.credito);
      Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(caso.preco);
      Itens().FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(caso.credito);
      if (caso.recusa) {
        ui.ExpectMessage(
              "ATENÇÃO! O valor ICMS unitário do CIAP 500,00 (Aba Patrimônio) deve ser menor que o valor "
              "unitário do item 500,00")
            .OfType(mtError);
        EXPECT_THROW(f.GravaItemPatrimonio(), EAbort);
        ui.Verify();
      } else {
        f.GravaItemPatrimonio();
      }
      // Holds after a refusal as well as after a save: the method has to put the item back in edit
      // with its BeforePost handler attached, or later posts would go unchecked.
      EXPECT_EQ(Itens().State(), dsEdit) << "back in edit, its own events again";
      EXPECT_TRUE(static_cast<bool>(Itens().BeforePost));
    }
  });
}

TEST_F(ItemCiapTest, TheAssetCodeAndTheCategorysRate) {
  server.exec(
      "INSERT INTO norva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao,"
      " vida_util) VALUES (7, 'VEÍCULOS', 1, 20, 5), (8, 'FERRAMENTAS', 1, 0, 0)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    // Has to come before the assets are inserted, since the proposal depends on an empty register.
    f.DBEdit34Enter(f.DBEdit34);
    EXPECT_EQ(Itens().FieldByName("CODIGO_BEM_INICIAL").AsInteger(), 1) << "an empty register proposes 1";
    // Code 7 is taken in company 1 by another item, code 8 in company 2 alone.
    server.exec(
        "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES"
        " (1, 7, 1, 1082), (2, 8, 2, NULL)");
    Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(7);
    ui.ExpectMessage("O Código do Bem informado já existe! Por favor verifique").OfType(mtInformation);
    EXPECT_THROW(f.DBEdit34Exit(f.DBEdit34), EAbort);
    ui.Verify();
    Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(8);
    f.DBEdit34Exit(f.DBEdit34);  // another company's asset: the code is free here, the item saved
    EXPECT_EQ(S("SELECT codigo_bem_inicial FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"), "8");

    // Category 7 brings its own rate of 20 and life of 5, so both fields are locked. Category 8
    // has a rate of 0 and leaves the rate to the clerk.
    Itens().FieldByName("ID_CATEGORIA_BEM").SetAsFloat(7);
    f.DBEdit22Exit(f.DBEdit22);
    EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 5);
    EXPECT_FALSE(f.DBEdit30->Enabled());
    EXPECT_FALSE(f.DBEdit31->Enabled());
    Itens().FieldByName("ID_CATEGORIA_BEM").SetAsFloat(8);
    f.DBEdit22Exit(f.DBEdit22);
    EXPECT_TRUE(f.DBEdit31->Enabled()) << "no rate: typed";
    // The life follows from the typed rate: 100 / 25 = 4 years.
    Itens().FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(25);
    f.DBEdit31Exit(f.DBEdit31);
    EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 4);
  });
}

// The close hands the history's cost objects to the item's assets in key order.
TEST_F(ItemCiapTest, TheCloseHandsTheHistorysCostObjectsToTheAssets) {
  // Three units and three assets, inserted out of key order so that the result shows whether the
  // keys decide.
  server.exec(
      "UPDATE norva_mat.item_entrada SET quantidade_conversao = 3 WHERE sequencial_item_entrada = 1081;"
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (71, 'ABATE', 1),"
      " (72, 'DESOSSA', 1);"
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES"
      " (903, 3, 1, 1081), (901, 1, 1, 1081), (902, 2, 1, 1081)");
  // Each history row is key, item, cost object and quantity. In the first case 71 covers two
  // assets, 901 and 902, and 72 takes the one left, its other 4 going unused. In the second a
  // quantity of 0 gives 71 nothing and 72 takes the three.
  const struct {
    const char* historico;
    const char* objetos;  // of assets 901, 902, 903
  } casos[] = {{"(1, 1081, 71, 2), (2, 1081, 72, 5)", "71,71,72"}, {"(1, 1081, 71, 0), (2, 1081, 72, 5)", "72,72,72"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.historico);
    server.exec(
        std::string("UPDATE norva_fis.bem SET codigo_objeto_custo = NULL; DELETE FROM norva_fis.localizacao_bem;"
                    "INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada,"
                    " codigo_objeto_custo, quantidade) VALUES ") +
        caso.historico);
    Abre();
    Modifica(kNota, 1081, [&](FormScript& f) {
      // The history sums to 7 and then 5 against 3 units bought, so the error comes, then the
      // question, then the error again. Answering yes lets the close go on to hand out the cost
      // objects.
      ui.ExpectMessage("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ")
          .OfType(mtError);
      ui.ExpectMessageContaining("deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?")
          .Answer(mrYes);
      ui.ExpectMessage("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ")
          .OfType(mtError);  // the history read again by the close
      f.Do([&](TForm&) {
         EXPECT_GT(Form().qtde_objeto, 3) << "the footer's sum";
         Itens().Cancel();
         Itens().CancelUpdates();
       }).Click("B_Sair");
    });
    ui.Verify();
    // string_agg leaves out Nulls, so an asset without a cost object would shorten the list.
    EXPECT_EQ(S("SELECT string_agg(codigo_objeto_custo::text, ',' ORDER BY id_bem) FROM norva_fis.bem"), caso.objetos);
  }
}

// An asset back from repair takes its data from the register.
TEST_F(ItemCiapTest, ARepairReturnCopiesTheAssetFromTheRegister) {
  Operacao("R");
  server.exec(
      "INSERT INTO norva_fis.categoria (id_categoria, descricao) VALUES (7, 'VEÍCULOS');"
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, vida_util,"
      " taxa_depreciacao, valor_depreciacao_acumulada, responsavel) VALUES"
      " (901, 41, 1, 'CAMINHÃO BAÚ', 7, 5, 20, 1500, 'JOÃO DA OFICINA')");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    // Code and key differ, 41 against 901, so a lookup that mixed them up would fail here.
    Itens().FieldByName("CODIGO_BEM").SetAsFloat(99);
    f.DBEdit29Exit(f.DBEdit29);
    EXPECT_TRUE(Itens().FieldByName("ID_BEM").IsNull()) << "an unknown code changes nothing";
    Itens().FieldByName("CODIGO_BEM").SetAsFloat(41);
    f.DBEdit29Exit(f.DBEdit29);
    EXPECT_EQ(Itens().FieldByName("ID_BEM").AsInteger(), 901);
    EXPECT_EQ(Itens().FieldByName("DESCRICAO_BEM").AsString(), "CAMINHÃO BAÚ");
    EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 5);
    EXPECT_EQ(Itens().FieldByName("VALOR_DEPRECIACAO_ACUMULADA").AsFloat(), 1500);
    EXPECT_EQ(Itens().FieldByName("RESPONSAVEL_BEM").AsString(), "JOÃO DA OFICINA");
    EXPECT_TRUE(f.validaSomaParcelaCIAPBem()) << "a repair return has no instalments to check";
    EXPECT_TRUE(f.GerarBem()) << "and generates no asset";
  });
}

}  // namespace
