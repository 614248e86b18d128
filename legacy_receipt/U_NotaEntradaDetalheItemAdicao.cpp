/*
 * Passes the item form on to the shared addition form and answers the manufacturer button by
 * writing the searched code into the item's addition query.
 */
#include "legacy_receipt/U_NotaEntradaDetalheItemAdicao.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "receipt_items/rotinas/adicao_importacao.h"

#include "framework/C_PesquisaGlobal2.h"

TF_NotaEntradaDetalheItemAdicao::TF_NotaEntradaDetalheItemAdicao(TComponent* AOwner,
                                                                 TF_Nota_Entrada_Detalhe_Item* AItem)
    : TF_Adicao_Importacao(AOwner, "F_NotaEntradaDetalheItemAdicao", *AItem) {}

void TF_NotaEntradaDetalheItemAdicao::B_CodFabricanteClick(TObject*) {
  if (DBEdtCodFabricante->CanFocus()) DBEdtCodFabricante->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(TF_Nota_Entrada_Detalhe_Item::SqlExportadores, 1, 2, 1, pgWordSearch);
  adicao_importacao::ApontaFabricante(item_.Q_Adicao, codigo);
  if (codigo.IsNull()) return;
  // Run by hand, since the code came from the search and not from the user leaving the edit.
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}
