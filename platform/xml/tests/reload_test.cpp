// Interfaces held across a reload of their document: the old tree is gone, so every use
// fails with a clear error and none reads freed memory (the ASan run checks the latter).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/xml/tests/order_binding.h"

using namespace order_binding;

namespace {

// Has one child of each kind the test holds on to: leaf, group, list, text list and collection,
// five in all.
constexpr const char* kFirst =
    R"(<order xmlns="urn:test:order" id="1"><code>A</code><customer><name>Velho</name></customer>)"
    R"(<line n="1"><qty>2</qty></line><tag>t</tag><steps><step>s</step></steps></order>)";
constexpr const char* kSecond = R"(<order xmlns="urn:test:order" id="2"><code>B</code></order>)";

// Each way of dropping the content is combined with each option set. Interfaces are collected
// first, then the content is replaced or closed, and each later use must throw EXMLDocError, even
// where the options would otherwise create a missing node.
TEST(XmlReload, InterfacesOfTheOldContentFailCleanly) {
  // Loading over the old content, setting new text and activating it, and closing without new
  // text.
  const std::function<void(TXMLDocument&)> reloads[] = {
      [](TXMLDocument& d) { d.LoadFromXML(kSecond); },
      [](TXMLDocument& d) {
        d.SetXML(kSecond);
        d.SetActive(true);
      },
      [](TXMLDocument& d) { d.SetActive(false); },
  };
  for (TXMLDocOptions options :
       {TXMLDocOptions{0}, TXMLDocOptions{doNodeAutoCreate}, TXMLDocOptions{doNodeAutoCreate | doNodeCreateOnWrite}}) {
    for (const auto& reload : reloads) {
      TXMLDocument doc;
      doc.SetOptions(options);
      doc.LoadFromXML(kFirst);
      IXMLOrder* order = GetOrder(&doc);
      IXMLCustomer* customer = order->Get_customer();
      IXMLLineList* lines = order->Get_line();
      IXMLLine* line = lines->Get_Item(0);
      IXMLTagList* tags = order->Get_tag();
      IXMLSteps* steps = order->Get_steps();
      IXMLNode* id = order->AttributeNodes()->FindNode("id");
      IXMLNodeList* children = order->ChildNodes();
      ASSERT_EQ(children->Count(), 5);
      // Stays null unless create-on-write is on: without options the lookup of the missing address
      // would throw, and with auto-create alone it would add a real element.
      IXMLNode* absent = nullptr;
      if (options & doNodeCreateOnWrite) absent = order->Get_customer()->Get_address();

      reload(doc);
      // Taken before the failing uses, to show afterwards that none of them wrote to the new
      // content.
      const std::string saved = doc.SaveToXML();

      const std::function<void()> uses[] = {
          [&] { order->Get_code(); },
          [&] { order->Set_code("x"); },
          [&] { order->Get_id(); },
          [&] { customer->Get_name(); },
          [&] { customer->Set_name("x"); },
          [&] { customer->Get_address(); },
          [&] { lines->Count(); },
          [&] { lines->Add(); },
          [&] { line->Get_qty(); },
          [&] { tags->Get_Item(0); },
          [&] { steps->Count(); },
          [&] { id->Text(); },
          [&] { id->SetText("3"); },
          [&] { children->Count(); },
          [&] { children->Get(0); },
          [&] { order->XML(); },
          [&] { order->NamespaceURI(); },
          [&] { order->ParentNode(); },
          [&] { order->AddChild("code"); },
          [&] {
            // An object without an element must fail too, though it had no node in the old tree.
            // Under the other options the throw below stands in for this use, so the same list
            // serves all three.
            if (absent != nullptr)
              absent->SetText("x");
            else
              throw EXMLDocError("none");
          },
      };
      for (std::size_t i = 0; i < std::size(uses); ++i)
        EXPECT_THROW(uses[i](), EXMLDocError) << "use " << i << ", options " << options;

      // The document itself is not disturbed by them.
      EXPECT_EQ(doc.SaveToXML(), saved);
      // After the two reloads the text equals kSecond and the id is 2. After closing, GetOrder
      // still reaches an order, the one of the first content with id 1.
      EXPECT_EQ(GetOrder(&doc)->Get_id(), saved == kSecond ? "2" : "1");
    }
  }
}

}  // namespace
