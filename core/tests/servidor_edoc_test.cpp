// The document server's client against a local server: the cookie alone carries the password,
// the form post and the query reach their paths, the answer's readings, and the download that
// stays in the private folder, replaces a planted link without following it and stops at 64 MB;
// the settings each reader counts as missing.
#include "core/servidor_edoc.h"

#include "core/shell_files.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

// The client under test talks to a real HTTP server running on a thread of its own, on the
// loopback address. The two ManagerAPIWeb routes record their requests, so a test can examine what
// was sent; the download routes only answer.
class ServidorEDocTest : public testing::Test {
protected:
  ServidorEDocTest() {
    http.Get("/ManagerAPIWeb/nfe/consulta", [this](const httplib::Request& req, httplib::Response& res) {
      Guarda(req);
      // The reply repeats the chave it received, which proves that the query string arrived. Its
      // second line reports an exception, with a blank line between the two.
      res.set_content("1|" + req.get_param_value("chave") + "|100|Autorizado\r\n\r\n2|x|EXCEPTION|falhou",
                      "text/plain");
    });
    http.Post("/ManagerAPIWeb/nfe/envia", [this](const httplib::Request& req, httplib::Response& res) {
      Guarda(req);
      res.set_content("0|138|Lote recebido", "text/plain");
    });
    http.Get("/pdf", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("%PDF-1.4 novo", "application/pdf");
    });
    http.Get("/enorme", [](const httplib::Request&, httplib::Response& res) {
      // This provider declares no length, so the client cannot refuse by a stated size and has to
      // count the bytes as they arrive.
      res.set_content_provider("application/pdf", [](size_t offset, httplib::DataSink& sink) {
        static const std::string bloco(1 << 20, 'x');
        // The stream ends by itself at 65 MB, one past the limit, so a client that failed to stop
        // would finish and fail the test instead of reading forever.
        if (offset >= (65u << 20)) {
          sink.done();
          return true;
        }
        // A failed write returns false, which ends the stream once the client has gone away.
        return sink.write(bloco.data(), bloco.size());
      });
    });
    // The system picks a free port, so parallel runs do not collide. Binding comes before the
    // thread starts because the settings below need the number.
    porta = http.bind_to_any_port("127.0.0.1");
    // The loop that follows waits until the server is running, so no test sends a request too
    // early.
    servidor = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    c.Host = "127.0.0.1";
    c.Porta = std::to_string(porta);
    c.Grupo = "SERRADOURADA";
    c.Usuario = "serradourada";
    c.Senha = "s3gr3d0&x";
    c.Delimitador = "|";
    c.Cnpj = "03487152000159";
    c.TempoLimiteMs = 5000;
  }
  ~ServidorEDocTest() override {
    // stop makes the listening call return, and only then can join finish. Destroying a thread
    // that was not joined would end the process.
    http.stop();
    servidor.join();
  }
  void Guarda(const httplib::Request& req) {
    // The handlers run on the server's threads, so the list is filled under a lock.
    std::lock_guard<std::mutex> l(m);
    pedidos.push_back(req);
  }

  TTestFolder pasta;
  // This member reads the folder's path, so it must be declared after pasta. Members are destroyed
  // in reverse order, so it also goes first.
  TScopedEnv temporario{"TMPDIR", pasta.Path().string()};
  httplib::Server http;
  std::thread servidor;
  int porta = 0;
  std::mutex m;
  std::vector<httplib::Request> pedidos;
  TConfiguracaoEDoc c;
};

