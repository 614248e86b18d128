// The note's financial cost distribution in the older detail form and its row dialog: the
// balance proposed and refused, the title buttons the balance locks, the user's rights and
// the approved titles, the row check, the apportionment table and the account a commitment
// implies.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Custo.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <string>

namespace {

// Each test starts from the rows this fixture seeds on top of DetalheTest and then follows one
// pattern. Abre() opens the form and NaNota() runs a body with one note current. Inside it, the
// dialogs and messages to come are announced to `ui` before the handler that raises them is
// called, because they are answered while that handler is still running. Results are read from the
// form's datasets and again from the server, so a row that only exists on screen does not pass as
// stored.
class DistribuicaoTest : public DetalheTest {
protected:
  // The seeds are chosen so that each rule has a row to hit. The account numbers 4101 to 4103
  // repeat the commitment codes, so one number can be read either way once the chart is unified.
  // Account 85 is the parent of the others and so not of the last level; 82 takes no cost object;
  // 81 allows only 71. Commitment 4103 belongs to the revenue group, and cost object 73 is
  // inactive though linked. The employee's username is the upper-cased session user, which ties
  // the user's rights to the test's own connection.
  DistribuicaoTest() {
    server.exec(
        "UPDATE norva.config_norva SET data_sistema_custo_ne = current_date - 30, aprovacao_pagamento = 1,"
        " plano_contas_unificado = 0;"
        "INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'DESPESAS', 'D'),"
        " (2, 'RECEITAS', 'R');"
        "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
        "codigo_grupo_empenho,"
        " codigo_conta_contabil) VALUES (4101, 'MANUTENCAO', 1, 1, 1, 81), (4102, 'LIMPEZA', 1, 1, 1, NULL),"
        " (4103, 'RECEITA', 1, 1, 2, NULL);"
        "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa,"
        " possui_centro_custo, codigo_conta_contabil_pai) VALUES"
        " (81, '4101', 'MANUTENCAO', 1, 1, 1, 85), (82, '4102', 'LIMPEZA', 1, 1, 0, 85),"
        " (83, '4103', 'RECEITA', 1, 1, 1, 85), (85, '4105', 'SINTETICA', 1, 1, 1, NULL);"
        "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
        " (71, 'ABATE', 1), (72, 'DESOSSA', 1), (73, 'INATIVO', 0);"
        "INSERT INTO norva_fis.conta_contabil_objeto_custo VALUES (81, 71);"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, permite_excluir_distrib_fin,"
        " alterar_distribuicao) VALUES (901, 'CONFERENTE', upper(session_user::text), 1, 0);"
        "INSERT INTO norva_ger.objeto_custo_funcionario VALUES (71, 901), (72, 901), (73, 901);"
        "INSERT INTO norva_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa) VALUES"
        " (4101, 71, 1), (4101, 73, 1), (4102, 72, 1), (4103, 71, 1)");
  }
  // Dereferences the pointer with no check. The row check test uses it without any button having
  // opened the dialog, so the object has to exist as soon as the note is current.
  TF_Nota_Entrada_Detalhe_Custo& Dialogo() { return *detalhe->DialogoCusto(); }
  // The dialog on the next row: the value proposed, then the commitment and cost object as a
  // clerk leaves them, stored with "Grava".
  void Linha(double proposto, double valor, int empenho, int objeto) {
    // Only announces what will be done; nothing runs until the test calls the button's handler. By
    // then Linha has returned, so the values are captured by copy, and references to its
    // parameters would dangle.
    ui.OnForm("F_Nota_Entrada_Detalhe_Custo")
        .Do([=, this](TForm&) {
          TQuery& l = detalhe->Q_DistribuicaoCusto;
          EXPECT_DOUBLE_EQ(l.FieldByName("VALOR").AsFloat(), proposto) << "the whole balance is proposed";
          l.FieldByName("VALOR").SetAsFloat(valor);
          l.FieldByName("CODIGO_EMPENHO").SetAsInteger(empenho);
          // Setting a field from code does not leave the edit, so the exit handlers are called by
          // hand. The commitment goes first because the cost object is checked against the
          // commitment already in the row.
          Dialogo().DBEdit2Exit(Dialogo().DBEdit2);
          l.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(objeto);
          Dialogo().DBEdit1Exit(Dialogo().DBEdit1);
        })
        .Click("B_Grava");
  }
  // Reads the total as the form last opened it and does not refresh it, so a test sees a new
  // balance only after the form itself has reopened the query.
  double ADistribuir() { return detalhe->Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(); }
  // Takes ready-made VALUES tuples in the order of the column list below. The last one is the
  // approval state: NULL for none, 'A' or 'V' for a title that restricts the distribution.
  void Titulos(const std::string& linhas) {
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
        " sequencial_nota_entrada, numero_titulo, valor, origem, situacao_aprovacao) VALUES " +
        linhas);
  }
};

