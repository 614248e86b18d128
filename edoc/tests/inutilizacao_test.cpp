// The voiding dialogs the way a clerk works them, against the document-server stub: the
// refusals that send nothing, the request the server receives, the voided range stored with
// its protocol, the history, and the failures that leave the typed row for another attempt.
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

Variant N(double v) { return Variant(v); }

// Asked on every save, before the fields are checked, so even a refused range needs this answer
// first.
const std::string kPergunta = "Deseja realmente Inutilizar essa faixa de numeração?";
// Start of the failure messages; the trailing CR is part of it, and the reason follows directly.
const std::string kFalha = "Problemas ao inutilizar faixa de numeração!\r";
// Built from the values the fixture stores: the company's CNPJ without its punctuation, then the
// group, user and password of NORVA_NFE.PARAMETROS. Changing one of those rows means changing this
// text too.
const std::string kCookie =
    "ManagerAPIWeb=cnpj=03487152000159&grupo=SERRADOURADA&usuario=serradourada&senha=s3gr3d0&x;";

// Each test gets its own database and document server. A test queues the script and the expected
// messages first, then shows the dialog; the script types, saves and closes while the dialog is
// open, and Verify checks afterwards that all of it happened.
class InutilizacaoTest : public testing::Test {
protected:
  InutilizacaoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // Started before the parameters are stored, because their row carries the stub's port.
    stub.Start();
    // The CNPJ is stored with punctuation on purpose: the requests and the cookie must carry the
    // digits alone.
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', RAZAO_SOCIAL = 'FRIGORÍFICO SERRA DOURADA LTDA'\n"
        " WHERE CODIGO_EMPRESA = 1");
    // A second company, whose CNPJ matches no carrier of the CT-e tests; it also owns a range that
    // company 1 must not list.
    Executa(
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC)\n"
        "VALUES (2, 'FRIGORÍFICO SERRA DOURADA LTDA - FILIAL ANÁPOLIS', '03487152000230') ON CONFLICT DO NOTHING");
    // The series that marks a service note: the NFS-e mode lists ranges of series 900 and leaves
    // the others out.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE_NFSE) VALUES (1, '900')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET SERIE_NFSE = '900'");
    // Points company 1 at the stub. The update on conflict makes the values hold whether or not
    // the row was there already.
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA",
        {{"PORTA", N(stub.Porta())}});
    stub.EsperaCookie(kCookie);
    // Taken from the database clock and cast to a number, so it has the form the dialog sends:
    // 2005 would give "5".
    ano = server.scalar("SELECT to_char(now(), 'YY')::int::text");
  }

  // The text goes straight after FROM, so a caller may add a WHERE to the table name.
  static int Conta(const std::string& sql) { return Inteiro(*Consulta("SELECT COUNT(*) N FROM " + sql), "N"); }

  // The clerk types the range into the open dialog.
  static void Digita(recv::testing::FormScript& s, const std::string& serie, const std::string& inicial,
                     const std::string& final, const std::string& motivo) {
    // An empty argument leaves its box untouched instead of clearing it. The refusal cases use
    // this to leave a field out, and a CT-e test to keep a series typed earlier.
    if (!serie.empty()) s.Type("DBEdit1", serie);
    if (!inicial.empty()) s.Type("DBEdit2", inicial);
    if (!final.empty()) s.Type("DBEdit3", final);
    if (!motivo.empty()) s.Type("DBEdit4", motivo);
  }

  // Declared first so that it is destroyed last, after the connection, the driver and the stub
  // declared below it.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  std::string ano;
};

// ---------------------------------------------------------------- NF-e and NFS-e

