// The payable titles of a note in the older detail form: what is still to be titled, the
// carrier's freight instalments, one title completed in the payables forms, the grid's
// buttons, and changing, unlinking and deleting titles. The payables library is linked, so
// the payables forms are the real ones.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/entradas_titulos.h"
#include "receipt/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "core/session_routines.h"
#include "core/titulo_pagar_nota.h"
#include "platform/base/exceptions.h"

#include <string>

namespace {

// Clicks the title buttons of the note detail form against a seeded database and checks both the
// rows left in norva_fin.titulo_pagar and the messages and forms shown on the way. The shared
// fixture seeds the carrier's rule and the species permission; its helpers turn note 101 into a
// freight note, store ready-made titles and read a note's titles back as one string. A derived
// fixture adds four titles for the grid tests. Rows are changed before NaNota enters the note, and
// expected messages and forms are queued before the click that raises them, because the click runs
// through to the end.
class TitulosTest : public DetalheTest {
protected:
  // The updates of the category and carrier tables have no WHERE, so the existing rows get species
  // 1 and rule 5; category 43 is inserted after the first update and therefore names its species
  // itself. The rule's percentages add up to 100, and criterio_aprovacao_parcelas 'S' goes with
  // the approval mark A that the freight test expects on the first of several instalments.
  TitulosTest() {
    // Read before the SQL is built, because the species permission is granted to the very login
    // the test runs under.
    usuario = UsuarioBanco();
    // Supplier 22 is the carrier 51's entity, with the rule 5 of 30/30/40 % at 10, 20 and 30
    // days. Category 43 is a freight category; note 101's species DUP is the user's.
    server.exec(
        "INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
        " VALUES (1, 'DUP', 'DUPLICATA'), (2, 'TIT', 'TÍTULO');"
        "INSERT INTO norva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, '" +
        usuario +
        "');"
        "UPDATE norva_mat.categoria_nota_entrada SET sequencial_especie_titulo = 1;"
        "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,"
        " imprime_nota_devolucao, utiliza_permissao_usuario, id_modelo_documento_efd, frete, sequencial_especie_titulo)"
        " VALUES (43, 'FRETE', 1, 0, 0, 0, 62, 1, 1);"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
        " VALUES (22, 13, 'TRANSPORTES TRÊS', '05832016000184', 'GO', 'A');"
        "UPDATE norva_ven.transportadora SET id_transp_parametros_regras = 5, criterio_aprovacao_parcelas = 'S';"
        "INSERT INTO norva_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras,"
        " numero, percentual, dias_vencimento) VALUES (1, 5, 1, 30, 10), (2, 5, 2, 30, 20), (3, 5, 3, 40, 30);"
        "UPDATE norva.config_norva SET utiliza_fechamento_fin_frete = 1;"
        "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default, complemento_titulo)"
        " VALUES (1, 1, '-')");
  }
  // The hook outlives the fixture, so it is cleared after every test; otherwise a test that does
  // not call RegistraTituloPagarNota could run with one left by an earlier test.
  ~TitulosTest() override { CriaTituloPagarNota = nullptr; }

  // Makes note 101 a freight note by giving it the carrier's supplier code and the freight
  // category. The total is spliced in as text, so a value such as 100.01 reaches the database
  // exactly, without passing through a double. Call it before NaNota, so that the form works on
  // the changed note.
  void NotaDeFrete(const std::string& total) {
    server.exec(
        "UPDATE norva_mat.nota_entrada SET codigo_fornecedor = 22, sequencial_categoria_entrada = 43,"
        " valor_total = " +
        total + " WHERE sequencial_nota_entrada = 101");
  }
  // A stored title: key, note, origin, value, due in days from today, tax line.
  void Titulo(int chave, int nota, const std::string& origem, const std::string& valor, int vence,
              const std::string& tributacao = "NULL") {
    // The value and the tax line go in unquoted, which is what lets the default "NULL" mean a
    // title without a tax line. The key doubles as the title number, and the original due date
    // equals the current one. The supplier is fixed at 21 and the species at 1.
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
        " codigo_indice, codigo_fornecedor, sequencial_nota_entrada, origem, valor, numero_titulo, data_emissao,"
        " data_vencimento, data_vencimento_original, sequencial_especie_titulo, sequencial_tributacao_entrada)"
        " VALUES (" +
        std::to_string(chave) + ", 1, 1, 1, 21, " + std::to_string(nota) + ", '" + origem + "', " + valor + ", '" +
        std::to_string(chave) + "', current_date, current_date + " + std::to_string(vence) + ", current_date + " +
        std::to_string(vence) + ", 1, " + tributacao + ")");
  }
  // Gives a note's titles in due-date order as value@days plus the approval mark, for example
  // 30.00@10A. The + 5 turns days from today into days after the entry, since note 101 was entered
  // 5 days ago: a title due 5 days from now reads @10. Without titles string_agg yields null,
  // which coalesce turns into an empty string.
  std::string Titulos(int nota = 101) {
    return S(
        "SELECT coalesce(string_agg(valor::text || '@' || (data_vencimento::date - current_date + 5)::text"
        " || coalesce(situacao_aprovacao, ''), ',' ORDER BY data_vencimento, sequencial_titulo_pagar), '')"
        " FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = " +
        std::to_string(nota));
  }

