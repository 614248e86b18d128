#pragma once
// The search over a caller's SQL shared by the second and fifth global search dialogs: the
// rows of "SELECT * FROM (" SQL ")" with the WHERE and ORDER BY markers, the column aliases
// as the grid's captions, and in the word-search style a panel with the column, the
// operator and the value. The value is bound as :WordSearch in the column's type, never
// pasted into the SQL. The dialogs live as long as the module: every search starts anew.
#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <string>
#include <vector>

// How a search dialog presents itself; the word search shows the search panel.
enum pgStyle { pgWordSearch };

class TF_PesquisaColunas : public TForm {
public:
  TQuery Query;
  TDataSource DataSource1{&Query};

  TPanel* SearchPanel;
  TLabel* LabelCampo;
  TComboBox* ComboCampo;
  TLabel* LabelOperador;
  TComboBox* ComboOperador;
  TLabel* LabelValor;
  TEdit* EditValor;
  TButton* B_Pesquisa;
  // What was wrong with the value typed (a text where the column takes a number).
  TLabel* LabelAviso;
  // Values a caller binds by name to its own SQL's parameters, on every reopen of a search;
  // the caller clears them afterwards.
  TParams ValoresSQL;
  // A caller may give it a cell painter (OnDrawColumnCell) for the time of a call.
  TDBGrid* DBGrid1;
  TPanel* Panel2;
  TButton* B_OK;
  TButton* B_Cancela;

  // Reopens the rows with the chosen column, operator and typed value; an empty value
  // shows every row.
  void B_PesquisaClick(TObject* Sender);
  void EditValorKeyPress(TObject* Sender, char32_t& Key);

protected:
  // `nome`: the dialog's name. `operadores`: the operator captions in this dialog's order.
  // `ocultaRowid`: a column named ROWID is neither shown nor offered.
  TF_PesquisaColunas(TComponent* AOwner, std::string nome, TStringList operadores, bool ocultaRowid);

  // Opens the rows of SQL ordered by `ordem` (SQL text after ORDER BY, empty = none), with
  // column DefaultField and operator DefaultOperator (1-based) preselected, and shows the
  // dialog modally. Returns the modal result; the query stays open on the chosen row until
  // FechaPesquisa.
  int Pesquisa(const std::string& SQL, int DefaultField, int DefaultOperator, pgStyle Style, const std::string& ordem);
  // Column ResultField (1-based) of the current row; Null without rows.
  Variant ValorDaLinha(int ResultField) const;
  void FechaPesquisa();

private:
  struct Coluna {
    std::string nome;  // as the grid and ComboCampo show it
    std::string sql;   // as the statement names it
    TFieldType tipo;
  };
  void Reabre(const std::string& condicao, const TParam* valor);

  bool ocultaRowid_;
  std::string sql_;
  std::string ordem_;
  std::vector<Coluna> colunas_;  // the columns offered, in ComboCampo's order
};
