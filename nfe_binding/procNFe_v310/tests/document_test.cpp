// A realistic processed NF-e 3.10 read through the binding, as the supplier XML import reads it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v310/tests/fixture.h"
#include "nfe_binding/procNFe_v310/tests/probe.h"

using namespace procNFe_v310;
using procNFe_v310::testing::FixtureText;
using procNFe_v310::testing::TLoadedNFe;

namespace {

// Each TLoadedNFe gives a test its own document, with proc as the bound root and inf as the infNFe
// below it. Expected values are the characters in the document, since the accessors return text:
// 3.10 and 2017-09-15T10:38:02-03:00 are compared as strings, not as a number or a time.
TEST(NFe310Document, HeaderPartiesAndPlaces) {
  TLoadedNFe nfe;
  EXPECT_EQ(nfe.proc->Get_versao(), "3.10");
  // The key after NFe repeats fields checked elsewhere in this test: 41 is cUF, 17492635000148 the
  // issuer's CNPJ, 55 mod, 002 serie and 000031457 nNF. Changing one of them in the fixture calls
  // for changing the key too.
  EXPECT_EQ(nfe.inf->Get_Id(), "NFe41170917492635000148550020000314571603829148");
  EXPECT_EQ(nfe.inf->Get_versao(), "3.10");
  IXMLIde* ide = nfe.inf->Get_ide();
  EXPECT_EQ(ide->Get_cUF(), "41");
  EXPECT_EQ(ide->Get_mod(), "55");
  EXPECT_EQ(ide->Get_serie(), "2");
  EXPECT_EQ(ide->Get_nNF(), "31457");
  EXPECT_EQ(ide->Get_dhEmi(), "2017-09-15T10:38:02-03:00");
  EXPECT_EQ(ide->Get_indPag(), "1");
  EXPECT_EQ(ide->Get_dhCont(), "");

  // Three references of three kinds, in document order; each reads only its own kind.
  IXMLNFrefList* refs = ide->Get_NFref();
  // A fatal check, because Get_Item past the end raises an error and the lines below index up to
  // 2.
  ASSERT_EQ(refs->Count(), 3);
  EXPECT_EQ(refs->Get_Item(0)->Get_refNFe(), "41170817492635000148550020000309871517304626");
  // The reference has no refNF, yet the accessor hands back a group rather than null, so the
  // chained call works and gives empty text.
  EXPECT_EQ(refs->Get_Item(0)->Get_refNF()->Get_nNF(), "");
  // Leading zeros survive because nothing is parsed as a number.
  EXPECT_EQ(refs->Get_Item(1)->Get_refNF()->Get_nNF(), "004518");
  EXPECT_EQ(refs->Get_Item(1)->Get_refNF()->Get_mod(), "01");
  EXPECT_EQ(refs->Get_Item(2)->Get_refNFP()->Get_CPF(), "05182736904");
  EXPECT_EQ(refs->Get_Item(2)->Get_refNFP()->Get_CNPJ(), "");
  EXPECT_EQ(refs->Get_Item(2)->Get_refECF()->Get_nCOO(), "");

  IXMLEmit* emit = nfe.inf->Get_emit();
  EXPECT_EQ(emit->Get_CNPJ(), "17492635000148");
  EXPECT_EQ(emit->Get_xFant(), "AGROSUL");
  EXPECT_EQ(emit->Get_enderEmit()->Get_CEP(), "87070000");
  EXPECT_EQ(emit->Get_CRT(), "3");
  IXMLDest* dest = nfe.inf->Get_dest();
  // CNPJ and CPF are separate members; the one not used reads as empty text, which is how a caller
  // tells them apart.
  EXPECT_EQ(dest->Get_CNPJ(), "02739581000294");
  EXPECT_EQ(dest->Get_CPF(), "");
  EXPECT_EQ(dest->Get_enderDest()->Get_xMun(), "NOVA ANDRADINA");
  EXPECT_EQ(dest->Get_indIEDest(), "1");
  EXPECT_EQ(nfe.inf->Get_avulsa()->Get_dEmi(), "");

  // Pick-up and delivery: one class, each reading its own element.
  EXPECT_EQ(nfe.inf->Get_retirada()->Get_xMun(), "CASCAVEL");
  EXPECT_EQ(nfe.inf->Get_retirada()->Get_xCpl(), "");
  EXPECT_EQ(nfe.inf->Get_entrega()->Get_xMun(), "NOVA ANDRADINA");
  EXPECT_EQ(nfe.inf->Get_entrega()->Get_xCpl(), "DEPOSITO DE EMBALAGENS");
  // autXML repeats but is bound as a single child: the first one.
  EXPECT_EQ(nfe.inf->Get_autXML()->Get_CNPJ(), "08517293000161");
  EXPECT_EQ(nfe.inf->Get_autXML()->Get_CPF(), "");
}

TEST(NFe310Document, ItemsAndProductDetails) {
  TLoadedNFe nfe;
  IXMLDetList* items = nfe.inf->Get_det();
  ASSERT_EQ(items->Count(), 4);
  // Get_Item counts from 0, so index 3 is the fourth item, whose nItem is 4.
  EXPECT_EQ(items->Get_Item(3)->Get_nItem(), "4");

  IXMLProd* film = items->Get_Item(0)->Get_prod();
  EXPECT_EQ(film->Get_cProd(), "EMB-0350");
  EXPECT_EQ(film->Get_CFOP(), "6102");
  EXPECT_EQ(film->Get_qCom(), "40000.0000");
  EXPECT_EQ(film->Get_vUnCom(), "0.2150000000");
  EXPECT_EQ(film->Get_vFrete(), "180.00");
  EXPECT_EQ(film->Get_vOutro(), "");
  ASSERT_EQ(film->Get_NVE()->Count(), 2);
  EXPECT_EQ(film->Get_NVE()->Get_Item(1), "BC0203");
  // A repeating member that is absent gives an empty list, not null, so callers can loop without a
  // check.
  EXPECT_EQ(film->Get_detExport()->Count(), 0);
  // Compares pointers, not contents: repeated calls must not build a new list.
  EXPECT_EQ(film->Get_NVE(), film->Get_NVE()) << "the same list object on every call";

  // Two additions: the DI reaches the first.
  IXMLProd* casings = items->Get_Item(1)->Get_prod();
  EXPECT_EQ(casings->Get_cEAN(), "");
  EXPECT_EQ(casings->Get_vFrete(), "");
  EXPECT_EQ(casings->Get_DI()->Get_nDI(), "1712345678");
  EXPECT_EQ(casings->Get_DI()->Get_vAFRMM(), "312.40");
  // adi is bound as a single child, so the other addition is out of reach of this accessor.
  EXPECT_EQ(casings->Get_DI()->Get_adi()->Get_cFabricante(), "FRIG-MVD-0882");
  EXPECT_EQ(casings->Get_nFCI(), "B01F70AF-10BF-4B1F-848C-65FF57F616FE");
  EXPECT_EQ(items->Get_Item(1)->Get_infAdProd(), "LOTE UY-1706-22 IMPORTADO PELA DI 17/1234567-8");

  IXMLComb* diesel = items->Get_Item(2)->Get_prod()->Get_comb();
  EXPECT_EQ(diesel->Get_cProdANP(), "820101034");
  EXPECT_EQ(diesel->Get_pMixGN(), "");
  EXPECT_EQ(diesel->Get_CIDE()->Get_vCIDE(), "75.00");

  IXMLMedList* batches = items->Get_Item(3)->Get_prod()->Get_med();
  ASSERT_EQ(batches->Count(), 2);
  EXPECT_EQ(batches->Get_Item(1)->Get_nLote(), "AFT1704-05");
  EXPECT_EQ(batches->Get_Item(1)->Get_qLote(), "80.000");
  EXPECT_EQ(items->Get_Item(3)->Get_prod()->Get_arma()->Count(), 0);
}

TEST(NFe310Document, EachItemsTaxAlternativesAreFoundByProbingWithoutChangingTheDocument) {
  TLoadedNFe nfe;
  using nfe_probe::TFound;
  struct Expected {
    TFound icms, ipi, pis, cofins;
  };
  // One row per item, in item order: the tag of the alternative and its code. The empty IPI entry
  // of the third row is a TFound with nothing in it, for an item where neither IPITrib nor IPINT
  // has a code.
  const Expected expected[] = {
      {{"ICMS00", "00"}, {"IPITrib", "50"}, {"PISAliq", "01"}, {"COFINSAliq", "01"}},
      {{"ICMS20", "20"}, {"IPINT", "53"}, {"PISNT", "06"}, {"COFINSNT", "06"}},
      {{"ICMS60", "60"}, {}, {"PISQtde", "03"}, {"COFINSQtde", "03"}},
      {{"ICMS40", "40"}, {"IPINT", "53"}, {"PISOutr", "99"}, {"COFINSOutr", "99"}},
  };
  // The bound equals the number of rows in expected; a fifth item would need a fifth row.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const nfe_probe::TTaxes found = nfe_probe::Probe(nfe.inf->Get_det()->Get_Item(i)->Get_imposto());
    EXPECT_EQ(found.icms, expected[i].icms);
    EXPECT_EQ(found.ipi, expected[i].ipi);
    EXPECT_EQ(found.pis, expected[i].pis);
    EXPECT_EQ(found.cofins, expected[i].cofins);
  }
  // Compares the whole text, after the probe has asked for groups that are not there; a node
  // created by one of those reads would show up as a difference.
  EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText()) << "probing the absent alternatives added nothing";

  IXMLImposto* casings = nfe.inf->Get_det()->Get_Item(1)->Get_imposto();
  EXPECT_EQ(casings->Get_vTotTrib(), "1020.05");
  EXPECT_EQ(casings->Get_ICMS()->Get_ICMS20()->Get_pRedBC(), "33.33");
  // ICMS20 has this member too, but item 2 leaves it empty; item 4 holds 1653.60 in the same
  // member of ICMS40.
  EXPECT_EQ(casings->Get_ICMS()->Get_ICMS20()->Get_vICMSDeson(), "");
  IXMLICMS40* vaccine = nfe.inf->Get_det()->Get_Item(3)->Get_imposto()->Get_ICMS()->Get_ICMS40();
  EXPECT_EQ(vaccine->Get_vICMSDeson(), "1653.60");
  EXPECT_EQ(vaccine->Get_motDesICMS(), "3");
  EXPECT_EQ(nfe.inf->Get_det()->Get_Item(0)->Get_imposto()->Get_IPI()->Get_IPITrib()->Get_vIPI(), "434.70");
}

