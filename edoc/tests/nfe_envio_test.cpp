// Sending, resolving, cancelling, mailing and exporting NF-e the way a clerk works the
// manager, against the document-server stub: the batch the server receives, the answer of
// each note turned into its situation, and the refusals that change nothing.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_nfe.h"
#include "edoc/operacoes/operacoes_nfse.h"
#include "edoc/testing/document_server_stub.h"
#include "edoc/tests/respostas_hostis.h"

#include "core/call_registry.h"
#include "core/cielo_checkout.h"
#include "core/clausula_in.h"
#include "core/integracao_safetrace.h"
#include "core/monitoramento_viagens_form.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

// Ids, ports and states are bound as a double Variant; whole numbers of this size are held
// exactly, so equality in the SQL filters is not disturbed.
Variant N(double v) { return Variant(v); }

// A valid access key of company 1 (MG), series 1, the given number and code.
std::string Chave(int numero) {
  // The base is 43 digits: 25 fixed ones (state 31, year and month 2612, the CNPJ, model 55,
  // series 001), the number padded to nine, emission mode 1, and the same number padded to eight
  // as the code. For 87901 the variable part is 000087901, 1, 00087901. A number longer than eight
  // digits would make the padding length wrap round, so callers stay below that.
  std::string base = "3126120348715200015955001" + std::string(9 - std::to_string(numero).size(), '0') +
                     std::to_string(numero) + "1" + std::string(8 - std::to_string(numero).size(), '0') +
                     std::to_string(numero);
  // Modulo 11 check digit: weights run 2 to 9 from the rightmost digit and start again at 2. For
  // number 87901 the weighted sum is 669, 669 % 11 is 9, and the digit is 11 - 9 = 2.
  int soma = 0, peso = 2;
  for (int i = 42; i >= 0; --i) {
    soma += (base[i] - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  // A remainder of 0 or 1 gives 11 or 10, which do not fit one digit; both become 0.
  const int dv = 11 - soma % 11;
  return base + std::to_string(dv >= 10 ? 0 : dv);
}

// Shared ground of the tests: a database of their own, the document server stub, the scripted
// clerk and the form under test. A test usually inserts notes with Nota, tells the stub what to
// answer, queues the expected boxes on ui, clicks through Clica, and then reads the note's row,
// the log and the requests the stub received.
class NFeEnvioTest : public testing::Test {
protected:
  NFeEnvioTest() {
    // The members are already constructed when this body runs, so the test database has its
    // connection string ready for dataBase to open.
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    // The CNPJ and state written here are the ones built into Chave (digits 03487152000159, state
    // 31). The test that compares a key made by the database with Chave depends on both places
    // agreeing.
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', UF = 'MG', CIDADE = 'UBERLANDIA',\n"
        "  REGIME_TRIBUTARIO = 3, TIPO_PESSOA = 'J', CODIGO_MUNICIPIO = '3170206' WHERE CODIGO_EMPRESA = 1");
    // When the company already has a row only UTILIZA_NFE is overwritten; the contingency and PDF
    // columns keep the values found there.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, PERMITE_CONTIGENCIA_FSDA, "
        "IMPRIME_DOCUMENTO_PDF)\n"
        "VALUES (1, 1, 0, 0) ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 1");
    // Points the form at the stub: loopback host and the port of the stub started above. The
    // delimiter is "|" because the answers in these tests are written with it, and the contingency
    // reasons are a list ended by semicolons, from which the EPEC test later picks "SEFAZ fora do
    // ar".
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFE)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', 'SEFAZ fora do ar;', "
        "'4.00', 2)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2",
        {{"PORTA", N(stub.Porta())}});
    // The form is created after the database is open and the settings are written. It is not shown
    // yet: a test opens it through gerenciarNFe or gerenciarNFSe, or calls its methods directly.
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  // A note of company 1 to a customer in São Paulo with one item, numbered and keyed.
  static void Nota(int id, const std::string& situacao, bool comChave = true) {
    // Number and key both derive from id % 100000, so note 88050 has number 88050 and key
    // Chave(88050). Two ids that differ by 100000 would share number and key. With comChave false
    // the key is bound as null, while the number is still written; tests that need an unnumbered
    // note clear it afterwards.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, EMITENTE, FORMA_EMISSAO,\n"
        "  TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SERIE, ESPECIE, MODELO_DOCUMENTO, DATA_EMISSAO, NATUREZA_OPERACAO,\n"
        "  FINALIDADE_EMISSAO, CHAVE_ACESSO, ENTIDADE, RAZAO_SOCIAL, ID_ENTIDADE_DEST, NOME_DEST, CNPJ_CPF_DEST, "
        "UF_DEST,\n"
        "  VALOR_TOTAL, TOTAL_PRODUTOS, ORIGEM, DATA_CRIACAO)\n"
        "VALUES (:ID, 1, :SITUACAO, 1, 1, 1, :NUMERO, '1', 'NFE', '55', CURRENT_DATE, 'VENDA', 1, :CHAVE, 87150,\n"
        "  'CASA DE CARNES PAULISTA LTDA', 87150, 'CASA DE CARNES PAULISTA LTDA', '61585865000151', 'SP', 1000.00,\n"
        "  1000.00, 'F', LOCALTIMESTAMP)",
        {{"ID", N(id)},
         {"SITUACAO", Variant(situacao)},
         {"NUMERO", N(id % 100000)},
         {"CHAVE", comChave ? Variant(Chave(id % 100000)) : Variant()}});
  }

  // Reads the state from the table and not from the form, so the tests see what was really
  // written. The letters they meet are D typing, P processing, A authorised, C cancelled and G
  // denied.
  static std::string Situacao(int id) {
    auto q = Consulta("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    return Texto(*q, "SITUACAO");
  }

  // The column text is pasted into the SELECT and not bound, which is what lets callers pass
  // expressions such as TO_CHAR(DATA_AUTORIZACAO, ...). A null comes back as "<nulo>", so it
  // cannot be confused with a stored blank text.
  static std::string Coluna(int id, const std::string& coluna) {
    auto q = Consulta("SELECT " + coluna + " C FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    return q->Fields(0).IsNull() ? "<nulo>" : Texto(*q, "C");
  }

  // Counts requests by the end of their path, so a prefix such as "/ManagerAPIWeb" does not
  // matter. "/nfse/envia" is not counted for "/nfe/envia", because the slash is part of the
  // compared ending.
  int Pedidos(const std::string& fim) const {
    int n = 0;
    for (const auto& p : stub.Pedidos()) {
      // Without a "?" the find gives npos and substr keeps the whole target.
      const std::string caminho = p.Alvo.substr(0, p.Alvo.find('?'));
      // The length test must come first: for a path shorter than the ending the subtraction would
      // wrap round and compare would throw out_of_range.
      n += caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0;
    }
    return n;
  }

  // The form opened on the note, the clerk's click, the log as the clerk read it, the form
  // closed.
  void Clica(int id, const std::string& botao) {
    // The script is queued before the form opens, because gerenciarNFe below is what plays it. Log
    // and lines are copied just before Close, and a later click replaces them, so a test must
    // check the log before clicking again.
    ui.OnForm("F_eDoc")
        .Click(botao)
        .Do([&](TForm&) {
          log = form->Log.Texto();
          linhas = form->Log.Linhas();
        })
        .Close();
    form->gerenciarNFe(id);
  }

  // Text of the log at the last captured moment; linhas holds the same log line by line with its
  // colours, which the tests need to tell a red warning from plain progress.
  std::string log;
  std::vector<TLinhaLog> linhas;
  // Members are destroyed in reverse order, so the form goes first, then the stub and the driver,
  // then the connection and last the database server. Moving form above the others would let it
  // outlive what it works with.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

// Runs one note per row through the send. The rows share code 100, so what separates them is the
// answer's text, its situation word and whether it brings an XML.
TEST_F(NFeEnvioTest, TheAnswerOfEachSentNoteDecidesItsSituation) {
  // The answer's XML is the note's own ("@" stands for it).
  const auto comChave = [](std::string texto, const std::string& chave) {
    // Only the first "@" is replaced, and a text without one is returned unchanged, which is what
    // the rows with an empty rest need.
    if (const auto p = texto.find('@'); p != std::string::npos) texto.replace(p, 1, XmlProcessado(chave));
    return texto;
  };
  // The situation word alone does not decide: REJEITADA with a text saying the use was authorised
  // stays in processing, and so does AUTORIZADA with a text saying duplicate. A plain rejection
  // returns the note to typing and is the one row that discards at the server. The word "lixo"
  // after the XML in the first row shows that what follows the closing tag is cut off.
  const struct {
    const char* caso;
    std::string situacao, texto, resto;
    const char* esperada;
    bool descarta;
  } casos[] = {
      {"autorizada com XML", "AUTORIZADA", "Autorizado o uso da NF-e", "XMLDEST: @lixo", "A", false},
      {"autorizada sem XML", "AUTORIZADA", "Autorizado o uso da NF-e", "", "A", false},
      {"rejeitada mas autorizada", "REJEITADA", "Rejeicao: Autorizado o uso anteriormente", "", "P", false},
      {"rejeitada", "REJEITADA", "Rejeicao: IE do destinatario invalida", "", "D", true},
      {"duplicidade", "AUTORIZADA", "Rejeicao: Duplicidade de NF-e", "", "P", false},
      {"denegada", "DENEGADA", "Uso Denegado", "", "G", false},
  };
  int id = 87800;
  for (const auto& c : casos) {
    ++id;
    SCOPED_TRACE(c.caso);
    Nota(id, "D");
    const std::string chave = Chave(id % 100000);
    // Fields of the answer in order: protocol, key, code, text, situation, a flag, e-mail, an
    // empty one, authorisation date, number, series, an empty one, and the rest that may carry the
    // XML. For note 87801 the protocol is 13126000087801, which the checks below look for.
    stub.DefineDocumento(chave, "131260000" + std::to_string(id) + "|" + chave + "|100|" + c.texto + "|" + c.situacao +
                                    "|S|compras@casadecarnes.com.br||18/12/2026 10:15:42|" +
                                    std::to_string(id % 100000) + "|1||" + comChave(c.resto, chave));
    // The server's own copy differs from the XML in the answer by the "<servidor/>" element, so
    // the stored file tells which of the two sources was used.
    stub.DefineXml(chave, XmlProcessado(chave, "<servidor/>"));
    // Requests are cleared per row; otherwise the counts of 1 and 0 below would add up over the
    // rows.
    stub.LimpaPedidos();
    Clica(id, "btnEnvia");
    EXPECT_EQ(Situacao(id), c.esperada);
    EXPECT_EQ(Pedidos("/nfe/descarta"), c.descarta ? 1 : 0);
    EXPECT_EQ(Pedidos("/nfe/envia"), 1);
    // Protocol, date and XML are checked just for the authorised rows. The answer's XML wins when
    // there is one; with an empty rest the server's copy must have been fetched.
    if (std::string(c.esperada) == "A") {
      EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "131260000" + std::to_string(id));
      EXPECT_EQ(Coluna(id, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:15:42");
      EXPECT_EQ(Coluna(id, "ARQUIVO_NFE"),
                c.resto.empty() ? XmlProcessado(chave, "<servidor/>") : XmlProcessado(chave));
      EXPECT_NE(log.find("NFe: " + std::to_string(id % 100000) + " : Autorizado o uso da NF-e"), std::string::npos);
    }
    // Checked for the refused rows as well: the text that was sent stays on the note whatever the
    // answer was.
    EXPECT_NE(Coluna(id, "ARQUIVO_TX2").find("ID_A03=NFe" + chave), std::string::npos) << "the sent text is kept";
  }
  ui.Verify();
}

// Reads the batch text as the stub received it, and then the log the clerk sees while it is sent.
TEST_F(NFeEnvioTest, TheBatchCarriesTheNumberTheTextsAndTheTransmittingUser) {
  Nota(87901, "D");
  const std::string chave = Chave(87901 % 100000);
  stub.DefineDocumento(chave, "1|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|S||||87901|1||");
  stub.DefineXml(chave, "<nfeProc/>");
  Clica(87901, "btnEnvia");
  ui.Verify();
  const auto lotes = stub.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  // The stub's map is keyed by batch number, so the first entry gives both the number and the text
  // expected to start with it.
  const std::string& texto = lotes.begin()->second;
  // rfind with position 0 can match only at the start, so this requires the batch header to be the
  // very first thing in the text, directly followed by the first document.
  EXPECT_EQ(texto.rfind("NumLote=" + lotes.begin()->first + "\nFormato=tx2\nINCLUIR\n", 0), 0u) << texto;
  EXPECT_NE(texto.find("\nSALVAR\n"), std::string::npos);
  EXPECT_NE(Coluna(87901, "USUARIO_TRANSMISSAO"), "<nulo>");
  for (const char* linha : {"Montando lote de envio NFe...", "NFe 87901 adicionado ao lote.",
                            "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno..."})
    EXPECT_NE(log.find(linha), std::string::npos) << linha;
  // Looks for the part of the password before its ampersand, so a leak would be found even if the
  // rest had been encoded for a request.
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos);
}

// Three ways a click is turned away: the wrong state for sending, the wrong state for resolving,
// and a server setting that clashes with numbers given by the program.
TEST_F(NFeEnvioTest, RefusedSelectionsChangeNothing) {
  // A note in processing cannot be sent; a typed note cannot be resolved.
  Nota(87911, "P");
  // Expected boxes are queued before the click, since the script answers them while the click is
  // still running.
  ui.ExpectMessage(
        "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
        "Processamento.")
      .OfType(mtWarning);
  Clica(87911, "btnEnvia");
  Nota(87912, "D");
  ui.ExpectMessage(
        "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em "
        "Digitação.")
      .OfType(mtWarning);
  Clica(87912, "btnResolve");
  ui.Verify();
  EXPECT_EQ(Situacao(87911), "P");
  EXPECT_EQ(Situacao(87912), "D");
  EXPECT_EQ(Pedidos("/nfe/envia"), 0);

  // The server numbering notes itself refuses the batch before any note is touched.
  stub.DefineConfiguracao("ModoOperacao=Normal\r\nNumeroAutomatico=1");
  // This refusal shows no box, so nothing is expected from ui; the reason is found in the log
  // instead. The note is still in typing, which proves the setting is checked before the send
  // moves notes to processing.
  Clica(87912, "btnEnvia");
  ui.Verify();
  EXPECT_EQ(Situacao(87912), "D");
  EXPECT_NE(log.find("O ducumento NF-e está com numeração"), std::string::npos);
}

// Calls enviarNFe on the selection query directly, without showing the form, to test the limit of
// 50 from both sides with the same notes.
TEST_F(NFeEnvioTest, FiftyNotesGoInOneBatchAndFiftyOneAreRefused) {
  Nota(87999, "A");
  // Since the form is not opened through gerenciarNFe, its current note and the server settings
  // have to be loaded by hand. Note 87999 serves for that and is outside the range counted below.
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87999);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  // List 1 is what Q_NFeSelecionada reads its notes from. It is emptied first so that the
  // selection is exactly the 51 notes 88000 to 88050.
  LimpaClausulaIn(1);
  for (int i = 0; i < 51; ++i) {
    Nota(88000 + i, "D");
    InsereClausulaIn(1, N(88000 + i));
  }
  // An open query keeps the rows it has read; it is closed and opened again so that it sees the
  // list just written.
  form->Q_NFeSelecionada.Close();
  form->Q_NFeSelecionada.Open();
  ui.ExpectMessage("Atenção! Envio não permitido, selecione no máximo 50 NFe´s").OfType(mtWarning);
  form->enviarNFe(&form->Q_NFeSelecionada);
  ui.Verify();
  EXPECT_EQ(Pedidos("/nfe/envia"), 0);
  // Counts any note of the range that left typing. Zero shows that the limit is tested before the
  // notes are touched, not after some of them moved.
  auto processando =
      Consulta("SELECT COUNT(*) FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL >= 88000 AND SITUACAO <> 'D'");
  EXPECT_EQ(processando->Fields(0).AsInteger(), 0);

  // Taking 88050 out of the list leaves 50 notes, the largest selection allowed.
  Executa("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = 88050");
  form->Q_NFeSelecionada.Close();
  form->Q_NFeSelecionada.Open();
  form->enviarNFe(&form->Q_NFeSelecionada);
  // The refused call sent nothing, so a count of 1 here means all fifty went in a single request.
  EXPECT_EQ(Pedidos("/nfe/envia"), 1) << form->Log.Texto();
  ASSERT_EQ(stub.Lotes().size(), 1u);
  const std::string texto = stub.Lotes().begin()->second;
  int documentos = 0;
  // Every document begins with INCLUIR on a line of its own. Searching with both line breaks
  // avoids counting the word inside other text, and starting again at p + 1 moves past the match
  // just counted.
  for (std::size_t p = texto.find("\nINCLUIR\n"); p != std::string::npos; p = texto.find("\nINCLUIR\n", p + 1))
    ++documentos;
  EXPECT_EQ(documentos, 50);
}

// Uses plain SQL updates and never clicks, so the number and key that appear must come from the
// database itself when the state becomes P.
TEST_F(NFeEnvioTest, TheDatabaseNumbersAndKeysANoteThatGoesToProcessing) {
  Nota(87921, "D", false);
  // Nota writes a number even when it leaves the key out, so it is cleared in a separate step
  // while the note is still in typing.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = NULL WHERE ID_NOTA_FISCAL = 87921");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 87921");
  const std::string chave = Coluna(87921, "CHAVE_ACESSO");
  ASSERT_EQ(chave.size(), 44u);
  // The first 35 digits can be predicted from the number the database chose: 2 of state, 4 of year
  // and month, 14 of CNPJ, 2 of model, 3 of series, 9 of number and 1 of mode. The last nine, code
  // and check digit, are taken from the key itself, so they always agree here and are checked
  // separately below.
  EXPECT_EQ(chave, Chave(std::stoi(Coluna(87921, "NUMERO_DOCUMENTO"))).substr(0, 35) + chave.substr(35))
      << "state, month, CNPJ, model, series, number and mode";
  // Computes the check digit again over the key's first 43 digits with the weights Chave uses,
  // because the code chosen by the database is not known beforehand.
  int soma = 0, peso = 2;
  for (int i = 42; i >= 0; --i) {
    soma += (chave[i] - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  EXPECT_EQ(chave[43] - '0', 11 - soma % 11 >= 10 ? 0 : 11 - soma % 11);
  // Position 43 is the last digit, so the separate column must repeat the check digit inside the
  // key.
  EXPECT_EQ(Coluna(87921, "DV_CHAVE_ACESSO"), chave.substr(43));
}

// Resolving has three ends here: the server knows the note as authorised, the note has no key to
// ask about, and the server reports an expired certificate.
TEST_F(NFeEnvioTest, ResolveAsksTheServerAndANoteWithoutKeyGoesBackToTyping) {
  Nota(87931, "P");
  const std::string chave = Chave(87931 % 100000);
  stub.DefineDocumento(chave, "1|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|S||||87931|1||");
  stub.DefineXml(chave, XmlProcessado(chave));
  Clica(87931, "btnResolve");
  EXPECT_EQ(Situacao(87931), "A");

  // Without a key there is nothing the server could be asked by, so the note goes back to typing
  // where it can be sent again.
  Nota(87932, "P", false);
  Clica(87932, "btnResolve");
  EXPECT_EQ(Situacao(87932), "D");
  EXPECT_NE(log.find("NFe Resolvida!!"), std::string::npos);

  // An expired certificate: back to typing, nothing discarded at the server.
  Nota(87933, "P");
  const std::string chave3 = Chave(87933 % 100000);
  // The consultation says the note is merely received, code 105, so it gives no final state. The
  // exception text answered by the resolve is then what sends the note back to typing.
  stub.DefineDocumento(chave3, "1|" + chave3 + "|105|Lote em processamento|RECEBIDA|N||||87933|1||");
  stub.DefineResposta("/nfe/resolve", "EXCEPTION|EspdManException|CERTIFICADO VENCIDO em 31/01/2026");
  // Cleared so that the discard count below speaks of this click alone.
  stub.LimpaPedidos();
  Clica(87933, "btnResolve");
  ui.Verify();
  EXPECT_EQ(Situacao(87933), "D");
  EXPECT_EQ(Pedidos("/nfe/descarta"), 0);
}

// One note goes through four steps: question answered No, dialog not registered, dialog
// confirming, and the check of what was sent and stored. The first two must leave it authorised,
// or the later ones would start from the wrong state.
TEST_F(NFeEnvioTest, CancellationRunsOnlyAfterTheDialogConfirms) {
  Nota(87941, "A");
  const std::string chave = Chave(87941 % 100000);
  // Answered No: neither the dialog nor the server is reached.
  RemoveEntrada("TF_eDocCancelamento");
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrNo);
  Clica(87941, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Situacao(87941), "A");

  // Without the dialog in this module: its message, nothing changes.
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
  Clica(87941, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Situacao(87941), "A");
  EXPECT_EQ(Pedidos("/nfe/cancela"), 0);

  // A confirming dialog: the server cancels, the note is written cancelled.
  RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
    form->dadosCancelamento("Erro na quantidade faturada ao cliente", "Erro de faturamento", 0, 0, 0, true);
    return nullptr;
  });
  // The consultation is what confirms the cancellation. Its eighth field is the cancellation date,
  // the ninth the authorisation date and the twelfth the cancellation protocol 131260000999
  // expected on the note.
  stub.DefineDocumento(chave, "1|" + chave +
                                  "|135|Evento registrado e vinculado a NF-e|CANCELADA|S||18/12/2026 11:20:00|"
                                  "18/12/2026 10:15:42|87941|1|131260000999|");
  stub.DefineResposta("/nfe/cancela", "1|" + chave + "|Cancelamento de NF-e homologado");
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  Clica(87941, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Situacao(87941), "C");
  EXPECT_EQ(Coluna(87941, "PROTOCOLO_CANCELAMENTO"), "131260000999");
  EXPECT_EQ(Coluna(87941, "JUSTIFICATIVA_CANCELAMENTO"), "Erro na quantidade faturada ao cliente");
  // The fields are read from the request itself, to show that the justification and group reach
  // the server under these names and not just the database.
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/nfe/cancela") != std::string::npos) {
      EXPECT_EQ(p.Campos.at("ChaveNota"), chave);
      EXPECT_EQ(p.Campos.at("Justificativa"), "Erro na quantidade faturada ao cliente");
      EXPECT_EQ(p.Campos.at("Grupo"), "SERRADOURADA");
    }
  EXPECT_NE(log.find("Cancelamento de NF-e homologado"), std::string::npos);
  // The handler captures this test object by reference, so it has to leave the registry before the
  // fixture is destroyed; otherwise a later test that asks for the dialog would call into a dead
  // form.
  RemoveEntrada("TF_eDocCancelamento");
}

