// Closing and reopening a note in the older detail form, and the write-off workflow: the
// situation the server's divergences give, the refusals that leave the note and what hangs on
// it unchanged, and the lock of a pending request.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "receipt/U_Consulta_Divergencia_Detalhe.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <string>

namespace {

// Seeds notes 101 and 104 so that both balance, and the tests then upset one side in SQL before
// driving the form. Expected windows and messages are scripted on ui before the click that raises
// them, because they appear while the click is still running. Results are read twice where it
// matters, from the form's own state and from the table, since a refusal must leave the stored row
// alone as well.
class FechamentoTest : public DetalheTest {
protected:
  // The amounts have to agree in three places: item 100, products 100 and title 100 for note 101,
  // and 400 in each for note 104. Changing any of them turns the clean close of the tests below
  // into a warning or a divergence. The quantity of 10 on item 1011 is what the reception test
  // measures its shortage against, and the remark 'itens' on title 1042 is read back after refused
  // reopenings.
  FechamentoTest() {
    // Note 101 closes clean once it has an item worth its products and a title worth its total.
    server.exec(
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (801, 'PICANHA', 'KG');"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida)"
        " VALUES (901, 801, 'PICANHA', 'KG');"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " valor_mercadoria, valor_total, quantidade) VALUES (1011, 101, 801, 100, 100, 10), (1041, 104, 801, 400, 400, "
        "40);"
        "UPDATE norva_mat.nota_entrada SET total_produtos = valor_total WHERE sequencial_nota_entrada IN (101, 104);"
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, valor, origem,"
        " sequencial_nota_entrada, observacao) VALUES (1012, 1, 21, 100, 'M', 101, NULL),"
        " (1042, 1, 21, 400, 'M', 104, 'itens')");
  }
  // Reads the situation from the table and not from the form's dataset, so it shows what was
  // really saved.
  std::string Situacao(int chave) {
    return S("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + std::to_string(chave));
  }
};

// Takes note 101 through the three outcomes of closing in one run: F when all agrees, V when there
// are only warnings, D when a divergence must be resolved. The rounds build on each other, so the
// data changed for one round is still there in the next.
TEST_F(FechamentoTest, ClosingEndsClosedWithWarningsOrWithDivergences) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->b_conferir_notaClick(detalhe->b_conferir_nota);
    EXPECT_EQ(Situacao(101), "F");
    EXPECT_EQ(detalhe->EnviaWebHooks, "S");
    EXPECT_EQ(detalhe->Tipo_Operacao, "I");
    EXPECT_EQ(detalhe->b_conferir_nota->Caption(), "&Reabrir Nota");
    EXPECT_FALSE(detalhe->b_baixar->Enabled());
  });

  // The first round left the note closed, and the same button would then reopen it, so the
  // situation is put back to A by hand. The title falls to 90 against a note of 100, and that
  // difference of 10 is the single warning counted below.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 101;"
      "UPDATE norva_fin.titulo_pagar SET valor = 90 WHERE sequencial_titulo_pagar = 1012");
  Reabre();
  // The divergence window opens during the click, so its check and its closing are queued here.
  // With warnings alone no question about leaving follows, unlike in the last round.
  ui.OnForm("F_Consulta_Divergencia_Detalhe")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_Consulta_Divergencia_Detalhe&>(f).Q_Compra.RecordCount(), 1); })
      .Close();
  NaNota(101, [&](TQuery& nota) {
    detalhe->b_conferir_notaClick(detalhe->b_conferir_nota);
    EXPECT_EQ(Situacao(101), "V");
    EXPECT_EQ(nota.FieldByName("DESCRICAO_SITUACAO").AsString(), "ADVERTÊNCIAS");
    // Only a close that ends in F asks for the webhook. Ending in V leaves the flag at N although
    // the situation was saved.
    EXPECT_EQ(detalhe->EnviaWebHooks, "N");
    EXPECT_TRUE(detalhe->b_baixar->Enabled());
    EXPECT_EQ(detalhe->Q_Compra.RecordCount(), 1) << "the conference grid shows the warning";
  });

  // Without its item the note has no merchandise behind its products value, which is more than a
  // warning. The note is still in V here and is not put back to A, which shows that V can be
  // closed again directly.
  server.exec("DELETE FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101");
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Close();
  // Closing the window with a divergence left brings up this question. Answering yes lets the
  // click finish and the note end in D.
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  NaNota(101, [&](TQuery&) {
    detalhe->b_conferir_notaClick(detalhe->b_conferir_nota);
    EXPECT_EQ(Situacao(101), "D");
    EXPECT_EQ(detalhe->b_conferir_nota->Caption(), "&Fechar Nota") << "divergences close again by the same button";
  });
}

