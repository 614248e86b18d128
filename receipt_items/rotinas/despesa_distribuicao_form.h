#pragma once
// The trip-expense picker both item forms open: the supplier's CT-e trip expenses not yet
// distributed, of accounts of the note's company, turned into distribution rows of the item
// being edited. Each form names the window and hands over its item and note.
#include "framework/C_EntryGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Despesa_Distribuicao : public TF_EntryGrid2 {
public:
  TUpdateSQL UpdateSQL1{"UpdateSQL1"};
  TQuery Q_ViagemDespesa{"Q_ViagemDespesa"};
  TDataSource ds_ViagemDespesa{"ds_ViagemDespesa", &Q_ViagemDespesa};

  TPanel* pnlPesquisa;
  TLabel* Label1;
  TComboBox* ComboCampo;
  TLabel* Label2;
  TComboBox* ComboBox2;
  TLabel* Label3;
  TEdit* edPesquisa;
  TButton* btnLocalizar;
  TButton* btnGravar;
  TDBGrid* grdClientes;
  TPanel* pnlRodape;
  TLabel* Label4;
  TLabel* lblTotal;
  TSpeedButton* btnMarcarTodosImportar;
  TSpeedButton* btnDesmarcarTodosImportar;
  TSpeedButton* btnInverterTodosImportar;

  TF_Despesa_Distribuicao(TComponent* AOwner, const std::string& nome);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void btnLocalizarClick(TObject* Sender);
  void edPesquisaExit(TObject* Sender);
  // The comparison of the upper-cased search column with the value, which is bound as the
  // parameter :VALOR_PESQUISA (with the wildcards of the text operators).
  std::string Predicado(const std::string& operador, const std::string& valor);
  void AplicaFiltro(const std::string& Condicao);
  void btnMarcarTodosImportarClick(TObject* Sender);
  void btnDesmarcarTodosImportarClick(TObject* Sender);
  void btnInverterTodosImportarClick(TObject* Sender);
  void ds_ViagemDespesaUpdateData(TDataSource& Sender);
  void Q_ViagemDespesaAfterOpen(TDataSet& DataSet);
  void Q_ViagemDespesaBeforeOpen(TDataSet& DataSet);
  // Writes one distribution row per selected expense and links the expenses, in one
  // transaction, then closes.
  void btnGravarClick(TObject* Sender);

protected:
  // The item row the distribution rows belong to, and its note.
  virtual const TDataSet& ItemEditado() const = 0;
  virtual const TDataSet& NotaEditada() const = 0;

private:
  void MarcaLinhas(int (*novo)(int));
  Variant valorPesquisa_;
};
