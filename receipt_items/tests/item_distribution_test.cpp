// The item's cost distribution: the row checks, the totals, adding and deleting rows through
// the cost-object dialog, apportionment tables, the account and cost-object rules of the
// dialog and the trip-expense picker.
#include "receipt_items/tests/item_form_fixture.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

// Form name under which the scripted steps find the cost-object dialog.
constexpr const char* Dialogo = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";

// Base for the distribution tests. It seeds a small chart of accounts and an item worth 1000, and
// offers two ways to make rows: Linha writes straight to the server, Posta goes through the form's
// dataset and its checks.
class ItemDistributionTest : public ItemFormFixture {
protected:
  ItemDistributionTest() {
    // Each account breaks or meets one rule: 4101 has a cost centre and objects 71 and 72, 4102
    // has no cost centre, 4103 sits in a group of type R, 4104 belongs to company 9, and 4105 is
    // the parent of 4101 and 4102. Object 73 is inactive. The employee takes the database
    // session's user name, and objects 71 and 72 are granted to that employee.
    server.exec(
        "INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'DESPESAS', 'D'),"
        " (2, 'RECEITAS', 'R');"
        "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
        "codigo_grupo_empenho,"
        " codigo_conta_contabil) VALUES (4101, 'MANUTENCAO', 1, 1, 1, 81), (4102, 'LIMPEZA', 1, 1, 1, 82),"
        " (4103, 'RECEITA', 1, 1, 2, 83), (4104, 'MATRIZ', 1, 1, 1, 84), (4105, 'SINTETICA', 1, 1, 1, 85);"
        "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
        " codigo_grupo_empenho, possui_centro_custo, codigo_conta_contabil_pai) VALUES"
        " (81, '4101', 'MANUTENCAO', 1, 1, 1, 85), (82, '4102', 'LIMPEZA', 1, 1, 0, 85), (83, '4103', 'RECEITA', 1, 2, "
        "1, NULL),"
        " (84, '4104', 'MATRIZ', 9, 1, 1, NULL), (85, '4105', 'SINTETICA', 1, 1, 1, NULL);"
        "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
        " (71, 'ABATE', 1), (72, 'DESOSSA', 1), (73, 'INATIVO', 0);"
        "INSERT INTO norva_fis.conta_contabil_objeto_custo VALUES (81, 71), (81, 72);"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username) VALUES"
        " (901, 'CONFERENTE', upper(session_user::text));"
        "INSERT INTO norva_ger.objeto_custo_funcionario VALUES (71, 901), (72, 901);"
        "INSERT INTO norva_ger.empenho_conta VALUES (4101, 71, 1);"
        "UPDATE norva_mat.item_entrada SET valor_mercadoria = 1000, valor_total = 1000 WHERE sequencial_item_entrada = "
        "1");
  }

  // Call it after AbreNota. Both queries are reopened so that they pick up the current item and
  // the rows Linha has written; anything written to the server later needs another reopen.
  TF_Nota_Entrada_Detalhe_Item_Novo& Form() {
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    f.Q_Objeto_Custo_Empenho.Close();
    f.Q_Objeto_Custo_Empenho.Open();
    f.Q_Total_Custo.Close();
    f.Q_Total_Custo.Open();
    return f;
  }
  // The one global dialog. The row checks look at it even when it is not shown: making one of its
  // fields or groups visible turns the matching rule on, so tests that do this hide it again at
  // the end.
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& Dialog() {
    return *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  }
  // Bypasses the form's checks, so it can build states the form would refuse. The row is tied to
  // the item by note 101, material 501 and the warehouse, not by the item's key. The account and
  // object are pasted as SQL text, and a null object becomes NULL.
  void Linha(double valor, const char* empenho = "4101", const char* objeto = nullptr, int almoxarifado = 601) {
    server.exec(
        std::string("INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                    " sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho,"
                    " codigo_objeto_custo, valor) VALUES (nextval('norva_mat.sq_objeto_custo_item_entrada'), 101,"
                    " 501, ") +
        std::to_string(almoxarifado) + ", " + empenho + ", " + (objeto ? objeto : "NULL") + ", " +
        std::to_string(valor) + ")");
  }
  // A new row posted with the given values; the checks' refusal leaves it in insert.
  void Posta(TF_Nota_Entrada_Detalhe_Item_Novo& f, double valor, const char* empenho = "4101",
             const char* objeto = nullptr) {
    f.Q_Objeto_Custo_Empenho.Insert();
    // Replaces the remainder that a new row gets proposed as its value.
    f.Q_Objeto_Custo_Empenho.FieldByName("VALOR").SetAsFloat(valor);
    f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_EMPENHO").SetAsString(empenho);
    // Without an object the field is left as the insert made it, so the checks see a row where
    // none was typed.
    if (objeto) f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_OBJETO_CUSTO").SetAsString(objeto);
    f.Q_Objeto_Custo_Empenho.Post();
  }
  // Reads the whole table in id order, as account:object:value with a dash for no object, for
  // example 4101:71:600.00. An empty table gives an empty string. Rows still waiting in the
  // dataset's cache don't show here.
  std::string Linhas() {
    return server.scalar(
        "SELECT coalesce(string_agg(codigo_empenho || ':' || coalesce(codigo_objeto_custo::text, '-') || ':'"
        " || valor, ',' ORDER BY id_objeto_custo_item_entrada), '') FROM norva_mat.objeto_custo_item_entrada");
  }
};