// The note is worth 100. The first row takes 60 and leaves 40, the second is offered exactly 40
// and leaves 0, and the third attempt meets the warning instead of the dialog.
TEST_F(DistribuicaoTest, RowsTakeTheBalanceUntilNoneIsLeftAndTheBalanceLocksTheTitles) {
  Abre();
  NaNota(101, [&](TQuery&) {
    Linha(100, 60, 4101, 71);
    detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto);
    // Read from the server, so it also shows that "Grava" wrote the row. Account 81 was never
    // typed: it is the codigo_conta_contabil of commitment 4101.
    EXPECT_EQ(S("SELECT valor || '|' || origem || '|' || codigo_conta_contabil FROM norva_mat.nota_entrada_custo"),
              "60.00|M|81")
        << "the commitment's own account is the row's";
    EXPECT_DOUBLE_EQ(ADistribuir(), 40);
    EXPECT_FALSE(detalhe->b_add_vencimento->Enabled()) << "titles wait for the whole value";
    EXPECT_FALSE(detalhe->Exclui2->Enabled());
    // The lock is on the title commands only; the grid has to stay usable while a balance is left.
    EXPECT_TRUE(detalhe->DBGrid2->Enabled());

    Linha(40, 40, 4102, 72);
    detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto);
    EXPECT_DOUBLE_EQ(ADistribuir(), 0);
    EXPECT_TRUE(detalhe->b_add_vencimento->Enabled());
    EXPECT_TRUE(detalhe->b_exclui_vencimento->Enabled());

    // No dialog is announced for this click: with the balance at 0 the handler must stop at the
    // warning, and the count below confirms that no third row was written.
    ui.ExpectMessage("Não há mais Saldo a ser Distribuído!!!").OfType(mtWarning);
    detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto);
  });
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada_custo"), "2");
}

// The title buttons by the balance: locked while something is left; with nothing left, open on
// an open note (modify alone when titles are obligatory-locked), none of them for a fixed-asset
// credit category; untouched before the cost system's start.
TEST_F(DistribuicaoTest, TheBalanceDecidesTheTitleButtons) {
  struct Caso {
    double distribuido;
    int obrigatorio;     // vObrigatorioTituloPagar
    int credito;         // v_credito_icms_ativo_permanente
    const char* inicio;  // the cost system's start
    bool adiciona, modifica, exclui;
  };
  // The note's value is 100, so 60 leaves 40 and locks everything, while 100 leaves 0 and hands
  // the decision to the other two flags. The last case also leaves 40, but the system starts
  // today, after the note's entry, so the balance must not touch the buttons.
  const Caso casos[] = {
      {60, 0, 0, "current_date - 30", false, false, false}, {100, 0, 0, "current_date - 30", true, true, true},
      {100, 2, 0, "current_date - 30", false, true, false}, {100, 0, 1, "current_date - 30", false, false, false},
      {60, 0, 0, "current_date", true, true, true},  // untouched: as they were set before
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.distribuido << " " << c.obrigatorio << " " << c.credito << " " << c.inicio);
    // The old row is deleted first, both to free id 1 for the next case and because the balance
    // must come from this one row. The start is an SQL expression evaluated by the server, so the
    // cases do not depend on a fixed calendar date.
    server.exec(std::string("UPDATE norva.config_norva SET data_sistema_custo_ne = ") + c.inicio +
                "; DELETE FROM norva_mat.nota_entrada_custo;"
                " INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor)"
                " VALUES (1, 101, " +
                std::to_string(c.distribuido) + ")");
    NaNota(101, [&](TQuery&) {
      detalhe->vObrigatorioTituloPagar = c.obrigatorio;
      detalhe->v_credito_icms_ativo_permanente = c.credito;
      // All three start enabled, so a disabled button afterwards was locked by ReabreTotalCusto.
      // In the untouched case the same start shows that the call left them alone.
      for (TSpeedButton* b : {detalhe->b_add_vencimento, detalhe->b_modifica_vencimento, detalhe->b_exclui_vencimento})
        b->SetEnabled(true);
      detalhe->ReabreTotalCusto();
      EXPECT_EQ(detalhe->b_add_vencimento->Enabled(), c.adiciona);
      EXPECT_EQ(detalhe->Adiciona2->Enabled(), c.adiciona);
      EXPECT_EQ(detalhe->b_modifica_vencimento->Enabled(), c.modifica);
      EXPECT_EQ(detalhe->b_exclui_vencimento->Enabled(), c.exclui);
    });
  }
}

