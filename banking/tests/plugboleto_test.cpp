// The slip-registration client against a stub of the service on 127.0.0.1: the inclusion
// body, the outcome of each registration in the log and on the title, the slip PDF stored on
// its title and the batch PDF saved, printed or opened.
#include "banking/FMXUtils.h"
#include "banking/UDeDadosParaJSON.h"
#include "banking/U_MapeamentoDadosPlugBoleto.h"
#include "banking/U_PlugBoleto.h"

#include "banking/tests/servico_boletos.h"
#include "core/session_routines.h"
#include "framework/C_Erro.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using json = nlohmann::ordered_json;

// Expected in the token-sh header of a request. Several tests also search request bodies, log
// lines and an error's text for it, where it must not appear.
const std::string Token = "0123456789abcdef0123456789abcdef";

TEST(FMXUtilsTest, EscapesBecomeTheirCharactersAndAccentsGo) {
  struct Caso {
    std::string entrada, esperado;
  } escapes[] = {
      {R"(Conv\u00eanio n\u00e3o)", "Convênio não"},
      {R"(\u20ac e \ud83d\ude00)", "€ e 😀"},
      {R"(\u00e)", R"(\u00e)"},
      {R"(\uzzzz)", R"(\uzzzz)"},
      {R"(\ud83d so)", "\uFFFD so"},
      {"sem escape", "sem escape"},
  };
  for (const Caso& c : escapes) EXPECT_EQ(TFMXUtils::ReplaceHexToString(c.entrada), c.esperado) << c.entrada;
  // HexToString takes bare groups of four digits and stops at the first group it cannot read:
  // "00E1zz" gives just "á".
  EXPECT_EQ(TFMXUtils::HexToString("00E100E9"), "áé");
  EXPECT_EQ(TFMXUtils::HexToString("00E1zz"), "á");
  // Accented letters fall back to their base letter; a character without one, such as "€" or "½",
  // becomes "?".
  EXPECT_EQ(TFMXUtils::RemoveAcento("Ação É ü ñ € ½"), "Acao E u n ? ?");
}

// Writes the colour in front of the text, so that comparing a single string checks both. Red and
// green get a prefix, other colours none.
class LogBoletos : public IEDocLog {
public:
  std::vector<std::string> linhas;
  void exibirLog(const std::string& texto, TColor cor) override {
    linhas.push_back((cor == clRed ? "[vermelho] " : cor == clGreen ? "[verde] " : "") + texto);
  }
};

