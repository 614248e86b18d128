// Documents that bend the layout: other roots, absent and misplaced elements, alternatives
// the document does not hold, positions outside a list.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procCTe_v200/tests/fixture.h"

using namespace procCTe_v200;
using procCTe_v200::testing::Wrapped;

namespace {

struct TDoc {
  explicit TDoc(const std::string& xml) {
    doc.LoadFromXML(xml);
    proc = GetCteProc(&doc);
    inf = proc->Get_CTe()->Get_infCte();
  }
  TXMLDocument doc;
  IXMLCteProc* proc;
  IXMLInfCte* inf;
};

TEST(CTe200Edges, OnlyACteProcOfTheCTeNamespaceBinds) {
  const char* refused[] = {
      R"(<CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte versao="2.00"/></CTe>)",
      R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"/>)",
      R"(<procEventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="2.00"/>)",
      R"(<cteProc versao="2.00"><CTe/></cteProc>)",
      R"(<cteProc xmlns="http://www.portalfiscal.inf.br/mdfe" versao="2.00"/>)",
  };
  for (const char* xml : refused) {
    TXMLDocument doc;
    doc.LoadFromXML(xml);
    try {
      GetCteProc(&doc);
      ADD_FAILURE() << "bound " << xml;
    } catch (const EIntfCastError& e) {
      EXPECT_STREQ(e.what(), "Interface not supported") << xml;
    }
  }
  const char* accepted[] = {
      R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"/>)",
      R"(<cte:cteProc xmlns:cte="http://www.portalfiscal.inf.br/cte" versao="3.00"/>)",
      R"(<cteProc xmlns="HTTP://WWW.PORTALFISCAL.INF.BR/CTE" versao="3.00"/>)",
  };
  for (const char* xml : accepted) {
    TXMLDocument doc;
    doc.LoadFromXML(xml);
    EXPECT_EQ(GetCteProc(&doc)->Get_versao(), "3.00") << xml;
  }
}

TEST(CTe200Edges, TextThatIsNotXmlFailsWhereTheDocumentIsParsed) {
  TXMLDocument doc;
  doc.SetXML("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe></cteProc>");
  EXPECT_THROW(GetCteProc(&doc), EDOMParseError);
}

TEST(CTe200Edges, AnEmptyDocumentGetsAnEmptyCteProc) {
  TXMLDocument doc;
  IXMLCteProc* proc = GetCteProc(&doc);
  EXPECT_EQ(proc->NamespaceURI(), kCTeNamespace);
  EXPECT_EQ(proc->Get_CTe()->Get_infCte()->Get_ide()->Get_nCT(), "");
  EXPECT_EQ(doc.SaveToXML(), R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte">)"
                             "<CTe><infCte><ide><nCT/></ide></infCte></CTe></cteProc>");
}

// The import reads toma4's CNPJ of every document: one that has toma03 gets an empty toma4.
TEST(CTe200Edges, AnAbsentGroupIsCreatedEmptyAndTheRestIsUntouched) {
  TDoc d(Wrapped("<ide><nCT>77</nCT><toma03><toma>0</toma></toma03></ide>"));
  IXMLIde* ide = d.inf->Get_ide();
  EXPECT_EQ(ide->Get_toma4()->Get_CNPJ(), "");
  EXPECT_EQ(ide->XML(), "<ide><nCT>77</nCT><toma03><toma>0</toma></toma03><toma4><CNPJ/></toma4></ide>");
  EXPECT_EQ(ide->Get_toma03()->Get_toma(), "0");
  // An absent attribute is added empty as well.
  EXPECT_EQ(d.inf->Get_Id(), "");
  EXPECT_TRUE(d.inf->HasAttribute("Id"));
}

// No choice is enforced: every alternative has its getter, an absent one reads empty.
TEST(CTe200Edges, EveryTaxAlternativeIsReachable) {
  TDoc d(Wrapped("<imp><ICMS><ICMS45><CST>41</CST></ICMS45></ICMS></imp>"));
  IXMLTImp* icms = d.inf->Get_imp()->Get_ICMS();
  EXPECT_EQ(icms->Get_ICMS00()->Get_CST(), "");
  EXPECT_EQ(icms->Get_ICMS20()->Get_CST(), "");
  EXPECT_EQ(icms->Get_ICMS45()->Get_CST(), "41");
  EXPECT_EQ(icms->Get_ICMS90()->Get_vCred(), "");
  EXPECT_EQ(icms->Get_ICMSSN()->Get_indSN(), "");
  EXPECT_EQ(icms->ChildNodes()->Count(), 5) << "the one held and the four probed";
}

TEST(CTe200Edges, ValuesReadAsTheDocumentSpellsThem) {
  TDoc d(
      Wrapped("<ide><natOp>  FRETE  </natOp><CFOP>5352</CFOP></ide><compl><xObs>LINHA 1\nLINHA 2</xObs></compl>"
              "<vPrest><vTPrest>0.10</vTPrest></vPrest>"));
  IXMLIde* ide = d.inf->Get_ide();
  EXPECT_EQ(ide->Get_natOp(), "  FRETE  ");
  EXPECT_EQ(d.inf->Get_compl()->Get_xObs(), "LINHA 1\nLINHA 2");
  EXPECT_EQ(d.inf->Get_vPrest()->Get_vTPrest(), "0.10");
  ide->Set_natOp("SUBCONTRATACAO");
  ide->Set_xJust("CONTINGENCIA");
  EXPECT_EQ(ide->XML(), "<ide><natOp>SUBCONTRATACAO</natOp><CFOP>5352</CFOP><xJust>CONTINGENCIA</xJust></ide>");
}

TEST(CTe200Edges, ALeafHoldingElementsIsNotText) {
  TDoc d(Wrapped("<ide><nCT><n>1</n></nCT></ide><emit><CNPJ>1<!-- x -->2</CNPJ></emit>"));
  EXPECT_THROW(d.inf->Get_ide()->Get_nCT(), EXMLDocError);
  EXPECT_THROW(d.inf->Get_ide()->Set_nCT("2"), EXMLDocError);
  EXPECT_THROW(d.inf->Get_emit()->Get_CNPJ(), EXMLDocError);
}

TEST(CTe200Edges, PositionsOutsideAListFail) {
  TDoc d(
      Wrapped("<vPrest><Comp><xNome>FRETE</xNome></Comp></vPrest>"
              "<infCTeNorm><docAnt><emiDocAnt><xNome>A</xNome></emiDocAnt></docAnt></infCTeNorm>"));
  EXPECT_THROW(d.inf->Get_vPrest()->Get_Comp()->Get_Item(1), EListError);
  EXPECT_THROW(d.inf->Get_vPrest()->Get_Comp()->Get_Item(-1), EListError);
  EXPECT_THROW(d.inf->Get_infCTeNorm()->Get_docAnt()->Get_emiDocAnt(1), EListError);
  EXPECT_THROW(d.inf->Get_infCTeNorm()->Get_infDoc()->Get_infNF()->Get_Item(0), EListError);
}

TEST(CTe200Edges, ItemsAddedAndInsertedAreTypedViewsOfNewElements) {
  TDoc d(Wrapped("<vPrest><vTPrest>10.00</vTPrest><Comp><xNome>FRETE</xNome></Comp></vPrest>"));
  IXMLCompList* components = d.inf->Get_vPrest()->Get_Comp();
  components->Add()->Set_xNome("PEDAGIO");
  components->Insert(0)->Set_xNome("TAXA");
  ASSERT_EQ(components->Count(), 3);
  EXPECT_EQ(components->Get_Item(0)->Get_xNome(), "TAXA");
  EXPECT_EQ(components->Get_Item(2)->Get_xNome(), "PEDAGIO");
  EXPECT_EQ(d.inf->Get_vPrest()->Get_vTPrest(), "10.00");

  IXMLTransformType* transform =
      d.proc->Get_CTe()->Get_Signature()->Get_SignedInfo()->Get_Reference()->Get_Transforms()->Add();
  transform->Set_Algorithm("http://www.w3.org/TR/1999/REC-xpath-19991116");
  transform->Add("not(ancestor-or-self::Signature)");
  transform->Insert(0, "self::infCte");
  ASSERT_EQ(transform->Count(), 2);
  EXPECT_EQ(transform->Get_XPath(0), "self::infCte");
  EXPECT_EQ(transform->Get_Algorithm(), "http://www.w3.org/TR/1999/REC-xpath-19991116");
}

}  // namespace
