#pragma once
// The first global search dialog (one instance, F_PesquisaGlobal, for the module's life).
// The caller fills the SQL of Query and binds its parameters, sets ResultField (1-based
// column to return) and WordSearch (show the search box; the SQL then filters by the
// parameter :WordSearch), may set the width, and calls Open:
//
//   F_PesquisaGlobal->Query.SQL.Clear();
//   F_PesquisaGlobal->Query.SQL.Add("SELECT CODIGO, DESCRICAO FROM ... WHERE UPPER(DESCRICAO) LIKE :WordSearch");
//   F_PesquisaGlobal->ResultField = 1;
//   F_PesquisaGlobal->WordSearch = true;
//   Variant codigo = F_PesquisaGlobal->Open();
//
// The typed word reaches the query only as the bound value of :WordSearch.
#include "platform/base/variant.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <string_view>
#include <vector>

class TF_PesquisaGlobal : public TForm {
public:
  TQuery Query;
  TDataSource DataSource1{&Query};
  int ResultField = 1;
  bool WordSearch = false;
  // Every column of the row chosen by the last Open, in column order; empty otherwise.
  std::vector<Variant> Results;

  TPanel* SearchPanel;
  TLabel* Label1;
  TEdit* EditSearch;
  TRadioGroup* RadioGroupTipo;
  TButton* B_Pesquisa;
  TDBGrid* DBGrid1;
  TPanel* Panel2;
  TButton* B_OK;
  TButton* B_Cancela;

  explicit TF_PesquisaGlobal(TComponent* AOwner);
  ~TF_PesquisaGlobal() override;

  // Shows the dialog modally over Query. OK: column ResultField of the chosen row (every
  // column kept in Results); any other end: Null. The query is closed afterwards.
  Variant Open();
  // The chosen row's column of that name; Null when absent.
  Variant GetResults(std::string_view Campo) const;

  void B_PesquisaClick(TObject* Sender);
  void EditSearchKeyPress(TObject* Sender, char32_t& Key);

private:
  void BindWordSearch();
  std::vector<std::string> nomesResultado_;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