TEST_F(ServidorEDocTest, QueriesAndPostsCarryTheCookieAndThePasswordNowhereElse) {
  const TServidorEDoc servidor(c);
  EXPECT_EQ(servidor.Endereco(), "http://127.0.0.1:" + std::to_string(porta));
  const TRespostaEDoc consulta = servidor.Get("/ManagerAPIWeb/nfe/consulta?chave=3126");
  const TRespostaEDoc envio = servidor.Post("/ManagerAPIWeb/nfe/envia", "arquivo=Documento%3Ddfe");
  // The count is asserted before pedidos[1] is used below. Each handler records its request before
  // answering, so both are present once the calls return, the query first and the post second.
  ASSERT_EQ(pedidos.size(), 2u);
  for (const auto& p : pedidos) {
    // The & inside the password goes into the cookie as it stands, without encoding.
    EXPECT_EQ(p.get_header_value("Cookie"),
              "ManagerAPIWeb=cnpj=03487152000159&grupo=SERRADOURADA&usuario=serradourada&senha=s3gr3d0&x;");
    for (const auto& [nome, valor] : p.headers)
      if (nome != "Cookie") {
        // Only the part of the password before the & is searched for, so a copy with that
        // character encoded would be found too.
        EXPECT_EQ(valor.find("s3gr3d0"), std::string::npos) << nome;
      }
    EXPECT_EQ(p.target.find("s3gr3d0"), std::string::npos);
    EXPECT_EQ(p.body.find("s3gr3d0"), std::string::npos);
  }
  EXPECT_EQ(pedidos[1].body, "arquivo=Documento%3Ddfe");
  EXPECT_EQ(pedidos[1].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  // The readings of one answer.
  EXPECT_EQ(consulta.Linhas(), (std::vector<std::string>{"1|3126|100|Autorizado", "2|x|EXCEPTION|falhou"}));
  // Campo counts from 1: field 2 of "1|3126|100|Autorizado" is 3126.
  EXPECT_EQ(consulta.Campo(consulta.Linhas()[0], 2), "3126");
  // The exception stands on the second line, so Excecao looks beyond the first.
  EXPECT_TRUE(consulta.Excecao());
  EXPECT_FALSE(envio.Excecao());
  EXPECT_TRUE(envio.TemCodigo("138"));
  EXPECT_FALSE(envio.TemCodigo("137"));
  // Lines split as a string list splits them (CR, LF or both), blank ones skipped, and no more
  // than a batch holds are read.
  EXPECT_EQ(TRespostaEDoc("a|1\rb|2\r\n\r\n  \nc|3", "|").Linhas(), (std::vector<std::string>{"a|1", "b|2", "c|3"}));
  std::string lote;
  // The lines are numbered 0 to 59. Reading stops at the batch limit, so the last one read is 49,
  // the fiftieth; passing 60 to Linhas lifts the limit and returns them all.
  for (int i = 0; i < 60; ++i) lote += std::to_string(i) + "|x\n";
  const std::vector<std::string> lidas = TRespostaEDoc(lote, "|").Linhas();
  ASSERT_EQ(lidas.size(), TRespostaEDoc::kLinhasLoteEDoc);
  EXPECT_EQ(lidas.back(), "49|x");
  EXPECT_EQ(TRespostaEDoc(lote, "|").Linhas(60).size(), 60u);
  // XmlApos starts after the mark and its blank, and keeps the closing tag but drops the text
  // behind it. Without a closing tag it returns an empty text, not half a document.
  EXPECT_EQ(TRespostaEDoc("1|x|XMLDEST: <nfeProc><a/></nfeProc>resto", "|").XmlApos("XMLDEST:", "</nfeProc>"),
            "<nfeProc><a/></nfeProc>");
  EXPECT_EQ(TRespostaEDoc("1|x|XMLDEST: <nfeProc>", "|").XmlApos("XMLDEST:", "</nfeProc>"), "");
}

TEST_F(ServidorEDocTest, TheDownloadStaysInThePrivateFolderAndReplacesAPlantedLink) {
  const TServidorEDoc servidor(c);
  const std::filesystem::path alvo = pasta / "alvo.txt";
  { std::ofstream(alvo) << "intocado"; }
  // The link stands under the very name the download will use. Writing through it would overwrite
  // alvo.txt outside the private folder.
  std::filesystem::create_symlink(alvo, PastaTemporariaPrivada() / "documento.pdf");
  const auto arquivo = servidor.Baixa(servidor.Endereco() + "/pdf", "documento.pdf");
  EXPECT_EQ(arquivo, PastaTemporariaPrivada() / "documento.pdf");
  // The result must be a file of its own: the link is gone, and its old target still holds its
  // text.
  EXPECT_FALSE(std::filesystem::is_symlink(arquivo));
  std::ifstream lido(arquivo);
  std::string texto((std::istreambuf_iterator<char>(lido)), {});
  EXPECT_EQ(texto, "%PDF-1.4 novo");
  std::ifstream intocado(alvo);
  std::string original((std::istreambuf_iterator<char>(intocado)), {});
  EXPECT_EQ(original, "intocado") << "the link was not followed";

  // An address that is not HTTP is refused, and so is a file name that climbs out of the folder.
  EXPECT_THROW(servidor.Baixa("file:///etc/passwd", "x.pdf"), Exception);
  EXPECT_THROW(servidor.Baixa(servidor.Endereco() + "/pdf", "../fora.pdf"), Exception);
  EXPECT_FALSE(std::filesystem::exists(pasta / "fora.pdf"));
}

TEST_F(ServidorEDocTest, ADownloadPastSixtyFourMegabytesStopsAndWritesNothing) {
  const TServidorEDoc servidor(c);
  // Passing the limit raises ENetError, and no partial file is left under the final name.
  EXPECT_THROW(servidor.Baixa(servidor.Endereco() + "/enorme", "enorme.pdf"), ENetError);
  EXPECT_FALSE(std::filesystem::exists(PastaTemporariaPrivada() / "enorme.pdf"));
}

}  // namespace

