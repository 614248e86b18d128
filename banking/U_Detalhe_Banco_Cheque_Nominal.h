#pragma once
// Where the cheque prints the payee.
#include "banking/U_Detalhe_Banco_Cheque.h"

class TF_Detalhe_Banco_Cheque_Nominal : public TF_Detalhe_Banco_Cheque {
public:
  TF_Detalhe_Banco_Cheque_Nominal(TComponent* AOwner, TDataSource* DS_Banco);
};
