// A realistic processed NF-e 2.00 read through the binding, as the older supplier XML import
// reads it: header, parties, items with their taxes, totals, transport and instalments.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfe_binding/procNFe_v200/tests/fixture.h"
#include "nfe_binding/procNFe_v310/tests/probe.h"

using namespace procNFe_v200;
using procNFe_v200::testing::FixtureText;
using procNFe_v200::testing::TLoadedNFe;

namespace {

TEST(NFe200Document, HeaderAndParties) {
  TLoadedNFe nfe;
  EXPECT_EQ(nfe.inf->Get_Id(), "NFe42120883214657000120550010000088121471852039");
  IXMLIde* ide = nfe.inf->Get_ide();
  EXPECT_EQ(ide->Get_mod(), "55");
  EXPECT_EQ(ide->Get_serie(), "1");
  EXPECT_EQ(ide->Get_nNF(), "8812");
  EXPECT_EQ(ide->Get_dEmi(), "2012-08-21");
  EXPECT_EQ(ide->Get_dSaiEnt(), "2012-08-21");
  EXPECT_EQ(ide->Get_hSaiEnt(), "14:30:00");
  // The references stand between cMunFG and tpImp in this layout.
  IXMLNFrefList* refs = ide->Get_NFref();
  ASSERT_EQ(refs->Count(), 2);
  EXPECT_EQ(refs->Get_Item(0)->Get_refNFe(), "42120783214657000120550010000087901903215548");
  EXPECT_EQ(refs->Get_Item(1)->Get_refECF()->Get_nCOO(), "018834");
  EXPECT_EQ(ide->Get_tpImp(), "1");

  EXPECT_EQ(nfe.inf->Get_emit()->Get_CNPJ(), "83214657000120");
  EXPECT_EQ(nfe.inf->Get_emit()->Get_enderEmit()->Get_xMun(), "BLUMENAU");
  EXPECT_EQ(nfe.inf->Get_emit()->Get_CNAE(), "1095300");
  EXPECT_EQ(nfe.inf->Get_dest()->Get_CNPJ(), "02739581000294");
  EXPECT_EQ(nfe.inf->Get_dest()->Get_CPF(), "");
  EXPECT_EQ(nfe.inf->Get_dest()->Get_email(), "fiscal.entrada@serradourada.com.br");
  EXPECT_EQ(nfe.inf->Get_entrega()->Get_xMun(), "");
}

TEST(NFe200Document, ItemsAsTheImportReadsThem) {
  TLoadedNFe nfe;
  struct Expected {
    const char *cProd, *CFOP, *uCom, *qCom, *vUnCom, *vProd, *vFrete;
  };
  const Expected expected[] = {
      {"0412", "6401", "KG", "600.0000", "14.2000000000", "8520.00", ""},
      {"0088", "6101", "SC", "80.0000", "96.5000000000", "7720.00", "120.00"},
      {"S-0007", "6933", "UN", "1.0000", "1850.0000000000", "1850.00", ""},
      {"ETQ-100150", "6102", "MIL", "20.0000", "36.0000000000", "720.00", ""},
  };
  IXMLDetList* items = nfe.inf->Get_det();
  ASSERT_EQ(items->Count(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    IXMLProd* prod = items->Get_Item(i)->Get_prod();
    EXPECT_EQ(prod->Get_cProd(), expected[i].cProd);
    EXPECT_EQ(prod->Get_CFOP(), expected[i].CFOP);
    EXPECT_EQ(prod->Get_uCom(), expected[i].uCom);
    EXPECT_EQ(prod->Get_qCom(), expected[i].qCom);
    EXPECT_EQ(prod->Get_vUnCom(), expected[i].vUnCom);
    EXPECT_EQ(prod->Get_vProd(), expected[i].vProd);
    EXPECT_EQ(prod->Get_vFrete(), expected[i].vFrete);
    EXPECT_EQ(prod->Get_vDesc(), "");
    EXPECT_EQ(prod->Get_vOutro(), "");
  }
  EXPECT_EQ(items->Get_Item(0)->Get_prod()->Get_xProd(), "CONDIMENTO PREPARADO PARA LINGUICA TOSCANA SC 20KG");
  EXPECT_EQ(items->Get_Item(1)->Get_infAdProd(), "ICMS DIFERIDO CONFORME ART. 8 DO ANEXO 3 DO RICMS/SC");
  EXPECT_EQ(items->Get_Item(0)->Get_prod()->Get_med()->Count(), 0);
  EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText());
}

TEST(NFe200Document, EachItemsTaxAlternativesAreFoundByProbing) {
  TLoadedNFe nfe;
  using nfe_probe::TFound;
  struct Expected {
    TFound icms, ipi, pis, cofins;
  };
  const Expected expected[] = {
      {{"ICMS70", "70"}, {"IPITrib", "50"}, {"PISAliq", "01"}, {"COFINSAliq", "01"}},
      {{"ICMS51", "51"}, {"IPITrib", "50"}, {"PISOutr", "49"}, {"COFINSOutr", "49"}},
      {{}, {}, {"PISAliq", "01"}, {"COFINSAliq", "01"}},  // a service: ISSQN, no ICMS
      {{"ICMS40", "41"}, {"IPINT", "53"}, {"PISNT", "07"}, {"COFINSNT", "07"}},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const nfe_probe::TTaxes found = nfe_probe::Probe(nfe.inf->Get_det()->Get_Item(i)->Get_imposto());
    EXPECT_EQ(found.icms, expected[i].icms);
    EXPECT_EQ(found.ipi, expected[i].ipi);
    EXPECT_EQ(found.pis, expected[i].pis);
    EXPECT_EQ(found.cofins, expected[i].cofins);
  }
  EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText());

