// The financial links of the older detail form: a return with occurrence reports cannot close
// without its settlement rule, and an expense contract's instalment cannot fall due before
// the note's entry.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"

#include <algorithm>
#include <vector>

namespace {

// Seeds contracts and titles in different states of payment, and an occurrence report for note
// 101. The tests set fields straight on the note's dataset and call the exit and click handlers
// themselves, so what they check is how a handler fills, keeps or clears those fields.
class FinanceiroTest : public DetalheTest {
protected:
  // Contract 7 has 50 and 60 open, so 110 is left to pay, and its paid 70 must not count. Title 81
  // of contract 8 has no payment date, but note 102 already points to it, so it is taken as far as
  // any other note is concerned. Report 81 and title 81 share a number without being related.
  FinanceiroTest() {
    // Note 101 carries one occurrence report.
    server.exec(
        "INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (85, 31);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,"
        " nota_saida) VALUES (851, 85, 2, 31, 4001);"
        "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, "
        "codigo_cliente,"
        " codigo_empresa, gera_recepcao_fisica, operacao, nota_entrada, sequencial_nota_entrada) VALUES"
        " (81, current_date, 85, 31, 2, 0, 'P', 0, 101);"
        // Contract 7 has two open instalments and a paid one; contract 8's only open one is
        // already paid by note 102.
        "INSERT INTO norva_fin.contrato (id_contrato, descricao, codigo_fornecedor) VALUES (7, 'LIMPEZA', 21),"
        " (8, 'VIGIA', 21);"
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, id_contrato,"
        " numero_titulo, valor, data_vencimento, data_baixa) VALUES"
        " (71, 1, 21, 7, '1', 50, DATE '2027-01-10', NULL), (72, 1, 21, 7, '2', 60, DATE '2027-02-10', NULL),"
        " (73, 1, 21, 7, '3', 70, DATE '2026-12-10', DATE '2026-12-10'), (81, 1, 21, 8, '1', 80, DATE '2027-01-10', "
        "NULL);"
        "UPDATE norva_mat.nota_entrada SET sequencial_titulo_pagar = 81 WHERE sequencial_nota_entrada = 102");
  }
};

// The rule is demanded when two things hold together: the group is visible and the note has a
// report. The test drops one condition at a time and expects no refusal in either case.
TEST_F(FinanceiroTest, AReturnWithReportsNeedsItsRuleOnlyWhileTheRuleGroupIsShown) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->GRB_RegraFinanceira->SetVisible(true);
    // A negative index means that no rule is chosen. With one already chosen the refusal below
    // would prove nothing, so this is an ASSERT, which ends the lambda at once.
    ASSERT_LT(detalhe->cxDB_RegraFinanceira->ItemIndex(), 0);
    ui.ExpectMessage("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
    EXPECT_THROW(detalhe->validaRegraFinanceira(), EAbort);
    detalhe->GRB_RegraFinanceira->SetVisible(false);
    EXPECT_NO_THROW(detalhe->validaRegraFinanceira()) << "a hidden rule group is not asked for";
  });
  // Detaches the reports from their notes while the group is made visible again below, so that the
  // missing report is the only reason left for passing.
  server.exec("UPDATE norva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL");
  NaNota(101, [&](TQuery&) {
    detalhe->GRB_RegraFinanceira->SetVisible(true);
    EXPECT_NO_THROW(detalhe->validaRegraFinanceira()) << "no reports, no rule";
  });
}

// Due dates are placed around the entry date to find the edge: one day before is refused, the same
// day and three days later are accepted. With contrato_despesa at 0 even the earlier date passes.
TEST_F(FinanceiroTest, AnInstalmentDueBeforeTheEntryIsRefusedOnlyForExpenseContracts) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    const TDateTime entrada = nota.FieldByName("DATA_ENTRADA").AsDateTime();
    struct Caso {
      int contrato;
      double dias;  // due date relative to the entry
      bool recusa;
    };
    for (const Caso c : {Caso{1, -1, true}, Caso{1, 0, false}, Caso{1, 3, false}, Caso{0, -1, false}}) {
      SCOPED_TRACE(testing::Message() << "contrato_despesa " << c.contrato << ", dias " << c.dias);
      detalhe->contrato_despesa = c.contrato;
      // TDateTime counts days as a floating-point number, so adding -1 gives the same time on the
      // day before, and adding 0 gives exactly the entry.
      nota.FieldByName("VENCIMENTO_PARCELA").SetAsDateTime(entrada + c.dias);
      if (c.recusa) {
        ui.ExpectMessage(
            "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela"
            " do título do contrato!");
        EXPECT_THROW(detalhe->edtDataVencimentoExit(detalhe->DBDateVencimentoParcela), EAbort);
      } else {
        EXPECT_NO_THROW(detalhe->edtDataVencimentoExit(detalhe->DBDateVencimentoParcela));
      }
    }
    // The expense rule is switched on again first, so that the empty date, and not the missing
    // rule, is what lets the exit pass.
    nota.FieldByName("VENCIMENTO_PARCELA").Clear();
    detalhe->contrato_despesa = 1;
    EXPECT_NO_THROW(detalhe->edtDataVencimentoExit(detalhe->DBDateVencimentoParcela)) << "no due date yet";
  });
}

