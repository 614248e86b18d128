#pragma once
// Voiding of CT-e number ranges (F_Inutilizacao_CTe, "Inutilização CTe"): the NF-e twin for
// one CT-e emitter (a carrier entity that issues transport documents). The clerk picks the
// company and the emitter (proposed from the company's own CNPJ), types the range and the
// reason; the voided range is stored with the server's protocol in NORVA_FIS.CTE_INUTILIZACAO
// and the grid lists the emitter's voided ranges. A row is always being typed while the
// dialog is open. The manager creates it on its CT-e or trip page, shows it modally and
// releases it.
#include "framework/C_DetailGrid5.h"
#include "framework/NumEdit.h"

#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
public:
  TQuery Q_Empresa{"Q_Empresa"};
  TDataSource DS_Empresa{"DS_Empresa", &Q_Empresa};
  // The combo's company: the combo is not bound to the row.
  TMemoryData M_Empresa{"M_Empresa"};
  TDataSource DS_EmpresaEscolhida{"DS_EmpresaEscolhida", &M_Empresa};
  TUpdateSQL upd_inutilizacaoCTe{"upd_inutilizacaoCTe"};
  TQuery Q_inutilizacaoCTe{"Q_inutilizacaoCTe"};
  TDataSource DS_inutilizacaoCTe{"DS_inutilizacaoCTe", &Q_inutilizacaoCTe};
  TQuery Q_Inutilizacoes{"Q_Inutilizacoes"};
  TDataSource DS_Inutilizacoes{"DS_Inutilizacoes", &Q_Inutilizacoes};
  TQuery Q_BuscaEntidade{"Q_BuscaEntidade"};

  TLabel* Label6;
  TDBLookupComboBox* DBLookupComboBox1;
  TLabel* Label7;
  TNumEdit* edtEmitente;
  TSpeedButton* sbEmitente;
  TDBText* lblEmitente;
  TLabel* Label1;
  TDBEdit* DBEdit1;  // Série
  TLabel* Label2;
  TDBEdit* DBEdit2;  // Faixa Inicial
  TLabel* Label3;
  TDBEdit* DBEdit3;  // Faixa Final
  TLabel* Label4;
  TDBEdit* DBEdit4;  // Motivo
  TDBGrid* cxGrid1;

  std::string ServerURL;

  explicit TF_Inutilizacao_CTe(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void Q_inutilizacaoCTeAfterInsert(TDataSet& DataSet);
  void Q_inutilizacaoCTeBeforePost(TDataSet& DataSet);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void edtEmitenteExit(TObject* Sender);
  void sbEmitenteClick(TObject* Sender);

  void inutiliza();
  void atualizaGrid();
  void setarEmitenteDefault();
  void EnviaInutilizacaoCTe(const std::string& numero_inicial, const std::string& numero_final, double empresa,
                            const std::string& serie, const std::string& motivo);
  void validaException(const std::string& retorno);
  void validaRetornoInutilizacao(const std::string& retorno);
  void setarProtocolo(const std::string& numero_protocolo);
  void setarRetorno(const std::string& retorno_edoc);

  // The company the combo shows.
  double EmpresaEscolhida() const;

private:
  // The manager's proposed emitter (0 when none or when no manager runs).
  double EmitenteDoGerenciador() const;
  void NovaFaixa();
};

// The manager's voiding action on its CT-e or trip page: owned by the manager, shown modally
// and released.
void MostraInutilizacaoCTe(TComponent* gerenciador);