// Runs the client against the local service with its own database. A test normally calls Seleciona
// to load titles, passes Titulos and Dados to the client, and then compares the requests received,
// the log lines and the columns written on the title.
class PlugBoletoTest : public testing::Test {
protected:
  PlugBoletoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // Title 9001 has all that the texts need: account 61 with a remittance type and an
    // observation, a fine of 2.5% and a link to note 4455. Titles 9002 and 9003 use account 62,
    // which has neither a remittance type nor an observation.
    server.exec(
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, tipo_remessa, "
        "observacao_boleto)"
        " VALUES (61, 237, 'CNAB400', 'Multa de R$ <valor_multa> após o vencimento. Título da nota <numero nota>,"
        " cliente <codigo cliente>.\nNão receber após 30 dias'),"
        " (62, 237, NULL, NULL);"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, sequencial_conta_corrente,"
        " numero_titulo, numero_titulo_banco, valor, multa, data_emissao, data_vencimento, id_especie_cobranca,"
        " codigo_cliente, data_desconto, desconto) VALUES"
        " (9001, 237, 61, 'NF4455-1', '00041', 1234.56, 2.5, DATE '2026-12-17', TIMESTAMP '2027-01-16 00:00:00', 3,"
        "  77, NULL, NULL),"
        " (9002, 237, 62, 'NF4455-2', '00042', 10, 0, DATE '2026-12-17', TIMESTAMP '2027-02-16 00:00:00', 3, 77, NULL, "
        "NULL),"
        " (9003, 237, 62, 'NF4455-3', '00051', 20, 0, DATE '2026-12-17', TIMESTAMP '2027-03-16 00:00:00', 3, 77, NULL, "
        "NULL);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (500, 4455);"
        "INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
        " VALUES (9001, 500);");
    Titulos.DatabaseName = "Data_Base";
    Dados.DatabaseName = "Data_Base";
    // The parameter has the same name as a column that Seleciona's query returns, which ties the
    // observation to the account of the current title.
    Dados.SQL.SetText(
        "SELECT OBSERVACAO_BOLETO FROM NORVA_FIN.CONTA_CORRENTE"
        " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT");
    Application->CreateForm(F_Erro);
    // Exceptions that reach the application are shown by F_Erro, the window whose contents
    // EsperaTextoServico checks.
    Application->OnException = Bind(F_Erro, &TF_Erro::Translate);
  }
  ~PlugBoletoTest() override {
    // The handler is bound to F_Erro, so it is removed before the form is freed; otherwise it
    // would point at a destroyed object.
    Application->OnException = nullptr;
    F_Erro->Free();
    F_Erro = nullptr;
  }

  // The error window shows the service's text: its start beside the icon, the rest behind
  // Detalhes, each within the window's bounds.
  void EsperaTextoServico(const std::string& texto) {
    // Queues the steps and returns, and the window opens later, so the lambdas hold copies of the
    // text. A shortened text may exceed its limit by three bytes at most; a message within the
    // limit has to appear whole.
    ui.OnForm("F_Erro")
        .Do([texto](TForm& f) {
          auto& erro = static_cast<TF_Erro&>(f);
          const std::string rotulo = erro.LabelMensagem->Caption();
          EXPECT_LE(rotulo.size(), TF_Erro::LimiteMensagem + 3);
          EXPECT_EQ(rotulo.substr(0, 40), texto.substr(0, 40));
          if (texto.size() <= TF_Erro::LimiteMensagem) {
            EXPECT_EQ(rotulo, texto);
          }
        })
        .Click("B_Detalhes")
        .Do([texto](TForm& f) {
          const std::string tecnico = static_cast<TF_Erro&>(f).MemoTecnico->Text();
          EXPECT_LE(tecnico.size(), TF_Erro::LimiteTecnico + 3);
          EXPECT_NE(tecnico.find(texto.substr(0, 2000)), std::string::npos);
        })
        .Click("B_OK");
  }

  // The slip rows of the titles, in order of their keys.
  void Seleciona(const std::string& chaves) {
    // The keys go into the IN list as they stand, for example "9001, 9002". The ordering matters
    // to the tests, which compare log lines and requests in sequence.
    Titulos.Close();
    // Customer data is constant, and the columns that vary come from the title. VALOR_MULTA is
    // worked out here: 1234.56 * 2.5 / 100 = 30.864, rounded to 30.86.
    Titulos.SQL.SetText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE "
        "SEQ_CONTA_CORRENTE_DEFAULT,"
        "       T.ID_INTEGRACAO_PLUGBOLETO, T.VALOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.MULTA,"
        "       T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, T.DATA_DESCONTO, T.DESCONTO,"
        "       'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO' LOCAL_PAGAMENTO, '12345' CONTA_CORRENTE_DEFAULT,"
        "       '6' DIGITO_CONTA_CORRENTE_DEFAULT, '07621438000136' CNPJ_CLIENTE,"
        "       'financeiro@cliente.com.br' EMAIL_FINANCEIRO, '100' ENDERECO_NUMERO_PLUGBOLETO, 'CENTRO' BAIRRO,"
        "       '86010000' CEP, 'LONDRINA' CIDADE, 'SALA 2' COMPLEMENTO_CEDENTE, 'RUA ÁGUA VERDE' ENDERECO, 'PR' UF,"
        "       'AÇOUGUE SÃO JOSÉ' NOME_CLIENTE, 'N' ACEITE_COBRANCA, 5 DIAS_PROTESTO, 0 DESCONTO_ABATIMENTO,"
        "       ROUND(T.VALOR * T.MULTA / 100, 2) VALOR_MULTA, 1 TIPO_IMPRESSAO_PLUGBOLETO"
        "  FROM NORVA_FIN.TITULO_RECEBER T"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (" +
        chaves +
        ")"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    Titulos.Open();
  }

  // Joins the stored id and the remittance type with a slash, nulls as empty: "id-00041/CNAB400"
  // for a registered title on account 61, "/" for a title with neither.
  std::string Integracao(int titulo) {
    return server.scalar(
        "SELECT coalesce(id_integracao_plugboleto, '') || '/' || coalesce(tipo_remessa, '')"
        " FROM norva_fin.titulo_receber WHERE sequencial_titulo_receber = " +
        std::to_string(titulo));
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TTestFolder pasta;
  // Declared before the environment variables because two of them take their addresses from it.
  // Destruction runs the other way round, so the variables are restored while the service still
  // exists.
  TServicoBoletos servico;
  TScopedEnv urlApi{VariavelPlugBoletoUrlApi, servico.UrlApi()};
  TScopedEnv urlImpressao{VariavelPlugBoletoUrlImpressao, servico.UrlImpressao()};
  TScopedEnv cnpjSh{VariavelPlugBoletoCnpjSh, "11222333000181"};
  TScopedEnv token{VariavelPlugBoletoTokenSh, Token};
  TScopedEnv cedente{VariavelPlugBoletoCnpjCedente, "07621438000136"};
  TScopedEnv esperaConsulta{VariavelPlugBoletoEsperaConsulta, "0"};
  TScopedEnv esperaImpressao{VariavelPlugBoletoEsperaImpressao, "0"};
  TQuery Titulos{"Q_Titulos"};
  TQuery Dados{"Q_Observacao"};
  LogBoletos log;
};

TEST_F(PlugBoletoTest, TheInclusionBodyMatchesTheGoldenFile) {
  Seleciona("9001");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  const auto pedidos = servico.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  // The body is compared as text, so a change in the order of the keys or in the way a number is
  // written fails here even if the JSON means the same.
  EXPECT_EQ(pedidos[0].corpo, ReadFile(RECV_SOURCE_DIR "/banking/tests/golden/inclusao_boleto.json"));
  // The title is sent as the first element of an array.
  const json enviado = json::parse(pedidos[0].corpo).at(0);
  // The observation has two sentences that end in a full stop, the fine and the note; "Não receber
  // após 30 dias" has no full stop and gives no message. So 58 + 2 = 60.
  EXPECT_EQ(enviado.size(), 60u) << "58 mapped keys and two instruction messages";
  auto cabecalho = [&](const char* nome) { return pedidos[0].Cabecalho(nome); };
  EXPECT_EQ(cabecalho("Content-Type"), "application/json");
  EXPECT_EQ(cabecalho("cnpj-sh"), "11222333000181");
  EXPECT_EQ(cabecalho("token-sh"), Token);
  EXPECT_EQ(cabecalho("cnpj-cedente"), "07621438000136");
}

TEST_F(PlugBoletoTest, InstructionMessagesAreSentencesCutAndWithoutAccents) {
  // A message runs up to its full stop, and text after the last full stop is dropped. The long
  // sentence is cut at 70 characters, which falls right after "pelo", and of nine sentences the
  // first eight are kept.
  struct Caso {
    const char* observacao;
    std::vector<std::string> mensagens;
  } casos[] = {
      {"Não receber após o vencimento. \r\nJuros de 1% ao mês.  Sem ponto no fim",
       {"Nao receber apos o vencimento.", "Juros de 1% ao mes."}},
      {"Sem nenhum ponto", {}},
      {"   ", {}},
      {"Uma frase muito longa que passa dos setenta caracteres permitidos pelo serviço de boletos.",
       {"Uma frase muito longa que passa dos setenta caracteres permitidos pelo"}},
      {"1. 2. 3. 4. 5. 6. 7. 8. 9.", {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."}},
  };
  for (const Caso& c : casos) EXPECT_EQ(MensagensInstrucaoPlugBoleto(c.observacao), c.mensagens) << c.observacao;

  Seleciona("9001");
  // Tags are replaced before any cutting: the fine is written as 30,86, the note number is found
  // through the title's link to the note, and the accents and the line break are still there.
  EXPECT_EQ(ObservacaoBoletoPlugBoleto(Titulos, Dados),
            "Multa de R$ 30,86 após o vencimento. Título da nota 4455, cliente 77.\nNão receber após 30 dias");
  // Between the slashes stand the four tags in turn. The rebate of 0 gives nothing, the 5 days
  // give a whole sentence, and the agent and the order are empty because this title has none.
  server.exec(
      "UPDATE norva_fin.conta_corrente SET observacao_boleto ="
      " '<valor abatimento>/<dias protesto>/<codigo agente>/<numero pedido>' WHERE sequencial_conta_corrente = 61");
  EXPECT_EQ(ObservacaoBoletoPlugBoleto(Titulos, Dados), "/Sujeito a Protesto após 5 dias do Vencimento//")
      << "no order: empty";
}

TEST_F(PlugBoletoTest, AFineOfTwelveAndAHalfIsWrittenWithTheDecimalComma) {
  // 500 * 2.5 / 100 = 12.5, a value whose second decimal has to be filled in with a zero. The 17
  // characters compared below end right after "12,50".
  server.exec("UPDATE norva_fin.titulo_receber SET valor = 500 WHERE sequencial_titulo_receber = 9001");
  Seleciona("9001");
  EXPECT_EQ(FormatFloat("####0.00", 12.5), "12,50");
  EXPECT_EQ(ObservacaoBoletoPlugBoleto(Titulos, Dados).substr(0, 17), "Multa de R$ 12,50");
}

TEST_F(PlugBoletoTest, EachRegistrationOutcomeIsLoggedAndOnlyRegisteredTitlesKeepAnId) {
  // the second of three titles is refused (403): each line as its answer comes
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00052' WHERE sequencial_titulo_receber = 9002;"
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00061' WHERE sequencial_titulo_receber = 9003");
  // The bank number steers the service's answer. In these tests 00041 and 00061 are registered,
  // 00052 and 00072 are refused for the bank or account data, 00044 for missing fields, 00055 gets
  // a 500, and 00063 a 200 without a success entry.
  Seleciona("9001, 9002, 9003");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  // A refusal takes two lines, the title and then the reason, and the third title is still sent
  // after it.
  EXPECT_EQ(log.linhas, (std::vector<std::string>{
                            "[verde] Boleto com título nosso número 00041 foi incluído.",
                            "[vermelho] Boleto com título nosso número 00052 não foi incluído. ",
                            "[vermelho] Número do Banco, Conta e/ou Dígito Verificador Inválidos. ",
                            "[verde] Boleto com título nosso número 00061 foi incluído.",
                        }));
  EXPECT_EQ(Integracao(9001), "id-00041/CNAB400") << "the account's remittance type comes along";
  EXPECT_EQ(Integracao(9002), "/");
  EXPECT_EQ(Integracao(9003), "id-00061/");
  EXPECT_TRUE(ui.Messages().empty()) << "a log takes the 403";

  // a 200 whose "_sucesso" is empty: the service's errors without braces, and no id
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00063', id_integracao_plugboleto = NULL"
      " WHERE sequencial_titulo_receber = 9003");
  Seleciona("9003");
  log.linhas.clear();
  // The status alone does not make a registration: without a success entry the answer is logged as
  // an error and the title stays without an id.
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  EXPECT_EQ(log.linhas,
            std::vector<std::string>{"[vermelho] Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF ou CNPJ inválido\""});
  EXPECT_EQ(Integracao(9003), "/");

  // The token travels in a header, so neither the bodies sent nor the lines logged may contain it.
  for (const TPedido& p : servico.Pedidos()) EXPECT_EQ(p.corpo.find(Token), std::string::npos);
  for (const std::string& linha : log.linhas) EXPECT_EQ(linha.find(Token), std::string::npos);
}

TEST_F(PlugBoletoTest, RefusalsWithoutALogAreShownAndOtherStatusesPassSilently) {
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00044' WHERE sequencial_titulo_receber = 9001;"
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00055' WHERE sequencial_titulo_receber = 9002;"
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00072' WHERE sequencial_titulo_receber = 9003");
  Seleciona("9001, 9002, 9003");
  // Without a log, 00044 brings up two windows, the service's own text and then the client's
  // warning, while 00072 brings one. The expectations are queued in the order of the titles.
  EsperaTextoServico(R"({"_mensagem":"Campos obrigatórios"})");
  ui.ExpectMessage(
      " Boleto 00044 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
      "Cedente Convenio Número. Campos Obrigatórios.");
  ui.ExpectMessage(" Boleto 00072 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, nullptr);
  ui.Verify();
  EXPECT_EQ(servico.Pedidos().size(), 3u) << "the 500 of the second title ends nothing";

  Seleciona("9001");
  // With a log the service's own text is no longer shown in the error window, but the warning for
  // this refusal still appears, along with two log lines.
  ui.ExpectMessageContaining(" Boleto 00044 não Gerado, Verifique os campos");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  ui.Verify();
  EXPECT_EQ(log.linhas, (std::vector<std::string>{
                            "[vermelho] Boleto com o título nosso número 00044 não foi incluído. ",
                            "[vermelho] Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente "
                            "Convenio Número. Campos Obrigatórios. ",
                        }));
}

// Replies a hostile service could send to an inclusion: ids that are not ids, statuses the
// clerk is not shown, texts of megabytes, a reply nested 100,000 levels deep.
std::string Aninhado(int niveis) { return std::string(niveis, '[') + std::string(niveis, ']'); }
// Builds a successful reply around an id given as JSON, so a test can also pass null or an object.
// The optional extra value sits inside four levels: the reply, "_dados", the "_sucesso" array and
// its entry.
std::string Registrado(const json& id, const std::string& extra = "") {
  return R"({"_dados":{"_sucesso":[{"idintegracao":)" + id.dump() + (extra.empty() ? "" : ",\"extra\":" + extra) +
         R"(}],"_falha":[]}})";
}

TEST_F(PlugBoletoTest, IdsThatAreNotIdsAreLoggedAndNeverStored) {
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00081' WHERE sequencial_titulo_receber = 9002;"
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00091' WHERE sequencial_titulo_receber = 9003");
  // The first id is one character over the limit of 100. The second is built with an explicit
  // length, because a plain literal would end at its zero byte. The log quotes the ids as JSON, so
  // control characters appear as escapes.
  const struct {
    json id;
    std::string registrado;  // what the log quotes
  } casos[] = {
      {std::string(101, 'a'), "\"" + std::string(101, 'a') + "\""},
      {std::string("id\0x", 4), R"("id\u0000x")"},
      {"id\n1", R"("id\n1")"},
      {json{{"a", 1}}, R"({"a":1})"},
      {"../x", R"("../x")"},
      {"", R"("")"},
      {nullptr, "null"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registrado);
    // Clearing the ids and selecting again puts the three titles back to unregistered, so each
    // case goes through the same run.
    server.exec("UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    // The answer is replaced for 00081 alone. Its neighbours register normally, which shows that a
    // bad id in the middle does not stop the run.
    servico.DefineRespostaInclusao("00081", 200, Registrado(c.id));
    Seleciona("9001, 9002, 9003");
    log.linhas.clear();
    IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
    EXPECT_EQ(log.linhas, (std::vector<std::string>{
                              "[verde] Boleto com título nosso número 00041 foi incluído.",
                              "[vermelho] Boleto com título nosso número 00081 foi registrado, mas o serviço respondeu"
                              " com uma identificação inválida: " +
                                  c.registrado,
                              "[verde] Boleto com título nosso número 00091 foi incluído.",
                          }));
    // The service did register the slip, but with an unusable id, so the title stays empty and the
    // log line is what remains of it.
    EXPECT_EQ(Integracao(9002), "/");
    EXPECT_EQ(Integracao(9003), "id-00091/");
  }
  // the longest and every character an id may hold
  const std::string longo = "Ab9._-" + std::string(94, 'z');
  servico.DefineRespostaInclusao("00081", 200, Registrado(longo));
  Seleciona("9002");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  EXPECT_EQ(Integracao(9002), longo + "/");
}

TEST_F(PlugBoletoTest, ATitleRegisteredBeforeAFailureKeepsItsIdAndItsLogLine) {
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00081' WHERE sequencial_titulo_receber = 9002;"
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00091' WHERE sequencial_titulo_receber = 9003");
  // 200 KB of "[": refused while read, the process lives
  servico.DefineRespostaInclusao("00081", 200, std::string(200 * 1024, '['));
  // The failure is placed on the second of three titles: the first must already be stored and
  // logged by then, and the third must stay untouched.
  Seleciona("9001, 9002, 9003");
  try {
    IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
    FAIL() << "a reply too deep ends the run";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "O serviço de registro de boletos respondeu com um JSON de mais de 64 níveis.");
  }
  EXPECT_EQ(log.linhas, std::vector<std::string>{"[verde] Boleto com título nosso número 00041 foi incluído."});
  EXPECT_EQ(Integracao(9001), "id-00041/CNAB400") << "a rerun does not register it again";
  EXPECT_EQ(Integracao(9003), "/");

  // 64 levels are read (the reply's own four and 60 more), 65 are not
  server.exec("UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = NULL");
  Seleciona("9002");
  // The extra value starts below the reply's four levels, so 60 brackets reach level 64 and 61
  // reach level 65.
  servico.DefineRespostaInclusao("00081", 200, Registrado("id-64", Aninhado(60)));
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  EXPECT_EQ(Integracao(9002), "id-64/");
  servico.DefineRespostaInclusao("00081", 200, Registrado("id-65", Aninhado(61)));
  EXPECT_THROW(IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log), Exception);
  // The id from the accepted reply stays: the refused one wrote nothing over it.
  EXPECT_EQ(Integracao(9002), "id-64/");

  // the id the service gave, when the title cannot keep it, is in the log before the run ends
  server.exec(
      "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = NULL;"
      "ALTER TABLE norva_fin.titulo_receber ADD CONSTRAINT sem_id CHECK (id_integracao_plugboleto IS NULL)");
  log.linhas.clear();
  // The new constraint rejects a stored id, so the service has registered the slip while the
  // database cannot record it. Logging the id before the exception goes on keeps it from being
  // lost.
  servico.DefineRespostaInclusao("00081", 200, Registrado("id-guardado"));
  EXPECT_THROW(IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log), EDatabaseError);
  ASSERT_EQ(log.linhas.size(), 1u);
  // Finding the text at position 0 is a check of how the line starts; what follows is the
  // database's own error text, which is not compared.
  EXPECT_EQ(log.linhas[0].rfind("[vermelho] Boleto com título nosso número 00081 foi registrado com a identificação "
                                "id-guardado, mas ela não pôde ser gravada no título: ",
                                0),
            0u)
      << log.linhas[0];
}

TEST_F(PlugBoletoTest, EveryFailedStatusIsLoggedWithoutABox) {
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00085' WHERE sequencial_titulo_receber = 9002;"
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00086' WHERE sequencial_titulo_receber = 9003");
  // The 302 has to be set here, while 00085 gets its 500 from the service by its number. Such a
  // status takes one log line, not the two of a refusal with a known reason.
  servico.DefineRespostaInclusao("00086", 302, "");
  Seleciona("9001, 9002, 9003");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  EXPECT_EQ(log.linhas,
            (std::vector<std::string>{
                "[verde] Boleto com título nosso número 00041 foi incluído.",
                "[vermelho] Boleto com título nosso número 00085 não foi incluído: o serviço respondeu HTTP 500.",
                "[vermelho] Boleto com título nosso número 00086 não foi incluído: o serviço respondeu HTTP 302.",
            }));
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(servico.Pedidos().size(), 3u) << "the redirect is not followed";
}

TEST_F(PlugBoletoTest, TheServicesHugeTextsAreCutOnScreenAndWholeInTheLog) {
  // 30 MB refusal without a log: the error window, then the warning
  const std::string enorme = "Campo inválido: " + std::string(30 << 20, 'x');
  server.exec(
      "UPDATE norva_fin.titulo_receber SET numero_titulo_banco = '00044' WHERE sequencial_titulo_receber = 9001");
  servico.DefineRespostaInclusao("00044", 400, enorme);
  Seleciona("9001");
  EsperaTextoServico(enorme);
  ui.ExpectMessageContaining(" Boleto 00044 não Gerado");
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, nullptr);
  ui.Verify();
  // Here the limit applies to the plain message boxes; the error window has its own checks in
  // EsperaTextoServico.
  for (const auto& m : ui.Messages()) EXPECT_LT(m.request.Text.size(), 4096u);

  // 30 MB of errors inside a 200: the log has them all
  servico.DefineRespostaInclusao(
      "00044", 200,
      json{{"_dados", {{"_sucesso", json::array()}, {"_falha", {{{"_erro", {{"erros", {{"X", enorme}}}}}}}}}}}.dump());
  // The title got no id from the refusal above, so it can be sent again, this time with a log. The
  // log line has to carry the full text.
  IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
  ASSERT_EQ(log.linhas.size(), 1u);
  EXPECT_EQ(log.linhas[0], "[vermelho] Ocorreu um erro:\"X\":\"" + enorme + "\"");
}

