// The CF-e SAT client against the document-server stub at the PDV's address: the parameter
// refusals of both constructors in order, the query and its update of the coupon row, the
// cancellation, the printing (printer mode, or the PDF handed to a recording lp), and the
// text routines of the holder form.
#include "edoc/U_SAT.h"
#include "edoc/testing/document_server_stub.h"

#include "core/global_library.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/db/memory_data.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Drives a TSAT client against a seeded test database and a local stub server, then checks three
// things: the value returned, the requests the stub recorded and the coupon row left behind. The
// SATTest fixture joins these by writing the stub's port into the PDV row that the client reads,
// so the stub has to be running before the rows are inserted. Tests script the stub's answer
// first, then build the client in a short scope, because settings are changed in the database
// between clients. Failures are compared as text through Mensagem, and generated TX2 is flattened
// by Linhas and compared with golden files or searched for whole lines.
const std::string kChave = "35261203487152000159590001234560000861011234";

TEST(SAT, ReplaceCaracteresTakesTheAccentsOff) {
  // Upper-case Ë and Ü come out as lower-case e and u, unlike the other capitals here, and the
  // ordinal signs º and ª become a full stop, so "nº 5" turns into "n. 5".
  EXPECT_EQ(TF_SAT::ReplaceCaracteres("Ação à vista, pão e café; ÁÀÂÃ ÇÉÈÊ ÍÌÎ ÓÒÔÕ ÚÙÛ Ë Ü nº 5 1ª"),
            "Acao a vista, pao e cafe; AAAA CEEE III OOOO UUU e u n. 5 1.");
  EXPECT_EQ(TF_SAT::ReplaceCaracteres("ñ ü ë"), "ñ ü ë");  // outside the table, in lower case
}

// cEAN_I03 is never given a value, so it stands for the null column that must leave no line. FIM
// ends the walk by its position in the field list, which is why DEPOIS holds a value and must
// still not be written.
TEST(SAT, GerarTagsWritesTheColumnsUpToFimSkippingNulls) {
  TMemoryData tags{"Q_Tags"};
  AddFields(tags, {{.Name = "xProd_I04", .Type = ftString, .Size = 100},
                   {.Name = "cEAN_I03", .Type = ftString, .Size = 14},
                   {.Name = "IM_C13", .Type = ftString, .Size = 1},
                   {.Name = "FIM", .Type = ftString, .Size = 20},
                   {.Name = "DEPOIS", .Type = ftString, .Size = 20}});
  tags.Open();
  tags.Append();
  tags.FieldByName("xProd_I04").SetAsString("  Picanha  maturada\r\n   peça de 1ª \r\n");
  // A single blank is not null: the tag is still written, with its value trimmed to nothing. This
  // separates an empty value from a skipped column.
  tags.FieldByName("IM_C13").SetAsString(" ");
  tags.FieldByName("FIM").SetAsString("#FIM TAGS#");
  tags.FieldByName("DEPOIS").SetAsString("x");
  tags.Post();
  TF_SAT holder(nullptr);
  TStringList arquivo;
  holder.GerarTags(arquivo, tags);
  ASSERT_EQ(arquivo.Count(), 2);
  // The ends are trimmed and the line break with the indent after it becomes one space, while the
  // double space inside "Picanha  maturada" survives. A raw line break here would split the tag
  // over two lines of the TX2.
  EXPECT_EQ(arquivo[0], "xProd_I04=Picanha  maturada peca de 1.");
  EXPECT_EQ(arquivo[1], "IM_C13=");
}

