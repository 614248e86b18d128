#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

TF_NotasEntradaDetalheItemNota::TF_NotasEntradaDetalheItemNota(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItemNota");
  SetCaption("Detalhe dos Itens  da Nota de Entrada");
}
