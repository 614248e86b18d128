// The event query of an own NF-e against the document-server stub: the parameter warnings,
// the fetch of the server's list (odd lines, quotes, dates, CDATA, only new server numbers),
// its faults, the marks, the saved XML files and the alternate row colour. Plus the readings
// of a record line as a table.
#include "notas_fixture.h"

#include "sister_receipt/U_Consultar_Eventos_NFe.h"
#include "sister_receipt/eventos_nfe_resposta.h"

#include "edoc/testing/document_server_stub.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

TEST(EventoNFeLinha, FieldsDatesAndXmlAreReadAsTheServerWritesThem) {
  // The lines hold no ';' and are still split at '|' when "|;" is passed, so that argument is a
  // set of single delimiters and not one two-character mark.
  struct Caso {
    std::string linha;
    std::vector<std::string> campos;
  } casos[] = {
      {"1|2|3", {"1", "2", "3"}},
      {"1||3|", {"1", "3"}},                                  // empty fields dropped
      {"1|\r\n 2|3", {"1", " 2", "3"}},                       // a line break opening a field skipped, blanks kept
      {"1|'a|b'|\"c|d\"|e", {"1", "'a|b'", "\"c|d\"", "e"}},  // quoted delimiters kept, with their marks
      {"1|'aberta|2", {"1", "'aberta|2"}},                    // an unclosed quotation runs to the end
  };
  for (const Caso& c : casos) EXPECT_EQ(CamposEventoNFe(c.linha, "|;"), c.campos) << c.linha;

  // A record has seven fields, in the order handle, date, type, protocol, situation, motive and
  // XML. The date keeps its day and loses the time and offset. The motive holds a delimiter, so
  // its quotation marks protect it, and they stay in the value. In the XML the CDATA marks go
  // wherever they stand, and the text inside and around them is joined in order.
  const TEventoNFe e = LeEventoNFe(
      "4101|2024-03-05T14:07:09-03:00|Carta de Correcao|152240000001|REGISTRADO|\"Evento|registrado\"|"
      "<![CDATA[<a>1</a>]]><b><![CDATA[2]]></b>",
      "|");
  EXPECT_EQ(e.Handle, 4101);
  EXPECT_EQ(e.Data, EncodeDate(2024, 3, 5));
  EXPECT_EQ(e.Motivo, "\"Evento|registrado\"");
  EXPECT_EQ(e.Xml, "<a>1</a><b>2</b>");

  // One rule is broken per line: six fields instead of seven, a handle that is not a number, a
  // date that is not year-month-day. The reader throws for them and returns no half-filled event.
  for (const char* ruim : {"4101|2024-03-05|a|b|c|d", "x41|2024-03-05|a|b|c|d|e", "4101|05/03/2024|a|b|c|d|e"})
    EXPECT_THROW(LeEventoNFe(ruim, "|"), Exception) << ruim;

  // In "../x" the two dots and the slash each become an underscore, giving "___x", and one more
  // underscore joins it to the key: hence four in a row. Kept as it came, the type would name
  // another folder.
  EXPECT_EQ(ArquivoEventoNFe("/tmp/p", "5226", "../x", "7"), std::filesystem::path("/tmp/p/5226____x_7.xml"));
  EXPECT_EQ(ArquivoEventoNFe("/tmp/p", "5226", "Carta de Correção/1", "7").parent_path(),
            std::filesystem::path("/tmp/p"));
}

