// The XML import dialog: the server's parameters, the choices, the reading of NF-e and CT-e
// from the document server (a stub), files and folders, the checks before the import form
// opens and which import form each layout reaches.
#include "xml_import/tests/importacao_fixture.h"
#include "xml_import/tests/stub_servidor_edoc.h"

#include "xml_import/U_Dados_XML_Novo.h"
#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "platform/os/settings.h"
#include "platform/soap/base64.h"
#include "platform/ui/user_input.h"

#include <cstdlib>

using namespace xml_import_testing;

namespace {

// This 44-digit key carries the supplier's CNPJ in digits 7 to 20 (22904175000166), the same value
// NFe() uses as its default emitente. A new key needs both kept in step.
constexpr const char* ChaveNFe = "52261222904175000166550010001299991000012345";
// The three names stand for the layout generations. The first takes NF-e 2.00 and CT-e 1.04, V2
// takes NF-e 3.10 and CT-e 2.00, and V3 takes NF-e 4.00 and CT-e 3.00 and 4.00.
constexpr const char* PrimeiraGeracao = "TF_Nota_Entrada_DE_PARA_Produtos";
constexpr const char* V2 = "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
constexpr const char* V3 = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

// An NF-e of that layout from the MT chemical supplier (2004) to company 1.
std::string NFe(const std::string& versao, const std::string& destinatario = "03487152000159",
                const std::string& emitente = "22904175000166") {
  // The Id holds ChaveNFe whatever supplier or recipient is passed, so a test that types another
  // key gets a document whose own key differs from the typed one.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" +
         versao + "\"><NFe><infNFe Id=\"NFe" + ChaveNFe + "\" versao=\"" + versao + "\"><emit><CNPJ>" + emitente +
         "</CNPJ></emit><dest><CNPJ>" + destinatario + "</CNPJ></dest></infNFe></NFe></nfeProc>";
}
// There is no dest element here, and the imports built on this text still reach their form. The Id
// is "CTe" followed by the key, and the tests expect the key alone.
std::string CTe(const std::string& versao, const std::string& chave = "52261205832016000184570010000099991000099991") {
  return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" + versao + "\"><CTe><infCte Id=\"CTe" +
         chave + "\" versao=\"" + versao + "\"><emit><CNPJ>05832016000184</CNPJ></emit></infCte></CTe></cteProc>";
}

// One entry per import form reached, with the arguments it was given. The field order matters,
// because the recording lambda fills the struct by position.
struct Chamada {
  std::string formulario, tipo, chave, documento;
  int empresa = 0;
};

// Joins a real dialog to a stub document server, a temporary folder and recording import forms. A
// test usually calls Prepara() first, so the dialog reads the parameters, then clicks and looks at
// chamadas or at the scripted message boxes. A parameter changed in the database counts only after
// another Prepara().
class DadosXmlTest : public ImportacaoXmlTest {
protected:
  DadosXmlTest() {
    std::string modelo = (std::filesystem::temp_directory_path() / "recv-dados-xml-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the buffer it receives, so modelo has to be a writable
    // string and not a literal.
    pasta = mkdtemp(modelo.data());
    setenv("RECV_CONFIG_DIR", (pasta + "/config").c_str(), 1);
    // The stub is a member, so it is already constructed here and its port is known. Only the row
    // of company 1 is pointed at it.
    server.exec("UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(stub.Porta()) +
                " WHERE codigo_empresa = 1");
    // Each import form answers by recording how it was reached.
    for (const char* nome : {PrimeiraGeracao, V2, V3})
      RegistraEntrada(nome, [this, nome](const TArgumentosChamada& a) -> TForm* {
        // The capture of nome is by value because the loop variable changes, while this stays
        // valid only as long as the fixture. Returning nullptr means no import form is built.
        chamadas.push_back({nome, a.Tipo, a.ChaveNota, a.Documento, a.Empresa});
        return nullptr;
      });
    dialogo = MakeComponent<TF_Dados_XML_Novo>(nullptr);
  }
  ~DadosXmlTest() override {
    // The dialog goes first, while the entries, the settings variable and the folder still exist.
    // The entries must then be removed, since their lambdas hold a pointer to this fixture and
    // would outlive it.
    dialogo.reset();
    for (const char* nome : {PrimeiraGeracao, V2, V3}) RemoveEntrada(nome);
    unsetenv("RECV_CONFIG_DIR");
    std::filesystem::remove_all(pasta);
  }

  // ImportaXML for company 1, the dialog closed at once: it keeps the parameters.
  void Prepara() {
    // The close is scripted before the call because ImportaXML shows the dialog, and the script
    // has to be waiting by then.
    ui.OnForm("F_Dados_XML_Novo").Close();
    dialogo->ImportaXML(nullptr, 1);
    ui.Verify();
  }
  void ImportaNFe(const std::string& chave = ChaveNFe) {
    // The type is chosen before the key is typed, because a change of RGPTIPO clears the edit. In
    // the other order, a test coming from CT-e would click with an empty key.
    dialogo->RGPTIPO->SetItemIndex(0);
    dialogo->edt_ChaveAcesso->SetText(chave);
    dialogo->B_ImportaClick(nullptr);
  }
  // The click, with the silent abort of its error boxes.
  void ImportaAbortando() {
    // Only EAbort is caught, so another exception type still fails the test. A click that returns
    // normally reaches ADD_FAILURE.
    try {
      dialogo->B_ImportaClick(nullptr);
      ADD_FAILURE() << "no abort";
    } catch (const EAbort&) {}
  }
  std::string Escreve(const std::string& nome, const std::string& texto) {
    const std::string caminho = pasta + "/" + nome;
    // The parent folders are made first, so a name such as "entrada/a.xml" works in a new folder.
    std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned. An existing file is replaced, which lets a loop reuse one name.
    std::ofstream(caminho, std::ios::binary) << texto;
    return caminho;
  }
  // An importacao of 0 means a single file and 1 means a folder. CT-e is chosen first because it
  // enables the second group, and both choices rewrite the path edits, so tests fill those in
  // afterwards.
  void EscolheCTe(int importacao) {
    dialogo->RGPTIPO->SetItemIndex(1);
    dialogo->RGTipoImportacao->SetItemIndex(importacao);
  }

  TStubServidorEdoc stub;
  std::string pasta;
  ComponentPtr<TF_Dados_XML_Novo> dialogo;
  // Grows with each import form reached during a test. Loops that expect exactly one call clear it
  // at the start of each round.
  std::vector<Chamada> chamadas;
};

TEST_F(DadosXmlTest, EachMissingServerParameterStopsBeforeTheDialogShows) {
  const std::pair<const char*, const char*> casos[] = {
      {"xml_host", "Atenção! Host não configurado!"},   {"xml_porta", "Atenção! Porta não configurada!"},
      {"xml_grupo", "Atenção! Grupo não configurado!"}, {"xml_usuario", "Atenção! Usuario não configurado!"},
      {"xml_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
  };
  for (const auto& [coluna, texto] : casos) {
    SCOPED_TRACE(coluna);
    // The old value is read so it can be put back after the case. Without that, the parameters
    // cleared earlier would still be missing and an earlier check would answer for a later one.
    const std::string antes =
        server.scalar("SELECT " + std::string(coluna) + " FROM norva_nfe.parametros WHERE codigo_empresa = 1");
    server.exec("UPDATE norva_nfe.parametros SET " + std::string(coluna) + " = NULL WHERE codigo_empresa = 1");
    try {
      dialogo->ImportaXML(nullptr, 1);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), texto);
    }
    // The value goes back in quotes even for the port, as PostgreSQL converts a quoted literal to
    // the type of the column.
    server.exec("UPDATE norva_nfe.parametros SET " + std::string(coluna) + " = '" + antes +
                "' WHERE codigo_empresa = 1");
  }
  try {
    // Company 2 lacks all the parameters, and the message names the host, so the host is checked
    // first.
    dialogo->ImportaXML(nullptr, 2);
    ADD_FAILURE() << "a company without parameters was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Atenção! Host não configurado!");
  }
  // No form was scripted in this test, and this confirms that every refusal came before the dialog
  // was shown.
  EXPECT_TRUE(ui.OpenedForms().empty());
}

