// The correction letters of the demo's authorised NF-e 89001 against the document-server stub,
// worked as a clerk does: the refusal of an NF-e not authorised, the list with its painting and
// buttons, the send with its registration (accepted, rejected and rolled back, faults), the
// e-mail of the XML, the resend, the preview and both prints through recorded desktop tools.
#include "notas_fixture.h"

#include "sister_receipt/U_CartaCorrecaoEletronica.h"
#include "sister_receipt/U_CartaCorrecaoEletronicaDetalhe.h"
#include "sister_receipt/U_CartaCorrecaoEletronicaImpressao.h"
#include "sister_receipt/carta_correcao_texto.h"

#include "edoc/testing/document_server_stub.h"
#include "platform/base/exceptions.h"
#include "platform/net/screen_http.h"
#include "platform/net/url_encode.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using recv::testing::FormScript;

// The end of a consultation reply, put after the protocol and the key. Its parts follow the
// `Campos` list of the consultation address: reason, situation, e-mail flag, e-mail, and the two
// dates left empty.
constexpr const char* kAutorizada = "|Autorizado o uso da NF-e|AUTORIZADA|1|faturamento@valedoaraguaia.com.br||";

// Each test works the real list form against a local stub that records the requests it receives.
// The parameter row of company 1 points the form at the stub, so a test changes the server's
// behaviour through the stub and the form's settings through SQL.
class CartasCorrecaoTest : public NotasIrmaTest {
protected:
  CartasCorrecaoTest() {
    // Started before the parameters are written, because the port stored there is the one the stub
    // is listening on.
    stub.Start();
    server.exec("UPDATE norva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = " +
                std::to_string(stub.Porta()) + ", edoc_delimitador = '|' WHERE codigo_empresa = 1");
    chave = Valor("SELECT chave_acesso FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 89001");
    // The login goes in this cookie, built from the digits of the company's CNPJ. The tests
    // compare it with what arrived and check that the password shows up neither in the send
    // address nor in the clerk's log and messages.
    cookie =
        "ManagerAPIWeb=cnpj=" + Valor("SELECT norva.so_numero(cgc) FROM norva_fis.empresa WHERE codigo_empresa = 1") +
        "&grupo=SERRADOURADA&usuario=serradourada&senha=demo-serra;";
    stub.EsperaCookie(cookie);
    stub.DefineDocumento(chave, "152260000897311|" + chave + kAutorizada);
    // The default reply to a send: situation, protocol and text, then the rest, whose first part
    // is the status that getcStat returns. Tests about refusals put another reply in its place.
    stub.DefineResposta("/envia", "AUTORIZADA|152260000897399|Evento registrado e vinculado a NF-e|135|Carta aceita");
    cartas = MakeComponent<TF_CartaCorrecaoEletronica>(nullptr);
  }
  ~CartasCorrecaoTest() override {
    // The form goes first, while the stub is still up and the folder still exists. PATH and the
    // folder are put back only when Gravadores has filled these members.
    cartas.reset();
    if (!pathAnterior.empty()) setenv("PATH", pathAnterior.c_str(), 1);
    if (!pasta.empty()) std::filesystem::remove_all(pasta);
  }