class EventosNFeTest : public NotasIrmaTest {
protected:
  // The stub is started first, because the port it reports goes into the company's parameters.
  // Host, port and delimiter are set here; group, user and password come from the demo data and
  // must agree with the cookie literal below, which the stub is told to expect.
  EventosNFeTest() {
    stub.Start();
    server.exec("UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(stub.Porta()) +
                ", edoc_delimitador = '|' WHERE codigo_empresa = 1");
    chave = Valor("SELECT chave_acesso FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 89001");
    cookie =
        "ManagerAPIWeb=cnpj=" + Valor("SELECT norva.so_numero(cgc) FROM norva_fis.empresa WHERE codigo_empresa = 1") +
        "&grupo=SERRADOURADA&usuario=serradourada&senha=demo-serra;";
    stub.EsperaCookie(cookie);
    form = MakeComponent<TF_Consultar_Eventos_NFe>(nullptr);
  }
  // The form goes first, while the stub and the base fixture's database still exist. PATH belongs
  // to the whole process, so it is put back for the tests that follow. In a test that does not
  // call Pasta(), pathAnterior and pasta are empty and both steps are skipped.
  ~EventosNFeTest() override {
    form.reset();
    if (!pathAnterior.empty()) setenv("PATH", pathAnterior.c_str(), 1);
    if (!pasta.empty()) std::filesystem::remove_all(pasta);
  }
  // The form opened on the demo NF-e; the clerk's steps, then "&Sair".
  void Abre(const std::function<void(recv::testing::FormScript&)>& passos) {
    // The steps are handed over before the form opens, as ConsultaEventosNFe returns once the form
    // has been closed. A script therefore has to end with B_Visualiza, and the messages it will
    // meet are announced to ui before Abre is called.
    passos(ui.OnForm("F_Consultar_Eventos_NFe"));
    form->ConsultaEventosNFe(89001);
    ui.Verify();
  }
  int Eventos() {
    return std::stoi(Valor("SELECT count(*) FROM norva_nfe.nota_fiscal_eventos WHERE id_nota_fiscal = 89001"));
  }
  // A folder of its own, with xdg-open recorded in front of PATH.
  std::filesystem::path Pasta() {
    pasta = std::filesystem::temp_directory_path() / ("eventos_nfe_" + server.name());
    std::filesystem::create_directories(pasta / "xml");
    // This script takes the place of xdg-open: it appends its arguments to aberto.log and opens
    // nothing, so the test needs no desktop and can read which folder was asked for.
    std::ofstream script(pasta / "xdg-open");
    script << "#!/bin/sh\necho \"$@\" >> '" << (pasta / "aberto.log").string() << "'\n";
    script.close();
    std::filesystem::permissions(pasta / "xdg-open", std::filesystem::perms::owner_all);
    pathAnterior = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (pasta.string() + ":" + pathAnterior).c_str(), 1);
    return pasta / "xml";
  }
  std::string Aberto() {
    std::string texto;
    // The opener may run as its own process and write after the form has returned, so the log is
    // read anew up to 100 times with 50 ms between, about five seconds. An empty result means
    // nothing was logged in that time.
    for (int i = 0; i < 100 && texto.empty(); ++i) {
      std::ifstream in(pasta / "aberto.log");
      std::stringstream s;
      s << in.rdbuf();
      texto = s.str();
      if (texto.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return texto;
  }

  TDocumentServerStub stub;
  ComponentPtr<TF_Consultar_Eventos_NFe> form;
  std::string chave, cookie;
  std::filesystem::path pasta;
  std::string pathAnterior;
};

TEST_F(EventosNFeTest, ShowsTheHeaderAndTheStoredEventsWithAlternateRows) {
  Abre([&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       EXPECT_EQ(form->DBEdit4->Text(), chave);
       EXPECT_EQ(form->DBEdit2->Text(), "Entrada");
       EXPECT_EQ(form->DBEdit11->Text().substr(0, 18), "152260000897311 - ");
       EXPECT_EQ(form->Q_Eventos.RecordCount(), 3);
       EXPECT_EQ(Inteiro(form->Q_Eventos, "CHECK"), 0);
       const TColor cinza = 16053492;
       EXPECT_NE(form->DBGrid1->DrawCellAt(1, 2).BrushColor, cinza);
       EXPECT_EQ(form->DBGrid1->DrawCellAt(2, 2).BrushColor, cinza);
       EXPECT_NE(form->DBGrid1->DrawCellAt(3, 2).BrushColor, cinza);
       EXPECT_EQ(form->DBGrid1->DrawCellAt(2, 2).Text, "Carta de Correcao");
     }).Click("B_Visualiza");
  });
  EXPECT_FALSE(form->Q_Eventos.Active());
}