// Leaves the contract field with different contents and checks the description and the title key.
// Contract 7 still has titles 71 and 72 to pay, while contract 8 has none free.
TEST_F(FinanceiroTest, TheContractIsDescribedOnlyWhileItHasSomethingLeftToPay) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    nota.FieldByName("ID_CONTRATO").SetAsFloat(7);
    detalhe->edtContratoExit(detalhe->DBEditContrato);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_CONTRATO").AsString(), "LIMPEZA");

    nota.FieldByName("ID_CONTRATO").SetAsFloat(8);
    detalhe->edtContratoExit(detalhe->DBEditContrato);
    EXPECT_TRUE(nota.FieldByName("DESCRICAO_CONTRATO").IsNull()) << "its open title belongs to another note";

    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    // Title key 71 is put in to see which exit clears it. The refused exit below empties the
    // contract and stops there, leaving the key behind.
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(71);
    ui.ExpectMessage("É necessário informar o fornecedor!");
    EXPECT_THROW(detalhe->edtContratoExit(detalhe->DBEditContrato), EAbort);
    EXPECT_TRUE(nota.FieldByName("ID_CONTRATO").IsNull());
    EXPECT_FALSE(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull()) << "the key goes only with the contract";

    // The contract is now empty, and this second exit clears the title key. The supplier is still
    // empty too, yet no message is expected, because an empty contract needs no supplier.
    detalhe->edtContratoExit(detalhe->DBEditContrato);
    EXPECT_TRUE(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull());
  });
}

// Covers both ways of finding an instalment, and the cases where nothing is found. The value of 50
// loaded by number stays in the field as a marker: if a later exit loaded another title, the value
// would change.
TEST_F(FinanceiroTest, TheInstalmentIsLoadedByKeyOrByNumberAmongTheContractsOpenTitles) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    nota.FieldByName("ID_CONTRATO").SetAsFloat(7);
    // The key alone is enough: title 72 brings number 2, value 60 and 10 February 2027.
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(72);
    detalhe->edtParcelaExit(detalhe->DBEditParcela);
    EXPECT_EQ(nota.FieldByName("NUMERO_TITULO").AsString(), "2");
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 60);
    EXPECT_EQ(nota.FieldByName("VENCIMENTO_PARCELA").AsDateTime(), EncodeDate(2027, 2, 10));

    // With the key cleared the search goes by number within contract 7, where number 1 is title
    // 71, worth 50.
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").Clear();
    nota.FieldByName("NUMERO_TITULO").SetAsString("1");
    detalhe->edtParcelaExit(detalhe->DBEditParcela);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 50);
    EXPECT_EQ(nota.FieldByName("VENCIMENTO_PARCELA").AsDateTime(), EncodeDate(2027, 1, 10));

    // Number 3 exists in the contract but has a payment date, and number 9 does not exist. Both
    // leave the loaded value alone and raise no message.
    for (const char* numero : {"3", "9"}) {  // paid, unknown
      nota.FieldByName("NUMERO_TITULO").SetAsString(numero);
      detalhe->edtParcelaExit(detalhe->DBEditParcela);
      EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 50) << numero << ": nothing changes";
    }

    nota.FieldByName("ID_CONTRATO").SetAsFloat(8);
    // Title 81 is worth 80, so a value still at 50 shows that it was not loaded even when asked
    // for by its key.
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(81);
    detalhe->edtParcelaExit(detalhe->DBEditParcela);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 50) << "another note pays that title";

    // Without a contract the exit is refused, and it also clears the instalment's key and value,
    // so that no data of the former contract stays on the note.
    nota.FieldByName("ID_CONTRATO").Clear();
    ui.ExpectMessage("É necessário informar o contrato!");
    EXPECT_THROW(detalhe->edtParcelaExit(detalhe->DBEditParcela), EAbort);
    EXPECT_TRUE(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull());
    EXPECT_TRUE(nota.FieldByName("VALOR_TITULO").IsNull());
  });
}