// Note 101 is open and note 104 is closed, so the same button would close one and reopen the
// other. Both get the same refusal, even though its text speaks only of reopening.
TEST_F(FechamentoTest, TheAccountingApiAndAutomaticNotesAreRefusedBothWays) {
  Abre();
  struct Caso {
    const char* prepara;
    int nota;
    const char* mensagem;
    TMsgDlgType tipo;
  };
  const char* api =
      "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
      "cadastro de Manutenção Nota Entrada! ";
  const char* automatica =
      "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por "
      "favor Verifique.";
  // The updates have no WHERE, so both notes carry the mark whichever one is being tried. The last
  // two cases first set the API mark back to NULL, because with it still in place they could not
  // show that the origin alone is refused. The API refusal is an error and the automatic one a
  // warning.
  for (const Caso& c : {Caso{"UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = 1", 101, api, mtError},
                        Caso{"UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = 1", 104, api, mtError},
                        Caso{"UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = NULL, origem = 'A'", 101,
                             automatica, mtWarning},
                        Caso{"UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = NULL, origem = 'A'", 104,
                             automatica, mtWarning}}) {
    SCOPED_TRACE(c.nota);
    server.exec(c.prepara);
    Reabre();
    // The situation is taken after the preparation and before the click, so one comparison serves
    // both the open and the closed note.
    const std::string antes = Situacao(c.nota);
    ui.ExpectMessage(c.mensagem).OfType(c.tipo);
    // EAbort is the silent exception of the VCL: the user has already seen the message, and the
    // exception only stops the rest of the click.
    NaNota(c.nota, [&](TQuery&) { EXPECT_THROW(detalhe->b_conferir_notaClick(detalhe->b_conferir_nota), EAbort); });
    EXPECT_EQ(Situacao(c.nota), antes);
  }
}

// The refusal needs several settings together: a category that asks for the report, a weight limit
// of 2 for the company, a report without physical reception, and a reason marked as weight loss.
// The report's item then loses 5, which is over the limit. The note must still be in A afterwards.
TEST_F(FechamentoTest, AWeightLossOfAReportWithoutReturnMustBeResolvedFirst) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1"
      " WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_ven.parametros SET limite_quebra_peso = 2 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso)"
      " VALUES (1, 'QUEBRA', 1);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada,"
      " gera_recepcao_fisica, codigo_motivo_devolucao_venda, operacao) VALUES (71, 101, 0, 1, 'P');"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item,"
      " id_boletim_ocorrencia_dev, sequencial_produto, peso, quantidade) VALUES (711, 71, 901, 5, 1)");
  Abre();
  ui.ExpectMessage(
      "Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!");
  NaNota(101, [&](TQuery&) { EXPECT_THROW(detalhe->b_conferir_notaClick(detalhe->b_conferir_nota), EAbort); });
  EXPECT_EQ(Situacao(101), "A");
}

// Adds to the closed note 104 the records that a reopening has to open again with it. The return
// lot hangs on the note through its report, while the reception carries no key of the note and is
// matched by company 1, number 5004 and series 1.
class ReaberturaTest : public FechamentoTest {
protected:
  ReaberturaTest() {
    // Note 104 is closed: its report's return lot and its reception ended with it.
    server.exec(
        "INSERT INTO norva_ven.pedido (sequencial_pedido) VALUES (61);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa) VALUES (62, 61, "
        "1);"
        "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada,"
        " sequencial_pedido, operacao) VALUES (63, 104, 61, 'P');"
        "INSERT INTO norva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, data_fim_processo,"
        " usuario_fim_processo) VALUES (64, 63, DATE '2026-01-02', 'ANTES');"
        "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie,"
        " data_fim_processo, usuario_fim_processo) VALUES (65, 1, 5004, '1', DATE '2026-01-02', 'ANTES')");
  }
  // Joins the ending users of the lot and the reception into one text. In SQL a NULL joined to
  // text gives NULL, so coalesce turns an open record into an empty part: both ended gives
  // "ANTES/ANTES", both open gives "/", and a half-done reopening would give "ANTES/" or "/ANTES".
  std::string Pendurados() {
    return S(
        "SELECT coalesce((SELECT usuario_fim_processo FROM norva_ven.lote_devolucao WHERE id_lote_devolucao = 64),"
        " '') || '/' || coalesce((SELECT usuario_fim_processo FROM norva_ven.recepcao_produto"
        " WHERE id_recepcao_produto = 65), '')");
  }
};

