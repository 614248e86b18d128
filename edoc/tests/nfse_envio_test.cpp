// The NFS-e page worked the way a clerk works it, against the document-server stub: the RPS text
// of a service note compared byte for byte with hand-written files (edoc/tests/golden) in the
// general and the own layout, the batch the server receives and each answer line turned into the
// note's situation (the key dialog preset with the note the server names), and the e-mails.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/operacoes/operacoes_nfse.h"
#include "edoc/testing/document_server_stub.h"
#include "edoc/tests/respostas_hostis.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

Variant N(double v) { return Variant(v); }

std::string Golden(const std::string& nome) {
  std::ifstream f(std::filesystem::path(EDOC_GOLDEN_DIR) / nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The first line where the composed text leaves the golden one, or "" when they are equal.
std::string PrimeiraDiferenca(const std::string& obtido, const std::string& esperado) {
  if (obtido == esperado) return {};
  std::istringstream a(obtido), b(esperado);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool ta = static_cast<bool>(std::getline(a, la)), tb = static_cast<bool>(std::getline(b, lb));
    if (!ta && !tb) return "differ only in line ends";
    if (la != lb || ta != tb)
      return "line " + std::to_string(n) + ": got [" + (ta ? la : "<end>") + "] want [" + (tb ? lb : "<end>") + "]";
  }
}

class NFSeEnvioTest : public testing::Test {
protected:
  NFSeEnvioTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', UF = 'MG', CIDADE = 'UBERLANDIA',\n"
        "  RAZAO_SOCIAL = 'FRIGORIFICO SERRA DOURADA LTDA', CODIGO_MUNICIPIO = '3170206',\n"
        "  INSCRICAO_MUNICIPAL = '0012345', EMAIL_FINANCEIRO = 'financeiro@serradourada.com.br'\n"
        " WHERE CODIGO_EMPRESA = 1");
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, PERMITE_CONTIGENCIA_FSDA, "
        "IMPRIME_DOCUMENTO_PDF)\n"
        "VALUES (1, 1, 0, 0) ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 1");
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFE)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', 'SEFAZ fora do ar;', "
        "'4.00', 1)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 1",
        {{"PORTA", N(stub.Porta())}});
    Executa(
        "UPDATE NORVA.CONFIG_NORVA SET NFSE_LAYOUT_PROPRIO_MUNICIPIO = 'PALMAS', NFSE_LAYOUT_PROPRIO_NOME = 'Palmas',\n"
        "  NFSE_LAYOUT_PROPRIO_NOME_UF = 'PalmasTO'");
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, INSCRICAO_MUNICIPAL)\n"
        "VALUES (87801, 'CASA DE CARNES PAULISTA LTDA', 'J', '3344556')");
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES\n"
        "  (878011, 87801, 'FA', 'fiscal@casadecarnes.com.br'), (878012, 87801, 'FA', 'compras@casadecarnes.com.br'),\n"
        "  (878013, 87801, 'CP', 'diretoria@casadecarnes.com.br')");
    Executa(
        "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, ENDERECO, ENDERECO_COBRANCA)\n"
        "VALUES (87801, 87801, 'RUA DAS FLORES, 120', 'CAIXA POSTAL 4410')");
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  // A service note of company 1 to the butcher's shop in São Paulo with two service items and
  // `titulos` receivable titles of 2.020,00 each.
  static void Nota(int id, const std::string& situacao, int titulos = 0) {
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, EMITENTE, FORMA_EMISSAO,\n"
        "  TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, ENTIDADE, RAZAO_SOCIAL,\n"
        "  ID_ENTIDADE_DEST, NOME_DEST, LOGRADOURO_DEST, NUMERO_DEST, MUNICIPIO_DEST, CODIGO_MUNICIPIO_DEST, UF_DEST,\n"
        "  PAIS_DEST, TELEFONE_DEST, CEP_DEST, BAIRRO_DEST, CNPJ_CPF_DEST, INSCRICAO_ESTADUAL_DEST, TIPO_DEST,\n"
        "  VALOR_TOTAL, ORIGEM, DATA_CRIACAO)\n"
        "VALUES (:ID, 1, :SITUACAO, 1, 1, 1, :NUMERO, '1', TIMESTAMP '2026-12-18 09:30:00', 87801,\n"
        "  'CASA DE CARNES PAULISTA LTDA', 87801, 'CASA DE CARNES PAULISTA LTDA', 'RUA DAS FLORES', '120',\n"
        "  'SAO PAULO', '3550308', 'SP', 'BRASIL', '1133224455', '03102000', 'MOOCA', '61585865000151',\n"
        "  '110042490114', 'J', 6060.00, 'F', LOCALTIMESTAMP + :ID * INTERVAL '1 second')",
        {{"ID", N(id)}, {"SITUACAO", Variant(situacao)}, {"NUMERO", N(id % 100000)}});
    const Variant s(id * 10.0);
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA,\n"
        "  CODIGO_ATIVIDADE_SERVICO, OBSERVACOES_CORPO)\n"
        "VALUES (:S, :ID, 1, '0107', 'Servico de abate sob contrato 55/2026')",
        {{"S", s}, {"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,\n"
        "  QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, BASE_CALCULO_COFINS,\n"
        "  ALIQUOTA_PERCENTUAL_COFINS, ALIQUOTA_PERCENTUAL_CSLL, ALIQUOTA_PERCENTUAL_IRRF,"
        " ALIQUOTA_PERCENTUAL_INSS, ALIQUOTA_PERCENTUAL_ISS) VALUES\n"
        "  (:S * 10 + 1, :S, 'ABATE DE BOVINOS', 120, 45.5, 5460, 5460, 0.65, 5460, 3, 1, 1.5, 0, 2.5),\n"
        "  (:S * 10 + 2, :S, 'DESOSSA', 30, 20, 600, 600, 0.65, 600, 3, 1, 1.5, 0, 5)",
        {{"S", s}});
    Executa(
        "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CFOP) VALUES\n"
        "  (:ID * 10 + 1, :ID, 1, '5932'), (:ID * 10 + 2, :ID, 2, '5933')",
        {{"ID", N(id)}});
    for (int t = 1; t <= titulos; ++t) {
      const Variant titulo(id * 10.0 + t);
      Executa(
          "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE,\n"
          "  NUMERO_TITULO, DATA_VENCIMENTO, VALOR)\n"
          "VALUES (:T, 1, 87801, :NUMERO, DATE '2026-12-18' + 30 * :N, 2020.00)",
          {{"T", titulo}, {"NUMERO", Variant(std::to_string(id % 100000) + "-" + std::to_string(t))}, {"N", N(t)}});
      Executa(
          "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)\n"
          "VALUES (:T, :S)",
          {{"T", titulo}, {"S", s}});
    }
  }

  // The page over these notes.
  static void Pagina(std::initializer_list<int> ids) {
    LimpaClausulaIn(87800);
    for (int id : ids) InsereClausulaIn(87800, N(id));
  }

  static std::string Situacao(int id) {
    auto q = Consulta("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    return Texto(*q, "SITUACAO");
  }

  std::vector<TPedidoStub> Pedidos(const std::string& fim) const {
    std::vector<TPedidoStub> r;
    for (const auto& p : stub.Pedidos()) {
      const std::string caminho = p.Alvo.substr(0, p.Alvo.find('?'));
      if (caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0)
        r.push_back(p);
    }
    return r;
  }

  bool Registrou(const std::string& texto, TColor cor) const {
    for (const auto& l : linhas)
      if (l.Texto == texto && l.Cor == cor) return true;
    return false;
  }

  // The page opened on the notes, `passo` run while it shows, the log kept, the form closed.
  void NaPagina(std::function<void()> passo) {
    ui.OnForm("F_eDoc")
        .Do([&](TForm&) {
          stub.LimpaPedidos();
          passo();
          log = form->Log.Texto();
          linhas = form->Log.Linhas();
        })
        .Close();
    form->gerenciarNFSe(87800);
    ui.Verify();
  }

  // The RPS text of one note, composed on the open page.
  std::string Rps(int id) {
    std::string texto;
    NaPagina([&] {
      TNFe nfse;
      nfse.id_nota = id;
      form->NFSe().gerarNFSe(nfse);
      texto = nfse.NFe.Text();
    });
    auto gravado =
        Consulta("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    EXPECT_EQ(Texto(*gravado, "ARQUIVO_TX2"), texto) << "the text is stored in the note";
    return texto;
  }

  static void LayoutProprio() { Executa("UPDATE NORVA_FIS.EMPRESA SET CIDADE = 'PALMAS' WHERE CODIGO_EMPRESA = 1"); }

  std::string log;
  std::vector<TLinhaLog> linhas;
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

// ---- RPS text ----------------------------------------------------------------------------------

// Without titles the print data is the observation alone (the blank in front trimmed away); the
// taker's two billing addresses go with ";".
TEST_F(NFSeEnvioTest, GeneralLayoutWithoutTitlesMatchesItsGoldenText) {
  Nota(87801, "D");
  Pagina({87801});
  EXPECT_EQ(PrimeiraDiferenca(Rps(87801), Golden("nfse_geral_sem_titulos.tx2")), "");
}

// Three titles: the print data names the highest title, the total, "Parcelado", the total in
// words and the billing address; homologation writes the provider's inscription 555555.
TEST_F(NFSeEnvioTest, GeneralLayoutWithThreeTitlesInHomologationMatchesItsGoldenText) {
  Executa("UPDATE NORVA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2 WHERE CODIGO_EMPRESA = 1");
  Nota(87802, "D", 3);
  Pagina({87802});
  EXPECT_EQ(PrimeiraDiferenca(Rps(87802), Golden("nfse_geral_tres_titulos.tx2")), "");
}

// The own layout with one title: its due date in the print data, no invoice block, one service
// block per item and the e-mail lines after them.
TEST_F(NFSeEnvioTest, OwnLayoutWithOneTitleMatchesItsGoldenText) {
  LayoutProprio();
  Nota(87803, "D", 1);
  Pagina({87803});
  EXPECT_EQ(PrimeiraDiferenca(Rps(87803), Golden("nfse_proprio_um_titulo.tx2")), "");
}

// Three titles give three invoice blocks; homologation's inscription 555555.
TEST_F(NFSeEnvioTest, OwnLayoutWithThreeTitlesInHomologationMatchesItsGoldenText) {
  LayoutProprio();
  Executa("UPDATE NORVA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2 WHERE CODIGO_EMPRESA = 1");
  Nota(87804, "D", 3);
  Pagina({87804});
  EXPECT_EQ(PrimeiraDiferenca(Rps(87804), Golden("nfse_proprio_tres_titulos.tx2")), "");
}

// Without titles the own layout writes no print data; without addresses, no e-mail lines.
TEST_F(NFSeEnvioTest, OwnLayoutWithoutTitlesOrAddressesWritesNeither) {
  LayoutProprio();
  Executa("DELETE FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 87801");
  Nota(87805, "D");
  Pagina({87805});
  const std::string texto = Rps(87805);
  EXPECT_EQ(texto.find("DADOSIMPRESSAO"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("EmailDestinatario="), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Assunto="), std::string::npos) << texto;
  EXPECT_EQ(texto.find("INCLUIRFATURA"), std::string::npos) << texto;
}

// ---- Send --------------------------------------------------------------------------------------

// A batch of three: the header of the general layout, each note in processing before the post;
// an accepted line asks for the key preset with the note the server names for its handle (not
// the batch's last), the server resolves it and its state is written; a handle the server names
// no note for presets the batch's last; a line saying the RPS exists already (any case) opens no
// dialog and is looked up by its RPS and series, "PENDENTE" discarding it at the server and
// setting the note to typing.
TEST_F(NFSeEnvioTest, SendHandlesEachAnswerLineAndPresetsTheKeyDialogWithTheServersNote) {
  for (int id : {87811, 87812, 87813}) Nota(id, "D");
  Pagina({87811, 87812, 87813});
  stub.DefineResposta("/nfse/envia",
                      "H-87811|Lote recebido\r\n"
                      "EXCEPTION|ESPDMANNFSEJAEXISTE|Já existe NFS-e para o rps(87812) e série(1)\r\n"
                      "H-SEM-NOTA|Lote recebido\r\n");
  stub.DefineDocumento("Filtro=handle=H-87811",
                       "2026000811|87811|Nota autorizada|AUTORIZADA|S|||18/12/2026 10:00:00|87811|1|");
  stub.DefineDocumento("Filtro=handle=H-SEM-NOTA", "NENHUM");
  stub.DefineDocumento("nrps=87812+and+serie=1", "|87812||PENDENTE|N||||87812|1|");
  stub.DefineDocumento("+and+idintegracao=87812", "H-87812");
  std::vector<std::string> presets;
  for (int i = 0; i < 2; ++i)
    ui.OnForm("F_eDocSetaChaveNFSe")
        .Do([&](TForm& f) { presets.push_back(static_cast<TF_eDocSetaChaveNFSe&>(f).edNFSe->Text()); })
        .Close();
  NaPagina([&] { UserInput::Click(*form->btnEnvia); });

  EXPECT_EQ(presets, (std::vector<std::string>{"87811", "87813"}));
  const auto envios = Pedidos("/nfse/envia");
  ASSERT_EQ(envios.size(), 1u);
  const std::string lote = envios[0].Campos.at("arquivo");
  EXPECT_EQ(lote.rfind("formato=tx2\npadrao=TecnoNFSe\nnomecidade=UBERLANDIA\nINCLUIRRPS\n", 0), 0u)
      << lote.substr(0, 120);
  EXPECT_EQ(Situacao(87811), "A");
  EXPECT_EQ(Situacao(87812), "D");
  EXPECT_EQ(Situacao(87813), "P");
  const auto resolves = Pedidos("/nfse/resolve");
  ASSERT_EQ(resolves.size(), 2u);
  EXPECT_EQ(resolves[0].Campos.at("Handle"), "H-87811");
  EXPECT_EQ(resolves[0].Campos.at("NomeCidade"), "PalmasTO");
  EXPECT_EQ(resolves[1].Campos.at("Handle"), "H-SEM-NOTA");
  const auto descartes = Pedidos("/nfse/descarta");
  ASSERT_EQ(descartes.size(), 1u);
  EXPECT_EQ(descartes[0].Campos.at("handle"), "H-87812");
  EXPECT_EQ(descartes[0].Campos.at("NomeCidade"), "Palmas");
  EXPECT_NE(log.find("NFSe 87813 adicionada ao lote."), std::string::npos) << log;
}

// The own-layout municipality's batch has no "padrao=" line. An answer whose first line begins
// with the delimiter names no RPS: one red line with it, no dialog, every note left in processing.
TEST_F(NFSeEnvioTest, AnAnswerBeginningWithTheDelimiterLeavesTheNotesInProcessing) {
  LayoutProprio();
  for (int id : {87821, 87822}) Nota(id, "D");
  Pagina({87821, 87822});
  stub.DefineResposta("/nfse/envia", "|Servidor da prefeitura indisponível\r\nH-87822|Lote recebido");
  NaPagina([&] { UserInput::Click(*form->btnEnvia); });
  const auto envios = Pedidos("/nfse/envia");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Campos.at("arquivo").rfind("formato=tx2\nnomecidade=PALMAS\nINCLUIRRPS\n", 0), 0u);
  EXPECT_EQ(Situacao(87821), "P");
  EXPECT_EQ(Situacao(87822), "P");
  EXPECT_TRUE(Registrou("|Servidor da prefeitura indisponível", clRed)) << log;
  EXPECT_TRUE(Pedidos("/nfse/resolve").empty());
  EXPECT_TRUE(Pedidos("/nfse/consulta").empty());
}

// ---- Hostile answers ---------------------------------------------------------------------------

// The shared table in the NFS-e's fields: the integration id stands in the key's place, and an
// answer without a return code authorises with the protocol "0" for the code-0 case.
std::vector<TRespostaHostil> HostisNFSe() {
  auto casos = RespostasHostis("2026000811", "18/12/2026 10:00:00", "nfeProc", "87999");
  for (auto& c : casos) {
    // No NFS-e XML is taken from an answer: each such case is refused whole.
    if (c.fazXml) {
      c.xml = c.fazXml("31261203487152000159550010000879991000879990");
      c.fazXml = {};
      c.mensagem = "XML do retorno";
    }
    if (std::string(c.caso) == "other key") c.mensagem = "outra nota (código de integração 87999)";
    if (std::string(c.caso) == "code 0") {
      c.protocolo = "0";
      c.mensagem = "número do protocolo";
    }
  }
  return casos;
}

std::string LinhaNFSe(const TRespostaHostil& c, int id) {
  if (!c.linha.empty()) return c.linha;
  const std::string n = std::to_string(id);
  return c.protocolo + "|" + ChaveDoCaso(c, n) + "|Nota autorizada|AUTORIZADA|S|||" + c.data + "|" + n + "|1||" +
         (c.xml.empty() ? "" : "XMLDEST: " + c.xml);
}

// A hostile server's answers about an NFS-e, as the send reads them (the consult by the handle
// its batch answer names) and as the resolve does (the consult by integration id): none changes
// the note, which stays in processing, and a red line says what was refused.
TEST_F(NFSeEnvioTest, HostileAnswersToTheSendAndTheResolveChangeNoNote) {
  Nota(87999, "P");  // the note the other key's answers name
  int id = 88600;
  for (const TRespostaHostil& c : HostisNFSe()) {
    SCOPED_TRACE(c.caso);
    const auto Avisado = [&] {
      for (const auto& l : linhas)
        if (l.Cor == clRed && l.Texto.find(c.mensagem) != std::string::npos) return l.Texto.size() < 4000;
      return false;
    };
    // Send.
    ++id;
    Nota(id, "D");
    Pagina({id});
    const std::string handle = "H-" + std::to_string(id);
    stub.DefineResposta("/nfse/envia", handle + "|Lote recebido");
    stub.DefineDocumento("Filtro=handle=" + handle, LinhaNFSe(c, id));
    ui.OnForm("F_eDocSetaChaveNFSe").Close();
    NaPagina([&] { UserInput::Click(*form->btnEnvia); });
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_TRUE(Avisado()) << log.substr(0, 2000);
    // Resolve.
    ++id;
    Nota(id, "P");
    Pagina({id});
    stub.DefineDocumento("Filtro=idintegracao=" + std::to_string(id), LinhaNFSe(c, id));
    NaPagina([&] { UserInput::Click(*form->btnResolve); });
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_TRUE(Avisado()) << log.substr(0, 2000);
    auto nota =
        Consulta("SELECT NUMERO_PROTOCOLO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    EXPECT_TRUE(nota->Fields(0).IsNull());
  }
  EXPECT_EQ(Situacao(87999), "P");
}

// Only typed notes are sent: a note in processing refuses the send and nothing goes out.
TEST_F(NFSeEnvioTest, SendRefusesANoteInProcessing) {
  Nota(87831, "D");
  Nota(87832, "P");
  Pagina({87831, 87832});
  ui.ExpectMessage(
        "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
        "Processamento.")
      .OfType(mtWarning);
  NaPagina([&] { UserInput::Click(*form->btnEnvia); });
  EXPECT_TRUE(Pedidos("/nfse/envia").empty());
  EXPECT_EQ(Situacao(87831), "D");
}

// ---- E-mail ------------------------------------------------------------------------------------

// The check lists the notes neither authorised nor cancelled and sends nothing; an empty selection
// asks for a note; an authorised note's taker with two billing addresses gets two requests, each
// with its own address and the server's handle, and two green lines.
TEST_F(NFSeEnvioTest, EmailChecksTheSelectionAndSendsOneRequestPerAddress) {
  Nota(87841, "A");
  Nota(87842, "P");
  Pagina({87841, 87842});
  stub.DefineDocumento("+and+idintegracao=87841", "H-87841");
  stub.DefineResposta("/nfse/email", "Email enviado");
  ui.ExpectMessage(
        "Para a(s) NFSe(s) 87842 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
        "NFSes Autorizadas ou Canceladas! ")
      .OfType(mtWarning);
  ui.ExpectMessage("Atenção! Selecione uma NFS-e para prosseguir! ").OfType(mtWarning);
  ui.ExpectMessage("Deseja reenviar o email da NFS-e?").Answer(mrYes);
  NaPagina([&] {
    // Both checked (the one in processing is), then none, then the authorised one alone.
    UserInput::Click(*form->btnReenvia);
    EXPECT_TRUE(Pedidos("/nfse/email").empty());
    for (form->Q_NFSe.First(); !form->Q_NFSe.Eof(); form->Q_NFSe.Next()) {
      form->Q_NFSe.Edit();
      form->Q_NFSe.FieldByName("SEL").SetAsInteger(0);
      form->Q_NFSe.Post();
    }
    UserInput::Click(*form->btnReenvia);
    ASSERT_TRUE(form->Q_NFSe.Locate("ID_NOTA_FISCAL", N(87841), {}));
    form->Q_NFSe.Edit();
    form->Q_NFSe.FieldByName("SEL").SetAsInteger(1);
    form->Q_NFSe.Post();
    UserInput::Click(*form->btnReenvia);
  });
  const auto emails = Pedidos("/nfse/email");
  ASSERT_EQ(emails.size(), 2u);
  EXPECT_EQ(emails[0].Campos.at("EmailTomador"), "fiscal@casadecarnes.com.br");
  EXPECT_EQ(emails[1].Campos.at("EmailTomador"), "compras@casadecarnes.com.br");
  for (const auto& p : emails) {
    EXPECT_EQ(p.Campos.at("Handle"), "H-87841");
    EXPECT_EQ(p.Campos.at("CNPJ"), "03487152000159");
    EXPECT_EQ(p.Campos.at("NomeCidade"), "UBERLANDIA");
    EXPECT_EQ(p.Campos.at("Assunto"), "Envio de Nota de Serviço Eletronica - 87841");
    EXPECT_EQ(p.Campos.at("Texto"),
              "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 87841");
    EXPECT_EQ(p.Campos.at("EmailCC"), "");
    EXPECT_EQ(p.Campos.count("EmailDestinatario"), 0u);
  }
  int verdes = 0;
  for (const auto& l : linhas)
    verdes += l.Texto == "Email enviado! Nota: 87841 ! Destinatário :CASA DE CARNES PAULISTA LTDA" && l.Cor == clGreen;
  EXPECT_EQ(verdes, 2) << log;
}

// A taker without a billing address gets the red line and no request.
TEST_F(NFSeEnvioTest, EmailWithoutAddressLogsInRed) {
  Executa("DELETE FROM NORVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 87801");
  Nota(87851, "C");
  Pagina({87851});
  NaPagina([&] { form->NFSe().enviarEmailNFSe(87851, "CASA DE CARNES PAULISTA LTDA", "87851", 87801); });
  EXPECT_TRUE(
      Registrou("Não existe email cadastrado para destinatário: CASA DE CARNES PAULISTA LTDA, nota :87851", clRed))
      << log;
  EXPECT_TRUE(Pedidos("/nfse/email").empty());
}

}  // namespace
