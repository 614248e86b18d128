#include "sister_receipt/U_NotasEntradaDetalheOutraTributacao.h"

TF_NotasEntradaDetalheOutraTributacao::TF_NotasEntradaDetalheOutraTributacao(TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheOutraTributacao");
  SetCaption("Detalhes Imposto");
}
