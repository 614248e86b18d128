// The item's assets: generation in the register when a new item is stored, the update of an
// edited one, the category's depreciation, an existing asset copied in, the spread over cost
// objects handed to the assets; and the CIAP instalments and their checks.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

// The tests run the item form's own handlers against a test server and then read the tables back
// with SQL, so they see what was stored and not only what the dataset holds.
class ItemAssetsTest : public ItemFormFixture {
protected:
  // Category 41 gets asset control with operation 'A', which the tests on other operations
  // override. Asset category 1 has a depreciation rate of 20 and a life of 5 years; category 2 has
  // neither, for the case where the typed rate stays.
  ItemAssetsTest() {
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1,"
        " operacao_controle_patrimonial = 'A' WHERE sequencial_categoria_entrada = 41;"
        "INSERT INTO norva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao, vida_util)"
        " VALUES (1, 'MAQUINAS', 1, 20, 5), (2, 'MOVEIS', 1, 0, 0);"
        "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
        " (71, 'ABATE', 1), (72, 'DESOSSA', 1), (73, 'INATIVO', 0)");
  }

  // The item form as the detail created it, laid out for the operation without being shown.
  TF_Nota_Entrada_Detalhe_Item_Novo& Form(const char* operacao = "A") {
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    // Asset control and the operation are set by hand because the form is not shown. The operation
    // decides the CIAP rules further down: 'A' and 'T' differ in the instalment count.
    f.controle_patrimonial = 1;
    f.vOperacaoControlePatrimonial = operacao;
    return f;
  }
  // Posts the current item and stores it as the record form's save does.
  void Grava() {
    // Post and ApplyUpdates share one transaction, so whatever the save writes along with the item
    // is stored or undone together with it.
    TDatabase& db = Itens().Database();
    db.StartTransaction();
    try {
      Itens().Post();
      Itens().ApplyUpdates();
      db.Commit();
    } catch (...) {
      // The rollback runs only while a transaction is still open, and the exception then goes on,
      // so a test can expect the EAbort of a refused save.
      if (db.InTransaction()) db.Rollback();
      throw;
    }
    // The cached changes are cleared only after the commit; after a failed save they are still
    // there, so a test can correct the item and store it again.
    Itens().CommitUpdates();
  }
  // Appends an item and leaves it to Grava to store. The key is returned before that, so it has to
  // be assigned by the time the item is appended. Both quantities get the same number, which makes
  // the purchase quantity equal to the count of units.
  double NovoItem(double quantidade, double unitario = 100) {
    Itens().Append();
    Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(501);
    Itens().FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(601);
    Itens().FieldByName("QUANTIDADE_UND").SetAsFloat(quantidade);
    Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(quantidade);
    Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(unitario);
    SituacoesNovoItem();
    return Itens().FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat();
  }
  // Gives the codes of the item's assets in code order, as in "500,501,502", and an empty text
  // when there are none. The cast to long matters: std::to_string on a double would write decimals
  // into the SQL.
  std::string Bens(double item) {
    return server.scalar(
        "SELECT coalesce(string_agg(codigo_bem::text, ',' ORDER BY codigo_bem), '') FROM norva_fis.bem"
        " WHERE sequencial_item_entrada = " +
        std::to_string(static_cast<long>(item)));
  }
  std::string Contagem(const std::string& tabela, double item) {
    return server.scalar("SELECT count(*) FROM " + tabela +
                         " WHERE sequencial_item_entrada = " + std::to_string(static_cast<long>(item)));
  }
};

// The item is under asset control but has neither a description nor an initial code, so its save
// must create no rows in either table.
TEST_F(ItemAssetsTest, AnItemWithoutAssetDataCallsNoServerRoutine) {
  AbreNota();
  Form();
  const double item = NovoItem(3);
  Grava();
  EXPECT_EQ(Contagem("norva_mat.item_entrada_bem", item), "0");
  EXPECT_EQ(Bens(item), "");
}

TEST_F(ItemAssetsTest, AFreeInitialCodeGivesOneAssetPerUnitFromIt) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  const double item = NovoItem(3);
  Itens().FieldByName("DESCRICAO_BEM").SetAsString("SERRA DE CARCACA");
  Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(500);
  // The form's copy of the typed code is set by hand, as no exit handler of the code field runs
  // here.
  f.codBemNew = 500;
  Grava();
  // Three units from code 500 give 500, 501 and 502, one asset for each unit.
  EXPECT_EQ(Bens(item), "500,501,502");
  EXPECT_EQ(Contagem("norva_mat.item_entrada_bem", item), "3");
  // Each row of the item's own asset list must also point to its asset in the register.
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.item_entrada_bem WHERE id_bem IS NOT NULL"), "3");
  EXPECT_EQ(f.Q_SeriePlaca.RecordCount(), 3) << "the serial grid is reopened";
}

