// Reading every member of every class leaves the document's text as it was; writing adds
// exactly what was written.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v310/tests/fixture.h"
#include "nfe_binding/procNFe_v310/tests/walk.h"

using namespace procNFe_v310;
using procNFe_v310::testing::FixtureText;
using procNFe_v310::testing::TLoadedNFe;

namespace {

TEST(NFe310RoundTrip, WalkingEveryMemberChangesNothing) {
  for (bool enter_absent : {false, true}) {
    TLoadedNFe nfe;
    walk::TWalk w;
    w.enter_absent = enter_absent;
    walk::Walk(nfe.proc, w);
    EXPECT_GT(w.leaves, enter_absent ? 1500u : 250u);
    EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText()) << enter_absent;
  }
}

TEST(NFe310RoundTrip, AWriteAfterReadsAddsOnlyWhatWasWritten) {
  TLoadedNFe nfe;
  walk::TWalk w;
  w.enter_absent = true;
  walk::Walk(nfe.proc, w);
  nfe.inf->Get_det()->Get_Item(2)->Get_prod()->Get_comb()->Set_pMixGN("0.00");
  // The new element follows the last child node, the line break before </comb>.
  std::string expected = FixtureText();
  expected.insert(expected.find("</comb>"), "<pMixGN>0.00</pMixGN>");
  EXPECT_EQ(nfe.doc.SaveToXML(), expected);
}

}  // namespace
