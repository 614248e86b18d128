// Documents that bend the layout: other roots, absent, empty, repeated and foreign elements,
// list positions, alternative tax groups and the signature's lists.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v310/tests/fixture.h"
#include "nfe_binding/procNFe_v310/tests/probe.h"

using namespace procNFe_v310;
using procNFe_v310::testing::kImportOptions;
using procNFe_v310::testing::TDoc;

namespace {

// Runs call and returns the message of the E it throws. The caller names the exception type and
// the lambda's type is deduced. An exception of another type is not caught here and fails the
// test.
template <class E>
std::string MessageOf(auto&& call) {
  try {
    call();
  } catch (const E& e) {
    return e.Message();
  }
  return "no error";
}

TEST(NFe310Edges, OnlyAnNfeProcOfTheNFeNamespaceBindsWhateverItsVersion) {
  // One case for each way to miss: another tag in the right namespace, the right tag in no
  // namespace, and the right tag in another namespace.
  const char* refused[] = {
      R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe versao="3.10"/></NFe>)",
      R"(<nfeProc versao="3.10"><NFe/></nfeProc>)",
      R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.10"/>)",
  };
  for (const char* xml : refused) {
    TXMLDocument doc;
    doc.SetOptions(kImportOptions);
    doc.LoadFromXML(xml);
    EXPECT_EQ(MessageOf<EIntfCastError>([&] { GetNfeProc(&doc); }), "Interface not supported") << xml;
    // A refusal must leave the document as loaded, so the caller can still try something else with
    // it.
    EXPECT_EQ(doc.SaveToXML(), xml);
  }
  // A prefixed root binds; a layout 2.00 document is read by tag through this layout.
  TXMLDocument older;
  older.SetOptions(kImportOptions);
  older.LoadFromXML(R"(<n:nfeProc xmlns:n="http://www.portalfiscal.inf.br/nfe" versao="2.00"><n:NFe>)"
                    R"(<n:infNFe versao="2.00"><n:ide><n:nNF>8812</n:nNF><n:dEmi>2012-08-21</n:dEmi></n:ide>)"
                    R"(</n:infNFe></n:NFe></n:nfeProc>)");
  IXMLTNfeProc* proc = GetNfeProc(&older);
  EXPECT_EQ(proc->Get_versao(), "2.00");
  EXPECT_EQ(proc->Get_NFe()->Get_infNFe()->Get_ide()->Get_nNF(), "8812");
  // The 2.00 document carries dEmi; dhEmi looks for its own tag and reads as empty, with no
  // fallback from one to the other.
  EXPECT_EQ(proc->Get_NFe()->Get_infNFe()->Get_ide()->Get_dhEmi(), "");
}

// The two ways to have no root, nothing loaded and empty text loaded, must end alike. Binding
// itself creates the root with its namespace; versao is not filled in, and the reads below it
// leave the root without children.
TEST(NFe310Edges, ADocumentWithoutARootGetsAnEmptyNfeProc) {
  TXMLDocument closed;  // no source at all
  TXMLDocument open;
  open.LoadFromXML("");
  for (TXMLDocument* doc : {&closed, &open}) {
    doc->SetOptions(kImportOptions);
    IXMLTNfeProc* proc = GetNfeProc(doc);
    EXPECT_EQ(proc->NamespaceURI(), kNFeNamespace);
    EXPECT_EQ(proc->Get_versao(), "");
    EXPECT_EQ(proc->Get_NFe()->Get_infNFe()->Get_det()->Count(), 0);
    EXPECT_EQ(doc->SaveToXML(), R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe"/>)");
  }
}

// TDoc wraps the fragment in nfeProc, NFe and infNFe; d.inf is that infNFe. The text is saved
// before the first read and compared after the last.
TEST(NFe310Edges, ReadingAbsentNodesGivesEmptyTextAndAddsNothing) {
  TDoc d("<ide><nNF>000123</nNF></ide><emit><CPF>04718263950</CPF></emit>");
  const std::string loaded = d.doc.SaveToXML();
  IXMLIde* ide = d.inf->Get_ide();
  EXPECT_EQ(ide->Get_dhSaiEnt(), "");
  EXPECT_EQ(ide->Get_dhSaiEnt(), "");
  EXPECT_EQ(d.inf->Get_Id(), "");
  // Needed because an attribute that exists with empty text would read the same as an absent one.
  EXPECT_FALSE(d.inf->HasAttribute("Id"));
  // An issuer identified by CPF: CNPJ reads empty, as the import expects before it falls back.
  EXPECT_EQ(d.inf->Get_emit()->Get_CNPJ(), "");
  EXPECT_EQ(d.inf->Get_emit()->Get_CPF(), "04718263950");
  // An absent group reads as a group of empty members and empty lists, however deep.
  EXPECT_EQ(d.inf->Get_cobr()->Get_fat()->Get_nFat(), "");
  EXPECT_EQ(d.inf->Get_transp()->Get_vol()->Count(), 0);
  EXPECT_EQ(d.inf->Get_avulsa()->Get_dEmi(), "");
  EXPECT_EQ(ide->ChildNodes()->Count(), 1);
  EXPECT_EQ(d.doc.SaveToXML(), loaded);
}