TEST_F(InutilizacaoTest, TheChecksRefuseInTheirOrderAndSendNothing) {
  struct Caso {
    const char* serie;
    const char* inicial;
    const char* final;
    const char* motivo;
    const char* mensagem;
    TMsgDlgType tipo;
  };
  // The first three cases leave out one field each, and the last leaves out all and still reports
  // the initial number, so that check comes first. "Falha emissão!" has 14 characters, though 15
  // bytes in UTF-8, and is refused: the reason is measured in characters. The range 11 to 10 is
  // the one refusal shown as a warning.
  const Caso casos[] = {
      {"1", "", "10", "Numeração pulada na emissão", "O Campo faixa inicial deve ser preenchido!", mtError},
      {"1", "5", "", "Numeração pulada na emissão", "O Campo faixa final deve ser preenchido!", mtError},
      {"", "5", "10", "Numeração pulada na emissão", "O Campo Série deve ser preenchido!", mtError},
      {"1", "11", "10", "Numeração pulada na emissão",
       "O campo faixa inicial não pode ser maior que o campo faixa final!", mtWarning},
      {"1", "5", "10", "Falha emissão!", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", mtError},
      {"", "", "", "", "O Campo faixa inicial deve ser preenchido!", mtError},
  };
  for (const Caso& c : casos) {
    auto& s = ui.OnForm("F_Inutilizacao_eDoc");
    Digita(s, c.serie, c.inicial, c.final, c.motivo);
    s.Click("B_Grava").Close();
    // The question comes before the refusal, since the checks run only once the clerk has said
    // yes.
    ui.ExpectMessage(kPergunta).Answer(mrYes);
    ui.ExpectMessage(c.mensagem).OfType(c.tipo);
    MostraInutilizacaoEDoc(nullptr, 0);
    ui.Verify();
  }
  // No on the question: nothing either.
  auto& s = ui.OnForm("F_Inutilizacao_eDoc");
  Digita(s, "1", "5", "10", "Numeração pulada na emissão");
  s.Click("B_Grava").Close();
  ui.ExpectMessage(kPergunta).Answer(mrNo);
  MostraInutilizacaoEDoc(nullptr, 0);
  ui.Verify();
  // Checked once at the end: the stub and the table cover all the passes above, so a single
  // request or row from one of them would show here.
  EXPECT_TRUE(stub.Pedidos().empty());
  EXPECT_EQ(Conta("NORVA_MAT.INUTILIZACAO_NFE"), 0);
}

TEST_F(InutilizacaoTest, AnEqualRangeWithAReasonOf15CharactersIsVoidedWithTheOperationOfTheRowStart) {
  const std::string motivo = "Falha emissão 1";  // 15 characters
  // Guards the boundary: the text takes 16 bytes in UTF-8 because of the "ã", so a count of bytes
  // would not test the shortest reason accepted.
  ASSERT_EQ(Length(motivo), 15);
  auto& s = ui.OnForm("F_Inutilizacao_eDoc");
  Digita(s, "1", "1201", "1201", motivo);
  // The operation chosen after the row started does not change it; keys do not change the combo.
  s.Choose("cmbOperacao", "0 - Entrada").Focus("cmbOperacao").PressKey('0');
  // The index is 0 after the choice and stays 0 after the key, while the row stored below still
  // has operation 1, the one in force when typing began.
  s.Do([](TForm& f) { EXPECT_EQ(static_cast<TF_Inutilizacao_eDoc&>(f).cmbOperacao->ItemIndex(), 0); });
  s.Click("B_Grava");
  // After a successful save the range is in the history with its protocol and the entry row is
  // gone, leaving the boxes empty for the next one. The address is put together from the host and
  // port of the company's parameters.
  s.Do([this](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
    EXPECT_EQ(d.Q_Inutilizacoes.RecordCount(), 1);
    EXPECT_EQ(Texto(d.Q_Inutilizacoes, "NUMERO_PROTOCOLO"), "152260000990001");
    EXPECT_TRUE(d.Q_inutilizacaoEdoc.IsEmpty());
    EXPECT_EQ(d.DBEdit1->Text(), "");
    EXPECT_EQ(d.ServerURL, "http://127.0.0.1:" + std::to_string(stub.Porta()));
  });
  s.Close();
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  // The stub's answer has no comma, so the NF-e reading keeps "102" in front of the text; the CT-e
  // dialog shows the same answer without it.
  ui.ExpectMessage("102 Inutilizacao de numero homologado").OfType(mtInformation);
  MostraInutilizacaoEDoc(nullptr, 0);
  ui.Verify();

  const auto pedidos = stub.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Metodo, "POST");
  EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/nfe/inutiliza");
  EXPECT_EQ(pedidos[0].Cookie, kCookie);
  EXPECT_EQ(pedidos[0].TipoConteudo, "application/x-www-form-urlencoded");
  // The whole body is compared, so the order of the fields counts as well as their values. The
  // reason is encoded once, and there is no "arquivo" field as in the CT-e request.
  EXPECT_EQ(pedidos[0].Corpo, "Grupo=SERRADOURADA&CNPJ=03487152000159&Ano=" + ano +
                                  "&Serie=1&NFIni=1201&NFFin=1201&Justificativa=Falha+emiss%C3%A3o+1");
  // The row must hold what the server answered as well as what was typed, with the company, the
  // creation date and the user filled in by the dialog.
  auto linha = Consulta("SELECT * FROM NORVA_MAT.INUTILIZACAO_NFE");
  ASSERT_EQ(linha->RecordCount(), 1);
  EXPECT_EQ(Texto(*linha, "NUMERO_PROTOCOLO"), "152260000990001");
  EXPECT_EQ(Inteiro(*linha, "INDICADOR_OPERACAO"), 1);
  EXPECT_EQ(Inteiro(*linha, "CODIGO_EMPRESA"), 1);
  EXPECT_EQ(Texto(*linha, "MOTIVO"), motivo);
  EXPECT_FALSE(Vazio(*linha, "DATA_CRIACAO"));
  EXPECT_FALSE(Vazio(*linha, "USUARIO_CRIACAO"));
}

