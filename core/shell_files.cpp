#include "core/shell_files.h"

#include <filesystem>

#include "platform/os/shell.h"

namespace {

bool ArquivoExiste(const std::string& arquivo) {
  std::error_code erro;
  const auto estado = std::filesystem::status(arquivo, erro);
  return !erro && std::filesystem::exists(estado) && !std::filesystem::is_directory(estado);
}

}  // namespace

// The callers go on whatever the desktop makes of the file, so only a missing file answers
// False.
bool AbreArquivo(const std::string& Arquivo) {
  if (!ArquivoExiste(Arquivo)) return false;
  os::ShellOpen(Arquivo);
  return true;
}

bool ImprimeArquivo(const std::string& Arquivo) {
  if (!ArquivoExiste(Arquivo)) return false;
  os::ShellPrint(Arquivo);
  return true;
}