  // Kept as a member because the grid fixture also needs the login for its employee row.
  std::string usuario;
};

// --------------------------------------------------------------------------- freight instalments

TEST_F(TitulosTest, FreightInstalmentsFollowTheCarriersRuleAndAddUpToWhatIsOwed) {
  // Values are text on both sides, so they are compared to the cent as the database prints them.
  struct Caso {
    const char* total;
    const char* retido;   // withheld tax kept out of the titles
    const char* titulos;  // value@days after the entry, approval
  };
  // The entry was 5 days ago: the rule's 10, 20 and 30 days.
  for (const Caso c :
       {Caso{"100.01", "0", "30.00@10A,30.00@20,40.01@30"}, Caso{"100.01", "1.50", "29.55@10A,29.55@20,39.41@30"}}) {
    SCOPED_TRACE(std::string("total ") + c.total + ", retido " + c.retido);
    // Both cases share one database. Titles left from the first would count as already covering
    // the note in the second, and tax type 90 would be left over, so the case starts by removing
    // them.
    server.exec(
        "DELETE FROM norva_fin.titulo_pagar; DELETE FROM norva_mat.tributacao_entrada;"
        "DELETE FROM norva_fis.tipo_imposto WHERE codigo_tipo_imposto = 90");
    NotaDeFrete(c.total);
    // Tax type 90 is withheld at source and makes no title of its own, so its amount has to come
    // off what the instalments share out. The case with "0" stores no tax line at all.
    if (std::string(c.retido) != "0")
      server.exec(
          "INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte,"
          " gera_titulo_pagar) VALUES (90, 'IRRF', 1, 0);"
          "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
          " codigo_tipo_imposto, imposto_creditado) VALUES (9001, 101, 90, " +
          std::string(c.retido) + ")");
    Abre();
    NaNota(101, [&](TQuery&) {
      detalhe->b_add_vencimentoClick(nullptr);
      // The test does not reopen the query, so the click itself must leave the grid showing the
      // three new rows.
      EXPECT_EQ(detalhe->Q_TituloPagar.RecordCount(), 3);
    });
    // The last instalment takes the remainder instead of its own 40 %. For 100.01, 30 % rounds to
    // 30.00 twice and 40.01 is left. With 1.50 withheld, 98.51 is shared: 29.55 twice, then 39.41,
    // where 40 % would round to 39.40 and lose a cent.
    EXPECT_EQ(Titulos(), c.titulos);
    // DISTINCT collapses the three rows into one text only if they agree on number, origin and
    // local company; a differing instalment would show up as a second entry after a comma.
    EXPECT_EQ(S("SELECT string_agg(DISTINCT numero_titulo || '/' || origem || '/' || codigo_empresa_local, ',')"
                " FROM norva_fin.titulo_pagar"),
              "5001/M/1");
    // Drops the list form, so the next case opens a new one on its own rows.
    lista.reset();
  }
}

// The row that remains in the rule says 30 %, which would be 24.00 of 80. As the last instalment
// it takes the whole remainder instead, so a rule that does not add up to 100 still titles the
// full amount.
TEST_F(TitulosTest, AOneRowRuleTakesTheWholeValueAndASecondAddFindsNothingLeft) {
  NotaDeFrete("80");
  server.exec("DELETE FROM norva_ven.transp_parametros_parcelas WHERE numero > 1");
  Abre();
  NaNota(101, [&](TQuery&) { detalhe->b_add_vencimentoClick(nullptr); });
  EXPECT_EQ(Titulos(), "80.00@10") << "no approval with a single instalment";
  // The title of 80 from the first click leaves 80 - 80 = 0 to be titled. The second click must
  // end quietly, without a message and without another row.
  NaNota(101, [&](TQuery&) { detalhe->b_add_vencimentoClick(nullptr); });
  EXPECT_EQ(Titulos(), "80.00@10") << "the note's own title already pays it";
}

