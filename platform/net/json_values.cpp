/*
 * Looks up a single field in a JSON text and converts date-times between ISO 8601 text and
 * TDateTime. The lookup reduces the text to ASCII, parses it and walks the tree until a name
 * matches, answering "" on failure. The date parser instead reads by fixed positions and throws
 * EConvertError for whatever does not fit.
 */
#include "platform/net/json_values.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>

namespace {

using json = nlohmann::ordered_json;

// Gives one '?' per multi-byte character, so the parser cannot fail on badly encoded bytes: "São"
// in UTF-8 (53 C3 A3 6F) becomes "S?o". C3 writes the mark and A3, following a non-ASCII byte, is
// skipped.
std::string SoAscii(const std::string& text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ascii += static_cast<char>(c);
    } else if (c >= 0xC0 || i == 0) {
      ascii += '?';  // the lead byte of a character stands for the whole character
    } else if ((static_cast<unsigned char>(text[i - 1]) & 0x80) == 0) {
      ascii += '?';  // a stray continuation byte
    }
  }
  return ascii;
}

// Strings come back without quotes, other values as JSON writes them: 12 as "12", null as "null".
std::string TextoValor(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Depth first in document order, so a match inside an earlier object wins over a later one at the
// outer level. Arrays are searched only through their first element, and a name whose value is an
// object or array is itself never matched.
std::optional<std::string> Procura(const json& objeto, const std::string& nome) {
  for (const auto& [chave, valor] : objeto.items()) {
    if (valor.is_object()) {
      if (auto achado = Procura(valor, nome)) return achado;
    } else if (valor.is_array()) {
      if (!valor.empty() && valor.front().is_object())
        if (auto achado = Procura(valor.front(), nome)) return achado;
    } else if (SameText(Trim(chave), nome)) {
      return TextoValor(valor);
    }
  }
  return std::nullopt;
}

// The length check comes first, so callers may pass a position past the end. On failure value may
// hold a partial number.
bool Digitos(const std::string& text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

[[noreturn]] void Invalida(const std::string& text) {
  throw EConvertError("'" + text + "' não é uma data e hora válida");
}

}  // namespace

std::string getCamposJsonString(const std::string& json_text, const std::string& value) {
  try {
    const json documento = json::parse(SoAscii(json_text));
    // Field names exist only in objects; a top-level array or plain value counts as not found.
    if (!documento.is_object()) return "";
    return Procura(documento, value).value_or("");
  } catch (const json::exception&) {
    return "";
  }
}

TDateTime IsoParaDataHoraUtc(const std::string& text) {
  int ano, mes, dia, hora = 0, minuto = 0, segundo = 0, milesimo = 0;
  if (!Digitos(text, 0, 4, ano) || text.size() < 10 || text[4] != '-' || !Digitos(text, 5, 2, mes) || text[7] != '-' ||
      !Digitos(text, 8, 2, dia))
    Invalida(text);
  std::size_t pos = 10;
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
    if (!Digitos(text, pos + 1, 2, hora) || text.size() < pos + 6 || text[pos + 3] != ':' ||
        !Digitos(text, pos + 4, 2, minuto))
      Invalida(text);
    pos += 6;
    if (pos < text.size() && text[pos] == ':') {
      if (!Digitos(text, pos + 1, 2, segundo)) Invalida(text);
      pos += 3;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int casas = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // Digits after the third are read but dropped without rounding: ".123456" gives 123. The
          // loop below scales short fractions, so ".5" gives 500.
          if (casas < 3) milesimo = milesimo * 10 + (text[pos] - '0');
          ++casas;
          ++pos;
        }
        if (casas == 0) Invalida(text);
        for (int i = casas; i < 3; ++i) milesimo *= 10;
      }
    }
  }
  int deslocamento = 0;  // minutes east of UTC
  // Text that ends here without a zone is taken as UTC already.
  if (pos < text.size()) {
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
    } else if ((text[pos] == '+' || text[pos] == '-') && text.size() == pos + 6 && text[pos + 3] == ':') {
      int h, m;
      if (!Digitos(text, pos + 1, 2, h) || !Digitos(text, pos + 4, 2, m) || h > 14 || m > 59) Invalida(text);
      // "-03:00" gives -180; the return subtracts the offset, so a zone west of UTC moves the time
      // later.
      deslocamento = (h * 60 + m) * (text[pos] == '-' ? -1 : 1);
    } else {
      Invalida(text);
    }
  }
  // Digitos checks only for digits, so ranges are checked here; 24:00 and a leap second of 60 are
  // refused.
  if (hora > 23 || minuto > 59 || segundo > 59) Invalida(text);
  TDateTime data;
  if (!TryEncodeDate(ano, mes, dia, data)) Invalida(text);
  return data + EncodeTime(hora, minuto, segundo, milesimo) - deslocamento / MinsPerDay;
}

// Appends "Z" without converting anything, so the value must already be in UTC.
std::string DataHoraIsoMarcadaUtc(TDateTime value) {
  int ano, mes, dia, hora, minuto, segundo, milesimo;
  DecodeDateTime(value, ano, mes, dia, hora, minuto, segundo, milesimo);
  char texto[40];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", ano, mes, dia, hora, minuto, segundo,
                milesimo);
  return texto;
}
