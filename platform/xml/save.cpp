/*
 * Writes an edited pugixml document over the text it was parsed from, copying unchanged stretches
 * and writing changed nodes anew. Write builds one TWriter per call, whose constructor turns the
 * edits table into the set of edited nodes and their ancestors before Document starts. Document
 * copies the text around the root and hands the root to Node. Node picks a path: a plain copy of a
 * source range, Element for a source element with an edit at or below it, or Made for a node to be
 * written anew. Element and Made recurse through Node, so copied and new parts can nest.
 */
#include "platform/xml/save.h"

#include <unordered_set>

#include "platform/xml/handles.h"

namespace xml_save {

namespace {

using xml_handles::Raw;

// Offsets reported by pugixml index straight into source_, so it must be the very text that was
// parsed. A change beneath an element with no table entry at or below it is lost, because that
// element is copied whole.
class TWriter {
public:
  TWriter(std::string_view source, const TPointerTable<unsigned char>& edits, std::string& out)
      : source_(source), edits_(edits), out_(out) {
    // Only the first line feed decides the style for the whole output. In "a\r\nb" it is found at
    // 2 and source[1] is '\r', so crlf_ becomes true; a line feed at 0 has nothing before it to
    // look at.
    const std::size_t line_feed = source.find('\n');
    crlf_ = line_feed != std::string_view::npos && line_feed > 0 && source[line_feed - 1] == '\r';
    // Any entry marks its node, whatever its bits, and this is the only way kChildrenEdited takes
    // effect. Each walk up stops at the first ancestor already in the set, since that one's own
    // ancestors are in it too. Keys must be live nodes, because the walk reads their parents.
    edits.ForEach([&](const void* node, unsigned char) {
      for (pugi::xml_node n = xml_handles::Node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
           n && touched_.insert(Raw(n)).second; n = n.parent()) {}
    });
  }

  bool Document(const pugi::xml_document& dom) {
    const pugi::xml_node root = dom.document_element();
    const std::ptrdiff_t at = TagStart(root);
    // A document without an element, or with a root made since loading, ends here before out has
    // received anything.
    if (at < 0) return false;
    // Around the document element nothing can change: the declaration, comments and line
    // breaks stand as loaded.
    const std::size_t start = static_cast<std::size_t>(at);
    out_.append(source_.substr(0, start));
    const std::size_t end = ElementEnd(start);
    Node(root);
    out_.append(source_.substr(end));
    return true;
  }

private:
  unsigned char EditsOf(pugi::xml_node node) const {
    const unsigned char* found = edits_.Find(Raw(node));
    return found != nullptr ? *found : 0;
  }

  // Where a node read from the source begins there ('<'), or -1 for a node made since.
  std::ptrdiff_t TagStart(pugi::xml_node node) const {
    // The offset is that of the name or, for text, comments and CDATA, of the value, so the length
    // of the opening is taken off: an element name at 11 gives 10, a comment value at 14 also
    // gives 10.
    const std::ptrdiff_t name = node.offset_debug();
    if (name <= 0) return -1;
    switch (node.type()) {
      case pugi::node_element: return source_[static_cast<std::size_t>(name) - 1] == '<' ? name - 1 : -1;
      case pugi::node_pi: return name >= 2 ? name - 2 : -1;
      case pugi::node_comment: return name >= 4 ? name - 4 : -1;
      case pugi::node_cdata: return name >= 9 ? name - 9 : -1;
      case pugi::node_pcdata: return name;
      default: return -1;
    }
  }

  // The '>' closing the tag that begins at `at`, past quoted attribute values.
  std::size_t TagClose(std::size_t at) const {
    // Only the quote character that opened a value closes it, so the '>' and the apostrophe in <a
    // b="it's>"> are both passed over.
    char quote = 0;
    for (std::size_t i = at + 1; i < source_.size(); ++i) {
      const char c = source_[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        return i;
      }
    }
    return source_.size();
  }