// The cancel request is answered with a rejection and the consultation still says authorised, so
// there is nothing to confirm it.
TEST_F(NFeEnvioTest, AnUnconfirmedCancellationIsRolledBackAndLeavesTheNoteInProcessing) {
  Nota(87951, "A");
  const std::string chave = Chave(87951 % 100000);
  RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
    form->dadosCancelamento("Erro na quantidade faturada ao cliente", "Erro de faturamento", 0, 0, 0, true);
    return nullptr;
  });
  stub.DefineDocumento(chave, "1|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|S||||87951|1||");
  stub.DefineResposta("/nfe/cancela", "1|" + chave + "|Rejeicao: prazo de cancelamento superior");
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  Clica(87951, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Situacao(87951), "P");
  // The dialog did deliver a justification, so a null here is the visible sign of the rollback.
  // The state P is written apart from it and remains, which leaves the note to be resolved later.
  EXPECT_EQ(Coluna(87951, "JUSTIFICATIVA_CANCELAMENTO"), "<nulo>") << "the recorded cancellation was rolled back";

  // An MDF-e that carries the note blocks it; a cancelled one does not.
  Nota(87952, "A");
  Executa("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (87990, 'A'), (87991, 'C')");
  // Links the note to manifest 87990, whose state is A; the message expected below names that
  // state as "Autorizado".
  Executa("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA_FISCAL) VALUES (1, 87990, 87952)");
  // The question comes before the warning, so the link to a manifest is looked up after the clerk
  // has said Yes.
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  ui.ExpectMessage(
        "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação "
        "\"Autorizado\"!")
      .OfType(mtWarning);
  Clica(87952, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Situacao(87952), "A");
  RemoveEntrada("TF_eDocCancelamento");
}