TEST_F(ItemDistributionTest, TheBalanceIsComparedAtCents) {
  // 400 of the item's 1000 is taken, which leaves 600. A value of 600.004 rounds to 600.00 and
  // passes, while 600.01 is a full cent too much.
  Linha(400);
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Posta(f, 600.004);
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.State(), dsBrowse) << "less than half a cent above passes";
  // Removes the accepted row so that the next attempt is measured against the same 600.
  f.Q_Objeto_Custo_Empenho.Delete();
  ui.ExpectMessage("Valor maior que saldo a ser Distribuído!!!").OfType(mtWarning);
  EXPECT_THROW(Posta(f, 600.01), EAbort);
  ui.Verify();
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.State(), dsInsert) << "the row stays in the dialog";
  // The refused row is still in insert and has to be dropped by hand.
  f.Q_Objeto_Custo_Empenho.Cancel();
}

TEST_F(ItemDistributionTest, TheAssetRulesWhenTheCategoryNamesEquipment) {
  // Asset 10 is in use and tied to object 72, asset 11 is written off, and asset 12 is written off
  // and tied to object 71.
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, codigo_objeto_custo, data_baixa) VALUES"
      " (9001, 10, 1, 72, NULL), (9002, 11, 1, NULL, '2026-01-01'), (9003, 12, 1, 71, '2025-05-01')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  // With this field visible, an asset is required on each row.
  Dialog().DBEdit4->SetVisible(true);
  struct Caso {
    const char* bem;
    const char* objeto;
    const char* mensagem;
  };
  // A missing asset and the unknown code 99 get the same message. In the last case asset 10 itself
  // is fine; the row is refused because object 71 belongs to asset 12, written off in 2025.
  const Caso casos[] = {
      {nullptr, nullptr, "É obrigatório a escolha um patrimônio.!"},
      {"99", nullptr, "É obrigatório a escolha um patrimônio.!"},
      {"11", nullptr, "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."},
      {"10", "71",
       "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
       "verifique."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    f.Q_Objeto_Custo_Empenho.Insert();
    if (caso.bem) f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_BEM").SetAsString(caso.bem);
    if (caso.objeto) f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_OBJETO_CUSTO").SetAsString(caso.objeto);
    f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
    ui.ExpectMessage(caso.mensagem);
    EXPECT_THROW(f.Q_Objeto_Custo_Empenho.Post(), EAbort);
    ui.Verify();
    // Clears the refused row so that the next case starts from a fresh insert.
    f.Q_Objeto_Custo_Empenho.Cancel();
  }
  f.Q_Objeto_Custo_Empenho.Insert();
  f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_BEM").SetAsString("10");
  // The same asset 10 passes with its own object 72. The user types the code, while the row also
  // stores the asset's id.
  f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_OBJETO_CUSTO").SetAsString("72");
  f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
  f.Q_Objeto_Custo_Empenho.Post();
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.FieldByName("ID_BEM").AsInteger(), 9001) << "resolved from the code";
  // Turns the asset rule off again on the shared dialog.
  Dialog().DBEdit4->SetVisible(false);
}

