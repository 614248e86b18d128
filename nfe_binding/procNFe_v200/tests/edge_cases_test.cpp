// What sets layout 2.00 apart: the members it lacks or has of its own, the procRef list, its
// own types beside layout 3.10's of the same names, and documents of the later layout.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v200/tests/fixture.h"
#include "nfe_binding/procNFe_v200/tests/walk.h"
#include "nfe_binding/procNFe_v310/procNFe_v310.h"

using namespace procNFe_v200;
using procNFe_v200::testing::kImportOptions;
using procNFe_v200::testing::TDoc;

namespace {

namespace v310 = procNFe_v310;

// The probes laid out as a table, by hand.
// clang-format off
#define NFE_HAS(member) \
  template <class I>    \
  constexpr bool has_##member = requires(I* x) { x->Get_##member(); };
// Each probe is a variable template over an interface type: has_dEmi<I> is true when x->Get_dEmi()
// compiles for an I*, and false otherwise, without a compile error. The rows below are therefore
// settled when the test is built. A misspelt name would give false for each type, so pairing an
// absence here with a presence in layout 3.10 also proves the probe's spelling.
NFE_HAS(autXML) NFE_HAS(pag) NFE_HAS(dhEmi) NFE_HAS(dEmi) NFE_HAS(hSaiEnt) NFE_HAS(idDest)
NFE_HAS(indFinal) NFE_HAS(idEstrangeiro) NFE_HAS(IM) NFE_HAS(impostoDevol) NFE_HAS(NVE)
NFE_HAS(detExport) NFE_HAS(nFCI) NFE_HAS(nRECOPI) NFE_HAS(tpViaTransp) NFE_HAS(nDraw) NFE_HAS(pMixGN)
NFE_HAS(vTotTrib) NFE_HAS(vICMSDeson) NFE_HAS(vICMS) NFE_HAS(vICMSOp) NFE_HAS(cSitTrib) NFE_HAS(indISS)
NFE_HAS(IPITrib) NFE_HAS(vIPIDevol) NFE_HAS(dCompet) NFE_HAS(UFEmbarq) NFE_HAS(UFSaidaPais)
// clang-format on
#undef NFE_HAS