// Two separate reasons for refusing or allowing a row. With the start set to today the note is
// older than the cost system and only the warning appears. With no start date and a note worth 0,
// the dialog must open although the balance is 0, so an empty balance alone is not what refuses a
// row.
TEST_F(DistribuicaoTest, ANoteBeforeTheCostSystemGetsNoRowAndANoteWorthNothingMay) {
  server.exec("UPDATE norva.config_norva SET data_sistema_custo_ne = current_date");
  Abre();
  ui.ExpectMessage("Data de Entrada menor que a Data do Sistema de Custo!!!").OfType(mtWarning);
  NaNota(101, [&](TQuery&) { detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto); });
  server.exec(
      "UPDATE norva.config_norva SET data_sistema_custo_ne = NULL;"
      "UPDATE norva_mat.nota_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 101");
  // The note's value and the start date were changed on the server behind the open form, so the
  // form is opened again before the note is used.
  Reabre();
  NaNota(101, [&](TQuery&) {
    // Both the proposal and the stored value are 0, unlike the fully distributed note of the first
    // test, where a balance of 0 is refused.
    Linha(0, 0, 4101, 71);
    detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto);
  });
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 101"), "1");
}

// Entering the financial tab saves the note, lets the server write its freight rows and shows
// the distribution as stored.
TEST_F(DistribuicaoTest, TheFinancialTabShowsTheDistributionAsStored) {
  Abre();
  NaNota(101, [&](TQuery&) {
    EXPECT_TRUE(detalhe->Q_DistribuicaoCusto.IsEmpty());
    // Written behind the form's back after the dataset was seen empty, so the row found below can
    // only come from a reload done on entering the tab.
    server.exec(
        "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
        " codigo_empenho, valor, origem) VALUES (1, 101, 4101, 30, 'A')");
    detalhe->PageControl1->SetActivePage(detalhe->TabSheetCusto);
    // The change handler is called explicitly after the page is set; it is what reloads the rows
    // and the total. Of 100, the stored 30 leave 70.
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_TRUE(detalhe->GrCusto->Visible());
    EXPECT_EQ(detalhe->Q_DistribuicaoCusto.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(ADistribuir(), 70);
  });
}

// Changing: rows of the items' distribution and server rows are refused first; then the user's
// rights, and with payment approval the approved or visaed titles from the current one on
// (titles of origin "P" never block).
TEST_F(DistribuicaoTest, ChangingFollowsTheRowsOriginTheRightsAndTheApprovedTitles) {
  // Rows 1 and 3 both have origin 'M'. Row 3 counts as the items' distribution only because
  // objeto_custo_item_entrada holds a row with the same note and commitment 4103. Row 2 is the
  // server row, by its origin 'A'.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
      " codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (1, 101, 4101, 71, 30, 'M'),"
      " (2, 101, 4102, 72, 20, 'A'), (3, 101, 4103, 71, 10, 'M');"
      "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
      " codigo_empenho, valor) VALUES (1, 101, 4103, 10)");
  Titulos("(1, 1, 21, 101, '1', 50, 'M', NULL), (2, 1, 21, 101, '2', 50, 'M', 'A')");
  struct Caso {
    const char* quando;
    int linha;             // the current distribution row
    int titulo;            // the current title
    const char* permite;   // PERMITE_EXCLUIR_DISTRIB_FIN
    const char* alterar;   // ALTERAR_DISTRIBUICAO
    const char* origem2;   // origin of the approved title 2
    const char* mensagem;  // empty: the dialog opens
  };
  // The first two cases give the user the right to change and still expect the message about the
  // row, which fixes the order of the checks. In "no right" the second right is granted and does
  // not make up for the missing first one. Title 1 is never approved, so a refusal with title 1
  // current proves that the walk went on to title 2.
  const Caso casos[] = {
      {"item's distribution", 3, 1, "1", "0", "M",
       "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor,"
       " altere a distribuição pelo item !"},
      {"server row", 2, 1, "1", "0", "M",
       "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\r\n"
       "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"},
      {"no right", 1, 1, "0", "1", "M", "Usuário não possui permissão para alterar a Distribuição Financeira !"},
      {"approved later title", 1, 1, "1", "0", "M",
       "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
      {"approved title of origin P", 1, 1, "1", "0", "P", ""},
      {"may change approved", 1, 1, "1", "1", "M", ""},
      {"walk starts at the current title", 1, 2, "1", "0", "M",
       "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quando);
    // The employee update has no WHERE and so changes the rights of all employees in the table;
    // the title update touches title 2 alone. Both run before NaNota, so the note is entered with
    // the case's data in place.
    server.exec(std::string("UPDATE norva_rh.funcionario SET permite_excluir_distrib_fin = ") + c.permite +
                ", alterar_distribuicao = " + c.alterar + "; UPDATE norva_fin.titulo_pagar SET origem = '" + c.origem2 +
                "' WHERE sequencial_titulo_pagar = 2");
    // Set only by the dialog's own step. Where a message is expected no dialog is announced, and
    // the flag must stay false.
    bool abriu = false;
    if (*c.mensagem)
      ui.ExpectMessage(c.mensagem).OfType(mtInformation);
    else
      ui.OnForm("F_Nota_Entrada_Detalhe_Custo").Do([&](TForm&) { abriu = true; }).Close();
    NaNota(101, [&](TQuery&) {
      // The handler judges the current row and the current title, so both cursors are placed
      // before the call. A failed ASSERT leaves only this lambda; the rest of the loop body still
      // runs.
      ASSERT_TRUE(detalhe->Q_DistribuicaoCusto.Locate("ID_NOTA_ENTRADA_CUSTO", Variant(double(c.linha))));
      ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(double(c.titulo))));
      detalhe->b_ModificaCustoClick(detalhe->b_ModificaCusto);
    });
    EXPECT_EQ(abriu, !*c.mensagem);
  }
}

