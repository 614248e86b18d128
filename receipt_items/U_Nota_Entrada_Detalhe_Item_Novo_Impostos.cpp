// The tax pages' handlers and methods, declared with the form so the tax work can fill them;
// until then they leave the item as it is.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

// The rules applied to the item, in the viewer.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(
      MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_ICMS").AsFloat(),
      MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_IPI").AsFloat(),
      MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_PISCOFINS").AsFloat());
}