    // Each row holds in this layout and is reversed in layout 3.10.
    static_assert(!has_autXML<IXMLInfNFe> && has_autXML<v310::IXMLInfNFe>);
static_assert(!has_pag<IXMLInfNFe> && has_pag<v310::IXMLInfNFe>);
static_assert(has_dEmi<IXMLIde> && !has_dEmi<v310::IXMLIde>);
static_assert(!has_dhEmi<IXMLIde> && has_dhEmi<v310::IXMLIde>);
static_assert(has_hSaiEnt<IXMLIde> && !has_hSaiEnt<v310::IXMLIde>);
static_assert(!has_idDest<IXMLIde> && !has_indFinal<IXMLIde> && has_indFinal<v310::IXMLIde>);
static_assert(!has_idEstrangeiro<IXMLDest> && !has_IM<IXMLDest> && has_IM<v310::IXMLDest>);
static_assert(has_IM<IXMLEmit>);  // the issuer keeps its municipal registration
static_assert(!has_impostoDevol<IXMLDet> && has_impostoDevol<v310::IXMLDet>);
static_assert(!has_NVE<IXMLProd> && !has_detExport<IXMLProd> && has_detExport<v310::IXMLProd>);
static_assert(!has_nFCI<IXMLProd> && !has_nRECOPI<IXMLProd> && has_nRECOPI<v310::IXMLProd>);
// Absence in layout 2.00 alone is asserted here. Layout 3.10 lists these members under DI, Adi and
// Comb, so those member lists cannot be shared between the two layouts.
static_assert(!has_tpViaTransp<IXMLDI> && !has_nDraw<IXMLAdi> && !has_pMixGN<IXMLComb>);
static_assert(!has_vTotTrib<IXMLImposto> && has_vTotTrib<v310::IXMLImposto>);
static_assert(!has_vICMSDeson<IXMLICMS20> && has_vICMSDeson<v310::IXMLICMS20>);
static_assert(!has_vICMSDeson<IXMLICMS90> && !has_vICMSDeson<IXMLICMS70> && !has_vICMSDeson<IXMLICMS30>);
// The one amount that goes the other way: ICMS40 carries vICMS in 2.00 and not in 3.10. The test
// below relies on it when a vICMSDeson of 5.00 must not be answered as vICMS.
static_assert(has_vICMS<IXMLICMS40> && !has_vICMS<v310::IXMLICMS40>);
static_assert(!has_vICMSOp<IXMLICMS51> && has_vICMSOp<v310::IXMLICMS51>);
static_assert(has_cSitTrib<IXMLISSQN> && !has_indISS<IXMLISSQN> && has_indISS<v310::IXMLISSQN>);
// The item's IPI group is IXMLIPI here; in layout 3.10 IXMLIPI is the returned goods' IPI.
static_assert(has_IPITrib<IXMLIPI> && !has_vIPIDevol<IXMLIPI> && has_vIPIDevol<v310::IXMLIPI>);
static_assert(!has_vICMSDeson<IXMLICMSTot> && !has_vTotTrib<IXMLICMSTot> && !has_dCompet<IXMLISSQNtot>);
static_assert(has_UFEmbarq<IXMLExporta> && !has_UFSaidaPais<IXMLExporta> && has_UFSaidaPais<v310::IXMLExporta>);

TEST(NFe200Edges, TheLaterLayoutsElementsAreNotReadAndStayUntouched) {
  TDoc d(R"(<ide><nNF>1</nNF><dhEmi>2014-01-02T08:00:00-02:00</dhEmi><idDest>2</idDest></ide>)"
         R"(<dest><CPF>04718263950</CPF><idEstrangeiro/><indIEDest>9</indIEDest></dest><autXML><CNPJ>1</CNPJ></autXML>)"
         R"(<det nItem="1"><prod><cProd>A</cProd><nFCI>X</nFCI><comb><pMixGN>1</pMixGN><CODIF>7</CODIF></comb></prod>)"
         R"(<imposto><vTotTrib>9.99</vTotTrib><ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>5.00</vICMSDeson>)"
         R"(</ICMS40><ICMS51><CST>51</CST><vICMS>3.00</vICMS><vICMSOp>4.00</vICMSOp></ICMS51></ICMS></imposto>)"
         R"(<impostoDevol><pDevol>1</pDevol></impostoDevol></det><pag><tPag>01</tPag></pag>)");
  // Saved before the first getter runs, so the comparison at the end catches an element added by
  // any read in between, whether by the getters or by the walk.
  const std::string loaded = d.doc.SaveToXML();
  // dhEmi is present, yet dEmi reads as empty: a member is found by its own name, with no fallback
  // to the later layout's counterpart.
  EXPECT_EQ(d.inf->Get_ide()->Get_dEmi(), "");
  EXPECT_EQ(d.inf->Get_dest()->Get_CNPJ(), "");
  EXPECT_EQ(d.inf->Get_dest()->Get_CPF(), "04718263950");
  IXMLDet* item = d.inf->Get_det()->Get_Item(0);
  // The unknown pMixGN stands ahead of CODIF and does not hide it.
  EXPECT_EQ(item->Get_prod()->Get_comb()->Get_CODIF(), "7");
  EXPECT_EQ(item->Get_imposto()->Get_ICMS()->Get_ICMS40()->Get_vICMS(), "");
  // ICMS51 holds both amounts; the getter must give vICMS, 3.00, and not the neighbouring vICMSOp,
  // 4.00.
  EXPECT_EQ(item->Get_imposto()->Get_ICMS()->Get_ICMS51()->Get_vICMS(), "3.00");
  walk::TWalk w;
  // The walk also goes into groups the document lacks, the case where a read would be likeliest to
  // create something.
  w.enter_absent = true;
  walk::Walk(GetNfeProc(&d.doc), w);
  EXPECT_EQ(d.doc.SaveToXML(), loaded);
}

TEST(NFe200Edges, TheVersionIsNotCheckedAndOnlyTheRootIsRequired) {
  TXMLDocument later;
  later.SetOptions(kImportOptions);
  later.LoadFromXML(
      R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe>)"
      R"(<infNFe versao="3.10"><ide><dhEmi>2017-01-01T00:00:00-02:00</dhEmi></ide></infNFe></NFe></nfeProc>)");
  IXMLInfNFe* inf = GetNfeProc(&later)->Get_NFe()->Get_infNFe();
  // The attribute is handed back as it stands; binding does not compare it with 2.00.
  EXPECT_EQ(inf->Get_versao(), "3.10");
  EXPECT_EQ(inf->Get_ide()->Get_dEmi(), "");

