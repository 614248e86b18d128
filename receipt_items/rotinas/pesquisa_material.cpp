#include "receipt_items/rotinas/pesquisa_material.h"

#include "framework/C_PesquisaGlobal2.h"

#include "platform/db/dataset.h"
#include "platform/ui/db_grid.h"

namespace {

// Blocked materials in red; the selected cell of the focused grid in white.
void CorGridPesquisa(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State) {
  auto* grade = dynamic_cast<TDBGrid*>(Sender);
  if (!grade) return;
  if (State.Contains(gdSelected) && grade->Focused()) {
    grade->Canvas()->Brush()->SetColor(clWhite);
  } else if (TField* situacao = grade->DataSet() ? grade->DataSet()->FindField("Situação") : nullptr;
             situacao && situacao->AsString() == "Bloqueado") {
    grade->Canvas()->Brush()->SetColor(clRed);
  }
  grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

}  // namespace

Variant PesquisaMaterial(const std::string& Sql) {
  // The grid is lent the painter for this call only.
  F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell = CorGridPesquisa;
  Variant codigo;
  try {
    codigo = F_PesquisaGlobal2->Open(Sql, 2, 1, 1, pgWordSearch);
  } catch (...) {
    F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell = nullptr;
    throw;
  }
  F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell = nullptr;
  return codigo;
}