TEST_F(ItemDistributionTest, TheUnifiedChartRulesOnPost) {
  // The branch row for company 9 prepares the last case, where account 4104 of that company is
  // used on a note of company 1.
  server.exec(
      "UPDATE norva.config_norva SET plano_contas_unificado = 1;"
      "INSERT INTO norva_fis.filial (codigo_empresa, codigo_filial) VALUES (9, 1)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  // The dialog keeps its own copy of the setting. It is not opened in this test, so the copy is
  // set by hand next to the table.
  Dialog().plano_contas_unificado = 1;
  struct Caso {
    const char* nome;
    const char* empenho;
    const char* objeto;
    const char* mensagem;  // nullptr: stored
    const char* objetoGravado;
  };
  const char* naoPermitido = "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
  const char* invalida =
      "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
      "necessário configurá-la no cadastro de Plano de Contas! ";
  // An account with linked objects demands one of them: none and 73 are refused, 72 is stored.
  // Account 4102 has no cost centre, so a given 71 is emptied instead of refused. Account 4105
  // fails because 4101 and 4102 hang below it. Account 4104 has no linked objects, so a row
  // without one passes.
  const Caso casos[] = {
      {"linked objects, none given", "4101", nullptr, naoPermitido, nullptr},
      {"linked objects, another one", "4101", "73", naoPermitido, nullptr},
      {"linked object", "4101", "72", nullptr, "72"},
      {"no cost centre clears the object", "4102", "71", nullptr, "-"},
      {"group of another type", "4103", nullptr, invalida, nullptr},
      {"not a leaf", "4105", nullptr, invalida, nullptr},
      {"the head company's account", "4104", nullptr, nullptr, "-"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Each case must find the table empty, because Linhas compares all of it with a single row.
    server.exec("DELETE FROM norva_mat.objeto_custo_item_entrada");
    if (caso.mensagem) {
      ui.ExpectMessage(caso.mensagem).OfType(mtError);
      EXPECT_THROW(Posta(f, 10, caso.empenho, caso.objeto), EAbort);
      f.Q_Objeto_Custo_Empenho.Cancel();
    } else {
      Posta(f, 10, caso.empenho, caso.objeto);
      // Post leaves the row in the dataset's cache. ApplyUpdates sends it to the server, where
      // Linhas can see it, and CommitUpdates then clears the pending change so that it isn't sent
      // twice.
      f.Q_Objeto_Custo_Empenho.ApplyUpdates();
      f.Q_Objeto_Custo_Empenho.CommitUpdates();
      EXPECT_EQ(Linhas(), std::string(caso.empenho) + ":" + caso.objetoGravado + ":10.00");
    }
    ui.Verify();
  }
}

TEST_F(ItemDistributionTest, FuelAndServiceOrderRules) {
  // Service order 555 is tied to the note in steps: request 1, purchase process 1, order 77/2026,
  // delivery on note 101. Order 556 has no such path.
  server.exec(
      "INSERT INTO norva_mat.ordem_compra_entregue VALUES (101, 77, 2026);"
      "INSERT INTO norva_mat.processo_compra (id_processo_compra, numero_ordem_compra, ano_ordem_compra) VALUES (1, "
      "77, 2026);"
      "INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_processo_compra, sequencial_ordem_servico)"
      " VALUES (1, 1, 555)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  TQuery& linha = f.Q_Objeto_Custo_Empenho;
  // Turns on the fuel rule. The row below has a quantity but no odometer reading, and both are
  // required.
  Dialog().gpbFrotas->SetVisible(true);
  linha.Insert();
  linha.FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
  linha.FieldByName("QUANTIDADE_COMBUSTIVEL").SetAsFloat(50);
  ui.ExpectMessage(
        "O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são "
        "obrigatórios!")
      .OfType(mtWarning);
  EXPECT_THROW(linha.Post(), EAbort);
  ui.Verify();
  linha.FieldByName("KM_ATUAL").SetAsFloat(1);
  // Fuel checks off, service-order checks on. The same row stays in insert through the refusals
  // below, and each round changes its fields and posts again.
  Dialog().gpbFrotas->SetVisible(false);
  Dialog().grpManutencaoIndustrial->SetVisible(true);
  // The cases walk through the checks in turn: no order, an order without a quantity, then both
  // given but with an order that doesn't belong to the note's purchase orders.
  const struct {
    double ordem, quantidade;
    const char* mensagem;
  } casos[] = {
      {0, 0, "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"},
      {556, 0,
       "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
       "financeira do item!"},
      {556, 2,
       "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja "
       "relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(caso.ordem);
    linha.FieldByName("QUANTIDADE_OS_MANUTENCAO").SetAsFloat(caso.quantidade);
    ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
    EXPECT_THROW(linha.Post(), EAbort);
    ui.Verify();
  }
  // Passes with the quantity of 2 left by the last case; only the order number changes.
  linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(555);
  linha.Post();
  EXPECT_EQ(linha.State(), dsBrowse);

  // A closed note skips the service-order checks.
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 101");
  // The form reads the note's status from its dataset, so the note is reopened to bring in the F.
  // Reopening loses the position, and Posiciona goes back to note 101.
  f.Nota().Close();
  f.Nota().Open();
  Posiciona(101);
  // The group is still visible and the row names no service order, so it can pass only because the
  // note is closed.
  linha.Insert();
  linha.FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
  linha.FieldByName("VALOR").SetAsFloat(1);
  linha.Post();
  EXPECT_EQ(linha.State(), dsBrowse);
  Dialog().grpManutencaoIndustrial->SetVisible(false);
}

TEST_F(ItemDistributionTest, TotalsProposeTheRemainderAndCountEveryWarehouse) {
  // Two balances are at work. The total counts both warehouses, so 1000 - 400 leaves 600 to
  // propose. The check on Post counts the item's own warehouse, so 1000 - 300 allows up to 700.
  Linha(300);
  Linha(100, "4101", nullptr, 602);
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  EXPECT_EQ(f.Q_Total_Custo.FieldByName("VALOR_DISTRIBUIDO").AsFloat(), 400);
  EXPECT_EQ(f.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 600);
  f.Q_Objeto_Custo_Empenho.Insert();
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.FieldByName("VALOR").AsFloat(), 600) << "the remainder is proposed";
  f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
  f.Q_Objeto_Custo_Empenho.FieldByName("VALOR").SetAsFloat(700);
  f.Q_Objeto_Custo_Empenho.Post();  // the other warehouse's row leaves the balance at 700
  f.Q_Objeto_Custo_Empenho.ApplyUpdates();
  f.Q_Objeto_Custo_Empenho.CommitUpdates();
  // The total is a query of its own and doesn't follow the rows until it is reopened. It now gives
  // 1000 - 300 - 100 - 700 = -100.
  f.Q_Total_Custo.Close();
  f.Q_Total_Custo.Open();
  EXPECT_EQ(f.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), -100);
  f.Q_Objeto_Custo_Empenho.Insert();
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.FieldByName("VALOR").AsFloat(), -100) << "a negative remainder is proposed";
  f.Q_Objeto_Custo_Empenho.Cancel();

  // The note's discount is shared when no item has its own.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET descontos = 100, total_produtos = 2000, valor_servico = 0"
      " WHERE sequencial_nota_entrada = 101");
  f.Q_Total_Custo.Close();
  f.Q_Total_Custo.Open();
  EXPECT_EQ(f.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 1000 - 50 - 1100);
}

