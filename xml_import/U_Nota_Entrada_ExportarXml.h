#pragma once
// The XML export of the goods-receipt notes (F_Nota_Entrada_ExportarXml): the notes of a
// company and period that have a stored supplier XML; the ticked ones are written into the
// company's base folder, one folder per company CNPJ and month. The check marks live only in
// the form.
#include "framework/C_DetailGrid5.h"

#include "core/call_registry.h"
#include "platform/db/query.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

#include <string>

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
public:
  TQuery Q_Empresa{"Q_Empresa"};
  TDataSource DSEmpresa{"DSEmpresa", &Q_Empresa};
  TQuery Q_Nota_Entrada{"Q_Nota_Entrada"};
  TDataSource DS_Nota_Entrada{"DS_Nota_Entrada", &Q_Nota_Entrada};

  TPanel* Panel1;
  TLabel* Label1;
  TComboBox* Combo_Empresa;  // the rows of Q_Empresa by RAZAO_SOCIAL
  TLabel* Label2;
  TDateEdit* DataInicialEd;
  TDateEdit* DataFinalEd;
  TLabel* Label3;
  TLabel* lbCaminho;
  TDBGrid* grd_NotasEntrada;
  TPanel* Panel2;
  TLabel* Label4;
  TLabel* lblAbertas;
  TLabel* lblDivergentes;
  TLabel* lblCanceladas;
  TLabel* lblFechadas;
  TLabel* lblAdvertencias;
  TLabel* lblDenegadas;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;

  // The company the caller has chosen; AtualizaDados comes back to it.
  int EmpresaLista = 0;

  explicit TF_Nota_Entrada_ExportarXml(TComponent* AOwner);

  // Companies re-read and positioned on the caller's; notes re-read for it and the dates.
  void AtualizaDados();
  // "&Exportar".
  void B_GravaClick(TObject* Sender) override;
  void Combo_EmpresaCloseUp(TObject* Sender);
  void Q_EmpresaAfterScroll(TDataSet& DataSet);
  void DataInicialEdPropertiesEditValueChanged(TObject* Sender);
  void DataFinalEdPropertiesEditValueChanged(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void view_NotasEntradaCustomDrawCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                       TGridDrawState State);
  void FormShow(TObject* Sender) override;

  int ContaMarcadas();

private:
  void MarcaTodas(int Valor);
  void InverteMarcacao();
  void AbreNotas();
  void PreencheEmpresas();
};

// The list's "Exportar XML": Empresa the list's company.
TForm* ExportaXmlNotas(const TArgumentosChamada& Argumentos);
