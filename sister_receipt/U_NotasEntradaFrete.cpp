#include "sister_receipt/U_NotasEntradaFrete.h"

TF_NotasEntradaFrete::TF_NotasEntradaFrete(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaFrete");
  SetCaption("Rateio de Frete");
}
