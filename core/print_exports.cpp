/*
 * Finds print routines by name in two separate tables, one for plain routines and one for those
 * with a dialog. Each table has to be set through its Define function before a lookup can find
 * anything. The Busca functions answer null for an unknown name, while the Exportacao ones raise.
 */
#include "core/print_exports.h"

#include "core/erro_carregando_dll.h"

namespace {

std::span<const TExportacaoImpressao>& Tabela() {
  // Starts as an empty span, so lookups before registration find nothing.
  static std::span<const TExportacaoImpressao> tabela;
  return tabela;
}

}  // namespace

// Replaces the earlier table and keeps only a view: the caller's array must outlive every lookup.
void DefineExportacoesImpressao(std::span<const TExportacaoImpressao> tabela) { Tabela() = tabela; }

TRotinaImpressao BuscaExportacaoImpressao(std::string_view Nome) {
  // The first entry wins when a name is repeated.
  for (const TExportacaoImpressao& exportacao : Tabela())
    if (exportacao.Nome == Nome) return exportacao.Rotina;
  return nullptr;
}

TRotinaImpressao ExportacaoImpressao(std::string_view Nome) {
  TRotinaImpressao rotina = Nome.empty() ? nullptr : BuscaExportacaoImpressao(Nome);
  if (!rotina) throw ErroCarregandoDll("erro tratado");
  return rotina;
}

namespace {

std::span<const TExportacaoImpressaoDialogo>& TabelaDialogo() {
  static std::span<const TExportacaoImpressaoDialogo> tabela;
  return tabela;
}

}  // namespace

void DefineExportacoesImpressaoDialogo(std::span<const TExportacaoImpressaoDialogo> tabela) {
  TabelaDialogo() = tabela;
}

TRotinaImpressaoDialogo BuscaExportacaoImpressaoDialogo(std::string_view Nome) {
  for (const TExportacaoImpressaoDialogo& exportacao : TabelaDialogo())
    if (exportacao.Nome == Nome) return exportacao.Rotina;
  return nullptr;
}

TRotinaImpressaoDialogo ExportacaoImpressaoDialogo(std::string_view Nome) {
  TRotinaImpressaoDialogo rotina = Nome.empty() ? nullptr : BuscaExportacaoImpressaoDialogo(Nome);
  // An empty name and an unknown one end in the same error.
  if (!rotina) throw ErroCarregandoDll("erro tratado");
  return rotina;
}