TEST(NFe310Edges, WritesCreateWhatTheyNeedAsLastChildren) {
  TDoc d("<ide><nNF>000123</nNF></ide><emit><CNPJ>1</CNPJ></emit>");
  // The group is held before cobr and fat exist in the document. The later write through this same
  // pointer has to create cobr, then fat, then vLiq; nFat, merely read, must stay out.
  IXMLFat* invoice = d.inf->Get_cobr()->Get_fat();  // read first, while absent
  EXPECT_EQ(invoice->Get_nFat(), "");
  d.inf->Get_ide()->Set_xJust("CONTINGENCIA");
  invoice->Set_vLiq("10.00");
  // Writing empty text is still a write: it creates the attribute with an empty value.
  d.inf->Set_Id("");
  // New elements go after the existing children: xJust after nNF, cobr after emit. The order of
  // the member lists plays no part.
  EXPECT_EQ(d.doc.SaveToXML(),
            R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe><infNFe versao="3.10" Id="">)"
            R"(<ide><nNF>000123</nNF><xJust>CONTINGENCIA</xJust></ide><emit><CNPJ>1</CNPJ></emit>)"
            R"(<cobr><fat><vLiq>10.00</vLiq></fat></cobr></infNFe></NFe></nfeProc>)");
  EXPECT_EQ(invoice->Get_vLiq(), "10.00");
  EXPECT_EQ(d.inf->Get_cobr()->Get_fat()->Get_vLiq(), "10.00");

  // An NFe without infNFe: reading adds nothing, a write creates the whole path.
  TXMLDocument doc;
  doc.SetOptions(kImportOptions);
  // Signature here inherits the NF-e namespace, and the new infNFe lands after it.
  doc.LoadFromXML(R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe"><NFe><Signature/></NFe></nfeProc>)");
  IXMLInfNFe* inf = GetNfeProc(&doc)->Get_NFe()->Get_infNFe();
  EXPECT_EQ(inf->Get_ide()->Get_nNF(), "");
  inf->Get_ide()->Set_nNF("7");
  EXPECT_EQ(doc.SaveToXML(), R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe"><NFe><Signature/>)"
                             R"(<infNFe><ide><nNF>7</nNF></ide></infNFe></NFe></nfeProc>)");
}

// The 0 replaces the import options, so a missing node raises EXMLDocError instead of reading as
// empty.
TEST(NFe310Edges, WithoutAutoCreateAnAbsentNodeIsNotFound) {
  TDoc d("<ide><nNF>1</nNF></ide>", 0);
  const std::string loaded = d.doc.SaveToXML();
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { d.inf->Get_ide()->Get_dhEmi(); }), "Node \"dhEmi\" not found");
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { d.inf->Get_Id(); }), "Node \"Id\" not found");
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { d.inf->Get_emit(); }), "Node \"emit\" not found");
  // Writing to an absent element fails as well, since the setter looks the element up first.
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { d.inf->Get_ide()->Set_xJust("x"); }), "Node \"xJust\" not found");
  EXPECT_EQ(d.doc.SaveToXML(), loaded);
  d.inf->Set_Id("NFe1");  // an attribute write needs no lookup
  EXPECT_EQ(d.inf->Get_Id(), "NFe1");
}

// Three contents for one rule: a nested element, nothing, and text with blanks round it. The
// nested element is refused for reading and writing alike; nothing reads as empty text; blanks are
// kept.
TEST(NFe310Edges, TextIsTheElementsOnlyTextNode) {
  TDoc d("<ide><nNF><b>1</b></nNF><xJust></xJust><verProc> 1.0 </verProc></ide>");
  IXMLIde* ide = d.inf->Get_ide();
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { ide->Get_nNF(); }), "Element \"nNF\" does not contain a single text node");
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { ide->Set_nNF("2"); }), "Element \"nNF\" does not contain a single text node");
  EXPECT_EQ(ide->Get_xJust(), "");
  EXPECT_EQ(ide->Get_verProc(), " 1.0 ");
  ide->Set_verProc("");
  // An element set to empty text is written with a start and an end tag; one loaded empty takes
  // the short form, as NVE does in the text list test.
  EXPECT_EQ(ide->ChildNodes()->FindNode("verProc")->XML(), "<verProc></verProc>");
}

