// A realistic processed NF-e read through the binding, as the supplier XML import reads it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v400/tests/fixture.h"

using namespace procNFe_v400;
using procNFe_v400::testing::TLoadedNFe;

namespace {

// Values come back as the document's text, not as numbers or dates, so leading zeros and the UTC
// offset have to survive in the expected strings.
TEST(NFe400Document, HeaderPartiesAndPlaces) {
  TLoadedNFe nfe;
  EXPECT_EQ(nfe.proc->Get_versao(), "4.00");
  // The Id is "NFe" followed by the 44-digit access key. The key repeats fields read separately
  // here: the emitter's CNPJ, model 55, series 001 and number 000048213.
  EXPECT_EQ(nfe.inf->Get_Id(), "NFe41240508341726000108550010000482131305712465");
  IXMLIde* ide = nfe.inf->Get_ide();
  EXPECT_EQ(ide->Get_mod(), "55");
  EXPECT_EQ(ide->Get_serie(), "1");
  EXPECT_EQ(ide->Get_nNF(), "48213");
  EXPECT_EQ(ide->Get_dhEmi(), "2024-05-14T09:32:10-03:00");

  // Each NFref holds one kind of reference: the first an access key in refNFe, the second a refNF
  // group with its own number and model.
  IXMLNFrefList* refs = ide->Get_NFref();
  ASSERT_EQ(refs->Count(), 2);
  EXPECT_EQ(refs->Get_Item(0)->Get_refNFe(), "41240408341726000108550010000479901826140370");
  EXPECT_EQ(refs->Get_Item(1)->Get_refNF()->Get_nNF(), "003187");
  EXPECT_EQ(refs->Get_Item(1)->Get_refNF()->Get_mod(), "01");

  EXPECT_EQ(nfe.inf->Get_emit()->Get_CNPJ(), "08341726000108");
  EXPECT_EQ(nfe.inf->Get_emit()->Get_enderEmit()->Get_CEP(), "81460000");
  EXPECT_EQ(nfe.inf->Get_dest()->Get_CNPJ(), "02739581000375");
  EXPECT_EQ(nfe.inf->Get_dest()->Get_enderDest()->Get_xMun(), "CAMPO GRANDE");

  // Pickup and delivery share the class TLocal and differ just in the tag, so the different towns
  // show that each getter finds its own element.
  IXMLTLocal* pickup = nfe.inf->Get_retirada();
  IXMLTLocal* delivery = nfe.inf->Get_entrega();
  EXPECT_EQ(pickup->Get_xMun(), "PARANAGUA");
  EXPECT_EQ(delivery->Get_xMun(), "CORUMBA");
  EXPECT_EQ(delivery->Get_xCpl(), "FAZENDA BOA VISTA");
  // autXML repeats but is bound as a group: the first one only.
  EXPECT_EQ(nfe.inf->Get_autXML()->Get_CNPJ(), "02739581000375");
}

// Get_Item counts positions from zero, whereas nItem is an attribute of the element. The third
// item is at index 2 but carries nItem 5, so code must not derive one from the other.
TEST(NFe400Document, ItemsFollowTheDocumentNotTheirNumbers) {
  TLoadedNFe nfe;
  IXMLDetList* items = nfe.inf->Get_det();
  ASSERT_EQ(items->Count(), 4);
  EXPECT_EQ(items->Get_Item(2)->Get_nItem(), "5");
  EXPECT_EQ(items->Get_Item(3)->Get_nItem(), "6");

  // The amounts fit together: 2400 × 4.875 = 11700.00, plus freight 350.00, less discount 117.00,
  // gives 11933.00, the ICMS base expected for this item in the tax test.
  IXMLProd* boxes = items->Get_Item(0)->Get_prod();
  EXPECT_EQ(boxes->Get_cProd(), "000145");
  EXPECT_EQ(boxes->Get_CFOP(), "6102");
  EXPECT_EQ(boxes->Get_qCom(), "2400.0000");
  EXPECT_EQ(boxes->Get_vUnCom(), "4.8750000000");
  EXPECT_EQ(boxes->Get_vFrete(), "350.00");
  EXPECT_EQ(boxes->Get_vDesc(), "117.00");
  EXPECT_EQ(boxes->Get_xPed(), "PC-2024/00871");
  // NVE is a list of texts, so Get_Item returns the string itself; rastro is a list of groups, so
  // its items have getters of their own.
  ASSERT_EQ(boxes->Get_NVE()->Count(), 3);
  EXPECT_EQ(boxes->Get_NVE()->Get_Item(2), "BC0203");
  ASSERT_EQ(boxes->Get_rastro()->Count(), 1);
  EXPECT_EQ(boxes->Get_rastro()->Get_Item(0)->Get_dVal(), "2026-05-02");

  // Two DI, the first with four additions: the groups reach the first of each.
  IXMLProd* casings = items->Get_Item(1)->Get_prod();
  EXPECT_EQ(casings->Get_DI()->Get_nDI(), "2412345678");
  EXPECT_EQ(casings->Get_DI()->Get_adi()->Get_nSeqAdic(), "1");

  // CIDE and encerrante are groups inside comb, reached by chaining getters without null checks
  // because an absent group reads as an empty one.
  IXMLProd* diesel = items->Get_Item(2)->Get_prod();
  EXPECT_EQ(diesel->Get_comb()->Get_cProdANP(), "820101034");
  EXPECT_EQ(diesel->Get_comb()->Get_CIDE()->Get_qBCProd(), "1500.0000");
  EXPECT_EQ(diesel->Get_comb()->Get_encerrante()->Get_vEncFin(), "185720.310");
  EXPECT_EQ(items->Get_Item(2)->Get_infAdProd(), "ENCERRANTES CONFORME LEITURA DA BOMBA 1 NA SAIDA");
}

// The import finds an item's tax variants by probing them in its own order and taking the
// first whose situation code is not empty.
struct TTaxes {
  // What icms_base holds depends on the variant: vBC for ICMS00 and ICMS51, vBCST for ICMS10 and
  // ICMS30, pRedBC for ICMS20, vICMSDeson for ICMS40 and orig for ICMS60. For IPITrib, ipi_cst
  // holds the CST and vIPI joined by a slash.
  std::string icms, icms_cst, icms_base, ipi, ipi_cst, pis, pis_cst, cofins, cofins_cst;
};

// Takes the four taxes one after another, independently of each other. A tax for which no probed
// variant has a CST keeps its empty strings. With doNodeAutoCreate alone the reads also change the
// document, as each absent variant that is probed gets created beneath its tax group.
TTaxes Probe(IXMLImposto* tax) {
  TTaxes found;
  IXMLICMS* icms = tax->Get_ICMS();
  // The readers are lambdas so that a variant is touched only when its turn comes; plain values
  // here would read, and create, all seven at once. They capture the local pointer by reference
  // and must not outlive this call.
  const std::pair<const char*, std::function<std::pair<std::string, std::string>()>> icms_variants[] = {
      {"ICMS00",
       [&] {
         return std::pair{icms->Get_ICMS00()->Get_CST(), icms->Get_ICMS00()->Get_vBC()};
       }},
      {"ICMS10",
       [&] {
         return std::pair{icms->Get_ICMS10()->Get_CST(), icms->Get_ICMS10()->Get_vBCST()};
       }},
      {"ICMS20",
       [&] {
         return std::pair{icms->Get_ICMS20()->Get_CST(), icms->Get_ICMS20()->Get_pRedBC()};
       }},
      {"ICMS30",
       [&] {
         return std::pair{icms->Get_ICMS30()->Get_CST(), icms->Get_ICMS30()->Get_vBCST()};
       }},
      {"ICMS40",
       [&] {
         return std::pair{icms->Get_ICMS40()->Get_CST(), icms->Get_ICMS40()->Get_vICMSDeson()};
       }},
      {"ICMS51",
       [&] {
         return std::pair{icms->Get_ICMS51()->Get_CST(), icms->Get_ICMS51()->Get_vBC()};
       }},
      {"ICMS60",
       [&] {
         return std::pair{icms->Get_ICMS60()->Get_CST(), icms->Get_ICMS60()->Get_orig()};
       }},
  };
  // For the item at index 1, ICMS00 and ICMS10 read an empty CST, ICMS20 reads "20" and the loop
  // stops, so ICMS30 and later variants are never read.
  for (const auto& [name, read] : icms_variants)
    if (auto [cst, base] = read(); !cst.empty()) {
      // The CST alone decides the match; the second value is kept even when it is empty.
      found.icms = name, found.icms_cst = cst, found.icms_base = base;
      break;
    }
  // IPINT is tried before IPITrib, and IPITrib is left alone when IPINT matches. In the item at
  // index 0, IPINT is empty and IPITrib gives CST 50 and vIPI 596.65, hence "50/596.65".
  IXMLTIpi* ipi = tax->Get_IPI();
  if (!ipi->Get_IPINT()->Get_CST().empty())
    found.ipi = "IPINT", found.ipi_cst = ipi->Get_IPINT()->Get_CST();
  else if (!ipi->Get_IPITrib()->Get_CST().empty())
    found.ipi = "IPITrib", found.ipi_cst = ipi->Get_IPITrib()->Get_CST() + "/" + ipi->Get_IPITrib()->Get_vIPI();
  IXMLPIS* pis = tax->Get_PIS();
  // This order differs from that of the NFE400_PIS list. It matters when two variants carry a CST:
  // with PISAliq 01 and PISOutr 49, PISAliq wins.
  const std::pair<const char*, std::function<std::string()>> pis_variants[] = {
      {"PISAliq", [&] { return pis->Get_PISAliq()->Get_CST(); }},
      {"PISNT", [&] { return pis->Get_PISNT()->Get_CST(); }},
      {"PISOutr", [&] { return pis->Get_PISOutr()->Get_CST(); }},
      {"PISQtde", [&] { return pis->Get_PISQtde()->Get_CST(); }},
  };
  for (const auto& [name, read] : pis_variants)
    if (std::string cst = read(); !cst.empty()) {
      found.pis = name, found.pis_cst = cst;
      break;
    }
  IXMLCOFINS* cofins = tax->Get_COFINS();
  // Same order as for PIS, but searched separately, so the two taxes may end on different
  // variants.
  const std::pair<const char*, std::function<std::string()>> cofins_variants[] = {
      {"COFINSAliq", [&] { return cofins->Get_COFINSAliq()->Get_CST(); }},
      {"COFINSNT", [&] { return cofins->Get_COFINSNT()->Get_CST(); }},
      {"COFINSOutr", [&] { return cofins->Get_COFINSOutr()->Get_CST(); }},
      {"COFINSQtde", [&] { return cofins->Get_COFINSQtde()->Get_CST(); }},
  };
  for (const auto& [name, read] : cofins_variants)
    if (std::string cst = read(); !cst.empty()) {
      found.cofins = name, found.cofins_cst = cst;
      break;
    }
  return found;
}

// Across its four items the fixture has four ICMS variants, both IPI variants, an item without
// IPI, and all four variants of PIS and COFINS.
TEST(NFe400Document, EachItemsTaxVariantsAreFoundByProbing) {
  TLoadedNFe nfe;
  struct Expected {
    int index;
    TTaxes taxes;
  };
  // The third string follows the ICMS variant: "33.3300" is the reduction percentage of ICMS20,
  // "0" the origin from ICMS60 and "1823.29" the vBCST of ICMS10. The two empty strings in the
  // third row mean that neither IPI variant was found.
  const Expected expected[] = {
      {0, {"ICMS00", "00", "11933.00", "IPITrib", "50/596.65", "PISAliq", "01", "COFINSAliq", "01"}},
      {1, {"ICMS20", "20", "33.3300", "IPINT", "53", "PISNT", "06", "COFINSNT", "06"}},
      {2, {"ICMS60", "60", "0", "", "", "PISOutr", "99", "COFINSOutr", "99"}},
      {3, {"ICMS10", "10", "1823.29", "IPITrib", "50/118.12", "PISQtde", "03", "COFINSQtde", "03"}},
  };
  for (const Expected& e : expected) {
    // All rows use one loaded document. Probing adds empty variants beneath that item's own taxes,
    // so later rows are unaffected.
    const TTaxes t = Probe(nfe.inf->Get_det()->Get_Item(e.index)->Get_imposto());
    // Adds the item index to the failures of the checks below; without it a mismatch would not
    // tell which row it came from.
    SCOPED_TRACE(e.index);
    EXPECT_EQ(t.icms, e.taxes.icms);
    EXPECT_EQ(t.icms_cst, e.taxes.icms_cst);
    EXPECT_EQ(t.icms_base, e.taxes.icms_base);
    EXPECT_EQ(t.ipi, e.taxes.ipi);
    EXPECT_EQ(t.ipi_cst, e.taxes.ipi_cst);
    EXPECT_EQ(t.pis, e.taxes.pis);
    EXPECT_EQ(t.pis_cst, e.taxes.pis_cst);
    EXPECT_EQ(t.cofins, e.taxes.cofins);
    EXPECT_EQ(t.cofins_cst, e.taxes.cofins_cst);
  }
  // Read after the probes, which add elements but leave the item's own values in place.
  EXPECT_EQ(nfe.inf->Get_det()->Get_Item(0)->Get_imposto()->Get_vTotTrib(), "3471.25");
  EXPECT_EQ(nfe.inf->Get_det()->Get_Item(0)->Get_imposto()->Get_IPI()->Get_cEnq(), "999");
}

// Here reboque, vol and lacres are bound as lists, while dup is bound as a group although the
// document repeats it.
TEST(NFe400Document, TotalsTransportAndBilling) {
  TLoadedNFe nfe;
  IXMLICMSTot* totals = nfe.inf->Get_total()->Get_ICMSTot();
  EXPECT_EQ(totals->Get_vProd(), "40707.45");
  EXPECT_EQ(totals->Get_vST(), "168.22");
  EXPECT_EQ(totals->Get_vNF(), "41846.60");

  IXMLTransp* transport = nfe.inf->Get_transp();
  EXPECT_EQ(transport->Get_modFrete(), "0");
  EXPECT_EQ(transport->Get_transporta()->Get_UF(), "PR");
  EXPECT_EQ(transport->Get_veicTransp()->Get_placa(), "BRA2E19");
  // ASSERT rather than EXPECT, because an index outside the list throws EListError.
  ASSERT_EQ(transport->Get_reboque()->Count(), 2);
  EXPECT_EQ(transport->Get_reboque()->Get_Item(1)->Get_placa(), "QXT4A22");
  IXMLVolList* volumes = transport->Get_vol();
  ASSERT_EQ(volumes->Count(), 2);
  EXPECT_EQ(volumes->Get_Item(1)->Get_esp(), "TAMBOR");
  EXPECT_EQ(volumes->Get_Item(1)->Get_pesoB(), "921.000");
  // Seals belong to their volume, so each volume has a list of its own.
  EXPECT_EQ(volumes->Get_Item(0)->Get_lacres()->Count(), 2);
  EXPECT_EQ(volumes->Get_Item(1)->Get_lacres()->Get_Item(0)->Get_nLacre(), "LC0098813");

  // The instalments, walked through the node operations as the import walks them.
  IXMLCobr* billing = nfe.inf->Get_cobr();
  // The net amount equals the invoice total vNF above, and the three instalments below add up to
  // it: 13948.86 + 13948.87 + 13948.87 = 41846.60.
  EXPECT_EQ(billing->Get_fat()->Get_vLiq(), "41846.60");
  // The getter reaches the first dup alone; the others need the node walk below.
  EXPECT_EQ(billing->Get_dup()->Get_nDup(), "001");
  std::vector<std::string> instalments;
  // FindNode gives the first dup, or null when there is none, and then the loop does not run.
  // NextSibling steps to whatever node follows, not to the next dup.
  for (IXMLNode* dup = billing->ChildNodes()->FindNode("dup"); dup != nullptr; dup = dup->NextSibling()) {
    // Skips siblings that are not elements or have another name, instead of ending the walk at
    // them.
    if (dup->NodeType() != ntElement || dup->LocalName() != "dup") continue;
    instalments.push_back(dup->ChildNodes()->Nodes("nDup")->Text() + " " + dup->ChildNodes()->Nodes("dVenc")->Text() +
                          " " + dup->ChildNodes()->Nodes("vDup")->Text());
  }
  // Comparing whole vectors checks the number and the order of the instalments as well as their
  // text.
  EXPECT_EQ(instalments, (std::vector<std::string>{"001 2024-06-13 13948.86", "002 2024-07-13 13948.87",
                                                   "003 2024-08-12 13948.87"}));
}

// Reaches the document's other branches: the signature hangs beneath NFe, beside infNFe, and the
// protocol beneath nfeProc, beside NFe.
TEST(NFe400Document, PaymentAdditionalDataSignatureAndProtocol) {
  TLoadedNFe nfe;
  EXPECT_EQ(nfe.inf->Get_pag()->Get_detPag()->Get_tPag(), "15");  // the first of two
  EXPECT_EQ(nfe.inf->Get_infAdic()->Get_obsCont()->Get_xCampo(), "Vendedor");
  EXPECT_EQ(nfe.inf->Get_infAdic()->Get_obsCont()->Get_xTexto(), "MARCOS ANTUNES - REGIONAL MS");
  EXPECT_EQ(nfe.inf->Get_compra()->Get_xCont(), "CT-0042/2024");

  IXMLSignatureType* signature = nfe.proc->Get_NFe()->Get_Signature();
  IXMLReferenceType* reference = signature->Get_SignedInfo()->Get_Reference();
  // The reference is "#" plus the Id of infNFe, which names the element the signature covers.
  EXPECT_EQ(reference->Get_URI(), "#NFe41240508341726000108550010000482131305712465");
  ASSERT_EQ(reference->Get_Transforms()->Count(), 2);
  EXPECT_EQ(reference->Get_Transforms()->Get_Transform(1)->Get_Algorithm(),
            "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
  // SignatureValue is bound as an element, so its content is read through Text(). The value and
  // the certificate are compared as text; no signature is verified here.
  EXPECT_EQ(signature->Get_SignatureValue()->Text(), "Qm9ndXNTaWduYXR1cmVWYWx1ZUZvclRlc3RzT25seQ==");
  EXPECT_EQ(signature->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(),
            "TUlJQ2VydGlmaWNhZG9EZVRlc3RlUGFyYUFGaXh0dXJh");

  IXMLInfProt* protocol = nfe.proc->Get_protNFe()->Get_infProt();
  // The key is the Id of infNFe without its "NFe" prefix, which ties the protocol to this invoice.
  EXPECT_EQ(protocol->Get_chNFe(), "41240508341726000108550010000482131305712465");
  EXPECT_EQ(protocol->Get_nProt(), "141240000218734");
  EXPECT_EQ(protocol->Get_cStat(), "100");
  EXPECT_EQ(protocol->Get_dhRecbto(), "2024-05-14T09:32:47-03:00");
}

}  // namespace
