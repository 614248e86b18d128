// The host program, run as a person runs it: without a display, drawn off screen.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QSet>

#include <algorithm>
#include <string_view>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "host/module_screens.h"

#include "host/host_options.h"
#include "tests/support/test_database.h"

namespace {

struct Execucao {
  int codigo;
  std::string saida;  // standard error and output together
};

// `ambiente` goes before the program ("env -u DISPLAY").
Execucao Executa(const std::string& argumentos, const std::string& ambiente = "") {
  const std::string comando = ambiente + " " + RECV_HOST_PROGRAM + " " + argumentos + " 2>&1";
  FILE* processo = popen(comando.c_str(), "r");
  std::string saida;
  char bloco[512];
  while (std::size_t n = fread(bloco, 1, sizeof bloco, processo)) saida.append(bloco, n);
  const int estado = pclose(processo);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, saida};
}

TEST(HostProgram, LoadsTheModuleAndSaysWhenTheScreenIsNotThere) {
  recv::testing::TestDatabase server;
  const struct {
    const char* modulo;
    const char* tela;
  } casos[] = {{"recvdesk2", "Ex_F_Tela_Inexistente"}, {"recvdesk", "Ex_F_Nota_Entrada_Novo"}};
  for (const auto& caso : casos) {
    const Execucao execucao = Executa(std::string("--offscreen --module ") + caso.modulo + " --screen " + caso.tela +
                                      " --db '" + server.conninfo() + "'");
    EXPECT_EQ(execucao.codigo, 2) << execucao.saida;
    EXPECT_NE(execucao.saida.find(std::string("a tela ") + caso.tela + " não está disponível no módulo " + caso.modulo),
              std::string::npos)
        << execucao.saida;
    // No hand-over row, password included, outlives the run.
    EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.norva_session"), "0");
  }
}

