// The older item form's "Distribuição Financeira" tab as a clerk works it: the row checks in
// order, the totals, adding, changing and deleting rows through the cost-object dialog, the
// item save before the rows, apportionment tables, the dialog's account, cost-object, asset
// and service-order rules, and the trip-expense picker.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Despesa.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

using recv::testing::FormScript;
using TDialogo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;

// The name under which the scripted ui finds the cost-object dialog. A script is queued with
// ui.OnForm(Dialogo) before the call that opens the dialog, because its steps run while that call
// is still in progress.
constexpr const char* Dialogo = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe";

// Fixture for the item form's distribution rows. The usual path is to seed rows on the server,
// open item 1081 through NoItem, act on the form or the dialog inside the step, and compare either
// the dataset state or the stored rows read by Linhas.
class ItemDistribuicaoTest : public ItemAntigoFixture {
protected:
  // Item 1081 worth 1.000; commitments 4101 (two cost objects allowed), 4102 (no cost
  // centre), 4103 (revenue group), 4104 (the head company's account), 4105 (an account with
  // children); cost objects 71 and 72 of the connected user, 73 inactive.
  ItemDistribuicaoTest() {
    // The links between these rows decide most outcomes below. Accounts 81 and 82 name 85 as
    // parent, which is what makes 4105 an account with children. Account 84 belongs to company 9,
    // account 83 to the 'R' group. Employee 901 takes the session user's name, so objects 71 and
    // 72 belong to whoever runs the tests. In empenho_conta only the pair 4101 and 71 exists, so
    // 4102 has no permission there.
    server.exec(
        "INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'DESPESAS', 'D'),"
        " (2, 'RECEITAS', 'R');"
        "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
        "codigo_grupo_empenho,"
        " codigo_conta_contabil) VALUES (4101, 'MANUTENCAO', 1, 1, 1, 81), (4102, 'LIMPEZA', 1, 1, 1, 82),"
        " (4103, 'RECEITA', 1, 1, 2, 83), (4104, 'MATRIZ', 1, 1, 1, 84), (4105, 'SINTETICA', 1, 1, 1, 85);"
        "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
        " codigo_grupo_empenho, possui_centro_custo, codigo_conta_contabil_pai) VALUES"
        " (81, '4101', 'MANUTENCAO', 1, 1, 1, 85), (82, '4102', 'LIMPEZA', 1, 1, 0, 85),"
        " (83, '4103', 'RECEITA', 1, 2, 1, NULL), (84, '4104', 'MATRIZ', 9, 1, 1, NULL),"
        " (85, '4105', 'SINTETICA', 1, 1, 1, NULL);"
        "INSERT INTO norva_fis.filial (codigo_empresa, codigo_filial) VALUES (9, 1);"
        "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
        " (71, 'ABATE', 1), (72, 'DESOSSA', 1), (73, 'INATIVO', 0);"
        "INSERT INTO norva_fis.conta_contabil_objeto_custo VALUES (81, 71), (81, 72);"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username) VALUES"
        " (901, 'CONFERENTE', upper(session_user::text));"
        "INSERT INTO norva_ger.objeto_custo_funcionario VALUES (71, 901), (72, 901);"
        "INSERT INTO norva_ger.empenho_conta VALUES (4101, 71, 1);"
        "UPDATE norva_mat.item_entrada SET valor_unitario_item = 100, valor_mercadoria = 1000, valor_total = 1000"
        " WHERE sequencial_item_entrada = 1081");
  }

  // The dialog object belongs to the item form and can be used without being shown. Whatever a
  // test sets on it, such as plano_contas_unificado or a control's visibility, stays for the later
  // steps on that form, hence the resets at the end of those tests.
  TDialogo& Dialog() { return *Form().F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe; }
  // This is the whole dataset of distribution rows, not one row. Insert, Post, Cancel and Delete
  // act on its current record, so the order of calls matters.
  TQuery& Linha() { return Form().Q_Objeto_Custo_Empenho; }
  // A stored row of item 1081.
  void Grava(double valor, const char* empenho = "4101", const char* objeto = nullptr, int almoxarifado = 1) {
    // Writes straight to the table, so none of the form's row checks run and amounts the form
    // would refuse can be set up. A null objeto becomes SQL NULL. Datasets already open do not
    // show the row until they are opened again.
    server.exec(
        std::string("INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                    " sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho,"
                    " codigo_objeto_custo, valor) VALUES (nextval('norva_mat.sq_objeto_custo_item_entrada'), 110,"
                    " 901, ") +
        std::to_string(almoxarifado) + ", " + empenho + ", " + (objeto ? objeto : "NULL") + ", " +
        std::to_string(valor) + ")");
  }
  // A new row posted with the given values; a refusal leaves it in insert.
  void Posta(double valor, const char* empenho = "4101", const char* objeto = nullptr) {
    // Insert comes first because it proposes values of its own, among them the amount, which the
    // assignments then replace. Post runs the row checks and throws EAbort on a refusal. An
    // accepted row is still only in the dataset's cache and needs ApplyUpdates to reach the table.
    // After a refusal the caller has to Cancel before starting another row.
    Linha().Insert();
    Linha().FieldByName("VALOR").SetAsFloat(valor);
    Linha().FieldByName("CODIGO_EMPENHO").SetAsString(empenho);
    if (objeto) Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetAsString(objeto);
    Linha().Post();
  }
  std::string Linhas() {
    // Gives the stored rows in id order as commitment:object:amount, for example "4101:72:10.00",
    // with "-" for a missing object. The outer coalesce turns the NULL that string_agg returns for
    // no rows into "". There is no filter by item, so rows of every item and warehouse appear.
    return S(
        "SELECT coalesce(string_agg(codigo_empenho || ':' || coalesce(codigo_objeto_custo::text, '-') || ':'"
        " || valor, ',' ORDER BY id_objeto_custo_item_entrada), '') FROM norva_mat.objeto_custo_item_entrada");
  }
  // The item form on item 1081: the step, then the changes dropped and the form left.
  void NoItem(const std::function<void(TF_Nota_Entrada_Detalhe_Item&)>& passo) {
    // Runs passo while the item form is open for editing, then cleans up in the same script. Edits
    // that passo leaves pending are thrown away, so a test can change the item or its rows freely.
    // What an action has already written to the server stays and can be checked after NoItem
    // returns.
    Abre();
    Modifica(kNota, 1081, [&](FormScript& f) {
      f.Do([&](TForm&) { passo(Form()); }).Do([&](TForm&) {
        // A refused Post leaves the row in insert, so Cancel has to drop that record before
        // CancelUpdates discards the rows posted but not applied. The distribution rows go first
        // and the item after them, so that B_Sair finds nothing pending.
        if (Linha().State() != dsBrowse) Linha().Cancel();
        Linha().CancelUpdates();
        if (Itens().State() != dsBrowse) Itens().Cancel();
        Itens().CancelUpdates();
      });
      f.Click("B_Sair");
    });
  }
};

