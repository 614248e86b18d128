/*
 * Writes records to XML and reads them back through the sample service's types, comparing the text
 * exactly. The fixture's Write and Read wrap TSoapWriter and TSoapReader around a root element, so
 * a test sets members, checks the text and feeds that text back. The Remotable tests need no XML:
 * they check what the setters refuse and who owns objects and arrays. The expected texts depend on
 * the member order and flags of the tables in sample_service.cpp, so a change there shows up here.
 */
#include "platform/soap/marshal.h"

#include "platform/base/exceptions.h"
#include "platform/soap/tests/sample_service.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class Marshal : public ::testing::Test {
protected:
  // Owns the type infos the records are created from, so it has to outlive them; as a fixture
  // member it outlives the locals of a test body.
  TSampleService service;

  // Writes the object as a nillable "ficha" element under a root "raiz". The TXmlNames is new for
  // each call, so names from one call cannot reach the next and two calls on equal records can be
  // compared as text. Printing starts at the root element, which leaves out an XML declaration.
  std::string Write(const TRemotable& object) {
    pugi::xml_document document;
    TXmlNames names;
    pugi::xml_node root = document.append_child("raiz");
    TSoapWriter(service.Types, names)
        .WriteElement(root, kSampleServiceNs, "ficha", object.ClassInfo(), &object, {"", "", xfNillable});
    std::ostringstream text;
    document.document_element().print(text, "  ", pugi::format_indent);
    return text.str();
  }

  // Reads the first child of the root as the given class; the names of both elements play no part
  // in choosing it. std::get throws when the reader returns something other than an object. Each
  // call replaces the tree held in document_.
  std::unique_ptr<TRemotable> Read(const std::string& xml, std::string_view cls = "Ficha2") {
    document_.load_string(xml.c_str());
    TSoapValue value =
        TSoapReader(service.Types).ReadElement(document_.document_element().first_child(), service.Unit.Class(cls), {});
    return std::move(std::get<std::unique_ptr<TRemotable>>(value));
  }

  std::unique_ptr<TRemotable> Item(int code, std::string name) {
    auto item = service.New("Item2");
    item->SetInteger("Codigo", code);
    item->SetString("Nome", std::move(name));
    return item;
  }

  pugi::xml_document document_;
};

// Optional members are left out until they are set. Obrigatorio has no flags, so it is written
// with its initial 0; Referencia is nillable but not optional, so its null is written as an
// explicit nil.
TEST_F(Marshal, NewRecordWritesOnlyTheMembersWithoutSpecifiedFlag) {
  auto ficha = service.New("Ficha2");
  EXPECT_FALSE(ficha->IsStored("Texto"));
  EXPECT_TRUE(ficha->IsStored("Obrigatorio"));
  EXPECT_EQ(Write(*ficha),
            "<raiz xmlns:ns1=\"urn:exemplo:servico\">\n"
            "  <ns1:ficha xmlns:ns2=\"urn:exemplo:tipos\">\n"
            "    <ns2:Obrigatorio>0</ns2:Obrigatorio>\n"
            "    <ns2:Referencia xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\" />\n"
            "  </ns1:ficha>\n"
            "</raiz>\n");
}

