// The module's print routines found by export name.
#include "core/print_exports.h"

#include <gtest/gtest.h>

#include <array>

#include "core/erro_carregando_dll.h"

namespace {

int chamadas = 0;
void ImprimeTeste(TComponent*, TRDprint*, double) { ++chamadas; }

TEST(PrintExports, FoundByExactNameElseErroCarregandoDll) {
  static constexpr std::array<TExportacaoImpressao, 1> tabela{{{"ex_imprime_nota_entrada_teste", &ImprimeTeste}}};
  DefineExportacoesImpressao(tabela);
  ExportacaoImpressao("ex_imprime_nota_entrada_teste")(nullptr, nullptr, 1);
  EXPECT_EQ(chamadas, 1);

  for (const char* nome : {"", "EX_IMPRIME_NOTA_ENTRADA_TESTE", "ex_imprime_nota_entrada_teste ", "outra"}) {
    EXPECT_EQ(BuscaExportacaoImpressao(nome), nullptr) << nome;
    try {
      ExportacaoImpressao(nome);
      ADD_FAILURE() << "found " << nome;
    } catch (const ErroCarregandoDll& e) {
      EXPECT_EQ(e.Message(), "erro tratado");
    }
  }
  DefineExportacoesImpressao({});
  EXPECT_EQ(BuscaExportacaoImpressao("ex_imprime_nota_entrada_teste"), nullptr);
}

}  // namespace