// Here the visaed title 2 comes after title 1. Changing a row with title 1 current would be
// refused because of it, while deleting is allowed, since only the current title is looked at.
TEST_F(DistribuicaoTest, DeletingLooksOnlyAtTheCurrentTitleAndAServerRowCannotBeDeleted) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
      " codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (1, 101, 4101, 71, 30, 'M'),"
      " (2, 101, 4102, 72, 20, 'A')");
  Titulos("(1, 1, 21, 101, '1', 50, 'M', NULL), (2, 1, 21, 101, '2', 50, 'M', 'V')");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& linhas = detalhe->Q_DistribuicaoCusto;
    ASSERT_TRUE(linhas.Locate("ID_NOTA_ENTRADA_CUSTO", Variant(2.0)));
    // Nothing was clicked: moving to the row is enough to lock the button and its menu item, and
    // moving to row 1 opens them again.
    EXPECT_FALSE(detalhe->b_ExcluiCusto->Enabled()) << "a server row";
    EXPECT_FALSE(detalhe->MenuItem5->Enabled());
    ASSERT_TRUE(linhas.Locate("ID_NOTA_ENTRADA_CUSTO", Variant(1.0)));
    EXPECT_TRUE(detalhe->b_ExcluiCusto->Enabled());

    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(2.0)));
    ui.ExpectMessage(
        "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou"
        " Vistados !");
    detalhe->b_ExcluiCustoClick(detalhe->b_ExcluiCusto);

    // Same row and same rights as in the refusal above; only the current title differs. Row 1 with
    // its 30 goes, row 2 with 20 stays, so 80 of the 100 are left to distribute.
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(1.0)));
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    detalhe->b_ExcluiCustoClick(detalhe->b_ExcluiCusto);
    EXPECT_DOUBLE_EQ(ADistribuir(), 80);
  });
  EXPECT_EQ(S("SELECT string_agg(id_nota_entrada_custo::text, ',') FROM norva_mat.nota_entrada_custo"), "2");
  server.exec("UPDATE norva_rh.funcionario SET permite_excluir_distrib_fin = 0");
  ui.ExpectMessage("Usuário não possui permissão para excluir a Distribuição Financeira !");
  NaNota(101, [&](TQuery&) {
    // The row left is the server row, which keeps the button locked. It is enabled by hand so that
    // the missing right is what answers the click.
    detalhe->b_ExcluiCusto->SetEnabled(true);
    detalhe->b_ExcluiCustoClick(detalhe->b_ExcluiCusto);
  });
}

