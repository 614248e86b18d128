#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItemDevolucao");
  SetCaption("Detalhes Item Entrada - Devolução");
}