// Runs the refusals one after another on the same closed note, then removes the last obstacle and
// reopens it. That final success shows that the fixture was fit for reopening and that the
// refusals came from the prepared data.
TEST_F(ReaberturaTest, EachRefusalLeavesTheLotsAndReceptionsAsTheyWere) {
  struct Caso {
    const char* nome;
    const char* prepara;
    const char* mensagem;
    // SQL run after the case so that its obstacle does not hide the next one. It is left empty
    // where a later case builds on the same rows.
    const char* desfaz;
  };
  // The order of these cases matters. The ICMS closing stays in place so that the next case can
  // have both tax closings at once, and that case removes only the ICMS row, which leaves the
  // PIS/COFINS closing for the case after it. The approved title 1042 likewise serves both
  // approval cases. The inventory is dated tomorrow so that it falls after the note's entry, and
  // it stops counting once its situation goes from 2 to 1.
  const Caso casos[] = {
      {"NF-e de devolução autorizada",
       "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente) VALUES (66, 1, 'A', 0);"
       "UPDATE norva_mat.nota_saida SET id_nota_fiscal = 66 WHERE sequencial_nota_saida = 62;"
       "INSERT INTO norva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (67, 62);"
       "INSERT INTO norva_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES (104, 67)",
       "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \nPor favor, "
       "verifique!",
       "DELETE FROM norva_mat.entrada_nota_devolucao"},
      {"inventário",
       "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (68, 1);"
       "INSERT INTO norva_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (1, 0);"
       "INSERT INTO norva_pcp.operacao_inventario (codigo_operacao, tipo_operacao, realizar_contagem_endereco,"
       " realizar_contagem_pallet) VALUES (69, 'C', 0, 0);"
       "INSERT INTO norva_pcp.inventario (id_inventario, codigo_operacao, codigo_almoxarifado, situacao,"
       " data_fim_contagem) VALUES (70, 69, 68, 2, current_date + 1);"
       "INSERT INTO norva_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (70, 901);"
       "UPDATE norva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N'",
       "Atenção! Não é possível Reabrir a Nota pois existe o Inventário 70 finalizado com data posterior a data de "
       "Entrada da Nota.",
       "UPDATE norva_pcp.inventario SET situacao = 1"},
      {"apuração ICMS",
       "INSERT INTO norva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
       " data_fechamento) VALUES (71, 1, current_date - 30, current_date, current_date)",
       "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
       "apuração para prosseguir com a reabertura da Nota!",
       ""},
      {"apurações ICMS e PIS/COFINS",
       "INSERT INTO norva_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa, data_inicial, data_final,"
       " data_fechamento) VALUES (72, 1, current_date - 30, current_date, current_date)",
       "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por "
       "favor, reabra as apurações para prosseguir com a reabertura da Nota!",
       "DELETE FROM norva_fis.apuracao_icms"},
      {"apuração PIS/COFINS", "",
       "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a "
       "apuração para prosseguir com a reabertura da Nota!",
       "DELETE FROM norva_fis.apuracao_pis_cofins"},
      {"título aprovado, espécie sem aprovação",
       "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
       "INSERT INTO norva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador)"
       " VALUES (1, 0, 0);"
       "UPDATE norva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 1042",
       "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
       "aprovação para depois reabrir a nota!",
       ""},
      {"criador aprova, sem alçada",
       "UPDATE norva_fin.parametros SET permite_aprovacao_criador = 1;"
       "INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, necessita_aprovacao) VALUES (73, 1);"
       "UPDATE norva_fin.titulo_pagar SET sequencial_especie_titulo = 73 WHERE sequencial_titulo_pagar = 1042",
       "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
       "aprovação para depois reabrir a nota!",
       ""},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (*c.prepara) server.exec(c.prepara);
    Reabre();
    ui.ExpectMessage(c.mensagem);
    NaNota(104, [&](TQuery&) { EXPECT_THROW(detalhe->b_conferir_notaClick(detalhe->b_conferir_nota), EAbort); });
    EXPECT_EQ(Situacao(104), "F");
    // A reopening that began with the lot or the reception and was refused afterwards would show
    // here, even with the note itself still in F.
    EXPECT_EQ(Pendurados(), "ANTES/ANTES");
    EXPECT_EQ(S("SELECT observacao FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1042"), "itens");
    if (*c.desfaz) server.exec(c.desfaz);
  }

  // A species that needs approval, without the creator's rule: the note reopens.
  server.exec("UPDATE norva_fin.parametros SET permite_aprovacao_criador = 0");
  // Title 1042 is still approved and its species still needs approval; the creator's rule is the
  // one setting changed since the last refusal.
  Reabre();
  NaNota(104, [&](TQuery&) {
    detalhe->b_conferir_notaClick(detalhe->b_conferir_nota);
    EXPECT_EQ(Situacao(104), "A");
    // Reopening sets D where closing sets I, and it asks for the webhook just as a clean close
    // does.
    EXPECT_EQ(detalhe->Tipo_Operacao, "D");
    EXPECT_EQ(detalhe->EnviaWebHooks, "S");
    EXPECT_EQ(detalhe->b_conferir_nota->Caption(), "&Fechar Nota");
  });
  EXPECT_EQ(Pendurados(), "/") << "the lot and the reception are open again";
}