// The row check before a row is stored, without and with the unified chart of accounts. With
// the unified chart a new row takes its account's cost object, so the account's own rules are
// seen on a stored row whose commitment stays.
TEST_F(DistribuicaoTest, TheRowCheckRefusesWhatTheUserOrTheAccountDoesNotAllow) {
  struct Caso {
    int unificado;
    int empenho;
    int objeto;            // 0: none
    const char* conta;     // the row's CONTA; empty: none
    const char* mensagem;  // empty: stored
  };
  // With the separate chart, 4101 is linked to 71 and 73 but not to 72, and 4105 is an account
  // with children. With the unified chart the same codes are judged as accounts: 4101 requires its
  // one allowed object 71, so both none and 72 fail, while 4102 takes none, so 72 fails and an
  // empty one is stored.
  const Caso casos[] = {
      {0, 4101, 71, "", ""},
      {0, 4101, 72, "", "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"},
      {0, 4103, 71, "", "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
      {0, 4101, 71, "9999", "Conta Contábil inválida !"},
      {0, 4101, 71, "4105", "Conta Contábil não é do último nível !"},
      {1, 4101, 71, "", ""},
      {1, 4101, 0, "", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
      {1, 4101, 72, "", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
      {1, 4102, 72, "",
       "Objeto de Custo não Permitido! A Conta Contábil 4102 não requer Objeto de Custo! Verifique o Cadastro de Plano"
       " de Contas !"},
      {1, 4102, 0, "", ""},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "unificado " << c.unificado << ", empenho " << c.empenho << ", objeto "
                                    << c.objeto << ", conta " << c.conta);
    const bool guardada = c.unificado == 1;
    // The row is put on the server with the case's values already in it, so it never goes through
    // the defaulting of a new row, which would replace the cost object under test.
    if (guardada)
      server.exec(
          "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
          " codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (9, 101, " +
          std::to_string(c.empenho) + ", " + (c.objeto ? std::to_string(c.objeto) : "NULL") + ", 10, 'M')");
    if (*c.mensagem) ui.ExpectMessage(c.mensagem);
    NaNota(101, [&](TQuery&) {
      // Set on the dialog object directly; the configuration on the server stays at 0. The row
      // check therefore has to take the mode from this member.
      Dialogo().plano_contas_unificado = c.unificado;
      TQuery& l = detalhe->Q_DistribuicaoCusto;
      if (guardada) {
        ASSERT_TRUE(l.Locate("ID_NOTA_ENTRADA_CUSTO", Variant(9.0)));
        // Edit without touching the commitment: Post runs the check, and the cost object stays as
        // stored.
        l.Edit();
      } else {
        l.Insert();
        l.FieldByName("CODIGO_EMPENHO").SetAsInteger(c.empenho);
        if (c.objeto) l.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(c.objeto);
      }
      if (*c.conta) l.FieldByName("CONTA").SetAsString(c.conta);
      if (*c.mensagem) {
        // The check shows its message and then aborts the Post with EAbort. The row is still being
        // edited at that point, so it is cancelled before the note is left.
        EXPECT_THROW(l.Post(), EAbort);
        l.Cancel();
      } else {
        EXPECT_NO_THROW(l.Post());
        // The accepted row is still pending in the dataset; dropping it keeps it from being
        // written when the note is left.
        l.CancelUpdates();
      }
    });
    // Clears the table so that id 9 can be inserted again and the next case starts without rows.
    server.exec("DELETE FROM norva_mat.nota_entrada_custo");
  }
}

// The balance is the whole 100, so the percentages 33.33 and 66.67 turn into the same figures as
// values and together leave exactly 0.
TEST_F(DistribuicaoTest, TheApportionmentTableFillsTheBalanceOnlyWhenConfirmed) {
  server.exec(
      "INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (5, 'ADMINISTRATIVO');"
      "INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
      " codigo_objeto_custo, percentual) VALUES (1, 5, 4101, 71, 33.33), (2, 5, 4102, 72, 66.67)");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->SpeedButton3Click(nullptr);  // no table: nothing asked
    detalhe->Edit2->SetText("5");
    // Setting the text does not look the table up; leaving the edit does. The name found is then
    // used in the question below.
    detalhe->Edit2Exit(detalhe->Edit2);
    EXPECT_EQ(detalhe->Label39->Caption(), "ADMINISTRATIVO");
    ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ADMINISTRATIVO?").Answer(mrNo);
    detalhe->SpeedButton3Click(nullptr);
    // Answering no must leave the dataset untouched, so the two rows counted after the second
    // question come from that one confirmation.
    EXPECT_TRUE(detalhe->Q_DistribuicaoCusto.IsEmpty());
    ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ADMINISTRATIVO?").Answer(mrYes);
    detalhe->SpeedButton3Click(nullptr);
    EXPECT_EQ(detalhe->Q_DistribuicaoCusto.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(ADistribuir(), 0);
    detalhe->Edit2->SetText("77");
    detalhe->Edit2Exit(detalhe->Edit2);
    EXPECT_EQ(detalhe->Label39->Caption(), "") << "an unknown table";
  });
  EXPECT_EQ(S("SELECT string_agg(valor::text, ',' ORDER BY valor) FROM norva_mat.nota_entrada_custo"), "33.33,66.67");
}

// With the unified chart the commitment is an account number: an account with one cost object
// fills and locks it, one with none clears and locks it; only for a new row or a changed code.
TEST_F(DistribuicaoTest, TheUnifiedChartLetTheAccountDecideTheCostObject) {
  // Set before the form is opened, so that the form and its dialog start in the unified mode.
  server.exec("UPDATE norva.config_norva SET plano_contas_unificado = 1");
  Abre();
  NaNota(101, [&](TQuery&) {
    ui.OnForm("F_Nota_Entrada_Detalhe_Custo")
        .Do([&](TForm&) {
          TF_Nota_Entrada_Detalhe_Custo& d = Dialogo();
          TQuery& l = detalhe->Q_DistribuicaoCusto;
          EXPECT_EQ(d.Label2->Caption(), "Conta Contábil");
          EXPECT_FALSE(d.Panel1->Visible());
          // Account 4101 is linked to cost object 71 alone, so leaving the field fills in the
          // object and its description and takes the choice away.
          l.FieldByName("CODIGO_EMPENHO").SetAsInteger(4101);
          d.DBEdit2Exit(d.DBEdit2);
          EXPECT_EQ(l.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 71);
          EXPECT_EQ(l.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "ABATE");
          EXPECT_FALSE(d.b_ObjetoCusto->Enabled());
          EXPECT_TRUE(d.DBEdit1->ReadOnly());
          // Account 4102 does not use cost objects, so the 71 filled in a moment ago must be
          // removed and not merely locked.
          l.FieldByName("CODIGO_EMPENHO").SetAsInteger(4102);
          d.DBEdit2Exit(d.DBEdit2);
          EXPECT_TRUE(l.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
          EXPECT_FALSE(d.b_ObjetoCusto->Enabled());
          ui.ExpectMessage(
              "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada"
              " como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!");
          // The account 4103 exists and is active; what sets the code apart is its commitment's
          // group of type 'R'. The message is the general one about the account, followed by the
          // abort.
          l.FieldByName("CODIGO_EMPENHO").SetAsInteger(4103);
          EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort) << "a revenue group";
          // Back to a valid code, because "Grava" follows. The object was emptied by 4102, so the
          // 71 stored in the end shows that the changed code filled it again.
          l.FieldByName("CODIGO_EMPENHO").SetAsInteger(4101);
          d.DBEdit2Exit(d.DBEdit2);
        })
        .Click("B_Grava");
    detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto);
  });
  EXPECT_EQ(S("SELECT codigo_empenho || '|' || codigo_objeto_custo FROM norva_mat.nota_entrada_custo"), "4101|71");
}