TEST_F(ItemDistributionTest, AddingThroughTheDialogStoresTheRowAndLocksTheMaterial) {
  Linha(1000);
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  // No dialog step is scripted here: with the 1000 used up, the button must warn and stop before
  // opening it.
  ui.ExpectMessage("Não há mais Saldo a ser Distribuído!!!").OfType(mtWarning);
  f.b_add_obj_custo_empenhoClick(f.b_add_obj_custo_empenho);
  ui.Verify();

  // The rows go behind the form's back and the test reopens nothing, so the button has to read the
  // balance afresh to let the dialog open.
  server.exec("DELETE FROM norva_mat.objeto_custo_item_entrada");
  ui.OnForm(Dialogo)
      .Do([](TForm& form) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo&>(form);
        // The plain height, with neither equipment nor service orders asked for. When the category
        // asks for service orders, the height of their group is added to it.
        EXPECT_EQ(d.Height(), 276);
        EXPECT_FALSE(d.DBEdit4->Visible()) << "no equipment in this category";
        EXPECT_EQ(d.DBEdit1->Top(), 18) << "the cost object takes the first line";
        d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
        d.MainTable->FieldByName("VALOR").SetAsFloat(250);
      })
      .Click("B_Grava");
  f.b_add_obj_custo_empenhoClick(f.b_add_obj_custo_empenho);
  ui.Verify();
  EXPECT_EQ(Linhas(), "4101:-:250.00");
  // The rows point at the item through its material code, so changing the material would cut them
  // off from it.
  EXPECT_FALSE(f.DBEdit1->Enabled()) << "the material stays while rows exist";
  EXPECT_EQ(Itens().State(), dsEdit) << "the item goes on being edited";

  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  f.b_exc_obj_custo_empenhoClick(f.b_exc_obj_custo_empenho);
  ui.Verify();
  EXPECT_EQ(Linhas(), "");
  // With the last row gone the material may be changed again.
  EXPECT_TRUE(f.DBEdit1->Enabled());
}

TEST_F(ItemDistributionTest, TheServerRecomputesTheRowsToTheItemValue) {
  // The rows add up to 900 and are scaled to the item's 1000, keeping their proportions: 600 / 900
  // * 1000 = 666.67 and 300 / 900 * 1000 = 333.33.
  Linha(600);
  Linha(300, "4102");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Itens().Edit();
  f.AtualizarDistribuicaoFinanceira();
  EXPECT_EQ(Linhas(), "4101:-:666.67,4102:-:333.33");
  // The form's dataset must show both rows again after the server has changed them, and the item
  // must still be in edit.
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.RecordCount(), 2);
  EXPECT_EQ(Itens().State(), dsEdit);

  // "Novo" inside the dialog stops when nothing is left.
  f.Q_Total_Custo.Close();
  // After the recompute the whole 1000 is distributed, so the reopened total leaves 0. The abort
  // keeps the dialog from starting another row.
  f.Q_Total_Custo.Open();
  ui.ExpectMessage("Não há mais Saldo a ser Distribuído!!!").OfType(mtWarning);
  EXPECT_THROW(Dialog().B_NovoClick(nullptr), EAbort);
  ui.Verify();
}

