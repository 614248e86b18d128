#pragma once
// The events of an own-issued NF-e (F_Consultar_Eventos_NFe): the NF-e's header, the events
// already copied into NORVA_NFE.NOTA_FISCAL_EVENTOS, the fetch of the current list from the
// document server (the company's XML connection; the password travels only in the request's
// Cookie line) and the XML of the marked events saved as files. The list creates the form per
// command and releases it afterwards; closing only hides it.
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Consultar_Eventos_NFe : public TForm {
public:
  TQuery Q_NFe{"Q_NFe"};
  TDataSource DS_NFe{"DS_NFe", &Q_NFe};
  TQuery Q_Eventos{"Q_Eventos"};
  TDataSource DS_Eventos{"DS_Eventos", &Q_Eventos};
  TQuery Q_ParametrosEDoc{"Q_ParametrosEDoc"};

  TToolBar* ToolBar1;
  TSpeedButton *B_Visualiza, *B_Imprime, *B_Exportar;
  TPanel* Panel1;
  TGroupBox* GroupBox1;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10,
      *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14;
  TGroupBox* GroupBox2;
  TPanel* Panel2;
  TSpeedButton *sbSelecionarTodos, *sbDesmarcarTodos, *sbInverterSelecao;
  TDBGrid* DBGrid1;
  TOpenDialog* SelecionaPasta;

  std::string ServerURL;
  std::string e_delimitador;

  explicit TF_Consultar_Eventos_NFe(TComponent* AOwner);

  // Opens the header and the stored events of the NF-e and shows the form modally.
  void ConsultaEventosNFe(double id_nota_fiscal);

  void B_VisualizaClick(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void B_ExportarClick(TObject* Sender);
  void sbSelecionarTodosClick(TObject* Sender);
  void sbDesmarcarTodosClick(TObject* Sender);
  void sbInverterSelecaoClick(TObject* Sender);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void checkChange(TColumn* Column);
  void Q_EventosBeforeInsert(TDataSet& DataSet);
  void Q_EventosBeforeDelete(TDataSet& DataSet);

private:
  // The server parameters; false (after the warning) when one is missing.
  bool CarregaParametros();
  // 0 unmark, 1 mark, 2 invert every row; the current row stays current.
  void Marca(int modo);
  double idNotaFiscal_ = 0;
};
