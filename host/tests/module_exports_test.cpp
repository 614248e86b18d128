// Each module shows the host its documented exports and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

// The dynamic symbols a library defines, as "T DBSync" (kind and name).
std::set<std::string> SimbolosDefinidos(const std::string& biblioteca) {
  std::unique_ptr<FILE, decltype(&pclose)> nm(popen(("nm -D --defined-only " + biblioteca).c_str(), "r"), &pclose);
  std::set<std::string> simbolos;
  char linha[1024];
  while (nm && fgets(linha, sizeof linha, nm.get())) {
    std::istringstream campos(linha);
    std::string endereco, tipo, nome;
    if (campos >> endereco >> tipo >> nome) simbolos.insert(tipo + " " + nome);
  }
  return simbolos;
}

struct Modulo {
  const char* nome;
  std::set<std::string> exportacoes;
};

TEST(ModuleExports, EachModuleExportsExactlyItsDocumentedNames) {
  const Modulo modulos[] = {
      {"recvdesk2",
       {"T DBSync",
        "T LibExit",
        "T Ex_F_Nota_Entrada_Novo",
        "T executa_nota_entrada",
        "T ex_imprime_nota_entrada_sarvinho_taldrem",
        "T ex_imprime_nota_entrada_sarvinho_vasquen",
        "T ex_imprime_nota_entrada_lortenza",
        "T ex_ImpressaoNotaEntradaPalvorin",
        "T ex_ImpressaoNotaEntradaFenduvalTrocabela",
        "T ex_imprime_nota_entrada_nuvestra",
        "T ex_ImprimeNotaEntradaLortenzaNovo",
        "T ex_imprime_nota_entrada_pravelco",
        "T ex_imprime_nota_entrada_sarvinho",
        "T ex_imprime_nota_entrada_sarvinho_continuo",
        "T ex_imprime_nota_entrada_sarvinho_murtavel",
        "T ex_imprime_nota_entrada_sarvinho_corumel",
        "T ex_imprime_nota_entrada_belquino",
        "T ex_imprime_nota_entrada_dulvastro",
        "T ex_ImprimeNotaEntradaQuelmor",
        "T ex_imprime_nota_entrada_tesquira",
        "T ex_imprime_nota_entrada_varnesca",
        "T ex_imprime_nota_entrada_morvanta"}},
      {"recvdesk", {"T DBSync", "T LibExit", "T Ex_F_NotasEntrada"}},
  };
  for (const Modulo& modulo : modulos) {
    const std::string biblioteca = std::string(RECV_MODULES_DIR) + "/" + modulo.nome + "/lib" + modulo.nome + ".so";
    EXPECT_EQ(SimbolosDefinidos(biblioteca), modulo.exportacoes) << biblioteca;
  }
}

}  // namespace
