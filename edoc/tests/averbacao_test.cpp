// The cargo-insurance endorsement against the insurer's stub: the request data read from the
// CT-e and its insurance rows, the SOAP request the service receives (action, ISO-8859-1
// body, arguments), the answers turned into their kinds, and the failures that raise without
// the password.
#include "edoc/U_Averbacao.h"
#include "edoc/testing/seguradora_stub.h"

#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The "ã" is what makes the encoding visible: it is two bytes in this UTF-8 source and one in
// ISO-8859-1.
const std::string kXmlCte =
    "<cteProc versao=\"3.00\"><CTe><infCte><ide><nCT>3320</nCT><xMunIni>São "
    "Paulo</xMunIni></ide></infCte></CTe></cteProc>";
// Differs from the CT-e's XML, so the argument the service received shows which of the two was
// sent.
const std::string kXmlCancelamento =
    "<procEventoCTe "
    "versao=\"3.00\"><eventoCTe><infEvento><tpEvento>110111</tpEvento></infEvento></eventoCTe></procEventoCTe>";

// Uses a registry of its own, so the check does not depend on what the fixture below registers
// globally.
TEST(Averbacao, ThePortTypeIsRegisteredWithItsNamespaceEncodingActionsAndOperations) {
  TInvokableClassRegistry registro;
  RegisterATMWebSvr(registro);
  const TRegisteredInterface* intf = registro.FindByName("ATMWebSvrPortType");
  ASSERT_NE(intf, nullptr);
  EXPECT_EQ(intf->Namespace, "urn:ATMWebSvr");
  EXPECT_EQ(intf->WSDLEncoding, "ISO-8859-1");
  // The action is the namespace, a "#" and the operation's name.
  EXPECT_EQ(intf->SOAPAction("averbaCTe20"), "urn:ATMWebSvr#averbaCTe20");
  const auto& metodos = ATMWebSvrPortType().Methods();
  // Must stop the test on failure, because the loop below uses the same index on the two arrays of
  // seven entries.
  ASSERT_EQ(metodos.size(), 7u);
  const char* nomes[] = {"averbaCTe", "averbaCTe20", "averbaNFe",  "averbaNFe20",
                         "averbaATM", "listaErros",  "AddBackMail"};
  // Parallel to the names above: the fifth entry, averbaATM, takes 49 arguments.
  const std::size_t argumentos[] = {4, 4, 4, 4, 49, 3, 10};
  for (std::size_t i = 0; i < metodos.size(); ++i) {
    EXPECT_EQ(metodos[i].Name, nomes[i]);
    EXPECT_EQ(metodos[i].Params.size(), argumentos[i]) << nomes[i];
  }
  // Two positions of the longest list are checked by name, the fourth and the last, so a shifted
  // argument is noticed even when the count is right.
  EXPECT_EQ(metodos[4].Params[3].Name, "Serie");
  EXPECT_EQ(metodos[4].Params.back().Name, "TipoDeViagem");
}

