// A processed CT-e of layout 3.00 read through the layout 2.00 binding: what both layouts
// hold at the same place reads typed; what 3.00 renames or adds is found by tag.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procCTe_v200/tests/fixture.h"

using namespace procCTe_v200;
using procCTe_v200::testing::kLayout300;
using procCTe_v200::testing::TLoadedCTe;
using procCTe_v200::testing::Wrapped;

namespace {

TEST(CTe300Document, BindsAndReadsWhatTheLayoutsShare) {
  TLoadedCTe cte(kLayout300);
  EXPECT_EQ(cte.proc->Get_versao(), "3.00");
  EXPECT_EQ(cte.inf->Get_Id(), "CTe41190807462318000141570010000641071284619379");
  IXMLIde* ide = cte.inf->Get_ide();
  EXPECT_EQ(ide->Get_CFOP(), "6352");
  EXPECT_EQ(ide->Get_nCT(), "64107");
  EXPECT_EQ(ide->Get_dhEmi(), "2019-08-06T14:22:05-03:00");
  EXPECT_EQ(ide->Get_UFIni() + ">" + ide->Get_UFFim(), "PR>MS");
  EXPECT_EQ(ide->Get_forPag(), "") << "3.00 has no payment form";

  EXPECT_EQ(cte.inf->Get_emit()->Get_CNPJ(), "07462318000141");
  EXPECT_EQ(cte.inf->Get_dest()->Get_CNPJ(), "05287613000290");
  EXPECT_EQ(cte.inf->Get_vPrest()->Get_Comp()->Get_Item(1)->Get_vComp(), "490.00");
  IXMLICMS20* icms = cte.inf->Get_imp()->Get_ICMS()->Get_ICMS20();
  EXPECT_EQ(icms->Get_CST() + " " + icms->Get_pRedBC() + " " + icms->Get_vBC() + " " + icms->Get_vICMS(),
            "20 20.00 5056.00 606.72");

  IXMLInfDoc* covered = cte.inf->Get_infCTeNorm()->Get_infDoc();
  ASSERT_EQ(covered->Get_infNFe()->Count(), 2);
  EXPECT_EQ(covered->Get_infNFe()->Get_Item(1)->Get_chave(), "41190803915274000186550010001983511802631471");
  EXPECT_EQ(covered->Get_infNFe()->Get_Item(1)->Get_dPrev(), "2019-08-09");
  EXPECT_EQ(cte.inf->Get_infCTeNorm()->Get_infModal()->Get_versaoModal(), "3.00");
  EXPECT_EQ(cte.inf->Get_infCTeNorm()->Get_cobr()->Get_fat()->Get_vOrig(), "6320.00");
  EXPECT_EQ(cte.inf->Get_autXML()->Get_CNPJ(), "05287613000290") << "the first of two";
  EXPECT_EQ(cte.proc->Get_protCTe()->Get_infProt()->Get_nProt(), "141190001837215");
}

// The older import forms take the taker from toma3 when it is there, else from toma03.
TEST(CTe300Document, TheTakerLiesInAGroupThe200TreeDoesNotDeclare) {
  TLoadedCTe cte(kLayout300);
  IXMLIde* ide = cte.inf->Get_ide();
  IXMLNode* toma3 = ide->ChildNodes()->FindNode("toma3");
  ASSERT_NE(toma3, nullptr);
  EXPECT_EQ(toma3->ChildNodes()->Nodes("toma")->Text(), "3");

  ASSERT_EQ(ide->ChildNodes()->FindNode("toma03"), nullptr);
  EXPECT_EQ(ide->Get_toma03()->Get_toma(), "");
  IXMLNode* created = ide->ChildNodes()->FindNode("toma03");
  ASSERT_NE(created, nullptr) << "reading created it";
  EXPECT_EQ(created->XML(), "<toma03><toma/></toma03>");

  // 3.00's additions are reached by tag only.
  EXPECT_EQ(ide->ChildNodes()->FindNode("indIEToma")->Text(), "1");
  EXPECT_EQ(cte.inf->ChildNodes()->FindNode("infRespTec")->ChildNodes()->Nodes("xContato")->Text(),
            "SUPORTE RODOFRETE");
  EXPECT_EQ(cte.inf->Get_infCTeNorm()->Get_infCarga()->ChildNodes()->FindNode("vCargaAverb")->Text(), "93418.75");
}

TEST(CTe300Document, AComplementsKeyIsFoundUnderItsNewTag) {
  TXMLDocument doc;
  doc.LoadFromXML(
      Wrapped("<infCteComp><chCTe>41190807462318000141570010000641071284619379</chCTe></infCteComp>", "3.00"));
  IXMLInfCteComp* complement = GetCteProc(&doc)->Get_CTe()->Get_infCte()->Get_infCteComp();
  EXPECT_EQ(complement->ChildNodes()->FindNode("chCTe")->Text(), "41190807462318000141570010000641071284619379");
  EXPECT_EQ(complement->Get_chave(), "");
}

}  // namespace