namespace {

// The settings a screen finds missing: Null only, or blank once trimmed; the delimiter is
// EDOC_DELIMITADOR in every family; no row misses them all.
TEST(ConfiguracoesFaltandoTest, EachRuleCountsItsOwnMissingSettings) {
  TMemoryData p;
  AddFields(p, {{.Name = "XML_HOST", .Type = ftString, .Size = 40},
                {.Name = "XML_PORTA", .Type = ftString, .Size = 10},
                {.Name = "XML_GRUPO", .Type = ftString, .Size = 20},
                {.Name = "XML_USUARIO", .Type = ftString, .Size = 20},
                {.Name = "XML_SENHA", .Type = ftString, .Size = 20},
                {.Name = "EDOC_DELIMITADOR", .Type = ftString, .Size = 2},
                {.Name = "CNPJ", .Type = ftString, .Size = 14}});
  // The dataset is open but has no row, so every setting reads as missing under both rules. The
  // list keeps the order host, port, group, user, password, delimiter, and CNPJ is not among them.
  p.Open();
  const std::vector<std::string> todas{"Atenção! Host não configurado!",  "Atenção! Porta não configurada!",
                                       "Atenção! Grupo não configurado!", "Atenção! Usuario não configurado!",
                                       "Atenção! Senha não configurada!", "Atenção! Delimitador não configurado!"};
  EXPECT_EQ(ConfiguracoesFaltando(p, "XML_", TFaltaConfiguracao::Nula), todas);
  EXPECT_EQ(ConfiguracoesFaltando(p, "XML_", TFaltaConfiguracao::EmBranco), todas);

  p.Append();
  p.FieldByName("XML_HOST").SetAsString(" 10.0.0.5 ");
  // A port of two blanks is where the rules differ: it is not Null, yet nothing remains once
  // trimmed. The password is never set, so both rules report it.
  p.FieldByName("XML_PORTA").SetAsString("  ");
  p.FieldByName("XML_GRUPO").SetAsString("G");
  p.FieldByName("XML_USUARIO").SetAsString("u");
  p.FieldByName("EDOC_DELIMITADOR").SetAsString("|");
  p.FieldByName("CNPJ").SetAsString("03487152000159");
  p.Post();
  EXPECT_EQ(ConfiguracoesFaltando(p, "XML_", TFaltaConfiguracao::Nula),
            std::vector<std::string>{"Atenção! Senha não configurada!"});
  EXPECT_EQ(ConfiguracoesFaltando(p, "XML_", TFaltaConfiguracao::EmBranco),
            (std::vector<std::string>{"Atenção! Porta não configurada!", "Atenção! Senha não configurada!"}));
  // The third argument asks for trimmed values; without it the host keeps its surrounding blanks.
  EXPECT_EQ(ConfiguracaoEDoc(p, "XML_", true).Host, "10.0.0.5");
  EXPECT_EQ(ConfiguracaoEDoc(p, "XML_").Host, " 10.0.0.5 ");
}

}  // namespace
