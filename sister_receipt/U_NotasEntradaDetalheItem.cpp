#include "sister_receipt/U_NotasEntradaDetalheItem.h"

TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItem");
  SetCaption("Detalhes Item Entrada - Suprimentos");
}
