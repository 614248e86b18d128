// The billing-date control and "Desfazer Faturamento" of the load page as the billing clerk
// works them: the dates that refuse a send, the selections that refuse an undo, and an undo
// run row by row, each row committed with its ICMS-ST units and its webhook announcement.
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"

#include "core/call_registry.h"
#include "core/reclassificacao.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

Variant N(double v) { return Variant(v); }

// Stands in for the webhook client: it logs each call and hands out prepared answers in order.
// Both lists belong to the test and are only borrowed here, so they outlive any instance the
// factory makes, and several instances draw on the same queue.
class TReclassificacaoTeste : public IReclassificacao {
public:
  TReclassificacaoTeste(std::vector<std::string>* chamadas, std::vector<std::string>* respostas)
      : chamadas_(chamadas), respostas_(respostas) {}
  std::string Post_Reclassificacao(const std::string& id, const std::string& op, const std::string& tipo,
                                   const std::string& json) override {
    // The four arguments become one string, so a test compares a whole call at once: id 878700, op
    // D, tipo FAT and json N read "878700|D|FAT|N".
    chamadas_->push_back(id + "|" + op + "|" + tipo + "|" + json);
    // An exhausted queue answers "OK", so a test has to list answers only up to the last one that
    // matters.
    if (respostas_->empty()) return "OK";
    std::string r = respostas_->front();
    respostas_->erase(respostas_->begin());
    return r;
  }

private:
  std::vector<std::string>* chamadas_;
  std::vector<std::string>* respostas_;
};

// The load every test here works on. ItemLote reuses the number as a key in other tables, where it
// does not mean the load.
constexpr int kRomaneio = 878700;