// One result object is reused for all answers on purpose: each reading must clear what the
// previous one left.
TEST(Averbacao, TheAnswersKindsAndFields) {
  TXMLAverbacao r;
  leRetornoAverbacao(TextoRespostaSeguradora(TRespostaSeguradora::Averbado), r);
  EXPECT_EQ(r.tipoRetorno, trAverbado);
  EXPECT_EQ(r.NumDoc, "3320");
  EXPECT_EQ(r.CNPJEmissor, "03487152000159");
  EXPECT_EQ(r.DataAverbacao, "18/12/2026");
  EXPECT_EQ(r.HoraAverbacao, "10:15:32");
  EXPECT_EQ(r.ProtocoloAverbacao, "06513102212345678");
  EXPECT_EQ(r.XML, TextoRespostaSeguradora(TRespostaSeguradora::Averbado));

  leRetornoAverbacao(TextoRespostaSeguradora(TRespostaSeguradora::Teste), r);
  EXPECT_EQ(r.tipoRetorno, trTeste);
  EXPECT_EQ(r.ProtocoloAverbacao, "06513102212345678");

  leRetornoAverbacao(TextoRespostaSeguradora(TRespostaSeguradora::Erro002), r);
  EXPECT_EQ(r.tipoRetorno, trErroAverbacao);
  EXPECT_EQ(r.SerieDoc, "1");
  EXPECT_EQ(r.CodigoErro, "002");
  EXPECT_EQ(r.ValorEnviado, "2840.00");
  EXPECT_EQ(r.ValorEsperado, "2500.00");
  EXPECT_EQ(r.Limite, "2500.00");
  EXPECT_EQ(r.DescCompletaErro, "Valor da mercadoria acima do limite da apólice");
  // The test-mode answer read just before had set a protocol, so an empty one here proves the
  // reset.
  EXPECT_EQ(r.ProtocoloAverbacao, "");

  // Already endorsed: endorsed, with the protocol from inside the error's detail.
  leRetornoAverbacao(TextoRespostaSeguradora(TRespostaSeguradora::Erro001), r);
  // Error 001 counts as success because the document is already endorsed, yet its code stays
  // readable beside the protocol.
  EXPECT_EQ(r.tipoRetorno, trAverbado);
  EXPECT_EQ(r.CodigoErro, "001");
  EXPECT_EQ(r.DataAverbacao, "17/12/2026");
  EXPECT_EQ(r.ProtocoloAverbacao, "06513102200011122");

  // Missing children read empty; a marker in another case finds no element of that name.
  leRetornoAverbacao("<Resposta><AVERBADO><NUMDOC>7</NUMDOC></AVERBADO></Resposta>", r);
  EXPECT_EQ(r.tipoRetorno, trAverbado);
  EXPECT_EQ(r.NumDoc, "7");
  EXPECT_EQ(r.SerieDoc, "");
  EXPECT_EQ(r.ProtocoloAverbacao, "");
  leRetornoAverbacao("<Resposta><averbado><NUMDOC>7</NUMDOC></averbado></Resposta>", r);
  // The kind is recognised whatever the letter case, while the element lookup is case-sensitive,
  // so NUMDOC reads empty although the text holds 7.
  EXPECT_EQ(r.tipoRetorno, trAverbado);
  EXPECT_EQ(r.NumDoc, "");

  // Text that is no XML raises an exception instead of yielding a kind.
  EXPECT_ANY_THROW(leRetornoAverbacao(TextoRespostaSeguradora(TRespostaSeguradora::TextoSimples), r));
}