// ------------------------------------------------------------------------- row checks

TEST_F(ItemDistribuicaoTest, TheBalanceTakesIpiFreightAndExpensesLessTheOtherRowsAtCents) {
  // The 600 belongs to item 1081 in warehouse 1. If the 300 of warehouse 2 were counted as well,
  // the balance would be 180 instead of 480 and the first row posted below would already be
  // refused.
  Grava(600);
  Grava(300, "4101", nullptr, 2);  // another warehouse's row is another item's
  NoItem([&](TF_Nota_Entrada_Detalhe_Item&) {
    // These amounts are set on the item but not posted, so the balance check has to count what is
    // still in the item's edit buffer and not just the stored total of 1.000.
    Itens().FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(20);
    Itens().FieldByName("VALOR_IPI").SetAsFloat(50);
    Itens().FieldByName("VALOR_FRETE").SetAsFloat(10);
    // 1.000 + 20 + 50 + 10 - 600 = 480.
    Posta(480.004);
    EXPECT_EQ(Linha().State(), dsBrowse) << "less than half a cent above passes";
    // The accepted row is removed before the second try, so the refusal that follows can come only
    // from 480.01 itself being a full cent over the balance. The earlier 480.004 rounds to 480.00
    // and passes.
    Linha().Delete();
    ui.ExpectMessage("Valor maior que saldo a ser Distribuído!!!").OfType(mtWarning);
    EXPECT_THROW(Posta(480.01), EAbort);
    ui.Verify();
    EXPECT_EQ(Linha().State(), dsInsert) << "the row stays in the dialog";
  });
}

// The three assets cover each state the check tells apart: code 10 is in use and tied to object
// 72, code 11 is written off and has no object, and code 12 is written off and tied to object 71.
TEST_F(ItemDistribuicaoTest, TheAssetRulesWhenTheDialogAsksForOne) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, codigo_objeto_custo, data_baixa) VALUES"
      " (9001, 10, 1, 72, NULL), (9002, 11, 1, NULL, '2026-01-01'), (9003, 12, 1, 71, '2025-05-01')");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item&) {
    // The dialog is not opened here. The row checks ask for an asset when this edit is visible, so
    // the test sets the visibility by hand, where the dialog would otherwise take it from the
    // note's category.
    Dialog().DBEdit4->SetVisible(true);
    // A missing code and an unknown one, 99, give the same message. In the last case asset 10 is
    // itself in use, but object 71 is also tied to asset 12, which was written off, so the object
    // causes the refusal.
    const struct {
      const char* bem;
      const char* objeto;
      const char* mensagem;
      TMsgDlgType tipo;
    } casos[] = {
        {nullptr, nullptr, "É obrigatório a escolha um patrimônio.!", mtWarning},
        {"99", nullptr, "É obrigatório a escolha um patrimônio.!", mtWarning},
        {"11", nullptr, "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", mtError},
        {"10", "71",
         "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
         "verifique.",
         mtError},
    };
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.mensagem);
      Linha().Insert();
      if (caso.bem) Linha().FieldByName("CODIGO_BEM").SetAsString(caso.bem);
      if (caso.objeto) Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetAsString(caso.objeto);
      Linha().FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
      ui.ExpectMessage(caso.mensagem).OfType(caso.tipo);
      EXPECT_THROW(Linha().Post(), EAbort);
      ui.Verify();
      // The refused row is still in insert at this point. Dropping it lets the next case start
      // from an empty record instead of keeping this one's asset and object.
      Linha().Cancel();
    }
    // Asset 10 and object 72 agree, and no written-off asset is tied to 72, so the row passes. The
    // clerk types CODIGO_BEM, while ID_BEM is filled in by the post.
    Linha().Insert();
    Linha().FieldByName("CODIGO_BEM").SetAsString("10");
    Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetAsString("72");
    Linha().FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
    Linha().Post();
    EXPECT_EQ(Linha().FieldByName("ID_BEM").AsInteger(), 9001) << "resolved from the code";
    Dialog().DBEdit4->SetVisible(false);
  });
}

