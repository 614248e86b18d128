// The document manager the way a clerk works it, against the document-server stub: opening a
// note (its page, the server's mode and the certificate notice), the company's settings and
// the cookie line, a server out of reach, the imported document, the print command and the
// registry entry the goods-receipt lists call.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/testing/document_server_stub.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Exercises the document manager form against a stub server and a test database. The fixture
// starts the stub, writes its port into the company's settings and inserts a few notes; a test
// then queues steps and expected messages on the driver and calls one of the gerenciar methods,
// which opens the form and plays them. Results are read from the form's controls and Log, from the
// tables and from the requests the stub recorded. Several entries take their document ids from the
// CLAUSULA_IN table under a numeric key, so those rows have to be inserted before the entry is
// called.
const std::string kChaveA = "52261203487152000159550010000870031000870035";
// The complete cookie line the form has to build from the company's settings: the CNPJ reduced to
// its digits, then group, user and password, closed by a semicolon. The password contains an
// ampersand, which goes out as it is, just like the ampersands that part the fields.
const std::string kCookie =
    "ManagerAPIWeb=cnpj=03487152000159&grupo=SERRADOURADA&usuario=serradourada&senha=s3gr3d0&x;";

// Compares the whole request target, query string included, so a parameter added, dropped or moved
// makes it return false.
bool Pediu(const TDocumentServerStub& stub, const std::string& alvo) {
  for (const auto& p : stub.Pedidos())
    if (p.Alvo == alvo) return true;
  return false;
}

class GerenciadorTest : public testing::Test {
protected:
  GerenciadorTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The stub has to be running before Parametros is called, since that method writes
    // stub.Porta() into the settings the form reads.
    stub.Start();
    stub.EsperaCookie(kCookie);
    // An expiry far ahead keeps the certificate notice empty, so only tests that set another date
    // see one.
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', UF = 'MG', CIDADE = 'UBERLÂNDIA' WHERE "
        "CODIGO_EMPRESA = 1");
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, PERMITE_CONTIGENCIA_FSDA, "
        "IMPRIME_DOCUMENTO_PDF)\n"
        "VALUES (1, 1, 0, 0) ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 1, PERMITE_CONTIGENCIA_FSDA = "
        "0,\n"
        "IMPRIME_DOCUMENTO_PDF = 0");
    Parametros();
    // Note 87003 is authorised and has an access key; note 87001 is still in typing and has none.
    // The tests use the first for what must work and the second for what must be refused.
    Nota(87003, "A", kChaveA, 1);
    Nota(87001, "D", "", 1);
    Nota(87009, "A", "52261203487152000159550010000870091000870090", 0);  // a third party's: hidden by the view
    // The form is made but not shown. A test that works on it without a gerenciar call has to open
    // Q_NFe on a note and load the settings itself.
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  void Parametros() {
    // Also used in the middle of a test to restore the settings after one of them was set to NULL.
    // The update branch therefore has to list each column that a test blanks, or the NULL would
    // carry over into the next round.
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC, QTD_DIAS_NOTIFICACAO)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|',\n"
        "  'SEFAZ fora do ar; ;Queda de energia;', 'Impressora Padrão eDoc;EXPEDICAO-HP', 30)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = EXCLUDED.EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA = "
        "EXCLUDED.EDOC_MOTIVOS_CONTINGENCIA,\n"
        "  IMPRESSORAS_EDOC = EXCLUDED.IMPRESSORAS_EDOC, QTD_DIAS_NOTIFICACAO = EXCLUDED.QTD_DIAS_NOTIFICACAO",
        {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
  }

  static void Nota(int id, const std::string& situacao, const std::string& chave, int emitente) {
    // The document number equals the id. An empty chave is stored as NULL and not as an empty
    // text, and emitente is 1 for the company's own notes and 0 for a third party's.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, EMITENTE, "
        "FORMA_EMISSAO,\n"
        "  TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, ENTIDADE, RAZAO_SOCIAL, VALOR_TOTAL, "
        "ORIGEM,\n"
        "  DATA_CRIACAO)\n"
        "VALUES (:ID, 1, :CHAVE, :SITUACAO, :EMITENTE, 1, 1, :ID, '1', 'NFE', CURRENT_DATE, 1001,\n"
        "  'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 153420.75, 'V', LOCALTIMESTAMP)",
        {{"ID", Variant(static_cast<double>(id))},
         {"CHAVE", chave.empty() ? Variant() : Variant(chave)},
         {"SITUACAO", Variant(situacao)},
         {"EMITENTE", Variant(static_cast<double>(emitente))}});
  }

  // The texts the clerk saw: messages, the log and the communication panel.
  std::string TudoQueOEscrivaoViu() const {
    // Puts the log, the communication memo and the text of each message box into one string, so
    // that a single search can prove that something was shown nowhere.
    std::string t = form->Log.Texto() + "\n" + form->MemoMensagemFalhaComunicacao->Text();
    for (const auto& m : ui.Messages()) t += "\n" + m.request.Text;
    return t;
  }

  // The stub is declared before the form and so outlives it: a request made while the form is
  // being destroyed would still find a server.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

TEST_F(GerenciadorTest, OpensTheNoteWithTheServersModeAndSendsTheCookieLineOnly) {
  // The mode comes from two sources in turn. At opening the configuration says SVCAN, which
  // selects entry 2 and shows the reason group; after the status query the reported mode Normal
  // moves the combo to entry 0.
  stub.DefineConfiguracao("ModoOperacao=SVCAN\r\nNumeroAutomatico=0");
  // The parts are split at the delimiter from the settings. The four characters after the equals
  // sign don't reach the labels: SCAN=1234Inativo is shown as Inativo.
  stub.DefineStatus("AMBIENTE=2 - Homologação|MODOATUAL=Normal|SCAN=1234Inativo|NORMAL=1234Em operação|[Estatística]");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(form->DBText3->Caption(), "87003");
        EXPECT_EQ(form->DBText8->Caption(), "153.420,75");
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheetNFe);
        EXPECT_TRUE(form->btnDocumentos->Visible());
        EXPECT_FALSE(form->TabSheetDFe->TabVisible());
        EXPECT_FALSE(form->pnlStatusComunicacaoManager->Visible());
        EXPECT_EQ(form->comboModo->ItemIndex(), 2);
        EXPECT_TRUE(form->GroupBoxMotivoContingencia->Visible());
        // The setting reads as two reasons with a blank one between them and a semicolon at the
        // end. Blank entries are dropped, so two items remain, and none is chosen beforehand.
        ASSERT_EQ(form->ComboBoxMotivoContingencia->Items().Count(), 2);
        EXPECT_EQ(form->ComboBoxMotivoContingencia->Items()[1], "Queda de energia");
        EXPECT_EQ(form->ComboBoxMotivoContingencia->ItemIndex(), -1);
        EXPECT_EQ(form->lblVerificaCertificado->Caption(), "");
      })
      .Click("btnAtualizaStatus")
      .Do([&](TForm&) {
        EXPECT_EQ(form->lblAmbiente->Caption(), "2 - Homologação");
        EXPECT_EQ(form->lblSefaz->Caption(), "Em operação");
        EXPECT_EQ(form->lblScan->Caption(), "Inativo");
        ASSERT_EQ(form->comboModo->Items().Count(), 4);
        EXPECT_EQ(form->comboModo->Items()[2], "SVC-AN");
        // The fixture doesn't permit FS-DA, yet the entry stays in the list with a suffix. The
        // entries after it thus keep their positions, on which the index checks in these tests
        // rely.
        EXPECT_EQ(form->comboModo->Items()[1], "FS-DA (Desabilitado)");
        EXPECT_EQ(form->comboModo->ItemIndex(), 0);
        EXPECT_TRUE(form->TimerAtualizaStatus->Running());
        // 180000 milliseconds are the three minutes during which the status button stays disabled
        // after a query.
        EXPECT_EQ(form->TimerAtualizaStatus->Interval(), 180000u);
      })
      .Close();
  const TNFe nfe = form->gerenciarNFe(87003);
  ui.Verify();
  EXPECT_EQ(nfe.id_nota, 87003);
  EXPECT_EQ(nfe.situacao, "A");

  const auto pedidos = stub.Pedidos();
  ASSERT_GE(pedidos.size(), 3u);
  // The certificate's expiry is asked before anything else, with the company's CNPJ stripped of
  // its punctuation.
  EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=SERRADOURADA&CNPJ=03487152000159");
  for (const auto& p : pedidos) EXPECT_EQ(p.Cookie, kCookie) << p.Alvo;
  EXPECT_EQ(pedidos.back().Alvo, "/ManagerAPIWeb/nfe/status");
  // The password belongs in the cookie only. Neither the log, nor the communication panel, nor a
  // message box may show it.
  EXPECT_EQ(TudoQueOEscrivaoViu().find("s3gr3d0"), std::string::npos);
}