  // The letters of NF-e 89001 with the clerk's steps on the list (which end by closing it);
  // the number of letters it hands back.
  int Abre(const std::function<void(FormScript&)>& passos) {
    // The steps are queued before gerenciarCCE, which shows the list and comes back only when the
    // steps have closed it. A script that does not end with a closing step would leave the call
    // waiting.
    passos(ui.OnForm("F_CartaCorrecaoEletronica"));
    // Starts at -1, so that a count of 0 handed back can be told from a count never written.
    int qtde = -1;
    cartas->gerenciarCCE(89001, qtde);
    ui.Verify();
    return qtde;
  }
  // "&Novo", the text typed and "&OK"; `depois` runs in the dialog after it (it closes the
  // dialog when the send failed).
  void Envia(FormScript& lista, const std::string& texto, const std::function<void(FormScript&)>& depois = {}) {
    // The dialog opens inside the click on B_Novo, so its own steps have to be queued before that
    // click is added to the list's script.
    FormScript& dialogo =
        ui.OnForm("F_CartaCorrecaoEletronicaDetalhe").Type("cxMemoTextoCorrecao", texto).Click("B_Grava");
    if (depois) depois(dialogo);
    lista.Click("B_Novo");
  }
  int Cartas() {
    return std::stoi(Valor("SELECT count(*) FROM norva_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 89001"));
  }
  // Gives copies of the requests whose address contains `caminho`, in the stub's order, so the
  // tests read index 0 as the first one sent. Requests from an earlier opening in the same test
  // count too.
  std::vector<TPedidoStub> Pedidos(const std::string& caminho) {
    std::vector<TPedidoStub> r;
    for (const TPedidoStub& p : stub.Pedidos())
      if (p.Alvo.find(caminho) != std::string::npos) r.push_back(p);
    return r;
  }
  std::vector<TLinhaColorida> Log() { return cartas->F_CartaCorrecaoEletronicaDetalhe->logProgresso->Linhas(); }
  // The text must match in full, and the weight has to agree with the colour: bold for red,
  // regular for the others.
  bool LogTem(const std::string& texto, TColor cor) {
    for (const TLinhaColorida& l : Log())
      if (l.Texto == texto && l.Cor == cor && l.Negrito == (cor == clRed)) return true;
    return false;
  }