  IXMLImposto* seasoning = nfe.inf->Get_det()->Get_Item(0)->Get_imposto();
  EXPECT_EQ(seasoning->Get_ICMS()->Get_ICMS70()->Get_vICMSST(), "650.98");
  IXMLIPI* ipi = seasoning->Get_IPI();  // this layout's IPI group, with the alternatives
  EXPECT_EQ(ipi->Get_cEnq(), "999");
  EXPECT_EQ(ipi->Get_IPITrib()->Get_vIPI(), "426.00");
  EXPECT_EQ(nfe.inf->Get_det()->Get_Item(3)->Get_imposto()->Get_ICMS()->Get_ICMS40()->Get_vICMS(), "86.40");
  IXMLISSQN* service = nfe.inf->Get_det()->Get_Item(2)->Get_imposto()->Get_ISSQN();
  EXPECT_EQ(service->Get_cListServ(), "1401");
  EXPECT_EQ(service->Get_cSitTrib(), "N");
}

TEST(NFe200Document, TotalsTransportAndBilling) {
  TLoadedNFe nfe;
  IXMLICMSTot* totals = nfe.inf->Get_total()->Get_ICMSTot();
  EXPECT_EQ(totals->Get_vProd(), "16960.00");
  EXPECT_EQ(totals->Get_vST(), "650.98");
  EXPECT_EQ(totals->Get_vFrete(), "120.00");
  EXPECT_EQ(totals->Get_vIPI(), "426.00");
  EXPECT_EQ(totals->Get_vDesc(), "0.00");
  EXPECT_EQ(totals->Get_vOutro(), "0.00");
  EXPECT_EQ(totals->Get_vNF(), "20006.98");
  EXPECT_EQ(nfe.inf->Get_total()->Get_ISSQNtot()->Get_vISS(), "55.50");

  IXMLTransp* transport = nfe.inf->Get_transp();
  EXPECT_EQ(transport->Get_modFrete(), "1");
  EXPECT_EQ(transport->Get_transporta()->Get_UF(), "SC");
  EXPECT_EQ(transport->Get_veicTransp()->Get_placa(), "MBX3021");
  EXPECT_EQ(transport->Get_reboque()->Count(), 0);
  std::vector<std::string> volumes;
  IXMLVolList* vol = transport->Get_vol();
  for (int i = 0; i < vol->Count(); ++i)
    volumes.push_back(vol->Get_Item(i)->Get_esp() + " " + vol->Get_Item(i)->Get_pesoL() + " " +
                      vol->Get_Item(i)->Get_pesoB());
  EXPECT_EQ(volumes,
            (std::vector<std::string>{"SACO 600.000 612.000", "SACO 2000.000 2016.000", "CAIXA 18.500 21.000"}));

  // The instalments are walked through the generic node operations; dup binds the first.
  IXMLCobr* billing = nfe.inf->Get_cobr();
  EXPECT_EQ(billing->Get_dup()->Get_nDup(), "008812-1");
  EXPECT_EQ(billing->Get_fat()->Get_vDesc(), "");
  std::vector<std::string> instalments;
  IXMLNodeList* children = billing->ChildNodes();
  for (int i = 0; i < children->Count(); ++i)
    if (IXMLNode* n = children->Get(i); n->NodeType() == ntElement && n->NodeName() == "dup")
      instalments.push_back(n->ChildNodes()->FindNode("nDup")->Text() + " " +
                            n->ChildNodes()->FindNode("dVenc")->Text() + " " +
                            n->ChildNodes()->FindNode("vDup")->Text());
  EXPECT_EQ(instalments, (std::vector<std::string>{"008812-1 2012-09-20 10003.49", "008812-2 2012-10-20 10003.49"}));
}