// The note's customer is entity 87150, the one Nota writes as recipient; the address rows are
// inserted and deleted under that number.
TEST_F(NFeEnvioTest, MailGoesOncePerAddressAndAMissingAddressIsNamed) {
  Nota(87961, "A");
  // Two addresses have type FA and one has FI. The list compared below holds the two FA ones in
  // this order, so a mail to the FI address would fail the test.
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES\n"
      "  (879611, 87150, 'FA', 'compras@casadecarnes.com.br'), (879612, 87150, 'FA', 'fiscal@casadecarnes.com.br'),\n"
      "  (879613, 87150, 'FI', 'diretoria@casadecarnes.com.br')");
  stub.DefineResposta("/nfe/email", "Email enviado com sucesso");
  ui.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?").Answer(mrYes);
  Clica(87961, "btnReenvia");
  std::vector<std::string> enderecos;
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/nfe/email") != std::string::npos) {
      // Addresses are collected in the order the requests arrived, and a repeated one would show
      // up as an extra element in the comparison.
      enderecos.push_back(p.Campos.at("EmailDestinatario"));
      EXPECT_EQ(p.Campos.at("Assunto"), "NOTA FISCAL ELETRÔNICA : 87961");
      EXPECT_EQ(p.Campos.at("AnexaPDF"), "1");
    }
  EXPECT_EQ(enderecos, (std::vector<std::string>{"compras@casadecarnes.com.br", "fiscal@casadecarnes.com.br"}));
  EXPECT_NE(log.find("Email enviado com sucesso! Nota: 87961 ! Destinatário :CASA DE CARNES PAULISTA LTDA"),
            std::string::npos);

  Executa("DELETE FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 87150");
  stub.LimpaPedidos();
  ui.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?").Answer(mrYes);
  Clica(87961, "btnReenvia");
  // With no address left no request may go out, and the customer and note are named in the log.
  // The two blanks after "Não" belong to the text compared.
  EXPECT_EQ(Pedidos("/nfe/email"), 0);
  EXPECT_NE(log.find("Não  existe email cadastrado para destinatário: CASA DE CARNES PAULISTA LTDA, nota :87961"),
            std::string::npos);

  // A typed note is refused.
  Nota(87962, "D");
  ui.ExpectMessage(
        "Para a(s) nota(s) 87962 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
        "e-mail de notas fiscais Autorizadas ou Canceladas! ")
      .OfType(mtWarning);
  Clica(87962, "btnReenvia");
  ui.Verify();

  // Answered No: nothing is asked of the server; with the bank slips by e-mail their own
  // question follows.
  Executa(
      "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO) VALUES (1, 1)\n"
      "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET ENVIAR_EMAIL_BOLETO = 1");
  // The address is put back on purpose: with one on file, zero requests can only be explained by
  // the two No answers and not by a missing address.
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES\n"
      "  (879614, 87150, 'FA', 'compras@casadecarnes.com.br')");
  stub.LimpaPedidos();
  // The two questions are independent: No to the note's mail does not skip the one about the bank
  // slips.
  ui.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?").Answer(mrNo);
  ui.ExpectMessage("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?").Answer(mrNo);
  Clica(87961, "btnReenvia");
  ui.Verify();
  EXPECT_EQ(Pedidos("/nfe/email"), 0);
}

// Exports one note twice, first refused and then accepted, and compares the file with the server's
// text byte for byte.
TEST_F(NFeEnvioTest, ExportWritesTheServersXmlUnderTheKey) {
  Nota(87971, "A");
  const std::string chave = Chave(87971 % 100000);
  stub.DefineXml(chave, "<nfeProc versao=\"4.00\"><NFe>87971</NFe></nfeProc>");
  // The process id in the folder name keeps test processes running at the same time from writing
  // into each other's folder.
  const auto pasta = std::filesystem::temp_directory_path() / ("edoc_export_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  // Answered No: no folder is asked, nothing is fetched.
  ui.ExpectMessage("Deseja realmente Exportar o XML?").Answer(mrNo);
  Clica(87971, "btnExporta");
  ui.Verify();
  // No folder dialog is queued for the first click either, so the export has to stop at the
  // question.
  EXPECT_EQ(Pedidos("/nfe/xml"), 0);

  ui.ExpectMessage("Deseja realmente Exportar o XML?").Answer(mrYes);
  ui.ExpectDialog().ChooseFolder(pasta.string());
  Clica(87971, "btnExporta");
  ui.Verify();
  // The file is named by the 44 digit key, not by the note's id or number.
  std::ifstream f(pasta / (chave + ".xml"));
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), "<nfeProc versao=\"4.00\"><NFe>87971</NFe></nfeProc>");
  // An assertion that stops the test, because the next lines take the last two entries and would
  // read outside the vector with fewer.
  ASSERT_GE(linhas.size(), 2u);
  EXPECT_EQ(linhas.back().Texto, "Xml gerado com Sucesso no caminho: " + pasta.string());
  EXPECT_EQ(linhas.back().Cor, clGreen);
  // The success line is preceded by an empty one, so it is looked for from the end of the log.
  EXPECT_EQ(linhas[linhas.size() - 2].Texto, "");
  std::filesystem::remove_all(pasta);
}

}  // namespace

