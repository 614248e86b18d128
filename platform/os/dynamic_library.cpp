#include "platform/os/dynamic_library.h"

#include "platform/os/errors.h"

#include <dlfcn.h>

#include <string>
#include <utility>

namespace os {

namespace {

// The loader's reason in the clerk's words; an unknown one is kept as the loader gave it.
std::string MotivoCarga(const char* reason) {
  if (!reason) return "motivo desconhecido";
  const std::string texto(reason);
  static constexpr std::pair<const char*, const char*> motivos[] = {
      {"No such file or directory", "arquivo não encontrado"}, {"Permission denied", "permissão negada"},
      {"wrong ELF class", "biblioteca de outra arquitetura"},  {"invalid ELF header", "o arquivo não é uma biblioteca"},
      {"file too short", "o arquivo não é uma biblioteca"},
  };
  for (const auto& [ingles, portugues] : motivos)
    if (texto.find(ingles) != std::string::npos) return portugues;
  if (const auto simbolo = texto.find("undefined symbol: "); simbolo != std::string::npos)
    return "falta o símbolo " + texto.substr(simbolo + 18);
  return texto;
}

// In the sanitized test build a library stays mapped after it is closed: the leak check runs
// at exit, and what an unloaded module's statics still held would read as leaked, with no
// names in its stacks.
#ifdef __SANITIZE_ADDRESS__
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

}  // namespace

TDynamicLibrary::TDynamicLibrary(const std::string& name)
    : handle_(::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | kKeepMapped)) {
  if (!handle_) {
    const char* reason = ::dlerror();
    throw EOSError("Não foi possível carregar a biblioteca \"" + name + "\": " + MotivoCarga(reason));
  }
}

TDynamicLibrary::~TDynamicLibrary() {
  if (handle_) ::dlclose(handle_);
}

TDynamicLibrary::TDynamicLibrary(TDynamicLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

TDynamicLibrary& TDynamicLibrary::operator=(TDynamicLibrary&& other) noexcept {
  if (this != &other) {
    if (handle_) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

void* TDynamicLibrary::Symbol(const std::string& name) const {
  return handle_ ? ::dlsym(handle_, name.c_str()) : nullptr;
}

bool LibraryAvailable(const std::string& name) {
  void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  ::dlclose(handle);
  return true;
}

}  // namespace os
