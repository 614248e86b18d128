#include "banking/U_Detalhe_Banco_Cheque_Extenso.h"

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...",
                              "LINHA_EXTENSO1", "COLUNA_EXTENSO1") {}
