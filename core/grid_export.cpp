/*
 * Turns what a grid shows into an .xlsx file. The file name is settled and any overwrite confirmed
 * first; only then are the rows read into a sheet in memory, which is handed to the spreadsheet
 * writer in one piece. Reading moves the dataset's own cursor, so the controls are held still and
 * the position is put back afterwards.
 */
#include "core/grid_export.h"

#include <filesystem>
#include <vector>

#include "platform/base/text.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/office/spreadsheet.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_box.h"

namespace {

// Only .xlsx can be written, whichever of the two kinds the user picked.
std::string NomePlanilha(const std::string& escolhido) {
  // Compared in lower case, but the name keeps its own: "Notas.XLS" becomes "Notas.XLSx", and
  // "notas.2024" becomes "notas.2024.xlsx" because an unknown extension counts as part of the
  // name.
  const std::string extensao = LowerCase(std::filesystem::path(escolhido).extension().string());
  if (extensao == ".xlsx") return escolhido;
  if (extensao == ".xls") return escolhido + "x";
  return escolhido + ".xlsx";
}

office::TCell Celula(const TField& campo) {
  // Tested before the type, so a null leaves a blank cell instead of a typed one.
  if (campo.IsNull()) return {};
  switch (campo.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat: return office::TNumberCell{campo.AsFloat(), campo.DisplayFormat};
    case ftDate:
      return office::TDateCell{campo.AsDateTime(), campo.DisplayFormat.empty() ? "dd/mm/yyyy" : campo.DisplayFormat};
    case ftTime:
      return office::TDateCell{campo.AsDateTime(), campo.DisplayFormat.empty() ? "hh:nn:ss" : campo.DisplayFormat};
    case ftDateTime:
      return office::TDateCell{campo.AsDateTime(),
                               campo.DisplayFormat.empty() ? "dd/mm/yyyy hh:nn:ss" : campo.DisplayFormat};
    // Memos give their stored text, the remaining kinds the text the field displays.
    case ftMemo: return campo.AsString();
    default: return campo.DisplayText();
  }
}

// The data-aware controls stay still while the export walks the rows.
class TControlesQuietos {
public:
  // The destructor pairs the two calls, so the controls are enabled again even when reading a row
  // throws.
  explicit TControlesQuietos(TDataSet& dados) : dados_(dados) { dados_.DisableControls(); }
  ~TControlesQuietos() { dados_.EnableControls(); }
  TControlesQuietos(const TControlesQuietos&) = delete;
  TControlesQuietos& operator=(const TControlesQuietos&) = delete;

private:
  TDataSet& dados_;
};

// The visible columns under their captions, then every row of the dataset as the grid
// shows it (filter included); the dataset goes back to the row it was on.
office::TSheet PlanilhaDoGrid(const TDBGrid& grid) {
  office::TSheet planilha;
  std::vector<const TColumn*> colunas;
  for (int i = 0; i < grid.ColumnCount(); ++i)
    if (const TColumn* coluna = grid.Columns(i); coluna->Visible()) {
      colunas.push_back(coluna);
      planilha.Captions.push_back(coluna->TitleCaption());
    }
  TDataSet* dados = grid.DataSet();
  // Without an open dataset the sheet has captions and no rows, and it is still written.
  if (!dados || !dados->Active()) return planilha;

  TControlesQuietos quietos(*dados);
  const TBookmark posicao = dados->GetBookmark();
  for (dados->First(); !dados->Eof(); dados->Next()) {
    auto& linha = planilha.Rows.emplace_back();
    for (const TColumn* coluna : colunas) {
      // A column with no field still adds an empty cell; skipping it would shift the later values
      // under the wrong captions.
      const TField* campo = coluna->Field();
      linha.push_back(campo ? Celula(*campo) : office::TCell{});
    }
  }
  // Runs before quietos is destroyed, so the controls wake up on the original row.
  if (dados->BookmarkValid(posicao)) dados->GotoBookmark(posicao);
  return planilha;
}

}  // namespace

void ExportaGridExcel(TDBGrid* Grid) {
  auto dialogo = MakeComponent<TSaveDialog>(nullptr);
  dialogo->SetTitle("Exportar dados do grid");
  dialogo->SetFilter("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
  if (!dialogo->Execute()) return;
  const std::string arquivo = NomePlanilha(dialogo->FileName());
  // The final name is checked, not the chosen one: picking "a.xls" may land on an existing
  // "a.xlsx".
  if (std::filesystem::exists(arquivo) &&
      MessageDlg("Arquivo já existe. Deseja substituí-lo?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  office::ExportSpreadsheet(PlanilhaDoGrid(*Grid), arquivo);
}