TEST_F(EventosNFeTest, EachMissingParameterIsWarnedInOrderAndNothingIsRequested) {
  const std::pair<const char*, const char*> ordem[] = {
      {"xml_host", "Atenção! Host não configurado!"},   {"xml_porta", "Atenção! Porta não configurada!"},
      {"xml_grupo", "Atenção! Grupo não configurado!"}, {"xml_usuario", "Atenção! Usuario não configurado!"},
      {"xml_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
  const std::string restaura =
      "UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(stub.Porta()) +
      ", xml_grupo = 'SERRADOURADA', xml_usuario = 'serradourada', xml_senha = 'demo-serra', "
      "edoc_delimitador = '|' WHERE codigo_empresa = 1";
  // With n = 2 host and port stay valid while group, user, password and delimiter are blanked, and
  // the warning must be about the group. At n = 0 all six are missing, at n = 5 just the
  // delimiter. The table must therefore stand in the order in which the form checks.
  for (std::size_t n = 0; n < std::size(ordem); ++n) {
    server.exec(restaura);
    // This parameter and every later one missing: the earliest is the one warned about.
    for (std::size_t k = n; k < std::size(ordem); ++k)
      server.exec(std::string("UPDATE norva_nfe.parametros SET ") + ordem[k].first +
                  " = NULL WHERE codigo_empresa = 1");
    ui.ExpectMessage(ordem[n].second).OfType(mtWarning);
    Abre([&](recv::testing::FormScript& s) { s.Click("B_Imprime").Click("B_Visualiza"); });
  }
  EXPECT_TRUE(stub.Pedidos().empty());
}

TEST_F(EventosNFeTest, TheFetchStoresTheRecordLinesOnceWithTheirDateMotiveAndXml) {
  // Two records with a line of plain text between them, which is skipped without a message. With
  // the three demo events the grid must come to five.
  stub.DefineDocumento(
      chave,
      "5001|2024-03-05T14:07:09-03:00|Cancelamento|152240000005001|HOMOLOGADO|\"Cancelamento|homologado\"|"
      "<![CDATA[<retEvento>ok</retEvento>]]>\r\n"
      "texto de apoio que o servidor intercala\r\n"
      "5002|2024-03-06T09:00:00-03:00|Carta de Correcao|152240000005002|REGISTRADO|Evento registrado|<x/>");
  Abre([&](recv::testing::FormScript& s) {
    s.Click("B_Imprime")
        .Do([&](TForm&) { EXPECT_EQ(form->Q_Eventos.RecordCount(), 5); })
        .Click("B_Imprime")
        .Click("B_Visualiza");
  });
  EXPECT_EQ(Eventos(), 5);  // the second fetch stored nothing
  EXPECT_EQ(Valor("SELECT to_char(data_hora, 'YYYY-MM-DD HH24:MI:SS') || ' ' || tipo || ' ' || motivo || ' ' ||"
                  " convert_from(xml, 'UTF8') FROM norva_nfe.nota_fiscal_eventos WHERE handle_edoc = 5001"),
            "2024-03-05 00:00:00 Cancelamento \"Cancelamento|homologado\" <retEvento>ok</retEvento>");
  const auto pedidos = stub.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Metodo, "GET");
  // The order of the names in Campos is the order in which LeEventoNFe takes the fields, so the
  // two must change together.
  EXPECT_EQ(pedidos[0].Alvo,
            "/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,xmldestinatario"
            "&Visao=TspdVWEventos&Filtro=chavenota=" +
                chave);
  EXPECT_EQ(pedidos[0].Cookie, cookie);
}

TEST_F(EventosNFeTest, ServerFaultsAreShownAndStoreNothing) {
  // prepara runs just before the form is opened, and the stub keeps its state between cases. That
  // makes the order count: the second case first clears the fault set by the first, and the third
  // replaces the second's document.
  struct Caso {
    std::function<void()> prepara;
    std::string mensagem;
    TMsgDlgType tipo;
  } casos[] = {
      {[&] { stub.DefineFalha("/consulta", TFalhaStub::Excecao); },
       "Ocorreu um erro ao executar consulta: \"EXCEPTION|EspdManException|Falha programada no servidor\"", mtWarning},
      // The server's exception in any case is its error, never events.
      {[&] {
         stub.LimpaFalhas();
         stub.DefineDocumento(chave, "Exception|EspdManException|falhou");
       },
       "Ocorreu um erro ao executar consulta: \"Exception|EspdManException|falhou\"", mtWarning},
      {[&] { stub.DefineDocumento(chave, "Nenhum registro encontrado"); }, "Nenhum registro encontrado.",
       mtInformation},
  };
  for (const Caso& c : casos) {
    c.prepara();
    ui.ExpectMessage(c.mensagem).OfType(c.tipo);
    Abre([&](recv::testing::FormScript& s) { s.Click("B_Imprime").Click("B_Visualiza"); });
  }
  // A closed port: the transport error, without the password.
  server.exec("UPDATE norva_nfe.parametros SET xml_porta = 1 WHERE codigo_empresa = 1");
  ui.ExpectMessageContaining("Erro ao executar consulta:").OfType(mtError);
  Abre([&](recv::testing::FormScript& s) { s.Click("B_Imprime").Click("B_Visualiza"); });
  const std::string texto = ui.Messages().back().request.Text;
  EXPECT_EQ(texto.find("demo-serra"), std::string::npos) << texto;
  EXPECT_EQ(Eventos(), 3);
}

TEST_F(EventosNFeTest, AShortLineStopsTheFetchAndKeepsTheEventsBeforeIt) {
  // The first line is complete, the "-" is passed over, and the last has three fields, the number
  // the message quotes. The event read before the fault stays stored: 3 + 1 = 4.
  stub.DefineDocumento(
      chave, "5001|2024-03-05T14:07:09-03:00|Cancelamento|1522|HOMOLOGADO|ok|<x/>\r\n-\r\n5002|2024-03-06|curta");
  ui.ExpectMessageContaining("o evento tem 3 campos");
  Abre([&](recv::testing::FormScript& s) { s.Click("B_Imprime").Click("B_Visualiza"); });
  EXPECT_EQ(Eventos(), 4);
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_nfe.nota_fiscal_eventos WHERE handle_edoc = 5001"), "1");
}

TEST_F(EventosNFeTest, MarksKeepTheCurrentRowAndOnlyMarkedEventsWithXmlAreSaved) {
  const std::filesystem::path destino = Pasta();
  server.exec("UPDATE norva_nfe.nota_fiscal_eventos SET tipo = '../x' WHERE id_nota_fiscal_eventos = 97301");
  // Nothing marked: the folder is asked, no file is written and nothing is asked.
  ui.ExpectDialog().ChooseFolder(destino.string());
  // Every row marked (the third one has no XML): two files, the question, the folder opened.
  ui.ExpectDialog().ChooseFolder(destino.string());
  ui.ExpectMessage("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?").Answer(mrYes);
  auto marcas = [&] {
    std::string m;
    for (int r = 1; r <= form->Q_Eventos.RecordCount(); ++r) m += form->DBGrid1->DrawCellAt(r, 0).Checked ? "1" : "0";
    return m;
  };
  Abre([&](recv::testing::FormScript& s) {
    s.Click("B_Exportar")
        .Do([&](TForm&) {
          EXPECT_TRUE(std::filesystem::is_empty(destino));
          // Moves to the second row, so that the checks of RecNo below can tell a kept position
          // from a jump back to the first row. Inverting the marks or marking all rows must return
          // to it.
          form->Q_Eventos.Next();
        })
        .ToggleCheck("DBGrid1", "CHECK")
        .Do([&](TForm&) { EXPECT_EQ(marcas(), "010"); })
        .Click("sbInverterSelecao")
        .Do([&](TForm&) {
          EXPECT_EQ(marcas(), "101");
          EXPECT_EQ(form->Q_Eventos.RecNo(), 2);
        })
        .Click("sbDesmarcarTodos")
        .Do([&](TForm&) { EXPECT_EQ(marcas(), "000"); })
        .Click("sbSelecionarTodos")
        .Do([&](TForm&) {
          EXPECT_EQ(marcas(), "111");
          EXPECT_EQ(form->Q_Eventos.RecNo(), 2);
        })
        .Click("B_Exportar")
        .Click("B_Visualiza");
  });
  std::vector<std::string> arquivos;
  // Directory order is unspecified, so the names are sorted; 'C' sorts before '_', which puts
  // 97302 ahead of 97301. The event without XML leaves no file though it was marked.
  for (const auto& f : std::filesystem::directory_iterator(destino)) arquivos.push_back(f.path().filename().string());
  std::sort(arquivos.begin(), arquivos.end());
  EXPECT_EQ(arquivos, (std::vector<std::string>{chave + "_Carta de Correcao_97302.xml", chave + "____x_97301.xml"}));
  std::ifstream in(destino / (chave + "____x_97301.xml"));
  std::stringstream xml;
  xml << in.rdbuf();
  EXPECT_EQ(xml.str(), "<procEventoNFe><retEvento><cStat>100</cStat></retEvento></procEventoNFe>");
  EXPECT_NE(Aberto().find(destino.string()), std::string::npos);
  EXPECT_EQ(Eventos(), 3);  // the marks are never written
}

}  // namespace