TEST_F(GerenciadorTest, EachMissingSettingIsNamedAndTheEarlierConnectionStays) {
  const struct {
    const char* coluna;
    const char* mensagem;
  } casos[] = {
      {"EDOC_HOST", "Atenção! Host não configurado!"},   {"EDOC_PORTA", "Atenção! Porta não configurada!"},
      {"EDOC_GRUPO", "Atenção! Grupo não configurado!"}, {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
      {"EDOC_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
  };
  // No form is shown here, so the test opens the note and loads the settings itself. This first
  // load must succeed: the address and cookie it yields are what each failing load has to leave
  // untouched.
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  const std::string url = form->servidorEDoc.Endereco();
  const std::string cookie = form->servidorEDoc.Cookie().Value;
  for (const auto& c : casos) {
    // One column is blanked per round and Parametros restores them all at the end of it, so the
    // message can name this setting only.
    Executa(std::string("UPDATE NORVA_NFE.PARAMETROS SET ") + c.coluna + " = NULL WHERE CODIGO_EMPRESA = 1");
    ui.ExpectMessage("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" +
                     std::string(c.mensagem));
    form->carregarParametrosEDoc(Variant());
    ui.Verify();
    // An incomplete configuration must not replace the working one, not even in part: address and
    // cookie are both compared with the values kept from the good load.
    EXPECT_EQ(form->servidorEDoc.Endereco(), url);
    EXPECT_EQ(form->servidorEDoc.Cookie().Value, cookie);
    Parametros();
  }
}

TEST_F(GerenciadorTest, AnEmptyPasswordGoesAsAnEmptyValue) {
  // SUBSTR from position 2 of a one-character text gives an empty string, which PostgreSQL keeps
  // apart from NULL. The password then counts as configured and goes out as senha= with nothing
  // after it, whereas the NULL in the test above was reported as missing.
  Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_SENHA = SUBSTR('x', 2) WHERE CODIGO_EMPRESA = 1");
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  EXPECT_EQ(form->servidorEDoc.Cookie().Value,
            "ManagerAPIWeb=cnpj=03487152000159&grupo=SERRADOURADA&usuario=serradourada&senha=;");
  EXPECT_EQ(form->servidorEDoc.Endereco(), "http://127.0.0.1:" + std::to_string(stub.Porta()));
  EXPECT_EQ(form->delimitador, "|");
}

TEST_F(GerenciadorTest, AServerOutOfReachShowsThePanelAndSendIsRefusedWithoutAPost) {
  const struct {
    TFalhaStub falha;
    bool portaFechada;
    const char* trecho;
    const char* caixa;  // the certificate's box: a time-out is not a missing certificate
  } casos[] = {{TFalhaStub::Http500, false, "(HTTP 500)", "Não foi possível localizar o certificado digital."},
               {TFalhaStub::Atraso, false, "Atenção! Falha de comunicação",
                "Atenção! O Manager eDoc não respondeu a tempo à consulta do certificado digital."},
               {TFalhaStub::Nenhuma, true, "Atenção! Falha de comunicação",
                "Não foi possível localizar o certificado digital."}};
  // The client's time-out is cut to 1 so that the stub's delay of 2500 outlasts it without slowing
  // the test much. The variable belongs to the whole process, which is why it is removed after the
  // loop.
  setenv("RECV_EDOC_TIMEOUT_S", "1", 1);
  for (const auto& c : casos) {
    // The port is changed in the table and not restored inside the loop, so this has to remain the
    // last case; a case after it would never reach the stub.
    if (c.portaFechada) Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_PORTA = 1 WHERE CODIGO_EMPRESA = 1");
    // Each case gets a form of its own, so the state left by one failure cannot make the next case
    // pass.
    ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
    stub.LimpaFalhas();
    stub.DefineFalha("/nfe/modo", c.falha, 2500);
    stub.LimpaPedidos();
    ui.ExpectMessageContaining(c.caixa);
    ui.ExpectMessage("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.")
        .OfType(mtWarning);
    ui.OnForm("F_eDoc")
        .Do([&](TForm&) {
          EXPECT_TRUE(f->FSemControle);
          EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
          EXPECT_FALSE(f->GroupBoxEdoc->Visible());
          EXPECT_FALSE(f->btnEnvia->Enabled());
          EXPECT_TRUE(f->btnDocumentos->Enabled());
          EXPECT_NE(f->MemoMensagemFalhaComunicacao->Text().find(c.trecho), std::string::npos)
              << f->MemoMensagemFalhaComunicacao->Text();
          // The handler is called directly because the button is disabled. It has to refuse by
          // itself as well, with the warning registered above and an EAbort that stops the
          // command.
          EXPECT_THROW(f->btnEnviaClick(nullptr), EAbort);
        })
        .Close();
    f->gerenciarNFe(87003);
    ui.Verify();
    // Queries may still go out while the server fails, but no POST may, since that would mean a
    // document was sent without control.
    for (const auto& p : stub.Pedidos()) EXPECT_NE(p.Metodo, "POST") << p.Alvo;
  }
  unsetenv("RECV_EDOC_TIMEOUT_S");
}

TEST_F(GerenciadorTest, CommunicationTextOf99CharactersIsLargeAndOf100Small) {
  // The limit lies between 99 and 100 characters. Below it the text is centred in size 12 with two
  // line breaks put in front; from 100 on it is left aligned in size 8 and shown just as given, to
  // leave room for it.
  form->exibirFalhaComunicacao(true, std::string(99, 'x'));
  EXPECT_EQ(form->MemoMensagemFalhaComunicacao->Font()->Size(), 12);
  EXPECT_EQ(form->alinhamentoFalhaComunicacao(), taCenter);
  EXPECT_EQ(form->MemoMensagemFalhaComunicacao->Text(), "\r\n\r\n" + std::string(99, 'x'));
  form->exibirFalhaComunicacao(true, std::string(100, 'x'));
  EXPECT_EQ(form->MemoMensagemFalhaComunicacao->Font()->Size(), 8);
  EXPECT_EQ(form->alinhamentoFalhaComunicacao(), taLeftJustify);
  EXPECT_EQ(form->MemoMensagemFalhaComunicacao->Text(), std::string(100, 'x'));
  // Hiding the panel has to give back what showing it took away, here the progress group and the
  // send button.
  form->exibirFalhaComunicacao(false, "");
  EXPECT_TRUE(form->GroupBoxProgresso->Visible());
  EXPECT_TRUE(form->btnEnvia->Enabled());
}

TEST_F(GerenciadorTest, ExpiredCertificateInTheStatusFillsThePanelAndLeavesTheLabels) {
  // Only the status address fails, so the form opens normally and the error arrives as an answer
  // to the click. It has to be recognised before the text is taken apart, or pieces of it would
  // end up in the status labels.
  stub.DefineFalha("/nfe/status", TFalhaStub::CertificadoVencido);
  ui.OnForm("F_eDoc")
      .Click("btnAtualizaStatus")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->pnlStatusComunicacaoManager->Visible());
        EXPECT_EQ(form->MemoMensagemFalhaComunicacao->Text(),
                  "\r\n\r\nAtenção! Certificado vencido em 31/01/2026 23:59:59 ");
        EXPECT_EQ(form->lblAmbiente->Caption(), "");
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
}

TEST_F(GerenciadorTest, NotesHiddenByTheViewAndMissingOnesAreRefused) {
  // Note 87009 exists but has EMITENTE 0, and 99999 doesn't exist at all; both get the same
  // warning. No script is queued for the form, because it must not open, and the returned record
  // keeps id_nota 0.
  for (int id : {87009, 99999}) {
    ui.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado").OfType(mtWarning);
    const TNFe r = form->gerenciarNFe(id);
    ui.Verify();
    EXPECT_EQ(r.id_nota, 0);
  }
}

TEST_F(GerenciadorTest, TheImportedDocumentOpensItsOwnPageWithThreeButtons) {
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
      "SITUACAO,\n"
      "  IMPORTADA, ID_NOTA_FISCAL, VALOR_TOTAL, CHAVE_ACESSO_NFE)\n"
      "VALUES (87050, 1, 48102, '1', 'CTe', 'F', 1, 87050, 1520.00, '52261207621438000136570010000481021104810219')");
  // This value tells the form which screen called it and has to be set before gerenciarNFe. The id
  // 87050 has no row in NOTA_FISCAL; the form has to find it among the imported entry notes.
  form->vIdentificador = "Ex_F_Nota_Entrada_Novo";
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->TabSheetDFe->TabVisible());
        EXPECT_FALSE(form->TabSheetNFe->TabVisible());
        // The page title comes from the ESPECIE of the entry note, with a blank on either side,
        // and the same value makes the print label read DACTE.
        EXPECT_EQ(form->TabSheetDFe->Caption(), " CTe ");
        EXPECT_EQ(form->LblDanfeDacte->Caption(), "DACTE");
        EXPECT_EQ(form->DBTextDFe9->Caption(), "Fechada");
        for (TButton* b : {form->btnImprime, form->btnPreview, form->btnExporta})
          EXPECT_TRUE(b->Visible()) << b->Name();
        for (TButton* b : {form->btnEnvia, form->btnResolve, form->btnCancela, form->btnReenvia, form->btnInutiliza})
          EXPECT_FALSE(b->Visible()) << b->Name();
        EXPECT_FALSE(form->GroupBoxEdoc->Visible());
        EXPECT_EQ(form->Height(), 531);
      })
      .Close();
  form->gerenciarNFe(87050);
  ui.Verify();
}

TEST_F(GerenciadorTest, PrintAsksTheServerForAuthorisedNotesAndNamesTheOthers) {
  ui.ExpectMessage("Documentos impressos na impressora padrão!");
  ui.OnForm("F_eDoc").Click("btnImprime").Close();
  form->gerenciarNFe(87003);
  ui.Verify();
  // The printer in the target may be the configured one or none at all, and either is accepted;
  // the rest of the target must match to the letter.
  bool pediu = false;
  for (const auto& p : stub.Pedidos())
    pediu |= p.Alvo == "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + kChaveA +
                           "&Impressora=EXPEDICAO-HP&ModoImpressao=Impressora&quantidade=1&Url=0" ||
             p.Alvo == "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + kChaveA +
                           "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0";
  EXPECT_TRUE(pediu);

  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage(
      "Os Documentos 87001 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  ui.OnForm("F_eDoc").Click("btnImprime").Close();
  outro->gerenciarNFe(87001);
  ui.Verify();

  // A contingency note prints before its authorisation, but not without an access key: the
  // server is not asked with an empty key and the note is named among those not printed.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = 87001");
  // Clearing the recorded requests here makes the final loop look at this third form only, not at
  // the successful print from the beginning of the test.
  stub.LimpaPedidos();
  ComponentPtr<TF_eDoc> semChave = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage(
      "Os Documentos 87001 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  ui.OnForm("F_eDoc").Click("btnImprime").Close();
  semChave->gerenciarNFe(87001);
  ui.Verify();
  for (const auto& p : stub.Pedidos()) EXPECT_EQ(p.Alvo.find("/nfe/imprime"), std::string::npos) << p.Alvo;
}

TEST_F(GerenciadorTest, PreferencesAreSavedOnCloseAndTheSavedPrinterIsChosenAgain) {
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_FALSE(form->CheckUtilizaImpressaoEdoc->Checked());
        EXPECT_FALSE(form->ComboBoxImpressoras->Visible());
        UserInput::Click(*form->CheckUtilizaImpressaoEdoc);
        ASSERT_EQ(form->ComboBoxImpressoras->Items().Count(), 2);
        EXPECT_EQ(form->ComboBoxImpressoras->ItemIndex(), 0);
        // Entry 0 of the list is the default printer and stands for an empty name. Only another
        // choice makes the form pass a printer name on to the server.
        EXPECT_EQ(form->impressoraEDocSelecionada(), "");
      })
      .Choose("ComboBoxImpressoras", "EXPEDICAO-HP")
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
  // The aggregates read the count and the saved values in one row without a GROUP BY. They are
  // exact here because the count has to be 1; with two rows, MAX could mix values from both.
  auto q = Consulta(
      "SELECT COUNT(*), MAX(UTILIZA_IMPRESSAO_EDOC), MAX(IMPRESSORA), MAX(ID_ENTIDADE) FROM "
      "NORVA.USUARIO_PREFERENCIAS");
  EXPECT_EQ(q->Fields(0).AsInteger(), 1);
  EXPECT_EQ(q->Fields(1).AsInteger(), 1);
  EXPECT_EQ(q->Fields(2).AsString(), "EXPEDICAO-HP");
  EXPECT_EQ(q->Fields(3).AsFloat(), form->idEntidadeUsuario());

  ComponentPtr<TF_eDoc> segundo = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(segundo->CheckUtilizaImpressaoEdoc->Checked());
        EXPECT_EQ(segundo->impressoraEDocSelecionada(), "EXPEDICAO-HP");
        UserInput::Click(*segundo->CheckUtilizaImpressaoEdoc);
      })
      .Close();
  segundo->gerenciarNFe(87003);
  ui.Verify();
  auto r = Consulta("SELECT COUNT(*), MAX(UTILIZA_IMPRESSAO_EDOC), MAX(IMPRESSORA) FROM NORVA.USUARIO_PREFERENCIAS");
  // Saving a second time must update the user's row and not add another. Clearing the check box
  // also clears the stored printer, which may come back as NULL or as an empty text.
  EXPECT_EQ(r->Fields(0).AsInteger(), 1);
  EXPECT_EQ(r->Fields(1).AsInteger(), 0);
  EXPECT_TRUE(r->Fields(2).IsNull() || r->Fields(2).AsString().empty());
}

