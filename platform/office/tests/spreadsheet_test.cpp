/*
 * Exports sheets with ExportSpreadsheet and checks the result through TXlsxReader, which looks
 * cells up by reference. One test follows each cell type to its stored value and format, one
 * compares mask translations as plain strings, and one makes the export fail and verifies that the
 * previous file and its folder are untouched.
 */
#include "platform/office/spreadsheet.h"

#include "platform/office/errors.h"
#include "platform/office/tests/xlsx_reader.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using office::TDateCell;
using office::TNumberCell;

class SpreadsheetTest : public ::testing::Test {
protected:
  TTestFolder folder_;
};

TEST_F(SpreadsheetTest, CaptionsAndTypedCellsReadBack) {
  office::TSheet sheet;
  sheet.Captions = {"Nota", "Fornecedor", "Valor", "Entrada", "Observação"};
  sheet.Rows = {
      {TNumberCell{1754, ""}, std::string("Frigorífico Ação & Cia <Ltda>"), TNumberCell{1234567.891, "###,###,##0.00"},
       TDateCell{EncodeDate(2024, 3, 25)}, std::string("")},
      {TNumberCell{12, "0"}, std::monostate{}, TNumberCell{-0.5, "#,##0.00"},
       TDateCell{EncodeDateTime(2024, 3, 25, 14, 5, 30, 0), "dd/mm/yyyy hh:nn:ss"}},
  };
  const auto file = folder_ / "grid.xlsx";
  office::ExportSpreadsheet(sheet, file);

  const TXlsxReader book(file.string());
  // The sheet has no name, so the library supplies its default.
  EXPECT_EQ(book.SheetName(), "Sheet1");
  EXPECT_TRUE(book["A1"].IsText);
  EXPECT_TRUE(book["A1"].Bold);
  EXPECT_EQ(book["E1"].Text, "Observação");

  EXPECT_EQ(book["A2"].Text, "1754");
  EXPECT_FALSE(book["A2"].IsText);
  // An empty mask yields no format, and the reader reports the default number format as "".
  EXPECT_EQ(book["A2"].Format, "");
  EXPECT_EQ(book["B2"].Text, "Frigorífico Ação & Cia <Ltda>");
  EXPECT_EQ(book["C2"].Text, "1234567.891");  // the full value; only the display rounds
  EXPECT_EQ(book["C2"].Format, "###,###,##0.00");
  EXPECT_EQ(book["D2"].Text, "45376");  // the serial date of 25/03/2024
  EXPECT_EQ(book["D2"].Format, "dd/mm/yyyy");
  EXPECT_FALSE(book.Has("E2"));  // empty text, empty cell

  EXPECT_EQ(book["A3"].Format, "0");
  // std::monostate leaves no cell either, yet C3 below shows that the column was still counted.
  EXPECT_FALSE(book.Has("B3"));
  EXPECT_EQ(book["C3"].Text, "-0.5");
  EXPECT_EQ(book["C3"].Format, "#,##0.00");
  // Workbook serials and TDateTime agree here: day 45376 plus 50,730 of 86,400 seconds for
  // 14:05:30. The comparison is exact, so the file must keep the full precision of the double.
  EXPECT_EQ(std::stod(book["D3"].Text), EncodeDateTime(2024, 3, 25, 14, 5, 30, 0));
  EXPECT_EQ(book["D3"].Format, "dd/mm/yyyy hh:mm:ss");
}

TEST(Spreadsheet, ScreenMasksBecomeWorkbookFormats) {
  const std::pair<const char*, const char*> cases[] = {
      {"#,##0.00", "#,##0.00"},
      {"###,###,##0.00", "###,###,##0.00"},
      {"dd/mm/yyyy hh:nn", "dd/mm/yyyy hh:mm"},
      {"hh:nn:ss.zzz", "hh:mm:ss.000"},
      {"#,##0.00 'un'", "#,##0.00 \"un\""},
      {"0.00 \"nz\"", "0.00 \"nz\""},  // literal text left alone
  };
  for (const auto& [mask, format] : cases) EXPECT_EQ(office::SpreadsheetFormat(mask), format);
}

TEST_F(SpreadsheetTest, FailuresRaiseAndKeepTheOldFile) {
  const auto file = folder_ / "grid.xlsx";
  // Any content will do, as long as it can be recognised after the failed exports.
  std::ofstream(file) << "anterior";
  office::TSheet badName;
  badName.Name = "Notas [março]";  // brackets are not allowed in a sheet name
  EXPECT_THROW(office::ExportSpreadsheet(badName, file), office::EOfficeError);
  office::TSheet tooLong;
  // Excel allows 32,767 characters in a cell. This failure comes while rows are being written,
  // with the workbook already open, whereas the bad name fails before any cell.
  tooLong.Rows = {{std::string(40000, 'x')}};  // beyond the limit of a cell
  EXPECT_THROW(office::ExportSpreadsheet(tooLong, file), office::EOfficeError);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "anterior");
  // Only grid.xlsx is left, so the temporary files are gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);

  EXPECT_THROW(office::ExportSpreadsheet({}, folder_ / "sem-pasta" / "x.xlsx"), office::EOfficeError);
}

}  // namespace