TEST_F(InutilizacaoTest, TheServiceNoteModePostsToItsPathAndListsOnlyTheRpsSeries) {
  // Four ranges, each testing one condition of the history: 86101 has another series, 86102
  // belongs in both modes, 86103 is of company 2, and 86104 has no protocol.
  Executa(
      "INSERT INTO NORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,\n"
      "  DATA_CRIACAO, USUARIO_CRIACAO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO) VALUES\n"
      "  (86101, '1', 10, 12, 'Notas puladas pela emissão', LOCALTIMESTAMP - INTERVAL '2 day', 'MSLIMA', 1, "
      "'1522600001', 1),\n"
      "  (86102, '900', 30, 30, 'RPS perdido na prefeitura', LOCALTIMESTAMP - INTERVAL '1 day', 'MSLIMA', 1, "
      "'1522600002', 1),\n"
      "  (86103, '900', 40, 41, 'RPS de outra empresa', LOCALTIMESTAMP, 'MSLIMA', 2, '1522600003', 1),\n"
      "  (86104, '900', 50, 51, 'Sem protocolo do servidor', LOCALTIMESTAMP, 'MSLIMA', 1, NULL, 1)");
  ui.OnForm("F_Inutilizacao_eDoc")
      .Do([](TForm& f) {
        auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
        // 86103 and 86104 drop out for their company and missing protocol. The NF-e mode does not
        // filter by series, so 86102 is listed too, and comes first as it is a day newer than
        // 86101.
        ASSERT_EQ(d.Q_Inutilizacoes.RecordCount(), 2);
        EXPECT_EQ(Texto(d.Q_Inutilizacoes, "SERIE"), "900");  // newest first
      })
      .Close();
  MostraInutilizacaoEDoc(nullptr, 0);
  ui.Verify();

  auto& s = ui.OnForm("F_Inutilizacao_eDoc");
  s.Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
    // Only 86102 is left: the service note mode also drops series 1.
    ASSERT_EQ(d.Q_Inutilizacoes.RecordCount(), 1);
    EXPECT_EQ(Texto(d.Q_Inutilizacoes, "NUMERO_PROTOCOLO"), "1522600002");
  });
  Digita(s, "900", "31", "33", "RPS cancelados pela prefeitura");
  // The new range is of series 900 as well, so it joins the list at once.
  s.Click("B_Grava").Do(
      [](TForm& f) { EXPECT_EQ(static_cast<TF_Inutilizacao_eDoc&>(f).Q_Inutilizacoes.RecordCount(), 2); });
  s.Close();
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  ui.ExpectMessage("102 Inutilizacao de numero homologado");
  // The manager's voiding action on its NFS-e page asks with the kind "1".
  RegistraEntradasEdoc();
  // Opens the dialog through the call registry instead of calling it directly, which also checks
  // that the kind "1" selects the service note mode.
  ChamaEntrada("TF_Inutilizacao_eDoc", {.Tipo = "1", .Modal = true});
  ui.Verify();
  // The first dialog was only looked at, so the one request is that of the second.
  ASSERT_EQ(stub.Pedidos().size(), 1u);
  EXPECT_EQ(stub.Pedidos()[0].Alvo, "/ManagerAPIWeb/nfse/inutiliza");
  EXPECT_EQ(stub.Pedidos()[0].Campos.at("Serie"), "900");
}