TEST_F(GerenciadorTest, CertificateNoticeByDaysLeft) {
  // The limit is the 30 days set by Parametros: with 30 days left nothing is shown, with 29 the
  // countdown starts. Day 0 has its own text, and from -1 on the certificate counts as expired.
  const struct {
    int dias;
    const char* texto;
  } casos[] = {{30, ""},
               {29, "Faltam 29 Dia(s) para vencer o Certificado Digital!"},
               {0, "O Certificado Digital Vence Hoje!"},
               {-1, "O Certificado Digital expirou!"}};
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  for (const auto& c : casos) {
    // The database works out the date, so the test doesn't depend on the clock of the machine it
    // runs on. The difference is counted in whole days: on day 0 the text says today, whether or
    // not ten o'clock has passed.
    auto d = Consulta("SELECT TO_CHAR(CURRENT_DATE + CAST(:D AS INTEGER), 'DD/MM/YYYY') || ' 10:00:00' FROM DUAL",
                      {{"D", Variant(static_cast<double>(c.dias))}});
    stub.DefineVencimentoCertificado(d->Fields(0).AsString());
    form->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(form->lblVerificaCertificado->Caption(), c.texto) << c.dias;
  }
  stub.DefineVencimentoCertificado("");
  form->VerificaVencimentoCertificado("nfe");
  EXPECT_EQ(form->lblVerificaCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
  // An answer that is no date is refused here, before the database reads it.
  for (const char* resposta : {"Mo, 31 Dec 2026", "31/13/2026 10:00:00"}) {
    // The first answer doesn't have the form of a date at all; the second has the right form but a
    // month 13. A check of the pattern alone would let the second one through.
    stub.DefineVencimentoCertificado(resposta);
    ui.ExpectMessage(
        "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
        "A data de validade do certificado informada pelo eDoc ('" +
        std::string(resposta) + "') não é uma data válida.");
    form->VerificaVencimentoCertificado("nfe");
    ui.Verify();
  }
  // A server exception opens with the same sentence as an unreadable date; the line after it gives
  // the reason, here the exception's class and text.
  stub.DefineFalha("/nfe/modo", TFalhaStub::Excecao);
  ui.ExpectMessage(
      "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
      "EspdManException Falha programada no servidor");
  form->VerificaVencimentoCertificado("nfe");
  ui.Verify();
}

TEST_F(GerenciadorTest, BothListsCallsOpenTheNoteAndOnlyTheUnifiedOneTheImportedDocument) {
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
      "SITUACAO,\n"
      "  IMPORTADA, ID_NOTA_FISCAL, VALOR_TOTAL)\n"
      "VALUES (87051, 1, 48103, '1', 'NFe', 'A', 1, 87051, 990.00)");
  // The registry entry makes a form of its own. The fixture's form is released first, so that
  // F_eDoc can refer only to the one the entry opens.
  form.reset();
  RegistraEntradasEdoc();
  // The older list: the note's own NF-e; the imported document is not admitted.
  ui.OnForm("F_eDoc").Do([&](TForm&) { EXPECT_EQ(F_eDoc->AbaNFeVisivel(), true); }).Close();
  // The note id travels as text in ChaveNota, and Tipo decides what is admitted: gerenciarNFe
  // takes the company's own notes only, while NFe also takes an imported document.
  ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87003", .Tipo = "gerenciarNFe"});
  ui.Verify();
  ui.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado");
  ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87051", .Tipo = "gerenciarNFe"});
  ui.Verify();
  // The unified list ("NFe"): the imported document opens its page.
  bool dfe = false;
  // The page's state is copied into a local variable while the form is open, because the form made
  // by the entry no longer exists when ChamaEntrada returns.
  ui.OnForm("F_eDoc").Do([&](TForm& f) { dfe = static_cast<TF_eDoc&>(f).TabSheetDFe->TabVisible(); }).Close();
  ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87051", .Tipo = "NFe"});
  ui.Verify();
  EXPECT_TRUE(dfe);
  // The registry is shared by the whole process, so an entry left behind would still be there for
  // the tests that follow.
  RemoveEntrada("TF_eDoc");
}

