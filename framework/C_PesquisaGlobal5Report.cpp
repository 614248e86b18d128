/*
 * Lets the user mark several rows in the search grid and collects one text for each. Marks live in
 * DBGrid1, so Open clears them before the search and again on both ways out, keeping one call's
 * choice from leaking into the next.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "framework/pesquisa_sql.h"

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* AOwner)
    : TF_PesquisaGlobal5(AOwner, "F_PesquisaGlobal5Report") {
  // The options are read, extended and written back, so those set by the base constructor stay on.
  TGridOptions opcoes = DBGrid1->Options();
  opcoes.Include(dgMultiSelect);
  opcoes.Include(dgRowSelect);
  DBGrid1->SetOptions(opcoes);
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
  if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
}

TStringList TF_PesquisaGlobal5Report::Open(const TParametrosPesquisa& Parametros) {
  TStringList escolhidos;
  DBGrid1->ClearSelectedRows();
  const std::string ordem = Parametros.OrderField.empty() ? std::string() : NomeColunaSQL(Parametros.OrderField);
  try {
    if (Pesquisa(Parametros.SQL, Parametros.DefaultField, Parametros.DefaultOperator, Parametros.Style, ordem) ==
            mrOk &&
        Query.Active() && !Query.IsEmpty()) {
      if (DBGrid1->SelectedRowCount() == 0) {
        escolhidos.Add(ValorDaLinha(Parametros.ResultField).AsString());
      } else {
        // The scan moves the query through the whole result, because CurrentRowSelected and
        // ValorDaLinha both work on the current row. Marking row 5 and then row 2 still returns
        // row 2 first.
        for (Query.First(); !Query.Eof(); Query.Next())
          if (DBGrid1->CurrentRowSelected()) escolhidos.Add(ValorDaLinha(Parametros.ResultField).AsString());
      }
    }
  } catch (...) {
    DBGrid1->ClearSelectedRows();
    FechaPesquisa();
    throw;
  }
  DBGrid1->ClearSelectedRows();
  FechaPesquisa();
  return escolhidos;
}
