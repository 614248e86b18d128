#pragma once
// Saving a changed document as close to its source as the changes allow: whatever was not
// changed is copied from the source as it stands (line breaks, character references,
// empty-element forms, quoting), and only what changed is written anew.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/xml/pointer_table.h"

namespace xml_save {

// What changed about a node since the document was loaded.
enum TEdit : unsigned char {
  kTagEdited = 1,       // an element's attributes
  kChildrenEdited = 2,  // which children an element (or the document) has
  kValueEdited = 4,     // a text, comment or CDATA node's value
};

// The document over `source` (the UTF-8 text it was parsed from, positions as the parser
// kept them) with the edits applied; false when the document element has no place in the
// source (a document made from nothing).
bool Write(const pugi::xml_document& dom, std::string_view source, const TPointerTable<unsigned char>& edits,
           std::string& out);

}  // namespace xml_save
