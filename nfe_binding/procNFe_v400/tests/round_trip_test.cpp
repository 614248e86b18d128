// Loading, reading and saving leaves the document's text as it was where nothing was created.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v400/tests/fixture.h"
#include "nfe_binding/procNFe_v400/tests/walk.h"

using namespace procNFe_v400;
using procNFe_v400::testing::FixturePath;
using procNFe_v400::testing::TLoadedNFe;

namespace {

// Read in binary mode so that line endings stay as they are on disk; the tests compare the text
// byte for byte.
std::string FixtureText() {
  std::ifstream in(FixturePath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Uses two documents under doNodeAutoCreate alone: the first ends with a read of an absent
// attribute, which creates it and alters the saved text; the second reads just what exists and
// saves unchanged.
TEST(NFe400RoundTrip, ReadingWhatTheDocumentHoldsChangesNothing) {
  TLoadedNFe nfe;
  IXMLDetList* items = nfe.inf->Get_det();
  for (int i = 0; i < items->Count(); ++i) {
    IXMLProd* prod = items->Get_Item(i)->Get_prod();
    EXPECT_FALSE(prod->Get_cProd().empty());
    EXPECT_FALSE(prod->Get_vProd().empty());
  }
  EXPECT_EQ(nfe.inf->Get_total()->Get_ICMSTot()->Get_vNF(), "41846.60");
  EXPECT_EQ(nfe.proc->Get_NFe()->Get_Signature()->Get_SignedInfo()->Get_Id(), "") << "an absent attribute reads empty";
  const std::string saved = nfe.doc.SaveToXML();
  EXPECT_NE(saved, FixtureText()) << "the absent Id was created";

  TLoadedNFe untouched;
  EXPECT_EQ(untouched.inf->Get_ide()->Get_nNF(), "48213");
  EXPECT_EQ(untouched.doc.SaveToXML(), FixtureText());
}

// With doNodeCreateOnWrite, absent leaves can be read without entering the document.
TEST(NFe400RoundTrip, WalkingEveryLeafWithCreateOnWriteChangesNothing) {
  TLoadedNFe nfe(doNodeAutoCreate | doNodeCreateOnWrite);
  walk::TWalk w;
  walk::Walk(nfe.proc, w);
  // Guards against a walk that enters nothing, which would pass the comparison below trivially.
  EXPECT_GT(w.leaves, 400u);
  EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText());
}

// The read of dhCont must leave no trace, while the written xJust must appear.
TEST(NFe400RoundTrip, AWriteAfterReadsCreatesOnlyWhatWasWritten) {
  TLoadedNFe nfe(doNodeAutoCreate | doNodeCreateOnWrite);
  IXMLIde* ide = nfe.inf->Get_ide();
  EXPECT_EQ(ide->Get_dhCont(), "");
  ide->Set_xJust("CONTINGENCIA");
  std::string expected = FixtureText();
  const std::string anchor = "</NFref>\n      </ide>";
  // The new element lands after the whitespace that preceded the closing tag, with no line break
  // added. If the anchor were missing from the fixture, replace would throw std::out_of_range.
  expected.replace(expected.find(anchor), anchor.size(), "</NFref>\n      <xJust>CONTINGENCIA</xJust></ide>");
  EXPECT_EQ(nfe.doc.SaveToXML(), expected);
}

}  // namespace
