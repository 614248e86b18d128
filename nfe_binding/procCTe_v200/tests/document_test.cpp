// A realistic processed CT-e of layout 2.00 read through the binding, as the import screens
// read a freight bill.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "nfe_binding/procCTe_v200/tests/fixture.h"

using namespace procCTe_v200;
using procCTe_v200::testing::kLayout200;
using procCTe_v200::testing::TLoadedCTe;

namespace {

// Reads the identification and a taker given by code. It leaves Get_toma4 alone, because a getter
// would create the group that the last check expects to be absent.
TEST(CTe200Document, HeaderAndTaker) {
  TLoadedCTe cte(kLayout200);
  EXPECT_EQ(cte.proc->Get_versao(), "2.00");
  EXPECT_EQ(cte.inf->Get_versao(), "2.00");
  EXPECT_EQ(cte.inf->Get_Id(), "CTe41140507462318000141570010000184521731946287");
  IXMLIde* ide = cte.inf->Get_ide();
  // The getters run while the array is built, so a failure in the loop below shows the two values
  // but not which field they came from.
  const std::pair<std::string, std::string> read[] = {
      {ide->Get_CFOP(), "6352"},       {ide->Get_serie(), "1"},
      {ide->Get_nCT(), "18452"},       {ide->Get_dhEmi(), "2014-05-20T10:15:32"},
      {ide->Get_cMunIni(), "4106902"}, {ide->Get_UFIni(), "PR"},
      {ide->Get_cMunFim(), "5005707"}, {ide->Get_UFFim(), "MS"},
      {ide->Get_modal(), "01"},        {ide->Get_toma03()->Get_toma(), "3"},
  };
  for (const auto& [got, want] : read) EXPECT_EQ(got, want);
  EXPECT_EQ(ide->ChildNodes()->FindNode("toma4"), nullptr) << "nothing read it yet";
}

// Reads each party with its address and checks that an absent party or leaf comes back empty
// instead of null.
TEST(CTe200Document, PartiesAndPlaces) {
  TLoadedCTe cte(kLayout200);
  EXPECT_EQ(cte.inf->Get_emit()->Get_CNPJ(), "07462318000141");
  EXPECT_EQ(cte.inf->Get_emit()->Get_enderEmit()->Get_fone(), "4532198800");
  IXMLRem* sender = cte.inf->Get_rem();
  EXPECT_EQ(sender->Get_CNPJ(), "03915274000186");
  EXPECT_EQ(sender->Get_email(), "expedicao@iguacuembalagens.com.br");
  EXPECT_EQ(sender->Get_locColeta()->Get_xMun(), "ARAUCARIA");
  EXPECT_EQ(cte.inf->Get_receb()->Get_CNPJ(), "11473825000105");
  EXPECT_EQ(cte.inf->Get_receb()->Get_enderReceb()->Get_xMun(), "DOURADOS");
  // The missing group is created by this read, so a later FindNode for exped would no longer give
  // null.
  EXPECT_EQ(cte.inf->Get_exped()->Get_CNPJ(), "") << "no dispatcher in this document";

  IXMLDest* recipient = cte.inf->Get_dest();
  EXPECT_EQ(recipient->Get_CNPJ(), "05287613000290");
  EXPECT_EQ(recipient->Get_CPF(), "");
  EXPECT_EQ(recipient->Get_locEnt()->Get_xCpl(), "PORTARIA 2");
  // One class serves every address of its type, whatever the element's tag.
  EXPECT_NE(XMLIntfCast<IXMLTEndereco>(recipient->Get_enderDest()), nullptr);
  // enderReme and enderDest are cast to one interface, so code that takes an IXMLTEndereco can
  // serve both parties.
  EXPECT_NE(XMLIntfCast<IXMLTEndereco>(sender->Get_enderReme()), nullptr);
  EXPECT_EQ(sender->Get_enderReme()->Get_cPais(), "1058");
  EXPECT_EQ(recipient->Get_enderDest()->Get_xCpl(), "ZONA RURAL");
}

// Reads the price with its components and the ICMS00 group. The amounts are text and must match to
// the last digit.
TEST(CTe200Document, ServiceValueAndTax) {
  TLoadedCTe cte(kLayout200);
  IXMLVPrest* value = cte.inf->Get_vPrest();
  EXPECT_EQ(value->Get_vTPrest(), "4850.00");
  std::vector<std::pair<std::string, std::string>> components;
  for (int i = 0; i < value->Get_Comp()->Count(); ++i)
    components.emplace_back(value->Get_Comp()->Get_Item(i)->Get_xNome(), value->Get_Comp()->Get_Item(i)->Get_vComp());
  // Comparing the whole vector checks count, order and pairing at once. The values add up to the
  // total: 4200.00 plus 312.40 plus 337.60 is 4850.00.
  EXPECT_EQ(components, (std::vector<std::pair<std::string, std::string>>{
                            {"FRETE PESO", "4200.00"}, {"PEDAGIO", "312.40"}, {"GRIS", "337.60"}}));

  IXMLImp* taxes = cte.inf->Get_imp();
  IXMLICMS00* icms = taxes->Get_ICMS()->Get_ICMS00();
  EXPECT_EQ(icms->Get_CST(), "00");
  EXPECT_EQ(icms->Get_vBC(), "4850.00");
  EXPECT_EQ(icms->Get_pICMS(), "12.00");
  // 12 percent of the base of 4850.00.
  EXPECT_EQ(icms->Get_vICMS(), "582.00");
  EXPECT_EQ(taxes->Get_vTotTrib(), "1004.92");
  EXPECT_EQ(taxes->Get_infAdFisco(), "BASE DE CALCULO INTEGRAL");
}

// Follows a note down to its seals through the typed lists, then reads the same documents through
// the node operations, which cross from one kind to the next.
TEST(CTe200Document, CoveredDocumentsAndTheirUnits) {
  TLoadedCTe cte(kLayout200);
  IXMLInfCTeNorm* normal = cte.inf->Get_infCTeNorm();
  EXPECT_EQ(normal->Get_infCarga()->Get_vCarga(), "128540.30");
  ASSERT_EQ(normal->Get_infCarga()->Get_infQ()->Count(), 2);
  EXPECT_EQ(normal->Get_infCarga()->Get_infQ()->Get_Item(1)->Get_qCarga(), "36.0000");

  IXMLInfDoc* covered = normal->Get_infDoc();
  // Indexes count within one kind: the three notes are items 0 to 2, and the other document is
  // item 0 of its own list.
  ASSERT_EQ(covered->Get_infNF()->Count(), 3);
  EXPECT_EQ(covered->Get_infNFe()->Count(), 0);
  ASSERT_EQ(covered->Get_infOutros()->Count(), 1);
  EXPECT_EQ(covered->Get_infNF()->Get_Item(0)->Get_nDoc(), "4410");
  EXPECT_EQ(covered->Get_infNF()->Get_Item(2)->Get_nDoc(), "4415");
  EXPECT_EQ(covered->Get_infNF()->Get_Item(2)->Get_nCFOP(), "6949");
  EXPECT_EQ(covered->Get_infOutros()->Get_Item(0)->Get_descOutros(), "ROMANEIO DE PALETES");

  // A cargo unit straight under the note and one inside its transport unit are reached
  // through different lists.
  IXMLInfNF* first = covered->Get_infNF()->Get_Item(0);
  // The counts are asserted first because the items are then used through their pointers.
  ASSERT_EQ(first->Get_infUnidTransp()->Count(), 1);
  IXMLTUnidadeTransp* truck = first->Get_infUnidTransp()->Get_Item(0);
  EXPECT_EQ(truck->Get_idUnidTransp(), "AXR4B21");
  EXPECT_EQ(truck->Get_qtdRat(), "0.48");
  ASSERT_EQ(truck->Get_lacUnidTransp()->Count(), 2);
  EXPECT_EQ(truck->Get_lacUnidTransp()->Get_Item(1)->Get_nLacre(), "RV-0098122");
  ASSERT_EQ(truck->Get_infUnidCarga()->Count(), 1);
  EXPECT_EQ(truck->Get_infUnidCarga()->Get_Item(0)->Get_idUnidCarga(), "PLT-A01");
  // A unit without seals still gives a list, with a count of 0.
  EXPECT_EQ(truck->Get_infUnidCarga()->Get_Item(0)->Get_lacUnidCarga()->Count(), 0);
  // The count is 1 although the note has two cargo units in all: PLT-A01 inside the truck belongs
  // to the truck's list.
  ASSERT_EQ(first->Get_infUnidCarga()->Count(), 1);
  IXMLTUnidCarga* container = first->Get_infUnidCarga()->Get_Item(0);
  EXPECT_EQ(container->Get_idUnidCarga(), "MSKU7781230");
  EXPECT_EQ(container->Get_lacUnidCarga()->Get_Item(0)->Get_nLacre(), "CT-551204");
  // The units of the first note do not show up under the second.
  EXPECT_EQ(covered->Get_infNF()->Get_Item(1)->Get_infUnidTransp()->Count(), 0);

  // The import walks the covered documents through the node operations.
  std::vector<std::string> walked;
  // Starts at the first infNF and follows its siblings, so the infOutros element behind the notes
  // is visited too, while anything in front of the first note would be passed over. The element
  // test keeps other node types, such as text, out of the result.
  for (IXMLNode* n = normal->ChildNodes()->FindNode("infDoc")->ChildNodes()->FindNode("infNF"); n != nullptr;
       n = n->NextSibling())
    if (n->NodeType() == ntElement) walked.push_back(n->NodeName() + " " + n->ChildNodes()->Nodes("nDoc")->Text());
  EXPECT_EQ(walked, (std::vector<std::string>{"infNF 4410", "infNF 4411", "infNF 4415", "infOutros RP-7720"}));
}

// Covers the nested collections of previous documents, the insurance entries and the billing, the
// last both by getter and by a walk over siblings.
TEST(CTe200Document, PreviousDocumentsInsuranceAndBilling) {
  TLoadedCTe cte(kLayout200);
  IXMLInfCTeNorm* normal = cte.inf->Get_infCTeNorm();
  IXMLDocAnt* previous = normal->Get_docAnt();
  // The group is the collection itself, so it has Count and an indexed getter instead of a list
  // member with Get_Item.
  ASSERT_EQ(previous->Count(), 2);
  IXMLEmiDocAnt* carrier = previous->Get_emiDocAnt(0);
  EXPECT_EQ(carrier->Get_xNome(), "LOGISTICA PAULISTA DE CARGAS LTDA");
  // The first group holds an electronic document and no paper ones, the second holds two paper
  // ones; a reader has to ask both lists of each group.
  ASSERT_EQ(carrier->Get_idDocAnt()->Count(), 2);
  EXPECT_EQ(carrier->Get_idDocAnt()->Get_Item(0)->Get_idDocAntEle()->Get_Item(0)->Get_chave(),
            "35140509318462000177570020000077311628301949");
  EXPECT_EQ(carrier->Get_idDocAnt()->Get_Item(0)->Get_idDocAntPap()->Count(), 0);
  ASSERT_EQ(carrier->Get_idDocAnt()->Get_Item(1)->Get_idDocAntPap()->Count(), 2);
  EXPECT_EQ(carrier->Get_idDocAnt()->Get_Item(1)->Get_idDocAntPap()->Get_Item(1)->Get_nDoc(), "22842");
  // This issuer is identified by CPF, so a reader that takes CNPJ alone would miss it.
  EXPECT_EQ(previous->Get_emiDocAnt(1)->Get_CPF(), "31846207915");
  EXPECT_EQ(previous->Get_emiDocAnt(1)->Get_idDocAnt()->Count(), 1);

  ASSERT_EQ(normal->Get_seg()->Count(), 2);
  EXPECT_EQ(normal->Get_seg()->Get_Item(0)->Get_nAver(), "0520147734");
  EXPECT_EQ(normal->Get_seg()->Get_Item(1)->Get_nApol(), "RCF-DC 0041.54.0932");
  // Lists with no element in the document count 0 and need no null check.
  EXPECT_EQ(normal->Get_peri()->Count(), 0);
  EXPECT_EQ(normal->Get_veicNovos()->Count(), 0);
  EXPECT_EQ(normal->Get_infModal()->Get_versaoModal(), "2.00");

  IXMLCobr* billing = normal->Get_cobr();
  EXPECT_EQ(billing->Get_fat()->Get_vLiq(), "4850.00");
  ASSERT_EQ(billing->Get_dup()->Count(), 2);
  EXPECT_EQ(billing->Get_dup()->Get_Item(1)->Get_dVenc(), "2014-07-19");
  // The import finds fat and walks on to the dup elements that follow it, by tag.
  std::vector<std::string> read;
  // Relies on fat coming before the dup elements: the walk goes forward, so a dup in front of it
  // would not be read.
  for (IXMLNode* n = billing->ChildNodes()->FindNode("fat"); n != nullptr; n = n->NextSibling()) {
    if (n->NodeType() != ntElement) continue;
    // Whatever is not fat is read as a dup. The two instalments of 2425.00 add up to the 4850.00
    // of the invoice.
    read.push_back(n->NodeName() == "fat"
                       ? n->ChildNodes()->Nodes("vOrig")->Text()
                       : n->ChildNodes()->Nodes("nDup")->Text() + " " + n->ChildNodes()->Nodes("vDup")->Text());
  }
  EXPECT_EQ(read, (std::vector<std::string>{"4850.00", "18452/1 2425.00", "18452/2 2425.00"}));
}

// Reads the route, the delivery window, the remarks and the authorisation protocol, which is
// reached from the root and not from infCte.
TEST(CTe200Document, ComplementaryDataAndProtocol) {
  TLoadedCTe cte(kLayout200);
  IXMLCompl* extra = cte.inf->Get_compl();
  IXMLFluxo* route = extra->Get_fluxo();
  ASSERT_EQ(route->Get_pass()->Count(), 2);
  // One string checks the order as well as the values: origin, the two stops in document order,
  // destination.
  EXPECT_EQ(route->Get_xOrig() + ">" + route->Get_pass()->Get_Item(0)->Get_xPass() + ">" +
                route->Get_pass()->Get_Item(1)->Get_xPass() + ">" + route->Get_xDest(),
            "CWB>MGA>DOU>NVR");
  EXPECT_EQ(extra->Get_Entrega()->Get_comData()->Get_dProg(), "2014-05-23");
  // The delivery time is an interval while the date above is a single day; the two forms are
  // chosen independently.
  EXPECT_EQ(extra->Get_Entrega()->Get_noInter()->Get_hFim(), "16:30:00");
  // ObsCont repeats in the document but is bound as one group: the first.
  EXPECT_EQ(extra->Get_ObsCont()->Get_xCampo(), "PEDIDO");
  EXPECT_EQ(extra->Get_ObsCont()->Get_xTexto(), "PC-2014/00388");
  EXPECT_EQ(extra->Get_ObsFisco()->Get_xTexto(), "ICMS RECOLHIDO PELO PRESTADOR");

  IXMLTProtCTe* protocol = cte.proc->Get_protCTe();
  EXPECT_EQ(protocol->Get_versao(), "2.00");
  IXMLInfProt* authorisation = protocol->Get_infProt();
  // The Id is not the protocol number with a prefix: its digits begin with 341 and those of nProt
  // with 141, so the number has to be read from nProt.
  EXPECT_EQ(authorisation->Get_Id(), "CTe341140000412873");
  // Equals the infCte Id once its CTe prefix is removed.
  EXPECT_EQ(authorisation->Get_chCTe(), "41140507462318000141570010000184521731946287");
  EXPECT_EQ(authorisation->Get_nProt(), "141140000412873");
  EXPECT_EQ(authorisation->Get_cStat(), "100");
  EXPECT_EQ(authorisation->Get_xMotivo(), "Autorizado o uso do CT-e");
}

// The signature group is looked up in the CT-e namespace; a real signature lies in the
// XML-DSig one, so the getter hands out a new, empty Signature beside it.
TEST(CTe200Document, ASignatureOfItsOwnNamespaceIsNotReached) {
  TLoadedCTe cte(kLayout200);
  IXMLTCTe* signed_cte = cte.proc->Get_CTe();
  // This read adds the empty Signature, so it has to come before the count at the end.
  IXMLSignatureType* signature = signed_cte->Get_Signature();
  // Each step below the new group is empty as well, so the chain ends in an empty string and not
  // in a null pointer.
  EXPECT_EQ(signature->Get_SignedInfo()->Get_Reference()->Get_URI(), "");
  EXPECT_EQ(signature->Get_SignedInfo()->Get_Reference()->Get_Transforms()->Count(), 0);
  EXPECT_EQ(signature->NamespaceURI(), kCTeNamespace);
  // Counts by local name, which leaves the namespace aside: the signature that came with the
  // document and the one created above make 2.
  int signatures = 0;
  for (int i = 0; i < signed_cte->ChildNodes()->Count(); ++i)
    signatures += signed_cte->ChildNodes()->Get(i)->LocalName() == "Signature";
  EXPECT_EQ(signatures, 2);
}

}  // namespace