TEST_F(ItemDistribuicaoTest, TheUnifiedChartRulesOnPost) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item&) {
    // Set directly on the dialog, without touching the stored configuration, so that the rules of
    // the unified chart apply to the posts below.
    Dialog().plano_contas_unificado = 1;
    const char* naoPermitido = "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
    const char* invalida =
        "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
        "necessário configurá-la no cadastro de Plano de Contas! ";
    // Account 81 lists objects 71 and 72, so 4101 needs one of them: none and 73 are refused, 72
    // is stored. That 72 has no empenho_conta row for 4101 shows that the account's own list
    // decides here. 4104 has a cost centre but no listed objects, so it passes without one, even
    // though its account belongs to company 9.
    const struct {
      const char* nome;
      const char* empenho;
      const char* objeto;
      const char* mensagem;  // nullptr: stored
      const char* gravado;
    } casos[] = {
        {"allowed objects, none chosen", "4101", nullptr, naoPermitido, nullptr},
        {"allowed objects, another one", "4101", "73", naoPermitido, nullptr},
        {"an allowed object", "4101", "72", nullptr, "4101:72:10.00"},
        {"no cost centre clears the object", "4102", "71", nullptr, "4102:-:10.00"},
        {"a group of another type", "4103", nullptr, invalida, nullptr},
        {"an account with children", "4105", nullptr, invalida, nullptr},
        {"the head company's account", "4104", nullptr, nullptr, "4104:-:10.00"},
    };
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.nome);
      // Linhas reads the whole table, so the rows of the case before have to go for the comparison
      // to show this case's row alone.
      server.exec("DELETE FROM norva_mat.objeto_custo_item_entrada");
      if (caso.mensagem) {
        ui.ExpectMessage(caso.mensagem).OfType(mtError);
        EXPECT_THROW(Posta(10, caso.empenho, caso.objeto), EAbort);
        Linha().Cancel();
      } else {
        Posta(10, caso.empenho, caso.objeto);
        // Linhas reads from the server, so the cached row is written first. CommitUpdates then
        // clears the cache, and the row no longer counts as pending when NoItem discards changes.
        Linha().ApplyUpdates();
        Linha().CommitUpdates();
        EXPECT_EQ(Linhas(), caso.gravado);
      }
      ui.Verify();
    }
    Dialog().plano_contas_unificado = 0;
  });
}

// Note 110 points to note 101, whose only cost account is 81. The type of the link decides which
// accounts are allowed, and the test changes that type halfway through, with the form still open.
TEST_F(ItemDistribuicaoTest, TheReferencedNoteRestrictsTheAccounts) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " nota_entrada_relacionada) VALUES (1, 110, 'E', 101);"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
      " codigo_conta_contabil) VALUES (1, 101, 81)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    Dialog().plano_contas_unificado = 1;
    EXPECT_EQ(f.NotaReferenciada(), 1);
    // With a link of type 'E', an account passes if it is among the referenced note's costs. 4101
    // leads to account 81 and is accepted. 4102 leads to 82, which the unified chart takes when no
    // note is referenced, and is refused here.
    Posta(10, "4101", "71");
    EXPECT_EQ(Linha().State(), dsBrowse) << "the referenced note's cost account";
    ui.ExpectMessageContaining("Conta Contábil inválida");
    EXPECT_THROW(Posta(10, "4102"), EAbort);
    ui.Verify();
    Linha().Cancel();
    // 2: the material group's stock-expense account of the note's company.
    server.exec(
        "UPDATE norva_mat.nota_entrada_documentos SET tipo = 'S';"
        "UPDATE norva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material = 901;"
        "INSERT INTO norva_mat.grupo_conta_contabil VALUES (1, 1, 1, 82)");
    // The answer changes from 1 to 2 without reopening the form, so the link is read from the
    // server at each call. The accepted accounts now swap: family 1, group 1 has account 82 for
    // company 1, so 4102 passes and 4101, which passed a moment ago, is refused.
    EXPECT_EQ(f.NotaReferenciada(), 2);
    Posta(10, "4102");
    EXPECT_EQ(Linha().State(), dsBrowse);
    ui.ExpectMessageContaining("Conta Contábil inválida");
    EXPECT_THROW(Posta(10, "4101", "71"), EAbort);
    ui.Verify();
    Dialog().plano_contas_unificado = 0;
  });
}

// The rows seeded here form a chain from note 110 to purchase order 77/2026, to its purchase
// process, to a purchase request and so to service order 555. It is the one service order the
// note's purchase orders lead to.
TEST_F(ItemDistribuicaoTest, FuelAndServiceOrderRules) {
  server.exec(
      "INSERT INTO norva_mat.ordem_compra_entregue VALUES (110, 77, 2026);"
      "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra) VALUES (77, 2026)"
      " ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_mat.processo_compra (id_processo_compra, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (1, 77, 2026);"
      "INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_processo_compra, sequencial_ordem_servico)"
      " VALUES (1, 1, 555)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item&) {
    TQuery& linha = Linha();
    // As with the asset, the fuel rule applies when its group is visible. A quantity of 50 without
    // the odometer reading is enough for the refusal, since both fields are required together.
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
    // The groups are switched so that the refusals that follow come from the service-order rule
    // alone. The row stays in insert and keeps its account.
    Dialog().gpbFrotas->SetVisible(false);
    Dialog().grpManutencaoIndustrial->SetVisible(true);
    // Each case gets one check further than the one before: no order, then an order without a
    // quantity, then both filled in but with order 556, which the chain from the note does not
    // reach.
    const struct {
      double ordem, quantidade;
      const char* mensagem;
    } casos[] = {
        {0, 0, "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"},
        {556, 0,
         "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
         "financeira do item!"},
        {556, 2,
         "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
         "esteja "
         "relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"},
    };
    // There is no Cancel in this loop. A refused Post leaves the row in insert, so the same record
    // is corrected and posted again, as a clerk would do in the dialog.
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.mensagem);
      linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(caso.ordem);
      linha.FieldByName("QUANTIDADE_OS_MANUTENCAO").SetAsFloat(caso.quantidade);
      ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
      EXPECT_THROW(linha.Post(), EAbort);
      ui.Verify();
    }
    // Only the order number changes. The quantity of 2 is still there from the last case, so 555
    // passes both the quantity check and the purchase-order check.
    linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(555);
    linha.Post();
    EXPECT_EQ(linha.State(), dsBrowse);
    // A closed note skips the service-order checks.
    server.exec("DELETE FROM norva_mat.solicitacao_compra");
    // Closing the note happens in its edit buffer and is undone by the Cancel below. The request
    // that led to order 555 is gone and the new row names no order, so this post would be refused
    // if the checks still ran.
    Form().Nota().Edit();
    Form().Nota().FieldByName("SITUACAO").SetAsString("F");
    linha.Insert();
    linha.FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
    linha.FieldByName("VALOR").SetAsFloat(1);
    linha.Post();
    EXPECT_EQ(linha.State(), dsBrowse);
    Form().Nota().Cancel();
    Dialog().grpManutencaoIndustrial->SetVisible(false);
  });
}

