// The server's answers about one CT-e against the document-server stub: the query by key, the
// situation each answer writes (with the database cancellation of a cancelled or denied CT-e),
// the resolve of one CT-e, the stopped service, the discard, the cancellation answer and the
// XML cut out of an answer field; the clerk's cancellation of marked CT-e and the buttons a
// mark in the CT-e grid leaves.
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"
#include "edoc/tests/respostas_hostis.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/labels.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

Variant N(double v) { return Variant(v); }

std::string Chave(int numero) {
  const std::string n = std::to_string(numero);
  return "3126120348715200015957001" + std::string(9 - n.size(), '0') + n + "1" + std::string(8 - n.size(), '0') + n +
         "0";
}

class CTeRetornoTest : public testing::Test {
protected:
  CTeRetornoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,\n"
        "  EDOC_SENHA, EDOC_DELIMITADOR, VERSAO_CTE_MODAL)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', '4.00')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_CTE_MODAL = '4.00'",
        {{"PORTA", N(stub.Porta())}});
    form = MakeComponent<TF_eDoc>(nullptr);
    form->configurarServidorEDoc({.Host = "127.0.0.1", .Porta = std::to_string(stub.Porta()), .Delimitador = "|"});
    form->PageControl1->SetActivePage(form->TabSheetCTe);
    form->carregarModosCTe();
  }

  // A CT-e of company 1 on a trip order, with a receivable title of its billing.
  static void CTe(int id, const std::string& situacao) {
    Executa(
        "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_CTE,\n"
        "  CHAVE_ACESSO, FORMA_EMISSAO, VERSAO_MODAL) VALUES (:ID, 1, :SITUACAO, 1, 'CTe', '1', :NUMERO, :CHAVE, 1, "
        "'4.00')",
        {{"ID", N(id)},
         {"SITUACAO", Variant(situacao)},
         {"NUMERO", N(id % 100000)},
         {"CHAVE", Variant(Chave(id % 100000))}});
    Executa("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE) VALUES (:ID, :ID)",
            {{"ID", N(id)}});
    Executa("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (:ID, 3850.00)",
            {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, ID_CTE, SEQUENCIAL_TITULO_RECEBER)\n"
        "VALUES (:ID, :ID, :ID)",
        {{"ID", N(id)}});
  }

  void Responde(int id, const std::string& situacao, const std::string& texto, const std::string& resto = {}) {
    const std::string chave = Chave(id % 100000);
    stub.DefineDocumento(chave, "1312600000" + std::to_string(id) + "|" + chave + "|100|" + texto + "|" + situacao +
                                    "|S|||18/12/2026 10:15:42|" + std::to_string(id % 100000) + "|1" + resto);
  }

  static std::string Coluna(int id, const std::string& coluna) {
    auto q = Consulta("SELECT " + coluna + " C FROM NORVA_FIS.CTE WHERE ID_CTE = :ID", {{"ID", N(id)}});
    return q->Fields(0).IsNull() ? "<nulo>" : Texto(*q, "C");
  }

  static std::vector<TRespostaHostil> Hostis() {
    return RespostasHostis("131260000012345", "18/12/2026 10:15:42", "cteProc", Chave(99999));
  }

  // The consult by key and the XML download of the CT-e answer as the hostile case says.
  void RespondeHostil(int id, const TRespostaHostil& c) {
    const std::string chave = Chave(id % 100000);
    stub.DefineDocumento(chave, c.linha.empty() ? c.protocolo + "|" + ChaveDoCaso(c, chave) + "|" + c.codigo +
                                                      "|Autorizado o uso do CT-e|AUTORIZADA|S|||" + c.data + "|" +
                                                      std::to_string(id % 100000) + "|1"
                                                : c.linha);
    stub.DefineXml(chave, XmlDoCaso(c, chave));
  }

  // A red line of the log holds `trecho`, short enough to read.
  bool AvisadoEmVermelho(const std::string& trecho) const {
    for (const auto& l : form->Log.Linhas())
      if (l.Cor == clRed && l.Texto.find(trecho) != std::string::npos && l.Texto.size() < 4000) return true;
    return false;
  }

  int Pedidos(const std::string& fim) const {
    int n = 0;
    for (const auto& p : stub.Pedidos()) {
      const std::string caminho = p.Alvo.substr(0, p.Alvo.find('?'));
      n += caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0;
    }
    return n;
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

// Resolve of a CT-e the server already authorised: no resolve request, the row in "A" with its
// protocol, date and XML, the green line.
TEST_F(CTeRetornoTest, ResolveOfAnAuthorisedCTeWritesItWithoutAResolveRequest) {
  CTe(87941, "P");
  Responde(87941, "AUTORIZADA", "Autorizado o uso do CT-e");
  stub.DefineXml(Chave(87941), XmlProcessado(Chave(87941)));
  TRetornoManager r;
  form->resolverCTe(87941, Chave(87941), r);
  EXPECT_EQ(Pedidos("/cte/resolve"), 0);
  EXPECT_EQ(Coluna(87941, "SITUACAO"), "A");
  EXPECT_EQ(Coluna(87941, "NUMERO_PROTOCOLO"), "131260000087941");
  EXPECT_EQ(Coluna(87941, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 10:15:42");
  EXPECT_EQ(Coluna(87941, "ARQUIVO_CTE"), XmlProcessado(Chave(87941)));
  ASSERT_FALSE(form->Log.Linhas().empty());
  EXPECT_EQ(form->Log.Linhas().back().Texto, "CTe: 87941 : Resultado: 100  Autorizado o uso do CT-e");
  EXPECT_EQ(form->Log.Linhas().back().Cor, clGreen);
}

// A stopped tax-authority service during the resolve: the red stop line, the CT-e discarded at
// the server and back in "D".
TEST_F(CTeRetornoTest, StoppedServiceDiscardsTheCTeAndSetsItBackToTyping) {
  CTe(87942, "P");
  Responde(87942, "REGISTRADA", "Lote em processamento");
  stub.DefineResposta("/cte/resolve", "108|Servico Paralisado Momentaneamente");
  TRetornoManager r;
  form->resolverCTe(87942, Chave(87942), r);
  EXPECT_EQ(Pedidos("/cte/resolve"), 1);
  EXPECT_EQ(Pedidos("/cte/descarta"), 1);
  EXPECT_EQ(Coluna(87942, "SITUACAO"), "D");
  EXPECT_EQ(Coluna(87942, "FORMA_EMISSAO"), "1");
  bool vermelha = false;
  for (const auto& l : form->Log.Linhas())
    vermelha |= l.Texto == "SEFAZ: Serviço paralizado Momentaneamente" && l.Cor == clRed;
  EXPECT_TRUE(vermelha);
}

TEST_F(CTeRetornoTest, StoppedServiceTexts) {
  const std::pair<const char*, bool> casos[] = {{"108|Servico PARALISADO momentaneamente", true},
                                                {"109|servico paralisado sem previsao", true},
                                                {"108|Servico em operacao", false},
                                                {"135|Evento registrado", false}};
  for (const auto& [texto, parado] : casos) EXPECT_EQ(form->servicoParalisado(texto), parado) << texto;
}

// The answers by situation: "G" and "C" also cancel in the database (titles and trip order),
// "D" is written only when discarding is allowed, another word writes nothing.
TEST_F(CTeRetornoTest, EachAnswerWritesItsSituation) {
  const struct {
    int id;
    const char* situacao;
    bool descartar;
    const char* esperada;
    bool cancelaNoBanco;
  } casos[] = {
      {87951, "G", false, "G", true}, {87952, "C", false, "C", true},          {87953, "D", false, "A", false},
      {87954, "D", true, "D", false}, {87955, "REGISTRADA", true, "A", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.situacao);
    CTe(c.id, "A");
    Responde(c.id, "CANCELADA", "Cancelamento homologado", "||");
    stub.DefineXml(Chave(c.id % 100000), XmlProcessado(Chave(c.id % 100000)));
    TRetornoManager r;
    r.id_documento = c.id;
    r.chaveAcesso = Chave(c.id % 100000);
    r.situacao = c.situacao;
    form->tratarRetornoCTe(r, c.descartar);
    EXPECT_EQ(Coluna(c.id, "SITUACAO"), c.esperada);
    auto titulo =
        Consulta("SELECT DATA_CANCELAMENTO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :ID",
                 {{"ID", N(c.id)}});
    EXPECT_EQ(!titulo->Fields(0).IsNull(), c.cancelaNoBanco);
    EXPECT_EQ(Coluna(c.id, "(SELECT COUNT(*) FROM NORVA_FIS.CTE_VIAGEM_PEDIDO V WHERE V.ID_CTE = " +
                               std::to_string(c.id) + ")"),
              c.cancelaNoBanco ? "0" : "1");
    EXPECT_EQ(Coluna(c.id, "ARQUIVO_CTE"), XmlProcessado(Chave(c.id % 100000)));
  }
}

// The cancellation answer: "135" and "101" write the cancellation data, others raise the message.
TEST_F(CTeRetornoTest, CancellationAnswerCodes) {
  CTe(87961, "P");
  form->dadosCancelamento("Frete lancado em duplicidade", "1", 0, 0, 0, false);
  std::string codigo;
  EXPECT_EQ(form->validaRetornoCancelamentoCTe("131260000099|135|Evento registrado e vinculado a CT-e", 87961, codigo),
            135);
  EXPECT_EQ(codigo, "135");
  EXPECT_EQ(Coluna(87961, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(87961, "NUMERO_PROTOCOLO_CANCELAMENTO"), "131260000099");
  EXPECT_EQ(Coluna(87961, "JUSTIFICATIVA_CANCELAMENTO"), "Frete lancado em duplicidade");
  EXPECT_EQ(form->Log.Linhas().back().Texto, "Evento registrado e vinculado a CT-e");
  EXPECT_EQ(form->validaRetornoCancelamentoCTe("1|101|Cancelamento homologado", 87961, codigo), 101);
  try {
    form->validaRetornoCancelamentoCTe("|573|Rejeicao: Duplicidade de evento", 87961, codigo);
    ADD_FAILURE() << "accepted code 573";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Rejeicao: Duplicidade de evento");
  }
}

// A hostile server's answers to the resolve of a CT-e in processing: none changes it, and each
// leaves a red line saying what was refused.
TEST_F(CTeRetornoTest, HostileAnswersToTheResolveChangeNoCTe) {
  int id = 88400;
  for (const TRespostaHostil& c : Hostis()) {
    SCOPED_TRACE(c.caso);
    ++id;
    CTe(id, "P");
    const std::string chave = Chave(id % 100000);
    RespondeHostil(id, c);
    form->Log.Limpa();
    TRetornoManager r;
    try {
      form->resolverCTe(id, chave, r);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      form->exibirLog(e.what(), clRed);  // as the page's resolve loop shows what stopped it
    }
    EXPECT_EQ(Coluna(id, "SITUACAO"), "P");
    EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "<nulo>");
    EXPECT_TRUE(AvisadoEmVermelho(c.mensagem)) << form->Log.Texto().substr(0, 2000);
  }
}

TEST_F(CTeRetornoTest, XmlCutOutOfAnAnswerField) {
  EXPECT_EQ(form->extrairXMLProcessado("XMLDEST: <cteProc><CTe/></cteProc>resto"), "<cteProc><CTe/></cteProc>");
  EXPECT_EQ(form->extrairXMLProcessado("XMLDEST: <cteProc>sem fim"), "");
  EXPECT_EQ(TF_eDoc::extrairXMLEventoCTe("XMLCANC: <procEventoCTe><x/></procEventoCTe>|"),
            "<procEventoCTe><x/></procEventoCTe>");
  EXPECT_EQ(TF_eDoc::extrairXMLEventoCTe("curto"), "");
}

// Outside-system category, received titles and the settled titles of the notes under key 9.
TEST_F(CTeRetornoTest, CancellationLookups) {
  CTe(87971, "A");
  EXPECT_FALSE(form->cteEmitidoForaSistema(87971));
  Executa(
      "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA)\n"
      "VALUES (87971, 'CTE DE TERCEIRO', 1)");
  Executa("UPDATE NORVA_FIS.CTE SET ID_CATEGORIA_CTE = 87971 WHERE ID_CTE = 87971");
  EXPECT_TRUE(form->cteEmitidoForaSistema(87971));
  EXPECT_FALSE(form->existeTituloRecebidoCTe(87971));
  Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100 WHERE SEQUENCIAL_TITULO_RECEBER = 87971");
  EXPECT_TRUE(form->existeTituloRecebidoCTe(87971));
  Executa(
      "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)\n"
      "VALUES (87971, 87971)");
  Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 87971)");
  EXPECT_FALSE(form->titulosReceberBaixados());
  Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = CURRENT_DATE WHERE SEQUENCIAL_TITULO_RECEBER = 87971");
  EXPECT_TRUE(form->titulosReceberBaixados());
}

// The status text fills the labels and moves the mode list; a text without a known mode word
// leaves the list as it was.
TEST_F(CTeRetornoTest, StatusTextAndTheServersMode) {
  stub.DefineStatus("AMBIENTE=2 - Homologação|MODOATUAL=SVCRS;SCAN=0000Inativo|NORMAL=0000Em operação;[Estatística]");
  form->btnAtualizaStatus->SetEnabled(true);
  form->consultarStatusCTe();
  EXPECT_EQ(form->comboModo->ItemIndex(), 2);
  EXPECT_FALSE(form->GroupBoxMotivoContingencia->Visible());
  EXPECT_EQ(form->lblSefaz->Caption(), "Em operação");
  EXPECT_EQ(form->lblScan->Caption(), "Inativo");
  EXPECT_TRUE(form->Log.Linhas().empty());
  form->interpretarStatusCTe("AMBIENTE=2|MODOATUAL=FSDA;SCAN=0000x|NORMAL=0000y;[Estatística]");
  EXPECT_EQ(form->comboModo->ItemIndex(), 1);
  EXPECT_TRUE(form->GroupBoxMotivoContingencia->Visible());
  form->interpretarStatusCTe("AMBIENTE=2|MODOATUAL=EPEC;SCAN=0000x|NORMAL=0000y;[Estatística]");
  EXPECT_EQ(form->comboModo->ItemIndex(), 1);
  form->interpretarStatusCTe("AMBIENTE=2|MODOATUAL=Normal;SCAN=0000x|NORMAL=0000y;[Estatística]");
  EXPECT_EQ(form->comboModo->ItemIndex(), 0);

  stub.DefineConfiguracao("ModoOperacao=Normal\r\nAmbiente=2");
  EXPECT_EQ(form->retornaModoCTe(), "NORMAL");
  EXPECT_EQ(form->comboModo->ItemIndex(), 0);
  stub.DefineConfiguracao("ModoOperacao=FSDA|AMBIENTE=2#$Versao=4.00");
  EXPECT_EQ(form->retornaModoCTe(), "CONTINGENCIA");
  EXPECT_EQ(form->lblAmbiente->Caption(), "Homologação");
  EXPECT_EQ(form->comboModo->ItemIndex(), 1);
  EXPECT_TRUE(form->GroupBoxMotivoContingencia->Visible());
}

// The marked CT-e through key 1, as the grids hand them over.
TQuery& Selecao(TF_eDoc& form, std::initializer_list<int> ids) {
  LimpaClausulaIn(1);
  for (int id : ids) InsereClausulaIn(1, Variant(static_cast<double>(id)));
  form.Q_CTeSelecionado.Close();
  form.PageControl1->SetActivePage(form.TabSheetViagem);
  TQuery* q = form.selecionarCTeMarcados();
  q->Close();
  LimpaClausulaIn(1);
  for (int id : ids) InsereClausulaIn(1, Variant(static_cast<double>(id)));
  q->Open();
  return *q;
}

// The batch of an older layout: the header once before "Formato=tx2", a CT-e failing the
// pre-send check left out and in "D", the others written by their answer line; a line whose key
// no selected CT-e has is passed over.
TEST_F(CTeRetornoTest, BatchSendOfTheOlderLayoutLeavesOutTheCTeThatFailsItsCheck) {
  Executa("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '3.00' WHERE CODIGO_EMPRESA = 1");
  CTe(87981, "D");
  CTe(87982, "D");
  Executa("UPDATE NORVA_FIS.CTE SET VERSAO_MODAL = '3.00' WHERE ID_CTE IN (87981, 87982)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA_VEICULO, CAPACIDADE_KG, UF_VEICULO) VALUES\n"
      "  (879811, 87981, 'QRT4E21', 30000, 'MG'), (879821, 87982, 'QRT4F55', 1250000, 'MG')");
  // The batch's answer: first a line of a key no selected CT-e has (ignored), then 87981's.
  stub.DefineDocumento(Chave(87981), "131260000087983|" + Chave(87983) +
                                         "|100|Autorizado o uso do CT-e|AUTORIZADA|S|||18/12/2026 10:15:42|87983|1\r\n"
                                         "131260000087981|" +
                                         Chave(87981) +
                                         "|100|Autorizado o uso do CT-e|AUTORIZADA|S|||18/12/2026 10:15:42|87981|1");
  TQuery& selecao = Selecao(*form, {87981, 87982});
  ASSERT_EQ(selecao.RecordCount(), 2);
  form->Q_Parametros.Close();
  TRetornoManager r;
  form->enviarLoteCTe(selecao, r);
  EXPECT_EQ(Coluna(87981, "SITUACAO"), "A");
  EXPECT_EQ(Coluna(87981, "NUMERO_PROTOCOLO"), "131260000087981");
  EXPECT_EQ(Coluna(87982, "SITUACAO"), "D");
  ASSERT_EQ(Pedidos("/cte/envia"), 1);
  std::string arquivo;
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/cte/envia") != std::string::npos) arquivo = p.Campos.at("arquivo");
  EXPECT_EQ(arquivo.find("incluirenviCTe\r\nidLote="), 0u);
  EXPECT_NE(arquivo.find("\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\nincluirCTe\r\n"), std::string::npos);
  EXPECT_EQ(arquivo.find("incluirenviCTe", 1), std::string::npos);
  EXPECT_NE(arquivo.find("ID_3=CTe" + Chave(87981)), std::string::npos);
  EXPECT_EQ(arquivo.find("ID_3=CTe" + Chave(87982)), std::string::npos);
  EXPECT_EQ(Pedidos("/cte/consulta"), 1);
}

// The demo's document server authorises the CT-e of either road: the older layouts' batch and
// the one request per CT-e of 4.00.
TEST_F(CTeRetornoTest, TheDemoServerAuthorisesTheCTeOfEachLayout) {
  stub.AutorizaLotes(true);
  for (const char* versao : {"3.00", "4.00"}) {
    SCOPED_TRACE(versao);
    const int id = std::string(versao) == "3.00" ? 87985 : 87986;
    Executa(std::string("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '") + versao +
            "' WHERE CODIGO_EMPRESA = 1");
    CTe(id, "D");
    Executa(
        std::string("UPDATE NORVA_FIS.CTE SET VERSAO_MODAL = '") + versao + "', ID_CTE_VIAGEM = :ID WHERE ID_CTE = :ID",
        {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA_VEICULO, CAPACIDADE_KG, UF_VEICULO)\n"
        "VALUES (:ID, :ID, 'QRT4E21', 30000, 'MG')",
        {{"ID", N(id)}});
    TQuery& selecao = Selecao(*form, {id});
    LimpaClausulaIn(14);
    InsereClausulaIn(14, N(id));
    form->Q_Viagem.Close();
    form->Q_Viagem.Open();
    form->Q_Parametros.Close();
    TRetornoManager r;
    form->enviarLoteCTe(selecao, r);
    EXPECT_EQ(Coluna(id, "SITUACAO"), "A");
    EXPECT_NE(Coluna(id, "NUMERO_PROTOCOLO"), "<nulo>");
  }
}

// A hostile server's answers to the send, over both roads (the older layouts' batch and the one
// request per CT-e of 4.00): none authorises the CT-e, which stays in processing as the send set
// it, and a red line says what was refused. The batch passes over a line of another key, so
// there the CT-e is one the answer left unnamed.
TEST_F(CTeRetornoTest, HostileAnswersToTheSendChangeNoCTe) {
  int id = 88500;
  for (const char* versao : {"3.00", "4.00"}) {
    Executa(std::string("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '") + versao +
            "' WHERE CODIGO_EMPRESA = 1");
    for (const TRespostaHostil& c : Hostis()) {
      SCOPED_TRACE(std::string(versao) + " " + c.caso);
      ++id;
      CTe(id, "D");
      Executa(std::string("UPDATE NORVA_FIS.CTE SET VERSAO_MODAL = '") + versao +
                  "', ID_CTE_VIAGEM = :ID WHERE ID_CTE = :ID",
              {{"ID", N(id)}});
      Executa(
          "INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA_VEICULO, CAPACIDADE_KG, UF_VEICULO)\n"
          "VALUES (:ID, :ID, 'QRT4E21', 30000, 'MG')",
          {{"ID", N(id)}});
      TQuery& selecao = Selecao(*form, {id});
      LimpaClausulaIn(14);
      InsereClausulaIn(14, N(id));
      form->Q_Viagem.Close();
      form->Q_Viagem.Open();
      form->Q_Parametros.Close();
      RespondeHostil(id, c);
      form->Log.Limpa();
      TRetornoManager r;
      try {
        form->enviarLoteCTe(selecao, r);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        form->exibirLog(e.what(), clRed);  // as the send command shows what stopped it
      }
      EXPECT_EQ(Coluna(id, "SITUACAO"), "P");
      EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "<nulo>");
      // The batch reads its lines by key: a line of another key, or an exception in place of
      // the lines, leaves this CT-e unnamed.
      const bool semNome = std::string(versao) == "3.00" &&
                           (std::string(c.caso) == "other key" || std::string(c.caso) == "10 MB exception");
      EXPECT_TRUE(AvisadoEmVermelho(semNome ? "não retornou a situação deste CTe" : c.mensagem))
          << form->Log.Texto().substr(0, 2000);
    }
  }
}

// The selection checks: nothing marked, a CT-e not in typing or not closed, FS-DA without a
// reason; resolve only in the Normal mode and only of CT-e in processing.
TEST_F(CTeRetornoTest, SelectionChecksOfSendAndResolve) {
  CTe(87991, "P");
  CTe(87992, "D");
  Executa("UPDATE NORVA_FIS.CTE SET FECHADO = 0 WHERE ID_CTE = 87992");
  ui.ExpectMessage("Atenção! Selecione um CTe para prosseguir! ").OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {})));
  ui.ExpectMessage(
        "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\r"
        "Utilize o botão resolver caso tenha CTe em Processamento.")
      .OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87991})));
  ui.ExpectMessage(
        "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\r"
        "Utilize o botão resolver caso tenha CTe em Processamento.")
      .OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87992})));
  EXPECT_TRUE(form->verificarSelecaoEnvioCTe("R", Selecao(*form, {87991})));
  ui.ExpectMessage(
        "Atenção! Somente é permitido resolver CTe em Processamento!\r"
        "Utilize o botão enviar caso tenha CTe em Digitação.")
      .OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("R", Selecao(*form, {87991, 87992})));
  Executa("UPDATE NORVA_FIS.CTE SET FECHADO = 1 WHERE ID_CTE = 87992");
  form->comboModo->SetItemIndex(1);
  ui.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ").OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87992})));
  ui.ExpectMessage("Atenção! Somente é possível utilizar o Resolve no modo Normal!").OfType(mtWarning);
  form->resolverSelecaoCTe(Selecao(*form, {87991}));
  EXPECT_TRUE(stub.Pedidos().empty());
  ui.Verify();
}