TEST_F(ItemDistributionTest, DeletingATripExpenseRowFreesTheExpense) {
  Linha(50);
  // Links an expense to the row just made, found as the highest id.
  server.exec(
      "INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada)"
      " SELECT 1, 7, max(id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  EXPECT_EQ(f.Q_Viagem_Despesa.RecordCount(), 1);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  f.b_exc_obj_custo_empenhoClick(f.b_exc_obj_custo_empenho);
  ui.Verify();
  // The expense itself must survive the deletion; its link is emptied, so it can be distributed
  // again.
  EXPECT_EQ(
      server.scalar("SELECT coalesce(id_objeto_custo_item_entrada::text, 'livre') FROM norva_fis.cte_viagem_despesa"),
      "livre");
}

TEST_F(ItemDistributionTest, AnApportionmentTableSplitsWhatIsLeft) {
  // Table 1 splits 60 and 40 between two objects. Table 2 has three parts that can't be shared
  // evenly in cents.
  server.exec(
      "INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'ABATE E DESOSSA'),"
      " (2, 'TRES PARTES');"
      "INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
      " codigo_objeto_custo, percentual) VALUES (1, 1, 4101, 71, 60), (2, 1, 4101, 72, 40),"
      " (3, 2, 4102, NULL, 33.3333), (4, 2, 4102, NULL, 33.3333), (5, 2, 4102, NULL, 33.3334)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  f.Edit2->SetText("1");
  // Leaving the field looks up the typed table, and its description then appears in the label and
  // in the question.
  f.Edit2Exit(f.Edit2);
  EXPECT_EQ(f.Label29->Caption(), "ABATE E DESOSSA");
  ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ABATE E DESOSSA?").Answer(mrYes);
  f.SpeedButton2Click(f.SpeedButton2);
  ui.Verify();
  EXPECT_EQ(Linhas(), "4101:71:600.00,4101:72:400.00");
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.RecordCount(), 2);

  server.exec(
      "DELETE FROM norva_mat.objeto_custo_item_entrada;"
      "UPDATE norva_mat.item_entrada SET valor_total = 100 WHERE sequencial_item_entrada = 1");
  // The new value of 100 was written on the server, so the items are reopened before the second
  // split.
  Itens().Close();
  Itens().Open();
  f.Edit2->SetText("2");
  f.Edit2Exit(f.Edit2);
  ui.ExpectMessageContaining("TRES PARTES").Answer(mrYes);
  f.SpeedButton2Click(f.SpeedButton2);
  ui.Verify();
  // Each part of 100 rounds to 33.33, even the 33.3334 one, which would add up to 99.99. The last
  // row takes what is left, 33.34, so that the sum stays exact.
  EXPECT_EQ(Linhas(), "4102:-:33.33,4102:-:33.33,4102:-:33.34");
}

TEST_F(ItemDistributionTest, TheAccountModesCheckTheTypedCode) {
  // The material's group names 4102 as its account and doesn't allow the others, which is what
  // mode A checks.
  server.exec(
      "INSERT INTO norva_mat.grupo (codigo_familia, codigo_grupo, codigo_empenho, permite_todas_contas_consumo)"
      " VALUES (1, 1, 4102, 0);"
      "UPDATE norva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material = 501;"
      "UPDATE norva_fis.conta_contabil SET codigo_conta_contabil_pai = NULL");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  struct Caso {
    const char* modo;
    int aplicacao, plano;
    const char* aceita;
    const char* recusa;
    const char* mensagem;
  };
  // Mode A is direct application under the unified chart and accepts the group's account. Mode B
  // is the unified chart alone and refuses 4103, whose group is of type R. Mode C is the separate
  // chart, where 4101 has an entry in empenho_conta and 4102 has none.
  const Caso casos[] = {
      {"A", 1, 1, "4102", "4101",
       "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
       "material! Verifique o cadastro de Conta Contábil!"},
      {"B", 0, 1, "4101", "4103",
       "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
       "módulo financeiro! Verifique o cadastro de Conta Contábil!"},
      {"C", 0, 0, "4101", "4102",
       "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser "
       "um empenho financeiro! Verifique no cadastro de empenho!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.modo);
    // The dialog's own copy isn't set here: opening the dialog has to pick the setting up, or
    // ModoConta would stay on the previous case.
    server.exec("UPDATE norva.config_norva SET plano_contas_unificado = " + std::to_string(caso.plano));
    // The item may have left edit during the previous round, and the field below can only be set
    // while it is being edited.
    if (Itens().State() != dsEdit) Itens().Edit();
    Itens().FieldByName("APLICACAO_DIRETA").SetAsInteger(caso.aplicacao);
    ui.OnForm(Dialogo)
        .Do([&](TForm& form) {
          auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo&>(form);
          EXPECT_EQ(d.ModoConta(), caso.modo[0]);
          d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsString(caso.aceita);
          // A valid code fills in the account's description. The refused code warns and aborts, so
          // focus would not move on.
          d.DBEdit2Exit(d.DBEdit2);
          EXPECT_FALSE(d.MainTable->FieldByName("DESCRICAO_EMPENHO").IsNull());
          d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsString(caso.recusa);
          EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
          // Drops the unfinished row, so that leaving the dialog asks nothing.
          d.Cancela();
        })
        .Click("B_Sair");
    ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
    Dialog().NovoRegistro(f.Q_Objeto_Custo_Empenho);
    ui.Verify();
  }
}

TEST_F(ItemDistributionTest, TheAccountsCostObjectsFillRestrictOrClear) {
  // Account 4106 is linked to a single object, 72, unlike 4101 with two and 4102 without a cost
  // centre.
  server.exec(
      "UPDATE norva.config_norva SET plano_contas_unificado = 1;"
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro,"
      " codigo_grupo_empenho, codigo_conta_contabil) VALUES (4106, 'UNICO', 1, 1, 1, 86);"
      "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
      " codigo_grupo_empenho, possui_centro_custo) VALUES (86, '4106', 'UNICO', 1, 1, 1);"
      "INSERT INTO norva_fis.conta_contabil_objeto_custo VALUES (86, 72)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& d = Dialog();
  d.plano_contas_unificado = 1;
  f.Q_Objeto_Custo_Empenho.Insert();
  // With one possible object there is nothing to choose: it is filled in with its description, and
  // both the field and its search button are locked.
  d.verifica_conta_contabil(4106);
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 72);
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "DESOSSA");
  EXPECT_TRUE(d.DBEdit1->ReadOnly());
  EXPECT_FALSE(d.b_objeto_custo->Enabled());

  // Follows the locked state on purpose, to show that the lock is lifted again. The search is then
  // narrowed to the objects linked to the account.
  d.verifica_conta_contabil(4101);
  EXPECT_FALSE(d.DBEdit1->ReadOnly()) << "several objects: typed from the account's ones";
  EXPECT_NE(d.SqlObjetosCusto(true).find("CONTA_CONTABIL_OBJETO_CUSTO"), std::string::npos);

  // An account without a cost centre can't keep an object, so the field is emptied and locked.
  d.verifica_conta_contabil(4102);
  EXPECT_TRUE(f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) << "no cost centre";
  EXPECT_TRUE(d.DBEdit1->ReadOnly());
  f.Q_Objeto_Custo_Empenho.Cancel();
}

TEST_F(ItemDistributionTest, TheReferencedNoteRestrictsTheAccounts) {
  // Note 101 refers to note 102 with type E, and the cost account of 102 is 81, which is 4101 in
  // the chart.
  server.exec(
      "UPDATE norva.config_norva SET plano_contas_unificado = 1;"
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " nota_entrada_relacionada) VALUES (1, 101, 'E', 102);"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
      " codigo_conta_contabil) VALUES (1, 102, 81)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Dialog().plano_contas_unificado = 1;
  // With 1, the accounts allowed are those of the referenced note's costs: 4101 passes and 4102,
  // otherwise valid, is refused.
  EXPECT_EQ(f.NotaReferenciada(), 1);
  Posta(f, 10, "4101", "71");
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.State(), dsBrowse) << "the referenced note's cost account";
  ui.ExpectMessageContaining("Conta Contábil inválida");
  EXPECT_THROW(Posta(f, 10, "4102"), EAbort);
  ui.Verify();
  f.Q_Objeto_Custo_Empenho.Cancel();

  // 2: only the material group's stock-expense account of the note's company.
  server.exec(
      "UPDATE norva_mat.nota_entrada_documentos SET tipo = 'S';"
      "UPDATE norva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material = 501;"
      "INSERT INTO norva_mat.grupo_conta_contabil VALUES (1, 1, 1, 82)");
  // The function reads the document again after the update. The two accounts now change places:
  // 4102 is the group's account and passes, 4101 is refused.
  EXPECT_EQ(f.NotaReferenciada(), 2);
  Posta(f, 10, "4102");
  EXPECT_EQ(f.Q_Objeto_Custo_Empenho.State(), dsBrowse);
  ui.ExpectMessageContaining("Conta Contábil inválida");
  EXPECT_THROW(Posta(f, 10, "4101", "71"), EAbort);
  ui.Verify();
  f.Q_Objeto_Custo_Empenho.Cancel();
}

TEST_F(ItemDistributionTest, TheDialogFollowsTheCategoryAndLocksTripExpenseRows) {
  // Turns on both extra parts of the dialog: the equipment field and the maintenance service
  // orders. Order 555 is tied to the note through its purchase order, so it can be proposed.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET informar_equipamento_item = 1, exige_os_mnt_aplicacao_direta = 1,"
      " tipo_os_aplicacao_direta = 'M';"
      "INSERT INTO norva_mat.ordem_compra_entregue VALUES (101, 77, 2026);"
      "INSERT INTO norva_mat.processo_compra (id_processo_compra, numero_ordem_compra, ano_ordem_compra) VALUES (1, "
      "77, 2026);"
      "INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_processo_compra, sequencial_ordem_servico)"
      " VALUES (1, 1, 555);"
      "INSERT INTO norva_man.ordem_servico (sequencial_ordem_servico, descricao_ordem_servico) VALUES"
      " (555, 'TROCA DO MOTOR DA NORIA')");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  ui.OnForm(Dialogo)
      .Do([&](TForm& form) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo&>(form);
        EXPECT_TRUE(d.DBEdit4->Visible()) << "the category names equipment";
        EXPECT_EQ(d.GroupBox1->Height(), 110);
        EXPECT_TRUE(d.grpManutencaoIndustrial->Visible());
        EXPECT_EQ(d.Height(), 276 + d.grpManutencaoIndustrial->Height());
        EXPECT_EQ(d.MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").AsInteger(), 555) << "the first order";
        EXPECT_EQ(d.MainTable->FieldByName("QUANTIDADE_OS_MANUTENCAO").AsFloat(), 10) << "the item's quantity";
        EXPECT_EQ(d.MainTable->FieldByName("DESC_ORDEM_SERVICO").AsString(), "TROCA DO MOTOR DA NORIA");
        // An unknown service order is simply removed. That is why a single message is expected for
        // this whole session, the one caused by asset 0.
        d.MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(999);
        d.DBEditNROSExit(d.DBEditNROS);
        EXPECT_TRUE(d.MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").IsNull()) << "cleared without a word";
        d.MainTable->FieldByName("CODIGO_BEM").SetAsFloat(0);
        EXPECT_THROW(d.DBEdit4Exit(d.DBEdit4), EAbort) << "asset 0: cost object 0, which the check refuses";
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").AsFloat(), 0);
        d.Cancela();
      })
      .Click("B_Sair");
  // Queued before NovoRegistro, which runs the steps above; the cost-object check uses it up when
  // asset 0 is entered.
  ui.ExpectMessage("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!").OfType(mtWarning);
  Dialog().NovoRegistro(f.Q_Objeto_Custo_Empenho);
  ui.Verify();

  // A row made from a trip expense keeps its destination; its service order can be typed.
  Linha(50);
  server.exec(
      "INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada)"
      " SELECT 1, 7, max(id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada");
  // Linha and the link went straight to the server, so the rows are read again before one is
  // opened for change.
  f.Q_Objeto_Custo_Empenho.Close();
  f.Q_Objeto_Custo_Empenho.Open();
  ui.OnForm(Dialogo)
      .Do([](TForm& form) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo&>(form);
        // The list type is spelled out because the edits and buttons are of different classes and
        // can only share a list as TControl pointers.
        for (TControl* c : std::initializer_list<TControl*>{d.DBEdit2, d.DBEdit1, d.DBEdit3, d.DBEdit4, d.b_empenho,
                                                            d.b_objeto_custo, d.b_equipamento})
          EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_TRUE(d.DBEditNROS->Enabled());
        d.Cancela();
      })
      .Click("B_Sair");
  Dialog().AlteraRegistro(f.Q_Objeto_Custo_Empenho);
  ui.Verify();
}