TEST_F(GerenciadorTest, TheRegistryEntryOpensTheNoteAndF_eDocLivesOnlyWithTheForm) {
  form.reset();
  RegistraEntradasEdoc();
  // F_eDoc is read three times: empty before the call, set while the form is open and empty again
  // afterwards. Code that uses it therefore has to test it first.
  EXPECT_FALSE(F_eDoc);
  bool vivo = false;
  ui.OnForm("F_eDoc").Do([&](TForm&) { vivo = static_cast<bool>(F_eDoc); }).Close();
  ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87003", .Tipo = "NFe", .Documento = "Ex_F_Nota_Entrada_Novo"});
  ui.Verify();
  EXPECT_TRUE(vivo);
  EXPECT_FALSE(F_eDoc);
  RemoveEntrada("TF_eDoc");
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, ModeChangesAskTheServerWithItsWordsAndFsdaIsRefusedWithoutARequest) {
  ui.OnForm("F_eDoc")
      .Click("btnAtualizaStatus")
      .Do([&](TForm&) {
        // Inside a step the expected messages are registered just before the choice that raises
        // them and verified right after it. Each exchange is thus checked alone, and a surplus box
        // shows up at the step that caused it.
        ui.ExpectMessage("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.").OfType(mtWarning);
        UserInput::ChooseItem(*form->comboModo, "FS-DA (Desabilitado)");
        ui.Verify();
        // A refused mode must put the combo back on the entry in force; otherwise the screen would
        // show a mode that the server was never asked for.
        EXPECT_EQ(form->comboModo->ItemIndex(), 0);
        ui.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?").Answer(mrYes);
        ui.ExpectMessage(
            "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência.");
        UserInput::ChooseItem(*form->comboModo, "SVC-AN");
        ui.Verify();
        EXPECT_TRUE(form->GroupBoxMotivoContingencia->Visible());
        // One mode has three spellings: SVC-AN in the list, SVCAN in the request and in the log,
        // and code 6 as the form of issue for the notes.
        EXPECT_EQ(form->formaEmissaoAtual().codigo, 6);
        ASSERT_FALSE(form->Log.Linhas().empty());
        EXPECT_EQ(form->Log.Linhas().back().Texto, "Modo alterado para SVCAN");

        // The fault is planted only now, so the change to SVC-AN could succeed first. Clearing the
        // requests makes the check below see this attempt alone.
        stub.DefineFalha("/nfe/modo", TFalhaStub::Excecao);
        stub.LimpaPedidos();
        ui.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?").Answer(mrYes);
        ui.ExpectMessage(
            "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
            "EspdManException Falha programada no servidor");
        UserInput::ChooseItem(*form->comboModo, "EPEC");
        ui.Verify();
        EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/nfe/modo?Modo=EPEC"));
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
  EXPECT_FALSE(Pediu(stub, "/ManagerAPIWeb/nfe/modo?Modo=FSDA"));

  stub.LimpaFalhas();
  ui.ExpectMessage("Modo de Emissão alterado com sucesso para SVC-SP");
  // Called on the closed form, with the connection that gerenciarNFe set up. Only the service part
  // of the address differs, and the hyphen is dropped again: SVC-SP is asked for as SVCSP.
  form->alterarModoCTe("SVC-SP");
  ui.Verify();
  EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/cte/modo?Modo=SVCSP"));
}

TEST_F(GerenciadorTest, StatusModeTextsPickTheirEntriesAndEpecStopsTheTimerUnchecked) {
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  form->carregarModosNFe();
  form->comboModo->SetItemIndex(1);
  // This answer has no delimiters, so the parts must be found by their names. SVCRS moves the
  // combo from entry 1 to entry 2, although the list of the NF-e page calls that entry SVC-AN:
  // both share one position.
  EXPECT_EQ(form->validarStatus("AMBIENTE=1 MODOATUAL=SVCRS SCAN=1234a NORMAL=1234b [Estatística]"), "SVCRS");
  EXPECT_EQ(form->comboModo->ItemIndex(), 2);
  EXPECT_EQ(form->validarStatus("AMBIENTE=1 MODOATUAL=NORMAL SCAN=1234a NORMAL=1234b [Estatística]"), "NORMAL");
  // Written in capitals, the text NORMAL is returned, but the test expects the combo to stay on
  // the entry chosen before.
  EXPECT_EQ(form->comboModo->ItemIndex(), 2);

  // The word EXCEPTION at the end of this answer must not stop the reading: the query ends without
  // an error, selects entry 3 for EPEC and switches the timer off.
  stub.DefineStatus("AMBIENTE=1 MODOATUAL=EPEC SCAN=1234a NORMAL=1234b [Estatística] EXCEPTION");
  form->comboModo->SetItemIndex(0);
  form->TimerAtualizaStatus->SetEnabled(true);
  form->consultarStatusServicoNFe();
  EXPECT_FALSE(form->TimerAtualizaStatus->Enabled());
  EXPECT_EQ(form->comboModo->ItemIndex(), 3);

  // In FS-DA or EPEC the status query asks nothing.
  stub.LimpaPedidos();
  // The button is enabled beforehand, so the last check proves that the skipped query did not
  // disable it on its way out.
  form->btnAtualizaStatus->SetEnabled(true);
  form->consultarStatusServicoNFe();
  EXPECT_TRUE(stub.Pedidos().empty());
  EXPECT_TRUE(form->btnAtualizaStatus->Enabled());
}

TEST_F(GerenciadorTest, EpecAlertCountsTheNotesAwaitingAuthorisation) {
  Executa(
      "UPDATE NORVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 10 WHERE CODIGO_EMPRESA = 1");
  // These two notes are what the alert counts: situation P together with form of issue 4, which
  // the UPDATE below gives them. The notes of the fixture are issued with form 1 and don't count.
  Nota(87011, "P", "52261203487152000159550010000870114000870110", 1);
  Nota(87012, "P", "52261203487152000159550010000870124000870120", 1);
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL IN (87011, 87012)");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->pnlAlerta->Visible());
        EXPECT_TRUE(form->pnlAlerta->Enabled());
        EXPECT_EQ(form->lblTextoDocumentosPendentes->Caption(),
                  "Documentos em Contingência não Autorizados: 2 (Transmitir)");
        EXPECT_TRUE(form->TimerStandBy->Running());
        // The setting is in minutes and the timer in milliseconds: 10 × 60 × 1000 = 600000.
        EXPECT_EQ(form->TimerStandBy->Interval(), 600000u);
        Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (87011, 87012)");
        // Fired by hand instead of letting ten minutes pass. The handler counts again and, finding
        // both notes authorised by now, hides the panel.
        form->TimerStandBy->Fire();
        EXPECT_FALSE(form->pnlAlerta->Visible());
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();

  Executa("UPDATE NORVA_NFE.PARAMETROS SET CONTROLE_EPEC_INTERVALO = 0 WHERE CODIGO_EMPRESA = 1");
  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage(
        "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!")
      .OfType(mtWarning);
  // The method is called directly, so the EAbort reaches the test. An interval of 0 has to stop it
  // before the timer is switched on.
  outro->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  outro->Q_NFe.Open();
  EXPECT_THROW(outro->HabilitarControleContingenciaEPEC(true), EAbort);
  ui.Verify();
  EXPECT_FALSE(outro->TimerStandBy->Enabled());
}

TEST_F(GerenciadorTest, TheStatusButtonIsFreedByItsTimerAfterThreeMinutes) {
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        form->btnAtualizaStatus->SetEnabled(false);
        form->TimerAtualizaStatus->SetEnabled(true);
        // The time is the driver's own, so nothing really waits. 179999 is one millisecond short
        // of the interval and the button must still be disabled; the next one completes 180000 and
        // frees it.
        ui.AdvanceTime(179999);
        EXPECT_FALSE(form->btnAtualizaStatus->Enabled());
        ui.AdvanceTime(1);
        EXPECT_TRUE(form->btnAtualizaStatus->Enabled());
        EXPECT_FALSE(form->TimerAtualizaStatus->Enabled());
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
}

}  // namespace

#include "platform/net/url_encode.h"

namespace {

TEST_F(GerenciadorTest, PostShapesReachTheServerIntactAndAutomaticNumberingIsRead) {
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  // The batch contains equals signs, an ampersand and line breaks, which would break a form body
  // if sent raw. The stub has to decode exactly the same text.
  const std::string lote = "NumLote=12\r\nFormato=tx2\r\nINCLUIR\r\nxNome_E04=A & B = C\r\nSALVAR";
  form->Post("/ManagerAPIWeb/nfe/envia", {"arquivo=" + UrlEncodeArquivo(lote)});
  form->Post("/ManagerAPIWeb/nfe/resolve", {"chaveNota=" + UrlEncodeArquivo(kChaveA)});
  // The entries of the list are joined with an ampersand. The first one already holds two fields,
  // so only its value is encoded and not the whole entry; four fields arrive in all.
  form->Post("/ManagerAPIWeb/nfe/cancela",
             {"ChaveNota=" + kChaveA + "&Justificativa=" + UrlEncodeFormulario("Erro de digitação & valor"),
              "CNPJ=03487152000159", "Grupo=SERRADOURADA"});
  const auto pedidos = stub.Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[0].Campos.at("arquivo"), lote);
  EXPECT_EQ(pedidos[1].Corpo, "chaveNota=" + kChaveA);
  // In the encoded value a blank becomes a plus sign and the ampersand of the text becomes %26,
  // while the ampersands between the fields stay as they are. Accented letters go out as two UTF-8
  // bytes each.
  EXPECT_EQ(pedidos[2].Corpo, "ChaveNota=" + kChaveA +
                                  "&Justificativa=Erro+de+digita%C3%A7%C3%A3o+%26+valor"
                                  "&CNPJ=03487152000159&Grupo=SERRADOURADA");
  EXPECT_EQ(pedidos[2].Campos.at("Justificativa"), "Erro de digitação & valor");
  EXPECT_EQ(pedidos[2].Campos.at("Grupo"), "SERRADOURADA");

  stub.DefineConfiguracao("ModoOperacao=Normal\r\nNumeroAutomatico=1");
  EXPECT_EQ(form->numeracaoAutomaticaManager("CTE"), "1");
  EXPECT_EQ(stub.Pedidos().back().Alvo, "/ManagerAPIWeb/cte/modo?GetConfig=1");
  // A service name the form doesn't know gives an empty text and not an error, so a caller has to
  // allow for that.
  EXPECT_EQ(form->numeracaoAutomaticaManager("OUTRO"), "");
}

TEST_F(GerenciadorTest, ExceptionAnswersRaiseTheServersTextAndTheAnswerLineFillsTheRecord) {
  // The delimiter normally comes from the settings. They have not been loaded at this point, so it
  // is set by hand; without it the answer could not be split.
  form->delimitador = "|";
  try {
    form->validaException("exception|EspdManException|Nota não encontrada");
    FAIL() << "no error";
  } catch (const Exception& e) {
    // The word exception only marks the answer and is dropped; the remaining parts are joined with
    // a blank.
    EXPECT_EQ(e.Message(), "EspdManException Nota não encontrada");
  }
  EXPECT_NO_THROW(form->validaException("123|" + kChaveA + "|100|Autorizado"));
  // This variant reports by its return value instead of raising. It finds the word in the middle
  // of the answer and in another letter case.
  EXPECT_TRUE(form->validaExceptionSemRetornarExcecao(TRespostaEDoc("xx Exception yy", "|")));

  TRetornoManager r;
  // With the flag false the record is filled from the line passed in. The mode FS-DA overrides
  // what the line says: the situation becomes P and the description a text of the form's own,
  // while the code 999 is taken over.
  form->montarRetornoNFe(87003, kChaveA, r, false, "FS-DA",
                         "1|" + kChaveA + "|999|Registrada em FS-DA|REGISTRADA|||||87003|1");
  EXPECT_EQ(r.situacao, "P");
  EXPECT_EQ(r.codigoRetorno, "999");
  EXPECT_EQ(r.descricaoRetorno, "NFe emitida em Contingência FS-DA");
  EXPECT_EQ(r.id_documento, 87003);
  form->exibirRetornoNFe(r, "NFe");
  EXPECT_EQ(form->Log.Linhas().back().Texto, "NFe: 87003 : NFe emitida em Contingência FS-DA");
  EXPECT_EQ(form->Log.Linhas().back().Cor, clGreen);

  stub.DefineDocumento(kChaveA, "152260000871234|" + kChaveA + "|100|Autorizado o uso|AUTORIZADA|S||||87003|1|");
  form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(87003);
  form->Q_NFe.Open();
  form->carregarParametrosEDoc(Variant());
  // Now the flag is true and the line empty, so the answer is the document set in the stub. The
  // settings have to be loaded first, because this path makes a request.
  form->montarRetornoNFe(87003, kChaveA, r, true, "Normal", "");
  EXPECT_EQ(r.situacao, "A");
  EXPECT_EQ(r.protocolo, "152260000871234");
  form->exibirRetornoNFe(r, "NFe");
  EXPECT_EQ(form->Log.Linhas().back().Texto, "NFe: 87003 : Autorizado o uso");
  // Situation and code are altered by hand to reach the other form of the log line: the code goes
  // before the description, and the line turns red and bold. The code's own blank leaves two
  // blanks after 301.
  r.situacao = "G";
  r.codigoRetorno = " 301 ";
  form->exibirRetornoNFe(r, "NFe");
  EXPECT_EQ(form->Log.Linhas().back().Texto, "NFe: 87003 : Código 301  Autorizado o uso");
  EXPECT_EQ(form->Log.Linhas().back().Cor, clRed);
  EXPECT_TRUE(form->Log.Linhas().back().Negrito);
}

}  // namespace

#include <filesystem>