TEST_F(PlugBoletoTest, AnUnreachableServiceEndsTheRunAndTheTitleKeepsNoId) {
  // Replaces the fixture's address for this test with a local port where no service is expected to
  // answer.
  TScopedEnv fora{VariavelPlugBoletoUrlApi, "http://127.0.0.1:1"};
  Seleciona("9001");
  try {
    IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log);
    FAIL() << "no answer must end the run";
  } catch (const ENetError& e) {
    // Status 0 tells a missing answer from an HTTP refusal, which would carry its own code.
    EXPECT_EQ(e.StatusCode(), 0);
    EXPECT_EQ(std::string(e.what()).find(Token), std::string::npos);
  }
  EXPECT_EQ(Integracao(9001), "/");

  // Removes the variable altogether. Without an address the client must raise an exception instead
  // of falling back on some other one.
  TScopedEnv semEndereco{VariavelPlugBoletoUrlApi, std::nullopt};
  EXPECT_THROW(IncluiBoletosPlugBoleto(nullptr, Titulos, Dados, &log), Exception);
}

TEST_F(PlugBoletoTest, EachTypeWritesItsColumnByItsRule) {
  // One column per kind of value, plus a null date. FALTA is left out of the query on purpose, to
  // test a mapped column that the query does not have.
  Titulos.SQL.SetText(
      "SELECT CAST(2.5 AS NUMERIC) REAL, 7 INTEIRO, 'ÁGUA Á' TEXTO, DATE '2026-12-17' DATA,"
      "       TIMESTAMP '2026-12-17 08:05:03.250' MOMENTO, CAST(NULL AS DATE) SEM_DATA, TRUE SIM,"
      "       CAST(1234567.891 AS NUMERIC) DINHEIRO FROM DUAL");
  Titulos.Open();
  // A missing column gives the empty value of its type: "", 0, false or null. tpNumeric writes the
  // whole number 7 bare but 2.5 as the text "2,5", and tpMoney turns 1234567.891 into
  // "1.234.567,89".
  struct Caso {
    const char* coluna;
    TJSONTipoCampo tipo;
    const char* json;  // "-": the key is not put
  } casos[] = {
      {"TEXTO", tpString, R"("AGUA A")"},
      {"DATA", tpString, R"("17/12/2026")"},
      {"REAL", tpString, R"("2,5")"},
      {"FALTA", tpString, R"("")"},
      {"REAL", tpNumeric, R"("2,5")"},
      {"INTEIRO", tpNumeric, "7"},
      {"TEXTO", tpNumeric, "-"},
      {"FALTA", tpNumeric, "0"},
      {"INTEIRO", tpInteger, "7"},
      {"FALTA", tpInteger, "0"},
      {"SIM", tpBoolean, "true"},
      {"FALTA", tpBoolean, "false"},
      {"DATA", tpDate, R"("17-12-2026")"},
      {"SEM_DATA", tpDate, "null"},
      {"FALTA", tpDate, "null"},
      {"MOMENTO", tpDateTime, R"("17-12-2026T08:05:03.250")"},
      {"SEM_DATA", tpDateTime, "null"},
      {"DINHEIRO", tpMoney, R"("1.234.567,89")"},
      {"INTEIRO", tpMoney, "-"},
      {"FALTA", tpMoney, "0"},
      {"", tpString, R"("")"},
  };
  for (const Caso& c : casos) {
    // Valor may return nothing, when the type cannot write that kind of column, such as tpNumeric
    // on a text or tpMoney on a whole number. The dash stands for that and differs from a JSON
    // null.
    const auto valor = TDeDadosParaJSON(c.coluna, "Chave", c.tipo).Valor(Titulos);
    EXPECT_EQ(valor ? valor->dump() : "-", c.json) << c.coluna << " " << c.tipo;
  }

  // The key exists already and sits between two others, so the result shows both the new value and
  // that its position is kept. The second Coloca has nothing to write and must leave the 7 alone.
  json objeto = {{"Primeira", 1}, {"Chave", "antiga"}, {"Ultima", 2}};
  TDeDadosParaJSON("INTEIRO", "Chave", tpInteger).Coloca(objeto, Titulos);
  TDeDadosParaJSON("TEXTO", "Chave", tpMoney).Coloca(objeto, Titulos);
  EXPECT_EQ(objeto.dump(), R"({"Primeira":1,"Chave":7,"Ultima":2})")
      << "replaced in place; a kind it cannot write puts nothing";
  EXPECT_EQ(ListaMapeamentoBoleto().size(), 58u);
  EXPECT_EQ(ListaMapeamentoBoleto()[22].TipoDoCampoJSON(), tpMoney);
}