// Opens the two search windows in the order a user would, contract first, and checks both what is
// offered and what the choice writes back to the note. The instalment search depends on the
// contract chosen by the first one.
TEST_F(FinanceiroTest, TheLookupsOfferTheSuppliersContractsWithSomethingLeftAndTheirOpenInstalments) {
  // Contract 9 has an open title of its own, so the supplier is the only reason to leave it out of
  // the list.
  server.exec(
      "INSERT INTO norva_fin.contrato (id_contrato, descricao, codigo_fornecedor) VALUES (9, 'ALHEIO', 22);"
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, id_contrato, numero_titulo, valor,"
      " data_vencimento) VALUES (91, 9, '1', 10, DATE '2027-01-10')");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    ui.OnForm("F_PesquisaGlobal5")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal5->Query;
          EXPECT_EQ(q.RecordCount(), 1) << "contract 8 is paid by another note, 9 is another supplier's";
          // The pending value adds the open titles, 50 and 60, and leaves out the paid 70. It is
          // compared as text, with a decimal comma.
          EXPECT_EQ(q.FieldByName("Valor Pendente").AsString(), "110,00");
        })
        .Click("B_OK");
    detalhe->btnContratoClick(detalhe->b_contrato);
    ui.Verify();
    EXPECT_DOUBLE_EQ(nota.FieldByName("ID_CONTRATO").AsFloat(), 7);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_CONTRATO").AsString(), "LIMPEZA");

    ui.OnForm("F_PesquisaGlobal5")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal5->Query;
          ASSERT_EQ(q.RecordCount(), 2) << "the paid instalment is not offered";
          // Title 72 falls due in February and title 71 in January, so 72 comes first. B_OK takes
          // the row the query stands on, which is why the note receives 72 below.
          EXPECT_DOUBLE_EQ(q.FieldByName("Sequencial").AsFloat(), 72) << "latest due date first";
        })
        .Click("B_OK");
    detalhe->btnParcelaClick(detalhe->b_parcela);
    ui.Verify();
    EXPECT_DOUBLE_EQ(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 72);
    EXPECT_EQ(nota.FieldByName("NUMERO_TITULO").AsString(), "2");
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 60);

    // With no contract the button refuses before a search window opens, so only the message is
    // scripted. The number left from the earlier choice is cleared as well.
    nota.FieldByName("ID_CONTRATO").Clear();
    ui.ExpectMessage("É necessário informar o contrato antes de pesquisar a parcela!");
    EXPECT_THROW(detalhe->btnParcelaClick(detalhe->b_parcela), EAbort);
    EXPECT_TRUE(nota.FieldByName("NUMERO_TITULO").IsNull());
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    ui.ExpectMessage("É necessário informar o fornecedor!");
    EXPECT_THROW(detalhe->btnContratoClick(detalhe->b_contrato), EAbort);
  });
}

