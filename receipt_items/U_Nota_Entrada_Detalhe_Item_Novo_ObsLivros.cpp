// The item's ICMS observation for the fiscal books and the left-to-right layout of the
// header's code panels.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/nota_entrada_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

// Keeps the item's ICMS observation controls and fields in step with the books box, and places the
// code panels side by side. Switching the observation off disables its edits and, while the item
// is being edited, clears what they held. The lookup button and the code edit's exit both end in
// the same description lookup.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool Habilita) {
  b_cst_obsicms->SetEnabled(Habilita);
  for (TDBEdit* e : {DBEditCSTOBS, DBEditObsAliq, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor}) {
    e->SetEnabled(Habilita);
    e->SetColor(Habilita ? clWindow : clMenu);
  }
  if (Habilita) return;
  DBText20ObsCst->SetCaption("");
  if (!EditandoItem()) return;
  TDataSet& item = *MainTable;
  item.FieldByName("IMPRIME_OBS_ALIQUOTA_ICMS").SetAsFloat(0);
  item.FieldByName("IMPRIME_OBS_VALOR_ICMS").SetAsFloat(0);
  item.FieldByName("IMPRIME_OBS_BASE_CALCULO_ICMS").SetAsFloat(0);
  item.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").Clear();
  item.FieldByName("IMPRIME_OBS_ALIQUOTA_REDUCAO").SetAsFloat(0);
  item.FieldByName("IMPRIME_OBS_LIVROS").SetAsFloat(0);
}

// Shared by the two tariff boxes: the books box decides whichever was clicked.
void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*) {
  // While the form is hidden a change of the box is ignored, so it cannot clear the observation
  // fields.
  if (!Showing()) return;
  HabilitaObservacaoLivros(dbCheckImprimeObsLivros->Checked());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject*) {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_TRIBUTARIA \"Código\""
      " FROM NORVA_FIS.SITUACAO_TRIBUTARIA S ORDER BY S.DESCRICAO",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").SetValue(codigo);
  // The exit handler is called by hand because setting the field from code does not raise the
  // edit's exit event.
  DBEditCSTOBSExit(DBEditCSTOBS);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSKeyDown(TObject*, Word& Key, TShiftState) {
  // The key follows the button's state, so it does nothing once HabilitaObservacaoLivros(false)
  // has disabled it.
  if (Key == 114 && b_cst_obsicms->Enabled()) b_cst_obsicmsClick(b_cst_obsicms);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*) {
  TDataSet& item = *MainTable;
  const std::string codigo = DBEditCSTOBS->Text();
  if (Trim(codigo).empty()) {
    item.FieldByName("DESC_CST_OBS_ICMS").Clear();
    Abort();
  }
  item.FieldByName("DESC_CST_OBS_ICMS")
      .SetAsString(
          BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(codigo))
              .AsString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPainelNotaRemessa() {
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  // This is settled before the loop, which reads Visible. Without a note detail form the panel is
  // hidden.
  pnlNotaSaida->SetVisible(detalhe && detalhe->vRealizaApontamentoRetornoNotaRemessa() == 1);
  int esquerda = pnlCodigoProduto->Left() + pnlCodigoProduto->Width();
  for (TPanel* p : {pnlNotaSaida, pnlFabricante, pnlAplicacaoDireta}) {
    // A hidden panel takes no room. If the product panel ends at 100 and pnlNotaSaida is hidden,
    // pnlFabricante starts at 100.
    if (!p->Visible()) continue;
    p->SetLeft(esquerda);
    esquerda += p->Width();
  }
}
