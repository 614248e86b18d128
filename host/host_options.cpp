/*
 * Turns the command line into THostOptions and derives from them the default database connection
 * and the module's file path. Parsing stops at the first problem and reports it through the error
 * text; the checks that concern several options wait until every argument is read. The path and
 * connection helpers touch neither the disk nor the database.
 */
#include "host/host_options.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

const char* const HostUsage =
    "uso: host --module MODULO --screen EXPORTACAO [--db CONNINFO] [--modeless] [--module-dir PASTA]\n"
    "          [--offscreen] [--screenshot PASTA]\n"
    "     host --module MODULO --list-screens [--module-dir PASTA]\n"
    "     host --help\n"
    "  --module MODULO     o nome do módulo (recvdesk2, recvdesk); a pasta de onde ele é\n"
    "                      carregado vem só de --module-dir (padrão: a árvore de build do host)\n"
    "  --screen EXPORTACAO a tela a abrir; --list-screens mostra as do módulo\n"
    "  --db CONNINFO       a conexão libpq (padrão: a instância privada de scripts/run). Sem\n"
    "                      senha: ela apareceria na lista de processos; a senha vem de\n"
    "                      PGPASSWORD ou do arquivo de senhas (PGPASSFILE, ~/.pgpass)\n"
    "  --modeless          deixa a tela aberta sem esperar por ela\n"
    "  As janelas abrem na tela ($DISPLAY ou $WAYLAND_DISPLAY). Sem tela, --offscreen as desenha\n"
    "  fora dela e as fecha sozinho; --screenshot PASTA grava um PNG de cada janela aberta.";

// "recvdesk2" passes; "../x" fails on its first character. The cast is needed because isalnum is
// undefined for negative char values.
bool ModuleNameValid(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

namespace {

// Whether a libpq connection string (keyword/value or URI) carries a password.
bool ConninfoHasPassword(const std::string& conninfo, std::string& error) {
  // libpq allocates the message when parsing fails, and the caller must release it with PQfreemem.
  char* message = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &message);
  if (!options) {
    error = "--db inválido: " + std::string(message ? message : "");
    PQfreemem(message);
    while (!error.empty() && error.back() == '\n') error.pop_back();
    // An unreadable string also counts as refused: the caller stops on true, and error already
    // holds the parse failure instead of the password text.
    return true;
  }
  bool found = false;
  // The parser lists every keyword libpq knows, up to a null keyword, with a null val for those
  // the string leaves out. It fills in no defaults, so a password in PGPASSWORD is not counted
  // here.
  for (PQconninfoOption* o = options; o->keyword; ++o)
    if (std::string(o->keyword) == "password" && o->val) found = true;
  PQconninfoFree(options);
  if (found)
    error =
        "--db não aceita senha (ela apareceria na lista de processos): passe-a em PGPASSWORD ou no arquivo de "
        "senhas (PGPASSFILE, ~/.pgpass)";
  return found;
}

}  // namespace

std::optional<THostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error) {
  THostOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the current one and moves i onto it, so the loop does not read it
    // again as an option. With --module recvdesk2 --list-screens, i goes from 0 to 1 here and the
    // loop resumes at 2. A repeated option keeps its last value.
    auto value = [&](std::string& target) {
      if (i + 1 >= args.size()) {
        error = arg + " pede um valor";
        return false;
      }
      target = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Returns before the checks for required options, so Module and Screen may be empty when
      // Help is set.
      options.Help = true;
      return options;
    } else if (arg == "--list-screens") {
      options.ListScreens = true;
    } else if (arg == "--modeless") {
      options.Modal = false;
    } else if (arg == "--module") {
      if (!value(options.Module)) return std::nullopt;
    } else if (arg == "--screen") {
      if (!value(options.Screen)) return std::nullopt;
    } else if (arg == "--db") {
      if (!value(options.Conninfo)) return std::nullopt;
    } else if (arg == "--module-dir") {
      if (!value(options.ModuleDir)) return std::nullopt;
    } else if (arg == "--offscreen") {
      options.Offscreen = true;
    } else if (arg == "--screenshot") {
      if (!value(options.ScreenshotDir)) return std::nullopt;
    } else {
      error = "opção desconhecida: " + arg;
      return std::nullopt;
    }
  }
  // --list-screens lifts the need for --screen, but not for --module.
  if (options.Module.empty() || (options.Screen.empty() && !options.ListScreens)) {
    error = "--module e --screen são obrigatórios";
    return std::nullopt;
  }
  if (!ModuleNameValid(options.Module)) {
    error = "--module aceita só o nome do módulo, não uma pasta (a pasta vai em --module-dir): " + options.Module;
    return std::nullopt;
  }
  // An empty string means the private instance and is not parsed. On refusal, error was set by the
  // call.
  if (!options.Conninfo.empty() && ConninfoHasPassword(options.Conninfo, error)) return std::nullopt;
  return options;
}

// An empty RECV_DATA_DIR counts as unset. With /srv/d in it the host is /srv/d/socket, and libpq
// takes a host that begins with a slash as the folder of a Unix-domain socket.
std::string PrivateInstanceConninfo() {
  std::filesystem::path data;
  if (const char* dir = std::getenv("RECV_DATA_DIR"); dir && *dir)
    data = dir;
  else if (geteuid() == 0)
    data = "/var/lib/recvdesk";
  else if (const char* home = std::getenv("HOME"))
    data = std::filesystem::path(home) / ".local/share/recvdesk";
  return "host=" + (data / "socket").string() + " dbname=norva user=postgres";
}

// From /b/host/host, two parent_path steps give /b, so recvdesk2 resolves to
// /b/modules/recvdesk2/librecvdesk2.so. A --module-dir holds the file directly, with no folder per
// module.
std::filesystem::path ModulePath(const THostOptions& options, const std::filesystem::path& hostProgram) {
  const std::string file = "lib" + options.Module + ".so";
  if (!options.ModuleDir.empty()) return std::filesystem::path(options.ModuleDir) / file;
  return hostProgram.parent_path().parent_path() / "modules" / options.Module / file;
}
