/*
 * Builds an .xlsx from a TSheet with libxlsxwriter. ExportSpreadsheet opens the workbook on the
 * temporary path of an os::TReplacingFile, writes the captions in bold on row 0 and passes each
 * data row to WriteRow. That picks the library call by the cell's variant type and takes the
 * format from TFormats, which translates masks through SpreadsheetFormat. Check turns a library
 * error code into EOfficeError, and the target file is replaced only after the workbook has closed
 * without an error.
 */
#include "platform/office/spreadsheet.h"

#include "platform/office/errors.h"
#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <memory>

namespace office {

namespace {

// Closes the workbook when an exception unwinds; the successful path releases the pointer first
// and closes it under Check. The error code is dropped here because a destructor has no way to
// report it.
struct WorkbookCloser {
  void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};
using TWorkbook = std::unique_ptr<lxw_workbook, WorkbookCloser>;

// The library's reasons in the system's words; the rest by number.
std::string Motivo(lxw_error error) {
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return "memória insuficiente";
    case LXW_ERROR_CREATING_XLSX_FILE: return "o arquivo não pôde ser criado";
    case LXW_ERROR_CREATING_TMPFILE: return "o arquivo temporário não pôde ser criado";
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return "falha ao compactar o arquivo";
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE: return "linha ou coluna fora dos limites da planilha";
    case LXW_ERROR_WORKSHEET_MAX_NUMBER_URLS_EXCEEDED: return "endereços demais na planilha";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return "texto longo demais para uma célula";
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return "nome de planilha inválido ou repetido";
    default: return "erro " + std::to_string(static_cast<int>(error)) + " da biblioteca de planilhas";
  }
}

void Check(lxw_error error, const char* what) {
  if (error != LXW_NO_ERROR)
    throw EOfficeError(std::string("Não foi possível gerar a planilha (") + what + "): " + Motivo(error));
}

// One format per display mask; the workbook owns them.
class TFormats {
public:
  explicit TFormats(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* For(const std::string& mask) {
    // A null format makes the library write the cell with its default format.
    if (mask.empty()) return nullptr;
    // One lookup both finds and inserts, so 1,000 cells masked "#,##0.00" share a single workbook
    // format. The key is the screen's mask, not the translated one.
    auto [it, added] = formats_.try_emplace(mask, nullptr);
    if (added) {
      it->second = workbook_add_format(workbook_);
      format_set_num_format(it->second, SpreadsheetFormat(mask).c_str());
    }
    return it->second;
  }

private:
  lxw_workbook* workbook_;
  std::map<std::string, lxw_format*> formats_;
};

lxw_datetime ToDateTime(TDateTime value) {
  int year, month, day, hour, minute, second, millisecond;
  DecodeDateTime(value, year, month, day, hour, minute, second, millisecond);
  // The library takes fractional seconds: 30 s and 250 ms become 30.25.
  return {year, month, day, hour, minute, second + millisecond / 1000.0};
}

void WriteRow(lxw_worksheet* sheet, lxw_row_t row, const std::vector<TCell>& cells, TFormats& formats) {
  for (size_t index = 0; index < cells.size(); ++index) {
    const auto column = static_cast<lxw_col_t>(index);
    const TCell& cell = cells[index];
    if (const auto* text = std::get_if<std::string>(&cell)) {
      // A skipped cell still uses up its index, so the cells after it keep their columns.
      if (!text->empty()) Check(worksheet_write_string(sheet, row, column, text->c_str(), nullptr), "texto");
    } else if (const auto* number = std::get_if<TNumberCell>(&cell)) {
      // NaN and the infinities have no number form in a worksheet, so their cells stay empty.
      if (std::isfinite(number->Value))
        Check(worksheet_write_number(sheet, row, column, number->Value, formats.For(number->Mask)), "número");
    } else if (const auto* date = std::get_if<TDateCell>(&cell)) {
      lxw_datetime value = ToDateTime(date->Value);
      Check(worksheet_write_datetime(sheet, row, column, &value, formats.For(date->Mask)), "data");
    }
  }
}

}  // namespace

std::string SpreadsheetFormat(const std::string& mask) {
  std::string format;
  format.reserve(mask.size());
  char quote = 0;
  for (const char c : mask) {
    if (quote) {
      // Only the character that opened the literal closes it, and either kind comes out as a
      // double quote. Inside it n and z are copied as they are: 'nz' gives "nz", while a bare nz
      // gives m0.
      format += c == quote ? '"' : c;
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
      format += '"';
    } else if (c == 'n' || c == 'N') {
      format += 'm';
    } else if (c == 'z' || c == 'Z') {
      format += '0';
    } else {
      format += c;
    }
  }
  return format;
}

void ExportSpreadsheet(const TSheet& sheet, const std::filesystem::path& file) {
  try {
    os::TReplacingFile out(file);
    {
      TWorkbook workbook(workbook_new(out.TempPath().c_str()));
      if (!workbook) throw EOfficeError("Não foi possível gerar a planilha");
      lxw_worksheet* worksheet =
          workbook_add_worksheet(workbook.get(), sheet.Name.empty() ? nullptr : sheet.Name.c_str());
      if (!worksheet) throw EOfficeError("Nome de planilha inválido: \"" + sheet.Name + "\"");

      lxw_format* caption = workbook_add_format(workbook.get());
      format_set_bold(caption);
      for (size_t index = 0; index < sheet.Captions.size(); ++index)
        Check(
            worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(index), sheet.Captions[index].c_str(), caption),
            "títulos");

      TFormats formats(workbook.get());
      // Row 0 belongs to the captions, so data starts at 1 even when there are none.
      lxw_row_t row = 1;
      for (const std::vector<TCell>& cells : sheet.Rows) WriteRow(worksheet, row++, cells, formats);

      // The library writes the file while closing, so this must come before Commit. release()
      // keeps the deleter from closing the same workbook a second time.
      Check(workbook_close(workbook.release()), "gravação");
    }
    out.Commit();
  } catch (const os::EOSError& error) {
    // Callers need to catch only EOfficeError, also when the temporary file or the commit fails.
    throw EOfficeError(error.Message());
  }
}

}  // namespace office