TEST(NFe310Edges, RepeatedForeignAndUnboundElements) {
  TDoc d(R"(<emit xmlns="urn:outro"><CNPJ>99</CNPJ></emit><emit><CNPJ>11</CNPJ></emit><emit><CNPJ>22</CNPJ></emit>)"
         R"(<x:dest xmlns:x="urn:outro"><x:CNPJ>33</x:CNPJ></x:dest>)"
         R"(<det nItem="7"><imposto><ICMS><ICMS00><CST>00</CST></ICMS00><ICMS00><CST>01</CST></ICMS00>)"
         R"(<ICMS10><CST>10</CST></ICMS10></ICMS><ICMSUFDest><vBCUFDest>1</vBCUFDest></ICMSUFDest></imposto></det>)");
  EXPECT_EQ(d.inf->Get_emit()->Get_CNPJ(), "11");  // the first in the NF-e namespace
  EXPECT_EQ(d.inf->Get_dest()->Get_CNPJ(), "");    // another namespace: absent
  IXMLDet* item = d.inf->Get_det()->Get_Item(0);   // the index, not nItem
  EXPECT_EQ(item->Get_nItem(), "7");
  IXMLICMS* icms = item->Get_imposto()->Get_ICMS();
  // ICMS00 occurs twice and the first one, with 00, answers; ICMS10 is read independently of it.
  EXPECT_EQ(icms->Get_ICMS00()->Get_CST(), "00");
  EXPECT_EQ(icms->Get_ICMS10()->Get_CST(), "10");
  // A tag this layout does not bind is a plain node.
  IXMLNode* unbound = item->Get_imposto()->ChildNodes()->FindNode("ICMSUFDest");
  ASSERT_NE(unbound, nullptr);
  // The two ways to ask differ on failure: QueryInterface returns null, while XMLIntfCast throws.
  EXPECT_EQ(unbound->QueryInterface(IXMLICMS::IID), nullptr);
  EXPECT_THROW(XMLIntfCast<IXMLImposto>(unbound), EIntfCastError);
}

TEST(NFe310Edges, ListOperationsFollowTheHostsChildNodes) {
  // The host has four children, ide at 0, det at 1, total at 2 and det at 3, of which the list
  // counts the two det elements.
  TDoc d(R"(<ide><cUF>41</cUF></ide><det nItem="1"/><total/><det nItem="2"/>)");
  IXMLDetList* items = d.inf->Get_det();
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->Get_Item(1)->Get_nItem(), "2");
  EXPECT_EQ(MessageOf<EListError>([&] { items->Get_Item(2); }), "List index out of bounds (2)");
  EXPECT_EQ(MessageOf<EListError>([&] { items->Nodes(-1); }), "List index out of bounds (-1)");
  IXMLNFrefList* refs = d.inf->Get_ide()->Get_NFref();
  EXPECT_EQ(refs->Count(), 0);
  EXPECT_EQ(MessageOf<EListError>([&] { refs->Get_Item(0); }), "List index out of bounds (0)");

  // Insert counts every child node of the host: position 2 is before <total/>.
  items->Insert(2)->Set_nItem("9");
  items->Add()->Set_nItem("10");
  // The host now holds six children, ide, det 1, det 9, total, det 2 and det 10, so 7 lies past
  // the end and is refused.
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { items->Insert(-2); }), "Argument out of range");
  EXPECT_EQ(MessageOf<EXMLDocError>([&] { items->Insert(7); }), "Argument out of range");
  ASSERT_EQ(items->Count(), 4);
  EXPECT_EQ(items->Get_Item(1)->Get_nItem(), "9");
  EXPECT_EQ(items->Get_Item(3)->Get_nItem(), "10");
  // Remove returns the entry's index in the list, 0 for det 1. Det 9 then moves up to 0, so the
  // Delete(0) that follows removes it.
  EXPECT_EQ(items->Remove(items->Get_Item(0)), 0);
  items->Delete(0);
  EXPECT_EQ(TDoc::Text(R"(<ide><cUF>41</cUF></ide><total/><det nItem="2"/><det nItem="10"/>)"), d.doc.SaveToXML());
  items->Clear();
  EXPECT_EQ(items->Count(), 0);
  EXPECT_EQ(d.inf->ChildNodes()->Count(), 2);
}

