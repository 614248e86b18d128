// The host program: the stand-in for the ERP program that loads a module, hands it its
// database connection and opens one of its screens in a window.
#include <libpq-fe.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/desktop.h"
#include "host/host_options.h"
#include "host/module_screens.h"
#include "host/session_rows.h"
#include "platform/os/dynamic_library.h"

namespace {

using TDBSync = void(void*, void*, void*);
using TLibExit = void();
using TExportacaoTela = void(void*, bool);  // (not read, modal flag)

// Returns the exit status for a failure, so a caller can report and leave in one statement.
int Falha(const std::string& mensagem) {
  std::fprintf(stderr, "host: %s\n", mensagem.c_str());
  return 1;
}

}  // namespace

// Exit status: 0 on success or for help and listings, 64 for a command line or display problem, 1
// for a connection or module failure, 2 when the module lacks the screen.
int main(int argc, char** argv) {
  std::string erro;
  const auto opcoes = ParseHostOptions({argv + 1, argv + argc}, erro);
  if (!opcoes) {
    std::fprintf(stderr, "host: %s\n%s\n", erro.c_str(), HostUsage);
    return 64;
  }
  if (opcoes->Help) {
    std::printf("%s\n", HostUsage);
    return 0;
  }
  // The link gives the program's real path whatever argv[0] or the current folder is; ModulePath
  // climbs from it to the build tree.
  const std::filesystem::path caminho = ModulePath(*opcoes, std::filesystem::read_symlink("/proc/self/exe"));
  // Listing comes before the display check and the connection, so it needs neither.
  if (opcoes->ListScreens) {
    try {
      const std::vector<std::string> telas = TelasDoModulo(caminho);
      for (const std::string& tela : telas) std::printf("%s\n", tela.c_str());
      // An empty list is not a failure. The hint goes to the error output, which leaves standard
      // output to the screen names.
      if (telas.empty())
        std::fprintf(stderr,
                     "host: o módulo %s ainda não tem telas próprias; as do recebimento de mercadorias estão no "
                     "módulo recvdesk2:\n  host --module recvdesk2 --list-screens\n",
                     opcoes->Module.c_str());
      return 0;
    } catch (const std::exception& e) {
      return Falha(e.what());
    }
  }

  if (!opcoes->Offscreen && !HasDisplay()) {
    std::fprintf(stderr, "host: sem tela ($DISPLAY e $WAYLAND_DISPLAY vazios): rode com --offscreen\n%s\n", HostUsage);
    return 64;
  }
  const auto desktop = StartDesktop(*opcoes, argc, argv);  // before the module, which draws in it

  const std::string conninfo = opcoes->Conninfo.empty() ? PrivateInstanceConninfo() : opcoes->Conninfo;
  // A failed attempt still yields an object that holds the error text and must go to PQfinish,
  // which the unique_ptr does on every return.
  std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(PQconnectdb(conninfo.c_str()), &PQfinish);
  if (PQstatus(conexao.get()) != CONNECTION_OK) {
    std::string detalhes = PQerrorMessage(conexao.get());
    while (!detalhes.empty() && (detalhes.back() == '\n' || detalhes.back() == ' ')) detalhes.pop_back();
    MostraFalhaConexao(*opcoes, detalhes);
    return 1;
  }

  try {
    // Declared after desktop and conexao, so it is destroyed before them: the module unloads while
    // the application and the connection still exist.
    os::TDynamicLibrary modulo(caminho.string());  // the module starts here
    auto* dbSync = modulo.Find<TDBSync>("DBSync");
    auto* libExit = modulo.Find<TLibExit>("LibExit");
    if (!dbSync || !libExit) return Falha(caminho.string() + " não é um módulo (sem DBSync/LibExit)");

    LimpaSessoesEncerradas(conexao.get());  // passwords of hosts that died mid-hand-over
    // The parameters are written just before DBSync and removed straight after it, so their rows
    // last no longer than the hand-over needs.
    GravaParametrosSessao(conexao.get(), ParametrosConexao(conexao.get(), conninfo));
    dbSync(nullptr, conexao.get(), nullptr);
    ApagaParametrosSessao(conexao.get());  // what a failed DBSync left behind

    int resultado = 0;
    if (auto* tela = modulo.Find<TExportacaoTela>(opcoes->Screen)) {
      tela(nullptr, opcoes->Modal);
      // With --modeless the export may return while its window is open; this keeps the host
      // running until no window is visible, and returns at once if none is.
      RunWhileWindowsOpen();
      if (!opcoes->ScreenshotDir.empty())
        std::printf("host: %d PNG gravados em %s\n", qApp->property("recv.screenshotCount").toInt(),
                    std::filesystem::absolute(opcoes->ScreenshotDir).c_str());
    } else {
      std::fprintf(stderr, "host: a tela %s não está disponível no módulo %s\n", opcoes->Screen.c_str(),
                   opcoes->Module.c_str());
      resultado = 2;
    }
    // Reached with or without the screen, since DBSync has already run by then; it must come
    // before modulo goes out of scope.
    libExit();
    return resultado;  // the module unloads, then the connection closes
  } catch (const std::exception& e) {
    return Falha(e.what());
  }
}
