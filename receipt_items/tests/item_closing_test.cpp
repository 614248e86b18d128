// Storing and leaving the item: the retention check, the close question, the lot total, the
// form's height, the size grid copied from the order and the fuel check.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

// Text the scripted expectations compare with, so it has to match the form's close question.
constexpr const char* Pergunta = "Dados alterados. Deseja gravar o registro?";

class ItemClosingTest : public ItemFormFixture {
protected:
  // Reads one column of an item from the server, not from the form's dataset. A NULL comes back as
  // the word NULL, so it can't be mistaken for an empty string. The column name is pasted into the
  // SQL as it stands.
  std::string Coluna(const char* coluna, int item = 1) {
    return server.scalar(std::string("SELECT coalesce(") + coluna +
                         "::text, 'NULL') FROM norva_mat.item_entrada"
                         " WHERE sequencial_item_entrada = " +
                         std::to_string(item));
  }
};

TEST_F(ItemClosingTest, RetentionWithoutTypesIsNotSaved) {
  AbreNota();
  // The clicks and answers are queued first and run inside AlteraRegistro. The refused B_Grava
  // leaves the form open with its change, which is why B_Sair still has to ask.
  ui.OnForm(ItemForm)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        f.MainTable->FieldByName("PREV_POSSUI_CONTRIBUICAO").SetAsInteger(1);
        // A marker: after the answer No it must not be found on the server.
        f.MainTable->FieldByName("DETALHES").SetAsString("COM RETENÇÃO");
      })
      .Click("B_Grava")
      .Click("B_Sair");
  ui.ExpectMessage(
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!")
      .OfType(mtWarning);
  ui.ExpectMessage(Pergunta).Answer(mrNo);
  ItemNovo().AlteraRegistro(Itens());
  ui.Verify();
  EXPECT_EQ(Coluna("detalhes"), "NULL");
}

TEST_F(ItemClosingTest, TheCloseQuestionSavesDropsOrStays) {
  AbreNota();
  ui.OnForm(ItemForm)
      .Do([](TForm& form) {
        dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form)
            .MainTable->FieldByName("DETALHES")
            .SetAsString("PRIMEIRA");
      })
      .Click("B_Sair")
      .Do([](TForm& form) { EXPECT_TRUE(form.Visible()) << "Cancel keeps the form"; })
      .Click("B_Sair");
  // Answers are used in order: the first B_Sair meets Cancel and the form stays, the second meets
  // Yes and saves. Swapped, the first click would already close the form.
  ui.ExpectMessage(Pergunta).Answer(mrCancel);
  ui.ExpectMessage(Pergunta).Answer(mrYes);
  ItemNovo().AlteraRegistro(Itens());
  ui.Verify();
  EXPECT_EQ(Coluna("detalhes"), "PRIMEIRA");
}

TEST_F(ItemClosingTest, NoOnANewItemClearsItsMaterial) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  // FormClose is called directly here, without AlteraRegistro, so the test itself gives the form
  // its table.
  f.MainTable = &Itens();
  Itens().Append();
  Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(501);
  // Starts at a value other than caNone, the one that stands for a refused close, so a refusal can
  // be told from an accepted close.
  TCloseAction acao = caHide;
  ui.ExpectMessage(Pergunta).Answer(mrNo);
  f.FormClose(nullptr, acao);
  ui.Verify();
  EXPECT_NE(acao, caNone);
  EXPECT_EQ(Itens().RecordCount(), 2) << "the new row is dropped";
}

TEST_F(ItemClosingTest, TheLotsMustAddUpToTheStockQuantity) {
  // The lots hold 4 + 0 = 4 against the item's 10, so the first close is refused. Raising lot 1 to
  // 10 makes the sum agree, and the lot still at 0 is deleted by that close.
  server.exec(
      "UPDATE norva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 501;"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, codigo_unidade_medida) VALUES (1, 501, "
      "'SC');"
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)"
      " VALUES (1, 1, 1, 4), (2, 1, 1, 0)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  Itens().Edit();
  TCloseAction acao = caHide;
  ui.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!").OfType(mtError);
  f.FormClose(nullptr, acao);
  ui.Verify();
  EXPECT_EQ(acao, caNone);
  // The refusal must not post or cancel the item: the user goes on editing the same row.
  EXPECT_EQ(Itens().State(), dsEdit);

  server.exec("UPDATE norva_mat.lote_validade SET quantidade = 10 WHERE id_lote_validade = 1");
  // The refused close left caNone in this variable, so it is set again before the second call.
  acao = caHide;  // nothing changed: no question
  f.FormClose(nullptr, acao);
  ui.Verify();
  EXPECT_NE(acao, caNone);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.lote_validade WHERE sequencial_item_entrada = 1"), "1")
      << "the empty lot goes";
}

