/*
 * Loads XML into a pugixml tree and refuses, with EDOMParseError, sources that break rules the
 * parser lets pass. Load drives the work: EncodingOf decides how the bytes are read,
 * CheckCharacters goes over the UTF-8 text before parsing, pugixml builds the tree, and CheckTree
 * and CheckAttributes then judge the result. The TScan made by the character pass tells the
 * attribute pass where to look, so both must be given the same text. Failures carry a byte offset
 * into that text, which Fail turns into a line number.
 */
#include "platform/xml/load_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/xml/errors.h"

namespace xml_load {

namespace {

bool EqualsFolded(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past a shorter b. Only A to Z are folded, whatever the locale.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// The value of encoding="..." in the declaration at the start of the text, if any.
std::string_view DeclaredEncoding(std::string_view source) {
  if (source.substr(0, 5) != "<?xml") return {};
  const std::size_t end = source.find("?>");
  // When "?>" is missing, end is npos and the whole text is searched.
  const std::string_view declaration = source.substr(0, end);
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at = declaration.find_first_of("\"'", at);
  if (at == std::string_view::npos) return {};
  // The value ends at the same kind of quote that opened it. The view returned points into source,
  // so source must outlive it.
  const std::size_t close = declaration.find(declaration[at], at + 1);
  if (close == std::string_view::npos) return {};
  return declaration.substr(at + 1, close - at - 1);
}

// Surrogates, U+FFFE, U+FFFF and values past U+10FFFF fall outside these ranges. Reference relies
// on that when it answers 0x110000 for a number that is too large.
bool Allowed(std::uint32_t c) {
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

std::string Hex(std::uint32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// The character a reference at `at` ("&#...;") stands for; npos when it is not one.
std::uint32_t Reference(std::string_view text, std::size_t at, std::size_t& length) {
  std::size_t i = at + 2;
  const bool hex = i < text.size() && text[i] == 'x';
  if (hex) ++i;
  std::uint64_t value = 0;
  const std::size_t digits_start = i;
  // With twelve digits at most, value stays below 16^12, that is 2^48, so the 64-bit sum cannot
  // overflow.
  for (; i < text.size() && i - digits_start < 12; ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      break;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
  }
  // length is set only after this test, so a caller may read it only when the answer is not
  // UINT32_MAX.
  if (i == digits_start || i >= text.size() || text[i] != ';') return UINT32_MAX;
  length = i + 1 - at;
  // "&#x1F;" answers 31 with length 6, and Allowed refuses 31. "&#1114112;" is one past U+10FFFF
  // and answers 0x110000, refused as well.
  return value > 0x10FFFF ? 0x110000 : static_cast<std::uint32_t>(value);
}

}  // namespace

TEncoding EncodingOf(std::string_view source) {
  // Past the end this gives 0x100, which no byte equals, so the tests below need no length checks
  // for short or empty sources.
  const auto byte = [&](std::size_t i) { return i < source.size() ? static_cast<unsigned char>(source[i]) : 0x100u; };
  if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return TEncoding::Utf8;
  // 0xFE and 0xFF start UTF-16 byte order marks and never occur in UTF-8. A zero byte in the first
  // two positions shows text in wider units without a mark. This must be settled before the
  // declaration is read, since DeclaredEncoding compares single bytes.
  if (byte(0) == 0xFE || byte(0) == 0xFF || byte(0) == 0 || (byte(0) == '<' && byte(1) == 0)) return TEncoding::Other;
  const std::string_view declared = DeclaredEncoding(source);
  for (std::string_view latin1 : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "latin1", "latin-1"})
    if (EqualsFolded(declared, latin1)) return TEncoding::Latin1;
  return TEncoding::Utf8;
}

// Each byte is its own code point, so one from 0x80 up becomes exactly two bytes: 0xE9 gives 0xC0
// | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. The extra eighth reserved is only a first guess; the string
// grows when more is needed.
std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() + latin1.size() / 8);
  for (char ch : latin1) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Expects well-formed UTF-8: the length of a sequence is taken from its lead byte without checking
// it.
std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += utf8[i++];
      continue;
    }
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
    // four bytes. For E2 82 AC, code goes 2, 130, 8364, which is above 0xFF and is written as
    // "&#8364;".
    std::uint32_t code = c & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (code <= 0xFF)
      out += static_cast<char>(code);
    else
      out += "&#" + std::to_string(code) + ";";
  }
  return out;
}

