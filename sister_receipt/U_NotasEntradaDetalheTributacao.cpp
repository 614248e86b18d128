#include "sister_receipt/U_NotasEntradaDetalheTributacao.h"

TF_NotasEntradaDetalheTributacao::TF_NotasEntradaDetalheTributacao(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheTributacao");
  SetCaption("Nota Entrada Tributacão  Detalhes");
}