TEST_F(Marshal, EveryKindIsWrittenInDeclaredOrderAndReadBack) {
  auto ficha = service.New("Ficha2");
  // set out of order on purpose: the declared order decides
  ficha->SetString("Texto", "");  // empty but specified: written
  // Beyond the 32-bit maximum of 2147483647, so a cut to Integer anywhere on the way would show.
  ficha->SetInt64("Numero", 9000000000LL);
  ficha->SetBoolean("Ativo", false);
  ficha->SetEnum("Cor", "Poupança");
  (void)ficha->SetDateTime("Data", std::make_unique<TXSDateTime>("2024-05-06T07:08:09-03:00"));
  (void)ficha->SetDecimal("Valor", std::make_unique<TXSDecimal>("1234.50"));
  ficha->SetDouble("Peso", 0.1);
  // A Variant member has no fixed type, so the element carries xsi:type; the 64-bit value makes it
  // xsd:long, and the reader gets an integer back.
  ficha->SetVariant("Extra", Variant(std::int64_t{42}));
  ficha->SetString("Solto", "a<b & c");
  // Type() returns the base TTypeInfo; the cast holds because this name was declared as an array.
  auto itens = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfItem")));
  itens->AddObject(Item(1, "um"));
  // A null item keeps its place: it is written as a nil element and read back as a null pointer,
  // so the count stays 2.
  itens->AddObject(nullptr);
  ficha->SetArray("Itens", itens);
  auto nomes = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfstring")));
  nomes->AddString("x");
  nomes->AddString("ção");
  ficha->SetArray("Nomes", nomes);
  auto cores = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfCor")));
  cores->AddEnum("Verde");
  ficha->SetArray("Cores", cores);
  (void)ficha->SetObject("Principal", service.New("Item"));  // an element-class object fits a type-class member

  // The text follows the order of kFicha, not the order of the setters. Solto has no prefix
  // because it is unqualified, its "<" and "&" are escaped, and Valor loses the last zero of
  // 1234.50. The item with no members set becomes an empty Principal element.
  const std::string written = Write(*ficha);
  EXPECT_EQ(written,
            "<raiz xmlns:ns1=\"urn:exemplo:servico\">\n"
            "  <ns1:ficha xmlns:ns2=\"urn:exemplo:tipos\">\n"
            "    <ns2:Ativo>false</ns2:Ativo>\n"
            "    <ns2:Cor>Poupança</ns2:Cor>\n"
            "    <ns2:Cores>\n"
            "      <ns2:Cor>Verde</ns2:Cor>\n"
            "    </ns2:Cores>\n"
            "    <ns2:Data>2024-05-06T07:08:09-03:00</ns2:Data>\n"
            "    <ns2:Extra xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"xsd:long\">42</ns2:Extra>\n"
            "    <ns2:Itens xmlns:ns3=\"urn:exemplo:itens\">\n"
            "      <ns3:Item>\n"
            "        <ns3:Codigo>1</ns3:Codigo>\n"
            "        <ns3:Nome>um</ns3:Nome>\n"
            "      </ns3:Item>\n"
            "      <ns3:Item xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\" />\n"
            "    </ns2:Itens>\n"
            "    <ns2:Nomes xmlns:ns4=\"urn:exemplo:arrays\">\n"
            "      <ns4:string>x</ns4:string>\n"
            "      <ns4:string>ção</ns4:string>\n"
            "    </ns2:Nomes>\n"
            "    <ns2:Numero>9000000000</ns2:Numero>\n"
            "    <ns2:Peso>0.1</ns2:Peso>\n"
            "    <ns2:Principal />\n"
            "    <Solto>a&lt;b &amp; c</Solto>\n"
            "    <ns2:Texto />\n"
            "    <ns2:Valor>1234.5</ns2:Valor>\n"
            "    <ns2:Obrigatorio>0</ns2:Obrigatorio>\n"
            "    <ns2:Referencia xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\" />\n"
            "  </ns1:ficha>\n"
            "</raiz>\n");

  auto back = Read(written);
  // Writing the record read gives the same text again, which covers members without a check of
  // their own below.
  EXPECT_EQ(Write(*back), written);
  // An empty element still counts as specified; an absent one would not.
  EXPECT_TRUE(back->IsStored("Texto"));
  EXPECT_EQ(back->GetInt64("Numero"), 9000000000LL);
  EXPECT_EQ(back->GetEnum("Cor"), "Poupança");
  EXPECT_EQ(back->GetString("Solto"), "a<b & c");
  EXPECT_EQ(back->GetVariant("Extra").AsInteger(), 42);
  EXPECT_EQ(back->GetArray("Itens")->Count(), 2u);
  EXPECT_EQ(back->GetArray("Itens")->Object(0)->GetString("Nome"), "um");
  EXPECT_EQ(back->GetArray("Itens")->Object(1), nullptr);
  EXPECT_EQ(back->GetArray("Nomes")->String(1), "ção");
  EXPECT_EQ(back->GetArray("Cores")->Enum(0), "Verde");
  EXPECT_EQ(back->GetDateTime("Data")->UtcOffsetMinutes(), -180);
  // The member was set with an Item object, but its element carries no xsi:type, so the reader
  // creates the class the member declares, Item2.
  EXPECT_EQ(back->GetObject("Principal")->ClassInfo().Name(), "Item2");
  EXPECT_EQ(back->GetObject("Referencia"), nullptr);
  // Without xfOptional a member counts as stored even when its value is null.
  EXPECT_TRUE(back->IsStored("Referencia"));
}