TEST_F(DadosXmlTest, TheServerUrlKeepsAHostWithItsSchemeAndTheRequestCarriesTheCompany) {
  const std::pair<const char*, const char*> casos[] = {
      {"edoc.serradourada.local", "http://edoc.serradourada.local:8080"},
      {"https://edoc.serradourada.local", "https://edoc.serradourada.local:8080"},
      {"  http://edoc", "http://edoc:8080"},
      {"HTTP://edoc", "http://HTTP://edoc:8080"},
  };
  // A fixed port replaces the stub's, which is fine because this test only reads the address and
  // sends nothing.
  server.exec("UPDATE norva_nfe.parametros SET xml_porta = 8080 WHERE codigo_empresa = 1");
  for (const auto& [host, url] : casos) {
    server.exec("UPDATE norva_nfe.parametros SET xml_host = '" + std::string(host) + "' WHERE codigo_empresa = 1");
    Prepara();
    ASSERT_TRUE(dialogo->Servidor);
    EXPECT_EQ(dialogo->Servidor->Endereco(), url);
  }
  EXPECT_EQ(dialogo->delimitador, "|");  // the demo company's, the document server's delimiter
  EXPECT_EQ(dialogo->RGPTIPO->ItemIndex(), 0);
  EXPECT_TRUE(dialogo->RGPTIPO->Enabled());

  // With this flag set, the next opening selects CT-e and locks the type group, so the user can't
  // go back to NF-e.
  dialogo->FNotaEntradaNovo = true;
  Prepara();
  EXPECT_EQ(dialogo->RGPTIPO->ItemIndex(), 1);
  EXPECT_FALSE(dialogo->RGPTIPO->Enabled());
}