// The picker ------------------------------------------------------------------------------------

class TripExpensePickerTest : public ItemDistributionTest {
protected:
  // Only the first two expenses meet every condition, and they add up to 550 + 80 = 630. The
  // others each miss one. The 12345 on expense 5 marks it as already used.
  TripExpensePickerTest() {
    server.exec(
        "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao) VALUES (9001, 1, 1, 'CAMINHAO BAU');"
        "INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, quantidade,"
        " despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo, id_objeto_custo_item_entrada) VALUES"
        " (1, 7, 21, 100, 550.00, 9001, 81, 71, NULL),"    // listed
        " (2, 7, 21, 0, 80.00, 9001, 82, NULL, NULL),"     // listed
        " (3, 8, 21, 0, 10.00, 9001, 84, NULL, NULL),"     // account of another company
        " (4, 8, 99, 0, 10.00, 9001, 81, NULL, NULL),"     // another supplier
        " (5, 8, 21, 0, 10.00, 9001, 81, NULL, 12345),"    // already distributed
        " (6, 9, 21, 0, 10.00, 9001, NULL, NULL, NULL)");  // without account
  }
  // Opens the picker's query for company 1 and supplier 21 without showing the form; the
  // parameters must be set before Open. The form is passed as owner, and the tests free the picker
  // themselves when they are done.
  TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* Picker(TF_Nota_Entrada_Detalhe_Item_Novo& f) {
    auto* p = NewComponent<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(static_cast<TComponent*>(&f));
    p->Q_ViagemDespesa.ParamByName("codigo_empresa").SetAsFloat(1);
    p->Q_ViagemDespesa.ParamByName("codigo_fornecedor").SetAsFloat(21);
    p->Q_ViagemDespesa.Open();
    return p;
  }
};

