#include "framework/NumEdit.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

void TNumEdit::SetDecimals(int decimals) {
  decimals_ = decimals < 0 ? 0 : decimals;
  Changed("Decimals");
}

void TNumEdit::SetShowSeparator(bool show) {
  showSeparator_ = show;
  Changed("ShowSeparator");
}

void TNumEdit::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed("Alignment");
}

std::string TNumEdit::Mascara() const {
  std::string mascara = showSeparator_ ? ",0" : "0";
  if (decimals_ > 0) mascara += "." + std::string(static_cast<std::size_t>(decimals_), '0');
  return mascara;
}

double TNumEdit::Value() const {
  std::string texto = Trim(Text());
  if (texto.empty() || texto == Name()) return 0;
  return StrToFloat(StringReplace(texto, ".", "", rfReplaceAll));
}

void TNumEdit::SetValue(double value) { SetText(FormatFloat(Mascara(), value)); }

void TNumEdit::DefaultKeyPress(char32_t& key) {
  bool aceita = key < U' ' || (key >= U'0' && key <= U'9') || key == U'-' || (key == U',' && decimals_ > 0);
  if (!aceita) {
    key = 0;
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

void TNumEdit::DoExit() {
  double valor = 0;
  std::string texto = StringReplace(Trim(Text()), ".", "", rfReplaceAll);
  if (!texto.empty() && TryStrToFloat(texto, valor)) SetValue(valor);
  TCustomEdit::DoExit();
}
