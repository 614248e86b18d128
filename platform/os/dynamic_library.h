#pragma once
// Shared libraries loaded at run time, and their exported symbols looked up by name. The
// library stays loaded for the life of the object.
#include <string>

namespace os {

class TDynamicLibrary {
public:
  // A name without "/" is searched the system's way (LD_LIBRARY_PATH, cache, default
  // folders). EOSError with the loader's message when the library cannot be loaded.
  explicit TDynamicLibrary(const std::string& name);
  ~TDynamicLibrary();
  TDynamicLibrary(TDynamicLibrary&& other) noexcept;
  TDynamicLibrary& operator=(TDynamicLibrary&& other) noexcept;
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  // The exported symbol, or nullptr when the library has none of that name.
  void* Symbol(const std::string& name) const;

  // The exported function as a pointer of the caller's type; nullptr when absent.
  template <typename Function>
  Function* Find(const std::string& name) const {
    return reinterpret_cast<Function*>(Symbol(name));
  }

private:
  void* handle_ = nullptr;
};

// True when the library can be loaded; it is loaded and freed at once.
bool LibraryAvailable(const std::string& name);

}  // namespace os
