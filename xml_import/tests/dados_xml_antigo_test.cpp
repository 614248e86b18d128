// The older screens' XML import dialog (F_Dados_XML) as the older list's clerk works it: the
// server's parameters, the NF-e from the document server (a stub) and the CT-e from a file or
// a folder, the layout's import form made by name and shown over the demo documents, and the
// checks that stop an import and free its form.
#include "xml_import/tests/importacao_fixture.h"
#include "xml_import/tests/stub_servidor_edoc.h"

#include "xml_import/U_Dados_XML.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "platform/os/settings.h"
#include "platform/soap/base64.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"

#include <cstdlib>

using namespace xml_import_testing;

namespace {

// The fixture takes this entry out of the registry, so documents of the oldest layouts find no
// form and get the text in Indisponivel.
constexpr const char* PrimeiraGeracao = "TF_Nota_Entrada_DE_PARA_Produtos";
constexpr const char* V2 = "TF_Nota_Entrada_DE_PARA_Produtos_V2";
constexpr const char* V3 = "TF_Nota_Entrada_DE_PARA_Produtos_V3";
// The 44-digit key of the demo NF-e in layout 4.00, without the "NFe" that stands before it in the
// document's Id.
constexpr const char* ChaveNFe400 = "51261222904175000166550010001234561482130571";
// The box an import form raises on opening, before the clerk can work in it; EsperaFormulario
// expects it ahead of the form.
constexpr const char* Informe =
    "Por favor, informe a data de entrada e a categoria de entrada da nota para que os itens sejam exibidos!";
constexpr const char* Indisponivel = "Esta função ainda não está disponível nesta versão do módulo.";
// Where the dialog keeps the clerk's folders, under "caminho" and "caminhoBackup". The fixture
// points the settings at its own folder, so the tests do not touch the user's.
constexpr const char* ChavePreferencias = "Software\\Zentrova\\preferencias\\NotaEntradaImportacaoXML";

// What a shown import form held when the clerk closed it.
struct Mostrado {
  // Plain copies, because the form is gone when the test reads them. EsperaFormulario fills the
  // members by position, so their order here and there must stay the same.
  std::string formulario, documento, remetente, destinatario, tipo;
  bool confere = false;
};

// Sets up the dialog with its own settings folder, a stub for the document server and registry
// entries that record which form was made. A test queues the expected boxes and forms first, then
// runs the dialog through the helpers, and calls ui.Verify afterwards.
class DadosXmlAntigoTest : public ImportacaoXmlTest {
protected:
  DadosXmlAntigoTest() {
    // A writable string, since mkdtemp puts the folder's unique name over the six X's in place.
    std::string modelo = (std::filesystem::temp_directory_path() / "recv-dados-xml-antigo-XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    // Set before the dialog is made, so that whatever it reads from the settings comes from the
    // temporary folder.
    setenv("RECV_CONFIG_DIR", (pasta + "/config").c_str(), 1);
    server.exec("UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(stub.Porta()) +
                " WHERE codigo_empresa = 1");
    RegistraEntradasImportacaoXml();
    // Has to follow the registration above, which may have put the name there.
    RemoveEntrada(PrimeiraGeracao);
    // The real forms, each creation counted.
    RegistraEntrada(V2, [this](const TArgumentosChamada& a) {
      // Noted before the form is made, so a creation that fails is counted too. The entry holds
      // this fixture's address and must leave the registry before the fixture dies.
      criados.push_back(V2);
      return CriaImportacaoXmlAntigaV2(a);
    });
    RegistraEntrada(V3, [this](const TArgumentosChamada& a) {
      criados.push_back(V3);
      return CriaImportacaoXmlAntigaV3(a);
    });
    dialogo = MakeComponent<TF_Dados_XML>(nullptr);
  }
  // The order counts: the dialog goes first, the queued frees run while everything still exists,
  // then the entries that point into this fixture leave the registry, and the settings folder is
  // deleted last.
  ~DadosXmlAntigoTest() override {
    dialogo.reset();
    Application->ProcessMessages();
    for (const TEntradaRegistro& e : EntradasImportacaoXml()) RemoveEntrada(e.Nome);
    unsetenv("RECV_CONFIG_DIR");
    std::filesystem::remove_all(pasta);
  }

  // ImportaXML for company 1, the dialog closed at once: it keeps the parameters.
  void Prepara() {
    // The parameters are read when ImportaXML runs, so a test that changes them in the database
    // calls this again before it relies on them.
    ui.OnForm("F_Dados_XML").Close();
    dialogo->ImportaXML(nullptr, 1);
    ui.Verify();
  }
  // The clerk's run of the dialog for company 1: `passos` on the shown dialog, then it closes.
  void Dialogo(const std::function<void(recv::testing::FormScript&)>& passos) {
    // `passos` just queues steps; they run inside ImportaXML, when the dialog shows. There is no
    // Verify here, so the caller can check its own boxes and forms together with the dialog.
    auto& script = ui.OnForm("F_Dados_XML");
    passos(script);
    script.Close();
    dialogo->ImportaXML(nullptr, 1);
  }
  // An NF-e: the key typed, "&Importa" clicked.
  void Importa(const std::string& chave = ChaveNFe400) {
    Dialogo([&](recv::testing::FormScript& s) { s.Type("edt_ChaveAcesso", chave).Click("B_Importa"); });
  }
  // A CT-e file: "CTe" and "Arquivo" chosen, the file picked with the button, "&Importa".
  void ImportaArquivoCTe(const std::string& arquivo) {
    // The file dialog is expected first because the click on b_arquivo opens it in the middle of
    // the script. "CTe" is chosen before "Arquivo", since the import mode is enabled for CT-e
    // alone.
    ui.ExpectDialog().Choose(arquivo);
    Dialogo([&](recv::testing::FormScript& s) {
      s.Choose("RGPTIPO", "CTe").Choose("RGTipoImportacao", "Arquivo").Click("b_arquivo").Click("B_Importa");
    });
  }
  // The import form of the run shows; the test reads it and closes it.
  void EsperaFormulario(const char* nome, std::function<void()> tambem = {}) {
    ui.ExpectMessage(Informe).OfType(mtInformation);
    // The entry's name gives the form's: without its first two letters and with an "F" in front,
    // "TF_Nota_Entrada_DE_PARA_Produtos_V3" becomes "F_Nota_Entrada_DE_PARA_Produtos_V3". The
    // lambda copies `nome` and `tambem`, as it runs after this method has returned.
    ui.OnForm(std::string("F") + std::string(nome).substr(2))
        .Do([this, nome, tambem](TForm& f) {
          // The test's own checks come first, while the form is open and nothing has been moved or
          // closed.
          if (tambem) tambem();
          // Both older forms are read through the newer class. A form that does not derive from it
          // makes the cast throw and the test fail.
          auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
          // The recipient comes from the dialog, which keeps it from the document; the rest is
          // what the form shows.
          mostrados.push_back({nome, i.L_Documento->Caption(), i.L_Remetente->Caption(), dialogo->CNPJDestinatario(),
                               i.TipoDocumento(), i.Confere});
        })
        .Close();
  }
  std::string Escreve(const std::string& nome, const std::string& texto) {
    const std::string caminho = pasta + "/" + nome;
    // `nome` may hold folders, as in "entrada/x.xml"; they are made when missing.
    std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before its path is handed out. A file of the same name is overwritten.
    std::ofstream(caminho, std::ios::binary) << texto;
    return caminho;
  }
  // No import form is left alive after the run.
  void SemFormularioVivo() {
    // Frees may still be queued after a close, so they run before the pointers are read.
    Application->ProcessMessages();
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3, nullptr);
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2, nullptr);
    // The dialog's own pointer must be cleared too, or its next import would work on a freed form.
    EXPECT_EQ(dialogo->Importacao, nullptr);
  }