// A total of 100 splits into 30, 30 and 40, so the trigger fires when two instalments have already
// been inserted. The test holds only if all three are written in one transaction that is rolled
// back as a whole.
TEST_F(TitulosTest, AFailureMidWayLeavesNoInstalment) {
  NotaDeFrete("100");
  // The third instalment (40) is refused by the database.
  server.exec(
      "CREATE FUNCTION norva_fin.recusa_titulo_teste() RETURNS trigger LANGUAGE plpgsql AS"
      " $$BEGIN IF NEW.valor = 40 THEN RAISE EXCEPTION 'parcela recusada'; END IF; RETURN NEW; END$$;"
      "CREATE TRIGGER recusa BEFORE INSERT ON norva_fin.titulo_pagar FOR EACH ROW EXECUTE FUNCTION"
      " norva_fin.recusa_titulo_teste()");
  Abre();
  NaNota(101, [&](TQuery&) {
    // Caught by hand instead of with EXPECT_THROW, because the database's own text has to be found
    // in the message that reaches the caller.
    try {
      detalhe->b_add_vencimentoClick(nullptr);
      ADD_FAILURE() << "the refusal did not reach the clerk";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("parcela recusada"), std::string::npos) << e.what();
    }
    // A transaction left open here would keep the two inserted instalments pending on the form's
    // connection.
    EXPECT_FALSE(detalhe->MainTable->Database().InTransaction());
  });
  EXPECT_EQ(Titulos(), "");
  // The cost rows belong to the same unit of work, so none may survive without its title.
  EXPECT_EQ(S("SELECT count(*) FROM norva_fin.custo_titulo_pagar"), "0");
}

TEST_F(TitulosTest, TheFreightPathRefusesASpeciesTheUserMayNotUse) {
  NotaDeFrete("100");
  // Removes the only permission row, so species DUP, which category 43 names, is no longer allowed
  // for this login.
  server.exec("DELETE FROM norva_fin.especie_titulo_usuario");
  Abre();
  NaNota(101, [&](TQuery&) {
    ui.ExpectMessage("Espécie de Título não permitida para o usuário! Por favor, verifique!");
    // EAbort is the silent exception of the VCL: the message has already told the clerk the
    // reason, and the exception only stops the rest of the click.
    EXPECT_THROW(detalhe->b_add_vencimentoClick(nullptr), EAbort);
  });
  EXPECT_EQ(Titulos(), "");
}

// --------------------------------------------------------------------------- what is left to title