TEST(NFe310Edges, TextListsHoldPlainElements) {
  TDoc d(R"(<det nItem="1"><prod><NVE>AA0001</NVE><NCM>39202019</NCM><NVE></NVE></prod></det>)");
  IXMLProd* prod = d.inf->Get_det()->Get_Item(0)->Get_prod();
  IXMLNVEList* codes = prod->Get_NVE();
  ASSERT_EQ(codes->Count(), 2);
  EXPECT_EQ(codes->Get_Item(0), "AA0001");
  EXPECT_EQ(codes->Get_Item(1), "");  // an empty NVE reads as empty text, as every member does
  EXPECT_EQ(codes->Add("ZZ9999")->NodeName(), "NVE");
  // Position 1 among the children of prod is before NCM, so the new entry becomes index 1 and
  // moves the empty one to 2 and ZZ9999 to 3.
  codes->Insert(1, "BC0203");
  EXPECT_EQ(codes->Count(), 4);
  EXPECT_EQ(codes->Get_Item(3), "ZZ9999");
  EXPECT_EQ(prod->XML(),
            "<prod><NVE>AA0001</NVE><NVE>BC0203</NVE><NCM>39202019</NCM><NVE/>"
            "<NVE>ZZ9999</NVE></prod>");
}

TEST(NFe310Edges, ASignatureTransformIsAListOfXPathTexts) {
  TXMLDocument doc;
  doc.SetOptions(kImportOptions);
  doc.LoadFromXML(
      R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe"><NFe>)"
      R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><Reference><Transforms>)"
      R"(<Transform Algorithm="a"/><Transform Algorithm="b"><XPath>//x</XPath><XPath>//y</XPath></Transform>)"
      R"(</Transforms></Reference><Reference URI="#2"/></SignedInfo></Signature></NFe></nfeProc>)");
  IXMLReferenceType* reference = GetNfeProc(&doc)->Get_NFe()->Get_Signature()->Get_SignedInfo()->Get_Reference();
  EXPECT_EQ(reference->Get_URI(), "");  // the first Reference
  IXMLTransformsType* transforms = reference->Get_Transforms();
  ASSERT_EQ(transforms->Count(), 2);
  EXPECT_EQ(transforms->Get_Transform(0)->Count(), 0);
  IXMLTransformType* second = transforms->Get_Transform(1);
  EXPECT_EQ(second->Get_Algorithm(), "b");
  EXPECT_EQ(second->Get_XPath(1), "//y");
  second->Add("//z");
  second->Insert(0, "//w");
  EXPECT_EQ(second->XML(), R"(<Transform Algorithm="b"><XPath>//w</XPath><XPath>//x</XPath><XPath>//y</XPath>)"
                           R"(<XPath>//z</XPath></Transform>)");
  // Add gives the new element the signature namespace, not that of the surrounding NF-e.
  EXPECT_EQ(transforms->Add()->NamespaceURI(), kDSigNamespace);
  EXPECT_EQ(transforms->Count(), 3);
}

TEST(NFe310Edges, TheItemsIpiAndTheReturnedGoodsIpiAreDifferentClasses) {
  TDoc d(R"(<det nItem="1"><imposto><IPI><clEnq>A1</clEnq><cEnq>999</cEnq><IPITrib><CST>50</CST></IPITrib>)"
         R"(<IPINT><CST>53</CST></IPINT></IPI><IPI><cEnq>001</cEnq></IPI></imposto>)"
         R"(<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>12.50</vIPIDevol></IPI></impostoDevol></det>)");
  IXMLDet* item = d.inf->Get_det()->Get_Item(0);
  IXMLTIpi* ipi = item->Get_imposto()->Get_IPI();
  // imposto holds two IPI elements and the first one, with cEnq 999, is taken.
  EXPECT_EQ(ipi->Get_cEnq(), "999");
  EXPECT_EQ(ipi->Get_clEnq(), "A1");
  EXPECT_EQ(ipi->Get_IPITrib()->Get_CST(), "50");  // both alternatives answer for themselves
  EXPECT_EQ(ipi->Get_IPINT()->Get_CST(), "53");
  IXMLIPI* returned = item->Get_impostoDevol()->Get_IPI();
  EXPECT_EQ(item->Get_impostoDevol()->Get_pDevol(), "100.00");
  EXPECT_EQ(returned->Get_vIPIDevol(), "12.50");
  // Same tag, different parent, different class: neither object can be cast to the other's
  // interface.
  EXPECT_THROW(XMLIntfCast<IXMLTIpi>(returned), EIntfCastError);
  EXPECT_THROW(XMLIntfCast<IXMLIPI>(ipi), EIntfCastError);
}