// A load whose trip CT-e carry an NF-e not yet authorised: the send is refused with the list;
// the resolve is not held by it.
TEST_F(CTeRetornoTest, LoadCTeWithAnUnauthorisedNFeIsNotSent) {
  CTe(87921, "D");
  CTe(87922, "D");
  Executa("UPDATE NORVA_FIS.CTE SET ID_CTE_VIAGEM = 87920 WHERE ID_CTE IN (87921, 87922)");
  Executa(
      "UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_PEDIDO = ID_CTE, ID_CTE_VIAGEM = 87920\n"
      " WHERE ID_CTE IN (87921, 87922)");
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, SITUACAO)\n"
      "VALUES (879211, 1, 4411, '1', 'A'), (879221, 1, 4412, '1', 'P')");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, "
      "SEQUENCIAL_ROMANEIO)\n"
      "VALUES (879211, 87921, 879211, 87920), (879221, 87922, 879221, 87920)");
  // Without the load's trips the check does not run.
  EXPECT_TRUE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87921, 87922})));
  form->verificarViagemRomaneio(87920);
  EXPECT_EQ(form->v_id_viagem_romaneio, 87920);
  EXPECT_EQ(form->v_sequencial_romaneio_viagem, 87920);
  EXPECT_TRUE(form->TabSheetViagem->TabVisible());
  ui.ExpectMessage(
        "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \rCTe 87922 - NFe 4412")
      .OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87921, 87922})));
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 879211");
  ui.ExpectMessage(
        "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\r"
        "Verifique: \rCTe 87921 - NFe 4411,CTe 87922 - NFe 4412")
      .OfType(mtWarning);
  EXPECT_FALSE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87921, 87922})));
  Executa("UPDATE NORVA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE IN (87921, 87922)");
  EXPECT_TRUE(form->verificarSelecaoEnvioCTe("R", Selecao(*form, {87921, 87922})));
  // A load without trip CT-e leaves the statement empty: no check.
  form->verificarViagemRomaneio(87999);
  Executa("UPDATE NORVA_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE IN (87921, 87922)");
  EXPECT_TRUE(form->verificarSelecaoEnvioCTe("E", Selecao(*form, {87921, 87922})));
  ui.Verify();
}

