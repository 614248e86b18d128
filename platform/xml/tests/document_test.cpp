// Documents: loading, root binding, typed conversion and saving.
#include <gtest/gtest.h>

#include "platform/xml/tests/order_binding.h"

using namespace order_binding;

namespace {

// Exercises TXMLDocument from loading to saving, with GetOrder binding the root element to the
// order interface. Each test makes its own document, gives it text or leaves it empty, then checks
// the values read, the errors thrown or the text saved. This first one reads through the binding
// and still expects the loaded text back unchanged, including line breaks, comment and entity.
TEST(XmlDocument, SavingGivesTheLoadedTextBackWhenNothingWasCreated) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- pedido -->\n"
      "<order xmlns=\"urn:test:order\" id=\"9\">\n\t<code>0010</code>\n\t"
      "<customer><name>Açougue &amp; Cia</name><doc>00.123.456/0001-91</doc></customer>\n</order>\n";
  TXMLDocument doc;
  doc.LoadFromXML(xml);
  IXMLOrder* order = GetOrder(&doc);
  EXPECT_EQ(order->Get_code(), "0010");
  EXPECT_EQ(order->Get_customer()->Get_name(), "Açougue & Cia");
  EXPECT_EQ(doc.SaveToXML(), xml);
}

TEST(XmlDocument, TheRootClassBindsOnlyItsTagInItsNamespace) {
  struct Case {
    const char* xml;
    bool binds;
  };
  // The prefix does not matter, but both the local name and the namespace must match: a plain
  // <order/> is refused.
  const Case cases[] = {
      {R"(<order xmlns="urn:test:order"/>)", true},
      {R"(<p:order xmlns:p="urn:test:order"/>)", true},
      {R"(<order/>)", false},
      {R"(<order xmlns="urn:test:other"/>)", false},
      {R"(<customer xmlns="urn:test:order"/>)", false},
  };
  for (const Case& c : cases) {
    TXMLDocument doc;
    doc.LoadFromXML(c.xml);
    if (c.binds) {
      EXPECT_NE(GetOrder(&doc), nullptr) << c.xml;
    } else {
      // A try block is used because the message is checked as well as the type; ADD_FAILURE runs
      // only if nothing was thrown.
      try {
        GetOrder(&doc);
        ADD_FAILURE() << c.xml << " bound";
      } catch (const EIntfCastError& e) {
        EXPECT_STREQ(e.what(), "Interface not supported");
      }
      // A refused binding must not replace or add a root.
      EXPECT_EQ(doc.SaveToXML(), c.xml);
    }
  }
}

TEST(XmlDocument, BindingADocumentWithoutElementCreatesTheRoot) {
  TXMLDocument doc;  // never loaded: opens empty
  IXMLOrder* order = GetOrder(&doc);
  EXPECT_TRUE(doc.Active());
  EXPECT_EQ(order->Get_code(), "");
  // Nothing here sets a code, yet an empty <code/> is saved, so binding or reading has created it.
  EXPECT_EQ(doc.SaveToXML(), R"(<order xmlns="urn:test:order"><code/></order>)");
}

TEST(XmlDocument, TypedConversionChecksTheClass) {
  TXMLDocument doc;
  doc.LoadFromXML(R"(<order xmlns="urn:test:order"><customer/><code/></order>)");
  IXMLOrder* order = GetOrder(&doc);
  IXMLNode* customer = order->ChildNodes()->Get(0);
  EXPECT_EQ(XMLIntfCast<IXMLCustomer>(customer), order->Get_customer());
  EXPECT_THROW(XMLIntfCast<IXMLLine>(customer), EIntfCastError);
  // Child 1 is <code>, which has no customer class behind it.
  EXPECT_THROW(XMLIntfCast<IXMLCustomer>(order->ChildNodes()->Get(1)), EIntfCastError);
  // Null passes through as null instead of counting as a failed cast.
  EXPECT_EQ(XMLIntfCast<IXMLCustomer>(nullptr), nullptr);
}

TEST(XmlDocument, RebindingKeepsEarlierInterfacesUsable) {
  TXMLDocument doc;
  doc.LoadFromXML(R"(<order xmlns="urn:test:order"><code>1</code></order>)");
  IXMLOrder* before = GetOrder(&doc);
  IXMLOrder* after = GetOrder(&doc);
  // Writing through the later interface and reading through the earlier one shows that both reach
  // the same data.
  after->Set_code("2");
  EXPECT_EQ(before->Get_code(), "2");
}

TEST(XmlDocument, MalformedTextAndMissingFilesFail) {
  TXMLDocument doc;
  EXPECT_THROW(doc.LoadFromXML("<order><code></order>"), EDOMParseError);
  EXPECT_FALSE(doc.Active());
  // SetXML accepts the broken text without throwing; the parse error surfaces when GetOrder needs
  // the document.
  doc.SetXML("<order");
  EXPECT_THROW(GetOrder(&doc), EDOMParseError);
  // A file that cannot be opened gives EXMLDocError, distinct from the parse error above.
  EXPECT_THROW(doc.LoadFromFile("/nonexistent/nfe.xml"), EXMLDocError);
}

TEST(XmlDocument, EntitiesAreNotExpandedFromADocumentType) {
  TXMLDocument doc;
  doc.LoadFromXML(
      "<!DOCTYPE order [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<order xmlns=\"urn:test:order\"><code>&x;</code></order>");
  // The reference comes back as the three literal characters, with no file content in its place.
  EXPECT_EQ(GetOrder(&doc)->Get_code(), "&x;");
}

}  // namespace