// In the third case ICMS00 is passed over because it carries CSOSN where CST is looked for, ICMS90
// because its CST is empty, and ICMSST answers with 41.
TEST(NFe310Edges, ProbingFindsTheFirstAlternativeWithACode) {
  struct Case {
    const char* imposto;
    nfe_probe::TFound icms, pis;
  };
  // An empty entry means nothing was found for that tax.
  const Case cases[] = {
      {"<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>", {"ICMSSN102", "102"}, {}},
      {"<ICMS><ICMSSN900><CSOSN>900</CSOSN></ICMSSN900></ICMS><PIS><PISOutr><CST>49</CST></PISOutr></PIS>",
       {"ICMSSN900", "900"},
       {"PISOutr", "49"}},
      // A code of the other kind, or an empty code, is not found; the next group is taken.
      {"<ICMS><ICMS00><CSOSN>101</CSOSN></ICMS00><ICMS90><CST></CST></ICMS90><ICMSST><CST>41</CST></ICMSST></ICMS>",
       {"ICMSST", "41"},
       {}},
      // Both PIS alternatives present: the probing order decides.
      {"<PIS><PISQtde><CST>03</CST></PISQtde><PISNT><CST>04</CST></PISNT></PIS>", {}, {"PISNT", "04"}},
      {"<ISSQN><vBC>100.00</vBC></ISSQN>", {}, {}},
  };
  for (const Case& c : cases) {
    TDoc d(std::string(R"(<det nItem="1"><imposto>)") + c.imposto + "</imposto></det>");
    const std::string loaded = d.doc.SaveToXML();
    const nfe_probe::TTaxes found = nfe_probe::Probe(d.inf->Get_det()->Get_Item(0)->Get_imposto());
    EXPECT_EQ(found.icms, c.icms) << c.imposto;
    EXPECT_EQ(found.pis, c.pis) << c.imposto;
    EXPECT_EQ(d.doc.SaveToXML(), loaded);
  }
}

TEST(NFe310Edges, ASugarCaneSupplyWithAMonthOfDays) {
  std::string days;
  // Day n supplies n * 10, so days 1 to 30 add up to 10 * 465 = 4650, the qTotMes below, and index
  // 29 is day 30 with 300.
  for (int day = 1; day <= 30; ++day)
    days +=
        "<forDia dia=\"" + std::to_string(day) + "\"><qtde>" + std::to_string(day * 10) + ".0000000000</qtde></forDia>";
  TDoc d("<cana><safra>2016/2017</safra><ref>09/2017</ref>" + days +
         "<qTotMes>4650.0000000000</qTotMes><deduc><xDed>TAXA</xDed><vDed>10.00</vDed></deduc>"
         "<deduc><xDed>FRETE</xDed><vDed>20.00</vDed></deduc></cana>");
  IXMLCana* cane = d.inf->Get_cana();
  EXPECT_EQ(cane->Get_safra(), "2016/2017");
  IXMLForDiaList* supplies = cane->Get_forDia();
  ASSERT_EQ(supplies->Count(), 30);
  EXPECT_EQ(supplies->Get_Item(29)->Get_dia(), "30");
  EXPECT_EQ(supplies->Get_Item(29)->Get_qtde(), "300.0000000000");
  // deduc repeats but is bound as a single child, so TAXA is read and FRETE is not.
  EXPECT_EQ(cane->Get_deduc()->Get_xDed(), "TAXA");
  EXPECT_EQ(cane->Get_vLiqFor(), "");
}

// The root is bound twice, and a write through the second path must be seen through a pointer
// taken from the first; the two have to work on the same nodes, not on copies.
TEST(NFe310Edges, BindingAgainKeepsEarlierInterfacesWorking) {
  TDoc d("<ide><nNF>5</nNF></ide>");
  IXMLIde* before = d.inf->Get_ide();
  IXMLIde* after = GetNfeProc(&d.doc)->Get_NFe()->Get_infNFe()->Get_ide();
  after->Set_nNF("6");
  EXPECT_EQ(before->Get_nNF(), "6");
}

}  // namespace