// Code 500 is held by company 2, so the typed code cannot be used. Numbering goes on after the
// highest code of any company, here 700, and the two units become 701 and 702.
TEST_F(ItemAssetsTest, ACodeHeldInAnotherCompanyIsRenumberedAndWrittenBack) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao) VALUES"
      " (9001, 500, 2, 'OUTRA EMPRESA'), (9002, 700, 2, 'ULTIMO')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  const double item = NovoItem(2);
  Itens().FieldByName("DESCRICAO_BEM").SetAsString("BALANCA");
  Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(500);
  f.codBemNew = 500;
  Grava();
  EXPECT_EQ(Bens(item), "701,702");
  // The item must end up with the code really given, 701, and not the 500 that was typed, since
  // later updates find the asset by the item's initial code.
  EXPECT_EQ(server.scalar("SELECT codigo_bem_inicial FROM norva_mat.item_entrada WHERE sequencial_item_entrada = " +
                          std::to_string(static_cast<long>(item))),
            "701");
  EXPECT_EQ(server.scalar("SELECT descricao FROM norva_fis.bem WHERE codigo_bem = 702"), "BALANCA");
}

// Both assets belong to item 1, so the item's key alone would hit the two of them; the initial
// code picks one.
TEST_F(ItemAssetsTest, AnEditedItemUpdatesOnlyTheAssetOfItsInitialCode) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao) VALUES"
      " (9001, 800, 1, 1, 'ANTIGA'), (9002, 801, 1, 1, 'ANTIGA')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  Itens().FieldByName("DESCRICAO_BEM").SetAsString("NOVA");
  // Without an initial code there is nothing to pick the asset by, and neither may change.
  f.atualizaDadosBemPatrimonio();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fis.bem WHERE descricao = 'NOVA'"), "0") << "no initial code";
  Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(800);
  Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(6);
  f.atualizaDadosBemPatrimonio();
  // Asset 800 takes the new description and the unit price of 6; 801 keeps its description and a
  // null value, shown as '-'.
  EXPECT_EQ(
      server.scalar("SELECT string_agg(descricao || ':' || coalesce(valor_aquisicao::text, '-'), ',' ORDER BY id_bem)"
                    " FROM norva_fis.bem"),
      "NOVA:6.00,ANTIGA:-");
}

TEST_F(ItemAssetsTest, TheCategoryRateLocksRateAndLife) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  Itens().FieldByName("ID_CATEGORIA_BEM").SetAsFloat(1);
  // The handler is called directly, as leaving the category field would do. It copies the rate,
  // the life and the description from the category.
  f.DBEdit22Exit(f.DBEdit22);
  EXPECT_EQ(Itens().FieldByName("TAXA_DEPRECIACAO_BEM").AsFloat(), 20);
  EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 5);
  EXPECT_EQ(Itens().FieldByName("DESC_CATEGORIA").AsString(), "MAQUINAS");
  EXPECT_FALSE(f.DBEdit27->Enabled());
  EXPECT_FALSE(f.DBEdit31->Enabled());

  // Category 2 has a rate of 0, so the 10 typed before it must survive, and the fields the first
  // category locked must open again.
  Itens().FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(10);
  Itens().FieldByName("ID_CATEGORIA_BEM").SetAsFloat(2);
  f.DBEdit22Exit(f.DBEdit22);
  EXPECT_EQ(Itens().FieldByName("TAXA_DEPRECIACAO_BEM").AsFloat(), 10) << "a category without rate keeps the typed one";
  EXPECT_TRUE(f.DBEdit31->Enabled());

  // The life follows from the rate as 100 / rate: 25 % a year gives 4 years. A rate of 0 gives a
  // life of 0 instead of a division by zero.
  Itens().FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(0);
  f.DBEdit31Exit(f.DBEdit31);
  EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 0);
  Itens().FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(25);
  f.DBEdit31Exit(f.DBEdit31);
  EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 4);
}

