#pragma once
// The bank register: the list of NORVA_FIN.BANCO, whose record form keeps a bank's identity,
// its electronic-payment file settings and its cheque page. Opened modally by the "Cadastrar
// Bancos" buttons of the payment-modality form.
#include "banking/U_Banco_Detalhe.h"
#include "framework/C_EntryGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/db_grid.h"

class TF_Banco : public TF_EntryGrid2 {
public:
  TUpdateSQL Upd_Banco{"Upd_Banco"};
  TQuery Q_Banco{"Q_Banco"};
  TDataSource DS_Banco{"DS_Banco", &Q_Banco};
  TDBGrid* DBGrid1;
  TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

  explicit TF_Banco(TComponent* AOwner);
  ~TF_Banco() override;

  void FormCreate(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void Q_BancoAfterInsert(TDataSet& DataSet);
  void Q_BancoBeforePost(TDataSet& DataSet);
};

// The module-wide list, set while it lives.
inline TF_Banco* F_Banco = nullptr;
