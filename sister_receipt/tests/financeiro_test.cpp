// The note's financial distribution over the demo day: the cost-system date, the balance, the
// remaining value proposed, the rights to change and delete, the rows that come from the
// items, the cost dialog's checks and the apportionment table.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheCusto.h"

#include "platform/base/exceptions.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

class FinanceiroIrmaTest : public NotasIrmaTest {
protected:
  // One text per note, such as "41001/4501/111870/M, 41001/4502/74580/M": commitment, cost object,
  // amount and origin, in the order of the row ids. A note with no rows gives an empty text. A row
  // with a null in one of the four columns would drop out, because string_agg skips nulls.
  std::string Linhas(int chave) {
    return Valor(
        "SELECT coalesce(string_agg(codigo_empenho || '/' || codigo_objeto_custo || '/' || valor || '/' || origem,"
        " ', ' ORDER BY id_nota_entrada_custo), '') FROM norva_mat.nota_entrada_custo"
        " WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
  }
  // On "Financeiro" of note `chave`: runs `comandos`, then closes the detail.
  void NoFinanceiro(int chave, const std::function<void(recv::testing::FormScript&)>& comandos) {
    Abre();
    NaNota(chave, [&](recv::testing::FormScript& s) {
      // The tab is chosen first and the detail is closed right after comandos. A test that takes a
      // row away therefore puts one back in its last step, so that the note is fully distributed
      // when it closes.
      s.SelectTab("PageControl1", "TabSheet9");
      comandos(s);
      s.Close();
    });
    ui.Verify();
  }
};

TEST_F(FinanceiroIrmaTest, AddingAndTheTableRefuseEntriesBeforeTheCostSystemAndAFullDistribution) {
  // A cost-system date of tomorrow lies after the entry date of the note. Both ways of adding are
  // tried, the button and the table code with SpeedButton12, hence the same warning twice.
  server.exec("UPDATE norva.config_norva SET data_sistema_custo_ne = current_date + 1, plano_contas_unificado = 1");
  NoFinanceiro(89012, [&](recv::testing::FormScript& s) {
    ui.ExpectMessage("Data de Entrada menor que a Data do Sistema de Custo!!!").OfType(mtWarning);
    ui.ExpectMessage("Data de Entrada menor que a Data do Sistema de Custo!!!").OfType(mtWarning);
    s.Click("b_AdicionaCusto").Type("Edit2", "4501").Click("SpeedButton12");
  });
  // Back to an early date, so that the entry passes that check and reaches the next one. Note
  // 89001 is fully distributed, which is what stops it now.
  server.exec("UPDATE norva.config_norva SET data_sistema_custo_ne = DATE '2024-01-01'");
  NoFinanceiro(89001, [&](recv::testing::FormScript& s) {
    ui.ExpectMessage("Não há mais Saldo a ser Distribuído!!!").OfType(mtWarning);
    s.Click("b_AdicionaCusto");
  });
  EXPECT_EQ(Linhas(89012), "41002/4503/3400/M");
}

// What is left of the note is proposed; the clerk types the destination and saves.
TEST_F(FinanceiroIrmaTest, ANewRowProposesWhatIsLeftAndIsSavedWithItsDestination) {
  // The deleted row held 74580 of the note's 186450; the 111870 still distributed leave exactly
  // that to propose.
  server.exec("DELETE FROM norva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 89002");
  NoFinanceiro(89001, [&](recv::testing::FormScript& s) {
    // The dialog's script is registered before the click that opens it. Moving the focus after
    // typing makes the form look up the code just entered, which is why the steps alternate Type
    // and Focus.
    ui.OnForm("F_NotasEntradaDetalheCusto")
        .Do([](TForm&) { EXPECT_EQ(Texto(*F_NotasEntradaDetalheCusto->MainTable, "VALOR"), "74580"); })
        .Type("DBEdit2", "41001")
        .Focus("DBEdit1")
        .Type("DBEdit1", "40001")
        .Focus("DBEdit4")
        .Do([](TForm&) { EXPECT_EQ(Texto(*F_NotasEntradaDetalheCusto->MainTable, "DESCRICAO_OBJETO_CUSTO"), "ABATE"); })
        .Click("B_Grava");
    s.Click("b_AdicionaCusto").Do([&](TForm&) { EXPECT_EQ(Num(Detalhe().Q_Total_Custo, "A_DISTRIBUIR"), 0); });
  });
  EXPECT_EQ(Linhas(89001), "41001/4501/111870/M, 41001/40001/74580/M");
}

TEST_F(FinanceiroIrmaTest, TheCostDialogRefusesDestinationsTheUserMayNotUse) {
  // Removing the second row leaves an amount to distribute, without which the dialog would not
  // open. The commitment added is active, but the user is given no right to it here.
  server.exec(
      "DELETE FROM norva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 89002;"
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)"
      " VALUES (89001, 'VIAGENS DA DIRETORIA', 1, 1, 41001)");
  struct Caso {
    const char* campo;
    const char* texto;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"DBEdit2", "89001",
       "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo "
       "ou não ser um empenho financeiro! Verifique no cadastro de empenho!"},
      {"DBEdit1", "40002", "Objeto Custo não cadastrado ou não permitido para o usuário!"},
      {"DBEdit3", "999", "Conta contábil não cadastrada ou inativa!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    NoFinanceiro(89001, [&](recv::testing::FormScript& s) {
      // The refused row goes; the form then closes over a whole distribution again.
      s.Do([&](TForm&) {});
      auto& custo = ui.OnForm("F_NotasEntradaDetalheCusto");
      // A valid commitment comes first in the cases about the other fields, so that the refusal
      // met is the one under test.
      if (std::string(c.campo) != "DBEdit2") custo.Type("DBEdit2", "41001").Focus("DBEdit4");
      // Leaving the field starts its check. A refused code brings the focus back, so the active
      // control must be the field itself and not DBEdit4, to which the script moved.
      custo.Focus(c.campo)
          .Type(c.campo, c.texto)
          .Focus("DBEdit4")
          .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl()->Name(), c.campo); })
          .Close();
      ui.ExpectMessage(c.mensagem).OfType(mtWarning);
      // Expected after the refusal, because it is asked on closing the dialog. Answering no drops
      // the unsaved row.
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      s.Click("b_AdicionaCusto").Do([&](TForm&) {
        EXPECT_EQ(Linhas(89001), "41001/4501/111870/M");
        // Put back by SQL while the detail is still open, because it closes right after this step.
        // The delete at the end of the loop takes the row out again for the next case.
        server.exec(
            "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,"
            " codigo_objeto_custo, valor, origem) VALUES (89002, 89001, 41001, 4502, 74580, 'M')");
      });
    });
    server.exec("DELETE FROM norva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 89002");
  }
}