// The row dialog's commitment lookup offers the user's expense commitments of the note's company;
// the one chosen is written and checked as if typed.
TEST_F(DistribuicaoTest, TheCommitmentLookupOffersTheUsersExpenseCommitments) {
  // The lookup works through this global form, so the test creates it. It is freed and the pointer
  // reset at the end, so that no later test finds a pointer to a destroyed form.
  Application->CreateForm(F_PesquisaGlobal2);
  Abre();
  NaNota(101, [&](TQuery&) {
    // The first step opens the search form and returns only once that is closed, so the second
    // step already sees the commitment chosen there. Cancelling the row lets the dialog close
    // without storing anything.
    ui.OnForm("F_Nota_Entrada_Detalhe_Custo")
        .Do([&](TForm&) { Dialogo().b_empenho->Click(); })
        .Do([&](TForm&) {
          TQuery& l = detalhe->Q_DistribuicaoCusto;
          EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsInteger(), 4102);
          EXPECT_EQ(l.FieldByName("DESCRICAO_EMPENHO").AsString(), "LIMPEZA");
          l.Cancel();
        })
        .Close();
    ui.OnForm("F_PesquisaGlobal2")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal2->Query;
          // The user holds cost objects 71 and 72, which reach 4101, 4102 and also 4103. The last
          // is left out by its revenue group and not by a missing right.
          EXPECT_EQ(q.RecordCount(), 2) << "not the revenue commitment";
          // The search query names its columns by their displayed titles, so the key is located
          // under that text.
          ASSERT_TRUE(q.Locate("Código Empenho", Variant(4102.0)));
        })
        .Click("B_OK");
    detalhe->b_AdicionaCustoClick(detalhe->b_AdicionaCusto);
  });
  F_PesquisaGlobal2->Free();
  F_PesquisaGlobal2 = nullptr;
}

