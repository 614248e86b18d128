#pragma once
// A walk over a bound NF-e 4.00 document that reads every leaf through the typed getters;
// the tests, the benchmark and the fuzz target use it.
#include <cstddef>
#include <string>

#include "nfe_binding/procNFe_v400/procNFe_v400.h"

namespace procNFe_v400::walk {

struct TWalk {
  // Enter every group, held by the document or not (with doNodeAutoCreate this builds the
  // whole tree); otherwise only the groups the document holds.
  bool enter_absent = false;
  std::size_t leaves = 0;
  std::size_t bytes = 0;
  void Leaf(const std::string& text) {
    ++leaves;
    bytes += text.size();
  }
};

inline bool InDocument(IXMLNode* node) {
  return static_cast<bool>(static_cast<TXMLNode*>(node->QueryInterface(&IID_TXMLNode))->Element());
}

void Walk(IXMLTNfeProc* x, TWalk& w);
void Walk(IXMLTNFe* x, TWalk& w);
void Walk(IXMLInfNFe* x, TWalk& w);
void Walk(IXMLIde* x, TWalk& w);
void Walk(IXMLNFref* x, TWalk& w);
void Walk(IXMLRefNF* x, TWalk& w);
void Walk(IXMLRefNFP* x, TWalk& w);
void Walk(IXMLRefECF* x, TWalk& w);
void Walk(IXMLEmit* x, TWalk& w);
void Walk(IXMLTEnderEmi* x, TWalk& w);
void Walk(IXMLAvulsa* x, TWalk& w);
void Walk(IXMLDest* x, TWalk& w);
void Walk(IXMLTEndereco* x, TWalk& w);
void Walk(IXMLTLocal* x, TWalk& w);
void Walk(IXMLAutXML* x, TWalk& w);
void Walk(IXMLDet* x, TWalk& w);
void Walk(IXMLProd* x, TWalk& w);
void Walk(IXMLDI* x, TWalk& w);
void Walk(IXMLAdi* x, TWalk& w);
void Walk(IXMLDetExport* x, TWalk& w);
void Walk(IXMLExportInd* x, TWalk& w);
void Walk(IXMLRastro* x, TWalk& w);
void Walk(IXMLVeicProd* x, TWalk& w);
void Walk(IXMLMed* x, TWalk& w);
void Walk(IXMLArma* x, TWalk& w);
void Walk(IXMLComb* x, TWalk& w);
void Walk(IXMLCIDE* x, TWalk& w);
void Walk(IXMLEncerrante* x, TWalk& w);
void Walk(IXMLImposto* x, TWalk& w);
void Walk(IXMLICMS* x, TWalk& w);
void Walk(IXMLICMS00* x, TWalk& w);
void Walk(IXMLICMS10* x, TWalk& w);
void Walk(IXMLICMS20* x, TWalk& w);
void Walk(IXMLICMS30* x, TWalk& w);
void Walk(IXMLICMS40* x, TWalk& w);
void Walk(IXMLICMS51* x, TWalk& w);
void Walk(IXMLICMS60* x, TWalk& w);
void Walk(IXMLICMS70* x, TWalk& w);
void Walk(IXMLICMS90* x, TWalk& w);
void Walk(IXMLICMSPart* x, TWalk& w);
void Walk(IXMLICMSST* x, TWalk& w);
void Walk(IXMLICMSSN101* x, TWalk& w);
void Walk(IXMLICMSSN102* x, TWalk& w);
void Walk(IXMLICMSSN201* x, TWalk& w);
void Walk(IXMLICMSSN202* x, TWalk& w);
void Walk(IXMLICMSSN500* x, TWalk& w);
void Walk(IXMLICMSSN900* x, TWalk& w);
void Walk(IXMLTIpi* x, TWalk& w);
void Walk(IXMLIPITrib* x, TWalk& w);
void Walk(IXMLIPINT* x, TWalk& w);
void Walk(IXMLII* x, TWalk& w);
void Walk(IXMLISSQN* x, TWalk& w);
void Walk(IXMLPIS* x, TWalk& w);
void Walk(IXMLPISAliq* x, TWalk& w);
void Walk(IXMLPISQtde* x, TWalk& w);
void Walk(IXMLPISNT* x, TWalk& w);
void Walk(IXMLPISOutr* x, TWalk& w);
void Walk(IXMLPISST* x, TWalk& w);
void Walk(IXMLCOFINS* x, TWalk& w);
void Walk(IXMLCOFINSAliq* x, TWalk& w);
void Walk(IXMLCOFINSQtde* x, TWalk& w);
void Walk(IXMLCOFINSNT* x, TWalk& w);
void Walk(IXMLCOFINSOutr* x, TWalk& w);
void Walk(IXMLCOFINSST* x, TWalk& w);
void Walk(IXMLICMSUFDest* x, TWalk& w);
void Walk(IXMLImpostoDevol* x, TWalk& w);
void Walk(IXMLIPI* x, TWalk& w);
void Walk(IXMLTotal* x, TWalk& w);
void Walk(IXMLICMSTot* x, TWalk& w);
void Walk(IXMLISSQNtot* x, TWalk& w);
void Walk(IXMLRetTrib* x, TWalk& w);
void Walk(IXMLTransp* x, TWalk& w);
void Walk(IXMLTransporta* x, TWalk& w);
void Walk(IXMLRetTransp* x, TWalk& w);
void Walk(IXMLTVeiculo* x, TWalk& w);
void Walk(IXMLVol* x, TWalk& w);
void Walk(IXMLLacres* x, TWalk& w);
void Walk(IXMLCobr* x, TWalk& w);
void Walk(IXMLFat* x, TWalk& w);
void Walk(IXMLDup* x, TWalk& w);
void Walk(IXMLPag* x, TWalk& w);
void Walk(IXMLDetPag* x, TWalk& w);
void Walk(IXMLCard* x, TWalk& w);
void Walk(IXMLInfAdic* x, TWalk& w);
void Walk(IXMLObsCont* x, TWalk& w);
void Walk(IXMLObsFisco* x, TWalk& w);
void Walk(IXMLProcRef* x, TWalk& w);
void Walk(IXMLExporta* x, TWalk& w);
void Walk(IXMLCompra* x, TWalk& w);
void Walk(IXMLCana* x, TWalk& w);
void Walk(IXMLForDia* x, TWalk& w);
void Walk(IXMLDeduc* x, TWalk& w);
void Walk(IXMLInfNFeSupl* x, TWalk& w);
void Walk(IXMLSignatureType* x, TWalk& w);
void Walk(IXMLSignedInfoType* x, TWalk& w);
void Walk(IXMLCanonicalizationMethod* x, TWalk& w);
void Walk(IXMLSignatureMethod* x, TWalk& w);
void Walk(IXMLReferenceType* x, TWalk& w);
void Walk(IXMLDigestMethod* x, TWalk& w);
void Walk(IXMLSignatureValueType* x, TWalk& w);
void Walk(IXMLKeyInfoType* x, TWalk& w);
void Walk(IXMLX509DataType* x, TWalk& w);
void Walk(IXMLTProtNFe* x, TWalk& w);
void Walk(IXMLInfProt* x, TWalk& w);
void Walk(IXMLTransformsType* x, TWalk& w);
void Walk(IXMLTransformType* x, TWalk& w);

#define NFE400_WALK(kind, ...) NFE400_WALK_##kind(__VA_ARGS__)
#define NFE400_WALK_ATTR(tag) w.Leaf(x->Get_##tag());
#define NFE400_WALK_LEAF(tag) w.Leaf(x->Get_##tag());
#define NFE400_WALK_GROUP(tag, Stem) \
  if (w.enter_absent || x->ChildNodes()->FindNode(#tag) != nullptr) Walk(x->Get_##tag(), w);
#define NFE400_WALK_GROUP_NS(tag, Stem, uri) \
  if (IXML##Stem* g = x->Get_##tag(); w.enter_absent || InDocument(g)) Walk(g, w);
#define NFE400_WALK_LIST(tag, ListStem, Stem)                           \
  {                                                                     \
    IXML##ListStem* l = x->Get_##tag();                                 \
    for (int i = 0, n = l->Count(); i < n; ++i) Walk(l->Get_Item(i), w); \
  }
#define NFE400_WALK_TEXT_LIST(tag, ListStem)                              \
  {                                                                       \
    IXML##ListStem* l = x->Get_##tag();                                   \
    for (int i = 0, n = l->Count(); i < n; ++i) w.Leaf(l->Get_Item(i));   \
  }

inline void Walk(IXMLTNfeProc* x, TWalk& w) { NFE400_TNFEPROC(NFE400_WALK) }
inline void Walk(IXMLTNFe* x, TWalk& w) { NFE400_TNFE(NFE400_WALK) }
inline void Walk(IXMLInfNFe* x, TWalk& w) { NFE400_INFNFE(NFE400_WALK) }
inline void Walk(IXMLIde* x, TWalk& w) { NFE400_IDE(NFE400_WALK) }
inline void Walk(IXMLNFref* x, TWalk& w) { NFE400_NFREF(NFE400_WALK) }
inline void Walk(IXMLRefNF* x, TWalk& w) { NFE400_REFNF(NFE400_WALK) }
inline void Walk(IXMLRefNFP* x, TWalk& w) { NFE400_REFNFP(NFE400_WALK) }
inline void Walk(IXMLRefECF* x, TWalk& w) { NFE400_REFECF(NFE400_WALK) }
inline void Walk(IXMLEmit* x, TWalk& w) { NFE400_EMIT(NFE400_WALK) }
inline void Walk(IXMLTEnderEmi* x, TWalk& w) { NFE400_ADDRESS(NFE400_WALK) }
inline void Walk(IXMLAvulsa* x, TWalk& w) { NFE400_AVULSA(NFE400_WALK) }
inline void Walk(IXMLDest* x, TWalk& w) { NFE400_DEST(NFE400_WALK) }
inline void Walk(IXMLTEndereco* x, TWalk& w) { NFE400_ADDRESS(NFE400_WALK) }
inline void Walk(IXMLTLocal* x, TWalk& w) { NFE400_TLOCAL(NFE400_WALK) }
inline void Walk(IXMLAutXML* x, TWalk& w) { NFE400_AUTXML(NFE400_WALK) }
inline void Walk(IXMLDet* x, TWalk& w) { NFE400_DET(NFE400_WALK) }
inline void Walk(IXMLProd* x, TWalk& w) { NFE400_PROD(NFE400_WALK) }
inline void Walk(IXMLDI* x, TWalk& w) { NFE400_DI(NFE400_WALK) }
inline void Walk(IXMLAdi* x, TWalk& w) { NFE400_ADI(NFE400_WALK) }
inline void Walk(IXMLDetExport* x, TWalk& w) { NFE400_DETEXPORT(NFE400_WALK) }
inline void Walk(IXMLExportInd* x, TWalk& w) { NFE400_EXPORTIND(NFE400_WALK) }
inline void Walk(IXMLRastro* x, TWalk& w) { NFE400_RASTRO(NFE400_WALK) }
inline void Walk(IXMLVeicProd* x, TWalk& w) { NFE400_VEICPROD(NFE400_WALK) }
inline void Walk(IXMLMed* x, TWalk& w) { NFE400_MED(NFE400_WALK) }
inline void Walk(IXMLArma* x, TWalk& w) { NFE400_ARMA(NFE400_WALK) }
inline void Walk(IXMLComb* x, TWalk& w) { NFE400_COMB(NFE400_WALK) }
inline void Walk(IXMLCIDE* x, TWalk& w) { NFE400_CIDE(NFE400_WALK) }
inline void Walk(IXMLEncerrante* x, TWalk& w) { NFE400_ENCERRANTE(NFE400_WALK) }
inline void Walk(IXMLImposto* x, TWalk& w) { NFE400_IMPOSTO(NFE400_WALK) }
inline void Walk(IXMLICMS* x, TWalk& w) { NFE400_ICMS(NFE400_WALK) }
inline void Walk(IXMLICMS00* x, TWalk& w) { NFE400_ICMS00(NFE400_WALK) }
inline void Walk(IXMLICMS10* x, TWalk& w) { NFE400_ICMS10(NFE400_WALK) }
inline void Walk(IXMLICMS20* x, TWalk& w) { NFE400_ICMS20(NFE400_WALK) }
inline void Walk(IXMLICMS30* x, TWalk& w) { NFE400_ICMS30(NFE400_WALK) }
inline void Walk(IXMLICMS40* x, TWalk& w) { NFE400_ICMS40(NFE400_WALK) }
inline void Walk(IXMLICMS51* x, TWalk& w) { NFE400_ICMS51(NFE400_WALK) }
inline void Walk(IXMLICMS60* x, TWalk& w) { NFE400_ICMS60(NFE400_WALK) }
inline void Walk(IXMLICMS70* x, TWalk& w) { NFE400_ICMS70(NFE400_WALK) }
inline void Walk(IXMLICMS90* x, TWalk& w) { NFE400_ICMS90(NFE400_WALK) }
inline void Walk(IXMLICMSPart* x, TWalk& w) { NFE400_ICMSPART(NFE400_WALK) }
inline void Walk(IXMLICMSST* x, TWalk& w) { NFE400_ICMSST(NFE400_WALK) }
inline void Walk(IXMLICMSSN101* x, TWalk& w) { NFE400_ICMSSN101(NFE400_WALK) }
inline void Walk(IXMLICMSSN102* x, TWalk& w) { NFE400_ICMSSN102(NFE400_WALK) }
inline void Walk(IXMLICMSSN201* x, TWalk& w) { NFE400_ICMSSN201(NFE400_WALK) }
inline void Walk(IXMLICMSSN202* x, TWalk& w) { NFE400_ICMSSN202(NFE400_WALK) }
inline void Walk(IXMLICMSSN500* x, TWalk& w) { NFE400_ICMSSN500(NFE400_WALK) }
inline void Walk(IXMLICMSSN900* x, TWalk& w) { NFE400_ICMSSN900(NFE400_WALK) }
inline void Walk(IXMLTIpi* x, TWalk& w) { NFE400_TIPI(NFE400_WALK) }
inline void Walk(IXMLIPITrib* x, TWalk& w) { NFE400_IPITRIB(NFE400_WALK) }
inline void Walk(IXMLIPINT* x, TWalk& w) { NFE400_CST_ONLY(NFE400_WALK) }
inline void Walk(IXMLII* x, TWalk& w) { NFE400_II(NFE400_WALK) }
inline void Walk(IXMLISSQN* x, TWalk& w) { NFE400_ISSQN(NFE400_WALK) }
inline void Walk(IXMLPIS* x, TWalk& w) { NFE400_PIS(NFE400_WALK) }
inline void Walk(IXMLPISAliq* x, TWalk& w) { NFE400_PISALIQ(NFE400_WALK) }
inline void Walk(IXMLPISQtde* x, TWalk& w) { NFE400_PISQTDE(NFE400_WALK) }
inline void Walk(IXMLPISNT* x, TWalk& w) { NFE400_CST_ONLY(NFE400_WALK) }
inline void Walk(IXMLPISOutr* x, TWalk& w) { NFE400_PISOUTR(NFE400_WALK) }
inline void Walk(IXMLPISST* x, TWalk& w) { NFE400_PISST(NFE400_WALK) }
inline void Walk(IXMLCOFINS* x, TWalk& w) { NFE400_COFINS(NFE400_WALK) }
inline void Walk(IXMLCOFINSAliq* x, TWalk& w) { NFE400_COFINSALIQ(NFE400_WALK) }
inline void Walk(IXMLCOFINSQtde* x, TWalk& w) { NFE400_COFINSQTDE(NFE400_WALK) }
inline void Walk(IXMLCOFINSNT* x, TWalk& w) { NFE400_CST_ONLY(NFE400_WALK) }
inline void Walk(IXMLCOFINSOutr* x, TWalk& w) { NFE400_COFINSOUTR(NFE400_WALK) }
inline void Walk(IXMLCOFINSST* x, TWalk& w) { NFE400_COFINSST(NFE400_WALK) }
inline void Walk(IXMLICMSUFDest* x, TWalk& w) { NFE400_ICMSUFDEST(NFE400_WALK) }
inline void Walk(IXMLImpostoDevol* x, TWalk& w) { NFE400_IMPOSTODEVOL(NFE400_WALK) }
inline void Walk(IXMLIPI* x, TWalk& w) { NFE400_IPI(NFE400_WALK) }
inline void Walk(IXMLTotal* x, TWalk& w) { NFE400_TOTAL(NFE400_WALK) }
inline void Walk(IXMLICMSTot* x, TWalk& w) { NFE400_ICMSTOT(NFE400_WALK) }
inline void Walk(IXMLISSQNtot* x, TWalk& w) { NFE400_ISSQNTOT(NFE400_WALK) }
inline void Walk(IXMLRetTrib* x, TWalk& w) { NFE400_RETTRIB(NFE400_WALK) }
inline void Walk(IXMLTransp* x, TWalk& w) { NFE400_TRANSP(NFE400_WALK) }
inline void Walk(IXMLTransporta* x, TWalk& w) { NFE400_TRANSPORTA(NFE400_WALK) }
inline void Walk(IXMLRetTransp* x, TWalk& w) { NFE400_RETTRANSP(NFE400_WALK) }
inline void Walk(IXMLTVeiculo* x, TWalk& w) { NFE400_TVEICULO(NFE400_WALK) }
inline void Walk(IXMLVol* x, TWalk& w) { NFE400_VOL(NFE400_WALK) }
inline void Walk(IXMLLacres* x, TWalk& w) { NFE400_LACRES(NFE400_WALK) }
inline void Walk(IXMLCobr* x, TWalk& w) { NFE400_COBR(NFE400_WALK) }
inline void Walk(IXMLFat* x, TWalk& w) { NFE400_FAT(NFE400_WALK) }
inline void Walk(IXMLDup* x, TWalk& w) { NFE400_DUP(NFE400_WALK) }
inline void Walk(IXMLPag* x, TWalk& w) { NFE400_PAG(NFE400_WALK) }
inline void Walk(IXMLDetPag* x, TWalk& w) { NFE400_DETPAG(NFE400_WALK) }
inline void Walk(IXMLCard* x, TWalk& w) { NFE400_CARD(NFE400_WALK) }
inline void Walk(IXMLInfAdic* x, TWalk& w) { NFE400_INFADIC(NFE400_WALK) }
inline void Walk(IXMLObsCont* x, TWalk& w) { NFE400_OBS(NFE400_WALK) }
inline void Walk(IXMLObsFisco* x, TWalk& w) { NFE400_OBS(NFE400_WALK) }
inline void Walk(IXMLProcRef* x, TWalk& w) { NFE400_PROCREF(NFE400_WALK) }
inline void Walk(IXMLExporta* x, TWalk& w) { NFE400_EXPORTA(NFE400_WALK) }
inline void Walk(IXMLCompra* x, TWalk& w) { NFE400_COMPRA(NFE400_WALK) }
inline void Walk(IXMLCana* x, TWalk& w) { NFE400_CANA(NFE400_WALK) }
inline void Walk(IXMLForDia* x, TWalk& w) { NFE400_FORDIA(NFE400_WALK) }
inline void Walk(IXMLDeduc* x, TWalk& w) { NFE400_DEDUC(NFE400_WALK) }
inline void Walk(IXMLInfNFeSupl* x, TWalk& w) { NFE400_INFNFESUPL(NFE400_WALK) }
inline void Walk(IXMLSignatureType* x, TWalk& w) { NFE400_SIGNATURETYPE(NFE400_WALK) }
inline void Walk(IXMLSignedInfoType* x, TWalk& w) { NFE400_SIGNEDINFOTYPE(NFE400_WALK) }
inline void Walk(IXMLCanonicalizationMethod* x, TWalk& w) { NFE400_ALGORITHM(NFE400_WALK) }
inline void Walk(IXMLSignatureMethod* x, TWalk& w) { NFE400_ALGORITHM(NFE400_WALK) }
inline void Walk(IXMLReferenceType* x, TWalk& w) { NFE400_REFERENCETYPE(NFE400_WALK) }
inline void Walk(IXMLDigestMethod* x, TWalk& w) { NFE400_ALGORITHM(NFE400_WALK) }
inline void Walk(IXMLSignatureValueType* x, TWalk& w) { NFE400_ID(NFE400_WALK) }
inline void Walk(IXMLKeyInfoType* x, TWalk& w) { NFE400_KEYINFOTYPE(NFE400_WALK) }
inline void Walk(IXMLX509DataType* x, TWalk& w) { NFE400_X509DATATYPE(NFE400_WALK) }
inline void Walk(IXMLTProtNFe* x, TWalk& w) { NFE400_TPROTNFE(NFE400_WALK) }
inline void Walk(IXMLInfProt* x, TWalk& w) { NFE400_INFPROT(NFE400_WALK) }

inline void Walk(IXMLTransformsType* x, TWalk& w) {
  for (int i = 0, n = x->Count(); i < n; ++i) Walk(x->Get_Transform(i), w);
}

inline void Walk(IXMLTransformType* x, TWalk& w) {
  w.Leaf(x->Get_Algorithm());
  for (int i = 0, n = x->Count(); i < n; ++i) w.Leaf(x->Get_XPath(i));
}

}  // namespace procNFe_v400::walk