TEST_F(FinanceiroIrmaTest, ChangingOrDeletingFollowsTheUsersRightsOnEveryTitle) {
  const std::string semDireito = "Usuário não possui permissão para alterar a Distribuição Financeira !";
  const std::string aprovados =
      "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !";
  struct Caso {
    const char* caso;
    const char* preparo;
    std::string mensagem;  // empty: the dialog opens
  };
  // The cases build on one another and cannot be reordered: the second gives the employee row its
  // user back, the third raises the flag and adds two titles, the fourth changes the second title.
  // In the third the first title is 'N' and the second 'A', so a check that stopped at the first
  // title would let the change through. In the fourth a 'V' with origin 'P' does not block.
  const Caso casos[] = {
      {"no employee row", "UPDATE norva_rh.funcionario SET username = 'OUTRO' WHERE codigo_funcionario = 40001",
       semDireito},
      {"flag 0",
       "UPDATE norva_rh.funcionario SET username = 'POSTGRES', permite_excluir_distrib_fin = 0 WHERE "
       "codigo_funcionario = 40001",
       semDireito},
      {"an approved title, approval on",
       "UPDATE norva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0 WHERE "
       "codigo_funcionario = 40001;"
       "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
       "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, situacao_aprovacao, "
       "origem)"
       " VALUES (89001, 89001, 'N', 'M'), (89002, 89001, 'A', 'M')",
       aprovados},
      {"endorsed title of origin P",
       "UPDATE norva_fin.titulo_pagar SET situacao_aprovacao = 'V', origem = 'P'"
       " WHERE sequencial_titulo_pagar = 89002",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    server.exec(c.preparo);
    NoFinanceiro(89001, [&](recv::testing::FormScript& s) {
      if (c.mensagem.empty()) {
        // The amount in the focused edit with its decimals.
        ui.OnForm("F_NotasEntradaDetalheCusto")
            .Do([](TForm& f) {
              EXPECT_EQ(f.ActiveControl()->Name(), "DBEdit4");
              EXPECT_EQ(static_cast<TF_NotasEntradaDetalheCusto&>(f).DBEdit4->Text(), "111870,00");
            })
            .Close();
        s.Click("b_ModificaCusto");
      } else {
        // A second command checks every title again.
        ui.ExpectMessage(c.mensagem).OfType(mtInformation);
        ui.ExpectMessage(c.mensagem).OfType(mtInformation);
        // The deletion text is the change text with one word swapped: what stands before
        // "alterar", then "excluir", then the rest from seven characters on, the length of
        // "alterar".
        ui.ExpectMessage(c.mensagem.substr(0, c.mensagem.find("alterar")) + "excluir" +
                         c.mensagem.substr(c.mensagem.find("alterar") + 7))
            .OfType(mtInformation);
        s.Click("b_ModificaCusto").Click("b_ModificaCusto").Click("b_ExcluiCusto");
      }
    });
  }
  EXPECT_EQ(Linhas(89001), "41001/4501/111870/M, 41001/4502/74580/M");
}

// The user the demo connects as saves any demo row again: its commitment and cost object are
// granted to it for the note's company.
TEST_F(FinanceiroIrmaTest, TheDemoUserSavesTheDemoDistributionRows) {
  // linha is the row in the grid, counted from 1: the 74580 row is the second of note 89001, and
  // 89012 has one row. The amount typed equals the one stored, so the rows must read the same
  // after saving.
  struct Caso {
    int nota, linha;
    const char* valor;
    const char* depois;
  } casos[] = {{89001, 2, "74580", "41001/4501/111870/M, 41001/4502/74580/M"}, {89012, 1, "3400", "41002/4503/3400/M"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    NoFinanceiro(c.nota, [&](recv::testing::FormScript& s) {
      ui.OnForm("F_NotasEntradaDetalheCusto").Type("DBEdit4", c.valor).Click("B_Grava");
      s.ClickRow("DBGrid9", c.linha).Click("b_ModificaCusto");
    });
    EXPECT_EQ(Linhas(c.nota), c.depois);
  }
}

TEST_F(FinanceiroIrmaTest, ARowFromTheItemsIsNotChangedHereButMayBeDeleted) {
  // The item-level row names the same commitment and cost object as the note's first row. Its 100
  // differs from the 111870 there, so the amounts need not agree for the row to count as coming
  // from the items.
  server.exec(
      "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
      " codigo_empenho, codigo_objeto_custo, valor) VALUES (89001, 89001, 41001, 4501, 100)");
  NoFinanceiro(89001, [&](recv::testing::FormScript& s) {
    ui.ExpectMessage(
          "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do "
          "item. Por favor, altere a distribuição pelo item !")
        .OfType(mtInformation);
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    s.Click("b_ModificaCusto").Click("b_ExcluiCusto").Do([&](TForm&) {
      EXPECT_EQ(Linhas(89001), "41001/4502/74580/M");
      // The clerk distributes the rest again before leaving.
      server.exec(
          "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,"
          " codigo_objeto_custo, valor, origem) VALUES (89050, 89001, 41001, 4501, 111870, 'M')");
    });
  });
  // The row put back has the higher id 89050 and so comes second in the text.
  EXPECT_EQ(Linhas(89001), "41001/4502/74580/M, 41001/4501/111870/M");
}

// With the unified chart and no material items the table bar shows; the table's description
// is named in the question, and the server shares what is left by it.
TEST_F(FinanceiroIrmaTest, TheApportionmentTableSharesWhatIsLeft) {
  server.exec(
      "UPDATE norva.config_norva SET plano_contas_unificado = 1;"
      "DELETE FROM norva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 89012");
  NoFinanceiro(89012, [&](recv::testing::FormScript& s) {
    // The same click is made twice: no must leave the grid empty, yes must fill it and bring the
    // remainder to 0.
    ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ABATE 60% / DESOSSA 40%?")
        .OfType(mtConfirmation)
        .Answer(mrNo);
    ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ABATE 60% / DESOSSA 40%?")
        .OfType(mtConfirmation)
        .Answer(mrYes);
    s.Do([&](TForm&) { EXPECT_TRUE(Detalhe().Panel19->Visible()); })
        .Type("Edit2", "4501")
        .Click("SpeedButton12")
        .Do([&](TForm&) { EXPECT_EQ(Detalhe().Q_DistribuicaoCusto.RecordCount(), 0); })
        .Click("SpeedButton12")
        .Do([&](TForm&) {
          EXPECT_GT(Detalhe().Q_DistribuicaoCusto.RecordCount(), 0);
          EXPECT_EQ(Num(Detalhe().Q_Total_Custo, "A_DISTRIBUIR"), 0);
        });
  });
  // The shares must add up to the whole 3400, so nothing may be lost in rounding.
  EXPECT_EQ(Valor("SELECT sum(valor) FROM norva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 89012"), "3400");
}

}  // namespace

namespace {

// Without the unified chart a destination's account is the commitment's own, else the
// company's link for the commitment and cost object, else an account numbered as the
// commitment; in that order.
TEST_F(FinanceiroIrmaTest, TheDestinationsAccountComesFromTheCommitmentThenTheLinkThenItsNumber) {
  // Account 89001 is given the number '41002', that of a commitment, for the third case. The link
  // from 41001 and 40001 to 4503 serves the first two: there it must lose to the commitment's own
  // 4502, and then win once that is cleared.
  server.exec(
      "DELETE FROM norva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 89002;"
      "UPDATE norva_fis.conta_contabil SET ativa = 1;"
      "UPDATE norva_ger.empenho_conta SET codigo_conta_contabil = 4503"
      " WHERE codigo_empenho = 41001 AND codigo_objeto_custo = 40001;"
      "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa)"
      " VALUES (89001, '41002', 'VIAGENS', 1, 1)");
  struct Caso {
    const char* caso;
    const char* preparo;
    const char* empenho;
    const char* objeto;
    const char* conta;
  };
  // The third case has no SQL of its own and relies on the second having cleared the account of
  // all commitments. CONTA shows the account's number and not its code: the 41002 expected last
  // belongs to code 89001.
  const Caso casos[] = {
      {"the commitment's own", "UPDATE norva_ger.empenho SET codigo_conta_contabil = 4502 WHERE codigo_empenho = 41001",
       "41001", "40001", "4502"},
      {"the company's link", "UPDATE norva_ger.empenho SET codigo_conta_contabil = NULL", "41001", "40001", "4503"},
      {"numbered as the commitment", "", "41002", "40002", "41002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    if (*c.preparo) server.exec(c.preparo);
    NoFinanceiro(89001, [&](recv::testing::FormScript& s) {
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      ui.OnForm("F_NotasEntradaDetalheCusto")
          .Type("DBEdit2", c.empenho)
          .Focus("DBEdit1")
          .Type("DBEdit1", c.objeto)
          .Focus("DBEdit4")
          .Do([&](TForm&) {
            TQuery& custo = *F_NotasEntradaDetalheCusto->MainTable;
            EXPECT_EQ(Texto(custo, "CONTA"), c.conta);
            EXPECT_EQ(Texto(custo, "DESCRICAO_CONTA_CONTABIL").empty(), false);
          })
          .Close();
      s.Click("b_AdicionaCusto").Do([&](TForm&) {
        server.exec(
            "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
            " codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (89002, 89001, 41001, 4502, 74580, 'M')");
      });
    });
    server.exec("DELETE FROM norva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 89002");
  }
}

}  // namespace