TEST_F(DadosXmlTest, TheTwoRadioGroupsShowTheirControls) {
  // The dialog already exists when these paths are saved, yet it shows them further down. They are
  // therefore read when the folder import is chosen, not when the dialog is created.
  os::TUserSettings().WriteString("Software\\Zentrova\\preferencias\\NotaEntradaImportacaoXML", "caminho",
                                  "/dados/cte");
  os::TUserSettings().WriteString("Software\\Zentrova\\preferencias\\NotaEntradaImportacaoXML", "caminhoBackup",
                                  "/dados/lidos");
  auto& d = *dialogo;
  // True only when all six folder controls are visible. A false result proves just that at least
  // one is hidden.
  auto pastaVisivel = [&] {
    return d.edtChaveAcesso->Visible() && d.lblChaveAcesso->Visible() && d.edtCaminhoBackup->Visible() &&
           d.lblCaminhoBackup->Visible() && d.btnCaminhoBackup->Visible() && d.btnImportacaoPasta->Visible();
  };
  EXPECT_EQ(d.lblComando->Caption(), "Chave de Acesso");
  EXPECT_FALSE(d.RGTipoImportacao->Enabled());
  EXPECT_FALSE(d.b_arquivo->Visible());

  // The text is there to be lost: changing the document type must empty the edit, so that a key is
  // never taken for a path.
  d.edt_ChaveAcesso->SetText("x");
  d.RGPTIPO->SetItemIndex(1);
  EXPECT_EQ(d.lblComando->Caption(), "Arquivo XML");
  EXPECT_TRUE(d.b_arquivo->Visible());
  EXPECT_TRUE(d.RGTipoImportacao->Enabled());
  EXPECT_FALSE(pastaVisivel());
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), "");

  d.RGTipoImportacao->SetItemIndex(1);
  EXPECT_EQ(d.lblComando->Caption(), "Caminho");
  EXPECT_FALSE(d.b_arquivo->Visible());
  EXPECT_TRUE(pastaVisivel());
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), "/dados/cte");
  EXPECT_EQ(d.edtCaminhoBackup->Text(), "/dados/lidos");

  // Back to NF-e and to CT-e again: the folder import is still chosen.
  d.edtChaveAcesso->SetText("123");
  // Going back to NF-e disables the import group but leaves its index at 1. That is why the folder
  // controls and the saved path return as soon as CT-e is chosen again.
  d.RGPTIPO->SetItemIndex(0);
  EXPECT_EQ(d.lblComando->Caption(), "Chave de Acesso");
  EXPECT_FALSE(pastaVisivel());
  EXPECT_FALSE(d.RGTipoImportacao->Enabled());
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), "");
  EXPECT_EQ(d.edtChaveAcesso->Text(), "");
  d.RGPTIPO->SetItemIndex(1);
  // The caption follows the group changed last. RGPTIPO sets "Arquivo XML" even while the folder
  // import is still selected, and only a change of RGTipoImportacao to 1 sets "Caminho".
  EXPECT_EQ(d.lblComando->Caption(), "Arquivo XML");
  EXPECT_FALSE(d.b_arquivo->Visible());
  EXPECT_TRUE(pastaVisivel());
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), "/dados/cte");

  d.RGTipoImportacao->SetItemIndex(0);
  EXPECT_EQ(d.lblComando->Caption(), "Arquivo XML");
  EXPECT_TRUE(d.b_arquivo->Visible());
  EXPECT_FALSE(pastaVisivel());
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), "");
}

