// Reading every member of every class of layout 2.00 leaves the document's text as it was.
#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v200/tests/fixture.h"
#include "nfe_binding/procNFe_v200/tests/walk.h"

using namespace procNFe_v200;
using procNFe_v200::testing::FixtureText;
using procNFe_v200::testing::kImportOptions;
using procNFe_v200::testing::TLoadedNFe;

namespace {

// Whatever the options: doNodeAutoCreate alone reads absent members as empty too.
TEST(NFe200RoundTrip, WalkingEveryMemberChangesNothing) {
  for (TXMLDocOptions options : {TXMLDocOptions{doNodeAutoCreate}, kImportOptions})
    for (bool enter_absent : {false, true}) {
      TLoadedNFe nfe(options);
      walk::TWalk w;
      w.enter_absent = enter_absent;
      walk::Walk(nfe.proc, w);
      EXPECT_GT(w.leaves, enter_absent ? 1000u : 200u);
      EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText()) << "options " << options << ", absent " << enter_absent;
    }
}

}  // namespace