namespace {

// Calls observacoes while the form is open, once for a typed note and once for an authorised one,
// with a registered function recording whether the dialog was asked for.
TEST_F(NFeEnvioTest, ObservationsOpenForTypedNotesWithTheirRows) {
  Nota(87981, "D");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, OBSERVACOES_CORPO)\n"
      "VALUES (879810, 87981, 1, 'ENTREGAR NA DOCA 3')");
  bool aberto = false;
  // The checks on Q_Observacoes run inside the handler because that is the moment the dialog would
  // read it: the rows must already be loaded when the entry is called. The outgoing note inserted
  // above appears as type "ns".
  RegistraEntrada("TF_eDocObservacao", [&](const TArgumentosChamada& a) -> TForm* {
    aberto = a.Owner == form.get();
    // The dialog (its own tests write through it) gets the note's rows: here its outgoing note.
    EXPECT_EQ(Texto(form->Q_Observacoes, "TIPO"), "ns");
    EXPECT_EQ(Texto(form->Q_Observacoes, "OBSERVACOES"), "ENTREGAR NA DOCA 3");
    return nullptr;
  });
  // The call has to run inside the form's script, since gerenciarNFe is what loads the note and
  // control only returns from it after Close.
  ui.OnForm("F_eDoc").Do([&](TForm&) { form->observacoes(); }).Close();
  form->gerenciarNFe(87981);
  EXPECT_TRUE(aberto);

  // An authorised note is refused before anything opens.
  aberto = false;
  Nota(87982, "A");
  ui.ExpectMessage("Somente é permitido alterar observações de notas fiscais em digitaçao!").OfType(mtWarning);
  // The refusal is an EAbort after the box. It is caught here, inside the script, so that Close
  // still runs.
  ui.OnForm("F_eDoc").Do([&](TForm&) { EXPECT_THROW(form->observacoes(), EAbort); }).Close();
  form->gerenciarNFe(87982);
  ui.Verify();
  EXPECT_FALSE(aberto);
  RemoveEntrada("TF_eDocObservacao");
}

// The registered function writes down company and note for each call, which shows both how often
// the dialog is opened and for which note.
TEST_F(NFeEnvioTest, CertificatesOpenOnePrintingDialogPerAuthorisedNote) {
  Nota(87985, "A");
  std::vector<std::string> chamadas;
  RegistraEntrada("TF_Rel_Nota_Avulsa_Certificado_Inspecao", [&](const TArgumentosChamada& a) -> TForm* {
    // ChaveNota carries the note's id here, not the 44 digit access key: the entry recorded for
    // note 87985 of company 1 is "1:87985".
    chamadas.push_back(std::to_string(a.Empresa) + ":" + a.ChaveNota);
    return nullptr;
  });
  ui.OnForm("F_eDoc").Do([&](TForm&) { form->BtnCertificadosClick(nullptr); }).Close();
  form->gerenciarNFe(87985);
  EXPECT_EQ(chamadas, std::vector<std::string>{"1:87985"});

  Nota(87986, "D");
  ui.ExpectMessage(
        "Não é permitido a impressão dos Documentos da(s) nota(s) 87986 pois somente é permitido a impressão de "
        "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ")
      .OfType(mtWarning);
  ui.OnForm("F_eDoc").Do([&](TForm&) { EXPECT_THROW(form->BtnCertificadosClick(nullptr), EAbort); }).Close();
  form->gerenciarNFe(87986);
  ui.Verify();
  // The list still holds the first call alone, so the typed note was refused before a dialog was
  // asked for.
  EXPECT_EQ(chamadas.size(), 1u);
  RemoveEntrada("TF_Rel_Nota_Avulsa_Certificado_Inspecao");
}

}  // namespace

namespace {

// The whole way of a new note in one click: the number and key are missing when it starts, and the
// stub is told to authorise whatever batch arrives instead of answering for a key known
// beforehand.
TEST_F(NFeEnvioTest, ANoteWithoutNumberIsNumberedKeyedAndAuthorisedByTheDemoServer) {
  stub.AutorizaLotes(true);
  Nota(87991, "D", false);
  // The number is cleared while the note is in typing; it has to be given during the send, before
  // the batch text is built.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = NULL WHERE ID_NOTA_FISCAL = 87991");
  Clica(87991, "btnEnvia");
  ui.Verify();
  EXPECT_EQ(Situacao(87991), "A");
  // The number is not known in advance, so it is read back from the note and then looked for in
  // the log line, which ties the two together.
  const std::string numero = Coluna(87991, "NUMERO_DOCUMENTO");
  EXPECT_NE(numero, "<nulo>");
  EXPECT_EQ(Coluna(87991, "CHAVE_ACESSO").size(), 44u);
  EXPECT_NE(log.find("NFe: " + numero + " : Autorizado o uso da NF-e"), std::string::npos) << log;
  bool verde = false;
  // Text and colour must be on the same line; a green line somewhere else in the log would not
  // count.
  for (const auto& l : linhas) verde |= l.Texto.find("Autorizado o uso") != std::string::npos && l.Cor == clGreen;
  EXPECT_TRUE(verde);
}

}  // namespace

namespace {

// The cancellation's selection check: not authorised, SCAN outside the SCAN mode, the two
// settlement flags the entry set; each refuses before anything is asked or written.
TEST_F(NFeEnvioTest, CancellationSelectionRefusals) {
  Nota(87701, "A");
  Nota(87702, "D");
  // Mode 3 is the SCAN emission, the one the second refusal complains about. It is set back to 1
  // further down so that the later checks are reached.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 3 WHERE ID_NOTA_FISCAL = 87701");
  // Writes list 1 and opens the selection query again, then returns the form's own query by
  // reference. A second call changes the rows behind a reference obtained earlier.
  const auto seleciona = [&](std::initializer_list<int> ids) -> TQuery& {
    LimpaClausulaIn(1);
    for (int id : ids) InsereClausulaIn(1, N(id));
    form->Q_NFeSelecionada.Close();
    form->Q_NFeSelecionada.Open();
    return form->Q_NFeSelecionada;
  };
  ui.ExpectMessage(
        "Não é permitido o cancelamento da(s) nota(s) 87702 pois somente é permitido o cancelamento de notas "
        "fiscais Autorizadas! ")
      .OfType(mtWarning);
  // Note 87701 is in SCAN mode and 87702 is not authorised, yet only the message about the state
  // appears: that check comes before the one for SCAN.
  EXPECT_THROW(form->verificaSelecaoCancelamento(seleciona({87701, 87702})), EAbort);
  ui.ExpectMessage(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida "
        "em Contigência SCAN ")
      .OfType(mtWarning);
  EXPECT_THROW(form->verificaSelecaoCancelamento(seleciona({87701})), EAbort);
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 87701");
  // The two flags are set by hand, one at a time and cleared in between, so each message can be
  // traced to its own flag. With both set, the test could not tell which of them refused.
  form->V_ValidaSigSifApuracaoFechamentoAbate = true;
  ui.ExpectMessageContaining("Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF").OfType(mtWarning);
  EXPECT_THROW(form->verificaSelecaoCancelamento(seleciona({87701})), EAbort);
  form->V_ValidaSigSifApuracaoFechamentoAbate = false;
  form->V_ExistGuiaRecolhimento = true;
  ui.ExpectMessageContaining("possui(em) Guia(s) de Recolhimento de ICMS vinculada(s)").OfType(mtWarning);
  EXPECT_THROW(form->verificaSelecaoCancelamento(seleciona({87701})), EAbort);
  form->V_ExistGuiaRecolhimento = false;
  // A note whose order has a return occurrence is left out with its box; the others go on.
  Nota(87703, "A");
  Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (87703)");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
      "VALUES (877030, 87703, 1, 87703)");
  // The link runs from the outgoing note to its order and from the order to an occurrence that has
  // an item. The orders of the other notes have none.
  Executa(
      "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (87703, "
      "87703)");
  Executa(
      "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV)\n"
      "VALUES (87703, 87703)");
  Nota(87704, "A");
  ui.ExpectMessage("Nota fiscal [00087703] \rcontem Ocorrencia de Devolução não podendo ser cancelada!")
      .OfType(mtInformation);
  // The result lists the notes that may go on. Unlike the refusals above this one does not abort:
  // 87703 gets its box, with the number padded to eight digits, and drops out, leaving 87701 and
  // 87704.
  EXPECT_EQ(form->verificaSelecaoCancelamento(seleciona({87701, 87703, 87704})), (std::vector<double>{87701, 87704}));
  // Verified once at the end, after the five boxes queued in this test have had their turn.
  ui.Verify();
  EXPECT_EQ(Pedidos("/nfe/cancela"), 0);
}

}  // namespace

