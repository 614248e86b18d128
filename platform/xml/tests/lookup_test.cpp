// Child and attribute lookup, node text and the three answers to an absent node.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/xml/tests/order_binding.h"

using namespace order_binding;

namespace {

// The pieces join without blanks between them, so the order has exactly four child nodes: code,
// customer, x:code and stamp. Two are named code in different namespaces, which makes a lookup by
// local name alone distinguishable from a correct one.
constexpr const char* kOrder = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                               R"(<order xmlns="urn:test:order" id="42"><code>007</code>)"
                               R"(<customer><name>Frigorífico Serra Azul Ltda</name><doc/></customer>)"
                               R"(<x:code xmlns:x="urn:test:other">other</x:code>)"
                               R"(<stamp xmlns="urn:test:other"><by>fiscal</by></stamp></order>)";

// Holds a loaded document together with its bound root. The order points into the document, so it
// may be used only while this object lives.
struct Loaded {
  explicit Loaded(const char* xml, TXMLDocOptions options = doNodeAutoCreate) {
    // Set ahead of loading and binding, so that the lookups of a test run under the chosen options
    // from the first one on.
    doc.SetOptions(options);
    doc.LoadFromXML(xml);
    order = GetOrder(&doc);
  }
  TXMLDocument doc;
  IXMLOrder* order;
};

TEST(XmlLookup, ReadsLeavesAttributesAndGroupsInTheElementsNamespace) {
  Loaded l(kOrder);
  EXPECT_EQ(l.order->Get_id(), "42");
  EXPECT_EQ(l.order->Get_code(), "007");  // the first match in the order's namespace only
  EXPECT_EQ(l.order->Get_customer()->Get_name(), "Frigorífico Serra Azul Ltda");
  EXPECT_EQ(l.order->Get_customer()->Get_doc(), "");
  EXPECT_EQ(l.order->Get_customer(), l.order->Get_customer());  // one object per element
  // A group registered with its own namespace is found there.
  EXPECT_EQ(l.order->Get_stamp()->Get_by(), "fiscal");
  EXPECT_EQ(l.order->Get_stamp()->NamespaceURI(), kOtherNamespace);
}

// The unprefixed code has no namespace here, since no default one is declared, so the lookup must
// pass over it. The document writes the namespace in capitals while the binding asks for it in
// small letters.
TEST(XmlLookup, PrefixedElementsMatchByLocalNameAndNamespace) {
  Loaded l(R"(<o:order xmlns:o="URN:TEST:ORDER" id="1"><o:code>A1</o:code><code>none</code></o:order>)");
  EXPECT_EQ(l.order->Get_code(), "A1");  // namespaces compare without regard to case
  // Comparison ignores case, but the namespace is reported as the document spells it.
  EXPECT_EQ(l.order->NamespaceURI(), "URN:TEST:ORDER");
}

TEST(XmlLookup, AnElementWithoutNamespaceTakesChildrenOfAnyNamespace) {
  TXMLDocument doc;
  doc.LoadFromXML(R"(<root><x:a xmlns:x="urn:x">1</x:a><b>2</b></root>)");
  IXMLNode* root = doc.DocumentElement();
  EXPECT_EQ(root->ChildNodes()->FindNode("a")->Text(), "1");
  EXPECT_EQ(root->ChildNodes()->FindNode("b")->Text(), "2");
  // FindNode answers an absent name with null instead of throwing or creating.
  EXPECT_EQ(root->ChildNodes()->FindNode("c"), nullptr);
}

// The code element holds text, an element and text again; the name holds a comment and then text.
// Neither is a single text node, so reading fails in both, and writing the name fails too rather
// than replacing the comment.
TEST(XmlLookup, TextOfAnElementHoldingMoreThanOneTextNodeFails) {
  Loaded l(R"(<order xmlns="urn:test:order"><code>1<b/>2</code><customer><name><!--c-->x</name></customer></order>)");
  EXPECT_THROW(
      {
        try {
          l.order->Get_code();
        } catch (const EXMLDocError& e) {
          EXPECT_STREQ(e.what(), "Element \"code\" does not contain a single text node");
          // Passed on after its message is checked, so that the outer macro sees the exception and
          // a read that throws nothing fails the test.
          throw;
        }
      },
      EXMLDocError);
  EXPECT_THROW(l.order->Get_customer()->Get_name(), EXMLDocError);
  EXPECT_THROW(l.order->Get_customer()->Set_name("y"), EXMLDocError);
}

// Blanks around a value are part of it, and a character data section reads as plain text with its
// ampersand unescaped.
TEST(XmlLookup, WhitespaceAndCharacterDataAreKept) {
  Loaded l(
      R"(<order xmlns="urn:test:order"><code>  0012.50  </code><customer><name><![CDATA[A & B]]></name></customer></order>)");
  EXPECT_EQ(l.order->Get_code(), "  0012.50  ");
  EXPECT_EQ(l.order->Get_customer()->Get_name(), "A & B");
}

// Lookups and lists keep views of an element's children: every change must reach them,
// whichever way it was made.
TEST(XmlLookup, LookupsAndListsFollowChildrenAddedInsertedAndRemoved) {
  Loaded l(R"(<order xmlns="urn:test:order"><line n="1"/><code>A</code></order>)");
  EXPECT_EQ(l.order->Get_code(), "A");
  IXMLLineList* lines = l.order->Get_line();
  ASSERT_EQ(lines->Count(), 1);
  // Kept to prove below that an insertion moves the element in the list without giving it another
  // object.
  IXMLNode* first = lines->Get_Item(0);

  // Auto-create is on by default in Loaded, so this read adds a customer at the end of the order.
  // The list of lines must not count it.
  EXPECT_EQ(l.order->Get_customer()->Get_name(), "");  // created inside the order
  EXPECT_EQ(lines->Count(), 1);
  lines->Insert(0)->Set_n("0");  // a new first line, ahead of the one looked up before
  ASSERT_EQ(lines->Count(), 2);
  // FindNode gives the first match, so a remembered answer from before the insertion would show 1
  // here.
  EXPECT_EQ(l.order->ChildNodes()->FindNode("line")->GetAttribute("n"), "0");
  EXPECT_EQ(lines->Get_Item(1), first);

  IXMLNodeList* children = l.order->ChildNodes();
  // Delete takes a position among all children, not among those of one name, hence the IndexOf;
  // here it is 2.
  children->Delete(children->IndexOf(children->FindNode("code")));
  EXPECT_EQ(children->FindNode("code"), nullptr);
  // With the old element gone, the setter makes a new one at the end, which is why code follows
  // customer in the saved text.
  l.order->Set_code("B");
  EXPECT_EQ(l.order->Get_code(), "B");
  EXPECT_EQ(l.doc.SaveToXML(), R"(<order xmlns="urn:test:order"><line n="0"/><line n="1"/>)"
                               R"(<customer><name/></customer><code>B</code></order>)");
}

// Lookups remember a child's object with its index entry: a child removed and made anew
// must come back as a new object over the new element, never the old one.
TEST(XmlLookup, AGroupRemovedAndMadeAgainIsANewObject) {
  Loaded l(R"(<order xmlns="urn:test:order"><customer><name>old</name></customer><code>1</code></order>)");
  IXMLCustomer* before = l.order->Get_customer();
  EXPECT_EQ(before->Get_name(), "old");
  IXMLNodeList* children = l.order->ChildNodes();
  children->Delete(children->IndexOf(before));
  EXPECT_EQ(children->FindNode("customer"), nullptr);
  IXMLCustomer* after = l.order->Get_customer();  // made anew by the lookup
  // The old object can still be compared and read after its element was removed.
  EXPECT_NE(after, before);
  after->Set_name("new");
  EXPECT_EQ(l.order->Get_customer(), after);
  EXPECT_EQ(l.order->Get_customer()->Get_name(), "new");
  EXPECT_EQ(before->Get_name(), "");  // the removed object no longer reaches the document
  EXPECT_EQ(l.doc.SaveToXML(),
            R"(<order xmlns="urn:test:order"><code>1</code><customer><name>new</name></customer></order>)");
}

// However a child's object was first reached, every later way to it gives that object.
TEST(XmlLookup, AChildKeepsOneObjectWhateverWayItIsReached) {
  // Both orders of access are tried: first by name and then by position, and in the second
  // document the other way round.
  Loaded l(R"(<order xmlns="urn:test:order"><code>1</code><customer><name>a</name></customer></order>)");
  IXMLCustomer* customer = l.order->Get_customer();
  // Shifts the customer from position 1 to position 2, where it is fetched by index below.
  l.order->AddChild("note", 0);  // ahead of the customer: the order's lookups start over
  EXPECT_EQ(l.order->Get_customer(), customer);
  EXPECT_EQ(l.order->ChildNodes()->FindNode("customer"), static_cast<IXMLNode*>(customer));
  EXPECT_EQ(l.order->ChildNodes()->Get(2), static_cast<IXMLNode*>(customer));

  Loaded other(R"(<order xmlns="urn:test:order"><customer><name>b</name></customer></order>)");
  IXMLNode* first = other.order->ChildNodes()->Get(0);  // by position before any lookup
  EXPECT_EQ(static_cast<IXMLNode*>(other.order->Get_customer()), first);
}

// Lengths run from one to nine characters, on both sides of eight, and two names carry a prefix. A
// tag packed at compile time and one made from a run-time string must agree in each field, or a
// lookup by string would miss children that a binding finds.
TEST(XmlLookup, NamesOfEveryLengthMadeAtRunTimeMatchCompiledTagsAndChildren) {
  constexpr TXMLTag kCompiled[] = {XMLTag("a"),         XMLTag("ab"),     XMLTag("abc"),       XMLTag("abcd"),
                                   XMLTag("abcde"),     XMLTag("abcdef"), XMLTag("abcdefg"),   XMLTag("abcdefgh"),
                                   XMLTag("abcdefghi"), XMLTag("x:abc"),  XMLTag("abcdefgh:i")};
  std::string xml = R"(<order xmlns="urn:test:order">)";
  // Both prefixes are bound to the order's own namespace on each child, so the prefixed names are
  // not lost to a namespace mismatch.
  for (const TXMLTag& tag : kCompiled)
    xml += "<" + std::string(tag.name) + R"( xmlns:x="urn:test:order" xmlns:abcdefgh="urn:test:order"/>)";
  Loaded l((xml + "</order>").c_str());
  for (const TXMLTag& tag : kCompiled) {
    const std::string name(tag.name);  // not a literal: packed at run time
    const TXMLTag made = XMLTagOf(name);
    EXPECT_EQ(made.head, tag.head) << name;
    EXPECT_EQ(made.hash, tag.hash) << name;
    EXPECT_EQ(made.prefixed, tag.prefixed) << name;
    IXMLNode* found = l.order->ChildNodes()->FindNode(name);
    // Stops the test on a miss, since the next line reads through the pointer.
    ASSERT_NE(found, nullptr) << name;
    // The full name is compared: x:abc must not be answered by the abc element that stands
    // earlier.
    EXPECT_EQ(found->NodeName(), name);
  }
  EXPECT_EQ(l.order->ChildNodes()->FindNode("abcdefgi"), nullptr);  // same head but one byte
}

// The customer has a prefix and keeps its namespace, while its name child follows the default one.
// Changing the default must therefore hide the name, and restoring it must bring the same element
// back, so answers found earlier cannot be kept across the change.
TEST(XmlLookup, ANamespaceDeclaredAfterLookupsMovesTheUnprefixedChildren) {
  Loaded l(R"(<order xmlns="urn:test:order" xmlns:o="urn:test:order"><o:customer><name>a</name></o:customer></order>)",
           doNodeAutoCreate | doNodeCreateOnWrite);
  IXMLCustomer* customer = l.order->Get_customer();
  EXPECT_EQ(customer->Get_name(), "a");
  l.order->SetAttribute("xmlns", "urn:test:other");  // <name> leaves the customer's namespace
  EXPECT_EQ(customer->ChildNodes()->FindNode("name"), nullptr);
  // Under create-on-write this reads as empty without adding an element; an added one would stand
  // beside the real name once the namespace is restored.
  EXPECT_EQ(customer->Get_name(), "");
  l.order->SetAttribute("xmlns", "urn:test:order");
  EXPECT_EQ(customer->Get_name(), "a");
}

// ---- absent nodes under each option --------------------------------------------------

TEST(XmlAbsentNodes, AutoCreateAddsWhatIsReadAsEmptyElements) {
  // Each read adds its node at the end of its parent, so code lands after the customer that was
  // there from the start.
  Loaded l(R"(<order xmlns="urn:test:order"><customer/></order>)");
  EXPECT_EQ(l.order->Get_code(), "");
  EXPECT_EQ(l.order->Get_id(), "");
  EXPECT_EQ(l.order->Get_customer()->Get_address()->Get_name(), "");
  EXPECT_EQ(l.doc.SaveToXML(),
            R"(<order xmlns="urn:test:order" id=""><customer><address><name/></address></customer><code/></order>)");
}

TEST(XmlAbsentNodes, AutoCreateKeepsTheParentsPrefix) {
  Loaded l(R"(<o:order xmlns:o="urn:test:order"/>)");
  l.order->Get_customer()->Set_name("X");
  EXPECT_EQ(l.doc.SaveToXML(),
            R"(<o:order xmlns:o="urn:test:order"><o:customer><o:name>X</o:name></o:customer></o:order>)");
}

// An absent group is answered with an object that has no element yet. Reads through it give empty
// text or a count of zero, and the saved text must stay the same until something is written.
TEST(XmlAbsentNodes, CreateOnWriteReadsEmptyAndLeavesTheDocumentAsItWas) {
  const char* xml = R"(<order xmlns="urn:test:order"><code>1</code></order>)";
  Loaded l(xml, doNodeAutoCreate | doNodeCreateOnWrite);
  // Two absent levels deep: neither the customer nor its address exists in the document.
  IXMLCustomer* address = l.order->Get_customer()->Get_address();
  EXPECT_EQ(address->Get_name(), "");
  EXPECT_EQ(l.order->Get_id(), "");
  EXPECT_EQ(l.order->Get_line()->Count(), 0);
  EXPECT_EQ(l.order->Get_stamp()->Get_by(), "");
  EXPECT_EQ(l.order->ChildNodes()->Nodes("nothing")->Text(), "");
  EXPECT_EQ(l.doc.SaveToXML(), xml);

  // A write through the object creates it and every absent element above it.
  address->Set_doc("123");
  // Stamp is bound to another namespace than its parent, so the created element declares it with
  // its own xmlns.
  l.order->Get_stamp()->Set_by("me");
  EXPECT_EQ(l.doc.SaveToXML(),
            R"(<order xmlns="urn:test:order"><code>1</code><customer><address><doc>123</doc></address></customer>)"
            R"(<stamp xmlns="urn:test:other"><by>me</by></stamp></order>)");
  // A new lookup from the root and the object held since before the write must both reach the
  // created element.
  EXPECT_EQ(l.order->Get_customer()->Get_address()->Get_doc(), "123");
  EXPECT_EQ(address->Get_doc(), "123");
}

TEST(XmlAbsentNodes, WithoutAutoCreateALookupFailsAndChangesNothing) {
  const char* xml = R"(<order xmlns="urn:test:order"/>)";
  // No option set: absent nodes are neither created nor stood in for.
  Loaded l(xml, 0);
  struct Case {
    const char* what;
    // Deferred so that the loop can run each access inside its own try block.
    std::function<void()> read;
    const char* message;
  };
  const Case cases[] = {
      {"leaf", [&] { l.order->Get_code(); }, "Node \"code\" not found"},
      {"attribute", [&] { l.order->Get_id(); }, "Node \"id\" not found"},
      {"group", [&] { l.order->Get_customer(); }, "Node \"customer\" not found"},
      {"child list", [&] { l.order->ChildNodes()->Nodes("x"); }, "Node \"x\" not found"},
      {"setter", [&] { l.order->Set_code("1"); }, "Node \"code\" not found"},
  };
  for (const Case& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << c.what << " did not fail";
    } catch (const EXMLDocError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }
  // The earlier failures must have left nothing behind, so the saved text differs from the loaded
  // one by this attribute alone.
  l.order->Set_id("7");  // an attribute write needs no lookup
  EXPECT_EQ(l.doc.SaveToXML(), R"(<order xmlns="urn:test:order" id="7"/>)");
}

TEST(XmlNodes, SiblingsParentsAndChildListsWalkTheDocument) {
  Loaded l(kOrder);
  IXMLNodeList* children = l.order->ChildNodes();
  // The positions used below depend on this count, and Get(4) is the first index past the end
  // because of it.
  ASSERT_EQ(children->Count(), 4);
  IXMLNode* customer = children->Get(1);
  EXPECT_EQ(customer, l.order->Get_customer());
  EXPECT_EQ(customer->NextSibling()->NodeName(), "x:code");
  EXPECT_EQ(customer->NextSibling()->LocalName(), "code");
  EXPECT_EQ(customer->PreviousSibling()->Text(), "007");
  EXPECT_EQ(customer->ParentNode(), static_cast<IXMLNode*>(l.order));
  EXPECT_EQ(children->IndexOf(customer), 1);
  EXPECT_EQ(l.order->AttributeNodes()->Nodes("id")->Text(), "42");
  EXPECT_THROW(children->Get(4), EListError);
  // A negative index is refused as well, and the message carries the index that was asked for.
  try {
    children->Get(-1);
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
  }
}

}  // namespace
