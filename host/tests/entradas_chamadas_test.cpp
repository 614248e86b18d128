// Every form the tree calls by name through core's registry (ChamaEntrada, CriaEntrada,
// EntradaRegistrada with a literal name) is registered by the start of one of the two
// modules, loaded as the host loads them. Names computed at run time are not seen here: their
// callers ask EntradaRegistrada first. Tests are left out (they register stand-ins of their own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/os/dynamic_library.h"

namespace {

namespace fs = std::filesystem;

// The text of a C++ source with its comments and raw strings blanked (a comment or an SQL text
// may name a form); ordinary string literals stay.
std::string SemComentarios(const std::string& fonte) {
  std::string saida;
  saida.reserve(fonte.size());
  for (std::size_t i = 0; i < fonte.size();) {
    const char c = fonte[i];
    const char d = i + 1 < fonte.size() ? fonte[i + 1] : '\0';
    if (c == '/' && d == '/') {
      i = fonte.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && d == '*') {
      const std::size_t fim = fonte.find("*/", i + 2);
      i = fim == std::string::npos ? fonte.size() : fim + 2;
      saida += ' ';
    } else if (c == 'R' && d == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(fonte[i - 1])))) {
      const std::size_t abre = fonte.find('(', i + 2);
      const std::string fecha = ")" + fonte.substr(i + 2, abre - i - 2) + "\"";
      const std::size_t fim = fonte.find(fecha, abre);
      i = fim == std::string::npos ? fonte.size() : fim + fecha.size();
      saida += "\"\"";
    } else if (c == '"' || c == '\'') {
      const std::size_t inicio = i++;
      while (i < fonte.size() && fonte[i] != c) i += fonte[i] == '\\' ? 2 : 1;
      ++i;
      saida += fonte.substr(inicio, i - inicio);
    } else {
      saida += c;
      ++i;
    }
  }
  return saida;
}

// Each literal name passed to the registry's calls, with the first file that passes it.
std::map<std::string, std::string> NomesChamados(const fs::path& raiz) {
  static const std::regex chamada(R"re(\b(ChamaEntrada|CriaEntrada|EntradaRegistrada)\s*\(\s*"([^"]+)")re");
  std::map<std::string, std::string> nomes;
  for (auto it = fs::recursive_directory_iterator(raiz); it != fs::recursive_directory_iterator(); ++it) {
    const std::string nome = it->path().filename().string();
    if (it->is_directory()) {
      if (nome.starts_with(".") || nome.starts_with("build") || nome == "tests" || nome == "testing" || nome == "bench")
        it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream arquivo(it->path(), std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    const std::string codigo = SemComentarios(texto.str());
    for (std::sregex_iterator m(codigo.begin(), codigo.end(), chamada); m != std::sregex_iterator(); ++m)
      nomes.emplace((*m)[2].str(), fs::relative(it->path(), raiz).string());
  }
  return nomes;
}

TEST(EntradasChamadas, TheCommentsAndRawStringsOfASourceNameNothing) {
  const std::string fonte =
      "// ChamaEntrada(\"TF_Comentario\")\n"
      "/* CriaEntrada(\"TF_Bloco\") */ auto sql = R\"SQL(ChamaEntrada(\"TF_Bruto\") /*PRG*/)SQL\";\n"
      "const char* url = \"http://x\"; ChamaEntrada(\"TF_Real\", {});\n";
  const std::string limpo = SemComentarios(fonte);
  EXPECT_EQ(limpo.find("TF_Comentario"), std::string::npos);
  EXPECT_EQ(limpo.find("TF_Bloco"), std::string::npos);
  EXPECT_EQ(limpo.find("TF_Bruto"), std::string::npos);
  EXPECT_NE(limpo.find("\"http://x\""), std::string::npos) << "a string is not a comment";
  EXPECT_NE(limpo.find("ChamaEntrada(\"TF_Real\""), std::string::npos);
}

TEST(EntradasChamadas, EveryNameTheTreeCallsIsRegisteredByAModulesStart) {
  using TRegistrada = bool(const char*);
  std::vector<std::unique_ptr<os::TDynamicLibrary>> modulos;
  std::vector<TRegistrada*> registradas;
  for (const char* modulo : {"recvdesk2", "recvdesk"}) {
    modulos.push_back(std::make_unique<os::TDynamicLibrary>(std::string(RECV_MODULES_DIR) + "/" + modulo + "/lib" +
                                                            modulo + "_sonda.so"));
    TRegistrada* f = modulos.back()->Find<TRegistrada>("RecvSonda_EntradaRegistrada");
    ASSERT_NE(f, nullptr) << modulo;
    registradas.push_back(f);
  }
  const std::map<std::string, std::string> nomes = NomesChamados(RECV_SOURCE_DIR);
  ASSERT_GT(nomes.size(), 10u) << "the scan found the tree's calls";
  std::set<std::string> faltam;
  for (const auto& [nome, arquivo] : nomes) {
    bool registrada = false;
    for (TRegistrada* f : registradas) registrada = registrada || f(nome.c_str());
    if (!registrada) faltam.insert(nome + " (" + arquivo + ")");
  }
  EXPECT_TRUE(faltam.empty()) << [&] {
    std::string texto = "called but registered by neither module:";
    for (const std::string& f : faltam) texto += "\n  " + f;
    return texto;
  }();
}

}  // namespace
