// The cargo-insurance endorsement run of the manager against the insurer's stub: which CT-e
// go (the marked ones, then the pending cancellations within the insurer's day limit), the
// outcome logged and written into the insurance rows, the trip orders' insurance and the
// endorsement list of the MDF-e that carry the CT-e.
#include "edoc/U_Averbacao.h"
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"
#include "edoc/testing/seguradora_stub.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

Variant N(double v) { return Variant(v); }

class CTeAverbacaoTest : public testing::Test {
protected:
  CTeAverbacaoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    documentos.Start();
    documentos.DefineVencimentoCertificado("15/12/2099 23:59:59");
    seguradora.Start();
    setenv(VariavelEnderecoAverbacao, seguradora.Endereco().c_str(), 1);
    RegisterATMWebSvr();
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,\n"
        "  EDOC_SENHA, EDOC_DELIMITADOR, VERSAO_CTE_MODAL)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', '4.00')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_CTE_MODAL = '4.00'",
        {{"PORTA", N(documentos.Porta())}});
    Executa(
        "INSERT INTO NORVA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM, USUARIO_WEB_SERVICE,\n"
        "  SENHA_WEB_SERVICE, BO_ENVIAR_AVERBACAO_PENDENTE, NUMERO_DIA_ENVIO) VALUES\n"
        "  (87951, 'SEGURADORA CERRADO', 1, '86201ATM', 'serradourada.atm', 'pw-Cerrado#9', 1, 5),\n"
        "  (87952, 'SEGUROS PLANALTO', 0, NULL, NULL, NULL, 1, 5)");
    form = MakeComponent<TF_eDoc>(nullptr);
    form->configurarServidorEDoc(
        {.Host = "127.0.0.1", .Porta = std::to_string(documentos.Porta()), .Delimitador = "|"});
    form->PageControl1->SetActivePage(form->TabSheetCTe);
    form->carregarModosCTe();
  }
  ~CTeAverbacaoTest() override { unsetenv(VariavelEnderecoAverbacao); }

  // A CT-e of company 1 on its trip order, emitted `dias` days ago, its insurance of the
  // carrier's own at the insurer, the trip order's insurance at the same insurer.
  static void CTe(int id, const std::string& situacao, int seguradora = 87951, int dias = 0) {
    Executa(
        "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_CTE, TIPO_CTE,\n"
        "  CHAVE_ACESSO, FORMA_EMISSAO, ARQUIVO_CTE, XML_CANCELAMENTO, DATA_EMISSAO)\n"
        "VALUES (:ID, 1, :SITUACAO, 1, 'CTe', '1', :NUMERO, 0, :CHAVE, 1, '<cteProc/>', '<procEventoCTe/>',\n"
        "  DATE_TRUNC('day', LOCALTIMESTAMP(0)) - CAST(:DIAS || ' days' AS INTERVAL))",
        {{"ID", N(id)},
         {"SITUACAO", Variant(situacao)},
         {"NUMERO", N(id % 10000)},
         {"CHAVE", Variant("3126120348715200015957001000" + std::to_string(id) + "1000" + std::to_string(id) + "0")},
         {"DIAS", Variant(std::to_string(dias))}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA, RESPONSAVEL_SEGURO, "
        "SITUACAO_AVERBACAO)\n"
        "VALUES (:ID, :ID, :SEGURADORA, 4, 'P')",
        {{"ID", N(id)}, {"SEGURADORA", N(seguradora)}});
    Executa("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE) VALUES (:ID, :ID)",
            {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO (ID_CTE_VIAGEM_PEDIDO_SEGURO, ID_CTE_VIAGEM_PEDIDO,\n"
        "  ID_SEGURADORA) VALUES (:ID, :ID, :SEGURADORA)",
        {{"ID", N(id)}, {"SEGURADORA", N(seguradora)}});
  }

  // An MDF-e listing the CT-e, with one insurance row.
  static void MDFe(int id, int cte) {
    Executa("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (:ID, 'A')", {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, CHAVE_ACESSO)\n"
        "SELECT :ID, :ID, CHAVE_ACESSO FROM NORVA_FIS.CTE WHERE ID_CTE = :CTE",
        {{"ID", N(id)}, {"CTE", N(cte)}});
    Executa("INSERT INTO NORVA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO) VALUES (:ID, :ID, 1)",
            {{"ID", N(id)}});
  }

  static std::string Seguro(int id, const std::string& coluna) {
    auto q = Consulta("SELECT " + coluna + " C FROM NORVA_FIS.CTE_SEGURO WHERE ID_CTE = :ID", {{"ID", N(id)}});
    return q->Fields(0).IsNull() ? "<nulo>" : Texto(*q, "C");
  }

  static std::string AverbacoesMDFe() {
    auto q = Consulta(
        "SELECT STRING_AGG(ID_MDFE_SEGURO || '=' || NUMERO_AVERBACAO, ',' ORDER BY ID_MDFE_SEGURO_AVERBACAO) C\n"
        "  FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO");
    return q->Fields(0).IsNull() ? "" : Texto(*q, "C");
  }

  TQuery& Selecao(std::initializer_list<int> ids) {
    LimpaClausulaIn(1);
    for (int id : ids) InsereClausulaIn(1, Variant(static_cast<double>(id)));
    return *form->selecionarCTeMarcadosSemColeta();
  }

  std::string Linhas() const {
    std::string texto;
    for (const auto& l : form->Log.Linhas()) texto += l.Texto + (l.Cor == clRed ? " [vermelho]" : "") + "\n";
    return texto;
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub documentos;
  TSeguradoraStub seguradora;
  ComponentPtr<TF_eDoc> form;
};

// The clerk's button on the CT-e page: the marked authorised CT-e endorsed, its trip order's
// insurance and the MDF-e that carries it get the number; a second run adds no second MDF-e row;
// the cancelled CT-e's endorsement cancelled removes the MDF-e row of the same number.
TEST_F(CTeAverbacaoTest, EndorsementAndItsCancellationKeepTheMDFeListInStep) {
  CTe(87901, "A");
  MDFe(87901, 87901);
  InsereClausulaIn(15, Variant(87901.0));
  std::string log;
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 1)
      .ToggleCheck("DBTVCte", "SEL")
      .Click("btnAverbarCTe")
      .Do([&](TForm&) { log = Linhas(); })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  // The status query before the endorsement clears the log the button began.
  EXPECT_EQ(log, "\nAverbação Seguro. CTe 3320 Averbado com Sucesso! Protocolo Averbação: 06513102212345678\n");
  EXPECT_EQ(Seguro(87901, "SITUACAO_AVERBACAO"), "A");
  EXPECT_EQ(Seguro(87901, "ORIGEM_AVERBACAO"), "A");
  EXPECT_EQ(Seguro(87901, "NUMERO_AVERBACAO"), "06513102212345678");
  EXPECT_EQ(Seguro(87901, "TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:15:32");
  EXPECT_EQ(Seguro(87901, "USUARIO_AVERBACAO"), Trim(UsuarioBanco()));
  EXPECT_NE(Seguro(87901, "XML_RETORNO_AVERBACAO").find("<AVERBADO>"), std::string::npos);
  auto pedido =
      Consulta("SELECT NUMERO_AVERBACAO FROM NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO WHERE ID_CTE_VIAGEM_PEDIDO = 87901");
  EXPECT_EQ(Texto(*pedido, "NUMERO_AVERBACAO"), "06513102212345678");
  EXPECT_EQ(AverbacoesMDFe(), "87901=06513102212345678");
  ASSERT_EQ(seguradora.Pedidos().size(), 1u);
  EXPECT_EQ(seguradora.Pedidos()[0].Argumentos.at("xmlCTe"), "<cteProc/>");

  form->averbarSeguroCTe(Selecao({87901}));
  EXPECT_EQ(AverbacoesMDFe(), "87901=06513102212345678") << "the same number is listed once";

  Executa("UPDATE NORVA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = 87901");
  form->Log.Limpa();
  form->averbarSeguroCTe(Selecao({87901}));
  EXPECT_EQ(Linhas(),
            "\nAverbação Seguro. CTe 3320 Cancelamento Averbação com Sucesso! Protocolo Averbação: "
            "06513102212345678\n");
  EXPECT_EQ(Seguro(87901, "SITUACAO_AVERBACAO"), "C");
  EXPECT_NE(Seguro(87901, "XML_RETORNO_CANCELAMENTO").find("<AVERBADO>"), std::string::npos);
  EXPECT_EQ(Seguro(87901, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:15:32");
  EXPECT_EQ(seguradora.Pedidos().back().Argumentos.at("xmlCTe"), "<procEventoCTe/>");
  EXPECT_EQ(AverbacoesMDFe(), "");
}

// The outcomes: refusal 002 leaves the row pending and names the CT-e by its grid number; 001
// (endorsed before) is recorded as endorsed with the earlier protocol; test mode is endorsed;
// an insurer without the web service gets no request and nothing is written or logged.
TEST_F(CTeAverbacaoTest, EachOutcomeWritesOrLeavesTheInsuranceRow) {
  struct Caso {
    TRespostaSeguradora resposta;
    int seguradora;
    std::string situacao;
    std::string numero;
    std::string log;
  };
  const Caso casos[] = {
      {TRespostaSeguradora::Erro002, 87951, "P", "<nulo>",
       " [vermelho]\nAverbação Seguro. CTe 7911. Erro: 002 | Valor da mercadoria acima do limite da apólice "
       "[vermelho]\n"},
      {TRespostaSeguradora::Erro001, 87951, "A", "06513102200011122",
       "\nAverbação Seguro. CTe 3320 Averbado com Sucesso! Protocolo Averbação: 06513102200011122\n"},
      {TRespostaSeguradora::Teste, 87951, "A", "06513102212345678",
       "\nAverbação Seguro. CTe 3320 Averbado com Sucesso! Protocolo Averbação: 06513102212345678\n"},
      {TRespostaSeguradora::Averbado, 87952, "P", "<nulo>", ""},
  };
  int id = 87911;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.log);
    CTe(id, "A", c.seguradora);
    seguradora.DefineResposta(c.resposta);
    const std::size_t antes = seguradora.Pedidos().size();
    form->Log.Limpa();
    form->averbarSeguroCTe(Selecao({id}));
    EXPECT_EQ(Linhas(), c.log);
    EXPECT_EQ(Seguro(id, "SITUACAO_AVERBACAO"), c.situacao);
    EXPECT_EQ(Seguro(id, "NUMERO_AVERBACAO"), c.numero);
    EXPECT_EQ(seguradora.Pedidos().size(), antes + (c.seguradora == 87951 ? 1 : 0));
    ++id;
  }
}

// The pending cancellations: a cancelled CT-e whose endorsement is pending with a stored answer,
// within the insurer's 5 days; emitted 6 days ago it is out, and so is one without an answer or
// at an insurer that sends none.
TEST_F(CTeAverbacaoTest, PendingCancellationsWithinTheInsurersDayLimit) {
  CTe(87921, "C", 87951, 5);
  CTe(87922, "C", 87951, 6);
  CTe(87923, "C", 87951, 1);
  CTe(87924, "A", 87951, 1);
  CTe(87925, "C", 87952, 1);
  Executa("UPDATE NORVA_FIS.CTE_SEGURO SET XML_RETORNO_AVERBACAO = '<Resposta/>' WHERE ID_CTE <> 87923");
  Executa("UPDATE NORVA_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 0 WHERE ID_SEGURADORA = 87952");
  TQuery* pendentes = form->selecionarCTeAverbacaoPendente();
  std::string ids;
  for (pendentes->First(); !pendentes->Eof(); pendentes->Next()) ids += Texto(*pendentes, "ID_CTE") + " ";
  EXPECT_EQ(ids, "87921 ");

  // The run sends the pending cancellation after the marked CT-e.
  form->averbarSeguroCTe(Selecao({87924}));
  ASSERT_EQ(seguradora.Pedidos().size(), 2u);
  EXPECT_EQ(seguradora.Pedidos()[1].Argumentos.at("xmlCTe"), "<procEventoCTe/>");
  EXPECT_EQ(Seguro(87921, "SITUACAO_AVERBACAO"), "C");
  EXPECT_EQ(Seguro(87924, "SITUACAO_AVERBACAO"), "A");
}

}  // namespace