TEST_F(TitulosTest, NothingIsTitledWhenTheNoteIsZeroOrAlreadyPaid) {
  RegistraTituloPagarNota();
  // Advance 301 (origin A) is linked to note 101 with 30 of its value.
  Titulo(301, 101, "A", "500", 5);
  // Only valor_pago counts towards the note: the advance is worth 500, but 30 of it is used here.
  server.exec(
      "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
      " VALUES (101, 301, 30)");
  struct Caso {
    const char* total;
    const char* mensagem;  // empty: nothing asked, nothing made
  };
  // With 30 already covered, a total of 30 leaves exactly zero and the click ends silently. A
  // total of 20 leaves -10, which means the titles exceed the note, and that is reported.
  for (const Caso c :
       {Caso{"30", ""}, Caso{"20",
                             "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao"
                             " valor total da nota!"}}) {
    SCOPED_TRACE(c.total);
    server.exec(std::string("UPDATE norva_mat.nota_entrada SET valor_total = ") + c.total +
                " WHERE sequencial_nota_entrada = 101");
    Abre();
    NaNota(101, [&](TQuery&) {
      // Tests the first character, so a case with an empty text queues no message and the click
      // has to stay silent.
      if (*c.mensagem) ui.ExpectMessage(c.mensagem);
      detalhe->b_add_vencimentoClick(nullptr);
      // The flag is set even though no title results, so it tells which button was pressed, not
      // whether a row was added.
      EXPECT_EQ(detalhe->flag, "Adiciona");
    });
    // The single row is advance 301 itself, so the click has added nothing.
    EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar"), "1");
    lista.reset();
  }
  // A note worth zero has its own message, different from the one for titles that exceed the
  // total. The link row is removed as well, so no paid amount stands against the zero.
  server.exec("DELETE FROM norva_mat.vencimentos_nota; UPDATE norva_mat.nota_entrada SET valor_total = 0");
  Abre();
  NaNota(101, [&](TQuery&) {
    ui.ExpectMessage("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
    detalhe->b_add_vencimentoClick(nullptr);
  });
}

TEST_F(TitulosTest, ACustomerIsPaidOnlyWhenItsEntityIsASupplier) {
  RegistraTituloPagarNota();
  // Note 107 is a customer's return of 700 in company 2.
  server.exec(
      "UPDATE norva.config_norva SET insere_titulo_automatico_nf = 1;"
      "INSERT INTO norva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES"
      " (30, 3, 'FORNECEDOR'), (40, 4, 'CLIENTE');"
      "INSERT INTO norva_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
      " VALUES (1, 12, 40);"
      "UPDATE norva_ven.entidade SET codigo_entidade = 31 WHERE id_entidade = 12");
  Abre();
  // Entity 12 is so far related only to type 40, the customer type, so the click is refused before
  // anything is stored.
  NaNota(107, [&](TQuery&) {
    ui.ExpectMessage("Atenção! Este cliente não é um fornecedor!");
    EXPECT_THROW(detalhe->b_add_vencimentoClick(nullptr), EAbort);
  });
  EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar"), "0");
  // A supplier too: its supplier register carries the customer's code.
  server.exec(
      "INSERT INTO norva_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
      " VALUES (2, 12, 30);"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
      " VALUES (31, 12, 'CLIENTE DOIS', '38120576462', 'GO', 'A')");
  // The title is stored before the form: declining to save there keeps it.
  ui.OnForm("F_Titulo_Pagar_Detalhe").Close();
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  // The form was not reopened after the new rows went in, so the click must look up the entity's
  // relations at that moment and not rely on what was read earlier.
  NaNota(107, [&](TQuery&) { detalhe->b_add_vencimentoClick(nullptr); });
  // The supplier code 31 is the entity's own code, found again in the supplier register. The value
  // and company 2 come from the note.
  EXPECT_EQ(S("SELECT codigo_fornecedor || '/' || valor || '/' || codigo_empresa FROM norva_fin.titulo_pagar"),
            "31/700.00/2");
}

// --------------------------------------------------------------------------- one title in the payables forms

TEST_F(TitulosTest, TheSingleTitleIsStoredBeforeTheFormWithTheDueDateOfThePaymentCondition) {
  RegistraTituloPagarNota();
  // Note 101 (entered 5 days ago, issued 6 days ago) delivers order 2026/1 of purchase
  // process 2026/7, whose payment falls due by a 20-day payment form.
  server.exec(
      "UPDATE norva.config_norva SET insere_titulo_automatico_nf = 1;"
      "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 6 WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, codigo_empresa, codigo_fornecedor,"
      " numero_processo, ano_processo, data_emissao, valor_total) VALUES (1, 2026, 1, 21, 7, 2026, current_date - 9, "
      "100);"
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (101, 1, 2026);"
      "INSERT INTO norva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (1, '20 DIAS', 20);"
      "INSERT INTO norva_mat.pagamento_compra (id_pagamento_compra, numero_processo, ano_processo, codigo_fornecedor,"
      " codigo_forma_pagamento, data_vencimento) VALUES (1, 7, 2026, 21, 1, current_date)");
  // The emission was 6 days ago, so 20 days later is 14 days from now, or 19 days after the entry.
  // A minimum of 10 days, or none, leaves that date alone, while a minimum of 30 pushes it to 30.
  // The purchase payment also carries today as its own due date, which would read as 5, so the
  // expected 19 shows that the days of the payment form decide.
  struct Caso {
    // Text, because NULL stands for a minimum that is not set and goes into the SQL unquoted.
    const char* diasMinimo;  // of the finance parameters
    int vencimento;          // days after the entry
    const char* marca;       // InsereDataVencimentoTitulo
  };
  // The condition's date is the emission + 20 = entry + 19.
  for (const Caso c : {Caso{"NULL", 19, "S"}, Caso{"10", 19, "S"}, Caso{"30", 30, "S"}}) {
    SCOPED_TRACE(c.diasMinimo);
    // The previous case's title already covers the whole 100; left in place, it would leave
    // nothing for this click to add.
    server.exec(std::string("DELETE FROM norva_fin.titulo_pagar; DELETE FROM norva_fin.parametros;"
                            "INSERT INTO norva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, ") +
                c.diasMinimo + ")");
    Abre();
    std::string marca, flag;
    ui.OnForm("F_Titulo_Pagar_Detalhe")
        .Do([&](TForm&) {
          // Both values are copied while the payables form is open, which is the moment they
          // matter, and compared after the click has returned.
          marca = detalhe->InsereDataVencimentoTitulo;
          flag = detalhe->flag;
          EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar"), "1") << "stored before the clerk sees it";
        })
        .Close();
    NaNota(101, [&](TQuery&) { detalhe->b_add_vencimentoClick(nullptr); });
    EXPECT_EQ(marca, c.marca);
    EXPECT_EQ(flag, "Adiciona");
    // Counts from the entry date, five days ago, so the result can be compared directly with the
    // days in the case.
    EXPECT_EQ(S("SELECT (data_vencimento::date - (current_date - 5))::text || '/' || valor || '/' || origem || '/' ||"
                " numero_titulo FROM norva_fin.titulo_pagar"),
              std::to_string(c.vencimento) + "/100.00/M/5001");
    lista.reset();
  }
}

TEST_F(TitulosTest, AReturnsTitleFallsDueByItsSalesOrderAndCarriesTheContractDiscountRate) {
  RegistraTituloPagarNota();
  // Note 101 (issued 6 days ago) has report 81 of sales order 85, paid in 15 and 45 days,
  // whose item carries a 2.5 % contract discount.
  server.exec(
      "UPDATE norva.config_norva SET insere_titulo_automatico_nf = 1;"
      "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 6 WHERE sequencial_nota_entrada = 101;"
      "UPDATE norva_ven.parametros SET gera_desc_tit_acordo_comercial = 1 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao) VALUES (4, '15/45');"
      "INSERT INTO norva_ven.parcela_condicao (codigo_condicao_pagamento, numero, quantidade_dias) VALUES (4, 2, 45),"
      " (4, 1, 15);"
      "INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente, codigo_condicao_pagamento) VALUES (85, 31, 4);"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,"
      " nota_saida) VALUES (851, 85, 1, 31, 4001);"
      "INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, desconto_contratual)"
      " VALUES (851, 85, 2.5);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, "
      "codigo_cliente,"
      " codigo_empresa, gera_recepcao_fisica, operacao, nota_entrada, sequencial_nota_entrada) VALUES"
      " (81, current_date, 85, 31, 1, 0, 'P', 0, 101);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,"
      " sequencial_item_pedido) VALUES (811, 81, 851)");
  Abre();
  ui.OnForm("F_Titulo_Pagar_Detalhe").Close();
  // 15 days from an emission 6 days ago is 9 days from now; the second instalment would give 39.
  // The 45-day row is inserted first on purpose of the check, so the first instalment has to be
  // chosen by number or days, not by storage order. The discount date equals the due date, and
  // type P goes with the rate 2.5.
  NaNota(101, [&](TQuery&) { detalhe->b_add_vencimentoClick(nullptr); });
  // The first instalment's 15 days from the emission; the rate, not its amount.
  EXPECT_EQ(S("SELECT (data_vencimento::date - current_date)::text || '/' || desconto::float8 || '/' ||"
              " (data_desconto::date - current_date)::text || '/' || tipo_desconto FROM norva_fin.titulo_pagar"),
            "9/2.5/9/P");
}

TEST_F(TitulosTest, TheNewTitleTakesTheMarkedReceivablesOrJoinsThoseAlreadyCompensated) {
  NotaDeFrete("100");
  // The carrier (code 22) is also a customer with open receivable 771; note 101 already
  // compensates 77 and 78 without a title.
  server.exec(
      "INSERT INTO norva_fin.parametros (codigo_empresa, utiliza_compensacao_financeira) VALUES (1, 1);"
      "INSERT INTO norva_mat.nota_entrada_compensacao (id_nota_entrada_compensacao, sequencial_nota_entrada,"
      " sequencial_titulo_receber, sequencial_titulo_pagar) VALUES (901, 101, 77, NULL), (902, 101, 78, NULL);"
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,"
      " numero_titulo, data_vencimento, valor) VALUES (771, 1, 22, 'R-771', current_date + 3, 40)");
  // Lists the compensation rows as receivable:state, where true means linked to the payable with
  // the highest key, false linked to some other payable, and - not linked. PostgreSQL sorts nulls
  // last, so for one receivable an unlinked row follows the linked ones.
  const std::string compensados =
      "SELECT string_agg(c.sequencial_titulo_receber || ':' || coalesce((c.sequencial_titulo_pagar ="
      " (SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar))::text, '-'), ','"
      " ORDER BY c.sequencial_titulo_receber, c.sequencial_titulo_pagar) FROM norva_mat.nota_entrada_compensacao c";
  Abre();
  ui.ExpectMessage("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?").Answer(mrYes);
  ui.OnForm("F_Nota_Entrada_Detalhe_Titulos_Compensacao")
      .Do([](TForm& form) {
        // The cast is to a reference, so it throws if a different form opens under this name.
        // Marking the current row is enough, since 771 is the only open receivable stored here.
        dynamic_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(form).DBGrid1->SetCurrentRowSelected(true);
      })
      .Click("B_OK");
  NaNota(101, [&](TQuery&) {
    detalhe->b_add_vencimentoClick(nullptr);
    EXPECT_TRUE(detalhe->InseriuCompensacao);
  });
  EXPECT_EQ(S(compensados), "77:-,78:-,771:true") << "only the marked receivable gets the last instalment";

  // Setting data_baixa closes 771, so no question about open receivables is expected on the next
  // click. The compensation rows stay, and the one for 771 still holds the key of a deleted title.
  server.exec("DELETE FROM norva_fin.titulo_pagar; UPDATE norva_fin.titulo_receber SET data_baixa = current_date");
  NaNota(101, [&](TQuery&) {
    detalhe->b_add_vencimentoClick(nullptr);
    EXPECT_FALSE(detalhe->InseriuCompensacao);
  });
  // Three rows become six: the originals stay as they were, and 77, 78 and 771 each gain a copy
  // linked to the new title. The old row of 771 reads false because its key is no longer the
  // highest.
  EXPECT_EQ(S(compensados), "77:true,77:-,78:true,78:-,771:false,771:true")
      << "without a choice, each compensated receivable is copied for the new title";
}

// --------------------------------------------------------------------------- the grid and its buttons

class GradeTitulosTest : public TitulosTest {
protected:
  GradeTitulosTest() {
    // Note 101: its own title 201 and withheld-tax title 202, and advance 203 linked with 30;
    // 204 is another note's.
    Titulo(201, 101, "M", "60", 10);
    server.exec(
        "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada)"
        " VALUES (9001, 101)");
    Titulo(202, 101, "M", "5", 40, "9001");
    Titulo(203, 101, "A", "500", 5);
    Titulo(204, 102, "M", "7", 1);
    server.exec(
        "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
        " VALUES (101, 203, 30);"
        // The login sees every user's titles in the payables list.
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar)"
        " VALUES (1, 'TESTE', '" +
        usuario + "', 1)");
  }
  // Each button has a fixed place, A for add, M for change and E for delete, with a dash when
  // disabled. Tests concerned only with the current title drop the first character.
  std::string Botoes() {
    return std::string(detalhe->b_add_vencimento->Enabled() ? "A" : "-") +
           (detalhe->b_modifica_vencimento->Enabled() ? "M" : "-") +
           (detalhe->b_exclui_vencimento->Enabled() ? "E" : "-");
  }
};