// Gives each test a database with insurers and CT-es and a running stub. The provider's address
// reaches the code under test through an environment variable, so no argument has to carry it.
class AverbacaoTest : public testing::Test {
protected:
  // The stub must be started before its address is read, as the port is still 0 until then.
  AverbacaoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    stub.Start();
    // setenv copies the text, so the temporary string may go at the end of the statement; the 1
    // replaces a value already set.
    setenv(VariavelEnderecoAverbacao, stub.Endereco().c_str(), 1);
    RegisterATMWebSvr();
    // Insurer 1 alone has the web service switched on with 1. The others cover 0, NULL and 2, the
    // last with credentials that must not lead to a call.
    Executa(
        "INSERT INTO NORVA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM, USUARIO_WEB_SERVICE,\n"
        "  SENHA_WEB_SERVICE) VALUES\n"
        "  (1, 'SEGURADORA CERRADO', 1, '86201ATM', 'serradourada.atm', 'pw-Cerrado#9'),\n"
        "  (2, 'SEGUROS PLANALTO', 0, NULL, NULL, NULL),\n"
        "  (3, 'SEGUROS SEM CADASTRO', NULL, NULL, NULL, NULL),\n"
        "  (4, 'SEGUROS OUTRO MODO', 2, 'X', 'x', 'y')");
    // CT-e: id, type; insurance rows: CT-e, insurer, responsibility, endorsement situation.
    Executa(
        "INSERT INTO NORVA_FIS.CTE (ID_CTE, TIPO_CTE, ARQUIVO_CTE, XML_CANCELAMENTO) VALUES\n"
        "  (1, 0, :XML, :CANCEL), (2, 1, :XML, NULL), (3, 0, :XML, NULL), (4, 0, :XML, NULL), (5, 0, :XML, NULL),\n"
        "  (6, 0, :XML, NULL), (7, 0, :XML, NULL), (8, 0, :XML, NULL), (9, 0, :XML, NULL), (10, 0, :XML, NULL)",
        {{"XML", Variant(kXmlCte)}, {"CANCEL", Variant(kXmlCancelamento)}});
    // Each CT-e differs from the pending CT-e 1 in one respect. CT-e 9 has two rows, insurer 2
    // before insurer 1, to show that a later usable insurer is not picked.
    Executa(
        "INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA, RESPONSAVEL_SEGURO, "
        "SITUACAO_AVERBACAO)\n"
        "VALUES (1, 1, 1, 4, 'P'), (2, 2, 1, 4, 'P'), (3, 3, 1, 0, 'P'), (4, 4, 1, 4, 'C'), (5, 5, 1, 4, NULL),\n"
        "  (6, 6, 2, 4, 'P'), (7, 7, 3, 4, 'P'), (8, 8, 4, 4, 'P'), (9, 9, 2, 4, 'P'), (10, 9, 1, 4, 'P')");
  }
  // The variable belongs to the whole process, so it is removed lest a later test call a stub that
  // is gone.
  ~AverbacaoTest() override { unsetenv(VariavelEnderecoAverbacao); }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  TSeguradoraStub stub;
};

TEST_F(AverbacaoTest, TheRequestDataComesFromTheFirstQualifyingInsuranceRow) {
  struct Caso {
    double cte;
    // The code has three outcomes: -1 when no insurance row qualifies, 0 when the row's insurer
    // does not use the web service, 1 when the call can be made.
    int retorno;
    const char* usuario;
  };
  // CT-e 8 shows that the insurer's user is loaded even when the result is 0, so a filled user
  // does not mean a call is due.
  const Caso casos[] = {
      {1, 1, "serradourada.atm"},  // pending
      {2, -1, ""},                 // CT-e type other than 0
      {3, -1, ""},                 // insurance not the carrier's own
      {4, -1, ""},                 // endorsement cancelled
      {5, 1, "serradourada.atm"},  // no situation counts as pending
      {6, 0, ""},                  // web service 0
      {7, 0, ""},                  // web service NULL
      {8, 0, "x"},                 // web service 2
      {9, 0, ""},                  // two rows: the first decides
      {11, -1, ""},                // no CT-e
  };
  for (const Caso& c : casos) {
    // A fresh object per case keeps one case's credentials from showing up in the next.
    TEnvioAverbacao envio;
    carregaEnvioAverbacao(envio, c.cte);
    EXPECT_EQ(envio.retorno, c.retorno) << c.cte;
    EXPECT_EQ(envio.utilizaWebService, c.retorno == 1) << c.cte;
    EXPECT_EQ(envio.usuario, c.usuario) << c.cte;
  }
  TEnvioAverbacao envio;
  // CT-e 1 is the one row with both XMLs stored, so both fields can be checked at once.
  carregaEnvioAverbacao(envio, 1);
  EXPECT_EQ(envio.senha, "pw-Cerrado#9");
  EXPECT_EQ(envio.codAtm, "86201ATM");
  EXPECT_EQ(envio.xmlCte, kXmlCte);
  EXPECT_EQ(envio.xmlCteCancel, kXmlCancelamento);
}