std::size_t LineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 +
         static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// An empty text means the positions are unknown, so the message then names no line.
void Fail(std::string_view text, std::size_t offset, std::string_view reason) {
  std::string message = "XML inválido";
  if (!text.empty()) message += " na linha " + std::to_string(LineAt(text, offset));
  message += ": ";
  message += reason;
  throw EDOMParseError(message);
}

// Goes over the text once, validating every sequence and noting for CheckAttributes where the '='
// stand. It stops at the first failure.
TScan CheckCharacters(std::string_view text) {
  constexpr std::size_t kMaxEquals = 1 << 16;
  TScan scan;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  // The position of the first '<' after any byte order mark and whitespace, when the text starts
  // with one. A "<?" there is the declaration and does not count as markup.
  const std::size_t declaration = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  std::size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    // Sixteen bytes at a time while none is at or above 0x80, a control character other
    // than a tab or a line break, or one of "&=!?".
    while (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const auto is = [&](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
      // The bytes are compared as signed, so 0x80 to 0xFF are negative and land in low together
      // with the control characters. One comparison thus covers both groups.
      const __m128i low = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20));  // signed: bytes from 0x80 too
      const __m128i breaks = _mm_or_si128(is('\n'), _mm_or_si128(is('\r'), is('\t')));
      const __m128i marks = _mm_or_si128(_mm_or_si128(is('&'), is('=')), _mm_or_si128(is('!'), is('?')));
      const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(breaks, low), marks));
      if (mask != 0) {
        // The lowest set bit is the first byte that needs a look, and the bytes before it are
        // passed over. The code below handles that one character, then the outer loop comes back
        // to blocks of sixteen. A tail shorter than sixteen goes byte by byte.
        i += static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        break;
      }
      i += 16;
    }
    if (i >= n) break;
#endif
    const unsigned c = p[i];
    if (c < 0x80) {
      switch (c) {
        case '\t':
        case '\n':
        case '\r': break;
        case '=':
          // Once markup is set the positions are no longer used, so none are kept.
          if (scan.markup) break;
          if (scan.equals.size() < kMaxEquals) {
            scan.equals.push_back(i);
          } else {  // too many to note: the attribute check reads every tag instead
            scan.markup = true;
            scan.equals = {};
          }
          break;
        case '!':
        case '?':
          // In "<?xml version="1.0"?><a/>" the first '?' follows the '<' at declaration and the
          // second follows a quote, so neither sets markup. A "<!" sets it anywhere.
          if (i > 0 && p[i - 1] == '<' && (c == '!' || i - 1 != declaration)) {
            scan.markup = true;
            scan.equals = {};
          }
          break;
        case '&':
          if (i + 1 < n && p[i + 1] == '#') {
            std::size_t length = 0;
            const std::uint32_t code = Reference(text, i, length);
            if (code != UINT32_MAX && !Allowed(code))
              Fail(text, i, "referência a caractere não permitido (" + std::string(text.substr(i, length)) + ")");
          }
          break;
        default:
          if (c < 0x20) Fail(text, i, "caractere não permitido (" + Hex(c) + ")");
      }
      ++i;
      continue;
    }
    std::size_t length;
    std::uint32_t code, minimum;
    if ((c & 0xE0) == 0xC0) {
      length = 2;
      code = c & 0x1F;
      minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = c & 0x0F;
      minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = c & 0x07;
      minimum = 0x10000;
    } else
      Fail(text, i, "texto que não é UTF-8 válido");
    // Tested before the continuation bytes are read, so a sequence cut off at the end fails
    // instead of reading past the text.
    if (i + length > n) Fail(text, i, "texto que não é UTF-8 válido");
    for (std::size_t k = 1; k < length; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) Fail(text, i, "texto que não é UTF-8 válido");
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    // minimum catches overlong forms: C0 80 decodes to 0, below 0x80. ED A0 80 decodes to 0xD800,
    // a surrogate, and F5 or higher leads go past 0x10FFFF.
    if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      Fail(text, i, "texto que não é UTF-8 válido");
    if (!Allowed(code)) Fail(text, i, "caractere não permitido (" + Hex(code) + ")");
    i += length;
  }
  return scan;
}

