#pragma once
// The NF-e text file's runs as the lists make them, on the printing test database: the form
// shown, one call of gerarNFe, the form released; the files the run wrote, read as bytes.
#include "printing/tests/impressao_fixture.h"

#include "printing/U_NFe.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// Records joined as the file writes them: each ends with a carriage return alone.
inline std::string Registros(std::initializer_list<std::string> linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r";
  return texto;
}

class NFeDbTest : public ImpressaoDbTest {
protected:
  void Gera(std::vector<std::int64_t> notas, const std::string& tipo = "ES", double nfini = -1) {
    ComponentPtr<TF_NFe> form = MakeComponent<TF_NFe>(nullptr);
    F_NFe = form.get();
    form->Show();
    TNronf nronf;
    for (std::size_t i = 0; i < notas.size(); ++i) nronf[static_cast<int>(i + 1)] = notas[i];
    try {
      form->gerarNFe(nronf, static_cast<int>(notas.size()), tipo, nfini, 1);
    } catch (...) {
      F_NFe = nullptr;
      throw;
    }
    F_NFe = nullptr;
  }

  std::vector<std::filesystem::path> Arquivos() {
    std::vector<std::filesystem::path> arquivos;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) arquivos.push_back(e.path());
    return arquivos;
  }
  static std::string Le(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};
