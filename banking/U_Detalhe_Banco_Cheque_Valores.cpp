#include "banking/U_Detalhe_Banco_Cheque_Valores.h"

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR",
                              "COLUNA_VALOR") {}