// Whatever goes wrong before a valid answer is read, no row may be stored and the typed range must
// stay in the boxes, so that the clerk can try again without typing it anew.
TEST_F(InutilizacaoTest, AFailedAnswerOrExchangeWritesNothingAndKeepsTheTypedRow) {
  struct Caso {
    const char* nome;
    std::function<void(TDocumentServerStub&)> prepara;
    std::string mensagem;  // after "Problemas ao inutilizar faixa de numeração!" CR; empty: any text
  };
  // The first three are answers that arrive but fail the check: the exception is cut after its
  // second comma, while the other two have no comma and are shown whole. The rejection fails
  // although it holds "|102|". The last two never give a readable answer, and their text comes
  // from the exchange itself.
  const Caso casos[] = {
      {"exceção",
       [](TDocumentServerStub& s) {
         s.DefineResposta("/nfe/inutiliza", "EXCEPTION,EspdManException,Série não autorizada");
       },
       "Série não autorizada"},
      {"rejeição",
       [](TDocumentServerStub& s) { s.DefineResposta("/nfe/inutiliza", "1522600|102|REJEICAO: faixa já inutilizada"); },
       "1522600|102|REJEICAO: faixa já inutilizada"},
      {"sem 102", [](TDocumentServerStub& s) { s.DefineResposta("/nfe/inutiliza", "0|OK"); }, "0|OK"},
      {"HTTP 500", [](TDocumentServerStub& s) { s.DefineFalha("/nfe/inutiliza", TFalhaStub::Http500); }, ""},
      {"conexão fechada", [](TDocumentServerStub& s) { s.DefineFalha("/nfe/inutiliza", TFalhaStub::ConexaoFechada); },
       ""},
  };
  for (const Caso& c : casos) {
    // Comes before the case is prepared, so that a failure left by an earlier case goes and the
    // one set next stays.
    stub.LimpaFalhas();
    c.prepara(stub);
    auto& s = ui.OnForm("F_Inutilizacao_eDoc");
    Digita(s, "1", "300", "305", "Numeração pulada na emissão");
    // The step refers to the case of this pass; that holds because the dialog opens and closes
    // before the loop moves on.
    s.Click("B_Grava").Do([&](TForm& f) {
      auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
      EXPECT_EQ(d.DBEdit2->Text(), "300") << c.nome;
      EXPECT_EQ(d.Q_Inutilizacoes.RecordCount(), 0) << c.nome;
    });
    s.Close();
    ui.ExpectMessage(kPergunta).Answer(mrYes);
    // For a broken exchange just the opening of the message is fixed, so the rest is not compared.
    if (c.mensagem.empty())
      ui.ExpectMessageContaining(kFalha).OfType(mtError);
    else
      ui.ExpectMessage(kFalha + c.mensagem).OfType(mtError);
    MostraInutilizacaoEDoc(nullptr, 0);
    ui.Verify();
    EXPECT_EQ(Conta("NORVA_MAT.INUTILIZACAO_NFE"), 0) << c.nome;
  }
  // No password in any message shown.
  for (const auto& m : ui.Messages()) EXPECT_EQ(m.request.Text.find("s3gr3d0"), std::string::npos) << m.request.Text;
}

// The server voided the range but the row cannot be stored: the message keeps the protocol.
TEST_F(InutilizacaoTest, AFailedInsertAfterTheVoidingShowsTheServersProtocol) {
  // The trigger refuses the insert, which comes after the server's answer. The range is by then
  // voided at the server, and the message is the only place left to read its protocol.
  server.exec(
      "CREATE FUNCTION public.recusa_inutilizacao() RETURNS trigger LANGUAGE plpgsql AS $$\n"
      "BEGIN RAISE EXCEPTION 'gravação recusada'; END $$;\n"
      "CREATE TRIGGER recusa BEFORE INSERT ON norva_mat.inutilizacao_nfe\n"
      "  FOR EACH ROW EXECUTE FUNCTION public.recusa_inutilizacao();");
  auto& s = ui.OnForm("F_Inutilizacao_eDoc");
  Digita(s, "1", "400", "401", "Numeração pulada na emissão");
  s.Click("B_Grava").Close();
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  // The database's own text stands between the opening and the protocol, so this looks for the end
  // part and the check after the dialog for the beginning.
  ui.ExpectMessageContaining("\rProtocolo: 152260000990001").OfType(mtError);
  MostraInutilizacaoEDoc(nullptr, 0);
  ui.Verify();
  ASSERT_FALSE(ui.Messages().empty());
  // A search limited to position 0 finds the text only when the message starts with it.
  EXPECT_EQ(ui.Messages().back().request.Text.rfind(kFalha, 0), 0u);
  EXPECT_EQ(Conta("NORVA_MAT.INUTILIZACAO_NFE"), 0);
}