// The clerk's cancellation on the CT-e page: the question, the dialog's data, one event per
// CT-e with the issuer, group and time zone; "135" and "101" commit the cancellation, another
// code rolls it back and leaves the CT-e in processing, its text in red.
class CTeCancelamentoTest : public CTeRetornoTest {
protected:
  CTeCancelamentoTest() {
    RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
      ++dialogos;
      form->dadosCancelamento(justificativa, "Erro de faturamento", 0, 0, 0, confirma);
      return nullptr;
    });
  }
  ~CTeCancelamentoTest() override { RemoveEntrada("TF_eDocCancelamento"); }

  static void Autorizado(int id) {
    CTe(id, "A");
    Executa("UPDATE NORVA_FIS.CTE SET EMITENTE_CNPJ = '03487152000159' WHERE ID_CTE = :ID", {{"ID", N(id)}});
    InsereClausulaIn(15, Variant(static_cast<double>(id)));
  }

  // The CT-e page opened on key 15, the rows the clerk ticks, the cancel button, the log read.
  // `aviso`: the warning a CT-e gets after the question.
  void Cancela(std::initializer_list<int> linhas, bool sim = true, const std::string& aviso = {},
               const std::string& erro = {}) {
    auto& script = ui.OnForm("F_eDoc");
    for (int linha : linhas) script.ClickRow("DBTVCte", linha).ToggleCheck("DBTVCte", "SEL");
    script.Click("btnCancela").Do([&](TForm&) { linhasLog = form->Log.Linhas(); }).Close();
    ui.ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?").Answer(sim ? mrYes : mrNo);
    if (!aviso.empty()) ui.ExpectMessage(aviso).OfType(mtWarning);
    if (!erro.empty()) ui.ExpectMessage(erro).OfType(mtError);
    form->gerenciarCTe();
    ui.Verify();
  }

  std::string Log() const {
    std::string texto;
    for (const auto& l : linhasLog) texto += l.Texto + "\n";
    return texto;
  }

  std::string justificativa = "Frete lancado em duplicidade";
  bool confirma = true;
  int dialogos = 0;
  std::vector<TLinhaLog> linhasLog;
};