// Starts where registration has ended: titles 9001 and 9002 hold the ids "id-9001" and "id-9002",
// and 9003 has none. A test fetches the slips to store them or prints them as one batch.
class ConsultaPlugBoletoTest : public PlugBoletoTest {
protected:
  ConsultaPlugBoletoTest() {
    server.exec(
        "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = 'id-' || sequencial_titulo_receber;"
        "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE sequencial_titulo_receber = 9003");
  }
  // Puts the stored slips into one comparable text, in the order of their keys: title, file name,
  // origin, value, justification, whether the user is the database user, and the PDF's bytes. A
  // null justification becomes "-", which tells it from an empty one.
  std::string Armazenados() {
    return server.scalar(
        "SELECT coalesce(string_agg(sequencial_titulo_receber || ':' || nome_arquivo || ':' || coalesce(origem, '') || "
        "':' ||"
        " coalesce(valor_boleto::text, '') || ':' || coalesce(justificativa, '-') || ':' ||"
        " coalesce((usuario_criacao = '" +
        UsuarioBanco() +
        "')::text, '') || ':' ||"
        " coalesce(encode(boleto_impresso, 'escape'), ''), ',' ORDER BY id_titulo_receber_boleto), '')"
        " FROM norva_fin.titulo_receber_boleto");
  }
  // File names of stored slips carry the current day in this form.
  const std::string hoje = FormatDateTime("dd-mm-yyyy", Date());
};

