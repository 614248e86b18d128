// The tax pages' handlers and methods, declared with the form so the tax work can fill them;
// until then they leave the item as it is.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

// The rules applied to the item, in the viewer.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_ICMS").AsFloat(),
                                                        MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_IPI").AsFloat(),
                                                        MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_PISCOFINS").AsFloat());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::CopiaIcmsDestacado() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPainelNotaRemessa() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaColunasLote(bool) {}