// With operation 'R' the asset already exists, so its code alone must bring in the rest: key,
// serial number, brand, model and cost object, with the descriptions from their own tables.
TEST_F(ItemAssetsTest, AReturnFromRepairCopiesTheAsset) {
  server.exec(
      "INSERT INTO norva_fis.marca_bem (id_marca_bem, codigo, descricao) VALUES (1, 'WEG', 'WEG MOTORES');"
      "INSERT INTO norva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo, descricao) VALUES (2, 1, 'W22', 'W22 "
      "IR3');"
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, id_marca_bem,"
      " id_modelo_bem, numero_serie, vida_util, taxa_depreciacao, codigo_objeto_custo) VALUES"
      " (9001, 300, 1, 'MOTOR ESTEIRA', 1, 1, 2, 'SN-77', 5, 20, 72)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form("R");
  Itens().Edit();
  Itens().FieldByName("CODIGO_BEM").SetAsFloat(300);
  f.DBEdit29Exit(f.DBEdit29);
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_BEM").AsString(), "MOTOR ESTEIRA");
  EXPECT_EQ(Itens().FieldByName("ID_BEM").AsInteger(), 9001);
  EXPECT_EQ(Itens().FieldByName("NUMERO_SERIE_BEM").AsString(), "SN-77");
  EXPECT_EQ(Itens().FieldByName("CODIGO_MARCA_BEM").AsString(), "WEG");
  EXPECT_EQ(Itens().FieldByName("DESC_MODELO_BEM").AsString(), "W22 IR3");
  EXPECT_EQ(Itens().FieldByName("CODIGO_OBJETO_CUSTO_BEM").AsInteger(), 72);
  EXPECT_EQ(Itens().FieldByName("DESC_OBJETO_CUSTO").AsString(), "DESOSSA");

  // The aggregate field works the same way but takes only the key of the asset. Clearing the code
  // must clear the key too, or the item would stay tied to an asset no longer shown.
  Itens().FieldByName("CODIGO_AGREGADO").SetAsFloat(300);
  f.DBEdit35Exit(f.DBEdit35);
  EXPECT_EQ(Itens().FieldByName("ID_AGREGADO").AsInteger(), 9001);
  Itens().FieldByName("CODIGO_AGREGADO").Clear();
  f.DBEdit35Exit(f.DBEdit35);
  EXPECT_TRUE(Itens().FieldByName("ID_AGREGADO").IsNull());
}

// Code 400 belongs to another item of company 1 and is refused with an abort. Code 450 exists only
// in company 2 and passes here; such a clash is settled by renumbering when the item is saved.
TEST_F(ItemAssetsTest, ADuplicateInitialCodeInTheCompanyIsRefused) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES"
      " (9001, 400, 1, 2), (9002, 450, 2, NULL)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(400);
  ui.ExpectMessage("O Código do Bem informado já existe! Por favor verifique").OfType(mtInformation);
  EXPECT_THROW(f.DBEdit34Exit(f.DBEdit34), EAbort);
  ui.Verify();
  Itens().FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(450);
  f.codBemOld = 450;
  EXPECT_NO_THROW(f.DBEdit34Exit(f.DBEdit34)) << "a code of another company passes here";
}

// Four assets start with cost object 73. The spread asks for two of 71 and one of 72, handed out
// in asset order, so the fourth asset is not covered and keeps 73.
TEST_F(ItemAssetsTest, TheSpreadGivesItsCostObjectsToTheAssetsInOrder) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, codigo_objeto_custo)"
      " VALUES (9001, 1, 1, 1, 73), (9002, 2, 1, 1, 73), (9003, 3, 1, 1, 73), (9004, 4, 1, 1, 73);"
      "INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo,"
      " quantidade) VALUES (1, 1, 71, 2), (2, 1, 72, 1)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  // The tab is made visible by hand because the form itself is not shown.
  f.TabSheet9->SetTabVisible(true);
  Itens().Edit();
  Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(3);
  f.AbreLocalizacaoBem();
  EXPECT_TRUE(f.RepassaObjetoCustoBens());
  EXPECT_EQ(server.scalar("SELECT string_agg(codigo_objeto_custo::text, ',' ORDER BY id_bem) FROM norva_fis.bem"),
            "71,71,72,73");

  // The spread now adds up to 2 against a purchase quantity of 3, which brings up the question.
  // After a yes, 71 takes two assets and the row with quantity 0 takes the two that are left,
  // including the one beyond the purchase quantity.
  server.exec("UPDATE norva_fis.localizacao_bem SET quantidade = 0 WHERE id_localizacao_bem = 2");
  ui.ExpectMessageContaining("Objeto Custo deverá ser igual a quantidade Compra").Answer(mrYes);
  EXPECT_TRUE(f.RepassaObjetoCustoBens());
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT string_agg(codigo_objeto_custo::text, ',' ORDER BY id_bem) FROM norva_fis.bem"),
            "71,71,72,72")
      << "a row without quantity takes the rest";

  // A no returns false, which tells the caller not to go on.
  ui.ExpectMessageContaining("Objeto Custo deverá ser igual a quantidade Compra").Answer(mrNo);
  EXPECT_FALSE(f.RepassaObjetoCustoBens());
  ui.Verify();
}