void FailParse(std::string_view text, const pugi::xml_parse_result& result) {
  struct TReason {
    pugi::xml_parse_status status;
    const char* text;
  };
  static constexpr TReason kReasons[] = {
      {pugi::status_out_of_memory, "memória insuficiente"},
      {pugi::status_unrecognized_tag, "marcação não reconhecida"},
      {pugi::status_bad_pi, "instrução de processamento malformada"},
      {pugi::status_bad_comment, "comentário malformado"},
      {pugi::status_bad_cdata, "seção CDATA malformada"},
      {pugi::status_bad_doctype, "declaração de tipo de documento malformada"},
      {pugi::status_bad_pcdata, "texto malformado"},
      {pugi::status_bad_start_element, "marca de abertura malformada"},
      {pugi::status_bad_attribute, "atributo malformado"},
      {pugi::status_bad_end_element, "marca de fechamento malformada"},
      {pugi::status_end_element_mismatch, "marca de fechamento que não corresponde à de abertura"},
      {pugi::status_no_document_element, "documento sem elemento raiz"},
  };
  // The parser's own wording stands for any status the table does not list.
  std::string reason = result.description();
  for (const TReason& r : kReasons)
    if (r.status == result.status) reason = r.text;
  Fail(text, static_cast<std::size_t>(result.offset), reason);
}