TEST(HostProgram, RefusesWhatItCannotRun) {
  recv::testing::TestDatabase server;
  const std::string db = " --db '" + server.conninfo() + "'";
  EXPECT_EQ(Executa("--offscreen --module semnome --screen X" + db).codigo, 1);
  // The database down: what to check, in Portuguese, then libpq's text as the details.
  const Execucao semBanco = Executa("--offscreen --module recvdesk2 --screen X --db 'host=/nenhum dbname=nada'");
  EXPECT_EQ(semBanco.codigo, 1);
  EXPECT_NE(semBanco.saida.find("host: Não foi possível conectar ao banco de dados"), std::string::npos)
      << semBanco.saida;
  EXPECT_NE(semBanco.saida.find("Verifique"), std::string::npos) << semBanco.saida;
  EXPECT_NE(semBanco.saida.find("\nDetalhes: "), std::string::npos) << semBanco.saida;
  EXPECT_EQ(Executa("--module recvdesk2").codigo, 64);
  // Without a display the host says how to run it, before it touches the database.
  const Execucao semTela = Executa("--module recvdesk2 --screen X" + db, "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(semTela.codigo, 64);
  EXPECT_NE(semTela.saida.find("--offscreen"), std::string::npos) << semTela.saida;
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.norva_session"), "0");
}

// Over the demo rows, the test build's framework forms: each window the module opens
// becomes a readable PNG, the error window reached through the export's frame included.
TEST(HostProgram, OffscreenWritesAScreenshotOfEveryWindow) {
  recv::testing::TestDatabase server;
  ASSERT_EQ(std::system(("bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "'").c_str()), 0);
  for (const char* modulo : {"recvdesk2", "recvdesk"}) {
    SCOPED_TRACE(modulo);
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / (std::string("host_shots_") + modulo + "_" + server.name());
    std::filesystem::remove_all(pasta);
    const Execucao execucao = Executa(std::string("--offscreen --screenshot '") + pasta.string() + "' --module " +
                                      modulo + "_sonda --module-dir '" RECV_MODULES_DIR "/" + modulo +
                                      "' --screen RecvSonda_FormulariosExemplo --db '" + server.conninfo() + "'");
    EXPECT_EQ(execucao.codigo, 0) << execucao.saida;
    std::vector<std::string> arquivos;
    if (std::filesystem::exists(pasta))
      for (const auto& arquivo : std::filesystem::directory_iterator(pasta))
        arquivos.push_back(arquivo.path().filename().string());
    std::sort(arquivos.begin(), arquivos.end());
    EXPECT_EQ(arquivos, (std::vector<std::string>{"01-F_Entidade.png", "02-F_PesquisaGlobal2.png", "03-F_Erro.png"}))
        << execucao.saida;
    for (const std::string& arquivo : arquivos) {
      const QImage imagem(QString::fromStdString((pasta / arquivo).string()));
      ASSERT_FALSE(imagem.isNull()) << arquivo;
      EXPECT_GT(imagem.width(), 100) << arquivo;
      QSet<QRgb> cores;
      for (int y = 0; y < imagem.height(); y += 3)
        for (int x = 0; x < imagem.width(); x += 3) cores.insert(imagem.pixel(x, y));
      EXPECT_GT(cores.size(), 4) << arquivo << " parece vazia";
    }
    EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.norva_session"), "0");
    std::filesystem::remove_all(pasta);
  }
}

TEST(HostOptions, CommandLine) {
  std::string erro;
  auto opcoes = ParseHostOptions({"--module", "recvdesk", "--screen", "Ex_F_NotasEntrada", "--modeless", "--db",
                                  "dbname=x", "--module-dir", "/m", "--offscreen", "--screenshot", "/s"},
                                 erro);
  ASSERT_TRUE(opcoes) << erro;
  EXPECT_EQ(opcoes->Module, "recvdesk");
  EXPECT_EQ(opcoes->Screen, "Ex_F_NotasEntrada");
  EXPECT_FALSE(opcoes->Modal);
  EXPECT_TRUE(opcoes->Offscreen);
  EXPECT_EQ(opcoes->ScreenshotDir, "/s");
  EXPECT_EQ(opcoes->Conninfo, "dbname=x");
  EXPECT_EQ(ModulePath(*opcoes, "/b/host/host"), "/m/librecvdesk.so");
  opcoes->ModuleDir.clear();
  EXPECT_EQ(ModulePath(*opcoes, "/b/host/host"), "/b/modules/recvdesk/librecvdesk.so");

  for (const auto& errado : std::vector<std::vector<std::string>>{
           {"--module", "recvdesk2"},
           {"--screen", "X"},
           {"--module", "m", "--screen"},
           {"--x"},
           {"--module", "m", "--screen", "X", "--screenshot"},
           // a module is a name: a folder comes only through --module-dir
           {"--screen", "X", "--module", "../../x"},
           {"--screen", "X", "--module", "/tmp/x"},
           {"--screen", "X", "--module", "sub/x"},
           {"--screen", "X", "--module", ".."},
           // a password on the command line shows in the process list
           {"--module", "m", "--screen", "X", "--db", "dbname=x password=segredo"},
           {"--module", "m", "--screen", "X", "--db", "postgresql://eu:segredo@localhost/x"},
           {"--module", "m", "--screen", "X", "--db", "dbname='sem fim"}})
    EXPECT_FALSE(ParseHostOptions(errado, erro)) << errado.back();

  opcoes = ParseHostOptions({"--module", "recvdesk2", "--list-screens"}, erro);
  ASSERT_TRUE(opcoes) << erro;
  EXPECT_TRUE(opcoes->ListScreens);
  opcoes = ParseHostOptions({"--module", "..", "--help"}, erro);
  ASSERT_TRUE(opcoes) << erro;
  EXPECT_TRUE(opcoes->Help);
}

// What a newcomer types first: the usage, the screens a module has; the refusals say why.
TEST(HostProgram, HelpListsAndRefusalsForANewcomer) {
  const Execucao ajuda = Executa("--help");
  EXPECT_EQ(ajuda.codigo, 0) << ajuda.saida;
  EXPECT_EQ(ajuda.saida.rfind("uso: host", 0), 0u) << ajuda.saida;
  EXPECT_NE(ajuda.saida.find("PGPASSWORD"), std::string::npos) << ajuda.saida;

  const Execucao sonda =
      Executa("--module recvdesk2_sonda --module-dir '" RECV_MODULES_DIR "/recvdesk2' --list-screens");
  EXPECT_EQ(sonda.codigo, 0) << sonda.saida;
  // The screens and the screen probes, sorted; not the probes that serve the tests.
  std::vector<std::string> linhas;
  for (std::size_t inicio = 0, fim; (fim = sonda.saida.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
    linhas.push_back(sonda.saida.substr(inicio, fim - inicio));
  EXPECT_TRUE(std::is_sorted(linhas.begin(), linhas.end())) << sonda.saida;
  for (const char* tela : {"Ex_F_Nota_Entrada_Novo", "RecvSonda_FormulariosExemplo", "RecvSonda_ItemNotaEntrada",
                           "RecvSonda_TitulosPagar"})
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), tela), linhas.end()) << tela << " missing from\n" << sonda.saida;
  for (std::string_view teste : SondasDeTeste)
    EXPECT_EQ(std::find(linhas.begin(), linhas.end(), teste), linhas.end()) << teste << " listed";
  const Execucao telas = Executa("--module recvdesk2 --module-dir '" RECV_MODULES_DIR "/recvdesk2' --list-screens");
  EXPECT_EQ(telas.codigo, 0) << telas.saida;
  EXPECT_EQ(telas.saida, "Ex_F_Nota_Entrada_Novo\nexecuta_nota_entrada\n");
  const Execucao irmao = Executa("--module recvdesk --module-dir '" RECV_MODULES_DIR "/recvdesk' --list-screens");
  EXPECT_EQ(irmao.codigo, 0) << irmao.saida;
  EXPECT_EQ(irmao.saida, "Ex_F_NotasEntrada\n");

  const Execucao caminho = Executa("--offscreen --module ../../x --screen X");
  EXPECT_EQ(caminho.codigo, 64) << caminho.saida;
  EXPECT_NE(caminho.saida.find("--module-dir"), std::string::npos) << caminho.saida;
  const Execucao senha = Executa("--offscreen --module recvdesk2 --screen X --db 'dbname=x password=segredo'");
  EXPECT_EQ(senha.codigo, 64) << senha.saida;
  EXPECT_NE(senha.saida.find("PGPASSWORD"), std::string::npos) << senha.saida;
  EXPECT_EQ(senha.saida.find("segredo"), std::string::npos) << senha.saida;
}

// scripts/run explains itself, and without a display says how to run before it builds
// anything (the build folder it would use stays untouched).
TEST(RunScript, HelpsANewcomerBeforeBuilding) {
  const auto executa = [](const std::string& argumentos, const std::string& ambiente) {
    FILE* processo = popen((ambiente + " bash '" RECV_SOURCE_DIR "/scripts/run' " + argumentos + " 2>&1").c_str(), "r");
    Execucao execucao{0, ""};
    char bloco[512];
    while (std::size_t n = fread(bloco, 1, sizeof bloco, processo)) execucao.saida.append(bloco, n);
    const int estado = pclose(processo);
    execucao.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return execucao;
  };
  const std::filesystem::path build =
      std::filesystem::temp_directory_path() / ("run_sem_build_" + std::to_string(getpid()));
  const std::string ambiente = "env -u DISPLAY -u WAYLAND_DISPLAY RECV_BUILD_DIR='" + build.string() + "'";

  const Execucao ajuda = executa("--help", ambiente);
  EXPECT_EQ(ajuda.codigo, 0) << ajuda.saida;
  for (const char* trecho : {"--offscreen --screenshot DIR", "server/server stop DIR", "goods-receipt list"})
    EXPECT_NE(ajuda.saida.find(trecho), std::string::npos) << trecho << "\n" << ajuda.saida;

  const Execucao semTela = executa("", ambiente);
  EXPECT_EQ(semTela.codigo, 64) << semTela.saida;
  EXPECT_NE(semTela.saida.find("use scripts/run --offscreen --screenshot DIR"), std::string::npos) << semTela.saida;
  EXPECT_FALSE(std::filesystem::exists(build));
}

// The README names folders that exist and, in its host command line, a screen that opens.
TEST(Readme, NamesFoldersThatExistAndAScreenThatOpens) {
  std::ifstream arquivo(RECV_SOURCE_DIR "/README.md");
  std::stringstream leitura;
  leitura << arquivo.rdbuf();
  const std::string texto = leitura.str();
  const std::regex pasta("`([a-z0-9_]+(/[a-z0-9_]+)*)/`");
  int pastas = 0;
  for (std::sregex_iterator i(texto.begin(), texto.end(), pasta), fim; i != fim; ++i, ++pastas)
    EXPECT_TRUE(std::filesystem::is_directory(RECV_SOURCE_DIR "/" + (*i)[1].str())) << (*i)[1].str();
  EXPECT_GT(pastas, 5);

  std::smatch linha;
  ASSERT_TRUE(std::regex_search(
      texto, linha, std::regex("build/host/host --module (\\S+) --module-dir build/modules/(\\S+) --screen (\\S+)")));
  const Execucao telas = Executa("--module " + linha[1].str() + " --module-dir '" RECV_MODULES_DIR "/" +
                                 linha[2].str() + "' --list-screens");
  EXPECT_EQ(telas.codigo, 0) << telas.saida;
  EXPECT_NE(telas.saida.find(linha[3].str() + "\n"), std::string::npos) << telas.saida;
}

// The goods-receipt list opens from the module's export over the demo notes (the server's
// clock runs in the demo's time zone, so the host does too).
TEST(HostProgram, TheGoodsReceiptListOpensOverTheDemoNotes) {
  recv::testing::TestDatabase server;
  ASSERT_EQ(std::system(("bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "'").c_str()), 0);
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("host_notas_" + server.name());
  std::filesystem::remove_all(pasta);
  const Execucao execucao = Executa("--offscreen --screenshot '" + pasta.string() +
                                        "' --module recvdesk2 --module-dir '" RECV_MODULES_DIR
                                        "/recvdesk2' --screen Ex_F_Nota_Entrada_Novo --db '" +
                                        server.conninfo() + "'",
                                    "env TZ=America/Sao_Paulo");
  EXPECT_EQ(execucao.codigo, 0) << execucao.saida;
  const QImage imagem(QString::fromStdString((pasta / "01-F_Nota_Entrada_Novo.png").string()));
  ASSERT_FALSE(imagem.isNull()) << execucao.saida;
  EXPECT_GT(imagem.width(), 800);
  std::filesystem::remove_all(pasta);
}

// The Palvorin and Morvanta layouts from the goods-receipt list on demo note 88301, off
// screen: the printer set-up dialog is drawn and confirmed, and the preview shows the page.
TEST(HostProgram, TheCustomerLayoutsShowTheirSetUpAndPreviewOffScreen) {
  recv::testing::TestDatabase server;
  ASSERT_EQ(std::system(("bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "'").c_str()), 0);
  for (const char* layout : {"ex_ImpressaoNotaEntradaPalvorin", "ex_imprime_nota_entrada_morvanta"}) {
    SCOPED_TRACE(layout);
    server.exec("UPDATE norva_mat.nota_entrada SET uso_interno = NULL WHERE sequencial_nota_entrada = 88301");
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("host_layout_" + server.name());
    std::filesystem::remove_all(pasta);
    const Execucao execucao =
        Executa("--offscreen --screenshot '" + pasta.string() +
                    "' --module recvdesk2_sonda --module-dir '" RECV_MODULES_DIR
                    "/recvdesk2' --screen RecvSonda_ImpressaoNota --db '" +
                    server.conninfo() + "'",
                std::string("env TZ=America/Sao_Paulo RECV_SONDA_NOTA=88301 RECV_SONDA_IMPRESSAO=") + layout);
    EXPECT_EQ(execucao.codigo, 0) << execucao.saida;
    for (const char* arquivo : {"02-impressora.png", "03-F_Preview.png"}) {
      const QImage imagem(QString::fromStdString((pasta / arquivo).string()));
      ASSERT_FALSE(imagem.isNull()) << arquivo << "\n" << execucao.saida;
      QSet<QRgb> cores;
      for (int y = 0; y < imagem.height(); y += 3)
        for (int x = 0; x < imagem.width(); x += 3) cores.insert(imagem.pixel(x, y));
      EXPECT_GT(cores.size(), 4) << arquivo << " parece vazia";
    }
    EXPECT_EQ(server.scalar("SELECT uso_interno FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 88301"),
              "I");
    std::filesystem::remove_all(pasta);
  }
}

// Without a login session's runtime folder Qt has nothing to warn about.
TEST(HostProgram, StartsQuietlyWithoutARuntimeFolder) {
  recv::testing::TestDatabase server;
  const Execucao execucao =
      Executa("--offscreen --module recvdesk2 --screen X --db '" + server.conninfo() + "'", "env -u XDG_RUNTIME_DIR");
  EXPECT_EQ(execucao.codigo, 2) << execucao.saida;
  EXPECT_EQ(execucao.saida.find("XDG_RUNTIME_DIR"), std::string::npos) << execucao.saida;
}

}  // namespace