// ------------------------------------------------------------------- totals and actions

TEST_F(ItemDistribuicaoTest, TheTotalsAreTheItemsOwnAndTheNewRowProposesTheRemainder) {
  // The item's total is 1.000 and its own rows hold 300, so 700 is left. Counting the 100 from the
  // other warehouse would give 600.
  Grava(300);
  Grava(100, "4101", nullptr, 2);  // the same material in another warehouse
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_EQ(f.Q_Total_Custo.FieldByName("VALOR_DISTRIBUIDO").AsFloat(), 300);
    EXPECT_EQ(f.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 700);
    EXPECT_EQ(f.Q_Total_Custo.FieldByName("A_DISTRIBUIR").DisplayText(), "700,00");
    // Insert fills in more than the amount: the warehouse comes from the item, which ties the new
    // row to this item and not to the same material elsewhere.
    Linha().Insert();
    EXPECT_EQ(Linha().FieldByName("VALOR").AsFloat(), 700) << "the remainder is proposed";
    EXPECT_EQ(Linha().FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 1);
    Linha().Cancel();
    // The note's discount is shared while no item has its own.
    server.exec(
        "UPDATE norva_mat.nota_entrada SET descontos = 100, total_produtos = 2000, valor_servico = 0"
        " WHERE sequencial_nota_entrada = 110");
    // The header was changed on the server, so the note is read again first. The totals are then
    // reopened, because an open query keeps the figures it was loaded with.
    Form().Nota().Refresh();
    f.Q_Total_Custo.Close();
    f.Q_Total_Custo.Open();
    // The item's share of the discount is its part of the products: 100 * 1000 / 2000 = 50. What
    // is left to distribute is therefore 1000 - 50 - 300 = 650.
    EXPECT_EQ(f.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 1000 - 50 - 300);
  });
}

TEST_F(ItemDistribuicaoTest, AdicionaOpensTheDialogOnTheRemainderStoresTheRowAndLocksTheMaterial) {
  // One row takes the item's whole value, so adding must stop before the dialog opens, while
  // changing the existing row must still be possible.
  Grava(1000);
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    ui.ExpectMessage("Não há mais Saldo a ser Distribuído!!!").OfType(mtWarning);
    EXPECT_THROW(f.Adiciona1Click(f.Adiciona1), EAbort);
    ui.Verify();
    // Modifica still opens the dialog.
    ui.OnForm(Dialogo).Click("B_Sair");
    f.Modifica1Click(f.Modifica1);
    ui.Verify();

    // The row is removed on the server while the form is open. The amount of 1000 proposed in the
    // dialog below shows that adding works from the rows as they are stored now, not from those
    // loaded earlier.
    server.exec("DELETE FROM norva_mat.objeto_custo_item_entrada");
    ui.OnForm(Dialogo)
        .Do([](TForm& form) {
          // The cast throws if the scripted form is not this dialog. In it DBEdit1 holds the cost
          // object, DBEdit2 the commitment or account, DBEdit3 the amount and DBEdit4 the asset.
          auto& d = dynamic_cast<TDialogo&>(form);
          EXPECT_EQ(d.Caption(), "Detalhes da Distribuição Financeira");
          EXPECT_EQ(d.Height(), 276);
          EXPECT_FALSE(d.DBEdit4->Visible()) << "the category names no equipment";
          EXPECT_EQ(d.DBEdit1->Top(), 18) << "the cost object takes the first line";
          EXPECT_EQ(d.MainTable->FieldByName("VALOR").AsFloat(), 1000);
        })
        .Type("DBEdit3", "600")
        .Type("DBEdit2", "4101")
        .Click("B_Grava");
    f.b_add_obj_custo_empenhoClick(f.b_add_obj_custo_empenho);
    ui.Verify();
    // The row reaches the table even though the item is still being edited. It has no cost object,
    // which is accepted here because the unified chart is off; with it on, 4101 would require 71
    // or 72.
    EXPECT_EQ(Linhas(), "4101:-:600.00");
    EXPECT_EQ(Linha().FieldByName("DESCRICAO_EMPENHO").AsString(), "MANUTENCAO");
    EXPECT_FALSE(f.DBEdit1->Enabled()) << "the material stays while rows exist";
    EXPECT_FALSE(f.b_fornecedor->Enabled());
    EXPECT_EQ(Itens().State(), dsEdit) << "the item goes on being edited";
    EXPECT_EQ(f.cxGridDistribuicao->ColumnByFieldName("VALOR")->FooterText(), "600,00");

    // A disabled button does nothing, from the menu either.
    f.b_exc_obj_custo_empenho->SetEnabled(false);
    f.Exclui1Click(f.Exclui1);
    f.b_exc_obj_custo_empenho->SetEnabled(true);
    EXPECT_EQ(Linhas(), "4101:-:600.00");
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    f.Exclui1Click(f.Exclui1);
    ui.Verify();
    EXPECT_EQ(Linhas(), "");
    // The lock on the material lasts only while the item has rows and is lifted when the last one
    // is deleted.
    EXPECT_TRUE(f.DBEdit1->Enabled());
  });
}