namespace {

TEST_F(GerenciadorTest, PdfModeDownloadsTheServersFilesUnderTheFormsNamesAndMergesThem) {
  // The folder carries the name of the test's database, so runs side by side don't share files.
  // TMPDIR has to point to it before the form asks for the temporary folder.
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("edoc_pdf_" + server.name());
  std::filesystem::create_directories(pasta);
  setenv("TMPDIR", pasta.c_str(), 1);
  Executa("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 1 WHERE CODIGO_EMPRESA = 1");
  ui.ExpectMessage("Documentos impressos na impressora padrão!");
  ui.OnForm("F_eDoc")
      .Click("btnImprime")
      .Do([&](TForm&) {
        // A successful run writes no log line, so whatever is found here is reported with its
        // text, which tells why the download failed.
        for (const auto& l : form->Log.Linhas()) ADD_FAILURE() << l.Texto;
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
  EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + kChaveA + "&url=1&ModoImpressao=PDF"));
  // Downloads and the merge land in the user's private folder under the temporary one.
  const std::filesystem::path privada = PastaTemporariaPrivada();
  EXPECT_EQ(privada.parent_path(), pasta);
  EXPECT_TRUE(std::filesystem::exists(privada / (kChaveA + ".pdf")));
  int mesclados = 0;
  // The comparison yields true or false and is added as 1 or 0. rfind with position 0 tests for a
  // prefix, so only files whose name begins with Danfe count, and the downloaded file, named after
  // its key, does not.
  for (const auto& f : std::filesystem::directory_iterator(privada))
    mesclados += f.path().filename().string().rfind("Danfe", 0) == 0 && f.path().extension() == ".pdf";
  EXPECT_EQ(mesclados, 1);

  // An address of another scheme than http or https is not fetched: the run stops in red.
  stub.DefineEnderecoPdf("file:///etc/passwd");
  ComponentPtr<TF_eDoc> local = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Click("btnImprime")
      .Do([&](TForm&) {
        ASSERT_FALSE(local->Log.Linhas().empty());
        EXPECT_EQ(local->Log.Linhas().back().Texto, "Endereço do PDF inválido devolvido pelo Manager eDoc.");
        EXPECT_EQ(local->Log.Linhas().back().Cor, clRed);
      })
      .Close();
  local->gerenciarNFe(87003);
  ui.Verify();
  // The next part is about a missing key, so the altered address is taken out first; a refusal
  // below can then only come from the key.
  stub.DefineEnderecoPdf("");

  // A typed note without an access key is not printable: the warning names it, nothing is merged.
  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage(
      "Os Documentos 87001 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  ui.OnForm("F_eDoc").Click("btnImprime").Close();
  outro->gerenciarNFe(87001);
  ui.Verify();
  // The environment outlives the test and the folder is about to be deleted; a later test would
  // otherwise be sent to a path that no longer exists.
  unsetenv("TMPDIR");
  std::filesystem::remove_all(pasta);
}

}  // namespace

#include "core/global_library.h"
#include "platform/base/datetime.h"

namespace {

TEST_F(GerenciadorTest, TheServerDateRunsOnTheGlobalConnectionAndItsFailureHasItsOwnText) {
  const TDateTime agora = form->fDataServidor();
  // A TDateTime counts in days, so the limit of 1.0 allows a full day. That absorbs different
  // clocks and time zones between the server and the test.
  EXPECT_LT(std::abs(agora - Now()), 1.0);

  // This connection points to a socket folder that doesn't exist, so any use of it fails. Made the
  // global one, it separates the two paths: fDataServidor must go through it and not through the
  // fixture's connection, which still works.
  TDatabase doHost{"ConexaoDoHost"};
  doHost.Params.SetValue("SERVER NAME", "host=/nao/existe dbname=nenhum connect_timeout=1");
  Global_Library.DefineDBXConnection(&doHost);
  try {
    form->fDataServidor();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao buscar a Data Servidor");
  }
  try {
    form->ServerDate();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    // The second method also fails, but the error must not carry the text of the first. The
    // original text may vary, so it is only compared for being different.
    EXPECT_NE(e.Message(), "Erro ao buscar a Data Servidor");
  }
  // doHost is a local variable. The global library has to let go of it before the test ends, or it
  // would keep a pointer to a destroyed connection.
  Global_Library.DefineDBXConnection(nullptr);
}

}  // namespace

#include "platform/report/testing/report_capture.h"

namespace {

TEST_F(GerenciadorTest, ACancelledNoteWithTheStampOnPrintsTheStampReport) {
  Nota(87004, "C", "52261203487152000159550010000870041000870040", 1);
  Executa("UPDATE NORVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 1 WHERE CODIGO_EMPRESA = 1");
  // The capture has to exist before the form prints, since it collects the print jobs only while
  // it lives.
  TReportCapture captura;
  ui.ExpectMessage("Documentos impressos na impressora padrão!");
  ui.OnForm("F_eDoc").Click("btnImprime").Close();
  form->gerenciarNFe(87004);
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  EXPECT_EQ(captura.PrintJobs[0].Pdf.rfind("%PDF", 0), 0u);
  // The stamped report is printed by the form itself, so the server must not be asked to print the
  // same note as well.
  EXPECT_FALSE(Pediu(stub,
                     "/ManagerAPIWeb/nfe/imprime?ChaveNota=52261203487152000159550010000870041000870040"
                     "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"));
  // The report is rendered once more to get pages whose text can be searched, which the bytes of
  // the PDF don't allow directly.
  const TReportDocument documento = form->Relatorio.Render();
  ASSERT_EQ(documento.PageCount(), 1);
  const std::string texto = PageText(documento.Pages[0]);
  for (const char* trecho : {"Documento", "Cancelado", "87004", "AGROPECUÁRIA VALE DO ARAGUAIA LTDA"})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;

  // Without the stamp parameter the cancelled note is only named as not printed.
  Executa("UPDATE NORVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 0 WHERE CODIGO_EMPRESA = 1");
  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage(
      "Os Documentos 87004 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  ui.OnForm("F_eDoc").Click("btnImprime").Close();
  outro->gerenciarNFe(87004);
  ui.Verify();
  // The capture goes on collecting through the whole test, so a count that is still 1 means that
  // the second form printed nothing.
  EXPECT_EQ(captura.PrintJobs.size(), 1u);
}

}  // namespace

#include "core/clausula_in.h"

namespace {

TEST_F(GerenciadorTest, TheLoadPageSelectsAllNoneOrTheInverseAndAsksBeforeMoreThanFifty) {
  // 51 notes are one more than the limit of 50. The last one is authorised, so 50 start checked,
  // and only the second has REENTRADA set, which the counter at the end relies on.
  for (int i = 0; i < 51; ++i) {
    const int id = 87100 + i;
    Nota(id, i == 50 ? "A" : "D", "", 1);
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, REENTRADA)\n"
        "VALUES (:ID, :ID, 87001, :REENTRADA)",
        {{"ID", Variant(static_cast<double>(id))}, {"REENTRADA", Variant(i == 1 ? 1.0 : 0.0)}});
  }
  // Key 14 hands the load number over to gerenciarRomaneio, which reads it and empties the key
  // when it is done.
  InsereClausulaIn(14, Variant(87001.0));
  auto marcadas = [&] {
    int n = 0;
    // The loop leaves the dataset after its last row, so a step that needs a certain row has to
    // call First or Last after counting.
    for (form->Q_Romaneio.First(); !form->Q_Romaneio.Eof(); form->Q_Romaneio.Next())
      n += Inteiro(form->Q_Romaneio, "SEL");
    return n;
  };
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheetRomaneio);
        EXPECT_TRUE(form->Panel4->Visible());
        EXPECT_EQ(form->Q_Romaneio.RecordCount(), 51);
        EXPECT_EQ(marcadas(), 50);  // the typed notes start checked
      })
      .Click("b_DesmarcarTodos")
      .Do([&](TForm&) {
        EXPECT_EQ(marcadas(), 0);
        ui.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?").WithCaption("Atenção").Answer(mrYes);
      })
      .Click("b_SelecionarTodos")
      .Do([&](TForm&) {
        EXPECT_EQ(marcadas(), 50);
        // The yes marked rows 1 to 50, so the 51st is the one left out. Answering no to the same
        // question, as done next, marks all 51.
        form->Q_Romaneio.Last();
        EXPECT_EQ(Inteiro(form->Q_Romaneio, "SEL"), 0);
        ui.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?").Answer(mrNo);
      })
      .Click("b_SelecionarTodos")
      .Do([&](TForm&) { EXPECT_EQ(marcadas(), 51); })
      .Click("b_InverterSelecao")
      .Do([&](TForm&) {
        // All 51 rows were marked, so their inverse is none. The dataset is then edited directly
        // to mark the first two rows, one of which is the one with REENTRADA.
        EXPECT_EQ(marcadas(), 0);
        form->Q_Romaneio.First();
        for (int i = 0; i < 2; ++i) {
          form->Q_Romaneio.Edit();
          form->Q_Romaneio.FieldByName("SEL").SetAsInteger(1);
          form->Q_Romaneio.Post();
          form->Q_Romaneio.Next();
        }
        TQuery* selecao = form->selecionarNFe();
        EXPECT_EQ(selecao->RecordCount(), 2);
        EXPECT_EQ(form->V_QtdeReentradaSelecionado, 1);
      })
      .Close();
  form->gerenciarRomaneio();
  ui.Verify();
  auto chave = Consulta("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14");
  EXPECT_EQ(chave->Fields(0).AsInteger(), 0);

  // An empty load list shows nothing and still empties key 14.
  ComponentPtr<TF_eDoc> vazio = MakeComponent<TF_eDoc>(nullptr);
  InsereClausulaIn(14, Variant(99999.0));
  // No script is queued, so the form must not open, and unlike some other entries this one shows
  // no message either.
  vazio->gerenciarRomaneio();
  ui.Verify();
  EXPECT_EQ(Consulta("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")->Fields(0).AsInteger(), 0);
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, EveryCommandOfTheNFePageReachesItsKindOperationAndPostsNothingUnasked) {
  // Clears an entry that an earlier test may have left, so that the cancellation command finds no
  // dialog and has to answer with the message for an unavailable function.
  RemoveEntrada("TF_eDocCancelamento");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_FALSE(form->paginaCTeAtiva());
        EXPECT_FALSE(form->paginaMDFeAtiva());
        EXPECT_FALSE(form->paginaNFSeAtiva());
        stub.LimpaPedidos();
        // The cancellation (asked first) and the voiding without their dialogs in this test's registry.
        for (const char* botao : {"btnCancela", "btnInutiliza"}) {
          if (std::string(botao) == "btnCancela")
            ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
          ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
          UserInput::Click(*static_cast<TButton*>(form->FindComponent(botao)));
          ui.Verify();
          // A command switches the buttons off while it runs. They must come back even when it
          // ends early, or the form would stay locked.
          EXPECT_TRUE(form->btnEnvia->Enabled()) << botao;
        }
        // An authorised note is neither sent nor resolved; the export, asked, stops when no folder
        // is chosen.
        ui.ExpectMessageContaining("Somente é permitido enviar NFe em Digitação!").OfType(mtWarning);
        UserInput::Click(*form->btnEnvia);
        ui.ExpectMessageContaining("Somente é permitido resolver NFe em Processamento!").OfType(mtWarning);
        UserInput::Click(*form->btnResolve);
        ui.ExpectMessage("Deseja realmente Exportar o XML?").OfType(mtConfirmation).Answer(mrYes);
        ui.ExpectDialog().Cancel();
        UserInput::Click(*form->btnExporta);
        ui.Verify();
        EXPECT_TRUE(form->btnEnvia->Enabled());
        // The list was emptied at the start of this step, so each entry here is a request that one
        // of the refused commands sent after all, and it is reported with its method and address.
        for (const auto& p : stub.Pedidos()) ADD_FAILURE() << p.Metodo << " " << p.Alvo;
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, ACompanyWithoutNFeGetsTheConventionalPanelAndACancelledNoteItsGroup) {
  Nota(87004, "C", "52261203487152000159550010000870041000870040", 1);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->GroupBoxCancelamento->Visible());
        EXPECT_TRUE(form->Panel1->Visible());
        EXPECT_FALSE(form->Pnl_Impressao->Visible());
        EXPECT_EQ(form->Height(), 605);
      })
      .Close();
  form->gerenciarNFe(87004);
  ui.Verify();

  Executa("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
  // The setting is read by a new form; the first one has already been laid out for a company that
  // uses NF-e.
  ComponentPtr<TF_eDoc> semNFe = MakeComponent<TF_eDoc>(nullptr);
  stub.LimpaPedidos();
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_FALSE(semNFe->GroupBoxCancelamento->Visible());
        EXPECT_FALSE(semNFe->Panel1->Visible());
        EXPECT_FALSE(semNFe->pnlVerificaCertificado->Visible());
        EXPECT_TRUE(semNFe->Pnl_Impressao->Visible());
        EXPECT_FALSE(semNFe->btnCancelaFormulario->Enabled());
        // The height follows from the position of a panel instead of being fixed. The next check
        // states what matters: the printing panel has to lie completely inside the form.
        EXPECT_EQ(semNFe->Height(), 607 - semNFe->pnlGerenciador->Top());
        EXPECT_GT(semNFe->Height(), semNFe->Pnl_Impressao->Top() + semNFe->Pnl_Impressao->Height())
            << "the printing panel fits";
      })
      .Close();
  semNFe->gerenciarNFe(87003);
  ui.Verify();
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, TheCTeAndMDFeEntriesOpenTheirPagesWithTheirIssuersSettings) {
  Executa(
      "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES\n"
      "  (87001, 'TRANSPORTE DE CARGA', 0), (87002, 'CONHECIMENTO MANUAL', 1)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_CTE, SERIE, SITUACAO, FECHADO, FORMA_EMISSAO,\n"
      "  ID_CATEGORIA_CTE, VALOR_PRESTACAO_SERVICO_TOTAL) VALUES\n"
      "  (87001, 1, 5501, '1', 'D', 1, 1, 87001, 3450.00), (87002, 1, 5502, '1', 'D', 1, 1, 87002, 820.00),\n"
      "  (87003, 1, 5503, '1', 'D', 0, 1, 87001, 100.00)");
  // All three ids go into key 15, but the entry filters them: 87003 has FECHADO 0 and is not
  // listed, and 87002 is listed without a mark because its category is manual. Two rows remain,
  // one of them marked.
  for (int id : {87001, 87002, 87003}) InsereClausulaIn(15, Variant(static_cast<double>(id)));
  stub.LimpaPedidos();
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheetCTe);
        EXPECT_TRUE(form->paginaCTeAtiva());
        ASSERT_EQ(form->Q_Cte.RecordCount(), 2);  // the open CT-e is not listed
        form->Q_Cte.First();
        EXPECT_EQ(Inteiro(form->Q_Cte, "SEL"), 1);
        form->Q_Cte.Next();
        EXPECT_EQ(Inteiro(form->Q_Cte, "SEL"), 0);  // a manual document
        EXPECT_EQ(form->LblDanfeDacte->Caption(), "DACTE");
        ASSERT_EQ(form->comboModo->Items().Count(), 4);
        EXPECT_EQ(form->comboModo->Items()[3], "SVC-SP");
        EXPECT_FALSE(form->btnComprovantes->Visible());
        // The page's send runs on its marked CT-e.
        UserInput::Click(*form->btnEnvia);
        // The send stops at the first missing piece of data and writes it to the log instead of
        // opening a box. Only the marked 5501 is tried.
        EXPECT_NE(form->Log.Texto().find("ERRO CTE: 5501. É necessário informar um veículo."), std::string::npos);
        ui.Verify();
      })
      .Close();
  form->gerenciarCTe();
  ui.Verify();
  EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/cte/modo?GETVENCIMENTOCERTIFICADO&Grupo=SERRADOURADA&CNPJ=03487152000159"));

  Executa(
      "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,\n"
      "  FORMA_EMISSAO, EMITENTE_CNPJ, TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_QUANTIDADE_DOC)\n"
      "VALUES (87001, 1, 301, '1', 'A', 'F', 1, '03487152000230', 184500.00, 12)");
  InsereClausulaIn(16, Variant(87001.0));
  // The MDF-e has an issuer with another CNPJ than the company, so the cookie the fixture asks for
  // no longer applies to this part.
  stub.EsperaCookie("");
  stub.LimpaPedidos();
  ComponentPtr<TF_eDoc> mdfe = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(mdfe->paginaMDFeAtiva());
        EXPECT_EQ(mdfe->LblDanfeDacte->Caption(), "DAMDFE");
        ASSERT_EQ(mdfe->comboModo->Items().Count(), 2);
        EXPECT_EQ(mdfe->comboModo->Items()[1], "Contingência");
        EXPECT_TRUE(mdfe->btnEncerra->Visible());
        EXPECT_FALSE(mdfe->btnInutiliza->Visible());
        EXPECT_EQ(mdfe->Q_MDFe.FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").DisplayText(), "184.500,00");
      })
      .Close();
  mdfe->gerenciarMDFe();
  ui.Verify();
  ASSERT_FALSE(stub.Pedidos().empty());
  // The CNPJ in the cookie has to come from the row of the MDF-e. Taken from the company it would
  // end in 0159 instead of 0230.
  EXPECT_NE(stub.Pedidos()[0].Cookie.find("cnpj=03487152000230&"), std::string::npos);
  EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/mdfe/modo?getconfig"));

  // With key 16 empty there is nothing to list: the warning appears and the form doesn't open, so
  // no script is queued for it.
  LimpaClausulaIn(16);
  ComponentPtr<TF_eDoc> vazio = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado");
  vazio->gerenciarMDFe();
  ui.Verify();
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, TheNFSeEntryReadsItsKeyAndAsksForTheCitysCertificate) {
  Nota(87020, "D", "", 1);
  Executa("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (87020, 87020)");
  // The key is the argument of this entry: gerenciarNFSe(7) reads the ids stored under key 7, so
  // both numbers must agree.
  InsereClausulaIn(7, Variant(87020.0));
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->paginaNFSeAtiva());
        EXPECT_EQ(form->Q_NFSe.RecordCount(), 1);
        ASSERT_EQ(form->comboModo->Items().Count(), 1);
        EXPECT_EQ(form->Height(), 600);
        // The page's resolve takes notes in processing only.
        ui.ExpectMessage(
            "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em "
            "Digitação.");
        UserInput::Click(*form->btnResolve);
        ui.Verify();
        // The refused command must leave the mark in place; the note in typing is still the one
        // selected.
        EXPECT_EQ(form->selecionarNFe()->RecordCount(), 1);
      })
      .Close();
  form->gerenciarNFSe(7);
  ui.Verify();
  // The service also wants the city, taken from the company's record. It is percent-encoded byte
  // by byte in UTF-8, so the accented letter takes two groups, %C3%82.
  EXPECT_TRUE(Pediu(stub,
                    "/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=UBERL%C3%82NDIA&Grupo=SERRADOURADA"
                    "&CNPJ=03487152000159"));
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, ThePurchaseOrderEntryListsItsSettlementsNotesAndReadsItsCancellationFlags) {
  // This turns the note in typing into an entry note, and its SEQUENCIAL_NOTA 87501 is how the
  // settlement refers to it. The return note is linked the other way, by its note id.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, SEQUENCIAL_NOTA = 87501 WHERE ID_NOTA_FISCAL = 87001");
  Nota(87030, "A", "52261203487152000159550010000870301000870301", 1);  // the return note
  Executa("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, FECHADO) VALUES (87001, 8700, 0)");
  Executa(
      "INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  ID_NOTA_FISCAL_DEVOLUCAO) VALUES (87001, 87001, 87501, NULL), (87002, 87001, NULL, 87030)");
  Executa(
      "INSERT INTO NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, INFORMAR_GUIA_RECOLHIMENTO) VALUES (1, 1)");
  Executa(
      "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS, ID_ORDEM_COMPRA_GADO, "
      "NUMERO_GUIA)\n"
      "VALUES (87001, 8700, 'GR-2026-0117')");
  Executa("INSERT INTO NORVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE) VALUES (87001, CURRENT_DATE - 2)");
  Executa("INSERT INTO NORVA_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (87001, 87001, 87001)");
  // The slaughter of two days ago is closed in this table with situation 'F', and the row after it
  // ties it to the lot of the settlement. Together they turn the validation flag on; the second
  // half sets 'A' and the flag goes off.
  Executa(
      "INSERT INTO NORVA_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, DATA_ABATE, FECHAMENTO_DATA, SITUACAO)\n"
      "VALUES (87001, CURRENT_DATE - 2, LOCALTIMESTAMP, 'F')");
  Executa(
      "INSERT INTO NORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE_LOTE, ID_SIGSIF_APURACAO_ABATE,\n"
      "  ID_LOTE_ABATE) VALUES (87001, 87001, 87001)");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheetOrdemCompra);
        // The entry note is typed (open settlement, situation D): only the authorised return is listed.
        ASSERT_EQ(form->Q_OrdemCompra.RecordCount(), 1);
        EXPECT_EQ(Texto(form->Q_OrdemCompra, "TIPO"), "Devolução");
        EXPECT_TRUE(form->V_ValidaSigSifApuracaoFechamentoAbate);
        EXPECT_TRUE(form->V_ExistGuiaRecolhimento);
        EXPECT_FALSE(form->DBTVOrdemCompra->ColumnByFieldName("ID_NOTA_FISCAL")->Visible());
      })
      .Close();
  form->gerenciarOrdemCompra(8700);
  ui.Verify();
  // Both flags hold only while the form is open and are back to false once it has closed, so they
  // have to be read inside a step.
  EXPECT_FALSE(form->V_ValidaSigSifApuracaoFechamentoAbate);
  EXPECT_FALSE(form->V_ExistGuiaRecolhimento);

  // The open settlement listed only the authorised return; once it is closed, the entry note in
  // typing appears as well, which makes two rows.
  Executa("UPDATE NORVA_PEC.ACERTO SET FECHADO = 1");
  Executa("UPDATE NORVA_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = 'A'");
  ComponentPtr<TF_eDoc> fechada = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(fechada->Q_OrdemCompra.RecordCount(), 2);
        EXPECT_FALSE(fechada->V_ValidaSigSifApuracaoFechamentoAbate);
      })
      .Close();
  fechada->gerenciarOrdemCompra(8700);
  ui.Verify();
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, TheTripEntryAndTheLoadsLinksShowTheirCTeAndMDFePages) {
  Executa("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA) VALUES (8701, 1)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_CTE, SERIE, SITUACAO, FECHADO, FORMA_EMISSAO, "
      "ID_CTE_VIAGEM,\n"
      "  VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (87011, 1, 5511, '1', 'A', 1, 1, 8701, 2100.00)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_PEDIDO)\n"
      "VALUES (87001, 8701, 87011, 8750)");
  Executa(
      "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,\n"
      "  FORMA_EMISSAO, EMITENTE_CNPJ, SEQUENCIAL_ROMANEIO, ID_CTE_VIAGEM) VALUES\n"
      "  (87011, 1, 311, '1', 'A', 'F', 1, '03487152000159', 87002, NULL),\n"
      "  (87012, 1, 312, '1', 'A', 'F', 1, '03487152000159', NULL, 8701)");
  // Order 8750 is the link between the two worlds: it stands in this exit note of the load and in
  // the trip's order row. From the load the form thus reaches trip 8701 and its CT-e.
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, "
      "SEQUENCIAL_PEDIDO)\n"
      "VALUES (87001, 87001, 87002, 8750)");
  InsereClausulaIn(14, Variant(87002.0));
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheetRomaneio);
        EXPECT_TRUE(form->TabSheetViagem->TabVisible());
        EXPECT_TRUE(form->TabSheetMDFe->TabVisible());
        EXPECT_EQ(form->v_sequencial_romaneio_viagem, 87002);
        EXPECT_EQ(form->v_id_viagem_romaneio, 8701);
        // Two MDF-e are in reach, 311 on the load and 312 on the trip. Opened from the load, the
        // page shows the load's; opened from the trip further down, it shows the trip's.
        EXPECT_EQ(Inteiro(form->Q_MDFe, "NUMERO_MDFE"), 311);
      })
      .SelectTab("PageControl1", "TabSheetViagem")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->paginaCTeAtiva());
        EXPECT_EQ(form->LblDanfeDacte->Caption(), "DACTE");
        EXPECT_EQ(Inteiro(form->Q_Viagem, "NUMERO_DOCUMENTO"), 5511);
        EXPECT_EQ(form->comboModo->Items()[3], "SVC-SP");
      })
      .SelectTab("PageControl1", "TabSheetMDFe")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->paginaMDFeAtiva());
        EXPECT_EQ(form->LblDanfeDacte->Caption(), "DAMDFE");
        EXPECT_TRUE(form->btnEncerra->Visible());
      })
      .Close();
  form->gerenciarRomaneio();
  ui.Verify();

  // The same key 14 now carries a trip id and not a load number; which of the two it means depends
  // only on the entry called.
  InsereClausulaIn(14, Variant(8701.0));
  ComponentPtr<TF_eDoc> viagem = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(viagem->PageControl1->ActivePage(), viagem->TabSheetViagem);
        EXPECT_EQ(viagem->Q_Viagem.RecordCount(), 1);
        EXPECT_TRUE(viagem->TabSheetMDFe->TabVisible());
        EXPECT_EQ(Inteiro(viagem->Q_MDFe, "NUMERO_MDFE"), 312);
      })
      .Close();
  viagem->gerenciarViagem();
  ui.Verify();

  // Emptied by hand, so that the entry finds no trip and has to answer with its message instead of
  // the form.
  LimpaClausulaIn(14);
  ComponentPtr<TF_eDoc> vazio = MakeComponent<TF_eDoc>(nullptr);
  ui.ExpectMessage("Nenhum documento eletrônico a ser gerenciado");
  vazio->gerenciarViagem();
  ui.Verify();
}

}  // namespace

