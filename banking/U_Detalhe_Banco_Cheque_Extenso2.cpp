#include "banking/U_Detalhe_Banco_Cheque_Extenso2.h"

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...",
                              "LINHA_EXTENSO2", "COLUNA_EXTENSO2") {}
