#pragma once
// The suspension processes (administrative or judicial) that justify the social-security
// retention an item did not withhold, of one kind (principal "P" or additional "A"). Both
// generations of the item screens open it; each row is stored as soon as it is posted.
#include "framework/C_Single_Form5.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
public:
  TUpdateSQL UpdProcessos{"UpdProcessos"};
  TQuery Q_Processos{"Q_Processos"};
  TDataSource DS_Processos{"DS_Processos", &Q_Processos};

  TPanel* pnlBotoes;
  TButton* btnAdiciona;
  TButton* btnExclui;
  TButton* btnProcesso;
  TDBGrid* grdProcessos;
  TLabel* lblTotal;

  TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner, double pSequencialItemEntrada, const std::string& pTipo,
                                         double pCodigoEmpresa);

  void FormShow(TObject* Sender) override;
  // The sum of the rows' values (walks them from the first).
  double valorTotalDosProcessos();
  void btnAdicionaClick(TObject* Sender);
  void btnExcluiClick(TObject* Sender);
  // The process column's button: a suspension chosen fills the row; none cancels it.
  void btnProcessoClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  void Q_ProcessosNewRecord(TDataSet& DataSet);
  void Q_ProcessosBeforePost(TDataSet& DataSet);
  void Q_ProcessosAfterPost(TDataSet& DataSet);
  void Q_ProcessosAfterDelete(TDataSet& DataSet);
  void Q_ProcessosAfterOpen(TDataSet& DataSet);

  double SequencialItemEntrada;
  std::string Tipo;
  double CodigoEmpresa;

private:
  void Grava();
};