// The amounts tie in with other checks: vICMSDeson of 1653.60 is the figure of item 4, and vNF of
// 38938.60 is the net value of the invoice billed below.
TEST(NFe310Document, TotalsTransportAndBilling) {
  TLoadedNFe nfe;
  IXMLICMSTot* totals = nfe.inf->Get_total()->Get_ICMSTot();
  EXPECT_EQ(totals->Get_vProd(), "40063.50");
  EXPECT_EQ(totals->Get_vICMSDeson(), "1653.60");
  EXPECT_EQ(totals->Get_vNF(), "38938.60");
  EXPECT_EQ(totals->Get_vTotTrib(), "5468.61");
  EXPECT_EQ(nfe.inf->Get_total()->Get_ISSQNtot()->Get_vServ(), "");

  IXMLTransp* transport = nfe.inf->Get_transp();
  EXPECT_EQ(transport->Get_modFrete(), "0");
  EXPECT_EQ(transport->Get_transporta()->Get_UF(), "PR");
  EXPECT_EQ(transport->Get_transporta()->Get_CPF(), "");
  EXPECT_EQ(transport->Get_veicTransp()->Get_placa(), "AQX4517");
  // The vehicle and the trailers answer the same members.
  IXMLTVeiculoList* trailers = transport->Get_reboque();
  ASSERT_EQ(trailers->Count(), 2);
  EXPECT_EQ(trailers->Get_Item(0)->Get_placa(), "AQX4518");
  EXPECT_EQ(trailers->Get_Item(1)->Get_RNTC(), "");
  IXMLVolList* volumes = transport->Get_vol();
  ASSERT_EQ(volumes->Count(), 2);
  EXPECT_EQ(volumes->Get_Item(0)->Get_esp(), "CAIXA");
  EXPECT_EQ(volumes->Get_Item(0)->Get_lacres()->Count(), 0);
  EXPECT_EQ(volumes->Get_Item(1)->Get_pesoB(), "1315.500");
  ASSERT_EQ(volumes->Get_Item(1)->Get_lacres()->Count(), 3);
  EXPECT_EQ(volumes->Get_Item(1)->Get_lacres()->Get_Item(2)->Get_nLacre(), "LC0098815");

  // The first instalment is bound; the import walks all of them through the node operations.
  IXMLCobr* billing = nfe.inf->Get_cobr();
  EXPECT_EQ(billing->Get_fat()->Get_vLiq(), "38938.60");
  EXPECT_EQ(billing->Get_dup()->Get_nDup(), "31457/1");
  std::vector<std::string> instalments;
  // FindNode gives the first dup and NextSibling then steps over the later siblings, of whatever
  // kind, so the loop has to test both type and name before it reads a child.
  for (IXMLNode* n = billing->ChildNodes()->FindNode("dup"); n != nullptr; n = n->NextSibling())
    if (n->NodeType() == ntElement && n->LocalName() == "dup")
      instalments.push_back(n->ChildNodes()->FindNode("dVenc")->Text() + " " +
                            n->ChildNodes()->FindNode("vDup")->Text());
  // The last instalment takes the odd cent: 12979.53 + 12979.53 + 12979.54 = 38938.60, the vLiq
  // checked above.
  EXPECT_EQ(instalments,
            (std::vector<std::string>{"2017-10-15 12979.53", "2017-11-14 12979.53", "2017-12-14 12979.54"}));
}

