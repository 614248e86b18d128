#pragma once
// Where the cheque prints the amount in figures.
#include "banking/U_Detalhe_Banco_Cheque.h"

class TF_Detalhe_Banco_Cheque_Valores : public TF_Detalhe_Banco_Cheque {
public:
  TF_Detalhe_Banco_Cheque_Valores(TComponent* AOwner, TDataSource* DS_Banco);
};
