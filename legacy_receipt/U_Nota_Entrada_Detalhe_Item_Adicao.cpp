// The "Importação" tab's "Adição" page of the older item form: the shared addition page
// (TAdicaoItem) with this form's row and hooks. A new addition takes its keys after the insert.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_NotaEntradaDetalheItemAdicao.h"

const TVariacaoAdicao kVariacaoAdicaoAntiga{
    .TituloExclui = "Exclui",
    .ChavesAoInserir = true,
};

TDataSet& TF_Nota_Entrada_Detalhe_Item::ItemDaAdicao() { return Item(); }
TF_DetailGrid5* TF_Nota_Entrada_Detalhe_Item::DialogoAdicao() { return F_NotaEntradaDetalheItemAdicao; }
void TF_Nota_Entrada_Detalhe_Item::GravaItemDaAdicao() { Grava(); }
