#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"

TF_NotasEntradaDetalheItemEspecie::TF_NotasEntradaDetalheItemEspecie(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItemEspecie");
  SetCaption("Detalhes dos Itens da Nota de Entrada");
}