// Whether an optional member is stored after reading depends on its element being there. Spaces
// around a number are dropped, an element that matches no member is skipped, and a match needs the
// namespace as well as the name.
TEST_F(Marshal, ReadingSetsOnlyTheFlagsOfElementsPresent) {
  auto ficha = Read(
      "<r xmlns:t=\"urn:exemplo:tipos\"><f><t:Peso> 2.5 </t:Peso><Texto>sem namespace</Texto>"
      "<t:Outro>ignorado</t:Outro></f></r>");
  EXPECT_TRUE(ficha->IsStored("Peso"));
  EXPECT_DOUBLE_EQ(ficha->GetDouble("Peso"), 2.5);
  EXPECT_FALSE(ficha->IsStored("Texto"));  // a qualified member in no namespace is not this member
  EXPECT_FALSE(ficha->IsStored("Ativo"));
  // Reading a member that was not set gives the empty string, not an exception, so IsStored is the
  // way to tell the two apart.
  EXPECT_EQ(ficha->GetString("Texto"), "");
}

TEST_F(Marshal, TextThatIsNotOfTheMemberTypeRaisesConvertError) {
  // One wrong text per kind: trailing letters, a word that is no XML boolean, a value outside the
  // enumeration, a decimal comma, a date not in ISO order, and 2147483648, one more than a 32-bit
  // integer holds.
  const char* cases[] = {"<t:Numero>12x</t:Numero>",    "<t:Ativo>sim</t:Ativo>",
                         "<t:Cor>Vermelho</t:Cor>",     "<t:Valor>1,5</t:Valor>",
                         "<t:Data>06/05/2024</t:Data>", "<t:Obrigatorio>2147483648</t:Obrigatorio>"};
  for (const char* member : cases)
    EXPECT_THROW(Read(std::string("<r xmlns:t=\"urn:exemplo:tipos\"><f>") + member + "</f></r>"), EConvertError)
        << member;
  // a megabyte where a value belongs is quoted only in part
  for (const std::string member : {"Numero", "Ativo", "Cor", "Valor", "Peso", "Data"}) {
    // 1 << 20 is 1048576 nines, and the closing x makes the text invalid for the number kinds too.
    const std::string value = "<t:" + member + ">" + std::string(1 << 20, '9') + "x</t:" + member + ">";
    try {
      Read("<r xmlns:t=\"urn:exemplo:tipos\"><f>" + value + "</f></r>");
      // ADD_FAILURE does not leave the test, so the remaining members are still tried.
      ADD_FAILURE() << member;
    } catch (const EConvertError& e) {
      // The limit covers the whole message, so the offending text has to be shortened before it is
      // quoted.
      EXPECT_LT(e.Message().size(), 300u) << member;
    }
  }
}