TEST_F(TripExpensePickerTest, OnlyTheSuppliersFreeExpensesOfTheCompanyAreOffered) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  auto* p = Picker(f);
  EXPECT_EQ(p->Q_ViagemDespesa.RecordCount(), 2);
  EXPECT_EQ(p->Q_ViagemDespesa.FieldByName("DESCRICAO_BEM").AsString(), "CAMINHAO BAU");
  // Two expenses are listed but none is ticked, so saving has to leave the distribution empty.
  p->btnGravarClick(p->btnGravar);
  EXPECT_EQ(Linhas(), "") << "nothing selected, nothing written";
  p->Free();
}

TEST_F(TripExpensePickerTest, TheSelectedExpensesBecomeLinkedRowsWithTheEditedValue) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  auto* p = Picker(f);
  EXPECT_EQ(p->grdClientes->BandCount(), 3);
  EXPECT_EQ(p->grdClientes->ColumnByFieldName("DESCRICAO_CONTA")->Band()->Caption(), "Conta contábil");
  p->grdClientes->SetSelectedIndex(0);
  p->grdClientes->ToggleCheck();  // the first expense ticked in the grid
  EXPECT_EQ(p->Q_ViagemDespesa.FieldByName("SELECIONADO").AsInteger(), 1);
  // Inverting twice brings back the same ticks, and marking all then selects both expenses
  // whatever was ticked before.
  p->btnInverterTodosImportarClick(nullptr);
  p->btnInverterTodosImportarClick(nullptr);
  p->btnMarcarTodosImportarClick(nullptr);
  // The total above the grid and the column's footer are worked out from the same rows and must
  // agree on 550 + 80.
  EXPECT_NE(p->lblTotal->Caption().find("630,00"), std::string::npos) << p->lblTotal->Caption();
  EXPECT_NE(p->grdClientes->ColumnByFieldName("DESPESA_VALOR")->FooterText().find("630,00"), std::string::npos);
  p->Q_ViagemDespesa.First();
  p->Q_ViagemDespesa.Edit();
  // The value is changed in the picker's list before saving. The new row takes 500, while the
  // expense on the server stays at 550.
  p->Q_ViagemDespesa.FieldByName("DESPESA_VALOR").SetAsFloat(500);
  p->Q_ViagemDespesa.Post();
  p->btnGravarClick(p->btnGravar);
  p->Free();
  // The expenses hold account keys 81 and 82; the rows are stored under the chart codes 4101 and
  // 4102.
  EXPECT_EQ(Linhas(), "4101:71:500.00,4102:-:80.00");
  EXPECT_EQ(server.scalar("SELECT despesa_valor FROM norva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 1"),
            "550.00")
      << "the expense keeps its own value";
  // The join counts an expense only if its link points at a row that exists, so 2 means both were
  // linked to real rows.
  EXPECT_EQ(
      server.scalar("SELECT count(*) FROM norva_fis.cte_viagem_despesa d JOIN norva_mat.objeto_custo_item_entrada o"
                    " ON o.id_objeto_custo_item_entrada = d.id_objeto_custo_item_entrada"),
      "2");
}