TEST_F(DadosXmlTest, PickersAndLeavingTheEditsRememberThePaths) {
  auto& d = *dialogo;
  EscolheCTe(0);
  // The chosen name has no extension, and the edit ends up with ".xml" added.
  ui.ExpectDialog().Choose(pasta + "/cte_7745");
  d.b_arquivoClick(nullptr);
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), pasta + "/cte_7745.xml");
  d.edt_ChaveAcesso->SetText(pasta + "/outro");
  // The exit handler is called directly, as setting the text does not leave the edit. It completes
  // the extension and saves the path under "caminho".
  d.edt_ChaveAcessoExit(nullptr);
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), pasta + "/outro.xml");
  EXPECT_EQ(d.carregarRegistro("caminho"), pasta + "/outro.xml");

  d.RGTipoImportacao->SetItemIndex(1);
  // The callback plays the user: it inspects the picker, sets the folder and returns true to
  // confirm.
  ui.ExpectDialog().Do([&](TCommonDialog& c) {
    auto& escolha = dynamic_cast<TOpenDialog&>(c);
    EXPECT_EQ(escolha.Title(), "Selecione uma pasta");
    EXPECT_TRUE(escolha.Options.Contains(ofPickFolder));
    // File and folder imports share the "caminho" setting, so the folder picker starts from the
    // file path saved by the step above.
    EXPECT_EQ(escolha.InitialDir(), pasta + "/outro.xml");
    escolha.SetFileName(pasta + "/entrada");
    return true;
  });
  d.btnImportacaoPastaClick(nullptr);
  ui.ExpectDialog().ChooseFolder(pasta + "/lidos");
  d.btnCaminhoBackupClick(nullptr);
  ui.Verify();
  EXPECT_EQ(d.edt_ChaveAcesso->Text(), pasta + "/entrada");
  EXPECT_EQ(d.carregarRegistro("caminho"), pasta + "/entrada");
  EXPECT_EQ(d.carregarRegistro("caminhoBackup"), pasta + "/lidos");
  // A cancelled picker changes nothing.
  ui.ExpectDialog().Cancel();
  d.btnCaminhoBackupClick(nullptr);
  EXPECT_EQ(d.edtCaminhoBackup->Text(), pasta + "/lidos");
  // A setting that was never written reads as an empty string, not as an error.
  EXPECT_EQ(d.carregarRegistro("nada"), "");
}

TEST_F(DadosXmlTest, EachNFeLayoutReachesItsImportFormWithTheCompanyAndTheKey) {
  Prepara();
  const std::pair<const char*, const char*> casos[] = {{"2.00", PrimeiraGeracao}, {"3.10", V2}, {"4.00", V3}};
  for (const auto& [versao, formulario] : casos) {
    SCOPED_TRACE(versao);
    chamadas.clear();
    // The document is wrapped in the demo company's delimiter, "|". The form must receive the text
    // without it, which the comparison with the plain NFe(versao) checks.
    stub.Responde("|" + NFe(versao) + "|");
    ImportaNFe();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].formulario, formulario);
    EXPECT_EQ(chamadas[0].tipo, "NFE");
    EXPECT_EQ(chamadas[0].chave, ChaveNFe);
    EXPECT_EQ(chamadas[0].empresa, 1);
    EXPECT_EQ(chamadas[0].documento, NFe(versao)) << "every \"|\" removed";
  }
  // Checked once after the loop, since the three requests are identical. The cnpj is sent as 14
  // bare digits although the company's is stored formatted, and the company, the group and the
  // encode flag travel both in the query and as headers.
  EXPECT_EQ(stub.Alvo(), std::string("/ManagerAPIWeb/nfe/xml?ChaveNota=") + ChaveNFe +
                             "&encode=true&grupo=SERRADOURADA&cnpj=03487152000159");
  EXPECT_EQ(stub.Cabecalho("encode"), "true");
  EXPECT_EQ(stub.Cabecalho("cnpj"), "03487152000159");
  EXPECT_EQ(stub.Cabecalho("grupo"), "SERRADOURADA");
  EXPECT_EQ(stub.Cabecalho("Authorization"), "Basic " + EncodeBase64("serradourada:demo-serra"));
}