// The trigger rejects every update of an item. The form saves the item before it opens the dialog
// for a row, so the failure comes at that save and no dialog script is queued.
TEST_F(ItemDistribuicaoTest, ARefusedItemSaveRestoresTheItemsCheckAndKeepsItInEdit) {
  server.exec(
      "CREATE OR REPLACE FUNCTION norva_mat.recusa_item() RETURNS trigger LANGUAGE plpgsql AS"
      " $$BEGIN RAISE EXCEPTION 'item recusado'; END$$;"
      "CREATE TRIGGER recusa BEFORE UPDATE ON norva_mat.item_entrada FOR EACH ROW"
      " EXECUTE FUNCTION norva_mat.recusa_item()");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    // Checked before the click, because the same expectation afterwards proves nothing if the
    // handler was never set. The save must put the item's BeforePost back even when it ends in an
    // exception, or later posts of the item would run without its check.
    ASSERT_TRUE(static_cast<bool>(Itens().BeforePost));
    EXPECT_ANY_THROW(f.b_modify_obj_custo_empenhoClick(f.b_modify_obj_custo_empenho));
    EXPECT_TRUE(static_cast<bool>(Itens().BeforePost)) << "the item's own check is back";
    EXPECT_EQ(Itens().State(), dsEdit);
  });
}

// The unified chart is switched on in the configuration before the form opens, since the form
// chooses the panel and the column title from it.
TEST_F(ItemDistribuicaoTest, AnApportionmentTableSplitsTheItem) {
  server.exec(
      "INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'ABATE E DESOSSA');"
      "INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
      " codigo_objeto_custo, percentual) VALUES (1, 1, 4101, 71, 60), (2, 1, 4101, 72, 40);"
      "UPDATE norva.config_norva SET plano_contas_unificado = 1");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_TRUE(f.Panel5->Visible()) << "the unified chart shows the tables";
    EXPECT_EQ(f.cxGridDistribuicao->ColumnByFieldName("CODIGO_EMPENHO")->TitleCaption(), "Conta Contábil");
    // SetText does not run the exit handler, so it is called by hand. It looks up table 1 and puts
    // its description in Label29, the same description the confirmation then shows.
    f.Edit2->SetText("1");
    f.Edit2Exit(f.Edit2);
    EXPECT_EQ(f.Label29->Caption(), "ABATE E DESOSSA");
    ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ABATE E DESOSSA?").Answer(mrYes);
    f.SpeedButton2Click(f.SpeedButton2);
    ui.Verify();
    // The percentages apply to the item's value of 1.000: 60 % gives 600.00 for object 71 and 40 %
    // gives 400.00 for object 72. The count that follows checks that the form has loaded the new
    // rows too.
    EXPECT_EQ(Linhas(), "4101:71:600.00,4101:72:400.00");
    EXPECT_EQ(Linha().RecordCount(), 2);
    // A code that is not a number fails before the server is called.
    f.Edit2->SetText("A1");
    // The question is still asked, so the code is converted only after the clerk agrees. The
    // failure must leave the item in edit, so that the clerk can correct the code and go on.
    ui.ExpectMessageContaining("Deseja incluir").Answer(mrYes);
    EXPECT_ANY_THROW(f.SpeedButton2Click(f.SpeedButton2));
    ui.Verify();
    EXPECT_EQ(Itens().State(), dsEdit);
  });
}

// The link is held by the expense, which carries the id of the distribution row. Deleting the row
// therefore has to clear that id, or the expense would go on counting as distributed.
TEST_F(ItemDistribuicaoTest, DeletingATripExpenseRowFreesTheExpense) {
  Grava(50);
  server.exec(
      "INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada)"
      " SELECT 1, 7, max(id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_EQ(f.Q_Viagem_Despesa.RecordCount(), 1);
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    f.b_exc_obj_custo_empenhoClick(f.b_exc_obj_custo_empenho);
    ui.Verify();
  });
  // Read after the form has dropped its pending changes, so the result shows that the deletion and
  // the freed expense were both written by the delete button itself.
  EXPECT_EQ(S("SELECT coalesce(id_objeto_custo_item_entrada::text, 'livre') FROM norva_fis.cte_viagem_despesa"),
            "livre");
}

// ------------------------------------------------------------------------------- dialog

TEST_F(ItemDistribuicaoTest, TheAccountModesCheckTheTypedCode) {
  // The material is put in a group whose account is 4102 and which does not allow all consumption
  // accounts; mode A depends on this. Clearing the parents leaves no account with children, so
  // that rule cannot cause any of the refusals.
  server.exec(
      "INSERT INTO norva_mat.grupo (codigo_familia, codigo_grupo, codigo_empenho, permite_todas_contas_consumo)"
      " VALUES (1, 1, 4102, 0);"
      "UPDATE norva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material = 901;"
      "UPDATE norva_fis.conta_contabil SET codigo_conta_contabil_pai = NULL");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    // The mode follows from direct application and the unified chart. With both, only the group's
    // account passes, so 4101 is refused. With the chart alone, 4101 passes and 4103 fails for its
    // revenue group. With neither, the user's permission decides: 4101 has an empenho_conta row
    // and 4102 has none.
    const struct {
      const char* modo;
      int aplicacao, plano;
      const char* aceita;
      const char* recusa;
      const char* mensagem;
    } casos[] = {
        {"A", 1, 1, "4102", "4101",
         "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
         "material! Verifique o cadastro de Conta Contábil!"},
        {"B", 0, 1, "4101", "4103",
         "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
         "módulo financeiro! Verifique o cadastro de Conta Contábil!"},
        {"C", 0, 0, "4101", "4102",
         "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
         "ser "
         "um empenho financeiro! Verifique no cadastro de empenho!"},
    };
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.modo);
      // The configuration and the item's field change while the item form stays open. The dialog
      // must take both into account each time it opens, which the ModoConta check confirms.
      server.exec("UPDATE norva.config_norva SET plano_contas_unificado = " + std::to_string(caso.plano));
      Itens().FieldByName("APLICACAO_DIRETA").SetAsInteger(caso.aplicacao);
      ui.OnForm(Dialogo)
          .Do([&](TForm& form) {
            auto& d = dynamic_cast<TDialogo&>(form);
            EXPECT_EQ(d.ModoConta(), caso.modo[0]);
            d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsString(caso.aceita);
            // Assigning the field does not leave the edit, so the exit handler is called directly.
            // An accepted code gets its description, and a refused one warns and aborts.
            d.DBEdit2Exit(d.DBEdit2);
            EXPECT_FALSE(d.MainTable->FieldByName("DESCRICAO_EMPENHO").IsNull());
            d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsString(caso.recusa);
            EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
            d.Cancela();
          })
          .Click("B_Sair");
      // Although written after the script, this expectation is in place before the refusal,
      // because the script does not start until NovoRegistro opens the dialog.
      ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
      Dialog().NovoRegistro(f.Q_Objeto_Custo_Empenho);
      ui.Verify();
    }
  });
}