class DesfazerFaturamentoTest : public testing::Test {
protected:
  // The order matters: the connection must be open before the first Executa, and the stub must be
  // started before its port is written to the settings.
  DesfazerFaturamentoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    // Works whether or not company 1 already has a row: the conflict branch moves the host and
    // port to the stub and fixes the delimiter, XML version and environment, but leaves the group
    // and user settings of an existing row alone.
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFE)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', '4.00', 2)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2",
        {{"PORTA", N(stub.Porta())}});
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (1, 1)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 1");
    Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (:R)", {{"R", N(kRomaneio)}});
    // Every undone order is written down by the sales package.
    Executa("CREATE TABLE NORVA_VEN.TESTE_DESFAZER (SEQUENCIAL_PEDIDO numeric)");
    // The table must exist before this function, because PostgreSQL checks the body of an SQL
    // function when it is created. The load argument is ignored. The insert runs in the caller's
    // transaction, so rolling back an undo also removes its record.
    Executa(
        "CREATE OR REPLACE FUNCTION norva_ven.pkg_nota_saida__desfazer_faturamento(p_seq_romaneio numeric,\n"
        "  p_sequencial_pedido numeric) RETURNS void LANGUAGE sql AS\n"
        "$$ INSERT INTO norva_ven.teste_desfazer VALUES (p_sequencial_pedido) $$");
    form = MakeComponent<TF_eDoc>(nullptr);
  }
  // The factory is global and a test's lambda captures that test's local lists by reference; left
  // in place, it would point at destroyed lists when the next test runs.
  ~DesfazerFaturamentoTest() override { CriaReclassificacao = nullptr; }

  // A typed note of the load under its own order; a redelivery when reentrada is 1.
  static void Nota(int id, const std::string& situacao, int reentrada = 0, const std::string& saida = "10/12/2026") {
    // One id serves as note id, document number, order and outgoing-note key, so the order numbers
    // returned by Desfeitos can be read directly as note ids.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, "
        "NUMERO_DOCUMENTO,\n"
        "  SERIE, RAZAO_SOCIAL, VALOR_TOTAL, DATA_SAIDA_ENTRADA)\n"
        "VALUES (:ID, 1, :S, 1, :ID, '1', 'ATACADÃO DE CARNES LTDA', 1000, TO_DATE(:SAIDA, 'DD/MM/YYYY'))",
        {{"ID", N(id)}, {"S", Variant(situacao)}, {"SAIDA", Variant(saida)}});
    Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (:ID, :R)",
            {{"ID", N(id)}, {"R", N(kRomaneio)}});
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, REENTRADA,\n"
        "  CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) VALUES (:ID, :ID, :R, :RE, 1, :ID)",
        {{"ID", N(id)}, {"R", N(kRomaneio)}, {"RE", N(reentrada)}});
  }

  // The load's first order draws on a stock entry of a batch: the webhook is due for it.
  static void ItemLote() {
    // Builds the chain from item type through material, product and stock account entry to an item
    // of order 878701 and its batch row. The other orders get no item. Nota(878701, ...) comes
    // first, as it creates the order the item refers to.
    Executa("INSERT INTO NORVA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD) VALUES (878)");
    Executa("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, ID_TIPO_ITEM_EFD) VALUES (878700, 878)");
    Executa("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (878700, 878700)");
    Executa(
        "INSERT INTO NORVA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO) VALUES (878700, "
        "878700)");
    Executa(
        "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "SEQ_CONTA_CORRENTE_ENTRADA) VALUES (878700, 878701, 878700, 878700)");
    Executa(
        "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO) "
        "VALUES (878700, 878700, 878700)");
  }

  static void RecursoWebhook() {
    // Registers the API and its resource by name. A test that does not call this runs with the
    // webhook off.
    Executa(
        "INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (878, 'ZentrovaWebhooks', "
        "'http://127.0.0.1:9')");
    Executa(
        "INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
        "VALUES (878, 878, 'Reclassificacao')");
  }

  // Sorted by order number, not by time of undo: the result shows which orders were undone, not in
  // what sequence.
  static std::vector<double> Desfeitos() {
    auto q = Consulta("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.TESTE_DESFAZER ORDER BY 1");
    std::vector<double> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->Fields(0).AsFloat());
    return r;
  }

  // The load page opened, the clerk's steps, the form closed.
  void NaAbaRomaneio(std::function<void(recv::testing::FormScript&)> passos) {
    // The load number reaches the page through key 14 of this table, so the row has to be there
    // before the page opens.
    Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :R)", {{"R", N(kRomaneio)}});
    // The steps are only recorded here and are played when gerenciarRomaneio shows the form. Close
    // comes last so that the call returns and Verify can run.
    auto& script = ui.OnForm("F_eDoc");
    passos(script);
    script.Close();
    form->gerenciarRomaneio();
    ui.Verify();
  }

  // Unticks the load row of that note.
  void Desmarca(int id) {
    // Meant to run as a script step, when the page has its rows loaded. The cursor goes back to
    // the first row afterwards, so the page is not left standing past the end of the query.
    for (form->Q_Romaneio.First(); !form->Q_Romaneio.Eof(); form->Q_Romaneio.Next())
      if (Num(form->Q_Romaneio, "ID_NOTA_FISCAL") == id) {
        form->Q_Romaneio.Edit();
        form->Q_Romaneio.FieldByName("SEL").SetAsInteger(0);
        form->Q_Romaneio.Post();
      }
    form->Q_Romaneio.First();
  }

  // Members are destroyed in reverse order: the form goes first, while the stub, the driver and
  // the database it works with still exist.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