TEST_F(DadosXmlTest, ServerFaultsShowTheImportErrorAndOpenNothing) {
  Prepara();
  // The faults below are written with "#" between their fields, so the company's delimiter is
  // changed to match. The Prepara() that follows makes the dialog read it.
  server.exec("UPDATE norva_nfe.parametros SET edoc_delimitador = '#' WHERE codigo_empresa = 1");
  Prepara();
  // An empty aviso means that the error box is the only one. Otherwise the warning comes first and
  // the expectations are queued in that order.
  struct Caso {
    std::string resposta;
    int status;
    std::string aviso;  // a warning before the error box
    std::string erro;
  };
  const std::string naoEncontrada =
      "Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:\r\n\r\n1) Integridade do XML ( Pode estar "
      "corrompido).\r\n2) Está em UTF-8, ISO-8859-1 ou UTF-16, a codificação que o próprio arquivo declara.\r\nCaso "
      "afirmativo siga os seguintes passos:\r\n1) Descarte o XML "
      "enviado pelo fornecedor.\r\n2) Efetue o download do XML no site da receita federal utilizando a chave de acesso "
      "da nota e o Certificado Digital.\r\n3) Salve o arquivo como foi baixado, sem convertê-lo.\r\n4) Importe "
      "novamente na pasta do edoc.\r\n5) "
      "Tente novamente.";
  // An Exception answer has three fields: the marker, the class and the text. EPDManException
  // shows its own text, while the not-found class replaces it with the long instructions, shown as
  // a warning and again as the error. Other bodies fall back on the HTTP status, and a blank
  // answer with status 200 is reported as a missing XML.
  const Caso casos[] = {
      {"Exception#EPDManException#Grupo SERRA sem permissão para o CNPJ", 500, "",
       "Grupo SERRA sem permissão para o CNPJ"},
      {"Exception#ESPDManNFeHandleNotFoundException#nota", 404, naoEncontrada, naoEncontrada},
      {NFe("1.10"), 200, "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!",
       "Operação abortada"},
      {"<html>proxy</html>", 502, "", "HTTP 502"},
      {" \r\n", 200, "", std::string("O servidor de XML não possui o XML da chave ") + ChaveNFe + "."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    stub.Responde(caso.resposta, caso.status);
    if (!caso.aviso.empty()) ui.ExpectMessage(caso.aviso).OfType(mtWarning);
    ui.ExpectMessageContaining(caso.erro).WithCaption("Erro ao importar XML").OfType(mtError);
    // The type group stays at its initial NF-e choice, so setting the key is enough for each case.
    dialogo->edt_ChaveAcesso->SetText(ChaveNFe);
    ImportaAbortando();
    ui.Verify();
  }
  // A closed port.
  server.exec("UPDATE norva_nfe.parametros SET xml_porta = 1 WHERE codigo_empresa = 1");
  Prepara();
  // The empty text matches whatever the failed connection reports, as that wording may vary
  // between systems. Only the caption is fixed.
  ui.ExpectMessageContaining("").WithCaption("Erro ao importar XML");
  ImportaAbortando();
  ui.Verify();
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(DadosXmlTest, OnlyAnAccessKeyIsSentToTheServer) {
  Prepara();
  // The stub holds a good answer, so nothing but the key check can stop these imports.
  stub.Responde(NFe("4.00"));
  // The first key has 43 digits, one short. The second contains "&", which would begin another
  // parameter in the request's query string.
  for (const char* chave :
       {"5226122290417500016655001000129999100001234", "52261222904175000166550010001299991000012&grupo"}) {
    SCOPED_TRACE(chave);
    ui.ExpectMessage("Informe uma chave válida! Por favor Verifique!");
    ImportaNFe(chave);
    ui.Verify();
  }
  // Blanks alone count as no key and get their own message, not the one for an invalid key.
  ui.ExpectMessage("É necessário informar uma chave de acesso! Por favor Verifique!");
  ImportaNFe("   ");
  ui.Verify();
  // The message boxes alone would not prove that nothing was sent; the stub's request count does.
  EXPECT_EQ(stub.Pedidos(), 0);
}

TEST_F(DadosXmlTest, DuplicateRecipientAndSupplierStopTheNFe) {
  Prepara();
  // The key of note 48102, already written for company 1.
  stub.Responde(NFe("4.00"));
  // The stub's document carries ChaveNFe, so it is the typed key that is found as a duplicate. The
  // entry date is calculated by the database because the demo note is dated relative to today.
  ui.ExpectMessage(
        "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\nDocumento: 48102\r\nData "
        "de "
        "Entrada: " +
        server.scalar("SELECT to_char(current_date - 11, 'DD/MM/YYYY')"))
      .OfType(mtError);
  // The click returns normally after this refusal and the ones below, so there is no EAbort to
  // catch, unlike with the server faults.
  ImportaNFe("52261207621438000136550010000481021104810219");
  ui.Verify();

  // Another recipient: refused in production, not checked in homologation.
  stub.Responde(NFe("4.00", "03487152000230"));
  // The value 1 is production and 2 is homologation. The recipient 03487152000230 shares its first
  // eight digits with the company's 03487152000159, so the test shows that the whole CNPJ is
  // compared.
  server.exec("UPDATE norva_nfe.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1");
  Prepara();
  ui.ExpectMessage("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.")
      .WithCaption("Erro")
      .OfType(mtError);
  ImportaNFe();
  ui.Verify();
  EXPECT_TRUE(chamadas.empty());
  stub.Responde(NFe("4.00"));
  ImportaNFe();
  EXPECT_EQ(chamadas.size(), 1u) << "the company's CNPJ is stored formatted: its digits match";

  server.exec("UPDATE norva_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1");
  Prepara();
  stub.Responde(NFe("4.00", "03487152000230"));
  ImportaNFe();
  // The count rises from 1 to 2 with the same foreign recipient, which shows that homologation
  // lets it through.
  EXPECT_EQ(chamadas.size(), 2u);

  // The recipient is the right one again, leaving the unknown supplier as the only reason to stop.
  // The check applies in homologation too.
  stub.Responde(NFe("4.00", "03487152000159", "99999999000191"));
  ui.ExpectMessage("Fornecedor não cadastrado").WithCaption("Importação XML").OfType(mtInformation);
  ImportaNFe();
  ui.Verify();
  EXPECT_EQ(chamadas.size(), 2u);
}

TEST_F(DadosXmlTest, DeveloperModeReadsTheNFeFromAFile) {
  Prepara();
  // Ctrl+Shift+M toggles the mode, and the combination with Alt added is ignored. The four presses
  // give on, still on, off and on, so the dialog closes with the mode active.
  ui.OnForm("F_Dados_XML_Novo")
      .PressKey('M', TShiftState{ssCtrl, ssShift})
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Dados XML - Modo Desenvolvedor Ativado"); })
      .PressKey('M', TShiftState{ssCtrl, ssShift, ssAlt})
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Dados XML - Modo Desenvolvedor Ativado"); })
      .PressKey('M', TShiftState{ssCtrl, ssShift})
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Dados XML"); })
      .PressKey('M', TShiftState{ssCtrl, ssShift})
      .Close();
  dialogo->ShowModal();
  ui.Verify();
  // Closing the dialog keeps the mode, so the import below can use it. It is the next showing that
  // resets it.
  ASSERT_TRUE(dialogo->vAtivaModoDesenvolvedor);
  Escreve("nfe310.xml", NFe("3.10"));
  // In this mode the key edit takes a path. The click itself adds ".xml", as the exit handler is
  // not called here.
  ImportaNFe(pasta + "/nfe310");
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].formulario, V2);
  EXPECT_EQ(stub.Pedidos(), 0);
  // Showing again switches it off.
  ui.OnForm("F_Dados_XML_Novo").Close();
  dialogo->ShowModal();
  EXPECT_FALSE(dialogo->vAtivaModoDesenvolvedor);
}

