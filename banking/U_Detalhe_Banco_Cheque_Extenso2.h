#pragma once
// Where the cheque prints the second line of the amount in words.
#include "banking/U_Detalhe_Banco_Cheque.h"

class TF_Detalhe_Banco_Cheque_Extenso2 : public TF_Detalhe_Banco_Cheque {
public:
  TF_Detalhe_Banco_Cheque_Extenso2(TComponent* AOwner, TDataSource* DS_Banco);
};
