// Reading every member of every class leaves the document's text as it was; writing adds
// exactly what was written.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v310/tests/fixture.h"
#include "nfe_binding/procNFe_v310/tests/walk.h"

using namespace procNFe_v310;
using procNFe_v310::testing::FixtureText;
using procNFe_v310::testing::kImportOptions;
using procNFe_v310::testing::TLoadedNFe;

namespace {

// Whatever the options: doNodeAutoCreate alone reads absent members as empty too.
TEST(NFe310RoundTrip, WalkingEveryMemberChangesNothing) {
  for (TXMLDocOptions options : {TXMLDocOptions{doNodeAutoCreate}, kImportOptions})
    for (bool enter_absent : {false, true}) {
      TLoadedNFe nfe(options);
      walk::TWalk w;
      w.enter_absent = enter_absent;
      walk::Walk(nfe.proc, w);
      EXPECT_GT(w.leaves, enter_absent ? 1500u : 250u);
      EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText()) << "options " << options << ", absent " << enter_absent;
    }
}

TEST(NFe310RoundTrip, AWriteAfterReadsAddsOnlyWhatWasWritten) {
  for (TXMLDocOptions options : {TXMLDocOptions{doNodeAutoCreate}, kImportOptions}) {
    TLoadedNFe nfe(options);
    walk::TWalk w;
    w.enter_absent = true;
    walk::Walk(nfe.proc, w);
    nfe.inf->Get_det()->Get_Item(2)->Get_prod()->Get_comb()->Set_pMixGN("0.00");
    nfe.inf->Get_cana()->Set_safra("2024/2025");  // an absent group, made by the write
    // A new element follows the last child node, the line break before the end tag.
    std::string expected = FixtureText();
    expected.insert(expected.find("</comb>"), "<pMixGN>0.00</pMixGN>");
    expected.insert(expected.find("</infNFe>"), "<cana><safra>2024/2025</safra></cana>");
    EXPECT_EQ(nfe.doc.SaveToXML(), expected) << "options " << options;
  }
}

}  // namespace
