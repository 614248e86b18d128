#pragma once
// Where the cheque prints its due date, and the words before it ("BOM PARA ").
#include "banking/U_Detalhe_Banco_Cheque.h"

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
public:
  TLabel* Label3;
  TDBEdit* edtDescricao;  // DESCRICAO_VENCIMENTO

  TF_Detalhe_Banco_Cheque_Vencimento(TComponent* AOwner, TDataSource* DS_Banco);
};
