// Documents that bend the layout: a missing wrapper, absent and repeated elements, other
// layouts' elements, alternative tax groups.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v400/tests/fixture.h"

using namespace procNFe_v400;
using procNFe_v400::testing::Wrapped;

namespace {

// Keeps the document beside the pointer into it, so inf is valid while this TDoc lives; a copy's
// inf would still point into the first one's document. The options stay at their defaults, under
// which reading an absent member creates it.
struct TDoc {
  explicit TDoc(const std::string& xml) {
    doc.LoadFromXML(xml);
    inf = GetNfeProc(&doc)->Get_NFe()->Get_infNFe();
  }
  TXMLDocument doc;
  IXMLInfNFe* inf;
};

// The root's name and namespace must both match. The first text has the namespace but no nfeProc,
// the second has nfeProc without the namespace, and the third has neither.
TEST(NFe400Edges, OnlyAnNfeProcOfTheNFeNamespaceBinds) {
  const char* refused[] = {
      R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe/></NFe>)",
      R"(<nfeProc versao="4.00"><NFe/></nfeProc>)",
      R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"/>)",
  };
  for (const char* xml : refused) {
    TXMLDocument doc;
    // Loading stands outside EXPECT_THROW, so the exception has to come from the binding and not
    // from the parser.
    doc.LoadFromXML(xml);
    EXPECT_THROW(GetNfeProc(&doc), EIntfCastError) << xml;
  }
  TXMLDocument older;
  // The version is not checked: a 3.10 document binds to the 4.00 classes, and callers that care
  // must read versao.
  older.LoadFromXML(R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"/>)");
  EXPECT_EQ(GetNfeProc(&older)->Get_versao(), "3.10");
}

// With nothing loaded, GetNfeProc creates the root in the NF-e namespace, and the getters beneath
// it work as on any other document.
TEST(NFe400Edges, AnEmptyDocumentGetsAnEmptyNfeProc) {
  TXMLDocument doc;
  IXMLTNfeProc* proc = GetNfeProc(&doc);
  EXPECT_EQ(proc->Get_versao(), "");
  EXPECT_EQ(proc->Get_NFe()->Get_infNFe()->Get_ide()->Get_nNF(), "");
  EXPECT_EQ(proc->NamespaceURI(), kNFeNamespace);
}

// A read can change the document: the missing element is created empty behind the existing
// children, whatever its place in the layout.
TEST(NFe400Edges, AnAbsentLeafReadsEmptyAndIsAddedAsTheLastChild) {
  TDoc d(
      Wrapped("<ide><nNF>000123</nNF><dhEmi>2024-01-02T08:00:00-03:00</dhEmi></ide>"
              "<emit><CPF>04718263950</CPF><xNome>JOAO DA SILVA</xNome></emit>"));
  IXMLIde* ide = d.inf->Get_ide();
  EXPECT_EQ(ide->Get_nNF(), "000123");
  EXPECT_EQ(ide->Get_dhSaiEnt(), "");
  EXPECT_EQ(ide->ChildNodes()->Last()->NodeName(), "dhSaiEnt");
  // The two loaded children plus dhSaiEnt; reading nNF, which was there, added nothing.
  EXPECT_EQ(ide->ChildNodes()->Count(), 3);
  // An emitter identified by CPF: the import falls back to it when CNPJ reads empty.
  EXPECT_EQ(d.inf->Get_emit()->Get_CNPJ(), "");
  EXPECT_EQ(d.inf->Get_emit()->Get_CPF(), "04718263950");
  // An absent group reads as an empty group whose leaves read empty.
  EXPECT_EQ(d.inf->Get_cobr()->Get_fat()->Get_nFat(), "");
  // One chained read created all three levels, and the empty leaf is saved as a self-closing tag.
  EXPECT_NE(d.doc.SaveToXML().find("<cobr><fat><nFat/></fat></cobr>"), std::string::npos);
}

