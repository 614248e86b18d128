#pragma once
// The list form: owns the master query of its table (MainTable, a cached-updates query on
// "Data_Base") with its starting SQL, enables its buttons from the user's rights, applies
// the filter builder's clauses and prints a listing of its grid.
//
// A list form derives from this class, creates its query, data source, grid and record
// form in its constructor, points MainTable (and Grid) at them, and overrides B_NovoClick,
// B_AlteraClick and B_ExcluiClick (running these first) to enter its record form.
#include "framework/C_Global_Form.h"

#include "platform/ui/menus.h"

#include <string>

class TQuery;
class TDBGrid;
class TF_FiltroGlobal;

class TF_EntryGrid2 : public TF_Global_Form {
public:
  TSpeedButton* B_Novo;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_Filtro;
  TSpeedButton* B_Print;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Altera1;
  TMenuItem* Exclui1;
  TMenuItem* Filtro1;
  TMenuItem* Imprime1;
  TMenuItem* N1;
  TMenuItem* Sair1;

  TQuery* MainTable = nullptr;
  TQuery* MainTableFiltro = nullptr;  // the query the filters apply to; MainTable by default
  std::string SQL_INICIAL_Filtro;     // its SQL before any filter
  std::string ULTIMO_CRITERIO_Filtro;
  std::string ULTIMO_ORDER_BY_Filtro;
  std::string ULTIMA_CONDICAO_EXTRA;
  std::string Log_Norva;    // free text for the audit log
  TDBGrid* Grid = nullptr;  // the grid the listing prints
  bool NO_Insert = false;   // the user's rights, read on show; true = denied
  bool NO_Update = false;
  bool NO_Delete = false;

  explicit TF_EntryGrid2(TComponent* owner);

  // The SQL text of the main query; empty without one.
  std::string GetSQLPrincipal() const;
  // Runs the filter builder unseen over the starting SQL with the last criterion and order
  // and Condicao as the extra condition; when its SQL differs from the query's (ignoring
  // case) keeps them, puts the new SQL and its parameters in the query and reopens it.
  void AplicaFiltro(const std::string& Condicao);

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_AlteraClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);
  virtual void B_FiltroClick(TObject* Sender);
  virtual void B_PrintClick(TObject* Sender);

private:
  // The filter builder of this list, made on first use: it keeps the last criterion's
  // parameter values between filters.
  TF_FiltroGlobal& FiltroGlobal();
  TQuery* QueryFiltro() const { return MainTableFiltro ? MainTableFiltro : MainTable; }
  bool FiltroMudou(TQuery& query, const std::string& sql) const;
  // Puts the builder's SQL and parameter values into the query and reopens it.
  void TrocaSQL(TQuery& query, const std::string& sql);

  TF_FiltroGlobal* filtroGlobal_ = nullptr;
};
