#pragma once
// Export of tabular data (a grid's view) to an Excel workbook (.xlsx) of one sheet: a row of
// column captions, then one row per data row. Numbers and dates stay numbers and dates in
// the workbook, shown with the display mask of their column.
#include "platform/base/datetime.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace office {

// Mask as the screens write it ("#,##0.00", "###,###,##0.00", "0.000"); "" shows the
// number as it is.
struct TNumberCell {
  double Value = 0;
  std::string Mask;
};

// Mask as the screens write it ("dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss").
struct TDateCell {
  TDateTime Value = 0;
  std::string Mask = "dd/mm/yyyy";
};

// An empty cell, a text, a number or a date.
using TCell = std::variant<std::monostate, std::string, TNumberCell, TDateCell>;

struct TSheet {
  std::string Name;  // "" keeps the workbook's default name
  std::vector<std::string> Captions;
  std::vector<std::vector<TCell>> Rows;
};

// Writes the workbook, replacing a file of that name only when it is complete.
// EOfficeError when it cannot be written.
void ExportSpreadsheet(const TSheet& sheet, const std::filesystem::path& file);

// The workbook's number format for a screen's display mask: the number masks read alike;
// in a date mask the minutes "nn" become "mm" and the milliseconds "zzz" become "000".
std::string SpreadsheetFormat(const std::string& mask);

}  // namespace office