// Reading ICMS00 and ICMS90 leaves both behind as empty groups, so after probing, the mere
// presence of a variant no longer tells which one applies; its code has to be non-empty.
TEST(NFe400Edges, ASimplesNacionalItemAddsTheVariantsItWasProbedFor) {
  TDoc d(Wrapped(
      R"(<det nItem="1"><imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS></imposto></det>)"));
  IXMLICMS* icms = d.inf->Get_det()->Get_Item(0)->Get_imposto()->Get_ICMS();
  EXPECT_EQ(icms->Get_ICMS00()->Get_CST(), "");
  EXPECT_EQ(icms->Get_ICMS90()->Get_CST(), "");
  EXPECT_EQ(icms->Get_ICMSSN102()->Get_CSOSN(), "102");
  EXPECT_EQ(icms->ChildNodes()->Count(), 3);  // ICMSSN102, then the two probed
}

// The binding enforces no choice between alternatives: IPI and ISSQN, or two PIS variants, can be
// read from the same item.
TEST(NFe400Edges, AlternativeAndReturnedGoodsTaxGroups) {
  TDoc d(
      Wrapped(R"(<det nItem="1"><imposto><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>)"
              R"(<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN></ISSQN>)"
              R"(<PIS><PISAliq><CST>01</CST></PISAliq><PISOutr><CST>49</CST></PISOutr></PIS></imposto>)"
              R"(<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>12.50</vIPIDevol></IPI></impostoDevol></det>)"));
  IXMLDet* item = d.inf->Get_det()->Get_Item(0);
  IXMLImposto* tax = item->Get_imposto();
  EXPECT_EQ(tax->Get_IPI()->Get_IPINT()->Get_CST(), "53");
  EXPECT_EQ(tax->Get_ISSQN()->Get_vISSQN(), "5.00");
  // The item has no ICMS at all, so this read goes through two created groups.
  EXPECT_EQ(tax->Get_ICMS()->Get_ICMS00()->Get_CST(), "");
  // Both variants bind; each getter reads its own.
  EXPECT_EQ(tax->Get_PIS()->Get_PISAliq()->Get_CST(), "01");
  EXPECT_EQ(tax->Get_PIS()->Get_PISOutr()->Get_CST(), "49");
  // The IPI beneath impostoDevol is the returned-goods class, not the full IPI group.
  IXMLIPI* returned = item->Get_impostoDevol()->Get_IPI();
  EXPECT_EQ(returned->Get_vIPIDevol(), "12.50");
  EXPECT_THROW(XMLIntfCast<IXMLTIpi>(returned), EIntfCastError);
}

// Members are found by tag, so vPMC is read although four other elements precede it, and a member
// the older document lacks reads empty.
TEST(NFe400Edges, AnOlderLayoutsMedicineReadsWhatBothLayoutsShare) {
  TDoc d(Wrapped(R"(<det nItem="1"><prod><med><nLote>A1</nLote><qLote>10</qLote><dFab>2015-01-01</dFab>)"
                 R"(<dVal>2017-01-01</dVal><vPMC>19.90</vPMC></med></prod></det>)"));
  IXMLMed* med = d.inf->Get_det()->Get_Item(0)->Get_prod()->Get_med();
  EXPECT_EQ(med->Get_vPMC(), "19.90");
  EXPECT_EQ(med->Get_cProdANVISA(), "");
}

// Lists differ from leaves and groups: an index past the end throws and creates no item. Valid
// indexes run from 0 to Count() - 1.
TEST(NFe400Edges, ListIndexesOutsideTheListFail) {
  TDoc d(
      Wrapped(R"(<det nItem="1"><prod><arma><tpArma>0</tpArma></arma><arma><tpArma>1</tpArma></arma></prod></det>)"));
  IXMLArmaList* weapons = d.inf->Get_det()->Get_Item(0)->Get_prod()->Get_arma();
  ASSERT_EQ(weapons->Count(), 2);
  EXPECT_EQ(weapons->Get_Item(1)->Get_tpArma(), "1");
  EXPECT_THROW(weapons->Get_Item(2), EListError);
  EXPECT_THROW(d.inf->Get_det()->Get_Item(1), EListError);
  // The absent cana is created on the way, yet its list stays empty.
  EXPECT_EQ(d.inf->Get_cana()->Get_forDia()->Count(), 0);
}

// A leaf with a child element throws instead of returning "1" or an empty string, so malformed
// content does not pass for an absent value.
TEST(NFe400Edges, ALeafHoldingElementsIsNotText) {
  TDoc d(Wrapped("<ide><nNF><b>1</b></nNF></ide>"));
  EXPECT_THROW(d.inf->Get_ide()->Get_nNF(), EXMLDocError);
}

}  // namespace