namespace {

// Two loads of one day, each with the CT-e of its own trip; the second load and the second trip
// have an MDF-e. Moving along the load grid shows the trip CT-e of the row's load and, when it
// has one, its MDF-e; moving along the trip grid of a trip entry shows the row's trip MDF-e.
TEST_F(GerenciadorTest, MovingAlongTheLoadAndTripGridsFollowsTheRowsTripsAndMDFe) {
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET PESO_BRUTO = 24521.5 WHERE ID_NOTA_FISCAL = 87001");
  Executa("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA) VALUES (8701, 1), (8702, 1)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_CTE, SERIE, SITUACAO, FECHADO, FORMA_EMISSAO, "
      "ID_CTE_VIAGEM,\n"
      "  VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (87011, 1, 5511, '1', 'A', 1, 1, 8701, 2100.00),\n"
      "  (87021, 1, 5521, '1', 'D', 1, 1, 8702, 1875.40)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_PEDIDO)\n"
      "VALUES (87001, 8701, 87011, 8750), (87002, 8702, 87021, 8751)");
  Executa(
      "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,\n"
      "  FORMA_EMISSAO, EMITENTE_CNPJ, SEQUENCIAL_ROMANEIO, ID_CTE_VIAGEM) VALUES\n"
      "  (87021, 1, 321, '1', 'A', 'F', 1, '03487152000159', 87004, NULL),\n"
      "  (87022, 1, 322, '1', 'A', 'F', 1, '03487152000159', NULL, 8702)");
  // Load 87002 leads through order 8750 to trip 8701, and load 87004 through order 8751 to trip
  // 8702. Only the second load has an MDF-e of its own, so the page must appear and vanish with
  // the row.
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, "
      "SEQUENCIAL_PEDIDO)\n"
      "VALUES (87001, 87001, 87002, 8750), (87003, 87003, 87004, 8751)");
  InsereClausulaIn(14, Variant(87002.0));
  InsereClausulaIn(14, Variant(87004.0));
  const auto viagem = [&](TF_eDoc& f) { return Inteiro(f.Q_Viagem, "NUMERO_DOCUMENTO"); };
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        // The first row's load is linked by the entry; its weight with three decimals.
        EXPECT_EQ(form->v_sequencial_romaneio_selecionado, 87002);
        EXPECT_EQ(form->Q_Romaneio.FieldByName("PESO_BRUTO").DisplayText(), "24.521,500");
        EXPECT_EQ(form->Q_Romaneio.FieldByName("VALOR_TOTAL").DisplayText(), "153.420,75");
        EXPECT_EQ(viagem(*form), 5511);
        EXPECT_EQ(form->Q_Viagem.FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL").DisplayText(), "2.100,00");
        EXPECT_FALSE(form->TabSheetMDFe->TabVisible());
      })
      .ClickRow("DBTVRomaneio", 2)
      .Do([&](TForm&) {
        EXPECT_EQ(form->v_sequencial_romaneio_selecionado, 87004);
        EXPECT_EQ(form->v_id_viagem_romaneio, 8702);
        EXPECT_EQ(form->v_sequencial_romaneio_viagem, 87004);
        EXPECT_EQ(viagem(*form), 5521);
        // The trip list is replaced when the row changes. Had the second load's CT-e been added to
        // the first one's, there would be two rows.
        EXPECT_EQ(form->Q_Viagem.RecordCount(), 1);
        EXPECT_TRUE(form->TabSheetMDFe->TabVisible());
        EXPECT_EQ(Inteiro(form->Q_MDFe, "NUMERO_MDFE"), 321);
      })
      .ClickRow("DBTVRomaneio", 1)
      .Do([&](TForm&) {
        // Going back to the first row proves that the form follows each move and doesn't just load
        // once.
        EXPECT_EQ(form->v_sequencial_romaneio_selecionado, 87002);
        EXPECT_EQ(viagem(*form), 5511);
      })
      // The load page's observations open on the marked note in typing.
      .Click("btnObservacoesRomaneio")
      .Close();
  double observada = 0;
  // A recorder takes the place of the observations dialog: it notes the id the form put into its
  // query and returns null, so no second form opens. It must be registered before
  // gerenciarRomaneio plays the click.
  RegistraEntrada("TF_eDocObservacao", [&](const TArgumentosChamada&) -> TForm* {
    observada = form->Q_Observacoes.ParamByName("ID_NOTA_FISCAL").AsFloat();
    return nullptr;
  });
  form->gerenciarRomaneio();
  ui.Verify();
  RemoveEntrada("TF_eDocObservacao");
  EXPECT_EQ(observada, 87001);

  // The trip entry: the first trip has no MDF-e; the second row's trip shows its own.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(8701.0));
  // Both trips are put under the key, but only 8702 has an MDF-e. The page must therefore stay
  // hidden on the first row and show 322 on the second.
  InsereClausulaIn(14, Variant(8702.0));
  ComponentPtr<TF_eDoc> viagens = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_EQ(viagens->Q_Viagem.RecordCount(), 2);
        EXPECT_EQ(viagens->v_sequencial_viagem_selecionada, 8701);
        EXPECT_FALSE(viagens->TabSheetMDFe->TabVisible());
      })
      .ClickRow("DBTVViagem", 2)
      .Do([&](TForm&) {
        EXPECT_EQ(viagens->v_sequencial_viagem_selecionada, 8702);
        EXPECT_TRUE(viagens->TabSheetMDFe->TabVisible());
        EXPECT_EQ(Inteiro(viagens->Q_MDFe, "NUMERO_MDFE"), 322);
      })
      .Close();
  viagens->gerenciarViagem();
  ui.Verify();
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, InstallationsOfCountry5860SeeEveryLogLineInABoxAndEveryNote) {
  // The fixture has already made the form, so the form has to read the country code later than its
  // construction for this update to count.
  Executa("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = 5860");
  ui.ExpectMessage("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rFalha X")
      .OfType(mtWarning);
  // Called on the hidden form: here a log line also opens a box, with a fixed sentence ahead of
  // the text.
  form->exibirLog("Falha X", clRed);
  ui.Verify();
  form->exibirLog("", clRed);  // an empty line shows no box
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        // In the other installations this note is refused because its EMITENTE is 0; here it
        // opens.
        EXPECT_EQ(form->DBText1->Caption(), "87009");
        stub.LimpaPedidos();
        UserInput::Click(*form->btnAtualizaStatus);
        EXPECT_TRUE(stub.Pedidos().empty());  // no status query here
      })
      .Close();
  form->gerenciarNFe(87009);
  ui.Verify();
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, AnEpecControlWithoutIntervalWarnsAtShowAndTheFormStillOpens) {
  Executa(
      "UPDATE NORVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 0 WHERE CODIGO_EMPRESA = 1");
  // The same setting raised EAbort when the method was called directly. During the opening that
  // error has to be held back after the warning, or the form would never be shown.
  ui.ExpectMessage(
      "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");
  bool aberto = false;
  ui.OnForm("F_eDoc").Do([&](TForm&) { aberto = true; }).Close();
  form->gerenciarNFe(87003);
  ui.Verify();
  EXPECT_TRUE(aberto);
  EXPECT_FALSE(form->vPermiteContigenciaFSDA);
}

}  // namespace