TEST_F(CTeCancelamentoTest, AcceptedCodesCommitTheCancellationOthersRollItBack) {
  struct Caso {
    int id;
    std::string codigo;
    std::string situacao;
    bool titulosCancelados;
  };
  for (const Caso& c : {Caso{87931, "135", "C", true}, Caso{87932, "101", "C", true}, Caso{87933, "573", "P", false}}) {
    SCOPED_TRACE(c.codigo);
    LimpaClausulaIn(15);
    Autorizado(c.id);
    const std::string chave = Chave(c.id % 100000);
    stub.DefineDocumento(chave, "1|" + chave +
                                    "|135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00|"
                                    "18/12/2026 10:15:42|" +
                                    std::to_string(c.id % 100000) + "|1");
    stub.DefineResposta("/cte/cancela", "131260000111|" + c.codigo + "|Resposta " + c.codigo + " do evento");
    stub.LimpaPedidos();
    Cancela({1});
    EXPECT_EQ(Coluna(c.id, "SITUACAO"), c.situacao);
    ASSERT_EQ(Pedidos("/cte/cancela"), 1);
    for (const auto& p : stub.Pedidos())
      if (p.Alvo.find("/cte/cancela") != std::string::npos) {
        EXPECT_EQ(p.Campos.at("ChaveNota"), chave);
        EXPECT_EQ(p.Campos.at("Justificativa"), "Frete lancado em duplicidade");
        EXPECT_EQ(p.Campos.at("fuso"), "-03:00");
        EXPECT_EQ(p.Campos.at("CNPJ"), "03487152000159");
        EXPECT_EQ(p.Campos.at("Grupo"), "SERRADOURADA");
      }
    auto titulo =
        Consulta("SELECT DATA_CANCELAMENTO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :ID",
                 {{"ID", N(c.id)}});
    EXPECT_EQ(!titulo->Fields(0).IsNull(), c.titulosCancelados);
    EXPECT_NE(Log().find("Resposta " + c.codigo + " do evento"), std::string::npos) << Log();
    if (c.situacao == "C") {
      EXPECT_EQ(Coluna(c.id, "NUMERO_PROTOCOLO_CANCELAMENTO"), "131260000111");
      EXPECT_EQ(Coluna(c.id, "USUARIO_CANCELAMENTO"), Trim(UsuarioBanco()));
      EXPECT_EQ(Coluna(c.id, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 11:20:00");
    } else {
      EXPECT_EQ(Coluna(c.id, "NUMERO_PROTOCOLO_CANCELAMENTO"), "<nulo>");
      EXPECT_EQ(Coluna(c.id, "JUSTIFICATIVA_CANCELAMENTO"), "<nulo>") << "the recorded cancellation was rolled back";
      EXPECT_EQ(linhasLog.back().Texto, "Resposta 573 do evento");
      EXPECT_EQ(linhasLog.back().Cor, clRed);
    }
  }
}

// After the accepted event the follow-up consult gives the cancellation's date and XML: each is
// kept only when it is this CT-e's (another key's date or XML is left out, as when none comes).
TEST_F(CTeCancelamentoTest, TheFollowUpConsultKeepsOnlyThisCTesDateAndXml) {
  struct Caso {
    int id;
    bool consultaDaChave;
    bool xmlDaChave;
  };
  for (const Caso& c : {Caso{87934, true, true}, Caso{87935, false, false}}) {
    SCOPED_TRACE(c.id);
    LimpaClausulaIn(15);
    Autorizado(c.id);
    const std::string chave = Chave(c.id % 100000);
    const std::string outra = Chave(c.id % 100000 + 50);
    stub.DefineDocumento(chave, "1|" + (c.consultaDaChave ? chave : outra) +
                                    "|135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00|"
                                    "18/12/2026 10:15:42|" +
                                    std::to_string(c.id % 100000) + "|1");
    const std::string xml = XmlEventoCancelamento(chave, c.xmlDaChave ? chave : outra);
    stub.DefineXmlCancelamento(chave, "XMLCANC: " + xml + "|");
    stub.DefineResposta("/cte/cancela", "131260000111|135|Evento registrado");
    Cancela({1});
    EXPECT_EQ(Coluna(c.id, "SITUACAO"), "C");
    EXPECT_EQ(Coluna(c.id, "XML_CANCELAMENTO"), c.xmlDaChave ? xml : "<nulo>");
    EXPECT_EQ(Coluna(c.id, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
              c.consultaDaChave ? "18/12/2026 11:20:00" : "<nulo>");
  }
}

// A hostile server's answers to the cancellation event, in the table's cases the event answer
// (protocol, code, text) can carry: none cancels the CT-e, which stays in processing as the
// unconfirmed cancellation leaves it, and a red line says what came.
TEST_F(CTeCancelamentoTest, HostileCancellationAnswersCancelNothing) {
  int id = 88700;
  for (const TRespostaHostil& c : Hostis()) {
    std::string resposta;
    std::string mensagem = c.mensagem;
    const std::string caso = c.caso;
    bool caixa = false;  // the failure box pointing at the red line
    if (c.fazXml) {
      // A confirmed cancellation whose follow-up XML is not this CT-e's: cancelled, no XML kept.
      resposta = "131260000111|135|Evento registrado";
      mensagem = "XML do cancelamento não foi gravado";
    } else if (caso == "10 MB exception" || caso == "4 MB of delimiters") {
      resposta = c.linha;  // the server's text, cut
      caixa = caso == "10 MB exception";
      mensagem = "…";
    } else if (!c.linha.empty()) {
      resposta = c.linha;
      mensagem = "não confirmou o cancelamento do CTe";
    } else if (c.codigo != "100") {
      resposta = c.protocolo + "|" + c.codigo + "|Evento com codigo " + c.codigo;
      mensagem = "Evento com codigo 0";
    } else if (c.protocolo.size() != 15) {
      resposta = c.protocolo + "|135|Evento registrado e vinculado a CT-e";
    } else {
      continue;  // the key, XML and date come from the consult after a confirmed cancellation
    }
    SCOPED_TRACE(c.caso);
    LimpaClausulaIn(15);
    Autorizado(++id);
    stub.DefineResposta("/cte/cancela", resposta);
    if (c.fazXml) {
      const std::string chave = Chave(id % 100000);
      stub.DefineDocumento(chave, "1|" + chave + "|135|Evento registrado|CANCELADA|S||18/12/2026 11:20:00|" +
                                      "18/12/2026 10:15:42|" + std::to_string(id % 100000) + "|1");
      stub.DefineXmlCancelamento(chave, "XMLCANC: " + c.fazXmlCancelamento(chave) + "|");
    }
    Cancela({1}, true, {},
            caixa ? "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no "
                    "campo \"Progresso\" !"
                  : "");
    EXPECT_EQ(Coluna(id, "SITUACAO"), c.fazXml ? "C" : "P");
    if (c.fazXml) {
      EXPECT_EQ(Coluna(id, "XML_CANCELAMENTO"), "<nulo>");
    } else {
      EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO_CANCELAMENTO"), "<nulo>");
    }
    bool avisado = false;
    for (const auto& l : linhasLog)
      avisado |= l.Cor == clRed && l.Texto.find(mensagem) != std::string::npos && l.Texto.size() < 4000;
    EXPECT_TRUE(avisado) << Log().substr(0, 2000);
  }
}

// The checks before anything changes: a CT-e not authorised, nothing marked, a SCAN CT-e out of
// the SCAN mode, the No answer, a dialog closed without confirming, an MDF-e that carries the
// CT-e, a received title.
TEST_F(CTeCancelamentoTest, NothingChangesUntilTheChecksAndTheDialogAllowIt) {
  Autorizado(87941);
  CTe(87942, "D");
  InsereClausulaIn(15, Variant(87942.0));
  // Row 2 (87942, in typing) comes marked: marking 87941 too lists 87942.
  ui.ExpectMessage(
        "Não é permitido o cancelamento da(s) CTe(s) 87942 pois somente é permitido o cancelamento de CTe "
        "Autorizadas! ")
      .OfType(mtWarning);
  ui.OnForm("F_eDoc").ClickRow("DBTVCte", 1).ToggleCheck("DBTVCte", "SEL").Click("btnCancela").Close();
  form->gerenciarCTe();
  ui.Verify();
  Executa("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 15 AND NUMERO = 87942");

  ui.ExpectMessage("Atenção! Selecione uma CTe para prosseguir! ").OfType(mtWarning);
  ui.OnForm("F_eDoc").Click("btnCancela").Close();
  form->gerenciarCTe();
  ui.Verify();

  Executa("UPDATE NORVA_FIS.CTE SET FORMA_EMISSAO = 3 WHERE ID_CTE = 87941");
  ui.ExpectMessage(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
        "transmitida em Contigência SCAN ")
      .OfType(mtWarning);
  ui.OnForm("F_eDoc").ClickRow("DBTVCte", 1).ToggleCheck("DBTVCte", "SEL").Click("btnCancela").Close();
  form->gerenciarCTe();
  ui.Verify();
  Executa("UPDATE NORVA_FIS.CTE SET FORMA_EMISSAO = 1 WHERE ID_CTE = 87941");

  Cancela({1}, false);
  EXPECT_EQ(dialogos, 0);
  confirma = false;
  Cancela({1});
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(Coluna(87941, "SITUACAO"), "A") << "nothing changes without the dialog's confirmation";

  confirma = true;
  Executa("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (87940, 'C'), (87943, 'A')");
  Executa("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, CHAVE_ACESSO) VALUES (1, 87940, :CHAVE)",
          {{"CHAVE", Variant(Chave(87941))}});
  Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100 WHERE SEQUENCIAL_TITULO_RECEBER = 87941");
  Cancela({1}, true,
          "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
          "Titulo se quiser continuar o Cancelamento!\"Cancelado\"!");
  Executa("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, CHAVE_ACESSO) VALUES (2, 87943, :CHAVE)",
          {{"CHAVE", Variant(Chave(87941))}});
  Cancela({1}, true,
          "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"Autorizado\"!");
  EXPECT_EQ(Coluna(87941, "SITUACAO"), "A");
  EXPECT_EQ(Pedidos("/cte/cancela"), 0);
}

// A CT-e of a category issued outside the system: cancelled in the database only, committed,
// no request to the server.
TEST_F(CTeCancelamentoTest, ACTeIssuedOutsideTheSystemIsCancelledInTheDatabaseOnly) {
  Autorizado(87951);
  Executa(
      "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA)\n"
      "VALUES (87951, 'CTE DE TERCEIRO', 1)");
  Executa("UPDATE NORVA_FIS.CTE SET ID_CATEGORIA_CTE = 87951 WHERE ID_CTE = 87951");
  justificativa.clear();
  Cancela({1});
  EXPECT_EQ(Coluna(87951, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(87951, "JUSTIFICATIVA_CANCELAMENTO"), "Erro na Digitação da Nota Fiscal");
  EXPECT_NE(Coluna(87951, "DATA_CANCELAMENTO"), "<nulo>");
  EXPECT_EQ(Coluna(87951, "(SELECT COUNT(*) FROM NORVA_FIS.CTE_VIAGEM_PEDIDO V WHERE V.ID_CTE = 87951)"), "0");
  EXPECT_EQ(Pedidos("/cte/cancela"), 0);
  EXPECT_EQ(Pedidos("/cte/consulta"), 0);
  EXPECT_EQ(linhasLog.back().Texto, "CTe 87951 cancelado.");
  EXPECT_EQ(linhasLog.back().Cor, clGreen);
}

// A tick in the CT-e grid posts the row and sets the buttons by the species of the last marked
// CT-e: an electronic one enables all, a conventional one only printing, none disables them;
// a category issued outside the system keeps "Cancela".
TEST_F(CTeCancelamentoTest, AMarkSetsTheButtonsByTheSpeciesOfTheLastMarkedCTe) {
  Autorizado(87961);
  Autorizado(87962);
  Executa("UPDATE NORVA_FIS.CTE SET ESPECIE = 'CT' WHERE ID_CTE = 87962");
  struct Estado {
    bool envia, imprime, cancela, termoVisivel;
  };
  auto estado = [&] {
    return Estado{form->btnEnvia->Enabled(), form->btnImprime->Enabled(), form->btnCancela->Enabled(),
                  form->btnTermoCompromisso->Visible()};
  };
  Estado aposCTe{}, aposCT{}, aposNada{}, aposFora{};
  std::string gravado;
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 1)
      .ToggleCheck("DBTVCte", "SEL")
      .Do([&](TForm&) {
        aposCTe = estado();
        gravado = form->Q_Cte.State() == dsBrowse ? "posted" : "editing";
      })
      .ClickRow("DBTVCte", 2)
      .ToggleCheck("DBTVCte", "SEL")
      .Do([&](TForm&) { aposCT = estado(); })
      .ToggleCheck("DBTVCte", "SEL")
      .ClickRow("DBTVCte", 1)
      .ToggleCheck("DBTVCte", "SEL")
      .Do([&](TForm&) {
        aposNada = estado();
        Executa(
            "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA)\n"
            "VALUES (87962, 'CT DE TERCEIRO', 1)");
        Executa("UPDATE NORVA_FIS.CTE SET ID_CATEGORIA_CTE = 87962 WHERE ID_CTE = 87962");
      })
      .ClickRow("DBTVCte", 2)
      .ToggleCheck("DBTVCte", "SEL")
      .Do([&](TForm&) { aposFora = estado(); })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  EXPECT_EQ(gravado, "posted");
  EXPECT_TRUE(aposCTe.envia && aposCTe.imprime && aposCTe.cancela);
  EXPECT_FALSE(aposCT.envia || aposCT.cancela);
  EXPECT_TRUE(aposCT.imprime);
  EXPECT_FALSE(aposCT.termoVisivel);
  EXPECT_FALSE(aposNada.envia || aposNada.imprime || aposNada.cancela);
  EXPECT_FALSE(aposFora.envia);
  EXPECT_TRUE(aposFora.imprime && aposFora.cancela);
}

// The XML export and the e-mail of the marked CT-e on the CT-e page: a CT-e not authorised
// nor cancelled refuses both; the XML saved under its key; one e-mail per billing address of
// the taker by role, the answer without its "OK,"; a taker without an address gets the red line.
TEST_F(CTeCancelamentoTest, ExportAndMailOfTheMarkedCTe) {
  Autorizado(87971);
  CTe(87972, "P");
  InsereClausulaIn(15, Variant(87972.0));
  Executa(
      "UPDATE NORVA_FIS.CTE SET TOMADOR_PAPEL = 4, ID_ENTIDADE_TOMADOR = 87971,\n"
      "  TOMADOR_RAZAO_SOCIAL = 'ATACADO BOI GORDO LTDA' WHERE ID_CTE = 87971");
  // Row 2 (in processing) comes marked.
  for (const char* botao : {"btnExporta", "btnReenvia"}) {
    SCOPED_TRACE(botao);
    ui.ExpectMessage(std::string(botao) == "btnExporta"
                         ? "A(s) CTe(s) 87972 selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                           "XML de CTes Autorizadas ou Canceladas! "
                         : "Para a(s) cte(s) 87972 selecionada(s) não é permitido envio de email! Somente é permitido "
                           "enviar e-mail de CTes Autorizadas ou Canceladas! ")
        .OfType(mtWarning);
    ui.OnForm("F_eDoc").ClickRow("DBTVCte", 1).ToggleCheck("DBTVCte", "SEL").Click(botao).Close();
    form->gerenciarCTe();
    ui.Verify();
  }
  Executa("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 15 AND NUMERO = 87972");

  const std::string chave = Chave(87971);
  stub.DefineXml(chave, "<cteProc versao=\"4.00\"><CTe>87971</CTe></cteProc>");
  const auto pasta = std::filesystem::temp_directory_path() / ("cte_export_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  ui.ExpectMessage("Deseja realmente Exportar o XML?").Answer(mrYes);
  ui.ExpectDialog().ChooseFolder(pasta.string());
  stub.LimpaPedidos();
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 1)
      .ToggleCheck("DBTVCte", "SEL")
      .Click("btnExporta")
      .Do([&](TForm&) { linhasLog = form->Log.Linhas(); })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  ASSERT_FALSE(linhasLog.empty());
  EXPECT_EQ(linhasLog.back().Texto, "Xml gerado com Sucesso no caminho: " + pasta.string());
  EXPECT_EQ(linhasLog.back().Cor, clGreen);
  std::ifstream f(pasta / (chave + ".xml"));
  std::stringstream conteudo;
  conteudo << f.rdbuf();
  EXPECT_EQ(conteudo.str(), "<cteProc versao=\"4.00\"><CTe>87971</CTe></cteProc>");
  std::filesystem::remove_all(pasta);
  bool agrupado = false;
  for (const auto& p : stub.Pedidos())
    agrupado |= p.Alvo.find("/cte/xml?Grupo=SERRADOURADA&CNPJ=") != std::string::npos &&
                p.Alvo.find("&chavenota=" + chave) != std::string::npos;
  EXPECT_TRUE(agrupado);

  // The taker has no billing address yet: the red line, no request.
  stub.LimpaPedidos();
  ui.ExpectMessage("Deseja reenviar o email da CTe?").Answer(mrYes);
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 1)
      .ToggleCheck("DBTVCte", "SEL")
      .Click("btnReenvia")
      .Do([&](TForm&) { linhasLog = form->Log.Linhas(); })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  EXPECT_EQ(Pedidos("/cte/email"), 0);
  ASSERT_FALSE(linhasLog.empty());
  EXPECT_EQ(linhasLog.back().Texto,
            "Não existe email cadastrado para destinatário: ATACADO BOI GORDO LTDA, cte :87971");
  EXPECT_EQ(linhasLog.back().Cor, clRed);

  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES\n"
      "  (879711, 87971, 'fiscal@boigordo.com.br', 'FA'), (879712, 87971, 'compras@boigordo.com.br', 'CO'),\n"
      "  (879713, 87971, 'financeiro@boigordo.com.br', 'FA')");
  stub.DefineResposta("/cte/email", "OK,Email enviado com sucesso");
  stub.LimpaPedidos();
  ui.ExpectMessage("Deseja reenviar o email da CTe?").Answer(mrYes);
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 1)
      .ToggleCheck("DBTVCte", "SEL")
      .Click("btnReenvia")
      .Do([&](TForm&) { linhasLog = form->Log.Linhas(); })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  std::vector<std::string> enderecos;
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/cte/email") != std::string::npos) {
      enderecos.push_back(p.Campos.at("EmailDestinatario"));
      EXPECT_EQ(p.Campos.at("ChaveNota"), chave);
      EXPECT_EQ(p.Campos.at("Assunto"), "Envio de Conhecimento Transporte Eletrônico CT-e: 87971");
      EXPECT_EQ(p.Campos.at("AnexaPDF"), "1");
    }
  EXPECT_EQ(enderecos, (std::vector<std::string>{"fiscal@boigordo.com.br", "financeiro@boigordo.com.br"}));
  EXPECT_EQ(linhasLog.back().Texto, "Email enviado com sucesso! CTe: 87971 ! Destinatário :ATACADO BOI GORDO LTDA");
  EXPECT_EQ(linhasLog.back().Cor, clGreen);
}