namespace {

// The NFS-e page: the cancellation goes to the NFS-e path and the note is written cancelled
// with the server's day; the export saves the linked XML as the folder's number + ".xml".
TEST_F(NFeEnvioTest, TheNfsePageCancelsAndExportsThroughItsOwnPaths) {
  // Export and cancellation run in one opening of the page, in that order, so the boxes and the
  // folder choice have to be queued in the same order.
  Nota(87601, "A");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET ESPECIE = 'NFSE' WHERE ID_NOTA_FISCAL = 87601");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA) VALUES (876010, 87601, "
      "1)");
  // The service invoice page is opened with the number of a selection list, here 87601, and not
  // with a note directly. The list happens to have the same number as its single note.
  LimpaClausulaIn(87601);
  InsereClausulaIn(87601, N(87601));
  RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
    form->dadosCancelamento("Servico nao prestado ao tomador", "Erro", 0, 0, 0, true);
    return nullptr;
  });
  const auto pasta = std::filesystem::temp_directory_path() / ("edoc_nfse_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  // The server answers the export with a link, which points back to the stub, so the download that
  // follows also stays on this machine.
  stub.DefineResposta("/nfse/exportaxml", "http://127.0.0.1:" + std::to_string(stub.Porta()) + "/pdf/documento.pdf");
  ui.ExpectMessage("Deseja realmente Exportar o XML?").Answer(mrYes);
  ui.ExpectDialog().ChooseFolder(pasta.string());
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  ui.OnForm("F_eDoc").Click("btnExporta").Click("btnCancela").Do([&](TForm&) { log = form->Log.Texto(); }).Close();
  form->gerenciarNFSe(87601);
  ui.Verify();
  EXPECT_EQ(Situacao(87601), "C");
  // The cancellation stores a date but no protocol for a service invoice, unlike the NF-e
  // cancellation above.
  EXPECT_EQ(Coluna(87601, "PROTOCOLO_CANCELAMENTO"), "<nulo>");
  EXPECT_NE(Coluna(87601, "DATA_CANCELAMENTO"), "<nulo>");
  EXPECT_NE(log.find("Cancelamento de NFSe feito com sucesso!"), std::string::npos) << log;
  bool cancelou = false;
  // The flag keeps the loop from passing without having checked anything: if no cancel request had
  // arrived, the field checks would simply not run.
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/nfse/cancela") != std::string::npos) {
      cancelou = true;
      EXPECT_EQ(p.Campos.at("NumRPS"), "87601");
      // For a note that has an access key, that key is what goes to the server as the integration
      // id.
      EXPECT_EQ(p.Campos.at("IDIntegracao"), Chave(87601));
      EXPECT_EQ(p.Campos.at("Grupo"), "SERRADOURADA");
    }
  EXPECT_TRUE(cancelou);
  EXPECT_TRUE(std::filesystem::exists(pasta / "87601.xml"));
  // Only a non-empty file is required, since the content is whatever document the stub serves
  // under that link.
  EXPECT_GT(std::filesystem::file_size(pasta / "87601.xml"), 0u);
  std::filesystem::remove_all(pasta);
  RemoveEntrada("TF_eDocCancelamento");
}

}  // namespace

namespace {

// A server failure during the cancellation: the error box, the red line, the recorded
// cancellation rolled back, the note left in processing.
TEST_F(NFeEnvioTest, AServerFailureDuringTheCancellationRollsBackAndSaysSo) {
  // Here the server does not answer with a refusal but fails, which takes the exception path of
  // the cancellation and shows an error box pointing to the log.
  Nota(87955, "A");
  RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
    form->dadosCancelamento("Erro na quantidade faturada ao cliente", "Erro", 0, 0, 0, true);
    return nullptr;
  });
  stub.DefineFalha("/nfe/cancela", TFalhaStub::Excecao);
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  ui.ExpectMessage(
        "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
        "\"Progresso\" !")
      .OfType(mtError);
  Clica(87955, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Situacao(87955), "P");
  // Same end as a cancellation the server did not confirm: the justification is rolled back
  // although the note is in processing.
  EXPECT_EQ(Coluna(87955, "JUSTIFICATIVA_CANCELAMENTO"), "<nulo>");
  bool vermelha = false;
  // The server's own words must be on a red line, because the box tells the clerk to look for the
  // message in red.
  for (const auto& l : linhas)
    vermelha |= l.Cor == clRed && l.Texto.find("Falha programada no servidor") != std::string::npos;
  EXPECT_TRUE(vermelha) << log;
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos);
  RemoveEntrada("TF_eDocCancelamento");
}

}  // namespace

namespace {

// The server refusing the batch: the note stays as its last commit left it (in processing,
// to be resolved) and the message is the run's red line.
// A hostile server's answers about a note: none changes it, and each leaves a red line that
// says what the server said. Send leaves the note in processing (as the send set it), resolve
// as it was, cancel uncancelled.
TEST_F(NFeEnvioTest, HostileAnswersChangeNoNoteAndAreToldInRed) {
  // The key of another number, valid in form, so that an answer carrying it is refused for naming
  // the wrong note and not for being malformed.
  const std::string outra = Chave(99999);
  // Builds 20000 elements inside one another, well formed but very deep. It tests the depth the
  // XML reading will accept, apart from the broken XML case.
  std::string ninho;
  for (int i = 0; i < 20000; ++i) ninho += "<a>";
  for (int i = 0; i < 20000; ++i) ninho += "</a>";
  // "@" stands for the note's key, "#" for its number.
  const struct {
    const char* caso;
    std::string linha;
    const char* mensagem;
  } casos[] = {
      {"other key", "131260000|" + outra + "|100|Autorizado o uso da NF-e|AUTORIZADA|N||18/12/2026 10:15:42|#|1||",
       "outra chave de acesso"},
      {"code 0", "|@|0|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|#|1||", "número do protocolo"},
      {"no protocol", "|@|100|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|#|1||",
       "número do protocolo"},
      {"garbage XML",
       "131260000|@|100|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|#|1||XMLDEST: "
       "<nfeProc><NFe></nfeProc>",
       "XML do retorno"},
      {"a nest",
       "131260000|@|100|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|#|1||XMLDEST: <nfeProc>" + ninho +
           "</nfeProc>",
       "XML do retorno"},
      {"10 MB text", std::string(10 << 20, 'x'), "não retornou a situação"},
      {"bad date", "131260000|@|100|Autorizado o uso da NF-e|AUTORIZADA|N|||31/02/2026 10:15:42|#|1||",
       "Data ou hora fora dos limites válidos"},
      {"database error in English",
       "131260000123456789012345678901|@|100|Autorizado o uso da NF-e|AUTORIZADA|N|||"
       "18/12/2026 10:15:42|#|1||",
       "maior do que o campo permite"},
  };
  // Replaces every mark, unlike the single replacement used in the first test. The loops end
  // because key and number consist of digits and can never bring in a new mark.
  const auto Linha = [](std::string texto, const std::string& chave, int numero) {
    for (auto p = texto.find('@'); p != std::string::npos; p = texto.find('@')) texto.replace(p, 1, chave);
    for (auto p = texto.find('#'); p != std::string::npos; p = texto.find('#'))
      texto.replace(p, 1, std::to_string(numero));
    return texto;
  };
  // True when the first red line with the wanted text is shorter than 4000 characters. The limit
  // matters for the huge answers: the clerk is to be told about them without having them copied
  // into the log.
  const auto Avisado = [&](const char* trecho) {
    for (const auto& l : linhas)
      if (l.Cor == clRed && l.Texto.find(trecho) != std::string::npos) return l.Texto.size() < 4000;
    return false;
  };
  // Ids rise by two per row, one note to send and one to resolve: the first row uses 88201 and
  // 88202. A fresh note each time means nothing is left over from the row before.
  int id = 88200;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Send: the note the send put in processing stays there.
    ++id;
    Nota(id, "D");
    stub.DefineDocumento(Chave(id % 100000), Linha(c.linha, Chave(id % 100000), id % 100000));
    Clica(id, "btnEnvia");
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "<nulo>");
    // The answer with another key is worded differently on the two paths: the send says that this
    // note's situation did not come back, while the resolve names the foreign key.
    EXPECT_TRUE(Avisado(std::string(c.caso) == "other key" ? "não retornou a situação desta nota" : c.mensagem))
        << log.substr(0, 2000);
    // Resolve: the note in processing stays so.
    ++id;
    Nota(id, "P");
    stub.DefineDocumento(Chave(id % 100000), Linha(c.linha, Chave(id % 100000), id % 100000));
    Clica(id, "btnResolve");
    EXPECT_EQ(Situacao(id), "P");
    // The resolve is judged by the stored XML, the send above by the protocol; neither may have
    // been written from a refused answer.
    EXPECT_EQ(Coluna(id, "ARQUIVO_NFE"), "<nulo>");
    EXPECT_TRUE(Avisado(c.mensagem)) << log.substr(0, 2000);
  }
  // The shared table's XMLs that are not the note's own, and its huge answers.
  for (const TRespostaHostil& c : RespostasHostis("131260000", "18/12/2026 10:15:42", "nfeProc", outra)) {
    // Takes from the shared table the rows that build an XML and those whose name mentions a size
    // in MB; the other rows are skipped here.
    if (!c.fazXml && std::string(c.caso).find(" MB ") == std::string::npos) continue;
    SCOPED_TRACE(c.caso);
    for (const char* situacao : {"D", "P"}) {
      ++id;
      Nota(id, situacao);
      const std::string chave = Chave(id % 100000);
      // With an XML builder the rest of the line is a correct authorisation for this very note, so
      // the XML is the only reason left for refusing it.
      stub.DefineDocumento(chave, c.fazXml ? "131260000|" + chave +
                                                 "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|" +
                                                 std::to_string(id % 100000) + "|1||XMLDEST: " + c.fazXml(chave)
                                           : c.linha);
      Clica(id, *situacao == 'D' ? "btnEnvia" : "btnResolve");
      EXPECT_EQ(Situacao(id), "P");
      EXPECT_EQ(Coluna(id, "ARQUIVO_NFE"), "<nulo>");
      EXPECT_TRUE(Avisado(c.mensagem)) << log.substr(0, 2000);
    }
  }
  // The table runs without a single box being queued, so these refusals have to be told in the log
  // alone.
  ui.Verify();
}

// A company row whose delimiter is an empty text passes the settings check (only a null fails
// it), but no answer is split with it: the send and the resolve stop with the settings' message
// in red and nothing of the answer is stored.
TEST_F(NFeEnvioTest, AnEmptyDelimiterStopsTheSendAndTheResolveWithTheSettingsMessage) {
  // Written as another program may write it: through the platform an empty text is a null.
  server.exec("UPDATE norva_nfe.parametros SET edoc_delimitador = '' WHERE codigo_empresa = 1");
  int id = 88190;
  // The typed note goes through the send and the other through the resolve. Both end in P, by
  // different ways: the send had already moved its note there, and the resolve leaves its note
  // where it was.
  for (const char* situacao : {"D", "P"}) {
    SCOPED_TRACE(situacao);
    Nota(++id, situacao);
    const std::string chave = Chave(id % 100000);
    // The answer and XML offered are correct ones that would authorise the note, so the missing
    // delimiter is the sole cause of the stop.
    stub.DefineDocumento(chave, "131260000|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||" +
                                    "18/12/2026 10:15:42|" + std::to_string(id % 100000) + "|1||");
    stub.DefineXml(chave, XmlProcessado(chave));
    Clica(id, *situacao == 'D' ? "btnEnvia" : "btnResolve");
    EXPECT_EQ(form->delimitador, "");
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "<nulo>");
    EXPECT_EQ(Coluna(id, "ARQUIVO_NFE"), "<nulo>");
    bool avisado = false;
    for (const auto& l : linhas)
      avisado |= l.Cor == clRed && l.Texto.find("Atenção! Delimitador não configurado!") != std::string::npos;
    EXPECT_TRUE(avisado) << log;
  }
  ui.Verify();
}