// Makes the closing save fail and follows the recovery: the error reaches the caller, the
// situation goes back to A in the dataset and in the table, and no webhook is asked for.
TEST_F(FechamentoTest, AFailedSaveRestoresTheSituationWithoutTheWebhook) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // The save before closing goes through; the closing save fails once.
    int salvamentos = 0;
    // The counter is compared before it is raised, so the calls see 0, 1 and 2. The first save
    // passes, the second throws, and the third, which puts the old situation back, passes again. A
    // hook that threw every time would block the recovery too.
    detalhe->OnCommit = [&](int) {
      if (salvamentos++ == 1) throw Exception("gancho recusou");
    };
    try {
      detalhe->b_conferir_notaClick(detalhe->b_conferir_nota);
      // ADD_FAILURE throws nothing, so the catch below cannot swallow it. The try block is used in
      // place of EXPECT_THROW because the text of the error is checked as well.
      ADD_FAILURE() << "the save's error goes on";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "gancho recusou");
    }
    EXPECT_EQ(nota.FieldByName("SITUACAO").AsString(), "A");
    EXPECT_EQ(detalhe->EnviaWebHooks, "N");
    EXPECT_EQ(salvamentos, 3) << "the remembered situation is saved again";
  });
  EXPECT_EQ(Situacao(101), "A");
}

// ---------------------------------------------------------------- workflow

TEST_F(FechamentoTest, TheWorkflowRequestLocksTheNoteWhilePendingOrVisaed) {
  server.exec("INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 0)");
  Abre();
  NaNota(103, [&](TQuery&) {
    EXPECT_FALSE(detalhe->b_reabrir->Visible());
    EXPECT_EQ(detalhe->btnProtocolo->Left(), 510);
    EXPECT_TRUE(detalhe->Panel14->Visible());
    EXPECT_FALSE(detalhe->pnlWorkflow->Visible());
  });

  server.exec("UPDATE norva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1");
  struct Caso {
    const char* situacao;  // of the latest request; empty for none
    bool trava;
  };
  // The number serves as key and as offset in seconds. The case without a request uses up 7500, so
  // P is dated 7501 seconds ahead, V 7502 and R 7503, and each new request is later than those
  // before it.
  int id = 7500;
  // The requests pile up and are not removed between cases. R therefore unlocks the note while the
  // older P and V are still stored.
  for (const Caso& c : {Caso{"", false}, Caso{"P", true}, Caso{"V", true}, Caso{"R", false}}) {
    SCOPED_TRACE(c.situacao);
    if (*c.situacao)
      server.exec(
          "INSERT INTO norva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow,"
          " sequencial_nota_entrada, data, usuario, situacao) VALUES (" +
          std::to_string(id) + ", 103, now() + interval '" + std::to_string(id) + " second', 'X', '" + c.situacao +
          "')");
    ++id;
    Reabre();
    NaNota(103, [&](TQuery&) {
      EXPECT_TRUE(detalhe->pnlWorkflow->Visible());
      EXPECT_EQ(detalhe->btnProtocolo->Left(), 646);
      EXPECT_EQ(detalhe->DBEdit7->Enabled(), !c.trava);
      EXPECT_EQ(detalhe->DBEdit7->Color(), c.trava ? clMenu : clWindow);
      EXPECT_EQ(detalhe->b_conferir_nota->Enabled(), !c.trava);
      // Saving stays possible under the lock, while b_reabrir works the opposite way to the other
      // controls and is enabled only when there is a request to take back.
      EXPECT_TRUE(detalhe->B_Grava->Enabled());
      EXPECT_EQ(detalhe->b_reabrir->Enabled(), c.trava);
      // The item follows the request once the tabs change (the opening's last lock step turns it off).
      detalhe->PageControl1Change(detalhe->PageControl1);
      EXPECT_EQ(detalhe->ReabrirDivergncias1->Enabled(), c.trava);
      EXPECT_FALSE(detalhe->DBEdit4->Enabled()) << "the number stays closed";
      EXPECT_EQ(detalhe->b_baixar->Enabled(), !c.trava) << "a note with warnings, outside insert";
    });
  }

  // A closed note shows the panel; its request cannot be reopened.
  server.exec("UPDATE norva_mat.aprovacao_divergencia_workflow SET situacao = 'P'");
  NaNota(104, [&](TQuery&) {
    EXPECT_TRUE(detalhe->pnlWorkflow->Visible());
    EXPECT_FALSE(detalhe->b_reabrir->Enabled());
  });
}