// The DACTE preview: the CT-e in typing go to the conference prints, the electronic ones and
// the manual documents each in their own report, one CT-e a page, the page label "1/" and the
// counter; an authorised CT-e whose PDF cannot be fetched is left out without a message.
TEST_F(CTeCancelamentoTest, PreviewShowsTheConferencePrintsOfTheCTeTheServerHasNot) {
  TReportCapture captura;
  CTe(87981, "D");
  CTe(87982, "D");
  CTe(87983, "D");
  Autorizado(87984);
  for (int id : {87981, 87982, 87983}) InsereClausulaIn(15, Variant(static_cast<double>(id)));
  Executa(
      "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (87983, 'MANUAL', "
      "1)");
  Executa("UPDATE NORVA_FIS.CTE SET ID_CATEGORIA_CTE = 87983 WHERE ID_CTE = 87983");
  Executa(
      "UPDATE NORVA_FIS.CTE SET EMITENTE_RAZAO_SOCIAL = 'FRIGORIFICO SERRA DOURADA LTDA',\n"
      "  PRODUTO_PREDOMINANTE = 'CARNE BOVINA', VALOR_TOTAL_CARGA = 214521.25 WHERE ID_CTE IN (87981, 87982, 87983)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, NFE_CHAVE_ACESSO) VALUES\n"
      "  (879811, 87981, 55, '31261203487152000159550010000045121000871015')");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA_VEICULO, TIPO_RODADO, UF_VEICULO) VALUES\n"
      "  (879821, 87982, 'QRT4E21', '03', 'MG'), (879822, 87982, 'QRT5A10', '00', 'MG')");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_SERVICO_COMPONENTE (ID_CTE_SERVICO_COMPONENTE, ID_CTE, VALOR) VALUES\n"
      "  (879811, 87981, 3000.00)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE)\n"
      "VALUES (879811, 87981, '01', 'PESO BRUTO', 24000)");
  stub.DefineEnderecoPdf("http://127.0.0.1:1/nada.pdf");
  // The manual document and the authorised CT-e come unmarked.
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 3)
      .ToggleCheck("DBTVCte", "SEL")
      .ClickRow("DBTVCte", 4)
      .ToggleCheck("DBTVCte", "SEL")
      .Click("btnPreview")
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  ASSERT_EQ(captura.Previews.size(), 2u);
  const TReportDocument& eletronicos = captura.Previews[0];
  ASSERT_EQ(eletronicos.PageCount(), 2);
  const std::string pagina1 = PageText(eletronicos.Pages[0]);
  const std::string pagina2 = PageText(eletronicos.Pages[1]);
  EXPECT_NE(pagina1.find("DACTE - Documento Auxiliar do Conhecimento de Transporte Eletrônico"), std::string::npos);
  EXPECT_NE(pagina1.find("1/1"), std::string::npos);
  EXPECT_NE(pagina2.find("1/2"), std::string::npos);
  EXPECT_NE(pagina1.find("CHAVE: 31261203487152000159550010000045121000871015 NF 000004512"), std::string::npos)
      << pagina1;
  EXPECT_NE(pagina1.find("TARIFA"), std::string::npos);
  EXPECT_NE(pagina1.find("125,00"), std::string::npos) << "3000.00 over 24 thousand kg";
  EXPECT_NE(pagina1.find("214.521,25"), std::string::npos);
  EXPECT_LT(pagina2.find("Tração"), pagina2.find("Reboque")) << "wheel types descending";
  EXPECT_EQ(pagina2.find("CHAVE: "), std::string::npos);
  const std::string manual = PageText(captura.Previews[1].Pages.at(0));
  EXPECT_NE(manual.find("Conhecimento de Transporte Rodoviário de Cargas"), std::string::npos);
  EXPECT_NE(manual.find("87983"), std::string::npos);
  EXPECT_EQ(Pedidos("/cte/imprime"), 1);
}

