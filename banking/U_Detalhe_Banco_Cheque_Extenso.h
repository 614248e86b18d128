#pragma once
// Where the cheque prints the first line of the amount in words.
#include "banking/U_Detalhe_Banco_Cheque.h"

class TF_Detalhe_Banco_Cheque_Extenso : public TF_Detalhe_Banco_Cheque {
public:
  TF_Detalhe_Banco_Cheque_Extenso(TComponent* AOwner, TDataSource* DS_Banco);
};