// The row of 5 is more than the 4 purchased. The error is shown, but the post is not aborted: the
// row reaches the table and the running sum in qtde_objeto stands at 5.
TEST_F(ItemAssetsTest, TheSpreadCannotPassThePurchaseQuantity) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(4);
  f.AbreLocalizacaoBem();
  f.Q_Localizacao_Bem.Insert();
  f.Q_Localizacao_Bem.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(71);
  // The description is filled in as soon as the code is set, before the row is posted.
  EXPECT_EQ(f.Q_Localizacao_Bem.FieldByName("DESCRICAO").AsString(), "ABATE");
  f.Q_Localizacao_Bem.FieldByName("QUANTIDADE").SetAsFloat(5);
  ui.ExpectMessage("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ")
      .OfType(mtError);
  f.Q_Localizacao_Bem.Post();
  ui.Verify();
  EXPECT_EQ(f.qtde_objeto.AsFloat(), 5);
  EXPECT_EQ(server.scalar("SELECT quantidade FROM norva_fis.localizacao_bem WHERE sequencial_item_entrada = 1"),
            "5.0000")
      << "stored at once all the same";
}

// Spread rows refer to the item by its key, so the add button stores the item before it opens a
// new row.
TEST_F(ItemAssetsTest, TheSpreadButtonsStoreTheItemFirst) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  Itens().FieldByName("DETALHES").SetAsString("SERRAS DA DESOSSA");
  Itens().FieldByName("QUANTIDADE").SetAsFloat(10);  // the detail converts it into the purchase quantity
  Itens().FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("SC");
  f.AbreLocalizacaoBem();
  f.b_AdicionaHistoricoClick(f.b_AdicionaHistorico);
  EXPECT_EQ(server.scalar("SELECT detalhes FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1"),
            "SERRAS DA DESOSSA");
  // After the save the item must be back in edit, so that the clerk can go on typing, with the
  // spread grid waiting in a new row.
  EXPECT_EQ(Itens().State(), dsEdit);
  // Asserted, since the field writes below need a row open for insertion.
  ASSERT_EQ(f.Q_Localizacao_Bem.State(), dsInsert);
  f.Q_Localizacao_Bem.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(72);
  f.Q_Localizacao_Bem.FieldByName("QUANTIDADE").SetAsFloat(1);
  f.Q_Localizacao_Bem.Post();
  EXPECT_EQ(
      server.scalar("SELECT codigo_objeto_custo FROM norva_fis.localizacao_bem WHERE sequencial_item_entrada = 1"),
      "72");
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  // Deleting asks first and, after a yes, removes the row from the table at once.
  f.b_ExcluiHistoricoClick(f.b_ExcluiHistorico);
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fis.localizacao_bem"), "0");
}

