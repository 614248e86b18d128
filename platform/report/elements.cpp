/*
 * Works out what text elements show at print time and loads pictures into image elements. Each
 * DisplayText reads the element's own settings plus the TPrintInfo it is handed, and changes
 * neither.
 */
#include "platform/report/elements.h"

#include "platform/base/format.h"
#include "platform/db/dataset.h"

std::string TppDBText::DisplayText(const TPrintInfo& info) const {
  const TDataSet* dataSet = DataPipeline ? DataPipeline : info.DataPipeline;
  if (!dataSet || DataField.empty() || !dataSet->Active() || dataSet->IsEmpty()) return {};
  const TField& field = dataSet->FieldByName(DataField);
  // A null field ignores DisplayFormat and shows the field's own display text, as do the types
  // that the switch leaves to its default.
  if (DisplayFormat.empty() || field.IsNull()) return field.DisplayText();
  switch (field.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat: return FormatFloat(DisplayFormat, field.AsFloat());
    case ftDate:
    case ftTime:
    case ftDateTime: return FormatDateTime(DisplayFormat, field.AsDateTime());
    default: return field.DisplayText();
  }
}

std::string TppSystemVariable::DisplayText(const TPrintInfo& info) const {
  // DisplayFormat replaces the default mask for the date and time kinds only; the page kinds
  // ignore it.
  auto dateTime = [&](const char* defaultMask) {
    return FormatDateTime(DisplayFormat.empty() ? defaultMask : DisplayFormat, info.PrintDateTime);
  };
  switch (VarType) {
    case TppVarType::PrintDateTime: return dateTime("dd/mm/yyyy hh:nn:ss");
    case TppVarType::PrintDate: return dateTime("dd/mm/yyyy");
    case TppVarType::PrintTime: return dateTime("hh:nn:ss");
    case TppVarType::PageNo: return std::to_string(info.PageNo);
    case TppVarType::PageCount: return std::to_string(info.PageCount);
    case TppVarType::PageNoDesc:
      return "Página " + std::to_string(info.PageNo) + " de " + std::to_string(info.PageCount);
  }
  return {};
}

std::string TppMemo::DisplayText(const TPrintInfo&) const {
  std::string text = Lines.Text();
  // Drops one byte, so it relies on Lines.Text() ending in a one-character line break.
  if (!text.empty()) text.pop_back();  // no blank line after the last one
  return text;
}

void TppImage::LoadFromBytes(std::string_view data) {
  // Decoding comes first: if it throws, both the old picture and its bytes stay, and the two still
  // match.
  picture_ = DecodeImage(data);
  data_.assign(data);
}
