// The module's print routines found by export name.
#include "core/print_exports.h"

#include <gtest/gtest.h>

#include <array>

#include "core/erro_carregando_dll.h"

namespace {

// The counter sits at namespace scope because the table holds plain function pointers, which
// cannot carry captured state.
int chamadas = 0;
void ImprimeTeste(TComponent*, TRDprint*, double) { ++chamadas; }

// BuscaExportacaoImpressao answers a miss with a null pointer, while ExportacaoImpressao raises,
// so its result can be called at once. Names must match exactly: another case or one trailing
// space is a miss.
TEST(PrintExports, FoundByExactNameElseErroCarregandoDll) {
  // Static storage keeps the entries valid for the whole test, also after the call that registers
  // them has returned.
  static constexpr std::array<TExportacaoImpressao, 1> tabela{{{"ex_imprime_nota_entrada_teste", &ImprimeTeste}}};
  DefineExportacoesImpressao(tabela);
  ExportacaoImpressao("ex_imprime_nota_entrada_teste")(nullptr, nullptr, 1);
  EXPECT_EQ(chamadas, 1);

  for (const char* nome : {"", "EX_IMPRIME_NOTA_ENTRADA_TESTE", "ex_imprime_nota_entrada_teste ", "outra"}) {
    EXPECT_EQ(BuscaExportacaoImpressao(nome), nullptr) << nome;
    try {
      ExportacaoImpressao(nome);
      // ADD_FAILURE records the failure without throwing, so the loop still tries the remaining
      // names.
      ADD_FAILURE() << "found " << nome;
    } catch (const ErroCarregandoDll& e) {
      EXPECT_EQ(e.Message(), "erro tratado");
    }
  }
  // The registered table outlives a test, so it is replaced by an empty one here; the name found
  // above is then unknown.
  DefineExportacoesImpressao({});
  EXPECT_EQ(BuscaExportacaoImpressao("ex_imprime_nota_entrada_teste"), nullptr);
}

TComponent* dialogoRecebido = nullptr;
void ImprimeDialogoTeste(TComponent* Dialogo) { dialogoRecebido = Dialogo; }

// The dialog routines' table is a list of its own: a layout's name is not found there, nor
// the other way round.
TEST(PrintExports, DialogRoutinesHaveTheirOwnTable) {
  static constexpr std::array<TExportacaoImpressao, 1> layouts{{{"ex_imprime_nota_entrada_teste", &ImprimeTeste}}};
  static constexpr std::array<TExportacaoImpressaoDialogo, 1> dialogos{
      {{"ex_impressao_guia_transito_teste", &ImprimeDialogoTeste}}};
  DefineExportacoesImpressao(layouts);
  DefineExportacoesImpressaoDialogo(dialogos);
  // Any distinct non-null address will do: the routine only stores the pointer and the test only
  // compares it, so it is never used as a component.
  auto* marca = reinterpret_cast<TComponent*>(&dialogoRecebido);
  ExportacaoImpressaoDialogo("ex_impressao_guia_transito_teste")(marca);
  EXPECT_EQ(dialogoRecebido, marca);
  EXPECT_EQ(BuscaExportacaoImpressaoDialogo("ex_imprime_nota_entrada_teste"), nullptr);
  EXPECT_EQ(BuscaExportacaoImpressao("ex_impressao_guia_transito_teste"), nullptr);
  for (const char* nome : {"", "EX_IMPRESSAO_GUIA_TRANSITO_TESTE", " ex_impressao_guia_transito_teste"})
    EXPECT_THROW(ExportacaoImpressaoDialogo(nome), ErroCarregandoDll) << nome;
  // Each table is emptied by its own call, as clearing one does not clear the other.
  DefineExportacoesImpressao({});
  DefineExportacoesImpressaoDialogo({});
  EXPECT_EQ(BuscaExportacaoImpressaoDialogo("ex_impressao_guia_transito_teste"), nullptr);
}

}  // namespace