// Cancellations answered by a hostile server: the note is not cancelled (it stays in
// processing, as an unconfirmed cancellation leaves it) and the clerk is told.
TEST_F(NFeEnvioTest, HostileCancellationAnswersCancelNothing) {
  // Registered once for the whole test; the three groups of cancellations below all go through
  // this handler, and it is removed at the very end.
  RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
    form->dadosCancelamento("Erro na quantidade faturada ao cliente", "Erro de faturamento", 0, 0, 0, true);
    return nullptr;
  });
  const std::string outra = Chave(99998);
  // The rows differ in how the failure is shown: an answer that cannot be used raises the error
  // box plus the red line, while an empty consultation counts as not confirmed and gives the red
  // line alone.
  const struct {
    const char* caso;
    std::string linha;
    bool caixa;  // the failure box pointing at the red line
    const char* mensagem;
  } casos[] = {
      {"other key", "1|" + outra + "|135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00||#|1|131260000999|", true,
       "outra chave de acesso"},
      {"no key", "1||135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00||#|1|131260000999|", true,
       "não traz a chave de acesso"},
      {"empty consult", "", false, "não confirmou o cancelamento"},
      {"bad date", "1|@|135|Evento registrado|CANCELADA|S||31/02/2026 11:20:00||#|1|131260000999|", true,
       "Data ou hora fora dos limites válidos"},
  };
  int id = 88300;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ++id;
    Nota(id, "A");
    const std::string chave = Chave(id % 100000);
    std::string linha = c.linha;
    if (const auto p = linha.find('@'); p != std::string::npos) linha.replace(p, 1, chave);
    if (const auto p = linha.find('#'); p != std::string::npos) linha.replace(p, 1, std::to_string(id % 100000));
    stub.DefineDocumento(chave, linha);
    // The cancel request gets the same vague "0|OK" in each row, so the outcome depends on the
    // consultation line.
    stub.DefineResposta("/nfe/cancela", "0|OK");
    ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
    if (c.caixa) ui.ExpectMessageContaining("Ocorreu um erro durante o cancelamento da NFe.");
    Clica(id, "btnCancela");
    ui.Verify();
    // P and not A: the clerk sees that the note's true state at the server has to be resolved
    // first.
    EXPECT_EQ(Situacao(id), "P");
    bool avisado = false;
    for (const auto& l : linhas) avisado |= l.Cor == clRed && l.Texto.find(c.mensagem) != std::string::npos;
    EXPECT_TRUE(avisado) << log;
  }
  // A confirmed cancellation whose cancellation XML is not this note's (the shared table's
  // shapes): the note is cancelled, no XML is kept and the red line says why.
  for (const TRespostaHostil& c : RespostasHostis("131260000", "18/12/2026 10:15:42", "nfeProc", outra)) {
    // Rows of the shared table that cannot build a cancellation XML have nothing to offer to this
    // part and are skipped.
    if (!c.fazXmlCancelamento) continue;
    SCOPED_TRACE(c.caso);
    ++id;
    Nota(id, "A");
    const std::string chave = Chave(id % 100000);
    // This line names the right key, date and protocol and therefore confirms the cancellation.
    // The XML comes separately and can only cost the note its XML column, not its new state.
    stub.DefineDocumento(chave, "1|" + chave + "|135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00||" +
                                    std::to_string(id % 100000) + "|1|131260000999|");
    stub.DefineResposta("/nfe/cancela", "1|" + chave + "|Cancelamento de NF-e homologado");
    stub.DefineXmlCancelamento(chave, "XMLCANC: " + c.fazXmlCancelamento(chave));
    ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
    Clica(id, "btnCancela");
    ui.Verify();
    EXPECT_EQ(Situacao(id), "C");
    EXPECT_EQ(Coluna(id, "XML_CANCELAMENTO"), "<nulo>");
    bool avisado = false;
    for (const auto& l : linhas)
      avisado |= l.Cor == clRed && l.Texto.find("XML do cancelamento não foi gravado") != std::string::npos;
    EXPECT_TRUE(avisado) << log;
  }
  // Its own cancellation event is kept.
  ++id;
  Nota(id, "A");
  const std::string chave = Chave(id % 100000);
  stub.DefineDocumento(chave, "1|" + chave + "|135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00||" +
                                  std::to_string(id % 100000) + "|1|131260000999|");
  stub.DefineResposta("/nfe/cancela", "1|" + chave + "|Cancelamento de NF-e homologado");
  // The counterpart of the rows above: with the note's own event the column is filled, so the
  // nulls found there come from refusing the XML and not from never storing one. The "XMLCANC: "
  // mark in front is not part of what is stored.
  stub.DefineXmlCancelamento(chave, "XMLCANC: " + XmlEventoCancelamento(chave));
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  Clica(id, "btnCancela");
  ui.Verify();
  EXPECT_EQ(Coluna(id, "XML_CANCELAMENTO"), XmlEventoCancelamento(chave));
  RemoveEntrada("TF_eDocCancelamento");
}

// An answer that authorises a note and then, in a later line for the same key, rejects or denies
// it: the authorisation stands, nothing is discarded, and the later line is told in red.
TEST_F(NFeEnvioTest, ALaterLineForAnAuthorisedKeyChangesNothing) {
  int id = 87993;
  for (const char* depois : {"REJEITADA", "DENEGADA"}) {
    SCOPED_TRACE(depois);
    Nota(++id, "D");
    const std::string chave = Chave(id % 100000);
    const std::string numero = std::to_string(id % 100000);
    // One answer with two lines for the same key, split by the line break: first an authorisation
    // with protocol, then code 225 with the row's situation. Note 87994 gets REJEITADA second,
    // note 87995 gets DENEGADA.
    stub.DefineDocumento(chave, "131260000" + numero + "|" + chave +
                                    "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|" + numero +
                                    "|1||\n0|" + chave + "|225|Rejeicao: Falha no schema|" + depois + "|N||||" +
                                    numero + "|1||");
    stub.DefineXml(chave, XmlProcessado(chave));
    stub.LimpaPedidos();
    Clica(id, "btnEnvia");
    EXPECT_EQ(Situacao(id), "A");
    EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "131260000" + numero);
    EXPECT_EQ(Coluna(id, "ARQUIVO_NFE"), XmlProcessado(chave));
    // Taken alone, a rejection like the second line would return the note to typing and discard it
    // at the server; after the authorisation it must do neither.
    EXPECT_EQ(Pedidos("/nfe/descarta"), 0);
    bool avisado = false;
    for (const auto& l : linhas)
      avisado |= l.Cor == clRed && l.Texto.find("depois de autorizá-la") != std::string::npos;
    EXPECT_TRUE(avisado) << log;
  }
  ui.Verify();
}

// A failed request does not say whether the batch arrived, so the note is kept in processing to be
// resolved instead of going back to typing, where it could be sent twice.
TEST_F(NFeEnvioTest, AServerFailureOfTheSendLeavesTheNoteInProcessing) {
  Nota(87957, "D");
  stub.DefineFalha("/nfe/envia", TFalhaStub::Excecao);
  Clica(87957, "btnEnvia");
  ui.Verify();
  EXPECT_EQ(Situacao(87957), "P");
  ASSERT_FALSE(linhas.empty());
  // The failure has to be the last line of the log, which is where the run ended.
  EXPECT_EQ(linhas.back().Cor, clRed);
  EXPECT_NE(linhas.back().Texto.find("Falha programada no servidor"), std::string::npos) << log;
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos);
}

}  // namespace