TEST_F(GradeTitulosTest, TheGridListsOwnAndLinkedTitlesWithWhatEachCountsForTheNote) {
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->Q_TituloPagar;
    detalhe->AbreTitulos();
    std::string linhas;
    for (q.First(); !q.Eof(); q.Next())
      linhas += q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() + ":" + q.FieldByName("VALOR_TITULO").AsString() +
                "/" + q.FieldByName("VALOR_TOTAL").AsString() + " ";
    // The advance counts with the 30 linked to the note, not with its 500. VALOR_TOTAL sums the
    // note's own titles apart from linked ones: 60 + 5 = 65 on rows 201 and 202, and 30 on the
    // advance. Title 204 of note 102 is absent.
    EXPECT_EQ(linhas, "203:30/30 201:60/65 202:5/65 ");
    // After the loop the cursor rests on the last row, 202, whose 5 is shown with two decimals and
    // a decimal comma.
    EXPECT_EQ(q.FieldByName("VALOR_TITULO").DisplayText(), "5,00");
  });
}

TEST_F(GradeTitulosTest, ANewRowTakesTheNotesDefaultsAndOnlyACompanyTheUserMayUse) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET numero_complemento = 5003 WHERE sequencial_nota_entrada = 101;"
      "UPDATE norva_mat.fornecedor SET codigo_empenho = 44 WHERE codigo_fornecedor = 21");
  Abre();
  NaNota(101, [&](TQuery&) {
    // Reopened for supplier 21 before the insert, so that the commitment code 44 set above is at
    // hand when the new row takes its defaults.
    detalhe->Q_Empenho.Close();
    detalhe->Q_Empenho.ParamByName("CODIGO_FORNECEDOR").SetAsInteger(21);
    detalhe->Q_Empenho.Open();
    TQuery& q = detalhe->Q_TituloPagar;
    detalhe->AbreTitulos();
    q.Insert();
    // The complement number turns the title number into a range, while the bank's number stays the
    // plain 5001. The value offered is the note's full 100, although titles already exist.
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO").AsString() + "|" + q.FieldByName("NUMERO_TITULO_BANCO").AsString() + "|" +
                  q.FieldByName("VALOR").AsString() + "|" + q.FieldByName("ORIGEM").AsString() + "|" +
                  q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsString() + "|" +
                  q.FieldByName("CODIGO_EMPENHO").AsString(),
              "5001 a 5003|5001|100|M|1|44");
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(99);
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(q.FieldByName("DATA_EMISSAO").AsDateTime());
    q.Post();
    EXPECT_TRUE(q.FieldByName("CODIGO_EMPRESA").IsNull()) << "a company the user may not work for is dropped";
    // Discards the posted row from the pending changes, so the test leaves no extra title behind.
    q.CancelUpdates();
  });
}