  TXMLDocument bare;
  // The root is NFe instead of nfeProc, and the bind itself throws.
  bare.LoadFromXML(R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"/>)");
  EXPECT_THROW(GetNfeProc(&bare), EIntfCastError);
  TXMLDocument empty;
  empty.SetOptions(kImportOptions);
  // Nothing was loaded, yet with the import options the whole chain down to the NFref list
  // answers, and the list counts 0. Callers need no null check between the steps.
  EXPECT_EQ(GetNfeProc(&empty)->Get_NFe()->Get_infNFe()->Get_ide()->Get_NFref()->Count(), 0);
}

TEST(NFe200Edges, EachLayoutHandsOutItsOwnTypes) {
  TDoc d(R"(<det nItem="1"><imposto><IPI><IPINT><CST>53</CST></IPINT></IPI></imposto></det>)");
  IXMLDet* item = d.inf->Get_det()->Get_Item(0);
  // Both layouts have an IXMLDet, but they are unrelated types in different namespaces, so the
  // cast fails although the element's name is the same.
  EXPECT_THROW(XMLIntfCast<v310::IXMLDet>(item), EIntfCastError);
  EXPECT_THROW(XMLIntfCast<v310::IXMLTIpi>(item->Get_imposto()->Get_IPI()), EIntfCastError);

  // Bound again through layout 3.10, the same elements become that layout's objects; the
  // interfaces handed out before still act on them.
  v310::IXMLDet* again = v310::GetNfeProc(&d.doc)->Get_NFe()->Get_infNFe()->Get_det()->Get_Item(0);
  EXPECT_EQ(again->Get_imposto()->Get_IPI()->Get_IPINT()->Get_CST(), "53");
  EXPECT_THROW(XMLIntfCast<IXMLDet>(again), EIntfCastError);
  // Written through the 3.10 object and read through the 2.00 one: both act on the same element,
  // so nItem goes from "1" to "2" for each.
  again->Set_nItem("2");
  EXPECT_EQ(item->Get_nItem(), "2");
}

TEST(NFe200Edges, TheReferencedProcessesAreAList) {
  TDoc d(R"(<infAdic><infCpl>X</infCpl><procRef><nProc>1</nProc></procRef><obsCont xCampo="a"/>)"
         R"(<procRef><nProc>2</nProc></procRef></infAdic>)");
  IXMLProcRefList* processes = d.inf->Get_infAdic()->Get_procRef();
  // An assertion that stops the test, since Get_Item(1) throws when there are fewer than two
  // items.
  ASSERT_EQ(processes->Count(), 2);
  EXPECT_EQ(processes->Get_Item(1)->Get_nProc(), "2");
  processes->Add()->Set_indProc("0");
  // Insert(0) makes the new element the first child of infAdic, ahead of infCpl, and not merely
  // the one before the first procRef. Add puts its element at the end. The list then holds nProc
  // 0, 1, 2 and the item with only indProc.
  processes->Insert(0)->Set_nProc("0");
  ASSERT_EQ(processes->Count(), 4);
  EXPECT_EQ(processes->Get_Item(0)->Get_nProc(), "0");
  EXPECT_EQ(processes->Get_Item(3)->Get_indProc(), "0");
  EXPECT_EQ(
      d.inf->Get_infAdic()->XML(),
      R"(<infAdic><procRef><nProc>0</nProc></procRef><infCpl>X</infCpl><procRef><nProc>1</nProc></procRef>)"
      R"(<obsCont xCampo="a"/><procRef><nProc>2</nProc></procRef><procRef><indProc>0</indProc></procRef></infAdic>)");
  // Four items have indexes 0 to 3, so 4 is the first one out of range.
  EXPECT_THROW(processes->Get_Item(4), EListError);
  EXPECT_EQ(TDoc("").inf->Get_infAdic()->Get_procRef()->Count(), 0);
}

}  // namespace