// The billing undo of the trip page: refused before anything without the right; with it, the
// marked CT-e in typing unlinked from the trip order.
TEST_F(CTeCancelamentoTest, BillingUndoNeedsTheRightAndUnlinksTheMarkedCTe) {
  CTe(87991, "D");
  Executa("UPDATE NORVA_FIS.CTE SET ID_CTE_VIAGEM = 87991 WHERE ID_CTE = 87991");
  Executa("UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO SET ID_CTE_VIAGEM = 87991 WHERE ID_CTE = 87991");
  Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 87991)");
  Executa(
      "INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CTE_PERMITIR_FATURAR)\n"
      "VALUES (87991, 'EXPEDICAO', :USUARIO, 0)",
      {{"USUARIO", Variant(Trim(UsuarioBanco()))}});
  ui.ExpectMessage(
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\""
        " sub-aba \"CTe\". Por Favor Verifique!")
      .OfType(mtWarning);
  ui.OnForm("F_eDoc").Click("btnDesfazerManifestacao").Close();
  form->gerenciarViagem();
  ui.Verify();
  EXPECT_EQ(Coluna(87991, "(SELECT COUNT(*) FROM NORVA_FIS.CTE_VIAGEM_PEDIDO V WHERE V.ID_CTE = 87991)"), "1");

  Executa("UPDATE NORVA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 1 WHERE CODIGO_FUNCIONARIO = 87991");
  ui.ExpectMessage("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?").Answer(mrYes);
  ui.ExpectMessage("Processamento Concluído!").OfType(mtInformation);
  ui.OnForm("F_eDoc").Click("btnDesfazerManifestacao").Close();
  form->gerenciarViagem();
  ui.Verify();
  EXPECT_EQ(Coluna(87991, "(SELECT COUNT(*) FROM NORVA_FIS.CTE_VIAGEM_PEDIDO V WHERE V.ID_CTE = 87991)"), "0");
  EXPECT_EQ(Coluna(87991, "SITUACAO"), "D");
}

