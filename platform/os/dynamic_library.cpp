#include "platform/os/dynamic_library.h"

#include "platform/os/errors.h"

#include <dlfcn.h>

#include <utility>

namespace os {

TDynamicLibrary::TDynamicLibrary(const std::string& name)
    : handle_(::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) {
    const char* reason = ::dlerror();
    throw EOSError("Não foi possível carregar a biblioteca \"" + name + "\": " +
                   (reason ? reason : "motivo desconhecido"));
  }
}

TDynamicLibrary::~TDynamicLibrary() {
  if (handle_) ::dlclose(handle_);
}

TDynamicLibrary::TDynamicLibrary(TDynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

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
