#pragma once
// The list of payable titles (NORVA_FIN.TITULO_PAGAR) and the one dataset through which every
// title is read, inserted, changed and deleted: its criteria blocks narrow the titles by
// company, situation, rights and one searched field; its dataset rules fill a new title's
// defaults and check a title before it is stored. The goods-receipt note forms drive it
// without showing it (created unshown, one title key in CHAVE).
#include "framework/C_EntryGrid2.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/elements.h"
#include "platform/report/report.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <string>
#include <vector>

class TF_Titulo_Pagar : public TF_EntryGrid2 {
public:
  TUpdateSQL Upd_TituloPagar{"Upd_TituloPagar"};
  TQuery Q_TituloPagar{"Q_TituloPagar"};
  TDataSource DS_TituloPagar{"DS_TituloPagar", &Q_TituloPagar};
  TQuery Q_Empresa{"Q_Empresa"};
  TDataSource DS_Empresa{"DS_Empresa", &Q_Empresa};
  TQuery Q_BloqueiaAlteracaoTitulo{"Q_BloqueiaAlteracaoTitulo"};
  TQuery Q_Ocorrencias{"Q_Ocorrencias"};
  TPanel* Panel1;
  TLabel* Label1;
  TComboBox* Combo_Empresa;
  TGroupBox* GroupBox1;
  TCheckBox* CheckBox1;
  TCheckBox* CheckBox2;
  TCheckBox* CheckBox3;
  TCheckBox* CheckBox4;
  TGroupBox* GroupBox2;
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TEdit* Word_Search;
  TButton* B_Pesquisa;
  TDBGrid* DBGrid1;
  TSpeedButton* B_Recibo;
  TSpeedButton* b_solicitacao;
  // The PagFor column's two icons: a title without a bank return waiting, one waiting for it.
  TImage* Image1;
  TImage* Image2;
  // The listing: the titles of the query, the company chosen, the situation check marks.
  TppReport ppRelatorio;
  TppImage* ppImage1;
  TppLabel* ppLabelTitulo;
  TppLabel* ppCheckAbertos;
  TppLabel* ppCheckLiquidados;
  TppLabel* ppCheckVencidos;
  TppLabel* ppCheckPagFor;
  TppLabel* ppLabelEmpresa;
  TppLabel* ppTotalValor;
  TppLabel* ppTotalAberto;
  TppLabel* ppTotalAtualizado;
  TppLabel* ppTotalPago;
  TppLabel* ppLabelUsuario;

  bool v_atualiza_modalidade = false;
  std::string sql_titulo_pagar;
  bool titulo = false;
  bool v_CadastroContrato = false;
  bool vCapitalGiro = false;
  std::string v_origem = "O";
  int utiliza_devolucao = 0;
  double v_EmpresaDevolucao = 0;
  double v_ClienteDevolucao = 0;
  double v_ValorDevolucao = 0;
  double v_ValorContrato = 0;

  explicit TF_Titulo_Pagar(TComponent* AOwner);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_PesquisaClick(TObject* Sender);
  void Combo_EmpresaCloseUp(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void DBGrid1TitleClick(TColumn* Column);
  void DBGrid1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void B_NovoClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  void B_ReciboClick(TObject* Sender);
  // The selected titles to the cheque request's printout, then marked as requested.
  void b_solicitacaoClick(TObject* Sender);
  void ppRelatorioBeforePrint();
  void Q_TituloPagarBeforeOpen(TDataSet& DataSet);
  void Q_TituloPagarAfterOpen(TDataSet& DataSet);
  void Q_TituloPagarAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarBeforePost(TDataSet& DataSet);
  void Q_TituloPagarAfterPost(TDataSet& DataSet);
  void Q_TituloPagarAfterEdit(TDataSet& DataSet);
  void Q_TituloPagarBeforeDelete(TDataSet& DataSet);

  // Writes the audit text into NORVA.LOG_NORVA when the audit log is on, then empties it.
  void Registra_Log_Norva(std::string& log, const std::string& action, const std::string& form);
  void InserirTituloPagar(double Id_Titulo_Pagar);
  // A new typed title whose issue date the accounting window limits.
  bool habilitarDataEmissao(TDataSet& dataSet);
  // The detail form's origin choices for the current title.
  void OrigemDetalhe();

  // The company of the company choice's current row: 0 for "<Todas>".
  double EmpresaEscolhida() const;

private:
  void ParametrosSituacao();
  void CriaRelatorio();
  std::vector<double> codigosEmpresa_;
};

// The module-wide list form and its detail form, set while they exist.
inline TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;
inline TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;