// CT-e 3 has no insurance row that qualifies and CT-e 6 has an insurer without web service; they
// give different kinds, and neither may reach the stub.
TEST_F(AverbacaoTest, NoInsuranceOfItsOwnOrNoWebServiceMakesNoCall) {
  TXMLAverbacao r;
  enviaAverbacao(false, r, 3);
  EXPECT_EQ(r.tipoRetorno, trNaoPossuiSeguradora);
  enviaAverbacao(true, r, 6);
  EXPECT_EQ(r.tipoRetorno, trNaoUtilizaWebService);
  EXPECT_EQ(r.XML, "");
  EXPECT_TRUE(stub.Pedidos().empty());
}

// The flag chooses the XML: false sends the CT-e, true its cancellation. Both go through the same
// operation, averbaCTe20, in the same argument xmlCTe.
TEST_F(AverbacaoTest, TheCTeAndItsCancellationGoInISO88591AndTheAnswerIsRead) {
  TXMLAverbacao r;
  enviaAverbacao(false, r, 1);
  EXPECT_EQ(r.tipoRetorno, trAverbado);
  EXPECT_EQ(r.ProtocoloAverbacao, "06513102212345678");
  // The stub answers "endorsed" until told otherwise, so the second call gets another kind and
  // shows that its own answer was read.
  stub.DefineResposta(TRespostaSeguradora::Erro002);
  enviaAverbacao(true, r, 1);
  EXPECT_EQ(r.tipoRetorno, trErroAverbacao);
  EXPECT_EQ(r.CodigoErro, "002");

  const auto pedidos = stub.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  for (const auto& p : pedidos) {
    // The quotation marks are part of the header's value.
    EXPECT_EQ(p.Acao, "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_NE(p.TipoConteudo.find("ISO-8859-1"), std::string::npos) << p.TipoConteudo;
    EXPECT_EQ(p.Operacao, "averbaCTe20");
    EXPECT_EQ(p.Argumentos.at("usuario"), "serradourada.atm");
    EXPECT_EQ(p.Argumentos.at("senha"), "pw-Cerrado#9");
    EXPECT_EQ(p.Argumentos.at("codatm"), "86201ATM");
  }
  // "São Paulo" travels as Latin-1 bytes.
  EXPECT_NE(pedidos[0].Corpo.find("S\xE3o Paulo"), std::string::npos);
  // The stub has turned the arguments back into UTF-8, so they compare directly with the
  // constants.
  EXPECT_EQ(pedidos[0].Argumentos.at("xmlCTe"), kXmlCte);
  EXPECT_EQ(pedidos[1].Argumentos.at("xmlCTe"), kXmlCancelamento);
}

// The fault repeats the password it received. The exception must keep the fault's useful text,
// "Usuário ou senha", but not the password itself.
TEST_F(AverbacaoTest, FaultsPlainTextAndSilenceRaiseWithoutThePassword) {
  for (TRespostaSeguradora resposta :
       {TRespostaSeguradora::Falha, TRespostaSeguradora::TextoSimples, TRespostaSeguradora::Nada}) {
    stub.DefineResposta(resposta);
    TXMLAverbacao r;
    try {
      enviaAverbacao(false, r, 1);
      // Records the failure without throwing, so the remaining kinds are still tried.
      ADD_FAILURE() << "no exception for kind " << static_cast<int>(resposta);
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).find("pw-Cerrado#9"), std::string::npos) << e.what();
      if (resposta == TRespostaSeguradora::Falha) {
        EXPECT_NE(std::string(e.what()).find("Usuário ou senha"), std::string::npos) << e.what();
      }
    }
  }
  // One request per kind: each call reached the stub, the closed connection included, and none was
  // repeated.
  EXPECT_EQ(stub.Pedidos().size(), 3u);
}

TEST_F(AverbacaoTest, WithoutTheProvidersHostTheCallIsRefused) {
  // Undoes what the fixture set; removing the variable again in its destructor has no effect.
  unsetenv(VariavelEnderecoAverbacao);
  TXMLAverbacao r;
  try {
    enviaAverbacao(false, r, 1);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Endereço do serviço de averbação não configurado!");
  }
  // The refusal comes before any request is sent.
  EXPECT_TRUE(stub.Pedidos().empty());
}

}  // namespace