// The NF-e dialog has no message of its own for missing parameters: the attempt to send fails and
// is reported like any other failed exchange. The CT-e dialog refuses earlier, with a message
// naming the company.
TEST_F(InutilizacaoTest, ACompanyWithoutParametersFailsAtTheTransportAndWritesNothing) {
  Executa("DELETE FROM NORVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  auto& s = ui.OnForm("F_Inutilizacao_eDoc");
  Digita(s, "1", "300", "305", "Numeração pulada na emissão");
  s.Click("B_Grava").Close();
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  ui.ExpectMessageContaining(kFalha).OfType(mtError);
  MostraInutilizacaoEDoc(nullptr, 0);
  ui.Verify();
  EXPECT_TRUE(stub.Pedidos().empty());
  EXPECT_EQ(Conta("NORVA_MAT.INUTILIZACAO_NFE"), 0);
}

// ---------------------------------------------------------------- CT-e

class InutilizacaoCTeTest : public InutilizacaoTest {
protected:
  // Runs after the base constructor, so the connection is open and company 1 already has the CNPJ
  // that carrier 86111 shares. That match makes it the emitter proposed. The codes 5011 to 5013
  // are what the clerk types, while the stored ranges refer to the entity numbers 86111 to 86113.
  InutilizacaoCTeTest() {
    // The company's own carrier (its CNPJ), another carrier and an entity that issues no CT-e.
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, CODIGO_ENTIDADE) VALUES\n"
        "  (86111, 'SERRA DOURADA TRANSPORTES', 'J', '03487152000159', 5011),\n"
        "  (86112, 'TRANSPORTADORA RIO VERDE LTDA', 'J', '05832016000184', 5012),\n"
        "  (86113, 'QUÍMICA SANTA LUZIA LTDA', 'J', '22904175000166', 5013)");
    Executa(
        "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, CGC,\n"
        "  GERAR_CONHECIMENTO_TRANSPORTE) VALUES\n"
        "  (86111, 86111, 'SERRA DOURADA TRANSPORTES', '03487152000159', 1),\n"
        "  (86112, 86112, 'TRANSPORTADORA RIO VERDE LTDA', '05832016000184', 1),\n"
        "  (86113, 86113, 'QUÍMICA SANTA LUZIA LTDA', '22904175000166', 0)");
    // One earlier range for each of the two emitters, so that the protocol listed tells whose
    // history is on screen.
    Executa(
        "INSERT INTO NORVA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,\n"
        "  DATA_CRIACAO, USUARIO_CRIACAO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT) VALUES\n"
        "  (86111, '1', 90, 92, 'CT-e pulados na emissão', LOCALTIMESTAMP - INTERVAL '1 day', 'MSLIMA', 1, "
        "'1522600091', 86111),\n"
        "  (86112, '1', 70, 70, 'CT-e de outro emitente', LOCALTIMESTAMP - INTERVAL '1 day', 'MSLIMA', 1, "
        "'1522600071', 86112)");
    // Lifts the base fixture's fixed cookie: here it carries the emitter's CNPJ, which changes
    // from test to test, so the tests compare it themselves.
    stub.EsperaCookie("");
  }
};