  // xdg-open and lp recorded in front of PATH, each writing its arguments to its own file.
  void Gravadores() {
    // The folder name includes the name of the test database, which keeps runs on different
    // databases out of each other's recordings.
    pasta = std::filesystem::temp_directory_path() / ("cartas_cce_" + server.name());
    std::filesystem::create_directories(pasta);
    // Each script appends its arguments to its log, so several calls gather in one file. It is
    // closed before the permissions are set, and the execute permission is what lets it be started
    // as a program.
    for (const char* programa : {"xdg-open", "lp"}) {
      std::ofstream script(pasta / programa);
      script << "#!/bin/sh\necho \"$@\" >> '" << (pasta / (std::string(programa) + ".log")).string() << "'\n";
      script.close();
      std::filesystem::permissions(pasta / programa, std::filesystem::perms::owner_all);
    }
    pathAnterior = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Placed in front, so the recorders are found before the system's tools, with the old path
    // kept behind them for everything else the process starts.
    setenv("PATH", (pasta.string() + ":" + pathAnterior).c_str(), 1);
  }
  std::string Gravado(const std::string& programa) {
    std::string texto;
    // The tool runs as a separate process and may write after the click has returned. The log is
    // therefore read up to 100 times, 50 ms apart, about five seconds in all; after that the text
    // comes back empty and the caller's check fails.
    for (int i = 0; i < 100 && texto.empty(); ++i) {
      std::ifstream in(pasta / (programa + ".log"));
      std::stringstream s;
      s << in.rdbuf();
      texto = s.str();
      if (texto.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return texto;
  }

  // Declared before the form, so that it is destroyed after it: members go in reverse order.
  TDocumentServerStub stub;
  ComponentPtr<TF_CartaCorrecaoEletronica> cartas;
  std::string chave, cookie;
  std::filesystem::path pasta;
  std::string pathAnterior;
};

// The refusal ends in EAbort, which stops the caller without a second message. The count keeps its
// -1 and no form is opened.
TEST_F(CartasCorrecaoTest, AnNfeThatIsNotAuthorisedIsRefusedAndTheCallerStops) {
  int qtde = -1;
  ui.ExpectMessage("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!")
      .WithCaption("Atenção")
      .OfType(mtWarning);
  EXPECT_THROW(cartas->gerenciarCCE(97301, qtde), EAbort);
  EXPECT_EQ(qtde, -1);
  EXPECT_TRUE(ui.OpenedForms().empty());
}

TEST_F(CartasCorrecaoTest, TheListShowsTheNfeAndItsLettersPaintedByTheirLastEmail) {
  const int qtde = Abre([&](FormScript& s) {
    s.Do([&](TForm&) {
       EXPECT_EQ(cartas->DBEdit5->Text(), chave);
       EXPECT_EQ(cartas->DBEdit11->Text(), "284.300,00");
       EXPECT_EQ(cartas->Q_NFe.FieldByName("CNPJ_CPF_DEST").DisplayText(), "07.621.438/0001-36");
       EXPECT_EQ(cartas->lblCodigoEntidade->Caption(), "Código Fornecedor");
       EXPECT_EQ(cartas->lblDataSaidaEntrada->Caption(), "Data Entrada");
       EXPECT_EQ(cartas->Q_MainTable.RecordCount(), 2);
       // The number the next letter would take: two letters are on the list, so 3.
       EXPECT_EQ(cartas->idEvento, 3);
       // The e-mailed letter in black, the other in red; the selected row white on dark blue.
       EXPECT_EQ(cartas->cxGrid1->DrawCellAt(2, 4).Text, "Placa do veículo correta: QTR-4B17.");
       EXPECT_EQ(cartas->cxGrid1->DrawCellAt(1, 4).FontColor, clBlack);
       EXPECT_EQ(cartas->cxGrid1->DrawCellAt(2, 0).FontColor, clRed);
       const TCellAppearance selecionada = cartas->cxGrid1->DrawCell(0, {gdSelected});
       EXPECT_EQ(selecionada.BrushColor, TColor(6956042));
       EXPECT_EQ(selecionada.FontColor, clWhite);
       for (TSpeedButton* b : {cartas->B_Novo, cartas->B_Pesquisa_Principal, cartas->B_Filtro, cartas->B_Print})
         EXPECT_TRUE(b->Enabled() && b->Visible()) << b->Name();
       for (TSpeedButton* b : {cartas->B_Altera, cartas->B_Exclui, cartas->B_Localiza}) EXPECT_FALSE(b->Visible());
       EXPECT_EQ(cartas->B_Filtro->Caption(), "Pre&view");
       // Rows are neither added nor removed in the grid.
       EXPECT_THROW(cartas->Q_MainTable.Insert(), EAbort);
       EXPECT_EQ(cartas->Q_MainTable.State(), dsBrowse);
     }).Click("B_Sair");
  });
  EXPECT_EQ(qtde, 2);

  // An outgoing NF-e names its customer and its leaving date.
  server.exec("UPDATE norva_nfe.nota_fiscal SET tipo_documento = 1 WHERE id_nota_fiscal = 89001");
  Abre([&](FormScript& s) {
    s.Do([&](TForm&) {
       EXPECT_EQ(cartas->lblCodigoEntidade->Caption(), "Código Cliente");
       EXPECT_EQ(cartas->lblDataSaidaEntrada->Caption(), "Data Saída");
     }).Click("B_Sair");
  });
}

TEST_F(CartasCorrecaoTest, AnNfeWithoutLettersShowsOneEmptyRowWithItsCommandsOff) {
  server.exec("DELETE FROM norva_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 89001");
  const int qtde = Abre([&](FormScript& s) {
    s.Do([&](TForm&) {
       // The dataset shows one row even without letters, but its key is null. The commands that
       // need a letter go by that, and the count handed back is 0, not 1.
       EXPECT_EQ(cartas->Q_MainTable.RecordCount(), 1);
       EXPECT_TRUE(cartas->Q_MainTable.FieldByName("ID_NOTA_FISCAL_CCE").IsNull());
       EXPECT_EQ(cartas->idEvento, 1);
       EXPECT_TRUE(cartas->B_Novo->Enabled());
       for (TSpeedButton* b : {cartas->B_Pesquisa_Principal, cartas->B_Filtro, cartas->B_Print})
         EXPECT_FALSE(b->Enabled()) << b->Name();
       for (TMenuItem* m : {cartas->ReenviarEmail1, cartas->Preview1, cartas->Imprime1}) EXPECT_FALSE(m->Enabled());
     }).Click("B_Sair");
  });
  EXPECT_EQ(qtde, 0);

  // The first letter is number 1, and once it stands the commands are on.
  ui.ExpectMessage("Carta de Correção enviada com sucesso! ").OfType(mtInformation);
  const int depois = Abre([&](FormScript& s) {
    Envia(s, "Peso correto");
    s.Do([&](TForm&) {
       // Still one row: the new letter has taken the place of the empty one instead of being added
       // below it.
       EXPECT_EQ(cartas->Q_MainTable.RecordCount(), 1);
       for (TSpeedButton* b : {cartas->B_Pesquisa_Principal, cartas->B_Filtro, cartas->B_Print})
         EXPECT_TRUE(b->Enabled()) << b->Name();
     }).Click("B_Sair");
  });
  EXPECT_EQ(depois, 1);
  EXPECT_EQ(Pedidos("/envia").at(0).Campos.at("SeqEvento"), "1");
}

TEST_F(CartasCorrecaoTest, AnAuthorisedSendRegistersTheLetterWithItsProtocolAndMailsItsXml) {
  // The same text takes three forms here. It is typed with a lone CR, stored with CR LF, and sent
  // with two blanks in place of the break and without the cedilla.
  const std::string texto = "Correção do peso\rlíquido: 31.620 kg";  // Enter in the memo
  ui.ExpectMessage("Carta de Correção enviada com sucesso! ").OfType(mtInformation);
  const int qtde = Abre([&](FormScript& s) {
    Envia(s, texto);
    s.Do([&](TForm&) {
       // The new letter is current, with the buttons on.
       EXPECT_EQ(Inteiro(cartas->Q_MainTable, "SEQUENCIAL_EVENTO"), 3);
       EXPECT_EQ(cartas->cxGrid1->DrawCell(1).Text, "152260000897399");
       EXPECT_TRUE(cartas->B_Print->Enabled());
     }).Click("B_Sair");
  });
  EXPECT_EQ(qtde, 3);
  // One line checks the whole registration: text, number, protocol, that an e-mail user was
  // written, and that the XML column holds nothing.
  EXPECT_EQ(Valor("SELECT texto_correcao || '|' || sequencial_evento || '|' || numero_protocolo || '|' ||"
                  " (usuario_ultimo_email IS NOT NULL) || '|' || coalesce(length(xml), 0)"
                  "  FROM norva_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 89001 AND sequencial_evento = 3"),
            "Correção do peso\r\nlíquido: 31.620 kg|3|152260000897399|true|0");

  const auto consulta = Pedidos("/consulta");
  ASSERT_EQ(consulta.size(), 1u);
  EXPECT_EQ(
      consulta[0].Alvo,
      "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,"
      "dtAutorizacao&Filtro=chave=" +
          chave);
  EXPECT_EQ(consulta[0].Cookie, cookie);
  const auto envio = Pedidos("/envia");
  ASSERT_EQ(envio.size(), 1u);
  EXPECT_EQ(envio[0].Metodo, "POST");
  EXPECT_EQ(envio[0].Cookie, cookie);
  EXPECT_EQ(envio[0].Alvo.find("senha"), std::string::npos);
  // The fields in order, the date the letter was registered with, the text cleaned.
  const std::string dh = Valor(
      "SELECT to_char(data_registro_evento, 'YYYY-MM-DD\"T\"HH24:MI:SS') FROM norva_nfe.nota_fiscal_cce"
      " WHERE id_nota_fiscal = 89001 AND sequencial_evento = 3");
  const std::vector<std::string> campos =
      CamposEnvioCCe(chave, dh, "52", 3, "Correcão do peso  líquido: 31.620 kg", "-03:00");
  // Comparing the raw body fixes the order and the encoding of all the fields, which the parsed
  // map used on the next line would not show.
  EXPECT_EQ(envio[0].Corpo, TIdHTTP::CorpoFormulario(campos));
  EXPECT_EQ(envio[0].Campos.at("dhEvento"), dh);

  // One e-mail per invoice address, in order, each the encoded line of its address.
  const auto emails = Pedidos("/email");
  ASSERT_EQ(emails.size(), 2u);
  EXPECT_EQ(emails[0].Corpo, ConteudoEmailCCe("faturamento@valedoaraguaia.com.br", chave));
  EXPECT_EQ(emails[1].Corpo, ConteudoEmailCCe("fiscal@valedoaraguaia.com.br", chave));
  EXPECT_TRUE(LogTem("Autorizado o uso da NF-e", clBlack));
  EXPECT_TRUE(LogTem("CCe enviada com sucesso!", clBlack));
  EXPECT_TRUE(LogTem("    > XML enviado para fiscal@valedoaraguaia.com.br", clBlack));
  // The status is the first part after the three main ones of the send reply, where the
  // constructor's default has 135.
  EXPECT_EQ(cartas->getcStat(), "135");
}

TEST_F(CartasCorrecaoTest, ADuplicateRejectionRollsTheLetterBackAndTheNextSendTakesTheNextNumber) {
  stub.DefineResposta("/envia", "REJEITADA||573|Rejeicao: Duplicidade de evento");
  const std::string caixa = std::string("Ocorreu um erro durante a transmissão da CCe.") + "\r" +
                            "Verifique a mensagem destacada em vermelho no campo \"Progresso da Operação\" !";
  ui.ExpectMessage(caixa).OfType(mtError);
  // Expected twice because the dialog sends twice: Envia presses the button once, and the steps in
  // `fecha` press it again.
  ui.ExpectMessage(caixa).OfType(mtError);
  const int qtde = Abre([&](FormScript& s) {
    // After a rejection the dialog stays open with its button and memo enabled, so the clerk can
    // try again from there; the second click relies on it.
    const auto fecha = [&](FormScript& d) {
      d.Do([&](TForm&) {
         EXPECT_TRUE(cartas->F_CartaCorrecaoEletronicaDetalhe->B_Grava->Enabled());
         EXPECT_TRUE(cartas->F_CartaCorrecaoEletronicaDetalhe->cxMemoTextoCorrecao->Enabled());
       })
          .Click("B_Grava")
          .Click("B_Sair");
    };
    Envia(s, "Placa correta: QTR-4B17", fecha);
    s.Click("B_Sair");
  });
  EXPECT_EQ(qtde, 2);
  EXPECT_EQ(Cartas(), 2);
  EXPECT_TRUE(LogTem("Rejeicao: Duplicidade de evento", clRed));
  // The rejection code stands where the situation would, as the reply reading gives it, followed
  // by the reason from the consultation, which had still been favourable.
  EXPECT_TRUE(LogTem("    > 573\n    > Autorizado o uso da NF-e\r\rFalha no envio, CCe não registrada.", clRed));
  // The second try within the same opening does not offer number 3 again.
  const auto envio = Pedidos("/envia");
  // The rollback leaves two letters in the table, so counting the table alone would give 3 again.
  // The number already used in this opening is remembered, and the second try goes out as 4.
  ASSERT_EQ(envio.size(), 2u);
  EXPECT_EQ(envio[0].Campos.at("SeqEvento"), "3");
  EXPECT_EQ(envio[1].Campos.at("SeqEvento"), "4");
}

TEST_F(CartasCorrecaoTest, SendFaultsStoreNothingAndSayWhy) {
  // The preparations act on the same stub one after the other, so the second clears the first
  // fault before setting its own.
  struct Caso {
    std::function<void()> prepara;
    std::string mensagem;
  } casos[] = {
      {[&] { stub.DefineFalha("/envia", TFalhaStub::Excecao); },
       std::string("Problemas ao enviar CCe!") + "\r" + "Falha programada no servidor"},
      {[&] {
         stub.LimpaFalhas();
         stub.DefineFalha("/envia", TFalhaStub::Http500);
       },
       std::string("Problemas ao enviar CCe!") + "\r" + "O Manager eDoc respondeu com erro (HTTP 500)."},
  };
  for (const Caso& c : casos) {
    c.prepara();
    ui.ExpectMessage(c.mensagem).OfType(mtError);
    Abre([&](FormScript& s) {
      Envia(s, "Peso correto", [](FormScript& d) { d.Click("B_Sair"); });
      s.Click("B_Sair");
    });
    // After a fault no letter may remain, no status may be left from the send, and the button must
    // be enabled again, since the same dialog object serves the next opening.
    EXPECT_EQ(Cartas(), 2);
    EXPECT_EQ(cartas->getcStat(), "");
    EXPECT_TRUE(cartas->F_CartaCorrecaoEletronicaDetalhe->B_Grava->Enabled());
  }
}

TEST_F(CartasCorrecaoTest, TheServerSituationOrAClosedPortStopsTheSendBeforeItGoes) {
  const std::string caixa = std::string("Ocorreu um erro durante a transmissão da CCe.") + "\r" +
                            "Verifique a mensagem destacada em vermelho no campo \"Progresso da Operação\" !";
  // The consultation comes before the send. A situation other than authorised stops the work
  // there, with the server's reason in red and no request to /envia.
  stub.DefineDocumento(chave, "|" + chave + "|Uso Denegado|DENEGADA|0|||");
  ui.ExpectMessage(caixa).OfType(mtError);
  Abre([&](FormScript& s) {
    Envia(s, "Peso correto", [](FormScript& d) { d.Click("B_Sair"); });
    s.Click("B_Sair");
  });
  EXPECT_TRUE(LogTem("Uso Denegado", clRed));
  EXPECT_TRUE(Pedidos("/envia").empty());

  // No server on the port: the transport error, never the password.
  server.exec("UPDATE norva_nfe.parametros SET edoc_porta = 1 WHERE codigo_empresa = 1");
  ui.ExpectMessage(caixa).OfType(mtError);
  Abre([&](FormScript& s) {
    Envia(s, "Peso correto", [](FormScript& d) { d.Click("B_Sair"); });
    s.Click("B_Sair");
  });
  // An ASSERT, because calling back() on an empty log would be undefined. The last line being bold
  // means that it is the red one.
  ASSERT_FALSE(Log().empty());
  EXPECT_TRUE(Log().back().Negrito);
  for (const TLinhaColorida& l : Log()) EXPECT_EQ(l.Texto.find("demo-serra"), std::string::npos) << l.Texto;
  for (const auto& m : ui.Messages()) EXPECT_EQ(m.request.Text.find("demo-serra"), std::string::npos) << m.request.Text;
  EXPECT_EQ(Cartas(), 2);
}

TEST_F(CartasCorrecaoTest, AFailedProtocolUpdateKeepsTheLetterAndSaysSoInRed) {
  // A protocol of 70 digits makes the update that stores it fail. The server has accepted the
  // letter by then, so it stays registered without the protocol and the clerk still gets the
  // success message.
  stub.DefineResposta("/envia", "AUTORIZADA|" + std::string(70, '9') + "|Evento registrado|135|ok");
  ui.ExpectMessage("Carta de Correção enviada com sucesso! ").OfType(mtInformation);
  Abre([&](FormScript& s) {
    Envia(s, "Peso correto");
    s.Click("B_Sair");
  });
  EXPECT_EQ(Valor("SELECT coalesce(numero_protocolo, 'sem protocolo') FROM norva_nfe.nota_fiscal_cce"
                  " WHERE id_nota_fiscal = 89001 AND sequencial_evento = 3"),
            "sem protocolo");
  // Only the start of the line is compared, since what follows "Erro" is the text of the failure
  // itself.
  bool avisado = false;
  for (const TLinhaColorida& l : Log())
    avisado |= l.Cor == clRed && l.Negrito &&
               l.Texto.rfind("Evento registrado porém houve erro ao recuperar número do protocolo! Erro ", 0) == 0;
  EXPECT_TRUE(avisado);
}

TEST_F(CartasCorrecaoTest, MailProblemsKeepTheRegisteredLetterAndWarnTheClerk) {
  const std::string aviso = std::string("Carta de Correção enviada com sucesso! ") + "\r" +
                            "ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário. Por favor execute o "
                            "reenvio de e-mail manualmente na tela anterior.";
  // No invoice address: a red notice and the warning.
  server.exec("UPDATE norva_ven.entidade_email SET tipo_mail = 'FI' WHERE id_entidade = 1001 AND tipo_mail = 'FA'");
  ui.ExpectMessage(aviso).OfType(mtWarning);
  Abre([&](FormScript& s) {
    Envia(s, "Peso correto");
    s.Click("B_Sair");
  });
  EXPECT_TRUE(LogTem("Não Existe Emails Cadastrados para o Destinatário.", clRed));
  EXPECT_EQ(Cartas(), 3);
  EXPECT_TRUE(Pedidos("/email").empty());

  // The second address fails: the error box, then the warning; no e-mail date is written.
  server.exec("UPDATE norva_ven.entidade_email SET tipo_mail = 'FA' WHERE id_entidade_email IN (86501, 86502)");
  // The fault is set while the sending is under way: once one e-mail request has been recorded the
  // stub starts to fail, so the first address succeeds and the second does not.
  ui.WhenProcessingMessages([&] {
    if (Pedidos("/email").size() == 1) stub.DefineFalha("/email", TFalhaStub::Excecao);
  });
  ui.ExpectMessageContaining("Ocorreu um erro durante a transmissão da CCe.").OfType(mtError);
  ui.ExpectMessage(aviso).OfType(mtWarning);
  Abre([&](FormScript& s) {
    Envia(s, "Placa correta");
    s.Click("B_Sair");
  });
  // The hook holds references to this test, so it is removed as soon as the part that needs it is
  // over.
  ui.WhenProcessingMessages(nullptr);
  EXPECT_EQ(Cartas(), 4);
  EXPECT_EQ(Pedidos("/email").size(), 2u);
  EXPECT_TRUE(LogTem("Falha programada no servidor", clRed));
  // One failing address is enough to leave the letter without its e-mail mark, even though the
  // first address was served. It then still counts as not mailed.
  EXPECT_EQ(Valor("SELECT coalesce(usuario_ultimo_email, 'nenhum') FROM norva_nfe.nota_fiscal_cce"
                  " WHERE id_nota_fiscal = 89001 AND sequencial_evento = 4"),
            "nenhum");
}

TEST_F(CartasCorrecaoTest, TheResendAsksFirstAndMailsTheCurrentLetter) {
  // The first click is answered No and must send nothing; the second is answered Yes. The step
  // between the two clicks checks that no request has gone out.
  ui.ExpectMessage("Deseja reenviar XML da Carta de Correção Eletrônica ?")
      .WithCaption("Atenção")
      .OfType(mtConfirmation)
      .Answer(mrNo);
  ui.ExpectMessage("Deseja reenviar XML da Carta de Correção Eletrônica ?").Answer(mrYes);
  ui.ExpectMessage(std::string("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!") +
                   "\r" + "Enviada para: fiscal@valedoaraguaia.com.br")
      .OfType(mtInformation);
  Abre([&](FormScript& s) {
    s.Do([&](TForm&) { cartas->Q_MainTable.Last(); })
        .Click("B_Pesquisa_Principal")
        .Do([&](TForm&) { EXPECT_TRUE(Pedidos("/email").empty()); })
        .Click("B_Pesquisa_Principal")
        .Do([&](TForm&) {
          // The resend must leave the clerk on the same letter, now painted black because its
          // e-mail has been registered.
          EXPECT_EQ(Inteiro(cartas->Q_MainTable, "ID_NOTA_FISCAL_CCE"), 97302);
          EXPECT_EQ(cartas->cxGrid1->DrawCell(5).FontColor, clBlack);
        })
        .Click("B_Sair");
  });
  // One request for each invoice address, both from the single click answered Yes.
  EXPECT_EQ(Pedidos("/email").size(), 2u);
  EXPECT_EQ(Valor("SELECT usuario_ultimo_email FROM norva_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = 97302"),
            "POSTGRES");

  // Without an address the resend says so.
  server.exec("DELETE FROM norva_ven.entidade_email WHERE id_entidade = 1001 AND tipo_mail = 'FA'");
  ui.ExpectMessage("Deseja reenviar XML da Carta de Correção Eletrônica ?").Answer(mrYes);
  ui.ExpectMessage(std::string("Problemas ao reenviar e-mail!") + "\r" +
                   "Não Existe Emails Cadastrados para o Destinatário.")
      .OfType(mtError);
  Abre([&](FormScript& s) { s.Click("B_Pesquisa_Principal").Click("B_Sair"); });
}

TEST_F(CartasCorrecaoTest, PreviewAndBothPrintsReachTheServerOrTheDesktop) {
  // The recorders have to be in PATH before the preview or the print starts a desktop tool.
  Gravadores();
  // The clerk prints through the manager on the dispatch printer.
  server.exec("UPDATE norva_rh.funcionario SET id_entidade = 1007 WHERE upper(username) = upper(session_user::text)");
  server.exec(
      "UPDATE norva_nfe.parametros SET impressoras_edoc = 'Impressora Padrão eDoc; ;EXPEDICAO-HP;"
      "FATURAMENTO EPSON' WHERE codigo_empresa = 1");
  // Four prints from one dialog: the preselected printer, another one, the manager's default, and
  // one with the manager unticked. Unticking hides and empties the printer list, and that last
  // print goes through the desktop.
  ui.OnForm("F_CartaCorrecaoEletronicaImpressao")
      .Do([&](TForm& f) {
        auto& d = dynamic_cast<TF_CartaCorrecaoEletronicaImpressao&>(f);
        EXPECT_TRUE(d.cbGerenciadorEdoc->Checked());
        EXPECT_TRUE(d.cbImpressora->Visible());
        // The parameter lists four entries, but one is blank and is dropped, which leaves three.
        EXPECT_EQ(d.cbImpressora->Items().Count(), 3);
        EXPECT_EQ(d.cbImpressora->Text(), "EXPEDICAO-HP");
      })
      .Click("B_Imprime")
      .Choose("cbImpressora", "FATURAMENTO EPSON")
      .Click("B_Imprime")
      .Choose("cbImpressora", "Impressora Padrão eDoc")
      .Click("B_Imprime")
      .Click("cbGerenciadorEdoc")
      .Do([&](TForm& f) {
        auto& d = dynamic_cast<TF_CartaCorrecaoEletronicaImpressao&>(f);
        EXPECT_FALSE(d.cbImpressora->Visible());
        EXPECT_EQ(d.cbImpressora->Items().Count(), 0);
      })
      .Click("B_Imprime")
      .Click("B_Sair");
  for (int i = 0; i < 4; ++i) ui.ExpectMessage("Documento impresso na impressora padrão!").OfType(mtInformation);
  Abre([&](FormScript& s) { s.Click("B_Filtro").Click("B_Print").Click("B_Sair"); });

  const std::string pdf = chave + ".pdf";
  EXPECT_NE(Gravado("xdg-open").find(pdf), std::string::npos) << Gravado("xdg-open");
  EXPECT_NE(Gravado("lp").find(pdf), std::string::npos) << Gravado("lp");
  const auto impressos = Pedidos("/imprime");
  // One request for the preview, three for the prints through the manager and one for the desktop
  // print, in that order.
  ASSERT_EQ(impressos.size(), 5u);
  const std::string base = "/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + chave;
  EXPECT_EQ(impressos[0].Alvo, base + "&url=1&ModoImpressao=PDF");
  EXPECT_EQ(impressos[1].Alvo, base + "&Impressora=EXPEDICAO-HP&ModoImpressao=Impressora&quantidade=1&Url=0");
  EXPECT_EQ(impressos[2].Alvo,
            base + "&Impressora=" + UrlEncode("FATURAMENTO EPSON") + "&ModoImpressao=Impressora&quantidade=1&Url=0");
  // The entry for the manager's default printer is sent as an empty printer name, not as its
  // caption.
  EXPECT_EQ(impressos[3].Alvo, base + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
  // The desktop print asks the server for the PDF just as the preview does; the difference lies in
  // the tool that receives the file, lp instead of xdg-open.
  EXPECT_EQ(impressos[4].Alvo, base + "&url=1&ModoImpressao=PDF");
  for (const TPedidoStub& p : impressos) EXPECT_EQ(p.Cookie, cookie);
}

}  // namespace