// Account 86 is added with a single cost object. With 81 having two and 82 having no cost centre,
// the three outcomes can be seen one after the other on the same row.
TEST_F(ItemDistribuicaoTest, TheAccountsCostObjectsFillLockOrClear) {
  server.exec(
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro,"
      " codigo_grupo_empenho, codigo_conta_contabil) VALUES (4106, 'UNICO', 1, 1, 1, 86);"
      "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
      " codigo_grupo_empenho, possui_centro_custo) VALUES (86, '4106', 'UNICO', 1, 1, 1);"
      "INSERT INTO norva_fis.conta_contabil_objeto_custo VALUES (86, 72)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item&) {
    TDialogo& d = Dialog();
    d.plano_contas_unificado = 1;
    // The account check writes the cost object into the current row, so a row has to be in insert
    // before it is called.
    Linha().Insert();
    d.verifica_conta_contabil(4106);
    EXPECT_EQ(Linha().FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 72) << "the account's only object";
    EXPECT_EQ(Linha().FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "DESOSSA");
    EXPECT_TRUE(d.DBEdit1->ReadOnly());
    EXPECT_FALSE(d.b_objeto_custo->Enabled());
    // Moving from 4106 to 4101 has to lift the lock left by the single object. The query behind
    // the object search then goes through the account's own list, so the clerk chooses between 71
    // and 72.
    d.verifica_conta_contabil(4101);
    EXPECT_FALSE(d.DBEdit1->ReadOnly()) << "several objects: typed among the account's";
    EXPECT_NE(d.SqlObjetosCusto(true).find("CONTA_CONTABIL_OBJETO_CUSTO"), std::string::npos);
    // The object 72 filled in earlier must not remain on an account without a cost centre, so the
    // field is cleared and locked again.
    d.verifica_conta_contabil(4102);
    EXPECT_TRUE(Linha().FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) << "no cost centre";
    EXPECT_TRUE(d.DBEdit1->ReadOnly());
    d.plano_contas_unificado = 0;
  });
}

TEST_F(ItemDistribuicaoTest, TheAssetAndFleetOrderLookups) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, codigo_objeto_custo) VALUES"
      " (9001, 10, 1, 'CAMINHAO BAU', 72), (9002, 11, 1, 'CAMINHAO VELHO', 71), (9003, 12, 5, 'DE OUTRA', 71);"
      "INSERT INTO norva_fro.equipamento (codigo_equipamento, id_bem, ativo_inativo, numero_placa) VALUES"
      " (1, 9001, 'A', 'ABC1D23'), (2, 9002, 'I', 'XYZ9K87'), (3, 9003, 'A', 'QWE1R23')");
  // The fixture pairs 4101 with object 71 alone. Asset 10 brings in object 72, which is checked as
  // soon as it is filled in, so that pair has to be permitted too.
  server.exec("INSERT INTO norva_ger.empenho_conta VALUES (4101, 72, 1)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item&) {
    TDialogo& d = Dialog();
    ui.OnForm(Dialogo)
        .Do([&](TForm&) {
          d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsFloat(4101);
          // Asset 12 exists and its equipment is active, but it belongs to company 5 and so counts
          // as not found. Asset 11 belongs to the right company, but its equipment is marked 'I'.
          const struct {
            const char* bem;
            const char* mensagem;
          } casos[] = {{"12", "ATENÇÃO: O Bem não foi localizado !"},
                       {"11", "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"}};
          d.DBEdit4->SetVisible(true);
          for (const auto& caso : casos) {
            SCOPED_TRACE(caso.bem);
            d.MainTable->FieldByName("CODIGO_BEM").SetAsString(caso.bem);
            ui.ExpectMessage(caso.mensagem).OfType(mtError);
            EXPECT_THROW(d.DBEdit4Exit(d.DBEdit4), EAbort);
            ui.Verify();
          }
          // The asset's cost object replaces the row's and is checked at once.
          d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(71);
          d.MainTable->FieldByName("CODIGO_BEM").SetAsString("10");
          d.DBEdit4Exit(d.DBEdit4);
          EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_BEM").AsString(), "CAMINHAO BAU");
          EXPECT_EQ(d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 72);
          EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "DESOSSA");
          // A fleet order needs the asset.
          d.MainTable->FieldByName("CODIGO_BEM").Clear();
          d.MainTable->FieldByName("NUM_OS_FROTAS").SetAsFloat(5);
          ui.ExpectMessage("É Necessário Infromar o Bem!").OfType(mtWarning);
          EXPECT_THROW(d.DBEdit6Exit(d.DBEdit6), EAbort);
          ui.Verify();
          d.MainTable->FieldByName("CODIGO_BEM").SetAsString("10");
          ui.ExpectMessage("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.").OfType(mtWarning);
          EXPECT_THROW(d.DBEdit6Exit(d.DBEdit6), EAbort);
          ui.Verify();
          EXPECT_TRUE(d.MainTable->FieldByName("NUM_OS_FROTAS").IsNull());
          d.DBEdit4->SetVisible(false);
          d.Cancela();
        })
        .Click("B_Sair");
    d.NovoRegistro(Linha());
    ui.Verify();
  });
}