// The trip page's observations: nothing marked or a CT-e not in typing refuses; a CT-e in typing
// opens the dialog on its observations.
TEST_F(CTeCancelamentoTest, TripObservationsOnlyOfCTeInTyping) {
  CTe(87995, "D");
  CTe(87996, "P");
  ui.ExpectMessage("Selecione um conhecimento para prosseguir!").OfType(mtWarning);
  EXPECT_THROW(form->validarSelecaoObservacaoCTe(Selecao(*form, {})), EAbort);
  ui.ExpectMessage("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!")
      .OfType(mtWarning);
  EXPECT_THROW(form->validarSelecaoObservacaoCTe(Selecao(*form, {87995, 87996})), EAbort);
  ui.Verify();

  Executa("UPDATE NORVA_FIS.CTE SET ID_CTE_VIAGEM = 87995 WHERE ID_CTE IN (87995, 87996)");
  Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 87995)");
  double aberto = 0;
  RegistraEntrada("TF_eDocObservacao", [&](const TArgumentosChamada&) -> TForm* {
    aberto = form->Q_Observacoes.ParamByName("ID_CTE").AsFloat();
    return nullptr;
  });
  // Both rows come marked (typing and processing): the one in processing is unticked.
  ui.OnForm("F_eDoc").ClickRow("DBTVViagem", 2).ToggleCheck("DBTVViagem", "SEL").Click("btnObservacoesViagem").Close();
  form->gerenciarViagem();
  ui.Verify();
  RemoveEntrada("TF_eDocObservacao");
  EXPECT_EQ(aberto, 87995);
}

// The commitment term: refused without the document parameter; with it and no load row marked
// nothing is printed.
TEST_F(CTeCancelamentoTest, CommitmentTermNeedsItsDocumentParameter) {
  int chamadas = 0;
  RegistraEntrada("TF_ImprimeDocumento", [&](const TArgumentosChamada&) -> TForm* {
    ++chamadas;
    return nullptr;
  });
  Executa("INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1) ON CONFLICT DO NOTHING");
  Executa("UPDATE NORVA_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = NULL WHERE CODIGO_EMPRESA = 1");
  form->Q_ParametrosVendas.Close();
  form->Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  form->Q_ParametrosVendas.Open();
  ui.ExpectMessage(
        "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais "
        "aba Faturamento. Verifique!")
      .OfType(mtWarning);
  EXPECT_THROW(form->btnTermoCompromissoClick(nullptr), EAbort);
  ui.Verify();
  Executa("UPDATE NORVA_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = 86001 WHERE CODIGO_EMPRESA = 1");
  form->Q_ParametrosVendas.Close();
  form->Q_ParametrosVendas.Open();
  form->btnTermoCompromissoClick(nullptr);
  EXPECT_EQ(chamadas, 0);
  RemoveEntrada("TF_ImprimeDocumento");
}

// The fuel orders of the marked CT-e's trip: only the open ones (not cancelled, without a
// goods-receipt note), the issuer, station, vehicle, fuel, driver and manager; none left warns.
TEST_F(CTeCancelamentoTest, FuelOrdersOfTheTripsOfTheMarkedCTe) {
  TReportCapture captura;
  CTe(87997, "A");
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, UF, ENDERECO,\n"
      "  NUMERO, BAIRRO, CIDADE, FONE) VALUES\n"
      "  (879971, 'FRIGORIFICO SERRA DOURADA LTDA', 'J', '03487152000159', '7021234560012', 'MG',\n"
      "   'RODOVIA BR-050 KM 12', 'SN', 'DISTRITO INDUSTRIAL', 'UBERLANDIA', '3432101000'),\n"
      "  (879972, 'MARCOS GERENTE DE FROTA', 'F', '11122233396', NULL, 'MG', NULL, NULL, NULL, NULL, NULL)");
  Executa(
      "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CIDADE, UF)\n"
      "VALUES (879971, 'POSTO TREVO LTDA', 'ARAGUARI', 'MG')");
  Executa("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (879971, 'OLEO DIESEL S10')");
  Executa(
      "INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, CODIGO_MATERIAL)\n"
      "VALUES (879971, 'QRT4E21', 879971)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA, ID_EMITENTE, CODIGO_VEICULO)\n"
      "VALUES (87997, 1, 879971, 879971)");
  Executa("UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO SET ID_CTE_VIAGEM = 87997 WHERE ID_CTE = 87997");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VIAGEM_MOTORISTA (ID_CTE_VIAGEM_MOTORISTA, ID_CTE_VIAGEM, NOME, CPF) VALUES\n"
      "  (879972, 87997, 'PEDRO RESERVA', '98765432100'), (879971, 87997, 'JOSE APARECIDO DA SILVA', '12345678909')");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, CODIGO_ORDEM_ABASTECIMENTO,\n"
      "  ID_CTE_VIAGEM, CODIGO_FORNECEDOR, ID_ENTIDADE_GERENTE, COMPLETAR_TANQUE, QUANTIDADE, DATA_CANCELAMENTO,\n"
      "  SEQUENCIAL_NOTA_ENTRADA) VALUES\n"
      "  (879971, 5501, 87997, 879971, 879972, 1, NULL, NULL, NULL),\n"
      "  (879972, 5502, 87997, 879971, 879972, 0, 350, NULL, NULL),\n"
      "  (879973, 5503, 87997, 879971, 879972, 0, 100, CURRENT_DATE, NULL),\n"
      "  (879974, 5504, 87997, 879971, 879972, 0, 100, NULL, 12345)");
  Selecao(*form, {87997});
  form->PageControl1->SetActivePage(form->TabSheetCTe);
  form->Q_Cte.Close();
  InsereClausulaIn(15, Variant(87997.0));
  form->Q_Cte.Open();
  form->Q_Cte.Edit();
  form->Q_Cte.FieldByName("SEL").SetAsInteger(1);
  form->Q_Cte.Post();
  form->previewAbastecimentoViagem(false);
  ASSERT_EQ(captura.Previews.size(), 1u);
  const std::string texto = PageText(captura.Previews[0].Pages.at(0));
  for (const char* parte :
       {"ORDEM DE ABASTECIMENTO", "5501", "COMPLETAR O TANQUE", "5502", "350 LITROS", "POSTO TREVO LTDA",
        "ARAGUARI - MG", "QRT4E21", "OLEO DIESEL S10", "Motorista: JOSE APARECIDO DA SILVA", "CPF: 123.456.789-09",
        "MARCOS GERENTE DE FROTA", "CNPJ: 03.487.152/0001-59 Insc. Estadual: ",
        "RODOVIA BR-050 KM 12, SN, DISTRITO INDUSTRIAL, UBERLANDIA - MG.", "Fone: 3432101000"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  EXPECT_EQ(texto.find("5503"), std::string::npos);
  EXPECT_EQ(texto.find("5504"), std::string::npos);
  form->previewAbastecimentoViagem(true);
  EXPECT_EQ(captura.PrintJobs.size(), 1u);

  Executa("UPDATE NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = 1 WHERE ID_CTE_VIAGEM = 87997");
  ui.ExpectMessage("Não foi Encontrado Dados para a Impressão!").OfType(mtWarning);
  form->previewAbastecimentoViagem(false);
  ui.Verify();
}

// The freight letters of the marked CT-e: an unauthorised normal-mode CT-e warned and left out;
// a new letter recorded and output first, with its CIOT texts; the question names only the
// letter printed before, and No outputs nothing more; without the second-copy right the reprint
// comes at once marked "Sem Valor" and uncounted; Yes with the draft box cleared counts it.
TEST_F(CTeCancelamentoTest, FreightLettersCountEveryPrintAndAskBeforeAReprint) {
  TReportCapture captura;
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, CIDADE, UF)\n"
      "VALUES (879301, 'TRANSPORTES RIO PARANAIBA LTDA', 'J', '22333444000155', 'ARAGUARI', 'MG')");
  Executa(
      "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (879301, 'TRANSPORTES "
      "RIO PARANAIBA LTDA', 879301)");
  for (int id : {87931, 87932, 87933}) {
    Autorizado(id);
    Executa(
        "UPDATE NORVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 879301, SUBCONTRATADO_ADIANTAMENTO = 100,\n"
        "  EMITENTE_RAZAO_SOCIAL = 'FRIGORIFICO SERRA DOURADA LTDA' WHERE ID_CTE = :ID",
        {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE (ID_CTE_CARTA_FRETE, ID_CTE, TOTAL_SUBCONTRATACAO,\n"
        "  VALOR_SUBCONTRATACAO, OUTROS_DESCONTOS) VALUES (:ID, :ID, 1000, 950, 99)",
        {{"ID", N(id)}});
    Executa(
        "UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO SET VALOR_INSS_SUBCONTRATADO = 10, VALOR_SEST_SENAT_SUBCONTRATADO = 5,\n"
        "  CARTA_FRETE_PEDAGIO_VALOR = 20, VALOR_IRRF_SUBCONTRATADO = 15, CARTA_FRETE_SEGURO_VALOR = 50\n"
        " WHERE ID_CTE = :ID",
        {{"ID", N(id)}});
  }
  Executa("UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '123456789012' WHERE ID_CTE = 87931");
  Executa("UPDATE NORVA_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = 87933");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)\n"
      "VALUES (879320, 87932, 'outro', LOCALTIMESTAMP(0))");
  Executa("INSERT INTO NORVA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES (:USUARIO)",
          {{"USUARIO", Variant(Trim(UsuarioBanco()))}});
  auto impressoes = [](int id) {
    return Consulta("SELECT COUNT(*) FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = :ID",
                    {{"ID", N(id)}})
        ->Fields(0)
        .AsInteger();
  };
  auto marca = [&] {
    form->PageControl1->SetActivePage(form->TabSheetCTe);
    form->Q_Cte.Close();
    form->Q_Cte.Open();
    for (form->Q_Cte.First(); !form->Q_Cte.Eof(); form->Q_Cte.Next()) {
      form->Q_Cte.Edit();
      form->Q_Cte.FieldByName("SEL").SetAsInteger(1);
      form->Q_Cte.Post();
    }
  };
  marca();
  ui.ExpectMessage("O CT-e 87933 Não esta com situação Autorizada! Por favor Verifique.").OfType(mtWarning);
  std::string pergunta;
  ui.OnForm("MessageDlgComCaixa")
      .Do([&](TForm& f) {
        pergunta = static_cast<TLabel*>(f.FindComponent("Texto"))->Caption();
        EXPECT_EQ(f.Caption(), "Reimpressão de Carta frete");
        EXPECT_TRUE(static_cast<TCheckBox*>(f.FindComponent("Caixa"))->Checked());
      })
      .Click("Nao");
  form->imprimeCartaFrete(false);
  ui.Verify();
  EXPECT_EQ(pergunta, "Carta Frete  Nº [187932] já impressa.\nDeseja reimprimir?");
  EXPECT_EQ(impressoes(87931), 1);
  EXPECT_EQ(impressoes(87932), 1);
  EXPECT_EQ(impressoes(87933), 0);
  ASSERT_EQ(captura.Previews.size(), 1u);
  std::string carta = PageText(captura.Previews[0].Pages.at(0));
  for (const char* parte : {"CONTRATO DE TRANSPORTES", "RODOVIÁRIO DE BENS", "REGISTRO NO CIOT: 123456789012",
                            "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS", "0000000187931",
                            "TRANSPORTES RIO PARANAIBA LTDA", "800,00", "ADIANTAMENTO DE FRETE", "MOTORISTA"})
    EXPECT_NE(carta.find(parte), std::string::npos) << parte << "\n" << carta;
  EXPECT_EQ(carta.find("Sem Valor"), std::string::npos);

  // The goods-receipt note of each printed letter, once.
  form->geraNotaEntradaCartaFrete();
  form->geraNotaEntradaCartaFrete();
  EXPECT_EQ(Consulta("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 87931")
                ->Fields(0)
                .AsInteger(),
            1);
  EXPECT_EQ(Consulta("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 87932")
                ->Fields(0)
                .AsInteger(),
            1)
      << "the reprinted letter without a note gets one";

  // Without the second-copy right: the reprint at once, "Sem Valor", no print row.
  Executa("DELETE FROM NORVA_FIS.PARAMETROS_USUARIO_2VIA");
  Executa("UPDATE NORVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 87933");
  Executa("UPDATE NORVA_FIS.CTE_CARTA_FRETE_EMISSAO SET ID_CTE_CARTA_FRETE = ID_CTE_CARTA_FRETE");
  marca();
  Executa(
      "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)\n"
      "VALUES (879330, 87933, 'outro', LOCALTIMESTAMP(0))");
  form->imprimeCartaFrete(false);
  ASSERT_EQ(captura.Previews.size(), 2u);
  EXPECT_EQ(captura.Previews[1].PageCount(), 3);
  const std::string reimpressa = PageText(captura.Previews[1].Pages.at(1));
  EXPECT_NE(reimpressa.find("Sem Valor"), std::string::npos);
  EXPECT_NE(reimpressa.find("CARTA FRETE"), std::string::npos);
  EXPECT_NE(reimpressa.find("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), std::string::npos);
  EXPECT_EQ(impressoes(87931) + impressoes(87932) + impressoes(87933), 3);

  // With the right, Yes and the draft box cleared: every reprinted letter counted, no marks.
  Executa("INSERT INTO NORVA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES (:USUARIO)",
          {{"USUARIO", Variant(Trim(UsuarioBanco()))}});
  marca();
  ui.OnForm("MessageDlgComCaixa").Click("Caixa").Click("Sim");
  form->imprimeCartaFrete(true);
  ui.Verify();
  EXPECT_EQ(impressoes(87931) + impressoes(87932) + impressoes(87933), 6);
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
}

}  // namespace

