/*
 * Runs a modal search over a query whose SQL the caller has prepared, and hands back values of the
 * chosen row. Open clears the previous outcome, binds the search word when WordSearch is set and
 * opens the query before showing the grid; the button and Enter in the search box rebind the word
 * and run the query again. The row is copied before the query closes, into two vectors that share
 * one index: values in Results, column names in nomesResultado_.
 */
#include "framework/C_PesquisaGlobal.h"

#include "core/module_query.h"
#include "framework/pesquisa_sql.h"
#include "framework/result_grid.h"
#include "platform/base/text.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// The match modes of the search box, in the order of RadioGroupTipo.
constexpr TOperadorPesquisa kModos[] = {TOperadorPesquisa::Contendo, TOperadorPesquisa::Iniciado,
                                        TOperadorPesquisa::Finalizado};

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_PesquisaGlobal");
  SetCaption("Pesquisa");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 560, 420);
  Query.Name = "Query";
  Query.DatabaseName = NomeBaseDados;

  SearchPanel = NewControl<TPanel>(this, "SearchPanel", this);
  SearchPanel->SetAlign(alTop);
  SearchPanel->SetHeight(56);
  Label1 = NewControl<TLabel>(this, "Label1", SearchPanel);
  Label1->SetCaption("Pesquisar:");
  Label1->SetBounds(8, 8, 60, 16);
  EditSearch = NewControl<TEdit>(this, "EditSearch", SearchPanel);
  EditSearch->SetBounds(72, 6, 240, 21);
  RadioGroupTipo = NewControl<TRadioGroup>(this, "RadioGroupTipo", SearchPanel);
  RadioGroupTipo->SetItems({"Conteúdo", "Iniciado por", "Finalizado por"});
  RadioGroupTipo->SetColumns(3);
  RadioGroupTipo->SetBounds(72, 28, 320, 24);
  B_Pesquisa = NewControl<TButton>(this, "B_Pesquisa", SearchPanel);
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Pesquisa->SetBounds(320, 4, 80, 25);

  const TGradeResultado grade = CriaGradeResultado(*this, DataSource1, EditSearch);
  DBGrid1 = grade.DBGrid1;
  Panel2 = grade.Panel2;
  B_OK = grade.B_OK;
  B_Cancela = grade.B_Cancela;

  B_Pesquisa->OnClick = Bind(this, &TF_PesquisaGlobal::B_PesquisaClick);
  EditSearch->OnKeyPress = Bind(this, &TF_PesquisaGlobal::EditSearchKeyPress);
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
  // The global is cleared only when it still points at this instance, so destroying another one
  // leaves it alone.
  if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
}

Variant TF_PesquisaGlobal::Open() {
  Results.clear();
  nomesResultado_.clear();
  SearchPanel->SetVisible(WordSearch);
  EditSearch->SetText("");
  RadioGroupTipo->SetItemIndex(0);
  Variant resultado;
  try {
    Query.Close();
    // The box was just emptied and the mode set to 0, so the first listing uses the "Conteúdo"
    // pattern for an empty word.
    if (WordSearch) BindWordSearch();
    Query.Open();
    SetActiveControl(WordSearch ? static_cast<TWinControl*>(EditSearch) : DBGrid1);
    if (ShowModal() == mrOk && Query.Active() && !Query.IsEmpty()) {
      // ResultField counts from 1 and Fields from 0: ResultField 2 reads Fields(1). An empty
      // result skips this block and leaves the return value unset.
      resultado = Query.Fields(ResultField - 1).Value();
      for (int i = 0; i < Query.FieldCount(); ++i) {
        Results.push_back(Query.Fields(i).Value());
        nomesResultado_.push_back(Query.Fields(i).FieldName());
      }
    }
  } catch (...) {
    Query.Close();
    throw;
  }
  Query.Close();
  return resultado;
}

Variant TF_PesquisaGlobal::GetResults(std::string_view Campo) const {
  // When two columns share a name, the first one wins.
  for (std::size_t i = 0; i < nomesResultado_.size(); ++i)
    if (SameText(nomesResultado_[i], Campo)) return Results[i];
  return Variant::Null();
}

void TF_PesquisaGlobal::BindWordSearch() {
  int modo = RadioGroupTipo->ItemIndex();
  // An index outside 0 to 2, such as -1 for no selection, falls back to "Conteúdo" and keeps the
  // access to kModos in range.
  if (modo < 0 || modo > 2) modo = 0;
  Query.ParamByName("WordSearch").SetAsString(PadraoPesquisa(kModos[modo], EditSearch->Text()));
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
  // Closing first makes the following Open execute the SQL with the newly bound word.
  Query.Close();
  BindWordSearch();
  Query.Open();
}

void TF_PesquisaGlobal::EditSearchKeyPress(TObject*, char32_t& Key) {
  if (Key != U'\r') return;
  // Zeroing Key consumes the Enter, so the edit does not process it as well.
  Key = 0;
  B_PesquisaClick(EditSearch);
}