// Adds closings from two separate accounts: the entity's, which holds purchase commission (CG) and
// purchase freight (FG), and the agent's. A closing typed or looked up is checked against the
// account its flag selects, and it is cleared from the note when refused.
class FechamentoComissaoTest : public DetalheTest {
protected:
  // Closing 401 is the model of an acceptable one, and the rows from 402 to 409 depart from it in
  // what they are meant to test. The two starts differ in their time of day: purchase closings
  // count from 15:00 on 1 December, agent closings from midnight. Agent closing 504, at 23:00 on
  // 30 November, is therefore one hour too early.
  FechamentoComissaoTest() {
    // Purchase closings start on 1 Dec at 15:00. Entity 12 is also supplier 22.
    server.exec(
        "UPDATE norva.config_norva SET ini_fechamento_comissao_compra = TIMESTAMP '2026-12-01 15:00:00',"
        " inicio_fechamento_comissao = TIMESTAMP '2026-12-01 00:00:00';"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (22, 12, 'OUTRO');"
        "INSERT INTO norva_fin.especie_comissao (id_especie_comissao, gerar_titulo) VALUES (1, 0), (2, 1);"
        "INSERT INTO norva_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_especie_comissao,"
        " tipo, data_criacao, id_historico_calculo_comissao, origem, sequencial_titulo_pagar) VALUES"
        " (401, 11, 1, 'CG', TIMESTAMP '2026-12-05 10:00:00', 1, NULL, NULL),"
        " (402, 12, 1, 'CG', TIMESTAMP '2026-12-05 10:00:00', 1, NULL, NULL),"
        " (403, 11, 1, 'CG', TIMESTAMP '2026-12-01 14:00:00', 1, NULL, NULL),"
        " (404, 11, 2, 'CG', TIMESTAMP '2026-12-05 10:00:00', 1, NULL, NULL),"
        " (405, 11, 1, 'CG', TIMESTAMP '2026-12-05 10:00:00', NULL, 'E', NULL),"
        " (406, 11, 1, 'FG', TIMESTAMP '2026-12-05 10:00:00', 1, NULL, NULL),"
        " (407, 11, 1, 'CG', TIMESTAMP '2026-12-05 10:00:00', 1, NULL, NULL),"
        " (408, 11, 1, 'CG', TIMESTAMP '2026-12-05 10:00:00', NULL, NULL, NULL),"
        " (409, 11, 1, 'CG', TIMESTAMP '2026-12-05 10:00:00', 1, NULL, 9);"
        "INSERT INTO norva_fin.representante (codigo_representante, id_entidade) VALUES (61, 11), (62, 12);"
        "INSERT INTO norva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, data_criacao,"
        " id_historico_calculo_comissao) VALUES (501, 61, TIMESTAMP '2026-12-05 10:00:00', 1),"
        " (502, 62, TIMESTAMP '2026-12-05 10:00:00', 1), (503, 61, TIMESTAMP '2026-12-05 10:00:00', NULL),"
        " (504, 61, TIMESTAMP '2026-11-30 23:00:00', 1);"
        "UPDATE norva_mat.nota_entrada SET id_conta_corrente_entidade = 407 WHERE sequencial_nota_entrada = 102");
  }
  // Builds the one text used for nearly all refusals of a purchase closing, with the wording for
  // commission or for freight. Since the text does not say which condition failed, a case can
  // point to a cause only because its row differs from 401 in that respect.
  static std::string NaoLocalizado(bool comissao) {
    return std::string("Código de Fechamento não Localizado!\nVerifique se ") +
           (comissao ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
           "\nSe este fechamento já foi relacionado a um outra Nota Entrada ou \nSe está setado a Data de Início do"
           " Processo de Fechamento de " +
           (comissao ? "Comissão de Compra" : "Frete Compra") +
           " no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar título a"
           " pagar!";
  }
};

// Tries the closings by number through the field's exit. A refusal here shows a message and
// empties the field but throws nothing, unlike the contract and instalment exits.
TEST_F(FechamentoComissaoTest, APurchaseClosingMustBeOpenAndTheSuppliersOwn) {
  const std::string outro = "Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!";
  struct Caso {
    bool comissao;  // purchase commission; else purchase freight
    double codigo;
    std::string aviso;  // empty = kept
  };
  // Closings 401 and 406 are each tried under both kinds, accepted under their own and refused
  // under the other, which shows that the type is compared and not just the presence of the row.
  const Caso casos[] = {
      {true, 401, ""},
      {true, 405, ""},  // typed in by hand
      {true, 402, outro},
      {true, 403, NaoLocalizado(true)},  // start day, before its time
      {true, 404, NaoLocalizado(true)},  // its species makes the title
      {true, 406, NaoLocalizado(true)},  // a freight closing
      {true, 407, NaoLocalizado(true)},  // settled by note 102
      {true, 408, NaoLocalizado(true)},  // never calculated
      {true, 409, NaoLocalizado(true)},  // has its title
      {false, 406, ""},
      {false, 401, NaoLocalizado(false)},
  };
  Abre();
  NaNota(101, [&](TQuery& nota) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << c.codigo << (c.comissao ? " CG" : " FG"));
      // The two flags are set as opposites, so a case asks for exactly one kind of closing.
      detalhe->valida_comissao_compra = c.comissao;
      detalhe->valida_fechamento_frete_compra = !c.comissao;
      nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsFloat(c.codigo);
      if (!c.aviso.empty()) ui.ExpectMessage(c.aviso);
      detalhe->DBE_ComissaoEntidadeExit(detalhe->DBE_ComissaoEntidade);
      ui.Verify();
      // The field is filled again at the start of each case, so an empty field here can come only
      // from this exit.
      EXPECT_EQ(nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull(), !c.aviso.empty());
    }
    // Closing 402 was refused above for belonging to another supplier. With both flags off the
    // same number is kept, so the check depends on the flags and not on the field being filled.
    detalhe->valida_comissao_compra = detalhe->valida_fechamento_frete_compra = false;
    nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsFloat(402);
    detalhe->DBE_ComissaoEntidadeExit(detalhe->DBE_ComissaoEntidade);
    EXPECT_FALSE(nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull()) << "no closing asked by the category";
  });
}