TEST_F(InutilizacaoCTeTest, TheCompanysOwnCarrierIsProposedAndTheRangeGoesWithTheArquivoEncodedTwice) {
  auto& s = ui.OnForm("F_Inutilizacao_CTe");
  // Before anything is typed, the company is chosen, its carrier found by CNPJ, and the history
  // limited to that emitter: the range of 86112 is not counted. The code 5011 is shown with a
  // thousands separator.
  s.Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
    EXPECT_EQ(d.DBLookupComboBox1->Text(), "( 01) FRIGORÍFICO SERRA DOURADA LTDA");
    EXPECT_EQ(d.edtEmitente->Text(), "5.011");
    EXPECT_EQ(d.lblEmitente->Caption(), "SERRA DOURADA TRANSPORTES");
    ASSERT_EQ(d.Q_Inutilizacoes.RecordCount(), 1);
    EXPECT_EQ(Texto(d.Q_Inutilizacoes, "NUMERO_PROTOCOLO"), "1522600091");
  });
  Digita(s, "1", "501", "505", "Falha na emissão do lote");
  s.Click("B_Grava").Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
    // The emitter stays, the history shows the new range, the next row is empty.
    EXPECT_EQ(d.lblEmitente->Caption(), "SERRA DOURADA TRANSPORTES");
    EXPECT_EQ(d.Q_Inutilizacoes.RecordCount(), 2);
    EXPECT_EQ(d.DBEdit1->Text(), "");
    EXPECT_EQ(d.DBEdit4->Text(), "");
  });
  // A second range at once.
  Digita(s, "1", "510", "510", "Numeração pulada no lote");
  s.Click("B_Grava").Do(
      [](TForm& f) { EXPECT_EQ(static_cast<TF_Inutilizacao_CTe&>(f).Q_Inutilizacoes.RecordCount(), 3); });
  s.Close();
  // One question and one answer for each of the two saves, queued in the order they appear.
  for (int i = 0; i < 2; ++i) {
    ui.ExpectMessage(kPergunta).Answer(mrYes);
    ui.ExpectMessage("Inutilizacao de numero homologado").OfType(mtInformation);
  }
  MostraInutilizacaoCTe(nullptr);
  ui.Verify();

  const auto pedidos = stub.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/cte/inutiliza");
  EXPECT_EQ(pedidos[0].Cookie, kCookie);
  // "arquivo" repeats the six plain fields as lines, encoded once to build it and again with the
  // form, so "=" reads "%253D" and each line end "%250D%250A". Its lines follow the order of the
  // fields before it.
  EXPECT_EQ(
      pedidos[0].Corpo,
      "Ano=" + ano +
          "&cnpj=03487152000159&Serie=1&CTIni=501&CTFin=505&Justificativa=Falha+na+emiss%C3%A3o+do+lote"
          "&arquivo=Ano%253D" +
          ano +
          "%250D%250Acnpj%253D03487152000159%250D%250ASerie%253D1%250D%250ACTIni%253D501"
          "%250D%250ACTFin%253D505%250D%250AJustificativa%253DFalha%2Bna%2Bemiss%25C3%25A3o%2Bdo%2Blote%250D%250A");
  // The stub decodes the form once: "arquivo" still carries the server's encoding.
  EXPECT_EQ(pedidos[0].Campos.at("arquivo").substr(0, 11), "Ano%3D" + ano + "%0D");
  // The limit of 500 leaves out the fixture's ranges, which start at 70 and 90.
  auto linhas =
      Consulta("SELECT * FROM NORVA_FIS.CTE_INUTILIZACAO WHERE NUMERO_INICIAL >= 500 ORDER BY NUMERO_INICIAL");
  ASSERT_EQ(linhas->RecordCount(), 2);
  for (; !linhas->Eof(); linhas->Next()) {
    EXPECT_EQ(Inteiro(*linhas, "CODIGO_EMPRESA"), 1);
    EXPECT_EQ(Inteiro(*linhas, "ID_ENTIDADE_EMIT"), 86111);
    EXPECT_EQ(Texto(*linhas, "NUMERO_PROTOCOLO"), "152260000990001");
  }
}