TEST_F(DadosXmlTest, ACTeFileReachesTheFormOfItsLayoutWithItsOwnKey) {
  Prepara();
  EscolheCTe(0);
  ui.ExpectMessage("É necessário informar um arquivo XML CTe válido! Por favor Verifique!");
  dialogo->B_ImportaClick(nullptr);
  // The extension is added before the file is looked for, so the edit shows "nada.xml" even though
  // the import is refused.
  dialogo->edt_ChaveAcesso->SetText(pasta + "/nada");
  ui.ExpectMessage("Arquivo Inexistente !").OfType(mtError);
  dialogo->B_ImportaClick(nullptr);
  ui.Verify();
  EXPECT_EQ(dialogo->edt_ChaveAcesso->Text(), pasta + "/nada.xml");

  // Layouts 3.00 and 4.00 share the V3 form, and the short "2.0" is treated like "2.00".
  const std::pair<const char*, const char*> casos[] = {
      {"1.04", PrimeiraGeracao}, {"2.00", V2}, {"3.00", V3}, {"4.00", V3}, {"2.0", V2}};
  for (const auto& [versao, formulario] : casos) {
    SCOPED_TRACE(versao);
    chamadas.clear();
    Escreve("cte.xml", CTe(versao));
    dialogo->edt_ChaveAcesso->SetText(pasta + "/cte");
    dialogo->B_ImportaClick(nullptr);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].formulario, formulario);
    EXPECT_EQ(chamadas[0].tipo, "CTE");
    // No key was typed for a file import, so this one comes from the document's Id without its
    // "CTe" prefix.
    EXPECT_EQ(chamadas[0].chave, "52261205832016000184570010000099991000099991");
    EXPECT_EQ(chamadas[0].documento, CTe(versao));
  }
  // A CT-e already written is refused as an NF-e is.
  chamadas.clear();
  // This is the key of note 48102, which the NF-e test also uses. The duplicate check looks at the
  // key and not at the type of document.
  Escreve("cte.xml", CTe("4.00", "52261207621438000136550010000481021104810219"));
  ui.ExpectMessageContaining("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
  dialogo->B_ImportaClick(nullptr);
  ui.Verify();
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(DadosXmlTest, AFolderImportTakesTheLastMatchingFileAndMovesItOnlyWhenAsked) {
  const std::string chave = "52261205832016000184570010000099991000099991";
  // Nothing moves with the initial choices.
  dialogo->moverXML();
  Prepara();
  EscolheCTe(1);
  // Choosing the folder import loads the saved path, so the edit is emptied explicitly. Each click
  // below then corrects one field, which fixes the order of the checks: path, backup folder, key
  // present, key valid, file found.
  dialogo->edt_ChaveAcesso->SetText("");
  ui.ExpectMessage("É necessário informar o caminho! Por favor Verifique!");
  dialogo->B_ImportaClick(nullptr);
  dialogo->edt_ChaveAcesso->SetText(pasta + "/entrada");
  dialogo->edtCaminhoBackup->SetText("");
  ui.ExpectMessage("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!");
  dialogo->B_ImportaClick(nullptr);
  dialogo->edtCaminhoBackup->SetText(pasta + "/lidos/cte");
  ui.ExpectMessage("É necessário informar a chave a ser localizada! Por favor Verifique!");
  dialogo->B_ImportaClick(nullptr);
  dialogo->edtChaveAcesso->SetText(chave.substr(1));
  ui.ExpectMessage("Informe uma chave válida! Por favor Verifique!");
  dialogo->B_ImportaClick(nullptr);
  dialogo->edtChaveAcesso->SetText(chave);
  std::filesystem::create_directories(pasta + "/entrada");
  ui.ExpectMessage("Arquivo xml não encontrado!");
  dialogo->B_ImportaClick(nullptr);
  ui.Verify();
  // The backup folder is not created by an import that finds no file.
  EXPECT_FALSE(std::filesystem::exists(pasta + "/lidos"));

  for (const char* nome : {"a", "b", "c"}) Escreve(std::string("entrada/") + nome + "_" + chave + ".xml", CTe("4.00"));
  // These entries must be passed over: an XML without the key in its name, a .txt that has the
  // key, and a folder named like a matching file. The first two hold layout 3.00, but that also
  // opens V3, so it is the check of R that tells the files apart.
  Escreve("entrada/outra.xml", CTe("3.00"));
  Escreve("entrada/" + chave + ".txt", CTe("3.00"));
  std::filesystem::create_directories(pasta + "/entrada/pasta_" + chave + ".xml");
  std::string ultimo;
  // The order of directory_iterator is unspecified, so the last match need not be "c". The test
  // walks the folder by the same rules to find it, and nothing may change there before the click.
  for (const auto& e : std::filesystem::directory_iterator(pasta + "/entrada")) {
    const std::string nome = e.path().filename().string();
    if (e.is_regular_file() && e.path().extension() == ".xml" && nome.find(chave) != std::string::npos) ultimo = nome;
  }
  dialogo->B_ImportaClick(nullptr);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].formulario, V3);
  // R holds the file name without its folder.
  EXPECT_EQ(dialogo->R, ultimo);
  EXPECT_TRUE(std::filesystem::is_directory(pasta + "/lidos/cte")) << "the backup folder is made";
  EXPECT_TRUE(std::filesystem::exists(pasta + "/entrada/" + ultimo)) << "moved only after the note is written";

  // The move is a separate call, made after the import. It uses the file name and folders left by
  // the click, so the dialog must keep them until then.
  dialogo->moverXML();
  EXPECT_FALSE(std::filesystem::exists(pasta + "/entrada/" + ultimo));
  EXPECT_EQ(LeArquivo(pasta + "/lidos/cte/" + ultimo), CTe("4.00"));
  // Six entries were created: three matching files, the other XML, the .txt and the folder. One
  // was moved, which leaves five.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta + "/entrada"), {}), 5);
  // Again: the file is gone, nothing happens.
  dialogo->moverXML();
  EXPECT_EQ(DialogoDadosXml, dialogo.get());
}