TEST_F(GradeTitulosTest, TheButtonsFollowTheCurrentTitleUnlessTheNoteIsClosed) {
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->Q_TituloPagar;
    detalhe->AbreTitulos();
    struct Caso {
      int titulo;
      int bloqueado;  // fixed-asset ICMS credit category
      const char* botoes;
    };
    // A withheld-tax title may be changed but not deleted, and the fixed-asset credit blocks both
    // buttons whatever the title. The grid opens on 203 and neighbouring cases name different
    // titles, so every Locate really moves the cursor and makes the buttons be worked out again.
    for (const Caso c :
         {Caso{201, 0, "ME"}, Caso{202, 0, "M-"}, Caso{203, 0, "ME"}, Caso{201, 1, "--"}, Caso{202, 1, "--"}}) {
      SCOPED_TRACE(c.titulo);
      // Set before the move, because the buttons are recalculated when the current row changes.
      detalhe->v_credito_icms_ativo_permanente = c.bloqueado;
      ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(static_cast<double>(c.titulo))));
      EXPECT_EQ(Botoes().substr(1), c.botoes);
    }
    // The grid's menu goes through the buttons: a withheld-tax title stays.
    detalhe->v_credito_icms_ativo_permanente = 0;
    ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(202.0)));
    // No question is queued: the menu has to stop at the button's state before it gets as far as
    // asking.
    detalhe->Exclui2->Click();
    EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 202"), "1");
  });
  NaNota(104, [&](TQuery&) {
    // Both buttons are enabled by hand first, so finding them still enabled shows that opening the
    // titles of a closed note left them alone.
    detalhe->b_modifica_vencimento->SetEnabled(true);
    detalhe->b_exclui_vencimento->SetEnabled(true);
    detalhe->AbreTitulos();
    EXPECT_EQ(Botoes().substr(1), "ME") << "a closed note's buttons are not the scroll's";
  });
  NaNota(103, [&](TQuery&) {
    detalhe->AbreTitulos();
    EXPECT_EQ(Botoes().substr(1), "--") << "no titles";
  });
}

