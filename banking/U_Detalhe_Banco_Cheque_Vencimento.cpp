#include "banking/U_Detalhe_Banco_Cheque_Vencimento.h"

#include "platform/ui/declare.h"

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento",
                              "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO") {
  SetBounds(0, 0, 320, 180);
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {16, 108, 60, 16}, .Caption = "Descrição"});
  edtDescricao = Add<TDBEdit>(
      this, "edtDescricao",
      {.Bounds = {80, 104, 200, 22}, .MaxLength = 30, .DataSource = DS_Banco, .DataField = "DESCRICAO_VENCIMENTO"});
}
