// The item form's "Lote Validade" page: the shared lot page (TLoteItem) with this form's row
// and hooks. Its "Adiciona" offers the products whether or not the item is edited; the
// material's products in any unit count for the search; unlocking leaves the columns as they
// stand.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/lote_validade_grade.h"

const TVariacaoLote kVariacaoLoteNova{
    .NomeMenu = "PopupMenu4",
    .AlturaBotoes = 32,
    .Adiciona = {4, 4, 80, 24},
    .Modifica = {88, 4, 80, 24},
    .Exclui = {172, 4, 80, 24},
    .Total = {300, 8, 300, 16},
    .TituloExclui = "Exclui   ",
    .LarguraUnidade = 80,
    .FormataAoInserir = false,
    .PesquisaSoEditando = false,
    .CodigoSemAcentoFiltrado = false,
};

TDataSet* TF_Nota_Entrada_Detalhe_Item_Novo::ItemDoLote() { return MainTable; }
bool& TF_Nota_Entrada_Detalhe_Item_Novo::AdicionandoLote() { return ClickAdicionaFlag; }
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemDoLote() { Grava(); }
double TF_Nota_Entrada_Detalhe_Item_Novo::ProdutosDoMaterial() { return ContaProdutosMaterial(); }

// With the flag only the validity stays writable.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaColunasLote(bool Bloqueia) {
  if (!Bloqueia) return;
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i)->SetReadOnly(i != lote_validade::ColunaValidade);
}