TEST_F(GradeTitulosTest, ExpenseContractsAndCategoriesWithoutTitlesSetAllThreeButtons) {
  Abre();
  NaNota(101, [&](TQuery&) {
    struct Caso {
      int obrigatorio, contrato, nota;
      const char* botoes;
    };
    // Note 103 has no titles.
    for (const Caso c :
         {Caso{2, 1, 101, "---"}, Caso{0, 1, 101, "-M-"}, Caso{0, 1, 103, "---"}, Caso{0, 0, 101, "AME"}}) {
      SCOPED_TRACE(testing::Message() << c.obrigatorio << "/" << c.contrato << "/" << c.nota);
      // Starting from enabled buttons makes every dash in the result the work of
      // controlaBotoesTitulosPagar and not a leftover of the previous case.
      for (TSpeedButton* b : {detalhe->b_add_vencimento, detalhe->b_modifica_vencimento, detalhe->b_exclui_vencimento})
        b->SetEnabled(true);
      // The value 2 disables everything, even though the contract flag is also set. With 0, an
      // expense contract leaves only the change button, and that only if there is a title to
      // change, which note 103 lacks. With neither, all three stay available.
      detalhe->vObrigatorioTituloPagar = c.obrigatorio;
      detalhe->contrato_despesa = c.contrato;
      detalhe->Q_TituloPagar.Close();
      // Only the title query is pointed at the other note; the form itself stays on note 101.
      detalhe->Q_TituloPagar.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(c.nota);
      detalhe->Q_TituloPagar.Open();
      detalhe->controlaBotoesTitulosPagar();
      EXPECT_EQ(Botoes(), c.botoes);
    }
  });
}

TEST_F(GradeTitulosTest, ExcluiUnlinksAnAdvanceAndOnAFreightNoteRemovesEveryTitle) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->AbreTitulos();
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(203.0)));
    // Removing an advance only breaks its link and asks nothing. The title itself goes on existing
    // without a note, since it was not made by this note.
    detalhe->b_exclui_vencimentoClick(nullptr);
    EXPECT_EQ(detalhe->Q_TituloPagar.RecordCount(), 2);
    EXPECT_TRUE(detalhe->b_exclui_vencimento->Enabled());
  });
  EXPECT_EQ(S("SELECT coalesce(sequencial_nota_entrada::text, 'livre') FROM norva_fin.titulo_pagar"
              " WHERE sequencial_titulo_pagar = 203"),
            "livre");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.vencimentos_nota"), "0");

  // Links the advance again, so the freight deletion meets own, withheld-tax and linked titles
  // together.
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = 101 WHERE sequencial_titulo_pagar = 203;"
      "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
      " VALUES (101, 203, 30)");
  NotaDeFrete("100");
  NaNota(101, [&](TQuery&) {
    detalhe->AbreTitulos();
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(201.0)));
    // One click on 201 clears the whole note: 201 and the withheld-tax title 202 are deleted, the
    // advance 203 is merely released, and 204 of note 102 is untouched.
    detalhe->b_exclui_vencimentoClick(nullptr);
    EXPECT_TRUE(detalhe->Q_TituloPagar.IsEmpty());
  });
  EXPECT_EQ(S("SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(sequencial_nota_entrada::text, 'livre'),"
              " ',' ORDER BY sequencial_titulo_pagar) FROM norva_fin.titulo_pagar"),
            "203:livre,204:102");
}