TEST_F(ItemClosingTest, TheFormIsTallOnlyWithLowerPages) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  // With these four pages hidden the form takes its short height of 515; showing one of them is
  // enough for 742.
  for (TTabSheet* aba : {f.TabSheet2, f.TabLoteValidade, f.TabSheet1, f.TS_Importacao}) aba->SetTabVisible(false);
  f.AjustaForm();
  EXPECT_EQ(f.Height(), 515);
  f.TS_Importacao->SetTabVisible(true);
  f.AjustaForm();
  EXPECT_EQ(f.Height(), 742);
  f.SetLeft(-20);
  f.AjustaForm();
  EXPECT_EQ(f.Left(), 0);
  // A fixed screen size makes the expected positions computable. At top 500 a height of 742 would
  // end at 1242, below the 1024 of the screen, so AjustaForm moves the form up to 1024 - 742 - 30
  // = 252.
  Screen->SetSize(1280, 1024);
  f.SetBounds(1000, 500, f.Width(), f.Height());
  f.AjustaForm();
  EXPECT_EQ(f.Left(), 1280 - f.Width());
  EXPECT_EQ(f.Top(), 1024 - 742 - 30) << "clear of the task bar";
  // Moving clamps to the bare screen edge, without the 30 kept by AjustaForm: top 900 becomes 282
  // and left -5 becomes 0.
  f.Sizing->Move(-5, 900);
  EXPECT_EQ(f.Left(), 0);
  EXPECT_EQ(f.Top(), 1024 - 742) << "a move keeps it on the screen";
  // Screen is global, so the size is put back for whatever runs next.
  Screen->SetSize(1366, 768);
}

TEST_F(ItemClosingTest, TheOrdersSizeGridIsCopiedIntoTheItem) {
  // Order 77/2026 reaches the item through its delivery on note 101 and its line for material 501.
  // The second grid row has no t2, which must arrive as NULL and not as 0.
  server.exec(
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material,"
      " aprovado) VALUES (1, 77, 2026, 501, 1);"
      "INSERT INTO norva_mat.ordem_compra_entregue VALUES (101, 77, 2026);"
      "INSERT INTO norva_mat.item_compra_grade (id_item_compra_grade, id_item_compra, t1, t2, destino, tipo)"
      " VALUES (1, 1, 10, 20, 'ABATE', 'P'), (2, 1, 5, NULL, 'DESOSSA', 'P')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  f.Verifica_Insercao_Automatica();
  EXPECT_EQ(server.scalar("SELECT string_agg(t1::int || '/' || coalesce(t2::int::text, '-') || ' ' || destino, ', '"
                          " ORDER BY id_item_compra_grade) FROM norva_mat.item_entrada_grade"
                          " WHERE sequencial_item_entrada = 1"),
            "10/20 ABATE, 5/- DESOSSA");
  EXPECT_TRUE(f.ExisteOrdemCompraMaterial(501, 101));
  // Same note, but the order has no line for material 502.
  EXPECT_FALSE(f.ExisteOrdemCompraMaterial(502, 101));
}

TEST_F(ItemClosingTest, FuelIsTheCompanysFuelGroupAndFamily) {
  server.exec(
      "UPDATE norva_mat.material SET codigo_grupo = 9, codigo_familia = 3 WHERE codigo_material = 501;"
      "INSERT INTO norva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel,"
      " codigo_familia_combustivel) VALUES (1, 9, 3)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  EXPECT_TRUE(f.MaterialFamiliaCombustivel());
  // Only the family changes while the group still matches, so both have to agree. The second
  // answer also shows that the parameters are read again at each call.
  server.exec("UPDATE norva_fro.parametro_empresa SET codigo_familia_combustivel = 4");
  EXPECT_FALSE(f.MaterialFamiliaCombustivel());
}

}  // namespace

namespace {

TEST_F(ItemClosingTest, ATabChangeStoresANewItemAndGeneratesItsLots) {
  server.exec(
      "UPDATE norva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 501;"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida,"
      " quantidade_caixa) VALUES (901, '9001', 501, 'SC', 1)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  Itens().Append();
  Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(501);
  Itens().FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(601);
  Itens().FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("SC");
  Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(8);
  Itens().FieldByName("QUANTIDADE_UND").SetAsFloat(8);
  Itens().FieldByName("UTILIZA_LOTE_VALIDADE").SetAsString("S");
  SituacoesNovoItem();
  // The row has its key before the tab change; the item and its lots are looked up by it below.
  const int chave = static_cast<int>(Itens().FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
  f.TabLoteValidade->SetTabVisible(true);
  f.PageControl1->SetActivePage(f.TabLoteValidade);
  // The handler is called directly. It has to store the item first, because the lots are written
  // under the item's key, and then put it back in edit.
  f.PageControl1Change(nullptr);
  EXPECT_EQ(Coluna("codigo_material", chave), "501") << "stored before the lots";
  EXPECT_EQ(Itens().State(), dsEdit);
  EXPECT_EQ(f.Q_LoteValidadeTag, 1);
  // One lot carrying the whole quantity of 8.
  EXPECT_EQ(server.scalar("SELECT count(*) || ' ' || sum(quantidade)::int FROM norva_mat.lote_validade"
                          " WHERE sequencial_item_entrada = " +
                          std::to_string(chave)),
            "1 8");
  EXPECT_EQ(f.Q_TotalLote.FieldByName("QUANTIDADE").AsFloat(), 8);
  Itens().Cancel();
}

}  // namespace
