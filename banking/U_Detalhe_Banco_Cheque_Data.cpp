#include "banking/U_Detalhe_Banco_Cheque_Data.h"

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...",
                              "LINHA_DATA", "COLUNA_DATA") {}