namespace {

// The print of the CT-e page: authorised, cancelled and contingency CT-e go to the server's own
// default printer, a CT-e in typing of the normal mode is listed as not printed; nothing marked
// refuses; a server exception ends the run in the error box with the buttons back on.
TEST_F(CTeCancelamentoTest, PrintSendsThePrintableMarkedCTeToTheServersPrinter) {
  Autorizado(87961);
  Autorizado(87962);
  Executa("UPDATE NORVA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = 87962");
  CTe(87963, "D");
  CTe(87964, "D");
  Executa("UPDATE NORVA_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = 87964");
  for (int id : {87963, 87964}) InsereClausulaIn(15, Variant(static_cast<double>(id)));
  const auto imprime = [&](std::initializer_list<int> linhas) {
    stub.LimpaPedidos();
    auto& script = ui.OnForm("F_eDoc");
    for (int linha : linhas) script.ClickRow("DBTVCte", linha).ToggleCheck("DBTVCte", "SEL");
    script.Click("btnImprime").Do([&](TForm&) { EXPECT_TRUE(form->btnImprime->Enabled()); }).Close();
    form->gerenciarCTe();
    ui.Verify();
  };

  // Rows 3 and 4 (in typing) come marked; the clerk marks the authorised and the cancelled one.
  ui.ExpectMessage(
        "Os Documentos 87963 não serão impressos pois não se encontram Autorizados, Cancelados ou "
        "Denegados!\rOS outros Documentos Selecionados foram impressos!")
      .OfType(mtWarning);
  imprime({1, 2});
  std::vector<std::string> alvos;
  for (const auto& p : stub.Pedidos())
    if (p.Alvo.find("/cte/imprime") != std::string::npos) alvos.push_back(p.Alvo);
  std::vector<std::string> esperados;
  for (int id : {87961, 87962, 87964})
    esperados.push_back("/ManagerAPIWeb/cte/imprime?ChaveNota=" + Chave(id) +
                        "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
  EXPECT_EQ(alvos, esperados);

  ui.ExpectMessage("Documentos impressos na impressora padrão!").OfType(mtInformation);
  imprime({3});
  EXPECT_EQ(Pedidos("/cte/imprime"), 1);

  ui.ExpectMessage(
        "Os Documentos 87963 não serão impressos pois não se encontram Autorizados, Cancelados ou "
        "Denegados!")
      .OfType(mtWarning);
  imprime({4});
  EXPECT_EQ(Pedidos("/cte/imprime"), 0);

  // With nothing marked the grid leaves the buttons off; the command itself refuses too.
  stub.LimpaPedidos();
  ui.ExpectMessage("Nenhum Documento Selecionado para ser Impresso!").OfType(mtWarning);
  ui.OnForm("F_eDoc")
      .ClickRow("DBTVCte", 3)
      .ToggleCheck("DBTVCte", "SEL")
      .ClickRow("DBTVCte", 4)
      .ToggleCheck("DBTVCte", "SEL")
      .Do([&](TForm&) {
        EXPECT_FALSE(form->btnImprime->Enabled());
        EXPECT_THROW(form->imprimeFacade(), EAbort);
        EXPECT_TRUE(form->btnImprime->Enabled());
      })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  EXPECT_EQ(Pedidos("/cte/imprime"), 0);

  // The first answer is an exception: the run stops there, no closing box.
  stub.DefineFalha("/cte/imprime", TFalhaStub::Excecao);
  ui.ExpectMessageContaining("Falha programada no servidor");
  imprime({1, 2});
  EXPECT_EQ(Pedidos("/cte/imprime"), 1);
}

}  // namespace