// Calls the check twice on a note whose title is 10 short, cancelling first and confirming after,
// and then makes a divergence obligatory to see both checks refuse.
TEST_F(FechamentoTest, EachConfirmedJustificationAsksOneApprovalAndCancelAsksNone) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 1);"
      "UPDATE norva_fin.titulo_pagar SET valor = 90 WHERE sequencial_titulo_pagar = 1012");
  Abre();
  // The two scripts for the same window are used in the order they are queued: the first call
  // meets the cancel and the second the confirmed text. Swapping them would break the count of 0
  // expected in between.
  ui.OnForm("F_Consulta_Divergencia_Baixar").Click("B_Cancela");
  ui.OnForm("F_Consulta_Divergencia_Baixar").Type("Memo1", "preço combinado").Click("B_OK");
  NaNota(101, [&](TQuery& nota) {
    detalhe->verificaAdvertencia();
    EXPECT_EQ(S("SELECT count(*) FROM norva_mat.aprovacao_divergencia_workflow"), "0");
    detalhe->verificaAdvertencia();
    // Joining count and max gives one text to compare: "1 P" means a single request, still
    // pending.
    EXPECT_EQ(S("SELECT count(*) || ' ' || max(situacao) FROM norva_mat.aprovacao_divergencia_workflow"
                " WHERE sequencial_nota_entrada = 101"),
              "1 P");
    EXPECT_EQ(nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(), "preço combinado");
  });
  EXPECT_EQ(S("SELECT justificativa_baixa_divergen FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"),
            "preço combinado");

  // Obligatory divergences stop both ways before anything is written.
  server.exec("DELETE FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101");
  ui.ExpectMessage(
        "Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
        "\"Obrigatório!\"")
      .OfType(mtInformation);
  ui.ExpectMessage("É necessário resolver todas as divergências do tipo \"Obrigatório!\"").OfType(mtInformation);
  NaNota(101, [&](TQuery&) {
    EXPECT_THROW(detalhe->verificaAdvertencia(), EAbort);
    EXPECT_THROW(detalhe->verificaAdvertenciaObrigatoria(), EAbort);
  });
  // The one request is the confirmed one from before; the refused call added none.
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.aprovacao_divergencia_workflow"), "1");
}

}  // namespace

namespace {

// Tries the server's tolerance directly and then closes the note through the form. Item 1011
// expects 10 and the product tolerates 5%, so 9.6 is 4% short and passes, while 9 is 10% short and
// gives a warning.
TEST_F(FechamentoTest, AShortReceptionBeyondItsToleranceIsAWarningOfTheValidation) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1 WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_ven.produto SET tolerancia_recepcao = 5 WHERE sequencial_produto = 901;"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie)"
      " VALUES (95, 1, 5001, '1');"
      "INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto,"
      " codigo_material, peso, quantidade) VALUES (95, 95, 801, 9.6, 0)");
  // Validates again on every call before counting, because the divergences are stored rows and a
  // changed weight shows only after a new validation. The filter keeps to warnings of type RF, so
  // other findings on the note do not disturb the count.
  const auto rf = [&] {
    server.exec("SELECT norva_mat.pkg_nota_entrada__validar_nota(101)");
    return S(
        "SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 101"
        " AND tipo = 'A' AND tipo_divergencia = 'RF'");
  };
  EXPECT_EQ(rf(), "0") << "0,4 kg short of 10 is within 5%";
  server.exec("UPDATE norva_ven.item_recepcao_material SET peso = 9 WHERE id_item_recepcao_material = 95");
  EXPECT_EQ(rf(), "1");
  EXPECT_EQ(rf(), "1") << "rewritten, not added";
  Abre();
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Close();
  NaNota(101, [&](TQuery&) {
    detalhe->b_conferir_notaClick(detalhe->b_conferir_nota);
    EXPECT_EQ(Situacao(101), "V");
  });
}

}  // namespace