TEST_F(DesfazerFaturamentoTest, TheBillingDateMustBeOpenAndEqualTheExitDate) {
  // One date per state: the 10th open, the 11th closed, the 12th pending. The 9th is open for
  // company 2 only, so a check made for company 1 must treat it as not opened.
  Executa(
      "INSERT INTO NORVA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, "
      "DATA_FATURAMENTO,\n"
      "  SITUACAO) VALUES (1, 1, TIMESTAMP '2026-12-10 00:00:00', 'A'), (2, 1, TIMESTAMP '2026-12-11 00:00:00', 'F'),\n"
      "  (3, 1, TIMESTAMP '2026-12-12 00:00:00', 'P'), (4, 2, TIMESTAMP '2026-12-09 00:00:00', 'A')");
  // The exit date is compared with the billing date and not looked up itself: the 11th is closed,
  // yet leaving on it with billing on the 10th gives the later-date message, not the closed one.
  const struct {
    const char* caso;
    const char* faturamento;
    const char* saida;
    const char* mensagem;  // nullptr: passes
  } casos[] = {
      {"not opened (another company's date)", "09/12/2026", "09/12/2026",
       "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
      {"pending", "12/12/2026", "12/12/2026",
       "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
      {"closed", "11/12/2026", "11/12/2026", "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
      {"exit before the billing date", "10/12/2026", "09/12/2026",
       "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
       "principal! (Data Saída Nota: 09/12/2026 Data de Faturamento: 10/12/2026)"},
      {"exit after the billing date", "10/12/2026", "11/12/2026",
       "A Data Movimento 11/12/2026 maior que a Data do Faturamento 10/12/2026"},
      {"equal dates", "10/12/2026", "10/12/2026", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.mensagem) {
      ui.ExpectMessage(c.mensagem).OfType(mtError);
      // A refusal has two parts, the error message and then EAbort, which stops the caller's work
      // without a second message.
      EXPECT_THROW(form->validarDataFaturamento(c.faturamento, c.saida, 1), EAbort);
    } else {
      EXPECT_NO_THROW(form->validarDataFaturamento(c.faturamento, c.saida, 1));
    }
    ui.Verify();
  }
}

TEST_F(DesfazerFaturamentoTest, ALoadLeavingAfterTheBillingDateRefusesTheSendBeforeAnythingIsPosted) {
  Executa(
      "INSERT INTO NORVA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, "
      "DATA_FATURAMENTO, SITUACAO) VALUES (1, 1, TIMESTAMP '2026-12-10 00:00:00', 'A')");
  Nota(878701, "D", 0, "11/12/2026");
  // These members are set by hand before the page opens. Billing is on the 10th and the note
  // leaves on the 11th, one day too late.
  form->vParametroDataFaturamento = 1;
  form->vCodigoEmpresa = 1;
  form->vDataFaturamento = "10/12/2026";
  // Opening the page may itself talk to the server, so the test does not ask for silence: it looks
  // at the requests made from here on and requires that none is addressed to the send.
  const size_t antes = stub.Pedidos().size();
  ui.ExpectMessage("A Data Movimento 11/12/2026 maior que a Data do Faturamento 10/12/2026").OfType(mtError);
  NaAbaRomaneio([](auto& s) { s.Click("btnEnvia"); });
  for (size_t i = antes; i < stub.Pedidos().size(); ++i)
    EXPECT_EQ(stub.Pedidos()[i].Alvo.find("/nfe/envia"), std::string::npos) << stub.Pedidos()[i].Alvo;
}

TEST_F(DesfazerFaturamentoTest, OnlyTypedBilledImportedOrRedeliveredNotesMayBeUndone) {
  Nota(878701, "D");
  Nota(878702, "A");
  Nota(878703, "A");
  // This order number is the only difference that counts between 878702 and 878703, both
  // authorised: the first may be undone, the second may not.
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = 878702 WHERE ID_NOTA_FISCAL = 878702");
  // One unfit note refuses the whole selection: 878701 passes alone but is refused together with
  // 878703.
  const struct {
    const char* caso;
    std::vector<int> notas;
    const char* mensagem;
  } casos[] = {
      {"typed", {878701}, nullptr},
      {"authorised under a billed order", {878701, 878702}, nullptr},
      {"authorised, not billed",
       {878701, 878703},
       "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"},
      {"nothing selected", {}, "Selecione uma nota para prosseguir!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The leading 0 keeps the IN list valid when nothing is selected: no notes give "0", which
    // matches no row, and two give "0,878701,878702".
    std::string lista = "0";
    for (int id : c.notas) lista += "," + std::to_string(id);
    // The selection carries only the id and the situation, so the check has to find the billed
    // order from the note id.
    auto selecao = Consulta("SELECT ID_NOTA_FISCAL, SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (" +
                            lista + ") ORDER BY 1");
    if (c.mensagem) {
      ui.ExpectMessage(c.mensagem).OfType(mtWarning);
      EXPECT_THROW(form->verificaSelecaoFaturamento(*selecao), EAbort);
    } else {
      EXPECT_NO_THROW(form->verificaSelecaoFaturamento(*selecao));
    }
    ui.Verify();
  }
}

TEST_F(DesfazerFaturamentoTest, EachRowIsUndoneWithItsUnitsGivenBackAndAFailingWebhookEndsTheRun) {
  Nota(878701, "D");
  Nota(878702, "D", 1);
  Nota(878703, "D");
  ItemLote();
  RecursoWebhook();
  // Entry note 878750 holds 100 units of material 878750: the first note used 30, the
  // redelivery 10, a note of another load 50.
  Executa("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA) VALUES (878750)");
  Executa(
      "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
      "QUANTIDADE) VALUES (878750, 878750, 878750, 100)");
  // Available units run down row by row: 100 - 30 = 70, 70 - 10 = 60, 60 - 50 = 10. Note 878799 is
  // not on this load, so its row must survive the undo.
  Executa(
      "INSERT INTO NORVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,\n"
      "  SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS)\n"
      "VALUES (1, 878701, 878750, 878750, 30, 70), (2, 878702, 878750, 878750, 10, 60),\n"
      "       (3, 878799, 878750, 878750, 50, 10)");
  // Two good answers and then a failure, so the run breaks on the third call with earlier rows
  // already done.
  std::vector<std::string> chamadas, respostas{"OK", "OK", "503 Service Unavailable"};
  CriaReclassificacao = [&] { return std::make_unique<TReclassificacaoTeste>(&chamadas, &respostas); };

  // The load's one redelivery is selected: no question.
  ui.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?").Answer(mrYes);
  // The server's answer is shown as it came, after a carriage return. The closing "Processamento
  // Concluído!" is not expected, because the run ends here.
  ui.ExpectMessage("Erro ao comunicar com o WebHooks \r503 Service Unavailable");
  NaAbaRomaneio([](auto& s) { s.Click("btnDesfazerFaturamento"); });

  // Order 878703 is missing although two rows before it were kept: the failure costs its own row
  // and not the committed ones.
  EXPECT_EQ(Desfeitos(), (std::vector<double>{878701, 878702}));
  EXPECT_EQ(chamadas.size(), 3u);
  EXPECT_EQ(chamadas[0], "878700|D|FAT|N");
  // Row 1 disappears with its 30 units. Row 2 then shows 40, which is the 100 received less the 10
  // and 50 still used by the remaining rows; row 3 stays at 10.
  auto controle = Consulta(
      "SELECT ID_CONTROLE_ICMSST_RETIDO, UNIDADES_DISPONIVEIS FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO ORDER BY 1");
  std::vector<std::pair<double, double>> linhas;
  for (controle->First(); !controle->Eof(); controle->Next())
    linhas.emplace_back(controle->Fields(0).AsFloat(), controle->Fields(1).AsFloat());
  // The first note's rows are gone and its units available again on the first other row;
  // the redelivery keeps its row.
  EXPECT_EQ(linhas, (std::vector<std::pair<double, double>>{{2, 40}, {3, 10}}));
}

TEST_F(DesfazerFaturamentoTest, AnUnselectedRedeliveryIsAskedAbout) {
  Nota(878701, "D");
  Nota(878702, "D", 1);
  // The general confirmation comes first and the redelivery question second; answering No to the
  // second must leave even the ticked note 878701 untouched.
  ui.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?").Answer(mrYes);
  ui.ExpectMessage("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?")
      .Answer(mrNo);
  // The untick has to precede the click, since the button works on the ticks as they stand at that
  // moment.
  NaAbaRomaneio([&](auto& s) { s.Do([&](TForm&) { Desmarca(878702); }).Click("btnDesfazerFaturamento"); });
  EXPECT_TRUE(Desfeitos().empty());

  // Without redeliveries on the load nothing is asked.
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET REENTRADA = 0 WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", N(kRomaneio)}});
  ui.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?").Answer(mrYes);
  ui.ExpectMessage("Processamento Concluído!");
  NaAbaRomaneio([&](auto& s) { s.Do([&](TForm&) { Desmarca(878702); }).Click("btnDesfazerFaturamento"); });
  EXPECT_EQ(Desfeitos(), std::vector<double>{878701});
}

TEST_F(DesfazerFaturamentoTest, TheWebhookEntryMissingFailsTheRowOnlyWhenTheResourceIsOn) {
  Nota(878701, "D");
  Nota(878703, "D");
  ItemLote();
  // Resource off: nothing is called and every row is undone.
  ui.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?").Answer(mrYes);
  // No factory is set in this test, so reaching the end also shows that the webhook was not needed
  // while its resource is off.
  ui.ExpectMessage("Processamento Concluído!");
  NaAbaRomaneio([](auto& s) { s.Click("btnDesfazerFaturamento"); });
  EXPECT_EQ(Desfeitos(), (std::vector<double>{878701, 878703}));

  Executa("DELETE FROM NORVA_VEN.TESTE_DESFAZER");
  RecursoWebhook();
  ui.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?").Answer(mrYes);
  // With the resource on and no factory set, the unavailable-function text takes the place of a
  // server answer, and the first failing row ends the run with no order recorded.
  ui.ExpectMessage("Erro ao comunicar com o WebHooks \r" + std::string(MensagemFuncaoIndisponivel));
  NaAbaRomaneio([](auto& s) { s.Click("btnDesfazerFaturamento"); });
  EXPECT_TRUE(Desfeitos().empty());
}

}  // namespace