TEST_F(TripExpensePickerTest, AFailureHalfWayLeavesNothingWritten) {
  // The trigger lets expense 1 through and fails on expense 2, so the save breaks off with work
  // already done.
  server.exec(
      "CREATE OR REPLACE FUNCTION norva_fis.recusa_vinculo() RETURNS trigger LANGUAGE plpgsql AS"
      " $$BEGIN IF NEW.id_cte_viagem_despesa = 2 THEN RAISE EXCEPTION 'vinculo recusado'; END IF; RETURN NEW; END$$;"
      "CREATE TRIGGER recusa BEFORE UPDATE ON norva_fis.cte_viagem_despesa FOR EACH ROW"
      " EXECUTE FUNCTION norva_fis.recusa_vinculo()");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  auto* p = Picker(f);
  p->btnMarcarTodosImportarClick(nullptr);
  EXPECT_ANY_THROW(p->btnGravarClick(p->btnGravar));
  p->Free();
  EXPECT_EQ(Linhas(), "") << "rows and links go together";
  // The 1 is expense 5, linked from the start. A count of 2 would mean the link of expense 1
  // outlived the failure.
  EXPECT_EQ(
      server.scalar("SELECT count(*) FROM norva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NOT NULL"),
      "1");
}

TEST_F(TripExpensePickerTest, TheSearchRefusesANonNumberOnANumericColumnAndUnmarks) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  auto* p = Picker(f);
  // Called by hand because the form isn't shown; it prepares the search with the vehicle code as
  // first column.
  p->FormShow(nullptr);
  EXPECT_EQ(p->ComboCampo->Text(), "Cód. Veiculo");
  p->btnMarcarTodosImportarClick(nullptr);
  p->edPesquisa->SetText("abc");
  // The vehicle code is a number, so the text abc is refused before any search is made.
  ui.ExpectMessage("Valor Inválido!").OfType(mtError);
  EXPECT_THROW(p->btnLocalizarClick(nullptr), EAbort);
  ui.Verify();
  p->ComboCampo->SetItemIndex(5);  // "Descrição Conta"
  // Lower case and only part of the word: the search must still find LIMPEZA.
  p->edPesquisa->SetText("limp");
  p->btnLocalizarClick(nullptr);
  // An assertion that ends the test, since the fields read below need a row.
  ASSERT_EQ(p->Q_ViagemDespesa.RecordCount(), 1);
  EXPECT_EQ(p->Q_ViagemDespesa.FieldByName("DESCRICAO_CONTA").AsString(), "LIMPEZA");
  // Everything was marked before the search. Clearing the marks keeps expenses that are no longer
  // listed from being saved unseen.
  EXPECT_EQ(p->Q_ViagemDespesa.FieldByName("SELECIONADO").AsInteger(), 0) << "a search unmarks";
  p->Free();
}

}  // namespace