// The grid's rows stand for the item's units, so only their contents may change: inserting and
// deleting abort, while editing a row goes through to the table.
TEST_F(ItemAssetsTest, TheSerialGridNeitherAddsNorRemovesRows) {
  server.exec(
      "INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada) VALUES (1, 1), (2, 1)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  f.AbreSeriePlaca();
  EXPECT_THROW(f.Q_SeriePlaca.Insert(), EAbort);
  EXPECT_THROW(f.Q_SeriePlaca.Delete(), EAbort);
  // Moves to the second row, which must show 2 in SEQ and be the only one to get the plate.
  f.Q_SeriePlaca.Last();
  f.Q_SeriePlaca.Edit();
  f.Q_SeriePlaca.FieldByName("NUMERO_PLACA_REGISTRO").SetAsString("ABC-1234");
  f.Q_SeriePlaca.Post();
  EXPECT_EQ(f.Q_SeriePlaca.FieldByName("SEQ").AsInteger(), 2);
  EXPECT_EQ(server.scalar("SELECT numero_placa_registro FROM norva_mat.item_entrada_bem WHERE id_item_entrada_bem = 2"),
            "ABC-1234");
}

// CIAP --------------------------------------------------------------------------------------

TEST_F(ItemAssetsTest, AnAcquisitionCreditIsSpreadOver48Instalments) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  // The high unit price keeps the CIAP credit below it; a credit that is not below the price is
  // refused with an error.
  Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(5000);
  Itens().FieldByName("GERAR_CIAP_BEM").SetAsInteger(1);
  f.cbGerarCIAP->SetTag(1);
  f.cbGerarCIAPClick(f.cbGerarCIAP);
  // An acquisition always runs over 48 instalments, so the count is filled in and its control
  // hidden.
  EXPECT_EQ(Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").AsInteger(), 48);
  EXPECT_FALSE(f.cbNumeroParcela->Visible());
  // The enter and exit handlers are called in pairs around the change, as when a clerk types in
  // the field. On exit the original credit takes the same 480.
  f.DBValorCreditoEnter(f.DBValorCredito);
  Itens().FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(480);
  f.DBValorCreditoExit(f.DBValorCredito);
  EXPECT_EQ(Itens().FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 480);
  // 480 / 48 = 10, so the rows must all hold exactly 10 and the sum check below passes.
  f.bGerarParcelasClick(f.bGerarParcelas);
  EXPECT_EQ(f.edtValorParcela->Value(), 10);
  EXPECT_EQ(server.scalar("SELECT count(*) || ' x ' || min(valor) || '..' || max(valor)"
                          " FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 1"),
            "48 x 10.0000..10.0000");
  EXPECT_EQ(f.Q_CiapBem.RecordCount(), 48);
  EXPECT_TRUE(f.validaSomaParcelaCIAPBem());
}

// A transfer takes over a credit already partly used, so the count is left empty for the clerk
// instead of being set to 48.
TEST_F(ItemAssetsTest, ATransferTakesItsCountAndShowsTheParcel) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form("T");
  Itens().Edit();
  Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(5000);
  Itens().FieldByName("GERAR_CIAP_BEM").SetAsInteger(1);
  f.cbGerarCIAPClick(f.cbGerarCIAP);
  EXPECT_TRUE(Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").IsNull());
  Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsFloat(24);
  f.DBValorCreditoEnter(f.DBValorCredito);
  Itens().FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(240);
  f.DBValorCreditoExit(f.DBValorCredito);
  // 240 / 24 = 10, shown on leaving the credit field, before any instalments are generated.
  EXPECT_EQ(f.edtValorParcela->Value(), 10);
  f.cbNumeroParcelaExit(f.cbNumeroParcela);
  EXPECT_TRUE(f.dbeValorOriginalCiap->Enabled()) << "fewer than 48: the original credit is typed";
}

TEST_F(ItemAssetsTest, ATransfersOriginalCreditMustExceedTheCreditBelow48Instalments) {
  // The category is switched to 'T' in the database too, not only on the form. The 24 instalments
  // of 10 already match the credit of 240, which leaves the original credit as the one thing
  // wrong.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'T';"
      "SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(1, 24, 240, 10)");
  AbreNota();
  Form("T");
  Itens().Edit();
  Itens().FieldByName("GERAR_CIAP_BEM").SetAsInteger(1);
  Itens().FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(240);
  Itens().FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsFloat(24);
  // With fewer than 48 instalments left, part of the credit was used before, so the original must
  // be greater; an equal 240 is refused.
  Itens().FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(240);
  ui.ExpectMessage(
      "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é "
      "menor que 48. Por Favor Verifique!");
  EXPECT_THROW(Grava(), EAbort);
  ui.Verify();
  // The refused value is cleared, so it has to be typed again before the next save; 300 against
  // 240 then goes through.
  EXPECT_EQ(Itens().FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 0);
  Itens().Edit();
  Itens().FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(300);
  Grava();
  EXPECT_EQ(server.scalar("SELECT valor_original_ciap_bem || '/' || numero_parcela_ciap_bem FROM norva_mat.item_entrada"
                          " WHERE sequencial_item_entrada = 1"),
            "300.00/24");
}

