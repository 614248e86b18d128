#include "host/host_options.h"

#include <unistd.h>

#include <cstdlib>

const char* const HostUsage =
    "uso: host --module MODULO --screen EXPORTACAO [--db CONNINFO] [--modeless] [--module-dir PASTA]\n"
    "          [--offscreen] [--screenshot PASTA]\n"
    "  As janelas abrem na tela ($DISPLAY ou $WAYLAND_DISPLAY). Sem tela, --offscreen as desenha\n"
    "  fora dela e as fecha sozinho; --screenshot PASTA grava um PNG de cada janela aberta.";

std::optional<THostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error) {
  THostOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= args.size()) {
        error = arg + " pede um valor";
        return false;
      }
      target = args[++i];
      return true;
    };
    if (arg == "--modeless") {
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
  if (options.Module.empty() || options.Screen.empty()) {
    error = "--module e --screen são obrigatórios";
    return std::nullopt;
  }
  return options;
}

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

std::filesystem::path ModulePath(const THostOptions& options, const std::filesystem::path& hostProgram) {
  const std::string file = "lib" + options.Module + ".so";
  if (!options.ModuleDir.empty()) return std::filesystem::path(options.ModuleDir) / file;
  return hostProgram.parent_path().parent_path() / "modules" / options.Module / file;
}
