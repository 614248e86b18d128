#pragma once
// Where the cheque prints the year, and with how many digits.
#include "banking/U_Detalhe_Banco_Cheque.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_choice_controls.h"

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
public:
  TQuery Q_QuantidadeCasas{"Q_QuantidadeCasas"};
  TDataSource DS_QuantidadeCasas{"DS_QuantidadeCasas", &Q_QuantidadeCasas};
  TLabel* Label3;
  TDBLookupComboBox* cmbQuantidadeCasas;  // ANO_QUANTIDADE_CASAS

  TF_Detalhe_Banco_Cheque_Ano(TComponent* AOwner, TDataSource* DS_Banco);

  void FormShow(TObject* Sender) override;
};