  // Declared first so that it listens before the constructor body asks for its port, and is
  // destroyed after the dialog that talks to it.
  TStubServidorEdoc stub;
  std::string pasta;
  ComponentPtr<TF_Dados_XML> dialogo;
  std::vector<std::string> criados;
  std::vector<Mostrado> mostrados;
};

TEST_F(DadosXmlAntigoTest, EachMissingServerParameterStopsBeforeTheDialogShows) {
  // The cases stand alone: one column is emptied at a time and all six are filled again after it,
  // so each text can come from just one missing parameter.
  const std::pair<const char*, const char*> casos[] = {
      {"xml_host", "Atenção! Host não configurado!"},   {"xml_porta", "Atenção! Porta não configurada!"},
      {"xml_grupo", "Atenção! Grupo não configurado!"}, {"xml_usuario", "Atenção! Usuario não configurado!"},
      {"xml_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
  };
  for (const auto& [coluna, texto] : casos) {
    SCOPED_TRACE(coluna);
    // Called straight from the test, the refusal arrives as an exception and not as a box.
    server.exec("UPDATE norva_nfe.parametros SET " + std::string(coluna) + " = NULL WHERE codigo_empresa = 1");
    try {
      dialogo->ImportaXML(nullptr, 1);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), texto);
    }
    server.exec("UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(stub.Porta()) +
                ", xml_grupo = 'SERRADOURADA', xml_usuario = 'serradourada', xml_senha = 'demo-serra',"
                " edoc_delimitador = ';' WHERE codigo_empresa = 1");
  }
  // Company 2 stops at the host, the same text as an empty xml_host: a missing row reads as empty
  // parameters.
  try {
    dialogo->ImportaXML(nullptr, 2);
    ADD_FAILURE() << "a company without parameters was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Atenção! Host não configurado!");
  }
  // Covers all the calls above: the checks come before the dialog is shown.
  EXPECT_TRUE(ui.OpenedForms().empty());
}