// Holds a fresh database, the two connections that tcBDE and tcDBE choose between, and the stub
// server. The rows give one complete PDV and coupon, plus variants with particular gaps, so a test
// can break one thing at a time.
class SATTest : public testing::Test {
protected:
  SATTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    dbx.Params.SetValue("SERVER NAME", server.conninfo());
    // The library is handed the address of a fixture member, so the destructor has to withdraw it
    // before dbx is destroyed.
    Global_Library.DefineDBXConnection(&dbx);
    // Started before the inserts because Porta() is written into SAT_PORTA of the first PDV below.
    stub.Start();
    setenv(VariavelSatCnpj, "03487152000159", 1);
    setenv(VariavelSatGrupo, "SERRAPDV", 1);
    setenv(VariavelSatUsuario, "caixa01", 1);
    setenv(VariavelSatSenha, "pdv-s3nha", 1);
    // The expected cookie is built from the same four values as the environment variables above,
    // so a change to one of them must be made in both places.
    stub.EsperaCookie("ManagerAPIWeb=cnpj=03487152000159&grupo=SERRAPDV&usuario=caixa01&senha=pdv-s3nha;");
    // PDV 1 is complete and prints through a named printer (FORMA_IMPRESSAO 'E'). PDV 2 has no
    // address or port, which makes it the one refused for its communication parameters.
    Executa(
        "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, NUMERO_PDV, SAT_IP, SAT_PORTA, SAT_SERIE, "
        "SAT_VERSAO,\n"
        "  SAT_ID_MODELO_DOCUMENTO, SAT_SIGN_AC, NFCE_IMPRESSORA, FORMA_IMPRESSAO) VALUES\n"
        "  (1, 1, 1, '127.0.0.1', :PORTA, '900123456', '0.07', 59, 'SGR-SAT-ASSINATURA', 'BALCAO 1', 'E'),\n"
        "  (2, 1, 2, NULL, NULL, '900123457', '0.07', 59, 'SGR', NULL, 'P')",
        {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
    Executa(
        "INSERT INTO NORVA_PDV.PARAMETROS (CODIGO_EMPRESA, SAT_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFCE) VALUES (1, "
        "'|', 2)");
    Executa(
        "INSERT INTO NORVA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CNPJ_SOFTWARE_HOUSE) VALUES (1, '16716114000172')");
    Executa("INSERT INTO NORVA_PDV.CIDADE (ID_CIDADE, NOME, UF) VALUES (1, 'GOIÂNIA', 'GO')");
    Executa("INSERT INTO NORVA_PDV.CEP (CODIGO_CEP, ID_CIDADE) VALUES ('74000000', 1)");
    // Customer 1 has a full address. Customer 2 lacks both number and district, to show which of
    // the two gaps is refused.
    Executa(
        "INSERT INTO NORVA_PDV.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CODIGO_CEP) VALUES\n"
        "  (1, 'JOSÉ CARLOS PEREIRA DA SILVA', 'RUA 7', '120', 'SETOR CENTRAL', '74000000'),\n"
        "  (2, 'MARIANA SOUZA LIMA', 'AV. GOIÁS', NULL, NULL, '74000000')");
    // Coupon 86101 belongs to customer 1 and 86103 to customer 2, while 86102 has no customer and
    // an all-zero CPF, the unidentified buyer. They start in situation 'P', so any later 'A' or
    // 'C' was written by the code under test.
    Executa(
        "INSERT INTO NORVA_PDV.CUPOM (ID_CUPOM, SEQUENCIAL_PDV, CODIGO_EMPRESA, NUMERO_CUPOM, CODIGO_CLIENTE, CPF, "
        "SITUACAO)\n"
        "VALUES (86101, 1, 1, 5101, 1, '38120576462', 'P'), (86102, 1, 1, 5102, NULL, '00000000000', 'P'),\n"
        "  (86103, 1, 1, 5103, 2, '52917304804', 'P'), (86104, 2, 1, 5104, NULL, '00000000000', 'P')");
  }
  // The body runs before the members are destroyed, so the library lets go of dbx while it still
  // exists. The environment belongs to the whole process, and variables left set would reach later
  // tests.
  ~SATTest() override {
    Global_Library.DefineDBXConnection(nullptr);
    for (const char* v : {VariavelSatCnpj, VariavelSatGrupo, VariavelSatUsuario, VariavelSatSenha}) unsetenv(v);
  }

  // The column text is pasted into the SELECT, so callers can pass an expression such as
  // TO_CHAR(...) or SUBSTR(...) as well as a plain name. The alias C gives the result one fixed
  // name to read. Only pass literals from the tests, never outside text.
  static std::string Cupom(int id, const char* coluna) {
    return Texto(*Consulta(std::string("SELECT ") + coluna + " C FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID",
                           {{"ID", Variant(static_cast<double>(id))}}),
                 "C");
  }

  // Returns the exception's text, or "" when the step ends normally, so comparing with a non-empty
  // message also proves that something was thrown. An exception not derived from std::exception
  // passes through to the test framework.
  static std::string Mensagem(const std::function<void()>& passo) {
    try {
      passo();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // Declared first so that it is destroyed last, after the stub and both connections that use the
  // database.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  TDatabase dbx{"DBXConnection"};
  TDocumentServerStub stub;
};

TEST_F(SATTest, TheConstructorsRefuseMissingParametersInOrder) {
  struct Caso {
    const char* coluna;  // of the PDV unless qualified
    const char* mensagem;
  };
  // Listed in the order the constructor checks them. The loop below relies on this order, so a new
  // check must be inserted at its real position.
  const Caso casos[] = {
      {"SAT_IP", "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
      {"PARAMETROS.SAT_DELIMITADOR",
       "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
       "norva_pdv.parametros campo sat_delimitador."},
      {"PARAMETRO_EMPRESA.CNPJ_SOFTWARE_HOUSE", "O CNPJ da Software House não está parametrizado."},
      {"SAT_VERSAO", "A versão do SAT utilizado não está parametrizada."},
      {"SAT_ID_MODELO_DOCUMENTO", "O modelo de documento utilizado para o SAT não está parametrizado."},
      {"SAT_SIGN_AC", "A assinatura do SAT não está parametrizada."},
      {"CLIENTE.ENDERECO",
       "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do "
       "cliente."},
  };
  // Each column emptied in turn, from the last check to the first: each refusal comes before
  // the ones after it.
  for (auto c = std::rbegin(casos); c != std::rend(casos); ++c) {
    // An entry with a dot names its own table: "PARAMETROS.SAT_DELIMITADOR" splits at index 10
    // into the table PARAMETROS and the column after the dot. "SAT_IP" has no dot, so the table is
    // PDV and the column is the whole text.
    const std::string coluna = c->coluna;
    const auto ponto = coluna.find('.');
    const std::string tabela = ponto == std::string::npos ? "PDV" : coluna.substr(0, ponto);
    // Columns stay empty once cleared. By the last pass all seven are null, and the message for
    // SAT_IP must still win over the other six.
    Executa("UPDATE NORVA_PDV." + tabela + " SET " + coluna.substr(ponto == std::string::npos ? 0 : ponto + 1) +
            " = NULL");
    EXPECT_EQ(Mensagem([] { TSAT sat(86101, tcDBE); }), c->mensagem) << coluna;
    EXPECT_EQ(F_SAT, nullptr);  // the holder goes with the client that failed
  }
}

TEST_F(SATTest, TheBuyersAddressIsRequiredOnlyWhenTheCustomerIsInformed) {
  // Both connections read the same coupon; an unknown buyer needs no address.
  {
    // The braces end the client's life before the next one is built. The global holder F_SAT goes
    // with it, as the check at the end of the test confirms.
    TSAT sat(86101, tcBDE);
    EXPECT_EQ(sat.Serie(), "900123456");
    EXPECT_EQ(sat.NomeImpressora(), "BALCAO 1");
  }
  {
    TSAT sat(86102, tcDBE);
    EXPECT_EQ(sat.delimitador(), "|");
    EXPECT_EQ(sat.numeroCupom(), "5102");
  }
  // This customer has neither number nor district, and the refusal names the district, so the
  // missing number did not stop the constructor.
  EXPECT_EQ(
      Mensagem([] { TSAT sat(86103, tcDBE); }),
      "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.");
  // The state is reached from the customer through CEP to CIDADE. Cutting that link loses the UF
  // although the customer's own row is untouched.
  Executa("UPDATE NORVA_PDV.CEP SET ID_CIDADE = NULL");
  EXPECT_EQ(Mensagem([] { TSAT sat(86101, tcDBE); }),
            "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
  // The PDV's own constructor reads only the communication parameters.
  EXPECT_EQ(Mensagem([] { TSAT sat(2.0); }),
            "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
  {
    // PDV 1 still opens although the address data was broken above, since a single double argument
    // selects the constructor that takes a PDV and not a coupon.
    TSAT sat(1.0);
    EXPECT_EQ(sat.Serie(), "900123456");
  }
  EXPECT_EQ(F_SAT, nullptr);
}

TEST_F(SATTest, TheQueryUpdatesTheCouponOnlyWhenItsSituationChanges) {
  // Counting from zero, the fields used are 0 for the key, 2 for the status, 4 and 5 for date and
  // time, 6 for the document number and 9 for the description. The letters between them are filler
  // that must be ignored.
  stub.DefineDocumento("86101", kChave + "|x|06000|y|2026-12-18|10:42:07|5101|a|b|Autorizado o uso do CF-e");
  {
    TSAT sat(86101, tcDBE);
    const TRetornoManager r = sat.ConsultarCFeSAT();
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
    EXPECT_EQ(r.chaveAcesso, kChave);
    EXPECT_EQ(r.numero_documento, "5101");
    EXPECT_EQ(sat.descricao(), "Autorizado o uso do CF-e");
  }
  ASSERT_FALSE(stub.Pedidos().empty());
  EXPECT_EQ(stub.Pedidos()[0].Alvo, "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=86101");
  EXPECT_EQ(Cupom(86101, "SITUACAO"), "A");
  EXPECT_EQ(Cupom(86101, "CHAVE_ACESSO"), kChave);
  EXPECT_EQ(Cupom(86101, "NUMERO_DOCUMENTO"), "5101");
  EXPECT_EQ(Cupom(86101, "SERIE_NFE"), "900123456");
  EXPECT_EQ(Cupom(86101, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:42:07");

  // The same situation again changes nothing (the row keeps its date); "07000" cancels it.
  Executa("UPDATE NORVA_PDV.CUPOM SET SERIE_NFE = 'KEPT' WHERE ID_CUPOM = 86101");
  {
    TSAT sat(86101, tcDBE);
    sat.ConsultarCFeSAT();
  }
  EXPECT_EQ(Cupom(86101, "SERIE_NFE"), "KEPT");
  stub.DefineDocumento("86101", kChave + "|x|07000|y|2026-12-19|08:00:00|5101|a|b|Cancelado");
  {
    TSAT sat(86101, tcDBE);
    EXPECT_EQ(sat.ConsultarCFeSAT().codigoRetorno, "101");
  }
  EXPECT_EQ(Cupom(86101, "SITUACAO"), "C");
  // The answer carried 2026-12-19 08:00:00, yet the row keeps the earlier moment: a cancellation
  // changes the situation without replacing the authorisation date.
  EXPECT_EQ(Cupom(86101, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:42:07");
  // Another status leaves the result and the row as they are.
  stub.DefineDocumento("86101", kChave + "|x|06098|y|2026-12-19|08:00:00|5101|a|b|Em processamento");
  {
    TSAT sat(86101, tcDBE);
    EXPECT_EQ(sat.ConsultarCFeSAT().situacao, "");
  }
  EXPECT_EQ(Cupom(86101, "SITUACAO"), "C");
}

TEST_F(SATTest, UnknownCouponsEmptyAnswersExceptionsAndAWrongDelimiterRaise) {
  TSAT sat(86102, tcDBE);
  stub.DefineDocumento("86102", "nenhum REGISTRO foi encontrado para 86102");
  EXPECT_THROW(sat.ConsultarCFeSAT(), TRegistroNaoEncontrado);
  EXPECT_EQ(Mensagem([&] { sat.ConsultarCFeSAT(); }), "O Cupom Consultado não foi encontrado no SAT.");
  // Only the third field reaches the message, with a space in front of it. The exception's class
  // name in the second field is dropped.
  stub.DefineDocumento("86102", "EXCEPTION|EspdManException|SAT desconectado 86102");
  EXPECT_EQ(Mensagem([&] { sat.ConsultarCFeSAT(); }), " SAT desconectado 86102");
  // Uses ';' while PARAMETROS is seeded with '|', so the answer cannot be split into its fields
  // and the mismatch gets a message of its own.
  stub.DefineDocumento("86102", kChave + ";x;06000;86102");
  EXPECT_EQ(Mensagem([&] { sat.ConsultarCFeSAT(); }),
            "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do "
            "Delimitador configurado no NeverStop, por favor verifique.");
  // No document was defined for 86101 in this test, so the query for it comes back with nothing to
  // read.
  EXPECT_EQ(Mensagem([&] {
              TSAT s(86101, tcDBE);
              s.ConsultarCFeSAT();
            }),
            "Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  // None of the failures above may touch a coupon, so both rows keep their seeded situation.
  EXPECT_EQ(Cupom(86101, "SITUACAO"), "P");
  EXPECT_EQ(Cupom(86102, "SITUACAO"), "P");
}

TEST_F(SATTest, TheCancellationReadsItsStatusAndLeavesTheRow) {
  TSAT sat(86101, tcDBE);
  // The protocol comes first and the status second. The description is everything after the second
  // delimiter, so the empty third field leaves a '|' at its start.
  stub.DefineResposta("/nfce/cancela", "135260000123|07000||Cancelamento de CF-e-SAT realizado com sucesso");
  TRetornoManager r = sat.CancelarCFESAT(kChave, "Cliente desistiu da compra");
  EXPECT_EQ(r.situacao, "C");
  EXPECT_EQ(r.descricaoRetorno, "|Cancelamento de CF-e-SAT realizado com sucesso");
  EXPECT_EQ(sat.protocolo(), "135260000123");
  // A status other than 07000 raises nothing: the caller has to notice the empty situacao, and the
  // description then carries the status code before the text.
  stub.DefineResposta("/nfce/cancela", "0|07007||Cupom fora do prazo de cancelamento");
  r = sat.CancelarCFESAT(kChave, "Cliente desistiu da compra");
  EXPECT_EQ(r.situacao, "");
  EXPECT_EQ(r.descricaoRetorno, "\r Problema ao Cancelar CFe pelo SAT. \r07007: |Cupom fora do prazo de cancelamento");
  const auto pedidos = stub.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  // The '=' is sent encoded as %3D, and the key is all that the body holds. The reason given by
  // the caller is not transmitted.
  EXPECT_EQ(pedidos[0].Corpo, "chavenota%3D" + kChave);
  EXPECT_EQ(pedidos[0].Corpo.find("desistiu"), std::string::npos);
  EXPECT_EQ(Cupom(86101, "SITUACAO"), "P");
}

TEST_F(SATTest, PrintingGoesToThePrinterOrAsThePdfToLp) {
  {
    TSAT sat(86101, tcDBE);
    sat.ImprimirCFE(kChave);
  }
  ASSERT_EQ(stub.Pedidos().size(), 1u);
  EXPECT_EQ(stub.Pedidos()[0].Alvo, "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + kChave +
                                        "&Url=0&ModoImpressao=impressora&Impressora=BALCAO%201&quantidade=1");

  // PDF mode: the answer's address is fetched to <key digits>.pdf and handed to lp.
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("sat_lp_" + server.name());
  std::filesystem::create_directories(pasta);
  const std::filesystem::path registro = pasta / "lp.log";
  {
    std::ofstream lp(pasta / "lp");
    lp << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> '" << registro.string() << "'\n";
  }
  std::filesystem::permissions(pasta / "lp", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The folder goes in front of PATH so that this lp is found before the system's. The old value
  // is put back further down, once the print call has returned.
  setenv("PATH", (pasta.string() + ":" + path).c_str(), 1);
  Executa("UPDATE NORVA_PDV.PDV SET FORMA_IMPRESSAO = 'P'");
  // Clears the printer-mode request, so that index 0 below is the PDF request.
  stub.LimpaPedidos();
  {
    TSAT sat(86101, tcDBE);
    // The "CFe" prefix stays in the request but is removed from the file name, which the checks on
    // the log and on Alvo confirm separately.
    EXPECT_EQ(sat.ImprimirCFE("CFe" + kChave),
              "http://127.0.0.1:" + std::to_string(stub.Porta()) + "/pdf/documento.pdf");
  }
  setenv("PATH", path.c_str(), 1);
  std::ifstream log(registro);
  std::stringstream lido;
  lido << log.rdbuf();
  EXPECT_NE(lido.str().find(kChave + ".pdf"), std::string::npos) << lido.str();
  EXPECT_EQ(lido.str().find("CFe"), std::string::npos);
  EXPECT_EQ(stub.Pedidos()[0].Alvo, "/ManagerAPIWeb/nfce/imprime?ChaveNota=CFe" + kChave + "&Url=1&ModoImpressao=PDF");
  std::filesystem::remove_all(pasta);
}

// The coupon of a day at the counter: picanha (ICMS 000, PIS/COFINS 01) and charcoal (CSOSN 102,
// PIS/COFINS 03), paid by a TEF card, a cancelled TEF card, a TEF cash line, a manual card
// and cash with change.
void VendaDoBalcao() {
  // The registrations are stored with punctuation, as are the NCM and CEST codes below, so the
  // golden files also fix how punctuated values are written.
  Executa(
      "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', INSCRICAO_ESTADUAL = '10.482.113-7' WHERE "
      "CODIGO_EMPRESA = 1");
  Executa("INSERT INTO NORVA_PDV.NCM (ID_NCM, CODIGO) VALUES (1, '0201.30.00'), (2, '4402.90.00')");
  Executa("INSERT INTO NORVA_PDV.CEST (ID_CEST, CODIGO) VALUES (1, '17.084.00')");
  // The line break and the accents in the descriptions put the text clean-up to work inside a
  // whole TX2.
  Executa(
      "INSERT INTO NORVA_PDV.PRODUTO (CODIGO_PRODUTO, DESCRICAO, UNIDADE, ID_NCM, ID_CEST) VALUES\n"
      "  (5010, 'PICANHA BOVINA MATURADA\r\n  peça', 'KG', 1, 1), (7020, 'CARVÃO VEGETAL 5 KG', 'UN', 2, NULL)");
  Executa(
      "UPDATE NORVA_PDV.CUPOM SET VALOR_APROXIMADO_TRIBUTOS = 0, VALOR_TOTAL_TRIBUTOS = 21.37, VALOR_TROCO = 2.50\n"
      " WHERE ID_CUPOM = 86101");
  // The first item is consistent with itself: 1.254 x 69.90 gives the base 87.65, then 1.65% gives
  // PIS 1.45 and 7.6% gives COFINS 6.66. The items fill different tax columns, 18.20 as
  // approximate and 3.17 as total, and together they make the coupon's 21.37. Change these numbers
  // together, and the golden files with them.
  Executa(
      "INSERT INTO NORVA_PDV.CUPOM_ITEM (ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO,\n"
      "  VALOR_DESCONTO, VALOR_DESCONTO_RATEADO, VALOR_ACRESCIMO, VALOR_ACRESCIMO_RATEADO, VALOR_APROXIMADO_TRIBUTOS,\n"
      "  VALOR_TOTAL_TRIBUTOS, CODIGO_NATUREZA_OPERACAO, ORIGEM, ICMS_CST, ICMS_ALIQUOTA, PIS_CST, PIS_BASE, "
      "PIS_ALIQUOTA,\n"
      "  PIS_VALOR, COFINS_CST, COFINS_BASE, COFINS_ALIQUOTA, COFINS_VALOR) VALUES\n"
      "  (86101, 1, 5010, 1.254, 69.9, 0, 0, 0, 0, 18.20, 0, 5102, 0, '000', 12, '01', 87.65, 1.65, 1.45, '01', "
      "87.65,\n"
      "   7.6, 6.66),\n"
      "  (86101, 2, 7020, 2, 19.9, 1.5, 0.3, 0, 0, 0, 3.17, 5102, 9, '102', 0, '03', 0, 0, 0.25, '03', 0, 0, 1.15)");
  Executa(
      "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ) VALUES\n"
      "  (1, 'DINHEIRO', '01'), (3, 'CARTÃO DE CRÉDITO', '03'), (4, 'CARTÃO DE DÉBITO', '04')");
  Executa(
      "INSERT INTO NORVA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_FORMA_PAGAMENTO, ORIGEM, "
      "VALOR_RECEBIDO)\n"
      "VALUES (1, 86101, 1, 'M', 20.00), (2, 86101, 4, 'T', 50.00), (3, 86101, 3, 'T', 30.00), (4, 86101, 3, 'M', "
      "15.47),\n"
      "  (5, 86101, 1, 'T', 9.99), (6, 86101, 4, NULL, 5.00)");
  // Receipt 3 has both a CRT and a CNC operation, which is what marks its card payment as
  // cancelled. Receipt 5 has a TEF operation although its payment form is cash.
  Executa(
      "INSERT INTO NORVA_PDV.TEF_OPERACAO (ID_TEF_OPERACAO, ID_CUPOM_RECEBIMENTO, TIPO_OPERACAO) VALUES\n"
      "  (1, 2, 'CRT'), (2, 3, 'CRT'), (3, 3, 'CNC'), (4, 5, 'CRT')");
}

std::string Golden(const std::string& nome) {
  // Opened in binary so that line endings are compared byte for byte. A missing file yields an
  // empty string, so the comparison fails instead of throwing.
  std::ifstream f(std::string(EDOC_GOLDEN_DIR) + "/" + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Linhas(const TStringList& l) {
  std::string t;
  // Each line gets its own "\n", the last one included, so a search for "\nTAG=value\n" matches a
  // whole line anywhere after the first.
  for (int i = 0; i < l.Count(); ++i) t += l[i] + "\n";
  return t;
}

TEST_F(SATTest, TheCouponsTX2InTheTestEnvironmentAndInProduction) {
  VendaDoBalcao();
  TMemoryData parametros{"Q_Parametros"};
  AddFields(parametros, {{.Name = "FORMA_IMPRESSAO", .Type = ftString, .Size = 1},
                         {.Name = "NFCE_IMPRESSORA", .Type = ftString, .Size = 60}});
  parametros.Open();
  parametros.Append();
  parametros.FieldByName("FORMA_IMPRESSAO").SetAsString("E");
  parametros.FieldByName("NFCE_IMPRESSORA").SetAsString("BALCAO 1");
  parametros.Post();
  TNFCe cfe;
  cfe.id_NFCe = 86101;
  {
    TSAT sat(86101, tcDBE);
    sat.GerarTX2Sat(0, cfe, parametros);
  }
  EXPECT_EQ(Linhas(cfe.NFCe), Golden("sat_86101_homologacao.tx2"));
  // The environment comes from the database, while the form of printing comes from the dataset
  // passed in, so both sources are changed before the second comparison.
  Executa("UPDATE NORVA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 1");
  parametros.Edit();
  parametros.FieldByName("FORMA_IMPRESSAO").SetAsString("P");
  parametros.Post();
  {
    TSAT sat(86101, tcDBE);
    sat.GerarTX2Sat(0, cfe, parametros);
  }
  EXPECT_EQ(Linhas(cfe.NFCe), Golden("sat_86101_producao.tx2"));
  // The unnamed buyer sends no address; a foreign customer no document.
  cfe.id_NFCe = 86102;
  {
    TSAT sat(86102, tcDBE);
    sat.GerarTX2Sat(0, cfe, parametros);
  }
  // The same cfe is used for a third time, now for a coupon without items, so lines left over from
  // 86101 would show up in the searches below.
  const std::string anonimo = Linhas(cfe.NFCe);
  EXPECT_NE(anonimo.find("\nCNPJ_E02=\n"), std::string::npos) << anonimo;
  for (const char* tag : {"CPF_E03", "XLGR_G02", "NRO_G03", "XMUN_G06", "UF_G07", "INCLUIRITEM", "Impressora"})
    EXPECT_EQ(anonimo.find(tag), std::string::npos) << tag;
}

// The buyer's document by its length and the customer's state; a rural property sends its CNPJ.
TEST_F(SATTest, TheBuyersDocumentTagsFollowTheCpfLengthTheStateAndTheProperty) {
  struct Caso {
    const char* cpf;
    const char* uf;
    bool propriedade;
    const char* cnpj;    // CNPJ_E02's line
    const char* cpfTag;  // CPF_E03's line, "" when none
  };
  // Eleven digits go to CPF_E03 and fourteen to CNPJ_E02, and state EX suppresses both. The
  // CNPJ_E02 line is present in all five cases, empty when it has no value. In the last case the
  // property's CNPJ takes the place of the buyer's CPF.
  const Caso casos[] = {
      {"38120576462", "GO", false, "CNPJ_E02=", "CPF_E03=38120576462"},
      {"07621438000136", "GO", false, "CNPJ_E02=07621438000136", ""},
      {"38120576462", "EX", false, "CNPJ_E02=", ""},
      {"07621438000136", "EX", false, "CNPJ_E02=", ""},
      {"38120576462", "GO", true, "CNPJ_E02=11209347000165", ""},
  };
  Executa(
      "INSERT INTO NORVA_PDV.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CNPJ, ENDERECO, NUMERO, BAIRRO, CODIGO_CEP)\n"
      "VALUES (1, '11209347000165', 'FAZENDA BOA VISTA', NULL, 'ZONA RURAL', '74000000')");
  TMemoryData parametros{"Q_Parametros"};
  AddFields(parametros, {{.Name = "FORMA_IMPRESSAO", .Type = ftString, .Size = 1},
                         {.Name = "NFCE_IMPRESSORA", .Type = ftString, .Size = 60}});
  // Opened without adding a row, so both printing fields read as empty here. The checks below look
  // only at the buyer's tags.
  parametros.Open();
  for (const Caso& c : casos) {
    // An empty Variant binds as null and detaches the property, so the result of a case does not
    // depend on the one before it.
    Executa("UPDATE NORVA_PDV.CUPOM SET CPF = :CPF, ID_PROPRIEDADE_RURAL = :P WHERE ID_CUPOM = 86101",
            {{"CPF", Variant(c.cpf)}, {"P", c.propriedade ? Variant(1.0) : Variant()}});
    Executa("UPDATE NORVA_PDV.CIDADE SET UF = :UF", {{"UF", Variant(c.uf)}});
    TNFCe cfe;
    cfe.id_NFCe = 86101;
    {
      TSAT sat(86101, tcDBE);
      sat.GerarTX2Sat(0, cfe, parametros);
    }
    const std::string tx2 = Linhas(cfe.NFCe);
    // The surrounding line breaks make the match exact: an expected empty "CNPJ_E02=" is not
    // satisfied by a line that carries a number.
    EXPECT_NE(tx2.find(std::string("\n") + c.cnpj + "\n"), std::string::npos) << c.cpf << " " << c.uf << "\n" << tx2;
    if (*c.cpfTag) {
      EXPECT_NE(tx2.find(std::string("\n") + c.cpfTag + "\n"), std::string::npos) << c.cpf;
    } else {
      EXPECT_EQ(tx2.find("CPF_E03"), std::string::npos) << c.cpf << " " << c.uf;
    }
    if (c.propriedade) {
      // The address also comes from the property, and its null number is written as S/N.
      EXPECT_NE(tx2.find("\nXLGR_G02=FAZENDA BOA VISTA\nNRO_G03=S/N\nXBAIRRO_G05=ZONA RURAL\n"), std::string::npos)
          << tx2;
    }
  }
}

TEST_F(SATTest, SendingPostsTheTX2KeepsItOnTheCouponAndQueriesAndPrints) {
  VendaDoBalcao();
  TMemoryData parametros{"Q_Parametros"};
  AddFields(parametros, {{.Name = "FORMA_IMPRESSAO", .Type = ftString, .Size = 1},
                         {.Name = "NFCE_IMPRESSORA", .Type = ftString, .Size = 60}});
  parametros.Open();
  TNFCe cfe;
  cfe.id_NFCe = 86101;
  // The sending answer has its own layout: protocol, key, status and text. The query that follows
  // reads the longer one defined on the next line.
  stub.DefineResposta("/nfce/envia", "135260000456|" + kChave + "|06000|Emitido com sucesso");
  stub.DefineDocumento("86101", kChave + "|x|06000|y|2026-12-18|10:42:07|5101|a|b|Autorizado o uso do CF-e");
  TRetornoManager r;
  {
    TSAT sat(86101, tcDBE);
    r = sat.enviarCFESat(0, cfe, parametros);
  }
  EXPECT_EQ(r.situacao, "A");
  const auto pedidos = stub.Pedidos();
  // One call makes three requests in a fixed order: send, query, print. The situation 'A' on the
  // row comes through the query's answer.
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/nfce/envia");
  // The body is the encoded TX2, with line breaks as %0D%0A and '=' as %3D. The 47 characters
  // reach just into the third line.
  EXPECT_EQ(pedidos[0].Corpo.substr(0, 47), "Formato%3Dtx2%0D%0AIdIntegracao%3D86101%0D%0AIN");
  EXPECT_NE(pedidos[1].Alvo.find("consultaoffline"), std::string::npos);
  EXPECT_NE(pedidos[2].Alvo.find("/imprime?ChaveNota=" + kChave), std::string::npos);
  // The column holds the text before encoding: 13 characters for the first line and 20 for the
  // second, line breaks included, make the 33 compared.
  EXPECT_EQ(Cupom(86101, "SUBSTR(TXT2, 1, 33)"), "Formato=tx2\r\nIdIntegracao=86101\r\n");
  EXPECT_EQ(Cupom(86101, "SITUACAO"), "A");

  // A refused send: wrapped, and the TX2 is kept all the same.
  stub.DefineResposta("/nfce/envia", "0|" + kChave + "|06010|Rejeicao: CNPJ do emitente invalido");
  // The failure is wrapped in a general sentence, and after a carriage return comes the inner
  // message with the server's whole answer, so the rejection code stays readable.
  EXPECT_EQ(
      Mensagem([&] {
        TSAT sat(86101, tcDBE);
        sat.enviarCFESat(0, cfe, parametros);
      }),
      "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rProblema ao Enviar CFe ao SAT: 0|" +
          kChave + "|06010|Rejeicao: CNPJ do emitente invalido");
  stub.DefineResposta("/nfce/envia", "EXCEPTION|EspdNeverStop|SAT bloqueado");
  // An EXCEPTION answer gets the same outer sentence but contributes only its third field, without
  // the "Problema ao Enviar" text used for a rejected status.
  EXPECT_EQ(Mensagem([&] {
              TSAT sat(86101, tcDBE);
              sat.enviarCFESat(0, cfe, parametros);
            }),
            "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r SAT bloqueado");
}

}  // namespace