TEST(NFe200Document, AdditionalInformationSignatureAndProtocol) {
  TLoadedNFe nfe;
  IXMLInfAdic* info = nfe.inf->Get_infAdic();
  EXPECT_EQ(info->Get_infAdFisco(), "");
  EXPECT_EQ(info->Get_obsCont()->Get_xCampo(), "Representante");
  EXPECT_EQ(info->Get_obsFisco()->Get_xTexto(), "");
  // The referenced processes are a list in this layout.
  IXMLProcRefList* processes = info->Get_procRef();
  ASSERT_EQ(processes->Count(), 2);
  EXPECT_EQ(processes->Get_Item(1)->Get_nProc(), "SEF 0281/2010");
  EXPECT_EQ(processes->Get_Item(1)->Get_indProc(), "0");
  EXPECT_EQ(info->Get_procRef(), processes);
  EXPECT_EQ(nfe.inf->Get_compra()->Get_xPed(), "OC 5512");
  EXPECT_EQ(nfe.inf->Get_exporta()->Get_UFEmbarq(), "");

  IXMLSignatureType* signature = nfe.proc->Get_NFe()->Get_Signature();
  EXPECT_EQ(signature->Get_SignedInfo()->Get_Reference()->Get_URI(),
            "#NFe42120883214657000120550010000088121471852039");
  EXPECT_EQ(signature->Get_SignedInfo()->Get_Reference()->Get_Transforms()->Count(), 2);
  EXPECT_EQ(signature->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(),
            "Q2VydGlmaWNhZG9GaWN0aWNpb1ZhbGVJdGFqYWk=");
  IXMLInfProt* protocol = nfe.proc->Get_protNFe()->Get_infProt();
  EXPECT_EQ(nfe.proc->Get_protNFe()->Get_versao(), "2.00");
  EXPECT_EQ(protocol->Get_Id(), "");
  EXPECT_EQ(protocol->Get_nProt(), "342120043518260");
  EXPECT_EQ(protocol->Get_dhRecbto(), "2012-08-21T14:12:58");
  EXPECT_EQ(nfe.doc.SaveToXML(), FixtureText());
}

}  // namespace