TEST_F(DadosXmlAntigoTest, TheServerUrlAndTheRequestCarryTheCompanysParameters) {
  const std::pair<const char*, const char*> casos[] = {
      {"10.0.0.5", "http://10.0.0.5:8080"}, {"http://h", "http://h:8080"}, {"https://h", "https://h:8080"}};
  server.exec("UPDATE norva_nfe.parametros SET xml_porta = 8080 WHERE codigo_empresa = 1");
  for (const auto& [host, url] : casos) {
    server.exec("UPDATE norva_nfe.parametros SET xml_host = '" + std::string(host) + "' WHERE codigo_empresa = 1");
    Prepara();
    // The server object outlives the dialog's showing, so it can be read here; the ASSERT keeps a
    // null one from being followed.
    ASSERT_TRUE(dialogo->Servidor);
    EXPECT_EQ(dialogo->Servidor->Endereco(), url);
  }
  // The loop left a host that does not exist, so the stub's address goes back and Prepara reads it
  // before a real request is made.
  server.exec("UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(stub.Porta()) +
              " WHERE codigo_empresa = 1");
  Prepara();
  stub.Responde(Documento(NFe));
  EsperaFormulario(V3);
  Importa();
  ui.Verify();
  // Pins the order and spelling of the query as well as its values. The CNPJ goes as bare digits,
  // 14 of them.
  EXPECT_EQ(stub.Alvo(), std::string("/ManagerAPIWeb/nfe/xml?ChaveNota=") + ChaveNFe400 +
                             "&encode=true&grupo=SERRADOURADA&cnpj=03487152000159");
  // The server gets encode, cnpj and grupo twice, in the query and as headers; a change to one
  // must keep the other in step.
  EXPECT_EQ(stub.Cabecalho("encode"), "true");
  EXPECT_EQ(stub.Cabecalho("cnpj"), "03487152000159");
  EXPECT_EQ(stub.Cabecalho("grupo"), "SERRADOURADA");
  // HTTP basic authentication: user and password from the parameters, joined by a colon and
  // encoded in Base64.
  EXPECT_EQ(stub.Cabecalho("Authorization"), "Basic " + EncodeBase64("serradourada:demo-serra"));
}