// The agent's closing follows shorter rules: it must have been calculated, not date from before
// the start, and belong to the supplier's own representative. A number that does not exist, 999,
// gets the same message as one not calculated or too early.
TEST_F(FechamentoComissaoTest, AnAgentClosingMustBeCalculatedAfterTheStartAndTheSuppliersRepresentative) {
  const std::string invalida = "Comissão de Fechamento inválida ou não foi fechada a comissão!";
  const std::pair<double, std::string> casos[] = {
      {501, ""},
      {502, "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"},
      {503, invalida},
      {504, invalida},
      {999, invalida},
  };
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->valida_comissao = true;
    for (const auto& [codigo, aviso] : casos) {
      SCOPED_TRACE(codigo);
      nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").SetAsFloat(codigo);
      if (!aviso.empty()) ui.ExpectMessage(aviso);
      detalhe->DBContaCorrenteExit(detalhe->DBContaCorrente);
      ui.Verify();
      EXPECT_EQ(nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").IsNull(), !aviso.empty());
    }
  });
}

// The search compares days and the exit compares the full time. Closing 403, made at 14:00 on the
// start day, is therefore offered by the search, but it is refused once chosen because the start
// is at 15:00.
TEST_F(FechamentoComissaoTest, TheLookupOffersTheWholeStartDayThatTheExitThenRefusesByTime) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->valida_comissao_compra = true;
    ui.OnForm("F_PesquisaGlobal5")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal5->Query;
          std::vector<double> codigos;
          // Reading the codes runs the query to its end, so the row to choose has to be located
          // afterwards. The codes are sorted because the order of the list is not what is being
          // tested.
          for (q.First(); !q.Eof(); q.Next()) codigos.push_back(q.FieldByName("Código Fechamento Comissão").AsFloat());
          std::sort(codigos.begin(), codigos.end());
          EXPECT_EQ(codigos, (std::vector<double>{401, 403, 405}))
              << "other entity, species, type, note or title left out";
          ASSERT_TRUE(q.Locate("Código Fechamento Comissão", Variant(403.0)));
        })
        .Click("B_OK");
    // The chosen code goes through the same check as a typed one, so this refusal comes during the
    // click, after the search window has closed.
    ui.ExpectMessage(NaoLocalizado(true));
    detalhe->b_comissaoentidadeClick(detalhe->b_comissaoentidade);
    ui.Verify();
    EXPECT_TRUE(nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull());

    detalhe->valida_comissao = true;
    // Of the four agent closings only 501 remains: 502 belongs to another representative, 503 was
    // not calculated and 504 falls on the day before the start.
    ui.OnForm("F_PesquisaGlobal5")
        .Do([](TForm&) { EXPECT_EQ(F_PesquisaGlobal5->Query.RecordCount(), 1); })
        .Click("B_OK");
    detalhe->SbtContaCorrenteClick(detalhe->SbtContaCorrente);
    ui.Verify();
    EXPECT_DOUBLE_EQ(nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").AsFloat(), 501);

    // Both searches need the supplier to filter by. Without one they show the message and return
    // normally, so no EAbort is expected and no search window is scripted.
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    ui.ExpectMessage("Informe o Fornecedor!");
    detalhe->b_comissaoentidadeClick(detalhe->b_comissaoentidade);
    ui.ExpectMessage("Informe o Fornecedor!");
    detalhe->SbtContaCorrenteClick(detalhe->SbtContaCorrente);
  });
}

}  // namespace
