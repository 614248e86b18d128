// The two layouts' bindings side by side: separate types on one document, and a layout 2.00
// document read through the layout 1.04 tree.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procCTe_v104/tests/fixture.h"
#include "nfe_binding/procCTe_v104/tests/walk.h"
#include "nfe_binding/procCTe_v200/tests/fixture.h"
#include "nfe_binding/procCTe_v200/tests/walk.h"

namespace {

namespace v104 = procCTe_v104;
namespace v200 = procCTe_v200;

// Every leaf each tree reads of the layout 2.00 fixture, by path; reads add nothing, so
// both walks see the document as received.
template <class Bind, class Walk>
std::map<std::string, std::string> ReadAll(Bind bind, Walk walk) {
  TXMLDocument doc;
  doc.SetOptions(doNodeAutoCreate | doNodeCreateOnWrite);
  doc.LoadFromFile(v200::testing::FixturePath(v200::testing::kLayout200));
  std::map<std::string, std::string> values;
  binding_walk::TWalk w;
  w.values = &values;
  walk(bind(&doc), w);
  return values;
}

TEST(CTeCrossLayout, WhatBothTreesDeclareAtOnePlaceReadsAlike) {
  const auto through104 =
      ReadAll(&v104::GetCteProc, [](v104::IXMLCteProc* root, binding_walk::TWalk& w) { v104::walk::Walk(root, w); });
  const auto through200 =
      ReadAll(&v200::GetCteProc, [](v200::IXMLCteProc* root, binding_walk::TWalk& w) { v200::walk::Walk(root, w); });
  int shared_values = 0;
  for (const auto& [path, value] : through104) {
    auto found = through200.find(path);
    if (found == through200.end()) {
      EXPECT_EQ(value, "") << path << " is read only through the 1.04 tree";
      continue;
    }
    EXPECT_EQ(value, found->second) << path;
    shared_values += !value.empty();
  }
  EXPECT_GT(shared_values, 180);
  EXPECT_EQ(through200.at("CTe/infCte/infCTeNorm/infDoc/infNF[2]/nDoc"), "4415");
  EXPECT_EQ(through104.count("CTe/infCte/infCTeNorm/infDoc/infNF[2]/nDoc"), 0u);
}

TEST(CTeCrossLayout, A200DocumentThroughThe104Tree) {
  v200::testing::TLoadedCTe loaded(v200::testing::kLayout200);
  v104::IXMLInfCte* inf = v104::GetCteProc(&loaded.doc)->Get_CTe()->Get_infCte();
  EXPECT_EQ(inf->Get_ide()->Get_nCT(), "18452");
  v104::IXMLRem* sender = inf->Get_rem();
  EXPECT_EQ(sender->Get_infNF()->Count(), 0) << "the notes lie under infDoc";
  EXPECT_EQ(sender->Get_infNFe()->Count(), 0);
  EXPECT_EQ(sender->Get_infOutros()->Count(), 0);
  EXPECT_EQ(inf->Get_infCTeNorm()->Get_contQt()->Count(), 0);
  EXPECT_EQ(sender->ChildNodes()->FindNode("locColeta")->ChildNodes()->Nodes("xMun")->Text(), "ARAUCARIA");
  EXPECT_EQ(inf->Get_infCTeNorm()
                ->ChildNodes()
                ->FindNode("infDoc")
                ->ChildNodes()
                ->FindNode("infNF")
                ->ChildNodes()
                ->Nodes("dPrev")
                ->Text(),
            "2014-05-23");

  // A 2.00 complement holds only its key: the 1.04 groups read empty and are created.
  TXMLDocument doc;
  doc.LoadFromXML(
      v200::testing::Wrapped("<infCteComp><chave>41140507462318000141570010000184521731946287</chave></infCteComp>"
                             "<autXML><CPF>52918374620</CPF></autXML>"));
  v104::IXMLInfCte* complemented = v104::GetCteProc(&doc)->Get_CTe()->Get_infCte();
  v104::IXMLInfCteComp* complement = complemented->Get_infCteComp();
  EXPECT_EQ(complement->Get_chave(), "41140507462318000141570010000184521731946287");
  EXPECT_EQ(complement->Get_vPresComp()->Get_vTPrest(), "");
  EXPECT_EQ(complement->Get_vPresComp()->Get_compComp()->Count(), 0);
  EXPECT_EQ(complement->XML(),
            "<infCteComp><chave>41140507462318000141570010000184521731946287</chave>"
            "<vPresComp><vTPrest/></vPresComp></infCteComp>");
  EXPECT_EQ(complemented->ChildNodes()->FindNode("autXML")->ChildNodes()->Nodes("CPF")->Text(), "52918374620");
}

// The import dialogs read the version through the 2.00 tree whatever the layout; the
// first-generation form then binds the same document to the 1.04 tree.
TEST(CTeCrossLayout, RebindingTheDocumentChangesTheClassOfLaterNodesOnly) {
  v104::testing::TLoadedCTe loaded;
  v200::IXMLCteProc* as200 = v200::GetCteProc(&loaded.doc);
  EXPECT_EQ(as200->Get_versao(), "1.04");
  v200::IXMLRem* sender200 = as200->Get_CTe()->Get_infCte()->Get_rem();

  v104::IXMLCteProc* as104 = v104::GetCteProc(&loaded.doc);
  EXPECT_EQ(as104->Get_CTe()->Get_infCte()->Get_rem()->Get_infNF()->Count(), 2);
  EXPECT_EQ(sender200->Get_xNome(), "EMBALAGENS IGUACU INDUSTRIA E COMERCIO LTDA") << "an earlier node keeps working";

  // Each layout's interfaces have their own identities.
  EXPECT_THROW(XMLIntfCast<v200::IXMLCteProc>(as104), EIntfCastError);
  EXPECT_THROW(XMLIntfCast<v104::IXMLRem>(sender200), EIntfCastError);
}

}  // namespace
