// A realistic processed CT-e of layout 1.04 read through its binding, as the first-generation
// import form reads a freight bill.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procCTe_v104/tests/fixture.h"

using namespace procCTe_v104;
using procCTe_v104::testing::TLoadedCTe;
using procCTe_v104::testing::Wrapped;

namespace {

// Checks the document's identification and a taker given in full under toma4. The toma03 read
// comes last: the fixture sets doNodeAutoCreate, so asking for an absent group creates it empty
// instead of returning null.
TEST(CTe104Document, HeaderAndATakerOfItsOwn) {
  TLoadedCTe cte;
  EXPECT_EQ(cte.proc->Get_versao(), "1.04");
  EXPECT_EQ(cte.inf->Get_Id(), "CTe41110907462318000141570010000033181518293749");
  IXMLIde* ide = cte.inf->Get_ide();
  EXPECT_EQ(ide->Get_CFOP(), "6353");
  EXPECT_EQ(ide->Get_forPag(), "2");
  EXPECT_EQ(ide->Get_nCT(), "3318");
  EXPECT_EQ(ide->Get_dhEmi(), "2011-09-13T08:47:11");
  // FindNode looks a tag up without creating it, so absence shows as null here, where a getter
  // would hand out an empty group.
  EXPECT_EQ(ide->ChildNodes()->FindNode("toma3"), nullptr);
  IXMLToma4* taker = ide->Get_toma4();
  EXPECT_EQ(taker->Get_toma(), "4");
  EXPECT_EQ(taker->Get_CNPJ(), "05287613000100");
  EXPECT_EQ(taker->Get_enderToma()->Get_xMun(), "CAMPO GRANDE");
  EXPECT_EQ(taker->Get_email(), "fiscal@valedoivinhema.com.br");
  // The chained read works on the group just created, and its missing leaf gives an empty string.
  EXPECT_EQ(ide->Get_toma03()->Get_toma(), "");
}

// In this layout the covered documents hang directly from the sender; layout 2.00 keeps them in
// infDoc under infCTeNorm. Notes, electronic notes and other documents are separate lists, each
// with its own count and zero-based index.
TEST(CTe104Document, TheSendersCoveredDocumentsEachWithItsPickupPlace) {
  TLoadedCTe cte;
  IXMLRem* sender = cte.inf->Get_rem();
  EXPECT_EQ(sender->Get_CNPJ(), "03915274000186");
  // ASSERT ends the test on a wrong count, so the Get_Item calls below do not index a list that is
  // too short.
  ASSERT_EQ(sender->Get_infNF()->Count(), 2);
  ASSERT_EQ(sender->Get_infNFe()->Count(), 1);
  EXPECT_EQ(sender->Get_infOutros()->Count(), 0);
  IXMLInfNF* second = sender->Get_infNF()->Get_Item(1);
  EXPECT_EQ(second->Get_nDoc(), "1190");
  EXPECT_EQ(second->Get_vICMS(), "1167.05");
  EXPECT_EQ(second->Get_locRet()->Get_xMun(), "ARAUCARIA");
  EXPECT_EQ(sender->Get_infNF()->Get_Item(0)->Get_locRet()->Get_xMun(), "CURITIBA");
  EXPECT_EQ(sender->Get_infNFe()->Get_Item(0)->Get_chave(), "41110903915274000186550010000582131193746202");
  // locRet and locEnt share their class.
  EXPECT_NE(XMLIntfCast<IXMLTEndReEnt>(cte.inf->Get_dest()->Get_locEnt()), nullptr);
  EXPECT_EQ(cte.inf->Get_dest()->Get_locEnt()->Get_xNome(), "FRIGORIFICO VALE DO IVINHEMA - ALMOXARIFADO");
}

// Checks that a seal list is bound to its own container: the counts are 2 and 1, where a lookup
// across the whole document would give 3 for both.
TEST(CTe104Document, EachContainerCountsItsOwnSeals) {
  TLoadedCTe cte;
  IXMLContQtList* containers = cte.inf->Get_infCTeNorm()->Get_contQt();
  ASSERT_EQ(containers->Count(), 2);
  IXMLContQt* first = containers->Get_Item(0);
  IXMLContQt* second = containers->Get_Item(1);
  EXPECT_EQ(first->Get_nCont(), "TGHU4418820");
  ASSERT_EQ(first->Get_lacContQt()->Count(), 2);
  EXPECT_EQ(first->Get_lacContQt()->Get_Item(1)->Get_nLacre(), "RV-0031508");
  EXPECT_EQ(first->Get_dPrev(), "2011-09-16");
  ASSERT_EQ(second->Get_lacContQt()->Count(), 1);
  EXPECT_EQ(second->Get_lacContQt()->Get_Item(0)->Get_nLacre(), "RV-0031511");
  EXPECT_EQ(second->Get_dPrev(), "2011-09-17");
}

// Reads the money, cargo and authorisation parts. Amounts are compared as text, so trailing zeros
// count: 3180.00 is not 3180.
TEST(CTe104Document, ServiceValueTaxCargoAndProtocol) {
  TLoadedCTe cte;
  IXMLVPrest* value = cte.inf->Get_vPrest();
  EXPECT_EQ(value->Get_vTPrest(), "3180.00");
  ASSERT_EQ(value->Get_Comp()->Count(), 3);
  EXPECT_EQ(value->Get_Comp()->Get_Item(2)->Get_xNome(), "SEC/CAT");
  IXMLICMS90* icms = cte.inf->Get_imp()->Get_ICMS()->Get_ICMS90();
  // Joined into one string, a mismatch shows the whole tax group. The figures agree: 3180.00 less
  // 20 percent is 2544.00, 12 percent of that is 305.28, and the credit of 61.06 is 20 percent of
  // the tax, rounded.
  EXPECT_EQ(icms->Get_CST() + " " + icms->Get_pRedBC() + " " + icms->Get_vBC() + " " + icms->Get_pICMS() + " " +
                icms->Get_vICMS() + " " + icms->Get_vCred(),
            "90 20.00 2544.00 12.00 305.28 61.06");

  IXMLInfCTeNorm* normal = cte.inf->Get_infCTeNorm();
  EXPECT_EQ(normal->Get_infCarga()->Get_proPred(), "CAIXAS DE PAPELAO ONDULADO");
  EXPECT_EQ(normal->Get_seg()->Get_Item(0)->Get_nApol(), "RCTR-C 0041.22.0716");
  EXPECT_EQ(normal->Get_infModal()->Get_versaoModal(), "1.04");
  // docAnt is itself the collection, so Count is asked of the group and gives 0 when there are no
  // previous documents.
  EXPECT_EQ(normal->Get_docAnt()->Count(), 0);
  // The protocol lies beside CTe under cteProc, not inside infCte. Its key is the Id of infCte
  // without the CTe prefix.
  EXPECT_EQ(cte.proc->Get_protCTe()->Get_infProt()->Get_chCTe(), "41110907462318000141570010000033181518293749");
  EXPECT_EQ(cte.proc->Get_protCTe()->Get_infProt()->Get_dhRecbto(), "2011-09-13T08:47:52");
}

TEST(CTe104Document, AComplementCarriesItsValueAndTaxes) {
  TXMLDocument doc;
  doc.LoadFromXML(
      Wrapped("<imp><ICMS><ICMS20><CST>20</CST><pRedBC>20.00</pRedBC><vBC>2544.00</vBC><pICMS>12.00</pICMS>"
              "<vICMS>305.28</vICMS></ICMS20></ICMS></imp>"
              "<infCteComp><chave>41110907462318000141570010000032901447182904</chave>"
              "<vPresComp><vTPrest>412.50</vTPrest><compComp><xNome>ESTADIA</xNome><vComp>380.00</vComp></compComp>"
              "<compComp><xNome>PEDAGIO</xNome><vComp>32.50</vComp></compComp></vPresComp>"
              "<impComp><ICMSComp><ICMS20><CST>20</CST><pRedBC>20.00</pRedBC><vBC>330.00</vBC><pICMS>12.00</pICMS>"
              "<vICMS>39.60</vICMS></ICMS20></ICMSComp><vTotTrib>71.20</vTotTrib></impComp></infCteComp>"));
  // The same path the fixture takes; it needs the root name and namespace that Wrapped supplies.
  IXMLInfCte* inf = GetCteProc(&doc)->Get_CTe()->Get_infCte();
  IXMLInfCteComp* complement = inf->Get_infCteComp();
  EXPECT_EQ(complement->Get_chave(), "41110907462318000141570010000032901447182904");
  IXMLVPresComp* value = complement->Get_vPresComp();
  // The total matches its components: 380.00 plus 32.50 is 412.50.
  EXPECT_EQ(value->Get_vTPrest(), "412.50");
  ASSERT_EQ(value->Get_compComp()->Count(), 2);
  EXPECT_EQ(value->Get_compComp()->Get_Item(1)->Get_vComp(), "32.50");
  EXPECT_EQ(complement->Get_impComp()->Get_vTotTrib(), "71.20");

  // ICMSComp has the class of the main ICMS: situation 20 reads alike through either.
  auto situation20 = [](IXMLICMS20* icms) {
    // Takes the group by its interface, so one function compiles for both callers only while they
    // share the class.
    return icms->Get_CST() + " " + icms->Get_pRedBC() + " " + icms->Get_vBC() + " " + icms->Get_pICMS() + " " +
           icms->Get_vICMS();
  };
  EXPECT_EQ(situation20(inf->Get_imp()->Get_ICMS()->Get_ICMS20()), "20 20.00 2544.00 12.00 305.28");
  // 412.50 less 20 percent is 330.00, and 12 percent of that is 39.60; the main ICMS keeps its own
  // base of 2544.00.
  EXPECT_EQ(situation20(complement->Get_impComp()->Get_ICMSComp()->Get_ICMS20()), "20 20.00 330.00 12.00 39.60");
  // A situation the document does not carry reads as an empty string.
  EXPECT_EQ(complement->Get_impComp()->Get_ICMSComp()->Get_ICMS00()->Get_CST(), "");
}

}  // namespace