// The category asks for both equipment and a maintenance order. The purchase chain from note 110
// leads to order 555, which the dialog can then propose for a new row.
TEST_F(ItemDistribuicaoTest, TheDialogFollowsTheCategoryAndLocksTripExpenseRows) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET informar_equipamento_item = 1, exige_os_mnt_aplicacao_direta = 1,"
      " tipo_os_aplicacao_direta = 'M';"
      "INSERT INTO norva_mat.ordem_compra_entregue VALUES (110, 77, 2026);"
      "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra) VALUES (77, 2026)"
      " ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_mat.processo_compra (id_processo_compra, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (1, 77, 2026);"
      "INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_processo_compra, sequencial_ordem_servico)"
      " VALUES (1, 1, 555);"
      "INSERT INTO norva_man.ordem_servico (sequencial_ordem_servico, descricao_ordem_servico) VALUES"
      " (555, 'TROCA DO MOTOR DA NORIA')");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    ui.OnForm(Dialogo)
        .Do([&](TForm& form) {
          auto& d = dynamic_cast<TDialogo&>(form);
          EXPECT_TRUE(d.DBEdit4->Visible()) << "the category names equipment";
          EXPECT_EQ(d.GroupBox1->Height(), 110);
          EXPECT_TRUE(d.grpManutencaoIndustrial->Visible());
          // 276 is the height without any extra group, as checked in the test for adding rows.
          // Each dialog opening has to work the size out from what is visible.
          EXPECT_EQ(d.Height(), 276 + d.grpManutencaoIndustrial->Height());
          EXPECT_EQ(d.MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").AsInteger(), 555) << "the first order";
          // The quantity agrees with the amounts in the fixture: 10 units at 100 make the item's
          // 1.000.
          EXPECT_EQ(d.MainTable->FieldByName("QUANTIDADE_OS_MANUTENCAO").AsFloat(), 10) << "the item's quantity";
          EXPECT_EQ(d.MainTable->FieldByName("DESC_ORDEM_SERVICO").AsString(), "TROCA DO MOTOR DA NORIA");
          // Order 999 is not one the note leads to. Unlike the fleet order, it raises no message;
          // leaving the edit just empties the field.
          d.MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(999);
          d.DBEditNROSExit(d.DBEditNROS);
          EXPECT_TRUE(d.MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").IsNull()) << "cleared without a word";
          d.Cancela();
        })
        .Click("B_Sair");
    Dialog().NovoRegistro(f.Q_Objeto_Custo_Empenho);
    ui.Verify();

    // A row made from a trip expense keeps its destination and amount.
    Grava(50);
    server.exec(
        "INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem,"
        " id_objeto_custo_item_entrada) SELECT 1, 7, max(id_objeto_custo_item_entrada)"
        " FROM norva_mat.objeto_custo_item_entrada");
    // The row and its link were written directly to the server, so the distribution is opened
    // again for the form to see that this row comes from a trip expense.
    f.AbreDistribuicao();
    ui.OnForm(Dialogo)
        .Do([](TForm& form) {
          auto& d = dynamic_cast<TDialogo&>(form);
          // The element type is spelled out because the list mixes edits and buttons, from which
          // no common type could be deduced. The maintenance order is left out of the list on
          // purpose: it stays open to change.
          for (TControl* c : std::initializer_list<TControl*>{d.DBEdit2, d.DBEdit1, d.DBEdit3, d.DBEdit4, d.b_empenho,
                                                              d.b_objeto_custo, d.b_equipamento})
            EXPECT_FALSE(c->Enabled()) << c->Name();
          EXPECT_TRUE(d.DBEditNROS->Enabled());
          d.Cancela();
        })
        .Click("B_Sair");
    Dialog().AlteraRegistro(f.Q_Objeto_Custo_Empenho);
    ui.Verify();
    // "Novo" stops when nothing is left.
    Grava(950);
    // With the earlier 50, the 950 uses up the item's 1.000. The totals have to be reopened to
    // show that nothing is left, since the row was added behind the form.
    f.Q_Total_Custo.Close();
    f.Q_Total_Custo.Open();
    ui.ExpectMessage("Não há mais Saldo a ser Distribuído!!!").OfType(mtWarning);
    EXPECT_THROW(Dialog().B_NovoClick(nullptr), EAbort);
    ui.Verify();
  });
}

// ------------------------------------------------------------------------------- picker

class DespesaViagemTest : public ItemDistribuicaoTest {
protected:
  // The base fixture has already created the accounts and objects named here. Expenses 3, 4 and 5
  // each miss a single condition, so a list holding just 1 and 2 proves the company, supplier and
  // not-yet-distributed filters one by one.
  DespesaViagemTest() {
    server.exec(
        "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao) VALUES (9001, 1, 1, 'CAMINHAO BAU');"
        "INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, quantidade,"
        " despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo, id_objeto_custo_item_entrada) VALUES"
        " (1, 7, 21, 100, 550.00, 9001, 81, 71, NULL),"   // listed
        " (2, 7, 21, 0, 80.00, 9001, 82, NULL, NULL),"    // listed
        " (3, 8, 21, 0, 10.00, 9001, 84, NULL, NULL),"    // an account of another company
        " (4, 8, 99, 0, 10.00, 9001, 81, NULL, NULL),"    // another supplier
        " (5, 8, 21, 0, 10.00, 9001, 81, NULL, 12345)");  // already distributed
  }
  // The picker as "Despesa" opens it: the script's steps run in it.
  void Despesa(const std::function<void(TF_Nota_Entrada_Detalhe_Item_Despesa&)>& passo) {
    // The picker's script is queued inside the item step, then the button opens the picker and
    // runs it. The usual clean-up of NoItem follows once the picker has closed.
    NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
      ui.OnForm("F_Nota_Entrada_Detalhe_Item_Despesa").Do([&](TForm& form) {
        passo(dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Despesa&>(form));
      });
      // An exception that leaves the button is swallowed here so that ui.Verify and the clean-up
      // still run. The tests therefore judge the result by the expectations inside passo and by
      // the data stored afterwards.
      try {
        f.btnDespesaClick(f.btnDespesa);
      } catch (const std::exception&) {}
      ui.Verify();
    });
  }
};

