#pragma once
// Where the cheque prints the city and date.
#include "banking/U_Detalhe_Banco_Cheque.h"

class TF_Detalhe_Banco_Cheque_Data : public TF_Detalhe_Banco_Cheque {
public:
  TF_Detalhe_Banco_Cheque_Data(TComponent* AOwner, TDataSource* DS_Banco);
};
