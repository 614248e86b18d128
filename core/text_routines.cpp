/*
 * Implements the module's text routines on UTF-8 strings. Those that replace accented or arbitrary
 * characters walk the text by code point and copy unmatched characters byte for byte; those that
 * look only for ASCII characters scan plain bytes. The accent table is turned into a map on first
 * use, which later calls share.
 */
#include "core/text_routines.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// RemoveAcentos: every character of `de` becomes `para`.
struct Troca {
  // Several characters run together, some of more than one byte, so the text has to be walked as
  // UTF-8 and not indexed.
  std::string_view de;
  char para;
};

constexpr Troca Trocas[] = {
    {"ÀÁÂÃÄÅÆ", 'A'},
    {"Ç", 'C'},
    {"ÈÉÊË", 'E'},
    {"¡ÌÍÎÏ", 'I'},
    {"Ð", 'D'},
    {"Ñ", 'N'},
    {"ÒÓÔÕÖØ", 'O'},
    {"ÙÚÛÜ", 'U'},
    {"ÝŸ", 'Y'},
    {"ß", 'b'},
    {"¦ªàáâãäåæ", 'a'},
    {"¢ç", 'c'},
    {"èéêë", 'e'},
    {"ìíîï", 'i'},
    {"ñ", 'n'},
    {"§°ºòóôõöø", 'o'},
    {"µùúûü", 'u'},
    {"¥ýÿ", 'y'},
    {"²", '2'},
    {"³", '3'},
    {"Œ", 'R'},
    {"œŠ", 'S'},
    {"Ž", 'Z'},
    {"ž", 'z'},
    {"ƒ", 'f'},
    // Quotes and signs without a plain letter become blanks.
    {"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D\u2020\u2021", ' '},
};

// Built at the first call and then only read; initialisation of a local static is thread-safe. A
// character listed in two rows would keep the first row's letter, since emplace does not
// overwrite.
const std::unordered_map<char32_t, char>& MapaAcentos() {
  static const auto mapa = [] {
    std::unordered_map<char32_t, char> m;
    for (const Troca& t : Trocas) ForEachUtf8(t.de, [&](TUtf8Char c) { m.emplace(c.code, t.para); });
    return m;
  }();
  return mapa;
}

constexpr std::array<const char*, 12> Meses = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                               "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

}  // namespace

// For "1.234,56" in a field of 10, 10 - 8 gives two blanks. A count of zero or less adds none.
std::string CompletaEsquerda(const std::string& Texto, int Tamanho) {
  return StringOfChar(' ', Tamanho - Length(Texto)) + Trim(Texto);
}

std::string JuntaLinhas(const std::string& Texto) {
  std::string result;
  std::size_t start = 0;
  while (start < Texto.size()) {
    std::size_t end = Texto.find_first_of("\r\n", start);
    if (end == std::string::npos) end = Texto.size();
    result += Trim(std::string_view(Texto).substr(start, end - start)) + ' ';
    // CR LF is one break; a lone CR or LF is one too.
    if (end < Texto.size() && Texto[end] == '\r' && end + 1 < Texto.size() && Texto[end + 1] == '\n') ++end;
    start = end + 1;
  }
  // Removes the blank after the last line and those left by empty lines at either end.
  return Trim(result);
}

std::string RemoveAcentos(const std::string& Texto) {
  const auto& mapa = MapaAcentos();
  std::string result;
  // Enough for the whole result, as a replacement is one byte and never longer than its character.
  result.reserve(Texto.size());
  ForEachUtf8(Texto, [&](TUtf8Char c) {
    const auto found = mapa.find(c.code);
    if (found != mapa.end())
      result += found->second;
    else
      result += c.bytes;
  });
  return result;
}

std::string SubstituiTexto(const std::string& Texto, const std::string& Procura, const std::string& Substituto) {
  return StringReplace(Texto, Procura, Substituto, rfReplaceAll);
}

std::string TrocaCaractere(const std::string& Texto, char32_t De, char32_t Para) {
  std::string result;
  result.reserve(Texto.size());
  ForEachUtf8(Texto, [&](TUtf8Char c) {
    if (c.code == De)
      AppendUtf8(result, Para);
    else
      result += c.bytes;
  });
  return result;
}

std::string ApenasDigitos(const std::string& Texto) {
  std::string result;
  for (const char c : Texto)
    if (c >= '0' && c <= '9') result += c;
  return result;
}

std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade) {
  const int length = Length(Texto);
  if (Posicao < 1 || Posicao > length || Quantidade <= 0) return Texto;
  // Limits the count before it is added to Posicao, which could overflow: with six characters,
  // position 6 and 2147483647 it becomes 1.
  if (Quantidade > length - Posicao + 1) Quantidade = length - Posicao + 1;
  return Copy(Texto, 1, Posicao - 1) + Copy(Texto, Posicao + Quantidade, length);
}

std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitador) {
  std::string texto;
  for (const char c : Texto)
    if (c != '\r' && c != '\n') texto += c;
  // Tested after the breaks are dropped, so a text of breaks alone gives no items either.
  if (texto.empty()) return {};
  // An empty delimiter would be found at start each time without moving it, and the loop would not
  // end.
  if (Delimitador.empty()) return {texto};
  std::vector<std::string> result;
  std::size_t start = 0;
  while (true) {
    const std::size_t found = texto.find(Delimitador, start);
    if (found == std::string::npos) break;
    result.push_back(texto.substr(start, found - start));
    start = found + Delimitador.size();
  }
  // The rest after the last delimiter is an item even when empty: "a|" gives "a" and "".
  result.push_back(texto.substr(start));
  return result;
}

std::string NomeArquivoValido(const std::string& Texto) {
  std::string result = Texto;
  // Replacing single bytes keeps the UTF-8 intact, because bytes of multi-byte characters never
  // equal an ASCII one.
  for (char& c : result)
    if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '-';
  return result;
}

std::string NomeMes(int Mes) {
  if (Mes < 1 || Mes > 12) throw Exception("Mês inválido: " + std::to_string(Mes));
  return Meses[static_cast<std::size_t>(Mes - 1)];
}