namespace {

// A control's rectangle in its form's coordinates: left, top, right, bottom.
std::array<int, 4> NoFormulario(const TControl& c) {
  // Left and Top are relative to the parent, so the offsets of all parents are added up, stopping
  // at the form, whose own position doesn't count. A control at 10 inside a panel at 100 lies at
  // 110.
  int x = c.Left(), y = c.Top();
  for (const TWinControl* p = c.Parent(); p && !dynamic_cast<const TForm*>(p); p = p->Parent()) {
    x += p->Left();
    y += p->Top();
  }
  return {x, y, x + c.Width(), y + c.Height()};
}

bool Sobrepoe(const TControl& a, const TControl& b) {
  // Both rectangles are in the form's coordinates, so controls with different parents can be
  // compared. The comparisons are strict: spans 0–10 and 10–20 only touch and don't overlap.
  const auto r = NoFormulario(a), s = NoFormulario(b);
  return r[0] < s[2] && s[0] < r[2] && r[1] < s[3] && s[1] < r[3];
}

// One of the module's own registry entries, as the module's start registers it.
void RegistraDoModulo(std::string_view nome) {
  // A name that isn't among the module's entries registers nothing and raises no error, so a
  // misspelt one shows up only when the dialog fails to open.
  for (const auto& e : EntradasEdoc())
    if (e.Nome == nome) RegistraEntrada(e.Nome, e.Entrada);
}

TEST_F(GerenciadorTest, TheAlertsButtonOpensTheEpecListAndTheCertificateNoticeLiesBesideIt) {
  RegistraDoModulo("TF_eDocContingenciaEPEC");
  Executa(
      "UPDATE NORVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 10 WHERE CODIGO_EMPRESA = 1");
  Nota(87011, "P", "52261203487152000159550010000870114000870110", 1);
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE) VALUES (87011, 'SUPERMERCADO BOA COMPRA "
      "LTDA', 4410)");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4, ID_ENTIDADE_DEST = 87011 WHERE ID_NOTA_FISCAL = 87011");
  // The start value -1 tells a dialog that never opened from one that opened with an empty list.
  int listadas = -1;
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        // These are assertions because comparing positions says nothing while one of the panels is
        // hidden.
        ASSERT_TRUE(form->pnlAlerta->Visible());
        ASSERT_TRUE(form->pnlVerificaCertificado->Visible());
        EXPECT_FALSE(Sobrepoe(*form->pnlVerificaCertificado, *form->btnContingencia));
        EXPECT_FALSE(Sobrepoe(*form->pnlVerificaCertificado, *form->lblTextoDocumentosPendentes));
      })
      .Click("btnContingencia")
      .Close();
  ui.OnForm("F_eDocContingenciaEPEC")
      .Do([&](TForm& f) { listadas = static_cast<TF_eDocContingenciaEPEC&>(f).Q_Nota.RecordCount(); })
      .Click("SpeedButton2");
  form->gerenciarNFe(87003);
  ui.Verify();
  // The list keeps the forms in the order they opened, which proves that the dialog came from the
  // button on the manager and that nothing else was opened.
  EXPECT_EQ(ui.OpenedForms(), (std::vector<std::string>{"F_eDoc", "F_eDocContingenciaEPEC"}));
  EXPECT_EQ(listadas, 1);
  RemoveEntrada("TF_eDocContingenciaEPEC");
}

}  // namespace

