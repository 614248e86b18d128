// Saving: an unchanged document as it was loaded, byte for byte; a changed one with only
// what changed written anew, in the encoding it declares.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/xml/tests/order_binding.h"

using namespace order_binding;

namespace {

// Line breaks of a Windows editor, a signature's character references, and both forms of
// an empty element.
const std::string kSigned =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<order xmlns=\"urn:test:order\" id = '7'>\r\n"
    "  <code>A&#13;\r\nB</code>\r\n"
    "  <customer><name>Frigor&#237;fico</name><doc></doc><address /></customer>\r\n"
    "  <line n=\"1\"><qty>2</qty></line><line n=\"2\"><qty/></line>\r\n"
    "  <tag><![CDATA[x]]></tag><!-- fim -->\r\n"
    "</order>\r\n";

// Builds an expected text by changing the first occurrence of a fragment. A fragment that does not
// occur is recorded as a failure and the text comes back unchanged, so a mistyped case cannot pass
// unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Nine combinations of reads and options, each on a fresh document. The nodes read all exist, so
// not even auto-create has a reason to add anything.
TEST(XmlSave, AnUnchangedDocumentSavesAsLoaded) {
  const std::function<void(IXMLOrder*)> reads[] = {
      [](IXMLOrder*) {},
      [](IXMLOrder* o) {
        o->Get_code();
        o->Get_customer()->Get_name();
        o->Get_line()->Get_Item(1)->Get_qty();
        o->Get_tag()->Get_Item(0);
      },
      // Writing what a node already holds changes nothing.
      [](IXMLOrder* o) {
        // The id stands in single quotes with blanks around the equals sign; had the attribute
        // been written anew, that form would be lost.
        o->Set_id("7");
        o->Get_line()->Get_Item(0)->Set_qty("2");
      },
  };
  const TXMLDocOptions options[] = {0, doNodeAutoCreate, doNodeAutoCreate | doNodeCreateOnWrite};
  for (TXMLDocOptions option : options)
    for (const auto& read : reads) {
      TXMLDocument doc;
      doc.SetOptions(option);
      doc.LoadFromXML(kSigned);
      read(GetOrder(&doc));
      EXPECT_EQ(doc.SaveToXML(), kSigned) << "options " << option;
    }
}

TEST(XmlSave, AChangedDocumentKeepsWhatDidNotChange) {
  struct Case {
    const char* what;
    std::function<void(IXMLOrder*)> change;
    // Derives the saved text from the loaded one, so all that the case does not mention must match
    // byte for byte.
    std::function<std::string(const std::string&)> expected;
  };
  // In the line break case, the line feed in 3\n4\r becomes the document's CR LF, while the lone
  // carriage return becomes &#13;, since a parser would read a literal one as a line feed. The tab
  // in the attribute is written as &#9; because a literal one would be read back as a space.
  const Case cases[] = {
      {"a leaf's text", [](IXMLOrder* o) { o->Get_customer()->Set_name("Açougue & Cia"); },
       [](const std::string& s) { return Replaced(s, "Frigor&#237;fico", "Açougue &amp; Cia"); }},
      {"an empty element given text", [](IXMLOrder* o) { o->Get_customer()->Set_doc("1"); },
       [](const std::string& s) { return Replaced(s, "<doc></doc>", "<doc>1</doc>"); }},
      {"an element emptied keeps its form",
       [](IXMLOrder* o) { o->Get_customer()->ChildNodes()->FindNode("name")->ChildNodes()->Clear(); },
       [](const std::string& s) { return Replaced(s, "<name>Frigor&#237;fico</name>", "<name></name>"); }},
      {"text with line breaks follows the document's",
       [](IXMLOrder* o) { o->Get_line()->Get_Item(1)->Set_qty("3\n4\r"); },
       [](const std::string& s) { return Replaced(s, "<qty/>", "<qty>3\r\n4&#13;</qty>"); }},
      {"an attribute", [](IXMLOrder* o) { o->Get_line()->Get_Item(1)->Set_n("9\t\"9\""); },
       [](const std::string& s) { return Replaced(s, "<line n=\"2\">", "<line n=\"9&#9;&quot;9&quot;\">"); }},
      {"an element added", [](IXMLOrder* o) { o->Get_line()->Add()->Set_qty("5"); },
       [](const std::string& s) {
         // The new line goes after the last child node, the line break behind the comment, and not
         // beside the other lines. No indentation is added.
         return Replaced(s, "<!-- fim -->\r\n</order>", "<!-- fim -->\r\n<line><qty>5</qty></line></order>");
       }},
      {"an element removed", [](IXMLOrder* o) { o->Get_line()->Delete(0); },
       [](const std::string& s) { return Replaced(s, "<line n=\"1\"><qty>2</qty></line>", ""); }},
  };
  for (const Case& c : cases) {
    TXMLDocument doc;
    doc.SetOptions(doNodeAutoCreate | doNodeCreateOnWrite);
    doc.LoadFromXML(kSigned);
    c.change(GetOrder(&doc));
    const std::string saved = doc.SaveToXML();
    EXPECT_EQ(saved, c.expected(kSigned)) << c.what;
    // What was written must also pass the loader's own checks.
    TXMLDocument again;
    EXPECT_NO_THROW(again.LoadFromXML(saved)) << c.what;
  }
}

// The text is handed out as UTF-8 whatever the document's encoding. The literal is split after
// \xFA because the letters c and a that follow are hexadecimal digits and would join the escape.
TEST(XmlSave, ADocumentDeclaredIso88591StaysSo) {
  // "Açúcar" and "São" in ISO-8859-1 bytes.
  const std::string latin1 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<order xmlns=\"urn:test:order\"><code>A\xE7\xFA"
      "car</code><customer><name/></customer></order>\n";
  TXMLDocument doc;
  doc.LoadFromXML(latin1);
  IXMLOrder* order = GetOrder(&doc);
  EXPECT_EQ(order->Get_code(), "Açúcar");
  EXPECT_EQ(doc.SaveToXML(), latin1);

  // The ã fits the encoding and becomes the single byte E3; the euro sign is U+20AC, written as
  // its decimal number 8364.
  order->Get_customer()->Set_name("São € 1");  // beyond ISO-8859-1: a character reference
  const std::string saved = doc.SaveToXML();
  EXPECT_EQ(saved, Replaced(latin1, "<name/>", "<name>S\xE3o &#8364; 1</name>"));
  TXMLDocument again;
  again.LoadFromXML(saved);
  // The reference is resolved on loading, so the value survives the round trip.
  EXPECT_EQ(GetOrder(&again)->Get_customer()->Get_name(), "São € 1");
}

}  // namespace
