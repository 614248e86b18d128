// The XML-database SOAP client and the access-key check against stubs on 127.0.0.1: the
// envelope the service receives, documents, none, a fault; the document server's
// synchronisation answers.
#include "receipt/consulta_chave_acesso.h"
#include "receipt/WS_MDE.h"
#include "receipt/tests/nota_entrada_detalhe_fixture.h"
#include "receipt/tests/stubs_chave_acesso.h"

#include "core/module_settings.h"
#include "platform/soap/soap_fault.h"

#include <cstdlib>
#include <string>

namespace {

// Forty-four digits; the nine from offset 25, 000048102, agree with the nnf 48102 that Documento
// writes.
constexpr const char* Chave = "52261207621438000136550010000481021104810219";

// One answer element with the fields in the order of NFeStruct, those the tests don't need left
// empty. Calls can be concatenated to answer several documents.
std::string Documento(const std::string& chave, const std::string& situacao) {
  return "<NFeStruct xmlns=\"urn:WS_MDE\"><chave>" + chave + "</chave><situacao>" + situacao +
         "</situacao><serie>1</serie><dtautorizacao/><dtemissao/><dtcancelamento/><docdestinatario/>"
         "<nomedestinatario/><cnpj/><nnf>48102</nnf><codnf/><xmldestinatario/><eventos/><email/></NFeStruct>";
}

// Gives each test a company with complete document-server settings and a filled note. One stub
// object plays both remote sides, the SOAP service and the document server, and counts what each
// receives.
class ChaveAcessoTest : public NotaEntradaDetalheDbTest {
protected:
  ChaveAcessoTest() {
    RegistraWSMDE();
    // The stub's address is known only at run time, and the checks build the service with an empty
    // address, which falls back to this setting.
    setenv(VariavelEnderecoWSMDE, stubs.SoapUrl().c_str(), 1);
    // Every setting is filled, since a single blank one raises before anything is sent.
    server.exec(
        "INSERT INTO norva_nfe.parametros (codigo_empresa, xml_usuario, xml_host, xml_porta, xml_grupo, xml_senha,"
        " edoc_delimitador) VALUES (1, 'usuario', '127.0.0.1', " +
        std::to_string(stubs.ManagerPorta()) + ", 'GRUPO', 'segredo', ';')");
    consulta.Empresa = 1;
    consulta.Chave = Chave;
    consulta.DataEmissao = EncodeDate(2026, 12, 1);
    consulta.DataEntrada = EncodeDate(2026, 12, 3);
  }
  // The variable belongs to the process and would otherwise still point at this stub in later
  // tests.
  ~ChaveAcessoTest() override { unsetenv(VariavelEnderecoWSMDE); }