// The note's own account (the "Contábil" sub-tab and the header rules read it): one allowed cost
// object becomes the note's and is locked; an account without cost objects empties and locks it.
TEST_F(DistribuicaoTest, TheNotesAccountDecidesItsCostObject) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    struct Caso {
      int empenho;
      const char* objeto;  // the note's cost object afterwards
      bool livre;          // the cost-object button enabled
    };
    // The free case comes last on purpose of order: after two locked ones it shows that the button
    // and the edit are opened again. Account 4103 uses cost objects but has none linked, so
    // nothing is imposed.
    for (const Caso c : {Caso{4101, "71", false}, Caso{4102, "", false}, Caso{4103, "71", true}}) {
      SCOPED_TRACE(c.empenho);
      // Every case starts from 71, so the empty result for 4102 proves a clearing, and the 71
      // after 4103 proves that the value was left as it was.
      nota.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(71);
      detalhe->verifica_conta_contabil(c.empenho);
      EXPECT_EQ(nota.FieldByName("CODIGO_OBJETO_CUSTO").AsString(), c.objeto);
      EXPECT_EQ(detalhe->b_objeto_custo->Enabled(), c.livre);
      EXPECT_EQ(detalhe->DBEdit24->ReadOnly(), !c.livre);
    }
  });
}