namespace {

// A received document on its own page: its XML saved where the clerk chooses (or the line
// saying it has not arrived, writing nothing), the DANFE downloaded, merged and handed to
// the desktop, and the print asked of the server.
TEST_F(NFeEnvioTest, ReceivedDocumentExportPreviewAndPrint) {
  // Needs the file system and the environment besides the database: a folder of its own takes the
  // saved XML, the temporary files and a small program that records what the desktop was asked to
  // open.
  const auto pasta = std::filesystem::temp_directory_path() / ("edoc_dfe_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta / "bin");
  const auto registro = pasta / "xdg-open.log";
  {
    // The script is found as xdg-open through the changed PATH and appends its first argument to
    // the record file, so no viewer starts on the machine running the tests.
    std::ofstream script(pasta / "bin" / "xdg-open");
    script << "#!/bin/sh\necho \"$1\" >> " << registro.string() << "\n";
  }
  // A newly written file is not executable; without this right the script could not be started.
  std::filesystem::permissions(pasta / "bin" / "xdg-open", std::filesystem::perms::owner_all);
  // PATH and TMPDIR belong to the whole process, so their present values are kept here and put
  // back at the end for the tests that follow.
  const std::string caminho = std::getenv("PATH") ? std::getenv("PATH") : "";
  const std::string tmpAntes = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("PATH", ((pasta / "bin").string() + ":" + caminho).c_str(), 1);
  ::setenv("TMPDIR", pasta.string().c_str(), 1);

  // A received document has another issuer, so its key does not come from Chave. Its number part
  // is 000048102, the 48102 of the entry row and of the log line expected later.
  const std::string chave = "52261207621438000136550010000481021104810219";
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
      "SITUACAO,\n"
      "  IMPORTADA, ID_NOTA_FISCAL, VALOR_TOTAL, CHAVE_ACESSO_NFE)\n"
      "VALUES (87060, 1, 48102, '1', 'NFe', 'F', 1, 87060, 1520.00, :CHAVE)",
      {{"CHAVE", Variant(chave)}});
  // Tells the form that it was opened from the incoming note's window. It is set once and holds
  // for both openings below.
  form->vIdentificador = "Ex_F_Nota_Entrada_Novo";
  std::vector<std::string> logs;
  const auto guarda = [&](TForm&) { logs.push_back(form->Log.Texto()); };
  ui.OnForm("F_eDoc").Click("btnExporta").Do(guarda).Close();
  // At this point no XML row exists for the key. No save dialog has been queued, so the export
  // must end with the log line and ask for no file.
  form->gerenciarNFe(87060);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Documento eletrônico ainda não disponibilizado pela Sefaz..."), std::string::npos) << logs[0];

  Executa(
      "INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES (:CHAVE, 'NFe48102', "
      "'<nfeProc/>')",
      {{"CHAVE", Variant(chave)}});
  // The suggested name is the stored file name plus ".xml". The handler then puts in its own path
  // and returns true, which is the clerk confirming the dialog.
  ui.ExpectDialog().Do([&](TCommonDialog& d) {
    auto& salvar = static_cast<TSaveDialog&>(d);
    EXPECT_EQ(salvar.FileName(), "NFe48102.xml");
    salvar.SetFileName((pasta / "salvo.xml").string());
    return true;
  });
  ui.ExpectMessage("Documento impresso na impressora padrão!");
  // The log is copied after the export and again after the preview, giving logs[1] and logs[2];
  // logs[0] is still the one from the first opening.
  ui.OnForm("F_eDoc").Click("btnExporta").Do(guarda).Click("btnPreview").Do(guarda).Click("btnImprime").Close();
  form->gerenciarNFe(87060);
  ui.Verify();
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_NE(logs[1].find("Documento eletrônico salvo na pasta selecionada..."), std::string::npos) << logs[1];
  EXPECT_EQ(logs[1].find("<nfeProc/>"), std::string::npos) << "the XML itself is never logged";
  std::ifstream salvo(pasta / "salvo.xml");
  std::stringstream conteudo;
  conteudo << salvo.rdbuf();
  EXPECT_EQ(conteudo.str(), "<nfeProc/>");
  EXPECT_NE(logs[2].find("Realizando download da NF-e 48102 ..."), std::string::npos) << logs[2];
  EXPECT_NE(logs[2].find("Donwload realizado com sucesso, abrindo arquivo ..."), std::string::npos) << logs[2];
  // The desktop's open runs on its own: wait for its record.
  std::string aberto;
  // Up to 100 tries of 50 milliseconds, so at most about five seconds. The file is opened anew on
  // each try because it may not exist yet on the earlier ones.
  for (int i = 0; i < 100 && aberto.empty(); ++i) {
    std::ifstream r(registro);
    std::getline(r, aberto);
    if (aberto.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(aberto.find("Danfe"), std::string::npos) << aberto;
  bool imprimiu = false;
  // Compared from the start of the target, with or without the "/ManagerAPIWeb" prefix; what
  // follows "Impressora=" is left open, as it depends on the printer.
  for (const auto& p : stub.Pedidos())
    imprimiu |= p.Alvo.find("/nfe/imprime?ChaveNota=" + chave + "&Impressora=") == 0 ||
                p.Alvo.find("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&Impressora=") == 0;
  EXPECT_TRUE(imprimiu);

  ::setenv("PATH", caminho.c_str(), 1);
  // A TMPDIR that was not set before is removed again and not left as an empty text, which
  // programs could take for a real setting.
  if (tmpAntes.empty())
    ::unsetenv("TMPDIR");
  else
    ::setenv("TMPDIR", tmpAntes.c_str(), 1);
  std::filesystem::remove_all(pasta);
}

}  // namespace

// In EPEC mode: without a contingency reason the send is refused; an EPEC answer of code 124
// "ENVIADO" is the contingency accepted, discarded at the server and sent once more with
// "ignorarmodo=true"; code 468 carries the waiting sentence. An authorised note whose XML the
// server answers with an exception keeps two blanks in its place.
TEST_F(NFeEnvioTest, EpecAnswersAreResentIgnoringTheModeAndAnExceptionXmlIsStoredAsTwoBlanks) {
  stub.DefineConfiguracao("ModoOperacao=EPEC");
  Nota(87961, "D");
  // The box is queued inside the script, once the form is open, and just before the click that
  // causes it.
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        ui.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ").OfType(mtWarning);
      })
      .Click("btnEnvia")
      .Close();
  form->gerenciarNFe(87961);
  ui.Verify();
  // Refused for want of a reason, the note has neither been sent nor left typing.
  EXPECT_EQ(Pedidos("/nfe/envia"), 0);
  EXPECT_EQ(Situacao(87961), "D");

  // The two rows have different codes and situation words but the same course at the server; what
  // tells them apart is the sentence in the log.
  const struct {
    const char* caso;
    const char* codigo;
    const char* texto;
    const char* situacao;
    const char* log;
  } casos[] = {
      {"124 enviado", "124", "Evento EPEC ENVIADO ao Ambiente Nacional", "ENVIADA", "NFe emitida em Contingência EPEC"},
      {"468", "468", "Rejeicao: NF-e com Evento EPEC pendente", "REJEITADA",
       "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe "
       "Novamente."},
  };
  int id = 87961;
  for (const auto& c : casos) {
    ++id;
    SCOPED_TRACE(c.caso);
    Nota(id, "D");
    const std::string chave = Chave(id % 100000);
    stub.DefineDocumento(chave, "131260000" + std::to_string(id) + "|" + chave + "|" + c.codigo + "|" + c.texto + "|" +
                                    c.situacao + "|N|||||1||");
    stub.LimpaPedidos();
    ui.OnForm("F_eDoc")
        .Do([&](TForm&) { UserInput::ChooseItem(*form->ComboBoxMotivoContingencia, "SEFAZ fora do ar"); })
        .Click("btnEnvia")
        .Do([&](TForm&) { log = form->Log.Texto(); })
        .Close();
    form->gerenciarNFe(id);
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_EQ(Pedidos("/nfe/descarta"), 1);
    // Two sends around one discard: the first try, its removal at the server, and the repeat that
    // ignores the mode. The note ends in P because the stub gives the same answer again.
    EXPECT_EQ(Pedidos("/nfe/envia"), 2);
    int ignorando = 0;
    for (const auto& [lote, texto] : stub.Lotes()) ignorando += texto.find("ignorarmodo=true") != std::string::npos;
    EXPECT_GE(ignorando, 1);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
  }
  ui.Verify();

  // Back in Normal mode: the XML the server answers with an exception is stored as two blanks.
  stub.DefineConfiguracao("ModoOperacao=Normal");
  Nota(87969, "D");
  const std::string chave = Chave(87969);
  stub.DefineDocumento(
      chave, "131260000087969|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||18/12/2026 10:15:42|87969|1||");
  // The note's own answer line is a good authorisation without XML, so the XML has to be fetched,
  // and that request is the one that fails.
  stub.DefineXml(chave, "EXCEPTION|EspdManException|Documento nao encontrado");
  Clica(87969, "btnEnvia");
  EXPECT_EQ(Situacao(87969), "A");
  // Coluna would give "<nulo>" for a null, so this proves that the two blanks are really stored.
  // The note remains authorised all the same.
  EXPECT_EQ(Coluna(87969, "ARQUIVO_NFE"), "  ");
  ui.Verify();
}

namespace {

// The checkout client of the tests: every call answers OK and is counted.
struct TCheckoutTeste : ICieloCheckout {
  std::vector<std::string>* chamadas;
  explicit TCheckoutTeste(std::vector<std::string>* c) : chamadas(c) {}
  // The second parameter, a text passed by reference, is left as it came; "OK" is all the caller
  // gets to work with.
  std::string CapturarTransacao(const std::string& pedido, std::string&) override {
    chamadas->push_back("captura " + pedido);
    return "OK";
  }
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& pedido, std::string&) override {
    chamadas->push_back("consulta " + pedido);
    return "OK";
  }
};

// The monitoring form as the registry entry leaves it after its send.
struct TMonitoramentoTeste : TForm, IResultadoMonitoramentoViagens {
  bool faturada;
  explicit TMonitoramentoTeste(TComponent* owner, bool f) : TForm(owner), faturada(f) {}
  bool ViagemFaturada() const override { return faturada; }
  std::string TextoRetorno() const override { return faturada ? "Viagem 5521 criada" : "Motorista sem cadastro"; }
};

}  // namespace

