// The older item form's "Lote Validade" tab: the shared lot page (TLoteItem) with this form's
// row and hooks, and the tab's opening on a page change (the lots generated when there are
// none yet). Its "Adiciona" offers products only while the item is edited; products one to a
// box count for the search; a new row gets the list's formats again.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "receipt_items/rotinas/lote_validade_grade.h"

const TVariacaoLote kVariacaoLoteAntiga{
    .NomeMenu = "PopupMenu3",
    .AlturaBotoes = 34,
    .Adiciona = {8, 4, 75, 25},
    .Modifica = {88, 4, 75, 25},
    .Exclui = {168, 4, 75, 25},
    .Total = {300, 9, 320, 16},
    .TituloExclui = "Exclui",
    .LarguraUnidade = 100,
    .FormataAoInserir = true,
    .PesquisaSoEditando = true,
    .CodigoSemAcentoFiltrado = true,
};

TDataSet* TF_Nota_Entrada_Detalhe_Item::ItemDoLote() { return MainTable; }
bool& TF_Nota_Entrada_Detalhe_Item::AdicionandoLote() { return ClickAdiciona; }
void TF_Nota_Entrada_Detalhe_Item::GravaItemDoLote() { Grava(); }
double TF_Nota_Entrada_Detalhe_Item::ProdutosDoMaterial() { return ContaProdutosCaixaUnitaria(); }

void TF_Nota_Entrada_Detalhe_Item::AtivaLoteValidade() {
  TQuery& item = *MainTable;
  TQuery& nota = Nota();
  const std::string situacao = SituacaoNota();
  if (PageControl1->ActivePage() != TabLoteValidade || Texto(item, "UTILIZA_LOTE_VALIDADE") != "S" ||
      Num(nota, "TRANSFERENCIA") != 0 || situacao == "C" || situacao == "R")
    return;
  DBGrid2->SetEnabled(true);
  if (Texto(nota, "ORIGEM") != "R")
    for (TControl* b : std::initializer_list<TControl*>{b_AdicionaLote, b_ModificaLote, b_ExcluiLote})
      b->SetEnabled(true);
  AbreLoteValidade();
  AbreTotalLote();
  if (!Q_LoteValidade.IsEmpty()) return;
  Executa(
      "BEGIN norva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item, :codigo_material); COMMIT; END;",
      {{"sequencial_item", Num(item, "SEQUENCIAL_ITEM_ENTRADA")}, {"codigo_material", Num(item, "CODIGO_MATERIAL")}});
  AbreLoteValidade();
  AbreTotalLote();
  if (!Q_LoteValidade.IsEmpty()) {
    DBGrid2->SetSelectedIndex(lote_validade::ColunaLote);
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  }
}