TEST_F(DespesaViagemTest, TheSelectedExpensesBecomeLinkedRowsWithTheEditedAmount) {
  Despesa([&](TF_Nota_Entrada_Detalhe_Item_Despesa& p) {
    EXPECT_EQ(p.Caption(), "Distribuição Financiera de Despesa");
    EXPECT_FALSE(p.B_Novo->Visible());
    // A failed ASSERT returns from this lambda alone, so it protects the steps below it but not
    // the checks made after Despesa returns.
    ASSERT_EQ(p.Q_ViagemDespesa.RecordCount(), 2) << "only the supplier's free expenses of the company's accounts";
    p.btnMarcarTodosImportarClick(nullptr);
    // The total of the ticked expenses is 550,00 + 80,00, taken before the first amount is
    // changed.
    EXPECT_EQ(p.lblTotal->Caption(), "630,00");
    p.Q_ViagemDespesa.First();
    // The edit changes the amount to be distributed in the picker's own row. Saving must use 500
    // for the distribution and leave the 550.00 of the trip expense as it was.
    p.Q_ViagemDespesa.Edit();
    p.Q_ViagemDespesa.FieldByName("DESPESA_VALOR").SetAsFloat(500);
    p.Q_ViagemDespesa.Post();
    p.btnGravarClick(p.btnGravar);
  });
  // Accounts 81 and 82 come back as commitments 4101 and 4102. The first expense brings its object
  // 71 along, and the second has none.
  EXPECT_EQ(Linhas(), "4101:71:500.00,4102:-:80.00");
  EXPECT_EQ(S("SELECT despesa_valor FROM norva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 1"), "550.00")
      << "the expense keeps its own amount";
  // The join counts expenses whose id leads to a row that exists. Expense 5 points to 12345, which
  // matches no row seeded here, so the 2 stands for the links just made.
  EXPECT_EQ(S("SELECT count(*) FROM norva_fis.cte_viagem_despesa d JOIN norva_mat.objeto_custo_item_entrada o"
              " ON o.id_objeto_custo_item_entrada = d.id_objeto_custo_item_entrada"),
            "2");
}

// The trigger lets the link of expense 1 through and fails on expense 2, so the error comes when
// part of the work has already been done.
TEST_F(DespesaViagemTest, AFailureOnTheSecondLinkWritesNothing) {
  server.exec(
      "CREATE OR REPLACE FUNCTION norva_fis.recusa_vinculo() RETURNS trigger LANGUAGE plpgsql AS"
      " $$BEGIN IF NEW.id_cte_viagem_despesa = 2 THEN RAISE EXCEPTION 'vinculo recusado'; END IF; RETURN NEW; END$$;"
      "CREATE TRIGGER recusa BEFORE UPDATE ON norva_fis.cte_viagem_despesa FOR EACH ROW"
      " EXECUTE FUNCTION norva_fis.recusa_vinculo()");
  Despesa([&](TF_Nota_Entrada_Detalhe_Item_Despesa& p) {
    p.btnMarcarTodosImportarClick(nullptr);
    EXPECT_ANY_THROW(p.btnGravarClick(p.btnGravar));
  });
  EXPECT_EQ(Linhas(), "") << "rows and links go together";
  // The 1 is expense 5, which was linked from the start. Had the link of expense 1 survived the
  // failure, the count would be 2.
  EXPECT_EQ(S("SELECT count(*) FROM norva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NOT NULL"), "1");
}

TEST_F(DespesaViagemTest, TheSearchRefusesANonNumberOnANumericColumnAndUnticks) {
  Despesa([&](TF_Nota_Entrada_Detalhe_Item_Despesa& p) {
    EXPECT_EQ(p.ComboCampo->Text(), "Cód. Veiculo");
    // All rows are ticked before any search, so that a tick of 0 after a successful search can
    // only come from the search itself.
    p.btnMarcarTodosImportarClick(nullptr);
    p.edPesquisa->SetText("abc");
    ui.ExpectMessage("Valor Inválido!").OfType(mtError);
    EXPECT_THROW(p.btnLocalizarClick(nullptr), EAbort);
    ui.Verify();
    // The text search finds part of a word whatever its case: "limp" matches LIMPEZA, the
    // description of account 82, so expense 2 is the one row left.
    p.ComboCampo->SetItemIndex(5);  // "Descrição Conta"
    p.edPesquisa->SetText("limp");
    p.btnLocalizarClick(nullptr);
    ASSERT_EQ(p.Q_ViagemDespesa.RecordCount(), 1);
    EXPECT_EQ(p.Q_ViagemDespesa.FieldByName("SELECIONADO").AsInteger(), 0) << "a search unticks";
    p.ComboCampo->SetItemIndex(8);  // "Valor Despesa", a numeric column
    // On a numeric column the text is taken as a number. 80 finds the expense of 80.00 and leaves
    // out the one of 550.00.
    p.edPesquisa->SetText("80");
    p.btnLocalizarClick(nullptr);
    EXPECT_EQ(p.Q_ViagemDespesa.RecordCount(), 1);
    // Nothing is saved in this test, so the picker has to be closed explicitly for the button that
    // opened it to return.
    p.Close();
  });
}

}  // namespace