TEST_F(DadosXmlTest, TheTextRoutineReplacesAccentsAndSymbols) {
  // Outer blanks are trimmed, accented letters lose their accents and some symbols become letters.
  // In the second case "%" and "#" turn into "e", "@" into "a" and "$" into "s", while "º"
  // disappears, giving "N 10 - 50e aloja e1 s".
  const std::pair<const char*, const char*> casos[] = {
      {"  AÇÚCAR & CAFÉ  ", "ACUCAR e CAFE"},
      {"Nº 10 - 50% @loja #1 $", "N 10 - 50e aloja e1 s"},
      {"ÀÉÎÕÜ àéîõü ýÝ", "AEIOU aeiou yY"},
      {"Åß*ÐØÞ ðøÿþ", "ABDOP OOyP"},
      {"i»¿teste§£©", "teste"},
      {"", ""},
  };
  for (const auto& [entrada, saida] : casos) EXPECT_EQ(TF_Dados_XML_Novo::retiraCaracteres(entrada), saida) << entrada;
}

TEST_F(DadosXmlTest, TheListsCreationMakesTheDialogWithoutShowingIt) {
  // The fixture registers only the three import forms, so the dialog's own entry has to be added
  // before it can be created by name.
  RegistraEntradasImportacaoXml();
  TForm* criado = CriaEntrada("TF_Dados_XML_Novo", {});
  ASSERT_NE(criado, nullptr);
  EXPECT_EQ(criado->Name(), "F_Dados_XML_Novo");
  EXPECT_EQ(criado->Caption(), "Dados XML");
  EXPECT_TRUE(ui.OpenedForms().empty());
  // The created form belongs to this test and is freed here. Its entry is removed as well, because
  // the fixture's destructor only removes its own three names.
  criado->Free();
  RemoveEntrada("TF_Dados_XML_Novo");
}

}  // namespace
