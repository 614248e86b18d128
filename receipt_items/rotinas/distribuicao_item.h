#pragma once
// The "Distribuição Financeira" page both item forms carry: the item's value split among
// accounts or commitments, cost objects, assets, fuel and service orders. Rows are written
// through the cost-object dialog, from an apportionment table or from trip expenses, always
// after the item itself is saved; the row checks run here when a row is posted.
//
// Each item form derives from TDistribuicaoItem, hands it one TVariacaoDistribuicao row (where
// the two forms' documents part ways) and answers the hooks below (what each form reaches
// its own way: its item and note rows, its dialog, its picker, its save step).
#include "core/rotinas_tela.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

#include <string>

class TF_Despesa_Distribuicao;
class TF_Objeto_Custo_Detalhe;

struct TVariacaoDistribuicao {
  const char* SqlTotais;                // Q_Total_Custo: distributed and remaining
  const char* ParametroNotaTotais;      // its note parameter
  const char* ParametroDescontoTotais;  // its parameter for the item's own discount
  const char* SqlOrdensServico;         // Q_VerificaOrdemServicoIndustrial
  const char* ParametroOrdemServico;    // its order parameter (0 lists every order)
  const char* SqlGeraDaTabela;          // the block that writes the rows of an apportionment table
  const char* TituloExclui;             // the delete button's caption
  int LarguraDescricao;                 // the grid's description columns
  int LarguraEmpenho;                   // the grid's account or commitment column
  int LarguraValor;                     // the grid's amount column
  bool TotalNoRodape;                   // a "Total: " label beside the buttons, refreshed at every open
  bool RecusaAborta;                    // the add button's refusals end in the silent abort (else it returns)
  bool ModificaReconfereBotao;          // "Modifica" looks at its button again after the item is saved
  bool DespesaPeloMenuConfereBotao;     // the menu's "Despesa" runs only while its button is enabled
};

class TDistribuicaoItem {
public:
  TQuery Q_Objeto_Custo_Empenho{"Q_Objeto_Custo_Empenho"};
  TDataSource DS_Objeto_Custo_Empenho{"DS_Objeto_Custo_Empenho", &Q_Objeto_Custo_Empenho};
  TUpdateSQL UPD_Objeto_Custo_Empenho{"UPD_Objeto_Custo_Empenho"};
  TQuery Q_Total_Custo{"Q_Total_Custo"};
  TDataSource DS_Total_Custo{"DS_Total_Custo", &Q_Total_Custo};
  TQuery Q_Viagem_Despesa{"Q_Viagem_Despesa"};
  TQuery Q_VerificaOrdemServicoIndustrial{"Q_VerificaOrdemServicoIndustrial"};

  TPanel* Panel5;  // the apportionment table, under the unified chart only
  TLabel* Label28;
  TEdit* Edit2;
  TSpeedButton* SpeedButton1;
  TLabel* Label29;
  TSpeedButton* SpeedButton2;
  TPanel* pnlBotoesDistribuicao;
  TButton* b_add_obj_custo_empenho;
  TButton* b_modify_obj_custo_empenho;
  TButton* b_exc_obj_custo_empenho;
  TButton* btnDespesa;
  TLabel* lblTotalDistribuicao = nullptr;  // with TotalNoRodape only
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  TMenuItem* Despesa1;
  TDBGrid* cxGridDistribuicao;
  TDBCheckBox* cbTipoAplicacao;  // the item's direct application (laid out by the form)

  explicit TDistribuicaoItem(const TVariacaoDistribuicao& Variacao) : v_(Variacao) {}
  virtual ~TDistribuicaoItem() = default;

  void b_add_obj_custo_empenhoClick(TObject* Sender);
  void b_modify_obj_custo_empenhoClick(TObject* Sender);
  void b_exc_obj_custo_empenhoClick(TObject* Sender);
  void btnDespesaClick(TObject* Sender);
  void Adiciona1Click(TObject* Sender);
  void Modifica1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void Despesa1Click(TObject* Sender);
  void cxGridDistribuicaoDBTableView1DblClick(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void TabSheet2Show(TObject* Sender);
  void Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoAfterScroll(TDataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet& DataSet);
  void Q_Total_CustoBeforeOpen(TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  // Saves the item without the detail's before-post (its preparation runs) and goes on
  // editing it; EditaAntes puts a browsed item into edit first.
  void SalvaItemDistribuicao(bool EditaAntes);
  // The rows opened again; the material can change only while there are none.
  void AbreDistribuicao();
  // The note's referenced-note indicator (1 entry notes, 2 exit notes, else 0).
  int NotaReferenciada();
  // The page (Pagina) by the item's application: shown for a category that spreads every item
  // (PorItem) or for a direct application, whose text (Memo) opens; else hidden, the text
  // locked and the item's rows deleted at once, whatever becomes of the item.
  void MostraDistribuicaoPorAplicacao(bool PorItem, TTabSheet* Pagina, TWinControl* Memo);
  // The industrial service orders behind the note's purchase orders (any order), opened.
  TQuery& OrdensServicoDaNota();
  // The item row being edited.
  virtual TDataSet& ItemDistribuido() = 0;

  // What each form reaches its own way.
  virtual TQuery& Nota() = 0;
  virtual std::string SituacaoNota() = 0;
  virtual bool ValidaNotaAlmoxarifado() = 0;
  virtual bool MaterialFamiliaCombustivel() = 0;

protected:
  // The datasets' statements and events, and the page's controls (owned by Dono) on Pagina.
  void CriaDistribuicao(TComponent* Dono, TTabSheet* Pagina);

  virtual TF_Objeto_Custo_Detalhe& DialogoDistribuicao() = 0;
  // The form's picker of trip expenses, owned by the form.
  virtual TF_Despesa_Distribuicao* NovoSeletorDespesas() = 0;
  // The item stored with the detail's preparation, its before-post already set aside.
  virtual void GravaItemDistribuido() = 0;
  // True when the note's company refuses the item's warehouse.
  virtual bool AlmoxarifadoRecusado() = 0;
  // After that refusal: the material in focus and the direct application undone.
  virtual void RecusaAlmoxarifado() = 0;
  // The material's code and search, editable while the item has no rows.
  virtual void MaterialEditavel(bool Editavel) = 0;
  // Deletes the item's rows on the server.
  virtual void ExcluiDistribuicaoItem() = 0;
  // Runs the apportionment table's block.
  virtual void ExecutaGeracaoDaTabela(const std::string& Sql, const TParametros& Parametros) {
    Executa(Sql, Parametros);
  }

private:
  const TVariacaoDistribuicao& v_;
};