// With xfUnbounded there is no wrapping element: each item becomes a Linhas element that holds the
// item's own members directly, with no Item element between. The reader gathers the repeated
// elements into one array, in document order.
TEST_F(Marshal, UnboundedArrayIsARunOfMemberElements) {
  auto lista = service.New("Lista2");
  auto linhas = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfItem")));
  linhas->AddObject(Item(1, "a"));
  linhas->AddObject(Item(2, "b"));
  lista->SetArray("Linhas", linhas);
  const std::string written = Write(*lista);
  EXPECT_EQ(written,
            "<raiz xmlns:ns1=\"urn:exemplo:servico\">\n"
            "  <ns1:ficha xmlns:ns2=\"urn:exemplo:tipos\">\n"
            "    <ns2:Linhas xmlns:ns3=\"urn:exemplo:itens\">\n"
            "      <ns3:Codigo>1</ns3:Codigo>\n"
            "      <ns3:Nome>a</ns3:Nome>\n"
            "    </ns2:Linhas>\n"
            "    <ns2:Linhas xmlns:ns3=\"urn:exemplo:itens\">\n"
            "      <ns3:Codigo>2</ns3:Codigo>\n"
            "      <ns3:Nome>b</ns3:Nome>\n"
            "    </ns2:Linhas>\n"
            "  </ns1:ficha>\n"
            "</raiz>\n");
  auto back = Read(written, "Lista2");
  ASSERT_EQ(back->GetArray("Linhas")->Count(), 2u);
  EXPECT_EQ(back->GetArray("Linhas")->Object(1)->GetInteger("Codigo"), 2);
}

// The setters refuse an unknown member, a value of another kind, a name outside the enumeration,
// an object whose class does not descend from the member's class, and an array of another type.
TEST(Remotable, SettersCheckMemberNameAndKind) {
  TSampleService service;
  auto ficha = service.New("Ficha2");
  EXPECT_THROW(ficha->SetString("Inexistente", "x"), Exception);
  EXPECT_THROW(ficha->SetString("Numero", "x"), Exception);
  EXPECT_THROW(ficha->SetEnum("Cor", "Roxo"), Exception);
  EXPECT_THROW((void)ficha->SetObject("Principal", service.New("Ficha2")), Exception);
  auto strings = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfstring")));
  EXPECT_THROW(ficha->SetArray("Itens", strings), Exception);
  EXPECT_THROW(strings->AddInteger(1), Exception);
  // The refused "Roxo" left the member unset: the value is checked before the specified flag
  // changes.
  EXPECT_FALSE(ficha->IsStored("Cor"));
}

// SetObject takes ownership of the new object and returns the one it replaces, or null for the
// first, so the caller decides when the old one is freed.
TEST(Remotable, ReplacedObjectGoesBackToTheCallerAndTheRecordFreesWhatItHolds) {
  TSampleService service;
  auto ficha = service.New("Ficha2");
  auto first = service.New("Item2");
  // Kept for comparing addresses; ownership moves into the record on the next line.
  TRemotable* firstSeen = first.get();
  EXPECT_EQ(ficha->SetObject("Principal", std::move(first)), nullptr);
  auto handedBack = ficha->SetObject("Principal", service.New("Item2"));
  EXPECT_EQ(handedBack.get(), firstSeen);
  EXPECT_NE(ficha->GetObject("Principal"), firstSeen);

  // the array is shared: the caller's reference sees the record free its items
  auto itens = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfItem")));
  itens->AddObject(service.New("Item2"));
  itens->AddObject(service.New("Item2"));
  auto nomes = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfstring")));
  nomes->AddString("fica");
  ficha->SetArray("Itens", itens);
  ficha->SetArray("Nomes", nomes);
  EXPECT_EQ(ficha->GetArray("Itens"), itens);
  // Destroying the record empties its arrays of objects even while the caller still shares them,
  // so itens ends with 0 items. An array of plain values keeps its content.
  ficha.reset();
  EXPECT_EQ(itens->Count(), 0u);
  EXPECT_EQ(nomes->Count(), 1u);  // values are only released
}

}  // namespace
