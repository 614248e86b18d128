#include "banking/U_Detalhe_Banco_Cheque_Nominal.h"

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...",
                              "LINHA_NOMINAL", "COLUNA_NOMINAL") {}