  std::size_t After(std::size_t at, std::string_view terminator) const {
    const std::size_t found = source_.find(terminator, at);
    return found == std::string_view::npos ? source_.size() : found + terminator.size();
  }

  // Where the element that begins at `at` ends in the source, its end tag included. The
  // source parsed, so tags pair up.
  std::size_t ElementEnd(std::size_t at) const {
    // For <a><b/></a> depth goes to 1 at <a>, stays 1 at <b/> and falls to 0 at </a>, giving 11. A
    // lone <a/> leaves depth at 0 and returns 4 at once.
    int depth = 0;
    for (std::size_t i = at; i < source_.size();) {
      if (source_[i] != '<') {
        i = source_.find('<', i);
        if (i == std::string_view::npos) break;
        continue;
      }
      const std::string_view rest = source_.substr(i);
      // Comments, CDATA sections and processing instructions are skipped whole, before the tag
      // tests, because a '<' or "</" inside them must not change depth.
      if (rest.starts_with("<!--")) {
        i = After(i + 4, "-->");
      } else if (rest.starts_with("<![CDATA[")) {
        i = After(i + 9, "]]>");
      } else if (rest.starts_with("<?")) {
        i = After(i + 2, "?>");
      } else if (rest.starts_with("</")) {
        i = TagClose(i) + 1;
        if (--depth == 0) return i;
      } else {
        const std::size_t close = TagClose(i);
        const bool empty = source_[close - 1] == '/';
        i = close + 1;
        if (!empty) ++depth;
        if (depth == 0) return i;
      }
    }
    return source_.size();
  }

  void Node(pugi::xml_node node) {
    const std::ptrdiff_t at = TagStart(node);
    if (at < 0) {
      Made(node);
      return;
    }
    const auto start = static_cast<std::size_t>(at);
    switch (node.type()) {
      case pugi::node_element:
        // An untouched element is copied without visiting its children, which keeps its inner text
        // exactly as loaded.
        if (touched_.count(Raw(node)) == 0)
          out_.append(source_.substr(start, ElementEnd(start) - start));
        else
          Element(node, start);
        return;
      case pugi::node_pcdata:
        // The offset alone cannot show that a value is unchanged: pugixml may write a short new
        // value into the parsed buffer, leaving the offset as it was. The edit bit settles it.
        if ((EditsOf(node) & kValueEdited) != 0) return Made(node);
        // A literal '<' cannot occur in XML text, so the next one marks the end of this run, with
        // its character references kept unread.
        out_.append(source_.substr(start, source_.find('<', start) - start));
        return;
      case pugi::node_cdata:
      case pugi::node_comment:
      case pugi::node_pi: {
        if ((EditsOf(node) & kValueEdited) != 0) return Made(node);
        const std::string_view end = node.type() == pugi::node_cdata     ? "]]>"
                                     : node.type() == pugi::node_comment ? "-->"
                                                                         : "?>";
        const std::size_t stop = After(start + 2, end);
        out_.append(source_.substr(start, stop - start));
        return;
      }
      default: Made(node);
    }
  }

  // An element read from the source that changed, or holds something that did.
  void Element(pugi::xml_node element, std::size_t start) {
    const std::size_t close = TagClose(start);
    const bool was_empty = source_[close - 1] == '/';
    if ((EditsOf(element) & kTagEdited) != 0) {
      out_ += '<';
      out_ += element.name();
      Attributes(element);
    } else {
      // The copy stops before ">" or "/>", since the children may have come or gone. From <a
      // x='1'/> it takes <a x='1' and the code below adds the fitting end.
      out_.append(source_.substr(start, (was_empty ? close - 1 : close) - start));
    }
    // A childless element keeps the form it was loaded in: <a/> stays so, while <a>x</a> that lost
    // its text becomes <a></a>.
    if (!element.first_child()) {
      if (was_empty) {
        out_ += "/>";
      } else {
        out_ += "></";
        out_ += element.name();
        out_ += '>';
      }
      return;
    }
    out_ += '>';
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) Node(child);
    out_ += "</";
    out_ += element.name();
    out_ += '>';
  }

