/*
 * Lets the user pick the maker of an import addition by global search: the chosen code is written
 * to the addition's table and then handled as if it had been typed.
 */
#include "receipt_items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/adicao_importacao.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/rotinas_tela.h"

TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo = nullptr;

extern const char* const SqlFornecedoresAtivos;

// AItem is dereferenced here, so it must not be null.
TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* AOwner,
                                                                           TF_Nota_Entrada_Detalhe_Item_Novo* AItem)
    : TF_Adicao_Importacao(AOwner, "F_NotaEntradaDetalheItemAdicao_Novo", *AItem) {}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() {
  // Another instance held by the global stays untouched.
  if (F_NotaEntradaDetalheItemAdicao_Novo == this) F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject*) {
  const Variant codigo = Pesquisa(*F_PesquisaGlobal, SqlFornecedoresAtivos, {.ResultField = 1, .WordSearch = true});
  if (codigo.IsNull() || !MainTable) return;
  adicao_importacao::ApontaFabricante(*MainTable, codigo);
  // Run by hand, because writing the field does not make the edit lose focus.
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}
