// Lists over repeating children, text lists and elements that are collections.
#include <gtest/gtest.h>

#include "platform/xml/tests/order_binding.h"

using namespace order_binding;

namespace {

// Checks typed lists laid over the children of an XML element, reading and changing them through
// the order binding. Most tests load a short document through Loaded, work on a list and then
// compare items, counts or the saved text. In this sample the three lines stand at child positions
// 0, 2 and 4 among other elements, so item indexes and child positions differ.
constexpr const char* kLines =
    R"(<order xmlns="urn:test:order"><line n="1"><qty>1.5000</qty></line><code>C</code>)"
    R"(<line n="2"><qty>2</qty></line><tag>a</tag><line n="5"><qty>3</qty></line><tag>b</tag></order>)";

// Keeps the document beside the order taken from it, so both last for the whole test. The order is
// fetched only after loading, and no test releases it.
struct Loaded {
  explicit Loaded(const char* xml) {
    doc.LoadFromXML(xml);
    order = GetOrder(&doc);
  }
  TXMLDocument doc;
  IXMLOrder* order;
};

TEST(XmlLists, ItemsAreTheChildrenOfTheItemTagInDocumentOrder) {
  Loaded l(kLines);
  IXMLLineList* lines = l.order->Get_line();
  EXPECT_EQ(lines, l.order->Get_line());  // the same list object on every call
  ASSERT_EQ(lines->Count(), 3);
  // Item 2 is the third line, though it is the fifth child of the order.
  EXPECT_EQ(lines->Get_Item(2)->Get_n(), "5");
  EXPECT_EQ(lines->Get_Item(0)->Get_qty(), "1.5000");
  EXPECT_EQ(lines->Nodes(1), static_cast<IXMLNode*>(lines->Get_Item(1)));
  // Valid indexes end at Count() - 1, so 3 is the first one past the end.
  EXPECT_THROW(lines->Get_Item(3), EListError);

  IXMLTagList* tags = l.order->Get_tag();
  ASSERT_EQ(tags->Count(), 2);
  EXPECT_EQ(tags->Get_Item(1), "b");
}

TEST(XmlLists, AddInsertDeleteAndClearChangeTheHostElement) {
  Loaded l(R"(<order xmlns="urn:test:order"><code>C</code><line n="1"/></order>)");
  IXMLLineList* lines = l.order->Get_line();
  lines->Add()->Set_n("2");
  lines->Insert(0)->Set_n("0");  // child position 0 of the order: before <code>
  EXPECT_EQ(lines->Count(), 3);
  EXPECT_EQ(lines->Get_Item(0)->Get_n(), "0");
  EXPECT_EQ(l.doc.SaveToXML(),
            R"(<order xmlns="urn:test:order"><line n="0"/><code>C</code><line n="1"/><line n="2"/></order>)");

  // The items are now n = 0, 1 and 2. Remove takes out the middle one and returns 1, the index it
  // held; Delete(0) then drops the first, leaving n = 2.
  EXPECT_EQ(lines->Remove(lines->Get_Item(1)), 1);
  lines->Delete(0);
  ASSERT_EQ(lines->Count(), 1);
  EXPECT_EQ(lines->Get_Item(0)->Get_n(), "2");
  lines->Clear();
  EXPECT_EQ(lines->Count(), 0);
  // Clear takes only the list's own items, so <code> stays.
  EXPECT_EQ(l.doc.SaveToXML(), R"(<order xmlns="urn:test:order"><code>C</code></order>)");

  l.order->Get_tag()->Add("x");
  // Position 0 is again counted among all children, which puts "w" before <code> while "x" stays
  // behind it.
  l.order->Get_tag()->Insert(0, "w");
  EXPECT_EQ(l.order->Get_tag()->Get_Item(0), "w");
  EXPECT_EQ(l.doc.SaveToXML(), R"(<order xmlns="urn:test:order"><tag>w</tag><code>C</code><tag>x</tag></order>)");
}

TEST(XmlLists, InsertOutsideTheHostsChildrenFails) {
  Loaded l(R"(<order xmlns="urn:test:order"><code>C</code></order>)");
  // The order has one child, so position 2 leaves a gap and fails, while position 1, just after
  // <code>, is accepted.
  EXPECT_THROW(l.order->Get_line()->Insert(2), EXMLDocError);
  EXPECT_THROW(l.order->Get_line()->Insert(-2), EXMLDocError);
  EXPECT_NO_THROW(l.order->Get_line()->Insert(1));
}

TEST(XmlCollections, AnElementOfOneRepeatingChildIsItsItemsList) {
  Loaded l(R"(<order xmlns="urn:test:order"><steps><step kind="k1"><path>/a</path><path>/b</path></step>)"
           R"(<step kind="k2"/></steps></order>)");
  IXMLSteps* steps = l.order->Get_steps();
  ASSERT_EQ(steps->Count(), 2);
  IXMLStep* first = steps->Get_step(0);
  EXPECT_EQ(first->Get_kind(), "k1");
  ASSERT_EQ(first->Count(), 2);
  EXPECT_EQ(first->Get_path(1), "/b");
  // The second step was loaded without any path, so the added one becomes its item 0.
  steps->Get_step(1)->Add("/c");
  EXPECT_EQ(steps->Get_step(1)->Get_path(0), "/c");
  EXPECT_EQ(steps->Add()->Count(), 0);
  EXPECT_EQ(steps->Count(), 3);
}

TEST(XmlCollections, ItemsOfAnotherNamespaceAreNotItems) {
  Loaded l(R"(<order xmlns="urn:test:order"><line n="1"/><line xmlns="urn:test:other" n="2"/></order>)");
  // The second line redeclares the default namespace, so its matching local name is not enough.
  EXPECT_EQ(l.order->Get_line()->Count(), 1);
}

}  // namespace
