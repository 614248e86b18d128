#pragma once
// What a document must be beyond what pugixml checks when it parses: text in its declared
// encoding, characters XML allows, one root, attributes named once. A supplier's file that
// breaks one of these fails to load with EDOMParseError naming the line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace xml_load {

// How the source's bytes are read: UTF-8 (declared so, or nothing declared), ISO-8859-1, or
// another encoding pugixml works out from a byte order mark (UTF-16, UTF-32).
enum class TEncoding { Utf8, Latin1, Other };

TEncoding EncodingOf(std::string_view source);

std::string Latin1ToUtf8(std::string_view latin1);
// Characters beyond ISO-8859-1 become character references.
std::string Utf8ToLatin1(std::string_view utf8);

// The 1-based line of a position of the text.
std::size_t LineAt(std::string_view text, std::size_t offset);

[[noreturn]] void Fail(std::string_view text, std::size_t offset, std::string_view reason);

// What the character check saw on its way for the attribute check: whether the text holds
// markup other than elements (comments, CDATA, a document type, instructions past the
// declaration; or so many '=' that noting them costs more than reading every tag) and, if
// not, where each '=' stands.
struct TScan {
  bool markup = false;
  std::vector<std::size_t> equals;
};

// Well-formed UTF-8 holding only characters XML allows, raw or as character references.
// A reference is checked wherever it stands, comments and CDATA sections included.
TScan CheckCharacters(std::string_view utf8);

// No attribute given twice in a start tag of the text (a document that parses).
void CheckAttributes(std::string_view utf8, const TScan& scan);

// The parser's own failure, in the same words as the checks above.
[[noreturn]] void FailParse(std::string_view text, const pugi::xml_parse_result& result);

// One root element, and after it nothing but comments, processing instructions and
// whitespace. `text` is what was parsed; when it is empty (the parser converted the source)
// no line is named, the attributes are checked here on the tree, and of what follows the root
// only what the parser kept is seen.
void CheckTree(const pugi::xml_document& dom, std::string_view text);

// Parses a whole source with every check above, as the DOM and the SOAP replies load it.
// `converted` gets the UTF-8 text of an ISO-8859-1 source (the parser's positions are
// positions in it) and is cleared otherwise. `options` should keep comments and processing
// instructions (what follows the root is read from them). Answers the encoding the parser saw.
pugi::xml_encoding Load(pugi::xml_document& dom, std::string_view source, unsigned options, std::string& converted);

}  // namespace xml_load