// The signature hangs under NFe beside infNFe, and the protocol beside NFe with a signature group
// of its own, so the two Get_Signature calls start from different parents.
TEST(NFe310Document, PaymentAdditionalInformationSignatureAndProtocol) {
  TLoadedNFe nfe;
  // Two pag groups: the accessor yields the first, which has no card.
  EXPECT_EQ(nfe.inf->Get_pag()->Get_tPag(), "15");
  EXPECT_EQ(nfe.inf->Get_pag()->Get_card()->Get_cAut(), "");
  IXMLInfAdic* info = nfe.inf->Get_infAdic();
  EXPECT_EQ(info->Get_obsCont()->Get_xCampo(), "Vendedor");
  EXPECT_EQ(info->Get_obsCont()->Get_xTexto(), "RENATO VIEIRA - REGIONAL MS");
  EXPECT_EQ(info->Get_obsFisco()->Get_xCampo(), "RegimeEspecial");
  EXPECT_EQ(info->Get_procRef()->Get_nProc(), "0004512-33.2016.8.16.0017");
  EXPECT_EQ(nfe.inf->Get_compra()->Get_xCont(), "CT-0117/2017");
  EXPECT_EQ(nfe.inf->Get_exporta()->Get_UFSaidaPais(), "");

  IXMLSignatureType* signature = nfe.proc->Get_NFe()->Get_Signature();
  IXMLReferenceType* reference = signature->Get_SignedInfo()->Get_Reference();
  // A # and then the Id of infNFe, the element the signature refers to; it has to match the Id
  // expected in the first test.
  EXPECT_EQ(reference->Get_URI(), "#NFe41170917492635000148550020000314571603829148");
  EXPECT_EQ(reference->Get_DigestMethod()->Get_Algorithm(), "http://www.w3.org/2000/09/xmldsig#sha1");
  EXPECT_EQ(reference->Get_DigestValue(), "dGVzdGUtZGlnZXN0LTMxMC1maXh0dXJh");
  ASSERT_EQ(reference->Get_Transforms()->Count(), 2);
  EXPECT_EQ(reference->Get_Transforms()->Get_Transform(0)->Get_Algorithm(),
            "http://www.w3.org/2000/09/xmldsig#enveloped-signature");
  // A transform is itself a list, of XPath texts; this one has none.
  EXPECT_EQ(reference->Get_Transforms()->Get_Transform(1)->Count(), 0);
  EXPECT_EQ(signature->Get_SignedInfo()->Get_SignatureMethod()->Get_Algorithm(),
            "http://www.w3.org/2000/09/xmldsig#rsa-sha1");
  EXPECT_EQ(signature->Get_SignatureValue()->Text(), "QXNzaW5hdHVyYURlVGVzdGVQYXJhQUZpeHR1cmEzMTA=");
  EXPECT_EQ(signature->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(),
            "Q2VydGlmaWNhZG9GaWN0aWNpb0Fncm9zdWwzMTA=");

  IXMLTProtNFe* protocol = nfe.proc->Get_protNFe();
  EXPECT_EQ(protocol->Get_versao(), "3.10");
  EXPECT_EQ(protocol->Get_infProt()->Get_Id(), "ID141170000874213");
  EXPECT_EQ(protocol->Get_infProt()->Get_nProt(), "141170000874213");
  EXPECT_EQ(protocol->Get_infProt()->Get_cStat(), "100");
  EXPECT_EQ(protocol->Get_infProt()->Get_xMotivo(), "Autorizado o uso da NF-e");
  EXPECT_EQ(protocol->Get_Signature()->Get_SignedInfo()->Get_Id(), "");
  // Run last, so that it covers the reads above, including those of absent groups such as card and
  // exporta.
  EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText());
}

}  // namespace