TEST_F(DadosXmlAntigoTest, TheDocumentTypeAndImportModeShowTheirControls) {
  // Written before the switch to folder mode, which fills the two path fields from these values.
  os::TUserSettings().WriteString(ChavePreferencias, "caminho", "/dados/cte");
  os::TUserSettings().WriteString(ChavePreferencias, "caminhoBackup", "/dados/lidos");
  struct Caso {
    int tipo, modo;
    const char* legenda;
    bool arquivo, pasta;
    const char* texto;
  };
  // The order of the rows matters, as each starts from the state the last one left. The first
  // changes nothing, so the "x" stays; the last goes back to NF-e with the mode still on folder,
  // and the folder controls must hide all the same and the text be cleared.
  const Caso casos[] = {
      {0, 0, "Chave de Acesso", false, false, "x"},
      {1, 0, "Arquivo XML", true, false, ""},
      {1, 1, "Caminho", false, true, "/dados/cte"},
      {0, 1, "Chave de Acesso", false, false, ""},
  };
  auto& d = *dialogo;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.modo));
    // A mark to tell a kept text from a cleared one: the dialog clears the field, or puts the
    // saved folder in it, when the choice changes.
    d.edt_ChaveAcesso->SetText("x");
    d.RGPTIPO->SetItemIndex(c.tipo);
    // Set for CT-e alone, because the mode group is disabled for NF-e, which the check on Enabled
    // below confirms.
    if (c.tipo == 1) d.RGTipoImportacao->SetItemIndex(c.modo);
    EXPECT_EQ(d.lblComando->Caption(), c.legenda);
    EXPECT_EQ(d.b_arquivo->Visible(), c.arquivo);
    EXPECT_EQ(d.RGTipoImportacao->Enabled(), c.tipo == 1);
    for (TControl* controle :
         std::initializer_list<TControl*>{d.edtChaveAcesso, d.lblChaveAcesso, d.edtCaminhoBackup, d.lblCaminhoBackup,
                                          d.btnCaminhoBackup, d.btnImportacaoPasta})
      EXPECT_EQ(controle->Visible(), c.pasta) << controle->Name();
    EXPECT_EQ(d.edt_ChaveAcesso->Text(), c.texto);
    if (c.pasta) {
      EXPECT_EQ(d.edtCaminhoBackup->Text(), "/dados/lidos");
    }
    // Not the field checked above: this one takes the key to look for in a folder, and it starts
    // empty.
    EXPECT_EQ(d.edtChaveAcesso->Text(), "");
  }
  // Each showing starts on NF-e, outside developer mode.
  d.RGPTIPO->SetItemIndex(1);
  // Three presses of the same keys switch the mode on, off and on again. It is left on at the
  // close on purpose, so that the next showing has something to reset.
  ui.OnForm("F_Dados_XML")
      .PressKey('M', TShiftState{ssCtrl, ssShift})
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Dados XML - Modo Desenvolvedor Ativado"); })
      .PressKey('M', TShiftState{ssCtrl, ssShift})
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Dados XML"); })
      .PressKey('M', TShiftState{ssCtrl, ssShift})
      .Close();
  d.ShowModal();
  ui.Verify();
  EXPECT_EQ(d.RGPTIPO->ItemIndex(), 0);
  // Still on after the close: it is the next showing that clears it, not the end of this one.
  EXPECT_TRUE(d.vAtivaModoDesenvolvedor);
  ui.OnForm("F_Dados_XML").Close();
  d.ShowModal();
  EXPECT_FALSE(d.vAtivaModoDesenvolvedor);
}

TEST_F(DadosXmlAntigoTest, EachNFeLayoutShowsTheFormOfItsGeneration) {
  Prepara();
  const std::string nfe400 = Documento(NFe);
  const std::string nfe310 = Documento("nfe310_quimica_mt.xml");
  // A 4.00 document with a 3.10 mark in an XML comment before its root. Text that matches both
  // layouts must go to the newer form.
  const std::string ambas = Documento(NFe, {{"<nfeProc", "<!-- versao=\"3.10\" --><nfeProc"}});
  struct Caso {
    std::string resposta;
    const char* formulario;  // null: nothing shown
    std::string documento;
  };
  const Caso casos[] = {
      {nfe400, V3, "123456"},
      {nfe310, V2, "65432"},
      {ambas, V3, "123456"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formulario);
    criados.clear();
    mostrados.clear();
    // The bars around the answer must be taken off before the document is read, or it would not be
    // valid XML.
    stub.Responde("|" + c.resposta + "|");
    EsperaFormulario(c.formulario);
    // Each document is asked for by its own key; the 3.10 one has another year, state and number
    // in it.
    Importa(c.formulario == std::string(V2) ? "51150622904175000166550020000654321654321091" : ChaveNFe400);
    ui.Verify();
    // One creation and of the right form: a dialog that tried one generation and then the other
    // would leave two names here.
    ASSERT_EQ(criados, std::vector<std::string>{c.formulario});
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].documento, c.documento);
    EXPECT_EQ(mostrados[0].remetente, "QUÍMICA SANTA LUZIA LTDA");
    EXPECT_EQ(mostrados[0].destinatario, "03487152000159");
    EXPECT_EQ(mostrados[0].tipo, "NFe");
    EXPECT_TRUE(mostrados[0].confere);
    SemFormularioVivo();
  }
  // NF-e 2.00: the first generation is not in this module.
  criados.clear();
  // The 3.10 document with its version rewritten; the layout is told from that text, so no real
  // 2.00 document is needed.
  stub.Responde(Documento("nfe310_quimica_mt.xml", {{"versao=\"3.10\"", "versao=\"2.00\""}}));
  ui.ExpectMessage(Indisponivel);
  Importa("51150622904175000166550020000654321654321091");
  ui.Verify();
  // The name was looked up and not found, so the clerk got a message and no form was begun.
  EXPECT_TRUE(criados.empty());
  // No known version: refused.
  stub.Responde(Documento(NFe, {{"versao=\"4.00\"", "versao=\"1.10\""},
                                {"versao=\"4.00\"", "versao=\"1.10\""},
                                {"versao=\"4.00\"", "versao=\"1.10\""}}));
  // Two boxes, in this order: the reason as a warning, then the abort under the dialog's error
  // caption.
  ui.ExpectMessage("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!")
      .OfType(mtWarning);
  ui.ExpectMessage("Operação abortada").WithCaption("Erro ao importar XML").OfType(mtError);
  Importa();
  ui.Verify();
  EXPECT_TRUE(criados.empty());
  SemFormularioVivo();
}

