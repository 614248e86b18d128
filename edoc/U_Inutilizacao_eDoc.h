#pragma once
// Voiding of NF-e and NFS-e number ranges (F_Inutilizacao_eDoc, "Inutilização"): the clerk
// types series, first and last number, reason and operation; the range goes to the company's
// document server and, once voided, is stored with the server's protocol in
// NORVA_MAT.INUTILIZACAO_NFE. The grid lists the company's voided ranges (in NFS-e mode only
// those of its RPS series). The manager creates it, calls setarTipoInutilizacao (1 on its
// NFS-e page), shows it modally and releases it.
#include "framework/C_DetailGrid5.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Inutilizacao_eDoc : public TF_DetailGrid5 {
public:
  TUpdateSQL upd_inutilizacaoEdoc{"upd_inutilizacaoEdoc"};
  TQuery Q_inutilizacaoEdoc{"Q_inutilizacaoEdoc"};
  TDataSource DS_inutilizacaoEdoc{"DS_inutilizacaoEdoc", &Q_inutilizacaoEdoc};
  TQuery Q_Inutilizacoes{"Q_Inutilizacoes"};
  TDataSource DS_Inutilizacoes{"DS_Inutilizacoes", &Q_Inutilizacoes};

  TLabel* Label1;
  TDBEdit* DBEdit1;  // Série
  TLabel* Label2;
  TDBEdit* DBEdit2;  // Faixa Inicial
  TLabel* Label3;
  TDBEdit* DBEdit3;  // Faixa Final
  TLabel* Label4;
  TDBEdit* DBEdit4;  // Motivo
  TLabel* Label5;
  TComboBox* cmbOperacao;
  TDBGrid* cxGrid1;

  // The document server's address of the last request.
  std::string ServerURL;

  explicit TF_Inutilizacao_eDoc(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void Q_inutilizacaoEdocAfterInsert(TDataSet& DataSet);
  void cmbOperacaoKeyPress(TObject* Sender, char32_t& Key);

  // Any value other than 0 means NFS-e.
  void setarTipoInutilizacao(double pnota_servico_eletronica);
  void inutiliza();
  void EnviaInutilizacao(const std::string& numero_inicial, const std::string& numero_final, double empresa,
                         const std::string& serie, const std::string& motivo);
  void validaException(const std::string& retorno);
  void validaRetornoInutilizacao(const std::string& retorno);
  void setarProtocolo(const std::string& numero_protocolo);
  void setarRetorno(const std::string& retorno_edoc);

private:
  void AbreHistorico();
};

// The manager's voiding action on its NF-e (tipo 0) or NFS-e (1) page: the dialog owned by the
// manager, its mode set, shown modally and released.
void MostraInutilizacaoEDoc(TComponent* gerenciador, double tipo);