// Around a send: the card pre-authorisations of the selected notes checked (expired, refused
// status, value above it), the authorised ones captured; the traceability send per load, a
// failing load leaving no line; the numbered-state monitoring of pending-free loads in state
// "P" or 0 through the registry's form, read back.
TEST_F(NFeEnvioTest, SideStepsOfTheSendCardTraceabilityAndTripMonitoring) {
  // The steps are called one by one on the form's NFe object without showing the form, so the
  // current note has to be loaded by hand first.
  Nota(87970, "A");
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87970);
  form->Q_NFe.Open();
  Executa(
      "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API) "
      "VALUES (8797, 'CARTAO', 'CT', 1)");
  // One note that passes and one for each reason to refuse. Nota gives each a total of 1000.00, so
  // 1500.00 covers it and 900.50 does not. An empty linha marks the row without a complaint.
  const struct {
    int id;
    const char* vigencia;
    int status;
    const char* valor;
    const char* linha;
  } casos[] = {
      {87971, "LOCALTIMESTAMP + INTERVAL '2 days'", 7, "1500.00", ""},
      {87972, "LOCALTIMESTAMP - INTERVAL '1 hour'", 7, "1500.00",
       "A Pré Autorização do Cartão de Crédito do Pedido 87972 expirou!"},
      {87973, "LOCALTIMESTAMP + INTERVAL '2 days'", 3, "1500.00",
       "A Pré Autorização do Cartão de Crédito do Pedido 87973 está com status (Negado)"},
      {87974, "LOCALTIMESTAMP + INTERVAL '2 days'", 2, "900.50",
       "O Valor da Nota Fiscal (1.000,00) ultrapassa o valor Pré Autorizado no Cartão de Crédito (900,50)"},
  };
  LimpaClausulaIn(1);
  for (const auto& c : casos) {
    Nota(c.id, "D");
    Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (:P, 8797)",
            {{"P", N(c.id)}});
    // The load is 87975 plus the remainder of the id by 2: notes 87972 and 87974 go to 87975,
    // notes 87971 and 87973 to 87976. The traceability step below relies on there being exactly
    // these two loads.
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO,\n"
        "  SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO) VALUES (:ID, :ID, 1, :ID, 'I', 87975, 87975 + :ID % 2)",
        {{"ID", N(c.id)}});
    // The validity is an SQL expression reckoned from the present moment, so it is pasted into the
    // statement and not bound as a value.
    Executa(
        "INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,\n"
        "  OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES (:ID, :ID, 'F', LOCALTIMESTAMP, " +
            std::string(c.vigencia) + ", CAST(:V AS NUMERIC), :S)",
        {{"ID", N(c.id)}, {"V", Variant(c.valor)}, {"S", N(c.status)}});
    InsereClausulaIn(1, N(c.id));
  }
  std::vector<std::string> chamadas;
  // The factory is a global variable and the lambda refers to a local list, so it is reset to
  // nullptr before the test ends.
  CriaCieloCheckout = [&] { return std::make_unique<TCheckoutTeste>(&chamadas); };
  form->NFe().consultarPagamentoCartao();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    // A refused pre-authorisation moves its note to processing; the good one stays in typing,
    // ready to be sent.
    EXPECT_EQ(Situacao(c.id), *c.linha ? "P" : "D");
    if (*c.linha) {
      EXPECT_NE(form->Log.Texto().find(c.linha), std::string::npos) << form->Log.Texto();
    }
  }
  // One consultation per note, the expired one included.
  EXPECT_EQ(chamadas.size(), 4u);
  // Plays the authorisation by the server for the one good note. The capture must then pick just
  // this one out of the four selected.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 87971");
  chamadas.clear();
  form->NFe().capturarTransacaoCartao();
  EXPECT_EQ(chamadas, (std::vector<std::string>{"captura 87971"}));
  EXPECT_NE(form->Log.Texto().find("Integração Vendas Cartão - Transação OK"), std::string::npos);
  CriaCieloCheckout = nullptr;

  // Traceability: loads 87975 and 87976 of an active customer; the second fails silently.
  Executa("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, ATIVO_SAFE_TRACE) VALUES (87975, 1)");
  std::vector<double> enviados;
  // The load is recorded before the exception is thrown, so the list shows that the second one was
  // tried and not skipped.
  EnviaRomaneioSafeTrace = [&](std::string&, bool opcao, double empresa, double romaneio) {
    EXPECT_TRUE(opcao);
    EXPECT_EQ(empresa, 1);
    enviados.push_back(romaneio);
    if (romaneio == 87976) throw Exception("Parceiro fora do ar");
  };
  form->Log.Limpa();
  form->NFe().enviarXMLSafeTrace();
  EnviaRomaneioSafeTrace = nullptr;
  EXPECT_EQ(enviados, (std::vector<double>{87975, 87976}));
  const std::string rastreio = form->Log.Texto();
  const auto linhasRastreio = form->Log.Linhas();
  // Two loads were tried and one success line is expected. The partner's error text must be
  // missing from the log, and the call above must not let the exception out.
  EXPECT_EQ(std::count_if(linhasRastreio.begin(), linhasRastreio.end(),
                          [](const TLinhaLog& l) { return l.Texto == "Envio do XML Concluído!" && l.Cor == clGreen; }),
            1)
      << rastreio;
  EXPECT_EQ(rastreio.find("Parceiro fora do ar"), std::string::npos);

  // Numbered-state monitoring: load 87980 in state 0 goes, 87981 in "A" and 87982 with a
  // pending note do not.
  Executa(
      "UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T' WHERE "
      "CODIGO_EMPRESA = 1");
  Executa(
      "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, STATUS_MONITORAMENTO) VALUES (87980, '0'), "
      "(87981, 'A'), (87982, NULL)");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, SITUACAO) VALUES "
      "(879820, 87982, 'G')");
  // The monitoring takes its loads from list 14, not from list 1 that holds the notes.
  LimpaClausulaIn(14);
  for (double r : {87980, 87981, 87982}) InsereClausulaIn(14, N(r));
  std::vector<std::string> cargas;
  // Here ChaveNota carries the load's number. The returned form reports a created trip, and its
  // text "Viagem 5521 criada" has to reach the log.
  RegistraEntrada("TF_IntegracaoMonitoramentoViagens", [&](const TArgumentosChamada& a) -> TForm* {
    cargas.push_back(a.ChaveNota);
    EXPECT_EQ(a.Owner, form.get());
    return new TMonitoramentoTeste(a.Owner, true);
  });
  form->Log.Limpa();
  form->NFe().integrarMonitoramentoViagens();
  RemoveEntrada("TF_IntegracaoMonitoramentoViagens");
  EXPECT_EQ(cargas, (std::vector<std::string>{"87980"}));
  const std::string monitoramento = form->Log.Texto();
  EXPECT_NE(monitoramento.find("Iniciando Integração Trafegus"), std::string::npos);
  EXPECT_NE(monitoramento.find("Envio da Integração da Viagem Concluída!"), std::string::npos);
  EXPECT_NE(monitoramento.find("Viagem 5521 criada"), std::string::npos);
}

namespace {

// The NFS-e resolve reads the server's state only: found by integration id and authorised (no
// XML); found by RPS and series as "PENDENTE", discarded by its handle under the own-layout
// town's name and set to typing; found by neither, set to typing and reported. The page's status
// panel is fixed to production and the normal mode, once.
TEST_F(NFeEnvioTest, TheNfseResolveLooksTheNotesUpByIntegrationIdThenByRps) {
  // The notes have no access key, so the server is asked by the number they were given. Their ids
  // are written in list 87611, the one the page is opened with below.
  for (int id : {87611, 87612, 87613}) {
    Nota(id, "P", false);
    Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET ESPECIE = 'NFSE' WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA) VALUES (:S, :ID, 1)",
        {{"S", N(id * 10)}, {"ID", N(id)}});
  }
  LimpaClausulaIn(87611);
  for (int id : {87611, 87612, 87613}) InsereClausulaIn(87611, N(id));
  Executa("UPDATE NORVA.CONFIG_NORVA SET NFSE_LAYOUT_PROPRIO_NOME = 'Palmas'");
  // The stub is keyed here by a piece of the query and not by an access key. Note 87612 needs
  // three answers: not found by id, pending by RPS and series, and then the handle for the
  // discard. Both "Nenhum registro encontrado" and "NENHUM" count as not found.
  stub.DefineDocumento("Filtro=idintegracao=87611",
                       "2026000611|87611|Nota autorizada|AUTORIZADA|S|||18/12/2026 10:00:00|87611|1|");
  stub.DefineDocumento("Filtro=idintegracao=87612", "Nenhum registro encontrado");
  stub.DefineDocumento("nrps=87612+and+serie=1", "|87612||PENDENTE|N||||87612|1|");
  stub.DefineDocumento("+and+idintegracao=87612", "H-87612");
  stub.DefineDocumento("Filtro=idintegracao=87613", "NENHUM");
  stub.DefineDocumento("nrps=87613+and+serie=1", "NENHUM");
  // The page's selection is its checked notes (the three in processing): resolved in one run. The
  // status panel, once set, is left alone by a second call.
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        form->btnAtualizaStatus->SetEnabled(true);
        // Cleared after the page has opened, so that the counts below cover the resolve alone.
        stub.LimpaPedidos();
        form->NFSe().resolverNFSeSelecionadas();
        log += form->Log.Texto();
        EXPECT_EQ(form->lblAmbiente->Caption(), "Produção");
        EXPECT_EQ(form->lblSefaz->Caption(), "-");
        EXPECT_EQ(form->lblScan->Caption(), "-");
        EXPECT_EQ(form->comboModo->ItemIndex(), 0);
        EXPECT_FALSE(form->comboModo->Enabled());
        // The button's enabled state marks whether the panel still has to be set: enabled again,
        // the next call does its work and disables it; disabled, the call after that leaves the
        // caption written by hand untouched.
        form->btnAtualizaStatus->SetEnabled(true);
        form->ajustarStatusNFSe();
        EXPECT_FALSE(form->btnAtualizaStatus->Enabled());
        form->lblAmbiente->SetCaption("2 - Homologação");
        form->ajustarStatusNFSe();
        EXPECT_EQ(form->lblAmbiente->Caption(), "2 - Homologação") << "the second call does nothing";
      })
      .Close();
  form->gerenciarNFSe(87611);
  ui.Verify();
  EXPECT_EQ(Situacao(87611), "A");
  EXPECT_EQ(Coluna(87611, "NUMERO_PROTOCOLO"), "2026000611");
  EXPECT_EQ(Coluna(87611, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:00:00");
  EXPECT_EQ(Situacao(87612), "D");
  EXPECT_EQ(Situacao(87613), "D");
  // Only the pending note exists at the server and has to be removed there. The count stops the
  // test if it is wrong, since the fields checked next belong to that single request.
  ASSERT_EQ(Pedidos("/nfse/descarta"), 1);
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/nfse/descarta") != std::string::npos) {
      EXPECT_EQ(p.Campos.at("handle"), "H-87612");
      // The town name comes from the general configuration written above, not from the note or its
      // company, whose town is Uberlândia.
      EXPECT_EQ(p.Campos.at("NomeCidade"), "Palmas");
    }
  EXPECT_EQ(Pedidos("/nfse/resolve"), 0) << "the resolve asks the server for no action";
  EXPECT_NE(log.find("  NFSe não localizada, envie-a novamente..."), std::string::npos) << log;
  // The second attempt is announced in the log when the lookup by integration id finds nothing, as
  // happens for 87612 and 87613.
  EXPECT_NE(log.find("Consultando segunda tentativa......"), std::string::npos) << log;
}

}  // namespace
