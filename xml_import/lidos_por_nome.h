#pragma once
// Fields or parameters found by name once: the save's loops over hundreds of rows read dozens
// of them per row, and a lookup by name hashes and compares the text each time. The key is
// the address of the name the code writes; what is found stays valid while its table or
// statement keeps its fields (not across a reopen).
#include <functional>
#include <string_view>
#include <unordered_map>

template <class T>
class TLidosPorNome {
public:
  explicit TLidosPorNome(std::function<T&(std::string_view)> Busca) : busca_(std::move(Busca)) {}
  T& operator()(const char* Nome) {
    if (const auto lido = lidos_.find(Nome); lido != lidos_.end()) return *lido->second;
    T& achado = busca_(Nome);
    lidos_.emplace(Nome, &achado);
    return achado;
  }

private:
  std::function<T&(std::string_view)> busca_;
  std::unordered_map<const char*, T*> lidos_;
};
