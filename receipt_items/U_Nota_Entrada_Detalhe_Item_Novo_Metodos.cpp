// The item form's methods that the note detail's item events call. They work on the
// datasets only, so they hold while the form is hidden. The tax, asset and cost steps are
// filled by their own pages; until then they leave the item as it is.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/call_registry.h"

// Created once, hidden, by the note detail form; the detail enters it itself.
TForm* CriaNotaEntradaDetalheItemNovo(const TArgumentosChamada& Argumentos) {
  return NewComponent<TF_Nota_Entrada_Detalhe_Item_Novo>(Argumentos.Owner);
}