TEST_F(ConsultaPlugBoletoTest, ADocumentRunStoresOnlyMissingSlipsAndAReceivableRunAlways) {
  server.exec(
      "INSERT INTO norva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo)"
      " VALUES (0, 9001, 'antigo.pdf')");
  Seleciona("9001, 9002, 9003");
  // Title 9001 already has a slip and keeps the old one, 9002 gets a new one with origin A, and
  // 9003 has no id and is passed over.
  EXPECT_TRUE(ConsultaBoletoPlugBoleto(nullptr, Titulos, "GESTAO_VENDAS", "E-DOC", "reenvio"));
  EXPECT_EQ(Armazenados(),
            "9001:antigo.pdf:::-::,"
            "9002:pb_" +
                hoje + "_id-9002.pdf:A:10.00:reenvio:true:" + PdfLote);
  // A title takes three requests: its lookup, the order for a batch of one, and the fetch by the
  // protocol that the order returned. They are made for 9001 too, although its slip is not stored
  // again.
  EXPECT_EQ(servico.Alvos(), (std::vector<std::string>{
                                 "GET /api/v1/boletos?IdIntegracao=id-9001",
                                 "POST /api/v1/boletos/impressao/lote",
                                 "GET /api/v1/boletos/impressao/lote/PROT-7",
                                 "GET /api/v1/boletos?IdIntegracao=id-9002",
                                 "POST /api/v1/boletos/impressao/lote",
                                 "GET /api/v1/boletos/impressao/lote/PROT-7",
                             }));
  EXPECT_EQ(servico.Pedidos()[1].corpo, R"({"TipoImpressao":1,"Boletos":["id-9001"]})");

  server.exec("DELETE FROM norva_fin.titulo_receber_boleto");
  // From this menu the origin is M. The table was emptied first, so both titles are stored.
  EXPECT_TRUE(ConsultaBoletoPlugBoleto(nullptr, Titulos, "FINANCEIRO", "TITULOS_RECEBER", "x"));
  EXPECT_EQ(Armazenados(), "9001:pb_" + hoje + "_id-9001.pdf:M:1234.56:x:true:" + PdfLote + ",9002:pb_" + hoje +
                               "_id-9002.pdf:M:10.00:x:true:" + PdfLote);
  server.exec("DELETE FROM norva_fin.titulo_receber_boleto");
  EXPECT_TRUE(ConsultaBoletoPlugBoleto(nullptr, Titulos, "OUTRO", "TITULOS_RECEBER", "x"));
  // The 41 characters end with the "-" of a null justification, and the empty place before the
  // value is the missing origin.
  EXPECT_EQ(Armazenados().substr(0, 41), "9001:pb_" + hoje + "_id-9001.pdf::1234.56:-")
      << "no origin, no justification";
}