// The two rows have the same commitment and cost object and differ in their note. Note 101 allows
// the edits that provoke the refusals; on note 104 the dialog still opens, but its buttons for
// saving, adding and looking up are disabled.
TEST_F(DistribuicaoTest, TheRowDialogChecksTheCostObjectForTheUserAndIsReadOnlyOnAClosedNote) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
      " codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (1, 101, 4101, 71, 30, 'M'),"
      " (2, 104, 4101, 71, 40, 'M')");
  Abre();
  ui.OnForm("F_Nota_Entrada_Detalhe_Custo")
      .Do([&](TForm&) {
        TF_Nota_Entrada_Detalhe_Custo& d = Dialogo();
        TQuery& l = detalhe->Q_DistribuicaoCusto;
        EXPECT_EQ(d.Label2->Caption(), "Empenho");
        EXPECT_TRUE(d.B_Grava->Enabled());
        // Each refusal puts the focus back into its field, so a field is made right again
        // before the next one is left.
        ui.ExpectMessage("Conta contábil não cadastrada ou inativa!");
        l.FieldByName("CONTA").SetAsString("4199");
        EXPECT_THROW(d.DBEdit3Exit(d.DBEdit3), EAbort);
        l.FieldByName("CONTA").SetAsString("4101");
        ui.ExpectMessage("Objeto de Custo não esta Ativo!!");
        // Object 73 is linked both to the commitment and to the user, so its inactive flag is the
        // only thing left that can refuse it.
        l.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(73);
        EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
        ui.ExpectMessage("Objeto Custo não cadastrado ou não permitido para o usuário!");
        // Object 72 is active and belongs to the user, but is linked to 4102 and not to the row's
        // 4101.
        l.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(72);
        EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort) << "not linked to the row's commitment";
        l.Cancel();
      })
      .Close();
  NaNota(101, [&](TQuery&) { detalhe->b_ModificaCustoClick(detalhe->b_ModificaCusto); });
  // Announced only after the first dialog has been closed, so each expectation meets the dialog of
  // its own note.
  ui.OnForm("F_Nota_Entrada_Detalhe_Custo")
      .Do([&](TForm&) {
        EXPECT_FALSE(Dialogo().B_Grava->Enabled());
        EXPECT_FALSE(Dialogo().B_Novo->Enabled());
        EXPECT_FALSE(Dialogo().b_empenho->Enabled());
      })
      .Close();
  NaNota(104, [&](TQuery&) { detalhe->b_ModificaCustoClick(detalhe->b_ModificaCusto); });
}

}  // namespace

namespace {

// The commitment of an order's purchase requests: the first request (by key) that names one.
TEST_F(DistribuicaoTest, AnOrdersCommitmentIsItsFirstRequestsThatNamesOne) {
  // Item 1 comes first, but its requests are 6, without a commitment, and 7 with 4101. Request 5
  // belongs to item 2 and has the lowest key, so the result is 4102: requests are ordered by their
  // own key across the order's items.
  server.exec(
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra) VALUES"
      " (1, 77, 2026), (2, 77, 2026), (3, 78, 2026);"
      "INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_empenho) VALUES"
      " (5, 2, 4102), (6, 1, NULL), (7, 1, 4101), (8, 3, NULL)");
  EXPECT_EQ(S("SELECT norva_mat.f_empenho_solicitacao(77, 2026)"), "4102");
  // The order exists, but its single request names no commitment, so the function yields null;
  // coalesce turns that into text that can be compared.
  EXPECT_EQ(S("SELECT coalesce(norva_mat.f_empenho_solicitacao(78, 2026)::text, 'nulo')"), "nulo");
  // The same number in another year finds nothing, so the year is part of the order's identity.
  EXPECT_EQ(S("SELECT coalesce(norva_mat.f_empenho_solicitacao(77, 2025)::text, 'nulo')"), "nulo");
}

}  // namespace