  // Values are put in double quotes whatever the source used, which is why Escaped must replace
  // '"' when its second argument is true.
  void Attributes(pugi::xml_node element) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      out_ += ' ';
      out_ += a.name();
      out_ += "=\"";
      Escaped(a.value(), true);
      out_ += '"';
    }
  }

  // A node made or changed since loading, and everything beneath it.
  void Made(pugi::xml_node node) {
    switch (node.type()) {
      case pugi::node_element:
        out_ += '<';
        out_ += node.name();
        Attributes(node);
        if (!node.first_child()) {
          out_ += "/>";
          return;
        }
        out_ += '>';
        // Children go through Node rather than Made, so one that still has a place in the source
        // is copied from there.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) Node(child);
        out_ += "</";
        out_ += node.name();
        out_ += '>';
        return;
      case pugi::node_pcdata: Escaped(node.value(), false); return;
      case pugi::node_cdata: {
        // "]]>" cannot stand inside a section: it is split across two.
        std::string_view value = node.value();
        out_ += "<![CDATA[";
        // The cut falls between "]]" and ">". The value a]]>b gives <![CDATA[a]]]]><![CDATA[>b]]>,
        // and the remainder starts at '>', so the same match is not found twice.
        for (std::size_t at; (at = value.find("]]>")) != std::string_view::npos; value.remove_prefix(at + 2))
          out_.append(value.substr(0, at + 2)).append("]]><![CDATA[");
        out_.append(value).append("]]>");
        return;
      }
      case pugi::node_comment: out_.append("<!--").append(node.value()).append("-->"); return;
      case pugi::node_pi:
        out_.append("<?").append(node.name());
        if (*node.value() != '\0') out_.append(" ").append(node.value());
        out_.append("?>");
        return;
      // Other node types, such as a declaration or document type, write nothing.
      default: return;
    }
  }

  // Text as the markup needs it. A line break in text follows the source's line breaks; a
  // carriage return alone, and in attributes every line break and tab, is kept as a
  // character reference, since reading would otherwise normalise it away.
  void Escaped(const char* text, bool attribute) {
    for (const char* p = text; *p != '\0'; ++p) {
      const char c = *p;
      switch (c) {
        case '&': out_ += "&amp;"; break;
        case '<': out_ += "&lt;"; break;
        // Text may not contain "]]>", so '>' is escaped there; in an attribute value it may stand.
        case '>': out_ += attribute ? ">" : "&gt;"; break;
        case '"': out_ += attribute ? "&quot;" : "\""; break;
        case '\r': out_ += "&#13;"; break;
        case '\n': out_ += attribute ? "&#10;" : crlf_ ? "\r\n" : "\n"; break;
        case '\t': out_ += attribute ? "&#9;" : "\t"; break;
        default:
          // The cast keeps UTF-8 bytes from 0x80 up out of this branch; where char is signed they
          // would compare as negative and be written as references.
          if (static_cast<unsigned char>(c) < 0x20)
            out_ += "&#" + std::to_string(static_cast<int>(c)) + ";";
          else
            out_ += c;
      }
    }
  }

  std::string_view source_;
  const TPointerTable<unsigned char>& edits_;
  std::string& out_;
  bool crlf_ = false;
  std::unordered_set<const void*> touched_;  // edited nodes and their ancestors
};

}  // namespace

// Output is appended to out, whose earlier content stays. The source must not be a view into out,
// as growing that string could move the text being copied.
bool Write(const pugi::xml_document& dom, std::string_view source, const TPointerTable<unsigned char>& edits,
           std::string& out) {
  return TWriter(source, edits, out).Document(dom);
}

}  // namespace xml_save