TEST_F(ConsultaPlugBoletoTest, AStoredNameKeepsTheServicesIdInsideItsFileName) {
  TDadosBoleto dados;
  dados.sequencialTitulo = 9001;
  dados.arquivoBoleto = "%PDF";
  // An id with slashes could name another folder. They become hyphens, so "../../tmp/x" turns into
  // "..-..-tmp-x" and stays one file name.
  EXPECT_TRUE(GravaBoletoTituloReceber(dados, "../../tmp/x"));
  EXPECT_EQ(dados.nomeArquivo, "pb_" + hoje + "_..-..-tmp-x.pdf");

  dados.sequencialTitulo = -1;  // no such title: the database refuses, the run goes on
  server.exec(
      "ALTER TABLE norva_fin.titulo_receber_boleto ADD CONSTRAINT titulo_existe CHECK (sequencial_titulo_receber > 0)");
  ui.ExpectMessageContaining("titulo_existe");
  // The routine catches the database's refusal itself, shows it and returns false, so a caller
  // sees the failure in the result and not as an exception.
  EXPECT_FALSE(GravaBoletoTituloReceber(dados, "id-1"));
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "1");
}

TEST_F(ConsultaPlugBoletoTest, ASlipUnknownToTheServiceIsSkippedAndOneInFailureStopsTheRun) {
  server.exec(
      "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = 'sumido-1' WHERE sequencial_titulo_receber = "
      "9001;"
      "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = 'falha-2' WHERE sequencial_titulo_receber = 9002;"
      "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = 'id-3' WHERE sequencial_titulo_receber = 9003");
  Seleciona("9001, 9002, 9003");
  // Both windows belong to the second title: a fixed warning first, then the reason given by the
  // service. The unknown first title brings up nothing.
  ui.ExpectMessage("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
  EsperaTextoServico("Convênio não cadastrado");
  EXPECT_FALSE(ConsultaBoletoPlugBoleto(nullptr, Titulos, "GESTAO_VENDAS", "E-DOC", ""));
  ui.Verify();
  // The spelling idIntegracao differs from the IdIntegracao of the ordinary lookup: this last
  // request is a separate one, made for the slip in failure.
  EXPECT_EQ(servico.Alvos().back(), "GET /api/v1/boletos?idIntegracao=falha-2") << "the third title is not fetched";
  EXPECT_EQ(Armazenados(), "");
}

TEST_F(ConsultaPlugBoletoTest, AHugeReasonIsCutOnScreen) {
  server.exec(
      "UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = 'falha-2' WHERE sequencial_titulo_receber = "
      "9002");
  // 20 << 20 is 20,971,520 characters. Accented text at the front makes sure that the visible
  // start is still compared with a letter of two bytes in it.
  const std::string motivo = "Convênio " + std::string(20 << 20, 'y');
  servico.DefineMotivoFalha(motivo);
  Seleciona("9002");
  ui.ExpectMessage("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
  EsperaTextoServico(motivo);
  EXPECT_FALSE(ConsultaBoletoPlugBoleto(nullptr, Titulos, "GESTAO_VENDAS", "E-DOC", ""));
  ui.Verify();
}

// Every routine refuses a reply nested 100,000 levels deep, and a page that is not a PDF is
// neither stored nor saved as one.
TEST_F(ConsultaPlugBoletoTest, DeepRepliesAndPagesThatAreNotPdfsAreRefused) {
  const std::string destino = (pasta / "ZENTROVAPlugBoleto.pdf").string();
  Seleciona("9001, 9002");
  // Both routines begin with this lookup, so one prepared answer tests the two of them.
  servico.DefineResposta("/api/v1/boletos", 200, std::string(200 * 1024, '['));
  EXPECT_THROW(ConsultaBoletoPlugBoleto(nullptr, Titulos, "FINANCEIRO", "TITULOS_RECEBER", "x"), Exception);
  EXPECT_THROW(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Salva", &log, pasta.Path().string() + "/"), Exception);

  // The lookup now works and returns one usable id and one that contains a zero character; the
  // page that replaces the PDF comes later, at the fetch by protocol.
  servico.DefineResposta("/api/v1/boletos", 200,
                         R"({"_dados":[{"idintegracao":"id-9001"},{"idintegracao":"id\u0000"}]})");
  servico.DefineResposta("/api/v1/boletos/impressao/lote/PROT-7", 200, "<html><body>Erro</body></html>", "text/html");
  try {
    ConsultaBoletoPlugBoleto(nullptr, Titulos, "FINANCEIRO", "TITULOS_RECEBER", "x");
    FAIL() << "a page is no slip";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "O serviço de registro de boletos não enviou um PDF para o boleto id-9001.");
  }
  EXPECT_EQ(Armazenados(), "");
  EXPECT_THROW(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Salva", &log, pasta.Path().string() + "/"), Exception);
  EXPECT_FALSE(std::filesystem::exists(destino));
  // The line comes from the printing run, which was given the log; the consulting run has none.
  EXPECT_EQ(log.linhas, std::vector<std::string>{
                            R"([vermelho] O serviço respondeu com uma identificação de boleto inválida: "id\u0000")"});
  EXPECT_EQ(servico.Pedidos().back().alvo, "/api/v1/boletos/impressao/lote/PROT-7");
  const auto pedidos = servico.Pedidos();
  // The request before the last is the order for the batch, and it names the valid id alone.
  EXPECT_EQ(pedidos[pedidos.size() - 2].corpo, R"({"TipoImpressao":1,"Boletos":["id-9001"]})");
}

TEST_F(ConsultaPlugBoletoTest, EveryRefusedBatchIsLogged) {
  Seleciona("9001");
  servico.DefineResposta("/api/v1/boletos/impressao/lote", 302, "");
  // An empty result means that there is no file. With a status such as 302 or 500 the reason goes
  // to the log and no message box is shown.
  EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Print", &log, pasta.Path().string() + "/"), "");
  servico.DefineStatusImpressao(500);
  servico.DefineResposta("/api/v1/boletos/impressao/lote", 500, "");
  EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Print", &log, pasta.Path().string() + "/"), "");
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(log.linhas, (std::vector<std::string>{
                            "[vermelho] Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos: o serviço "
                            "respondeu HTTP 302.",
                            "[vermelho] Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos: o serviço "
                            "respondeu HTTP 500.",
                        }));
}

TEST_F(ConsultaPlugBoletoTest, TheBatchPdfReplacesTheOlderFileAndIsPrintedOrOpened) {
  // Small scripts take the place of the two programs and write their arguments to a file. That
  // lets the test see which file was handed over without printing or opening it.
  for (const char* programa : {"xdg-open", "lp"}) {
    WriteFile(pasta / programa,
              "#!/bin/sh\necho \"$@\" >> '" + (pasta / (std::string(programa) + ".log")).string() + "'\n");
    std::filesystem::permissions(pasta / programa, std::filesystem::perms::owner_all);
  }
  // The test folder comes first, so its scripts are found before the system's programs; the system
  // folders stay in the path for what else is needed.
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  const std::string destino = (pasta / "ZENTROVAPlugBoleto.pdf").string();
  // Longer than the new PDF, so that bytes left over from the old file would show in the
  // comparison.
  WriteFile(destino, "um arquivo antigo e mais comprido");
  Seleciona("9001, 9002, 9003");
  EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Print", &log, pasta.Path().string() + "/"), destino);
  EXPECT_EQ(ReadFile(destino), PdfLote);
  // The batch is looked up in one request with the ids joined by a comma. Title 9003 has no id and
  // is left out.
  EXPECT_EQ(servico.Alvos().front(), "GET /api/v1/boletos?IdIntegracao=id-9001,id-9002");
  EXPECT_EQ(servico.Pedidos()[1].corpo, R"({"TipoImpressao":1,"Boletos":["id-9001","id-9002"]})");
  EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Open", &log, pasta.Path().string() + "/"), destino);
  EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Salva", &log, pasta.Path().string() + "/"), destino);
  // The programs may still be running when the call returns, so the test waits for their lines.
  // "Print" goes through lp and "Open" through xdg-open.
  EXPECT_NE(WaitForLines(pasta / "lp.log").find(destino), std::string::npos);
  EXPECT_NE(WaitForLines(pasta / "xdg-open.log").find(destino), std::string::npos);
  EXPECT_TRUE(log.linhas.empty());
}

TEST_F(ConsultaPlugBoletoTest, AnEmptyFolderMeansTheProgramsFolder) {
  // Resolves the running program's own path, which for this test is the folder of the test
  // executable.
  const auto programa = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ZENTROVAPlugBoleto.pdf";
  WriteFile(programa, "antigo");
  Seleciona("9001");
  EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "", nullptr, ""), programa.string());
  EXPECT_EQ(ReadFile(programa), PdfLote);
  // The file lies outside the test's own folder, so it has to be removed here.
  std::filesystem::remove(programa);
}

TEST_F(ConsultaPlugBoletoTest, ARefusedBatchWarnsAndStopsAndAnEmptyQueryIsLogged) {
  // Ids with this prefix are unknown to the service, so the lookup finds nothing. The run logs
  // that and still orders the batch, which is why the outcome below follows the order's status.
  server.exec("UPDATE norva_fin.titulo_receber SET id_integracao_plugboleto = 'sumido-' || sequencial_titulo_receber");
  Seleciona("9001, 9002");
  struct Caso {
    int status;
    bool avisa;
  } casos[] = {{400, true}, {401, true}, {403, true}, {404, true}, {500, false}};
  for (const Caso& c : casos) {
    servico.DefineStatusImpressao(c.status);
    if (c.avisa) ui.ExpectMessage("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
    EXPECT_EQ(ImprimeBoletosPlugBoleto(nullptr, Titulos, "Print", &log, pasta.Path().string() + "/"), "") << c.status;
    // Checked after each status, so that a missing message is reported with its own case.
    ui.Verify();
  }
  // Four of the five statuses bring up a box; the 500 does not.
  EXPECT_EQ(ui.Messages().size(), 4u);
  EXPECT_EQ(log.linhas.front(), "[vermelho] Não foi possível solicitar os Boletos");
  EXPECT_FALSE(std::filesystem::exists(pasta / "ZENTROVAPlugBoleto.pdf"));
}

}  // namespace