TEST_F(ItemAssetsTest, TheInstalmentsMustMatchCountAndCredit) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  EXPECT_TRUE(f.validaSomaParcelaCIAPBem()) << "passes before the form was ever shown";
  // The instalment is 100 / 48 cut to 2.0833. 47 of them make 97.9151, and the last one takes the
  // remaining 2.0849.
  server.exec(
      "UPDATE norva_mat.item_entrada SET gerar_ciap_bem = 1, valor_base_ciap_bem = 100,"
      " numero_parcela_ciap_bem = 48 WHERE sequencial_item_entrada = 1;"
      "SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(1, 48, 100, 2.0833)");
  // The item was changed directly on the server, so the dataset is reopened to see the new credit
  // and count.
  Itens().Close();
  Itens().Open();
  EXPECT_EQ(server.scalar("SELECT valor FROM norva_mat.item_entrada_bem_ciap WHERE numero_parcela = 48"), "2.0849");
  EXPECT_TRUE(f.validaSomaParcelaCIAPBem()) << "47 x 2.0833 + 2.0849 = 100";

  // The sum is now 99.9999. Both amounts print as 100,00 in the message, but the comparison is
  // finer than cents and still refuses it.
  server.exec("UPDATE norva_mat.item_entrada_bem_ciap SET valor = 2.0848 WHERE numero_parcela = 48");
  ui.ExpectMessage(
      "A Soma das parcelas do CIAP (R$ 100,00) não confere com o valor do Crédito (R$ 100,00). \n"
      "Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!");
  EXPECT_FALSE(f.validaSomaParcelaCIAPBem());
  ui.Verify();

  // With 47 rows the sum is wrong as well, but the message is about the count.
  server.exec("DELETE FROM norva_mat.item_entrada_bem_ciap WHERE numero_parcela = 48");
  ui.ExpectMessageContaining("A quantidade de parcelas do CIAP não confere");
  EXPECT_FALSE(f.validaSomaParcelaCIAPBem());
  ui.Verify();

  // No rows at all has a message of its own, apart from a wrong count.
  server.exec("DELETE FROM norva_mat.item_entrada_bem_ciap");
  ui.ExpectMessageContaining("As parcelas do CIAP não foram geradas.");
  EXPECT_FALSE(f.validaSomaParcelaCIAPBem());
  ui.Verify();
}

// Unticking must leave no trace of the credit: the base goes to zero, the instalments are deleted
// and the item is stored, then put back in edit.
TEST_F(ItemAssetsTest, UntickingCiapStoresTheItemAndDropsTheInstalments) {
  server.exec(
      "UPDATE norva_mat.item_entrada SET gerar_ciap_bem = 1, valor_base_ciap_bem = 4,"
      " numero_parcela_ciap_bem = 48 WHERE sequencial_item_entrada = 1;"
      "SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(1, 48, 4, 0.0833)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  f.cbGerarCIAP->SetTag(1);
  Itens().Edit();
  Itens().FieldByName("GERAR_CIAP_BEM").SetAsInteger(0);
  f.cbGerarCIAPClick(f.cbGerarCIAP);
  EXPECT_EQ(server.scalar("SELECT gerar_ciap_bem || '/' || valor_base_ciap_bem FROM norva_mat.item_entrada"
                          " WHERE sequencial_item_entrada = 1"),
            "0/0.00");
  EXPECT_EQ(Contagem("norva_mat.item_entrada_bem_ciap", 1), "0");
  EXPECT_EQ(Itens().State(), dsEdit);

  // With a unit price of 0 the credit (0) is not below it: nothing is stored.
  Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(0);
  // The text serves as a marker: were the item stored in spite of the refusal, it would turn up in
  // the table instead of the null shown as '-'.
  Itens().FieldByName("DETALHES").SetAsString("NAO GRAVA");
  ui.ExpectMessage(
        "ATENÇÃO! O valor ICMS unitário do CIAP 0,00 (Aba Patrimônio) deve ser menor que o valor unitário do "
        "item 0,00")
      .OfType(mtError);
  EXPECT_THROW(f.cbGerarCIAPClick(f.cbGerarCIAP), EAbort);
  ui.Verify();
  EXPECT_EQ(
      server.scalar("SELECT coalesce(detalhes, '-') FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1"),
      "-");
}

TEST_F(ItemAssetsTest, DeletingAnItemDropsItsInstalments) {
  server.exec(
      "SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(1, 3, 30, 10);"
      "SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(2, 2, 20, 10)");
  AbreNota();
  // Called directly for item 2, it removes that item's instalments by key.
  ItemNovo().excluirCiapItem(2);
  EXPECT_EQ(Contagem("norva_mat.item_entrada_bem_ciap", 2), "0");
  // The other way in is the detail's delete button. Item 2 has none left by now, so the table can
  // only become empty if this delete also drops the instalments of item 1.
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  Detalhe().b_exclui_itemClick(nullptr);
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.item_entrada_bem_ciap"), "0")
      << "the detail's delete runs it";
}

}  // namespace