TEST_F(DadosXmlAntigoTest, ServerFaultsShowTheImportErrorAndCreateNoForm) {
  // Kept whole because the same text appears twice, first as a warning and then in the error box.
  const std::string naoEncontrada =
      "Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:\r\n\r\n1) Integridade do XML ( Pode estar "
      "corrompido).\r\n2) Está salvo em formato ANSI.\r\nCaso afirmativo siga os seguintes passos:\r\n1) Descarte o "
      "XML "
      "enviado pelo fornecedor.\r\n2) Efetue o download do XML no site da receita federal utilizando a chave de acesso "
      "da nota e o Certificado Digital.\r\n3) Salve em formato ANSI.\r\n4) Importe novamente na pasta do edoc.\r\n5) "
      "Tente novamente.";
  struct Caso {
    const char* delimitador;
    std::string resposta;
    int status;
    std::string aviso;  // a warning before the error box
    std::string erro;
  };
  // With ";" the answer "Exception;EPDManException;Grupo SERRA sem permissão" splits in three and
  // the last part is shown, whether the status is 200 or 500. A body that is not such an answer
  // falls back to the status, "HTTP 500". An empty body has its own text, which ends with the key
  // and is therefore matched in part.
  const Caso casos[] = {
      {";", "Exception;EPDManException;Grupo SERRA sem permissão", 200, "", "Grupo SERRA sem permissão"},
      {";", "Exception;EPDManException;Grupo SERRA sem permissão", 500, "", "Grupo SERRA sem permissão"},
      // "|" is taken out of the answer first: the whole answer is the text.
      {"|", "Exception|EPDManException|Sem permissão", 200, "", "ExceptionEPDManExceptionSem permissão"},
      {";", "Exception;ESPDManNFeHandleNotFoundException;nota", 404, naoEncontrada, naoEncontrada},
      {";", "<html>proxy</html>", 500, "", "HTTP 500"},
      // Nothing answered: the server has no XML for the key (not an empty file).
      {";", "", 200, "", "O servidor de XML não possui o XML da chave "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    // The delimiter is one of the stored parameters, so Prepara has to run after this update and
    // before the import.
    server.exec("UPDATE norva_nfe.parametros SET edoc_delimitador = '" + std::string(c.delimitador) +
                "' WHERE codigo_empresa = 1");
    Prepara();
    stub.Responde(c.resposta, c.status);
    if (!c.aviso.empty()) ui.ExpectMessage(c.aviso).OfType(mtWarning);
    ui.ExpectMessageContaining(c.erro).WithCaption("Erro ao importar XML").OfType(mtError);
    Importa();
    ui.Verify();
  }
  // A closed port.
  server.exec("UPDATE norva_nfe.parametros SET xml_porta = 1 WHERE codigo_empresa = 1");
  // Nothing is expected to listen on port 1, so the connection fails. The error text depends on
  // the system; the empty pattern accepts whatever it says, and the caption and type are what is
  // checked.
  Prepara();
  ui.ExpectMessageContaining("").WithCaption("Erro ao importar XML").OfType(mtError);
  Importa();
  ui.Verify();
  // Holds for all the runs above: the form is made after the server's answer has been accepted.
  EXPECT_TRUE(criados.empty());
  SemFormularioVivo();
}

TEST_F(DadosXmlAntigoTest, BlankOrMalformedKeysAreRefusedBeforeTheServer) {
  Prepara();
  struct Caso {
    const char* chave;
    const char* texto;
  };
  // Blanks, a key one digit short (43), and 40 digits followed by "&grupo". The key goes into the
  // request's query as it is typed, so a "&" in it would start another parameter; digits alone are
  // accepted.
  const Caso casos[] = {
      {"   ", "É necessário informar uma chave de acesso! Por favor Verifique!"},
      {"5126122290417500016655001000123456148213057", "Informe uma chave válida! Por favor Verifique!"},
      {"5126122290417500016655001000123456148213&grupo", "Informe uma chave válida! Por favor Verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    ui.ExpectMessage(c.texto).OfType(mtWarning);
    Importa(c.chave);
    ui.Verify();
  }
  // Zero requests also covers Prepara: reading the parameters does not call the server.
  EXPECT_EQ(stub.Pedidos(), 0);
}

TEST_F(DadosXmlAntigoTest, TheDocumentChecksStopTheImportAndFreeItsForm) {
  Prepara();
  // An issuer no supplier has; another recipient.
  const std::string outroEmitente =
      ChaveRefeita(Documento(NFe, {{"<CNPJ>22904175000166</CNPJ>", "<CNPJ>99999999000191</CNPJ>"}}));
  // `Id="NFe` is seven characters long, and the 44 digits after it are the key. It is read from
  // the document because the key contains the issuer's CNPJ and was redone with it.
  const std::string chaveOutroEmitente = outroEmitente.substr(outroEmitente.find("Id=\"NFe") + 7, 44);
  // This one keeps its key, as the recipient is not part of it, and can be imported under
  // ChaveNFe400.
  const std::string outroDestinatario =
      Documento(NFe, {{"<CNPJ>03487152000159</CNPJ>", "<CNPJ>03487152000230</CNPJ>"}});
  struct Caso {
    const char* nome;
    std::string resposta, chave;
    int ambiente;
    std::string texto, legenda;
  };
  // Each row sets the state that its check needs. The duplicate has its key stored on note 48102,
  // and the others have that key cleared, or they would stop there first. The recipient row runs
  // in environment 1, where that check applies. The server supplies the entry date, so both sides
  // agree on today. An empty caption is not checked.
  const Caso casos[] = {
      {"duplicate", Documento(NFe), ChaveNFe400, 2,
       "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 48102\rData de "
       "Entrada: " +
           server.scalar("SELECT to_char(current_date - 11, 'DD/MM/YYYY')"),
       ""},
      {"recipient", outroDestinatario, ChaveNFe400, 1,
       "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", "Erro"},
      {"supplier", outroEmitente, chaveOutroEmitente, 2, "Fornecedor não cadastrado", "Importação XML"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Note 48102 of company 1 holds the demo NF-e's key for the duplicate.
    server.exec("UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = " +
                (c.nome == std::string("duplicate") ? "'" + std::string(ChaveNFe400) + "'" : std::string("NULL")) +
                " WHERE codigo_empresa = 1 AND nota_entrada = 48102");
    server.exec("UPDATE norva_nfe.parametros SET identificacao_ambiente_nfe = " + std::to_string(c.ambiente) +
                " WHERE codigo_empresa = 1");
    Prepara();
    criados.clear();
    stub.Responde(c.resposta);
    // The box is held by reference because the caption is added to it for some rows only.
    auto& esperado = ui.ExpectMessage(c.texto);
    if (!c.legenda.empty()) esperado.WithCaption(c.legenda);
    Importa(c.chave);
    ui.Verify();
    // The form is made before the checks run, so a refusal has to free it; one creation and no
    // form alive show both halves.
    EXPECT_EQ(criados.size(), 1u);
    SemFormularioVivo();
  }
  // In homologation another recipient is accepted; in production the digits of the stored
  // CNPJ match the document's.
  for (int ambiente : {2, 1}) {
    // The last case above left note 48102 without the key, so neither run here stops as a
    // duplicate.
    server.exec("UPDATE norva_nfe.parametros SET identificacao_ambiente_nfe = " + std::to_string(ambiente) +
                " WHERE codigo_empresa = 1");
    Prepara();
    stub.Responde(ambiente == 2 ? outroDestinatario : Documento(NFe));
    EsperaFormulario(V3);
    Importa();
    ui.Verify();
  }
  ASSERT_EQ(mostrados.size(), 2u);
  // The first run's recipient, which differs from the company's in its branch digits, 0002 against
  // 0001, and went through in environment 2.
  EXPECT_EQ(mostrados[0].destinatario, "03487152000230");
}

TEST_F(DadosXmlAntigoTest, ACTeFileReachesTheFormOfItsLayoutAndItsTakerIsChecked) {
  // No file was chosen, so the field is still empty when the import is clicked.
  ui.ExpectMessage("É necessário informar um arquivo XML CTe válido! Por favor Verifique!");
  Dialogo([](recv::testing::FormScript& s) { s.Choose("RGPTIPO", "CTe").Click("B_Importa"); });
  ui.Verify();
  ui.ExpectMessage("Arquivo Inexistente !").OfType(mtError);
  ImportaArquivoCTe(pasta + "/nada");
  ui.Verify();
  // A path without an extension gets ".xml" added, and the field shows the path that was looked
  // for.
  EXPECT_EQ(dialogo->edt_ChaveAcesso->Text(), pasta + "/nada.xml");

  const std::string cte300 = Documento(CTe);
  struct Caso {
    std::string documento;
    const char* formulario;
  };
  // Layouts 2.00 and 2.0 are taken as the same and go to V2; 3.00 and 4.00 both go to V3.
  const Caso casos[] = {
      {Documento("cte200_transportadora.xml"), V2},
      {Documento("cte200_transportadora.xml", {{"versao=\"2.00\"", "versao=\"2.0\""}}), V2},
      {cte300, V3},
      {Documento("cte400_transportadora.xml"), V3},
  };
  for (const Caso& c : casos) {
    // The start of the document is enough to name a failing case, as the version stands there.
    SCOPED_TRACE(c.documento.substr(0, 120));
    criados.clear();
    mostrados.clear();
    EsperaFormulario(c.formulario);
    // Written under the same name each time, so the dialog must read the file again and not keep
    // the last one.
    ImportaArquivoCTe(Escreve("cte.xml", c.documento));
    ui.Verify();
    ASSERT_EQ(criados, std::vector<std::string>{c.formulario});
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, "CTe");
    EXPECT_EQ(mostrados[0].remetente, "TRANSPORTADORA RIO VERDE LTDA");
    // The company is this CT-e's recipient and also its taker, which is why the taker's check lets
    // it pass.
    EXPECT_EQ(mostrados[0].destinatario, "03487152000159");
    SemFormularioVivo();
  }
  // CT-e 1.04: the first generation is not in this module.
  criados.clear();
  ui.ExpectMessage(Indisponivel);
  ImportaArquivoCTe(
      Escreve("cte.xml", Documento("cte200_transportadora.xml", {{"versao=\"2.00\"", "versao=\"1.04\""}})));
  ui.Verify();
  EXPECT_TRUE(criados.empty());

  // A taker other than the company: both CNPJs masked; the form is freed.
  ui.ExpectMessage("CNPJ do Tomador (07.621.438/0001-36) não confere com a Empresa selecionada (03.487.152/0001-59)")
      .WithCaption("Erro")
      .OfType(mtError);
  // In the CT-e layout `toma` 3 names the recipient as the taker and 0 the sender. The change
  // makes the sender the taker, and its CNPJ is not the company's.
  ImportaArquivoCTe(
      Escreve("cte.xml", Documento(CTe, {{"<toma3><toma>3</toma></toma3>", "<toma3><toma>0</toma></toma3>"}})));
  ui.Verify();
  SemFormularioVivo();

  // A CT-e whose key a note of the company holds is refused as an NF-e is (its key without "CTe").
  server.exec(
      "UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = '52261205832016000184570010000077551775512342'"
      " WHERE codigo_empresa = 1 AND nota_entrada = 48102");
  // Emptied so that the count below is this run's own.
  criados.clear();
  ui.ExpectMessageContaining(
        "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 48102")
      .OfType(mtError);
  ImportaArquivoCTe(Escreve("cte.xml", cte300));
  ui.Verify();
  EXPECT_EQ(criados.size(), 1u);
  SemFormularioVivo();
}

TEST_F(DadosXmlAntigoTest, AFolderImportTakesTheLastFileByNameAndTheFormMovesIt) {
  const std::string chave = "52261205832016000184570010000077551775512342";
  // The folders come from the saved preferences; each showing of the dialog that chooses "Pasta"
  // fills its fields from them.
  os::TUserSettings().WriteString(ChavePreferencias, "caminho", pasta + "/entrada");
  os::TUserSettings().WriteString(ChavePreferencias, "caminhoBackup", pasta + "/lidos/cte");
  auto pastaCte = [](recv::testing::FormScript& s) { s.Choose("RGPTIPO", "CTe").Choose("RGTipoImportacao", "Pasta"); };
  struct Recusa {
    std::function<void(recv::testing::FormScript&)> passos;
    const char* texto;
    const char* foco;
  };
  // Each row gets one check further than the row before: no backup folder, no key, a key of 43
  // digits, then a full key with no file in the folder. `foco` is the field the clerk is sent back
  // to; for the missing file none is checked.
  const Recusa recusas[] = {
      {[](recv::testing::FormScript& s) { s.Type("edtCaminhoBackup", ""); },
       "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!", "edtCaminhoBackup"},
      {[](recv::testing::FormScript&) {}, "É necessário informar a chave a ser localizada! Por favor Verifique!",
       "edtChaveAcesso"},
      {[&](recv::testing::FormScript& s) { s.Type("edtChaveAcesso", chave.substr(1)); },
       "Informe uma chave válida! Por favor Verifique!", "edtChaveAcesso"},
      {[&](recv::testing::FormScript& s) { s.Type("edtChaveAcesso", chave); }, "Arquivo xml não encontrado!", nullptr},
  };
  // Made empty, so that the last refusal is about the file and not about a folder that does not
  // exist.
  std::filesystem::create_directories(pasta + "/entrada");
  for (const Recusa& r : recusas) {
    SCOPED_TRACE(r.texto);
    ui.ExpectMessage(r.texto).OfType(mtWarning);
    Dialogo([&](recv::testing::FormScript& s) {
      pastaCte(s);
      r.passos(s);
      // The dialog stays open after a refusal, so the focus is read inside the script, before its
      // Close.
      s.Click("B_Importa").Do([&](TForm&) {
        if (r.foco) {
          EXPECT_TRUE(dynamic_cast<TWinControl*>(dialogo->FindComponent(r.foco))->Focused());
        }
      });
    });
    ui.Verify();
  }
  EXPECT_FALSE(std::filesystem::exists(pasta + "/lidos")) << "nothing found, nothing made";

  // Three files carry the key; a text file and a folder named like one do not count.
  for (const char* nome : {"b", "c", "a"})
    Escreve(std::string("entrada/") + nome + "_" + chave + ".xml", Documento(CTe));
  // Named by the key but with another extension, so the search must go by the extension and not by
  // the key alone.
  Escreve("entrada/" + chave + ".txt", Documento(CTe));
  std::filesystem::create_directories(pasta + "/entrada/z_" + chave + ".xml");
  // The files are written in the order b, c, a. By name the last is c, by time it is a, so the
  // test tells the two apart; the folder starting with "z_" would sort after both.
  const std::string ultimo = "c_" + chave + ".xml";
  // The checks run while the import form is open, when the file has been chosen and read but the
  // note is not written yet.
  EsperaFormulario(V3, [&] {
    EXPECT_EQ(dialogo->R, ultimo);
    EXPECT_TRUE(std::filesystem::is_directory(pasta + "/lidos/cte")) << "the backup folder is made";
    EXPECT_TRUE(std::filesystem::exists(pasta + "/entrada/" + ultimo)) << "moved only after the note is written";
  });
  Dialogo([&](recv::testing::FormScript& s) {
    pastaCte(s);
    s.Type("edtChaveAcesso", chave).Click("B_Importa");
  });
  ui.Verify();
  // What the form's save does once it has committed.
  dialogo->moverXML();
  // The file must leave the input folder, or the next search for the key would find it again.
  EXPECT_FALSE(std::filesystem::exists(pasta + "/entrada/" + ultimo));
  // Moved under its own name with its content unchanged, into a backup folder two levels deep that
  // the import had to make.
  EXPECT_EQ(LeArquivo(pasta + "/lidos/cte/" + ultimo), Documento(CTe));
  // The other files with the same key stay: one import moves the one file it read.
  EXPECT_TRUE(std::filesystem::exists(pasta + "/entrada/a_" + chave + ".xml"));
  dialogo->moverXML();  // gone already: nothing happens
}

TEST_F(DadosXmlAntigoTest, DeveloperModeReadsTheNFeFromAFile) {
  Escreve("n.xml", Documento(NFe));
  EsperaFormulario(V3);
  Dialogo([&](recv::testing::FormScript& s) {
    // In developer mode the key field takes a path, so the 44-digit check does not apply. The path
    // is typed without its extension, and "/n" finds n.xml.
    s.PressKey('M', TShiftState{ssCtrl, ssShift}).Type("edt_ChaveAcesso", pasta + "/n").Click("B_Importa");
  });
  ui.Verify();
  // The stub had an address and could have answered; the file alone was used.
  EXPECT_EQ(stub.Pedidos(), 0);
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_EQ(mostrados[0].documento, "123456");
}

}  // namespace