namespace {

void FailTwice(std::string_view text, std::size_t offset, std::string_view name, std::string_view element) {
  Fail(text, offset, "atributo \"" + std::string(name) + "\" repetido em <" + std::string(element) + ">");
}

// Names are compared as written, prefix included. Up to 16 names take at most 120 comparisons and
// no allocation; beyond that a set keeps the cost from growing with the square of the count.
template <class Names>
void CheckNamesOnce(const Names& names, std::string_view text, std::size_t offset, std::string_view element) {
  if (names.size() <= 16) {
    for (std::size_t a = 0; a < names.size(); ++a)
      for (std::size_t b = a + 1; b < names.size(); ++b)
        if (names[a] == names[b]) FailTwice(text, offset, names[a], element);
    return;
  }
  std::unordered_set<std::string_view> seen;
  for (std::string_view name : names)
    if (!seen.insert(name).second) FailTwice(text, offset, name, element);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

namespace {

// Reads the start tag at `at` ('<' and a name), keeping its attribute names; answers where
// the tag ends.
std::size_t ReadStartTag(std::string_view text, std::size_t at, std::vector<std::string_view>& names) {
  const std::size_t n = text.size();
  std::size_t i = at + 1;
  while (i < n && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/') ++i;
  names.clear();
  for (;;) {
    while (i < n && IsSpace(text[i])) ++i;
    if (i >= n || text[i] == '>' || text[i] == '/' || text[i] == '<') break;
    const std::size_t attribute = i;
    while (i < n && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
    // The names are views into text, so they stay valid only as long as it does.
    names.push_back(text.substr(attribute, i - attribute));
    while (i < n && text[i] != '"' && text[i] != '\'' && text[i] != '>' && text[i] != '<') ++i;
    if (i >= n || (text[i] != '"' && text[i] != '\'')) break;  // malformed: the parser says so
    const std::size_t close = text.find(text[i], i + 1);
    // Jumping past the closing quote keeps a '>' or '/' inside a value from ending the tag. In <a
    // x="1>2" y="3"> both x and y are read.
    i = close == std::string_view::npos ? n : close + 1;
  }
  if (names.size() > 1) {
    std::size_t end = at + 1;
    while (end < n && !IsSpace(text[end]) && text[end] != '>' && text[end] != '/') ++end;
    CheckNamesOnce(names, text, at, text.substr(at + 1, end - at - 1));
  }
  return i;
}

}  // namespace

void CheckAttributes(std::string_view text, const TScan& scan) {
  std::vector<std::string_view> names;
  const std::size_t n = text.size();
  const auto skip_to = [&](std::size_t from, std::string_view end) {
    const std::size_t found = text.find(end, from);
    return found == std::string_view::npos ? n : found + end.size();
  };
  // Without comments, CDATA sections, a document type or processing instructions past the
  // declaration, every '<' before an '=' opens a tag: only the tags around an '=' are read.
  // Each byte is passed over a bounded number of times, however many '=' the text holds.
  if (!scan.markup) {
    std::size_t done = 0;  // checked up to here
    for (std::size_t eq : scan.equals) {
      // For <a x="1" y="2">k=v</a> the '=' stand at 4, 10 and 16. The first reads the tag and
      // moves done to 14, the second is skipped, and the third finds only the tag already read, so
      // done moves to the '<' at 18.
      if (eq < done) continue;
      const std::size_t tag = text.rfind('<', eq);
      if (tag != std::string_view::npos && tag >= done && tag + 1 < n && text[tag + 1] != '/') {
        done = text[tag + 1] == '?' ? skip_to(tag, "?>") : ReadStartTag(text, tag, names);
        if (eq < done) continue;
      }
      // The '=' stands in text, and so does everything up to the next tag.
      done = std::max(done, std::min(text.find('<', eq), n));
    }
    return;
  }
  for (std::size_t i = text.find('<'); i < n; i = i < n ? text.find('<', i) : n) {
    const std::size_t tag = i++;
    if (i >= n) break;
    const char first = text[i];
    if (first == '/') continue;
    if (first == '?') {
      i = skip_to(i, "?>");
      continue;
    }
    if (first == '!') {
      if (text.substr(i, 3) == "!--") {
        // The search starts after "!--", so the opening dashes cannot serve as part of the closing
        // "-->".
        i = skip_to(i + 3, "-->");
      } else if (text.substr(i, 8) == "![CDATA[") {
        i = skip_to(i + 8, "]]>");
      } else {  // a document type, with its internal subset
        // A '[' before the first '>' means an internal subset, whose declarations have '>' of
        // their own. In <!DOCTYPE a [<!ENTITY b "c">]> the skip goes to the ']' first and then to
        // the '>' after it.
        const std::size_t close = text.find('>', i);
        const std::size_t subset = text.find('[', i);
        i = subset < close ? skip_to(skip_to(subset, "]"), ">") : (close == std::string_view::npos ? n : close + 1);
      }
      continue;
    }
    i = ReadStartTag(text, tag, names);
  }
}

namespace {

// pugixml answers a negative offset when it has none, which becomes 0 here. For elements, comments
// and instructions the offset is that of the name or value, after the '<'; callers search
// backwards for the bracket.
std::size_t At(pugi::xml_node node) {
  const std::ptrdiff_t offset = node.offset_debug();
  return offset > 0 ? static_cast<std::size_t>(offset) : 0;
}

bool Blank(std::string_view text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < text.size(); ++i)
    if (!IsSpace(text[i])) return false;
  return true;
}

// Where the root element's text ends. Past it the parser turned every '<' into a node of its
// own, so the last '<' before the first of those (or before the end) opens the root's end
// tag; a root without children ends with its start tag or the end tag right after it.
std::size_t RootEnd(pugi::xml_node root, std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i;
  if (!root.first_child()) {
    i = At(root);
    while (i < n && text[i] != '>') {
      // A '>' inside a quoted attribute value does not end the start tag.
      if (text[i] == '"' || text[i] == '\'') {
        const std::size_t close = text.find(text[i], i + 1);
        i = close == std::string_view::npos ? n : close + 1;
      } else {
        ++i;
      }
    }
    if (i >= n) return n;
    if (text[i - 1] == '/') return i + 1;
    i = text.find("</", i);
  } else {
    const pugi::xml_node next = root.next_sibling();
    // In <a><b/></a><!--x--> the comment's value is at 15 and its '<' at 11, so limit is 11. The
    // last '<' before that is at 7, its '>' at 10, and the root ends at 11.
    const std::size_t limit = next ? text.rfind('<', At(next)) : n;
    i = limit == 0 || limit == std::string_view::npos ? std::string_view::npos : text.rfind('<', limit - 1);
  }
  if (i == std::string_view::npos) return n;
  const std::size_t close = text.find('>', i);
  return close == std::string_view::npos ? n : close + 1;
}

}  // namespace

void CheckTree(const pugi::xml_document& dom, std::string_view text) {
  const auto at = [&](pugi::xml_node node) { return At(node); };
  bool root = false;
  for (pugi::xml_node top = dom.first_child(); top; top = top.next_sibling()) {
    if (top.type() != pugi::node_element) continue;
    if (root) Fail(text, at(top), "mais de um elemento raiz (<" + std::string(top.name()) + ">)");
    root = true;
  }
  if (const pugi::xml_node element = dom.document_element()) {
    const auto after = [&](std::size_t offset) { Fail(text, offset, "texto após o elemento raiz"); };
    std::size_t end = text.empty() ? 0 : RootEnd(element, text);
    // end marks how far the text is accounted for. Each comment or instruction must be separated
    // from it by whitespace alone, and then moves it past its own closing mark.
    for (pugi::xml_node n = element.next_sibling(); n; n = n.next_sibling()) {
      const bool kept = n.type() == pugi::node_comment || n.type() == pugi::node_pi;
      if (text.empty()) {
        if (!kept) after(0);
        continue;
      }
      const std::size_t start = std::min(text.rfind('<', at(n)), text.size());
      if (!kept || !Blank(text, end, start)) after(end);
      const std::size_t close = n.type() == pugi::node_comment ? text.find("-->", at(n)) : text.find("?>", at(n));
      end = close == std::string_view::npos ? text.size() : close + (n.type() == pugi::node_comment ? 3 : 2);
    }
    // pugixml can drop plain text outside the root without a node or an error, so only the text
    // shows it. For <a/>x the root ends at 4 and the x left over fails.
    if (!text.empty() && !Blank(text, end, text.size())) after(end);
  }
  if (!text.empty()) return;  // CheckAttributes saw to the attributes
  std::vector<std::string_view> names;
  // Walks the tree without recursion, so deep nesting cannot exhaust the stack: down to the first
  // child, else to the next sibling, climbing while there is none. Climbing past the document node
  // leaves n null and ends the loop.
  for (pugi::xml_node n = dom.document_element(); n;) {
    names.clear();
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) names.push_back(a.name());
    if (names.size() > 1) CheckNamesOnce(names, text, 0, n.name());
    if (pugi::xml_node child = n.first_child()) {
      n = child;
      continue;
    }
    while (n && !n.next_sibling()) n = n.parent();
    if (n) n = n.next_sibling();
  }
}

pugi::xml_encoding Load(pugi::xml_document& dom, std::string_view source, unsigned options, std::string& converted) {
  converted.clear();
  const TEncoding encoding = EncodingOf(source);
  // Text in UTF-8 or ISO-8859-1 is parsed as UTF-8 text of its own, so that the parser's
  // positions are positions in it; other encodings the parser converts.
  if (encoding == TEncoding::Latin1) converted = Latin1ToUtf8(source);
  const bool own = encoding != TEncoding::Other;
  // text may point into converted, so converted must not change until the checks are done.
  const std::string_view text = !own ? std::string_view() : converted.empty() ? source : std::string_view(converted);
  // Runs before the parse, so bad characters are reported first and dom still holds its earlier
  // content when this throws.
  const TScan scan = own ? CheckCharacters(text) : TScan();
  // The encoding is given outright because converted text still carries its ISO-8859-1
  // declaration, which automatic detection could follow and decode a second time.
  const pugi::xml_parse_result result =
      own ? dom.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)
          : dom.load_buffer(source.data(), source.size(), options, pugi::encoding_auto);
  if (!result) FailParse(text, result);
  // From here on dom holds the new tree, and a throw from either check leaves it there.
  // CheckAttributes comes after the parse because it reads tags on the assumption that they are
  // well formed.
  CheckTree(dom, text);
  if (own) CheckAttributes(text, scan);
  // An ISO-8859-1 source answers UTF-8 here, since that is what was parsed; a non-empty converted
  // tells the two apart.
  return result.encoding;
}

}  // namespace xml_load