  TStubsChaveAcesso stubs;
  TConsultaChaveAcesso consulta;
};

TEST_F(ChaveAcessoTest, TheServiceReceivesItsEnvelopeAndAnswersDocuments) {
  // The second document has another key on purpose: the client returns all it receives, and
  // picking the right key is left to consultaSituacaoSefaz.
  stubs.Respostas = {Documento(Chave, "AUTORIZADA") + Documento("1", "CANCELADA")};
  const NFeStructArray notas = ObtemServicoConsultaNFe()->ConsultaNotasDestinadas(
      "GRUPO", "03487152000159", "01/12/2026", "03/12/2026", 50, std::string(" chave like '") + Chave + "'");
  ASSERT_EQ(notas.size(), 2u) << stubs.Pedido;
  EXPECT_EQ(notas[0].chave, Chave);
  EXPECT_EQ(notas[0].situacao, "AUTORIZADA");
  EXPECT_EQ(notas[0].nnf, "48102");
  EXPECT_EQ(notas[1].situacao, "CANCELADA");
  EXPECT_EQ(stubs.Acao, "\"urn:WS_MDE-ITevra#ConsultaNotasDestinadas\"");
  for (const char* parte :
       {"<ns1:ConsultaNotasDestinadas>", "<ns1:grupo>GRUPO</ns1:grupo>", "<ns1:cnpj>03487152000159</ns1:cnpj>",
        "<ns1:datainicial>01/12/2026</ns1:datainicial>", "<ns1:limit>50</ns1:limit>", "chave like '"})
    EXPECT_NE(stubs.Pedido.find(parte), std::string::npos) << parte << "\n" << stubs.Pedido;

  // One answer without documents gives an empty array; no answer at all, as set up after it, makes
  // the call raise ESoapFault.
  stubs.Respostas = {""};
  EXPECT_TRUE(ObtemServicoConsultaNFe()->ConsultaNotasDestinadas("G", "1", "", "", 50, "").empty());
  stubs.Respostas.clear();
  EXPECT_THROW(ObtemServicoConsultaNFe()->ConsultaNotasDestinadas("G", "1", "", "", 50, ""), ESoapFault);
}

// The same object goes through all cases, so each verdict must replace the one before: AUTORIZADA
// leaves the OK icon on, and CANCELADA has to turn it off.
TEST_F(ChaveAcessoTest, VerdictsOfTheKey) {
  struct Caso {
    const char* situacao;
    const char* erro;
    const char* mensagem;
  };
  for (const Caso& caso : {Caso{"AUTORIZADA", "N", nullptr},
                           Caso{"CANCELADA", "CANCELADA",
                                "Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, "
                                "verifique!"},
                           Caso{"DENEGADA", "DENEGADA",
                                "Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, "
                                "verifique!"}}) {
    SCOPED_TRACE(caso.situacao);
    // The cancelled document of key 99 comes first and must be skipped; if it counted, the
    // AUTORIZADA case would show an unexpected message.
    stubs.Respostas = {Documento("99", "CANCELADA") + Documento(Chave, caso.situacao)};
    if (caso.mensagem) ui.ExpectMessage(caso.mensagem).OfType(mtError);
    consulta.consultaSituacaoSefaz();
    ui.Verify();
    EXPECT_EQ(consulta.ErroChaveAcessoSefaz, caso.erro);
    EXPECT_EQ(consulta.IconeOk, caso.mensagem == nullptr);
    if (caso.mensagem) {
      EXPECT_EQ(consulta.StatusTexto, "Nota Cancelada na SEFAZ!");
    }
  }
  // A key that is found is settled without the document server.
  EXPECT_EQ(stubs.Sincronizacoes, 0);
  EXPECT_NE(stubs.Pedido.find("<ns1:datainicial>01/12/2026</ns1:datainicial>"), std::string::npos)
      << "from the emission date";
}

// Traces the whole circle: the first query is empty with the flag at 0, so one synchronisation is
// sent; it sets the flag to 1 and queries again; the second miss shows the message and puts the
// flag back to 0. Hence two queries and one synchronisation.
TEST_F(ChaveAcessoTest, AnUnknownKeySynchronisesOnceThenGivesUp) {
  stubs.Respostas = {""};
  // With no emission date the period is counted back from the entry date.
  consulta.DataEmissao = 0;
  ui.ExpectMessageContaining(
      "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!");
  consulta.consultaSituacaoSefaz();
  EXPECT_EQ(stubs.Consultas, 2);
  EXPECT_EQ(stubs.Sincronizacoes, 1);
  EXPECT_EQ(stubs.Corpo, "arquivo=Documento%3Ddfe");
  // The CNPJ comes from the company's record, reduced to its digits; the other parts come from the
  // parameters row the fixture inserted.
  EXPECT_EQ(stubs.Cookie,
            "ManagerAPIWeb=cnpj=" +
                server.scalar("SELECT norva.so_numero(cgc) FROM norva_fis.empresa WHERE codigo_empresa = 1") +
                "&grupo=GRUPO&usuario=usuario&senha=segredo;");
  EXPECT_EQ(consulta.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
  EXPECT_EQ(consulta.SincronizaTecnoSpeed, 0);
  EXPECT_NE(stubs.Pedido.find("<ns1:datainicial>18/11/2026</ns1:datainicial>"), std::string::npos)
      << "15 days before the entry";
}

TEST_F(ChaveAcessoTest, TheDocumentServersAnswers) {
  struct Caso {
    const char* resposta;
    const char* status;
    bool consultaDeNovo;
  };
  for (const Caso& caso :
       {Caso{"138;", "Existem mais documentos, por favor repita a operação.", true},
        Caso{"656;x", "Consumo indevido, tente mais tarde.", false},
        Caso{"EXCEPTION,EspdAPIWebAuthenticationException,Usuário inválido", "Usuário inválido", false},
        Caso{"999;algo;", "999\nalgo\n", false}}) {
    SCOPED_TRACE(caso.resposta);
    stubs.RespostaManager = caso.resposta;
    // An authorised document is ready in every case, so a verdict that stays "NÃO LOCALIZADA"
    // shows that the service was not asked.
    stubs.Respostas = {Documento(Chave, "AUTORIZADA")};
    // The stub is shared by the cases, so its counter starts again for each.
    stubs.Consultas = 0;
    consulta.sincronizaManagerSefaz();
    EXPECT_EQ(stubs.Consultas, caso.consultaDeNovo ? 1 : 0);
    if (caso.consultaDeNovo) {
      // The repeated query found the key authorised, which replaces the "NÃO LOCALIZADA" set
      // before the request.
      EXPECT_EQ(consulta.ErroChaveAcessoSefaz, "N");
    } else {
      // Unknown answers are shown with the delimiter turned into line breaks, so "999;algo;" takes
      // two lines; an authentication exception loses its class prefix instead.
      EXPECT_EQ(consulta.StatusTexto, caso.status);
      EXPECT_EQ(consulta.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    }
  }
}

TEST_F(ChaveAcessoTest, MissingParametersNameTheLastAndSendNothing) {
  // Two settings are missing, group and delimiter. Each message overwrites the one before, so the
  // delimiter's is left in the status line.
  server.exec("UPDATE norva_nfe.parametros SET xml_grupo = NULL, edoc_delimitador = NULL");
  EXPECT_THROW(consulta.sincronizaManagerSefaz(), Exception);
  EXPECT_EQ(consulta.StatusTexto, "Atenção! Delimitador não configurado!");
  EXPECT_EQ(consulta.StatusCor, clRed);
  EXPECT_EQ(stubs.Sincronizacoes, 0);
}

// The detail form's key panel on a new note of a company that checks its keys.
TEST_F(ChaveAcessoTest, ANewNoteChecksItsKeyWhenTheFieldIsLeftAndTheTimerClearsTheStatus) {
  // Switches the key check on for the company; the script below then relies on it when the key
  // field loses the focus.
  server.exec("UPDATE norva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1");
  stubs.Respostas = {Documento(Chave, "CANCELADA")};
  AbreLista();
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_FALSE(f.PnConsultaChaveAcesso->Visible()) << "no model 55 yet";
        f.MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("55");
        f.MainTable->FieldByName("DATA_ENTRADA").SetAsDateTime(EncodeDate(2026, 12, 3));
        // The fields were set from code, so the panel is refreshed by hand.
        f.AtualizaPainelChave();
        EXPECT_TRUE(f.PnConsultaChaveAcesso->Visible());
      })
      .Type("DBEdit_ChaveAcessoNFe", Chave)
      .Focus("DBEdit4")
      .Do([this](TForm& form) {
        // Moving the focus to DBEdit4 has already run the check, so its verdict and status can be
        // read here.
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.ErroChaveAcessoSefaz, "CANCELADA");
        EXPECT_TRUE(f.LblResultadoSefaz->Visible());
        EXPECT_EQ(f.LblResultadoSefaz->Caption(), "Nota Cancelada na SEFAZ!");
        ui.AdvanceTime(6000);
        EXPECT_FALSE(f.LblResultadoSefaz->Visible()) << "the timer clears the status line";
        EXPECT_EQ(stubs.Consultas, 1);
      })
      .Focus("DBEdit_ChaveAcessoNFe")
      .Focus("DBEdit4")
      .Do([this](TForm&) { EXPECT_EQ(stubs.Consultas, 1) << "an unchanged key sends nothing"; })
      .Click("B_Sair");
  // Both messages are expected before the form opens, because the whole script runs inside
  // B_NovoClick: the first comes from leaving the key field, the second from B_Sair.
  ui.ExpectMessage("Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!");
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  lista->B_NovoClick(nullptr);
  ui.Verify();
}

}  // namespace