TEST_F(GradeTitulosTest, ANotesOwnTitleIsDeletedByThePayablesAndTheWithheldTitleRedated) {
  RegistraTituloPagarNota();
  // The withheld tax falls due on the 20th of the month after the note is paid.
  server.exec(
      "UPDATE norva_mat.tributacao_entrada SET codigo_tipo_imposto = 90 WHERE sequencial_tributacao_entrada = 9001;"
      "INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte) VALUES (90, 'PCC', 1);"
      "INSERT INTO norva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa, dia_vencimento)"
      " VALUES (90, 1, 20);"
      "UPDATE norva_fin.titulo_pagar SET data_vencimento = DATE '2027-01-31' WHERE sequencial_titulo_pagar = 203;"
      "UPDATE norva_fin.titulo_pagar SET data_vencimento = DATE '2027-03-05' WHERE sequencial_titulo_pagar = 201;"
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
      " codigo_indice, codigo_fornecedor, sequencial_nota_entrada, origem, valor, data_vencimento,"
      " sequencial_especie_titulo) VALUES (205, 1, 1, 1, 21, 101, 'M', 9, DATE '2027-02-10', 1)");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->AbreTitulos();
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(203.0)));
    detalhe->b_exclui_vencimentoClick(nullptr);  // the advance goes first: the note is paid on 10/02
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(205.0)));
    // Only the note's own title asks for confirmation; the advance before it was released without
    // a question.
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    detalhe->b_exclui_vencimentoClick(nullptr);
  });
  // With 203 and 205 gone, 201 sets the payment date, 5 March 2027. The 20th of the following
  // month is 20 April, so the withheld title 202 must have moved there from its earlier date.
  EXPECT_EQ(S("SELECT string_agg(sequencial_titulo_pagar || ':' || data_vencimento::date, ',' ORDER BY 1)"
              " FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = 101"),
            "201:2027-03-05,202:2027-04-20");
}

TEST_F(GradeTitulosTest, ATitleThePayablesDoNotShowTheUserIsNeitherChangedNorDeleted) {
  RegistraTituloPagarNota();
  // Without the right to see other users' titles, the payables list does not find them.
  server.exec("UPDATE norva_rh.funcionario SET visualizar_titulo_pagar = 0");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->AbreTitulos();
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(201.0)));
    ui.ExpectMessage("Usuário não possui direitos para alterar este vencimento !");
    detalhe->b_modifica_vencimentoClick(nullptr);
    // The refusal comes after the flag is set, so the flag alone does not prove that a title was
    // opened for change.
    EXPECT_EQ(detalhe->flag, "Modifica");
    // Located again so that the deletion is tried on 201, whichever row the refused change left
    // current.
    ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(201.0)));
    ui.ExpectMessage("Usuário não possui direitos para excluir este vencimento !");
    detalhe->b_exclui_vencimentoClick(nullptr);
  });
  // Titles 201, 202 and 203 are all still linked to the note.
  EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = 101"), "3");
}

TEST_F(GradeTitulosTest, ModificaShowsTheTitleReadOnlyOnAFreightNoteWithAutomaticInstalments) {
  RegistraTituloPagarNota();
  Abre();
  // The ordinary note goes first because NotaDeFrete changes note 101 for good. The form stays
  // open between the passes, so the second depends on NaNota picking up the changed row.
  for (const bool frete : {false, true}) {
    SCOPED_TRACE(frete);
    if (frete) NotaDeFrete("100");
    std::string visto;
    ui.OnForm("F_Titulo_Pagar_Detalhe")
        .Do([&](TForm& f) {
          auto& d = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
          // Packs the title shown, the closed state (F) or open state (A) and the visibility of
          // the new-title button into one text. The closed flag is the part that should differ:
          // 201A- for the ordinary note, 201F- for freight. The new button is hidden in both.
          visto = d.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
                  (d.v_nota_entrada_fechado ? "F" : "A") + (d.B_Novo->Visible() ? "N" : "-");
        })
        .Close();
    NaNota(101, [&](TQuery&) {
      detalhe->AbreTitulos();
      ASSERT_TRUE(detalhe->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(201.0)));
      // Goes in through the grid's double click, which has to lead to the same form as the change
      // button.
      detalhe->DBGrid2DblClick(nullptr);
    });
    EXPECT_EQ(visto, frete ? "201F-" : "201A-");
  }
}

}  // namespace