// With the company's CNPJ changed, no carrier matches, so no emitter is proposed and the clerk has
// to give one. The range is then stored under that emitter alone, with the company left null.
TEST_F(InutilizacaoCTeTest, WithoutACarrierOfTheCompanyTheRangeIsStoredWithoutCompany) {
  Executa("UPDATE NORVA_FIS.EMPRESA SET CGC = '11.111.111/0001-91' WHERE CODIGO_EMPRESA = 1");
  auto& s = ui.OnForm("F_Inutilizacao_CTe");
  s.Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
    EXPECT_EQ(d.edtEmitente->Value(), 0);
    EXPECT_EQ(d.lblEmitente->Caption(), "");
  });
  // A code that is no carrier leaves the row without emitter.
  s.Type("edtEmitente", "5013").Type("DBEdit1", "1");
  // The series is already typed in the step before, so it is passed empty here and stays as it is.
  Digita(s, "", "600", "601", "Falha na emissão do lote");
  s.Click("B_Grava");
  // Moving the focus away leaves the emitter box, so the code is looked up before the next step
  // reads the name and the history. The range typed for the refused save is still there and goes
  // with the second one.
  s.Type("edtEmitente", "5012").Focus("DBEdit1");
  s.Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
    EXPECT_EQ(d.lblEmitente->Caption(), "TRANSPORTADORA RIO VERDE LTDA");
    EXPECT_EQ(d.Q_Inutilizacoes.RecordCount(), 1);
  });
  s.Click("B_Grava").Close();
  // The first pair belongs to the save refused for code 5013, an entity marked as issuing no CT-e;
  // the second to the save with 5012.
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  ui.ExpectMessage("O Emitente deve ser preenchido!").OfType(mtError);
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  ui.ExpectMessage("Inutilizacao de numero homologado");
  MostraInutilizacaoCTe(nullptr);
  ui.Verify();
  auto linha = Consulta("SELECT * FROM NORVA_FIS.CTE_INUTILIZACAO WHERE NUMERO_INICIAL = 600");
  ASSERT_EQ(linha->RecordCount(), 1);
  EXPECT_TRUE(Vazio(*linha, "CODIGO_EMPRESA"));
  EXPECT_EQ(Inteiro(*linha, "ID_ENTIDADE_EMIT"), 86112);
  // One request for two saves: the missing emitter was refused before anything was sent. The CNPJ
  // in the form and in the cookie is the emitter's, not the company's.
  ASSERT_EQ(stub.Pedidos().size(), 1u);
  EXPECT_EQ(stub.Pedidos()[0].Campos.at("cnpj"), "05832016000184");
  EXPECT_NE(stub.Pedidos()[0].Cookie.find("cnpj=05832016000184&"), std::string::npos);
}

TEST_F(InutilizacaoCTeTest, ACompanyWithoutParametersIsRefusedBeforeAnythingIsSent) {
  Executa("DELETE FROM NORVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  auto& s = ui.OnForm("F_Inutilizacao_CTe");
  Digita(s, "1", "700", "701", "Falha na emissão do lote");
  s.Click("B_Grava").Do([](TForm& f) { EXPECT_EQ(static_cast<TF_Inutilizacao_CTe&>(f).DBEdit2->Text(), "700"); });
  s.Close();
  // Three messages in a row: the question, the refusal naming the company, and then the general
  // failure with the abort text, as the refusal ends the save by aborting it.
  ui.ExpectMessage(kPergunta).Answer(mrYes);
  ui.ExpectMessage("Parâmetros não cadastrados para empresa 1! Por Favor verifique!").OfType(mtError);
  ui.ExpectMessage(kFalha + "Operação abortada").OfType(mtError);
  MostraInutilizacaoCTe(nullptr);
  ui.Verify();
  EXPECT_TRUE(stub.Pedidos().empty());
  // Filtered by the number typed, because the fixture's own ranges are in this table.
  EXPECT_EQ(Conta("NORVA_FIS.CTE_INUTILIZACAO WHERE NUMERO_INICIAL = 700"), 0);
}

TEST_F(InutilizacaoCTeTest, TheManagersEmitterIsTakenAndChoosingACompanyProposesItsCarrier) {
  ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
  // This is the carrier's code, not its entity number. It wins over the company's own carrier,
  // 5011, which would be proposed otherwise.
  gerenciador->FEmitente_CTe = 5012;
  auto& s = ui.OnForm("F_Inutilizacao_CTe");
  s.Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
    EXPECT_EQ(d.lblEmitente->Caption(), "TRANSPORTADORA RIO VERDE LTDA");
    // With the emitter already filled in, typing starts at the series.
    EXPECT_EQ(f.ActiveControl(), d.DBEdit1);
    EXPECT_EQ(Texto(d.Q_Inutilizacoes, "NUMERO_PROTOCOLO"), "1522600071");
  });
  // Company 2 has a CNPJ no carrier shares. The choice changes the company, but finding no carrier
  // leaves the emitter as it was instead of clearing it.
  s.Do([](TForm& f) {
    EXPECT_TRUE(static_cast<TF_Inutilizacao_CTe&>(f).DBLookupComboBox1->ChooseItem(
        "( 02) FRIGORÍFICO SERRA DOURADA LTDA - FILIAL ANÁPOLIS"));
  });
  s.Do([](TForm& f) {
    auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
    EXPECT_EQ(d.EmpresaEscolhida(), 2);
    EXPECT_EQ(d.lblEmitente->Caption(), "TRANSPORTADORA RIO VERDE LTDA");  // no carrier of its own
  });
  s.Close();
  MostraInutilizacaoCTe(gerenciador.get());
  ui.Verify();
}

}  // namespace