namespace {

TEST_F(GerenciadorTest, TheCTePagesModeChangeAndStatusAskTheCTeServiceAndTheNFSePageShowsItsOwnStatus) {
  Executa(
      "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (87001, 'TRANSPORTE "
      "DE CARGA', 0)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_CTE, SERIE, SITUACAO, FECHADO, FORMA_EMISSAO,\n"
      "  ID_CATEGORIA_CTE, VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (87001, 1, 5501, '1', 'D', 1, 1, 87001, 3450.00)");
  InsereClausulaIn(15, Variant(87001.0));
  // On the CT-e page SVCSP belongs to entry 3, a position that holds EPEC on the NF-e page, so the
  // reported mode has to be looked up in the list of the current page.
  stub.DefineStatus("AMBIENTE=2 - Homologação|MODOATUAL=SVCSP|SCAN=1234Inativo|NORMAL=1234Em operação|[Estatística]");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        stub.LimpaPedidos();
        UserInput::Click(*form->btnAtualizaStatus);
        EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/cte/status"));
        EXPECT_EQ(form->lblSefaz->Caption(), "Em operação");
        EXPECT_EQ(form->comboModo->ItemIndex(), 3);
        // The status button comes back with its timer; the mode change then asks the CT-e status again.
        ui.AdvanceTime(180000);
        stub.LimpaPedidos();
        ui.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?").Answer(mrYes);
        ui.ExpectMessage("Modo de Emissão alterado com sucesso para SVC-RS").OfType(mtInformation);
        UserInput::ChooseItem(*form->comboModo, "SVC-RS");
        ui.Verify();
        EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/cte/modo?Modo=SVCRS"));
        EXPECT_TRUE(Pediu(stub, "/ManagerAPIWeb/cte/status"));
        // Both services understand the same mode words and differ only in the path; asking the
        // wrong one would change the mode of the NF-e unnoticed.
        EXPECT_FALSE(Pediu(stub, "/ManagerAPIWeb/nfe/modo?Modo=SVCRS"));
      })
      .Close();
  form->gerenciarCTe();
  ui.Verify();

  Nota(87020, "D", "", 1);
  Executa("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (87020, 87020)");
  InsereClausulaIn(7, Variant(87020.0));
  ComponentPtr<TF_eDoc> nfse = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_FALSE(nfse->Panel4->Visible()) << "the NFS-e page has no selection command";
        stub.LimpaPedidos();
        UserInput::Click(*nfse->btnAtualizaStatus);
        // This page shows fixed texts and switches the combo and the button off. It asks the
        // server nothing, as the empty request list confirms.
        EXPECT_EQ(nfse->lblAmbiente->Caption(), "Produção");
        EXPECT_EQ(nfse->lblSefaz->Caption(), "-");
        EXPECT_EQ(nfse->lblScan->Caption(), "-");
        EXPECT_FALSE(nfse->comboModo->Enabled());
        EXPECT_FALSE(nfse->btnAtualizaStatus->Enabled());
        EXPECT_TRUE(stub.Pedidos().empty());
      })
      .Close();
  nfse->gerenciarNFSe(7);
  ui.Verify();
}

TEST_F(GerenciadorTest, ChangingToEpecAsksOnceAndTellsTheReason) {
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        ui.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?").Answer(mrYes);
        ui.ExpectMessage(
            "Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência.");
        UserInput::ChooseItem(*form->comboModo, "EPEC");
        ui.Verify();
        EXPECT_EQ(form->formaEmissaoAtual().codigo, 4);
      })
      .Close();
  form->gerenciarNFe(87003);
  ui.Verify();
  int perguntas = 0;
  // The driver keeps the boxes it has answered. Counting those with this text shows whether the
  // form asked again, for instance because setting the combo from code ran its change handler a
  // second time.
  for (const auto& m : ui.Messages()) perguntas += m.request.Text == "Deseja realmente mudar o Modo de Transmissão?";
  EXPECT_EQ(perguntas, 1);
}

// The grid pages' selection buttons: none, the inverse and all of the shown rows; the NF-e page
// has no selection panel.
TEST_F(GerenciadorTest, TheSelectionButtonsMarkTheRowsOfThePurchaseOrderTripAndCTePages) {
  Executa(
      "INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES\n"
      "  (87001, 'TRANSPORTE DE CARGA', 0), (87002, 'CONHECIMENTO MANUAL', 1)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_CTE, SERIE, SITUACAO, FECHADO, FORMA_EMISSAO,\n"
      "  ID_CATEGORIA_CTE, VALOR_PRESTACAO_SERVICO_TOTAL, ID_CTE_VIAGEM) VALUES\n"
      "  (87001, 1, 5501, '1', 'D', 1, 1, 87001, 3450.00, 8701), (87002, 1, 5502, '1', 'D', 1, 1, 87002, 820.00, "
      "8701)");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, SEQUENCIAL_NOTA = 87501 WHERE ID_NOTA_FISCAL = 87001");
  Nota(87030, "A", "52261203487152000159550010000870301000870301", 1);
  Executa("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, FECHADO) VALUES (87001, 8700, 1)");
  Executa(
      "INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  ID_NOTA_FISCAL_DEVOLUCAO) VALUES (87001, 87001, 87501, NULL), (87002, 87001, NULL, 87030)");
  const auto marcas = [](TQuery& q) {
    // Joins the marks of all rows in list order, so "10" means the first row is marked and the
    // second is not. It goes back to the first row, so counting doesn't leave the dataset at its
    // end for the next button.
    std::string m;
    for (q.First(); !q.Eof(); q.Next()) m += Texto(q, "SEL");
    q.First();
    return m;
  };
  // A case says how its page is opened and, through a pointer to a member, which dataset of the
  // form holds the rows. The same steps can then run on all three pages.
  const struct {
    const char* pagina;
    std::function<void(TF_eDoc&)> abre;
    TQuery TF_eDoc::*dados;
    const char* aoAbrir;
  } casos[] = {
      {"CT-e",
       [](TF_eDoc& f) {
         // The second CT-e belongs to a manual category, so it comes up unmarked and the page
         // opens with "10".
         InsereClausulaIn(15, Variant(87001.0)), InsereClausulaIn(15, Variant(87002.0)), f.gerenciarCTe();
       },
       &TF_eDoc::Q_Cte, "10"},
      {"viagem", [](TF_eDoc& f) { LimpaClausulaIn(14), InsereClausulaIn(14, Variant(8701.0)), f.gerenciarViagem(); },
       &TF_eDoc::Q_Viagem, "10"},
      {"ordem de compra", [](TF_eDoc& f) { f.gerenciarOrdemCompra(8700); }, &TF_eDoc::Q_OrdemCompra, "10"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pagina);
    ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
    std::vector<std::string> vistas;
    ui.OnForm("F_eDoc")
        .Do([&](TForm&) {
          EXPECT_TRUE(f->Panel4->Visible());
          vistas.push_back(marcas(f.get()->*c.dados));
        })
        .Click("b_DesmarcarTodos")
        .Do([&](TForm&) { vistas.push_back(marcas(f.get()->*c.dados)); })
        .Click("b_InverterSelecao")
        .Do([&](TForm&) { vistas.push_back(marcas(f.get()->*c.dados)); })
        .Click("b_InverterSelecao")
        .Click("b_SelecionarTodos")
        .Do([&](TForm&) { vistas.push_back(marcas(f.get()->*c.dados)); })
        .Close();
    // The steps queued above run inside this call and fill vistas through the captured reference,
    // so the vector can be compared only after it returns.
    c.abre(*f);
    ui.Verify();
    // Starting from none, the first inversion marks both rows. The second clears them again,
    // without being recorded, so that the last "11" is due to the select-all button and not left
    // over.
    EXPECT_EQ(vistas, (std::vector<std::string>{c.aoAbrir, "00", "11", "11"}));
  }

  ui.OnForm("F_eDoc").Do([&](TForm&) { EXPECT_FALSE(form->Panel4->Visible()); }).Close();
  form->gerenciarNFe(87003);
  ui.Verify();
}

}  // namespace
