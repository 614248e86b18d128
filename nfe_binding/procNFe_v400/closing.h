/*
 * Defines the member lists of the classes from Total to InfProt as macros, which generate nothing
 * until the class table's visitor applies one to a member macro X. X receives the kind, then the
 * tag as the document spells it and, for a group or list, the class behind it. Tag and class are
 * separate arguments because they can differ, as with veicTransp and TVeiculo, and tags are
 * case-sensitive in XML.
 */
#pragma once
// What follows the items: totals, transport, billing, payment, additional data, export,
// purchase, sugar cane, the consumer note's supplementary data, the signature and the
// authorisation protocol.

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE400_TOTAL(X) \
  X(GROUP, ICMSTot, ICMSTot) X(GROUP, ISSQNtot, ISSQNtot) X(GROUP, retTrib, RetTrib)
#define NFE400_ICMSTOT(X)                                                                      \
  X(LEAF, vBC) X(LEAF, vICMS) X(LEAF, vICMSDeson) X(LEAF, vFCPUFDest) X(LEAF, vICMSUFDest)    \
  X(LEAF, vICMSUFRemet) X(LEAF, vFCP) X(LEAF, vBCST) X(LEAF, vST) X(LEAF, vFCPST)             \
  X(LEAF, vFCPSTRet) X(LEAF, vProd) X(LEAF, vFrete) X(LEAF, vSeg) X(LEAF, vDesc) X(LEAF, vII) \
  X(LEAF, vIPI) X(LEAF, vIPIDevol) X(LEAF, vPIS) X(LEAF, vCOFINS) X(LEAF, vOutro) X(LEAF, vNF) \
  X(LEAF, vTotTrib)
// vBC, vPIS, vCOFINS and vOutro are also in ICMSTot. The names do not clash, since each list is
// expanded inside its own class.
#define NFE400_ISSQNTOT(X)                                                                     \
  X(LEAF, vServ) X(LEAF, vBC) X(LEAF, vISS) X(LEAF, vPIS) X(LEAF, vCOFINS) X(LEAF, dCompet)   \
  X(LEAF, vDeducao) X(LEAF, vOutro) X(LEAF, vDescIncond) X(LEAF, vDescCond) X(LEAF, vISSRet)  \
  X(LEAF, cRegTrib)
#define NFE400_RETTRIB(X)                                                                      \
  X(LEAF, vRetPIS) X(LEAF, vRetCOFINS) X(LEAF, vRetCSLL) X(LEAF, vBCIRRF) X(LEAF, vIRRF)      \
  X(LEAF, vBCRetPrev) X(LEAF, vRetPrev)
// A LIST entry has one argument more than a GROUP: the tag, the list class, then the item class.
// TVeiculo is used both ways, singly for veicTransp and through TVeiculoList for reboque.
#define NFE400_TRANSP(X)                                                                       \
  X(LEAF, modFrete) X(GROUP, transporta, Transporta) X(GROUP, retTransp, RetTransp)            \
  X(GROUP, veicTransp, TVeiculo) X(LIST, reboque, TVeiculoList, TVeiculo) X(LEAF, vagao)       \
  X(LEAF, balsa) X(LIST, vol, VolList, Vol)
#define NFE400_TRANSPORTA(X) \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xNome) X(LEAF, IE) X(LEAF, xEnder) X(LEAF, xMun) X(LEAF, UF)
#define NFE400_RETTRANSP(X) \
  X(LEAF, vServ) X(LEAF, vBCRet) X(LEAF, pICMSRet) X(LEAF, vICMSRet) X(LEAF, CFOP) X(LEAF, cMunFG)
#define NFE400_TVEICULO(X) X(LEAF, placa) X(LEAF, UF) X(LEAF, RNTC)
// Lists nest here: vol is itself a list in Transp, and each Vol has its own list of lacres.
#define NFE400_VOL(X)                                                                          \
  X(LEAF, qVol) X(LEAF, esp) X(LEAF, marca) X(LEAF, nVol) X(LEAF, pesoL) X(LEAF, pesoB)       \
  X(LIST, lacres, LacresList, Lacres)
#define NFE400_LACRES(X) X(LEAF, nLacre)
#define NFE400_COBR(X) X(GROUP, fat, Fat) X(GROUP, dup, Dup)
#define NFE400_FAT(X) X(LEAF, nFat) X(LEAF, vOrig) X(LEAF, vDesc) X(LEAF, vLiq)
#define NFE400_DUP(X) X(LEAF, nDup) X(LEAF, dVenc) X(LEAF, vDup)
#define NFE400_PAG(X) X(GROUP, detPag, DetPag) X(LEAF, vTroco)
#define NFE400_DETPAG(X) X(LEAF, indPag) X(LEAF, tPag) X(LEAF, vPag) X(GROUP, card, Card)
#define NFE400_CARD(X) X(LEAF, tpIntegra) X(LEAF, CNPJ) X(LEAF, tBand) X(LEAF, cAut)
#define NFE400_INFADIC(X)                                                                      \
  X(LEAF, infAdFisco) X(LEAF, infCpl) X(GROUP, obsCont, ObsCont) X(GROUP, obsFisco, ObsFisco)  \
  X(GROUP, procRef, ProcRef)
// Shared by ObsCont and ObsFisco, so a member added here appears in both. xCampo is an attribute
// of the element, while xTexto is a child.
#define NFE400_OBS(X) X(ATTR, xCampo) X(LEAF, xTexto)
#define NFE400_PROCREF(X) X(LEAF, nProc) X(LEAF, indProc)
#define NFE400_EXPORTA(X) X(LEAF, UFSaidaPais) X(LEAF, xLocExporta) X(LEAF, xLocDespacho)
#define NFE400_COMPRA(X) X(LEAF, xNEmp) X(LEAF, xPed) X(LEAF, xCont)
#define NFE400_CANA(X)                                                                         \
  X(LEAF, safra) X(LEAF, ref) X(LIST, forDia, ForDiaList, ForDia) X(LEAF, qTotMes)             \
  X(LEAF, qTotAnt) X(LEAF, qTotGer) X(GROUP, deduc, Deduc) X(LEAF, vFor) X(LEAF, vTotDed)      \
  X(LEAF, vLiqFor)
#define NFE400_FORDIA(X) X(ATTR, dia) X(LEAF, qtde)
#define NFE400_DEDUC(X) X(LEAF, xDed) X(LEAF, vDed)
#define NFE400_INFNFESUPL(X) X(LEAF, qrCode) X(LEAF, urlChave)

// The Signature under NFe and the one under protNFe both use this class. The entries below it are
// plain groups; the namespace is named where Signature itself is looked up.
#define NFE400_SIGNATURETYPE(X)                                                                \
  X(ATTR, Id) X(GROUP, SignedInfo, SignedInfoType) X(GROUP, SignatureValue, SignatureValueType) \
  X(GROUP, KeyInfo, KeyInfoType)
#define NFE400_SIGNEDINFOTYPE(X)                                                               \
  X(ATTR, Id) X(GROUP, CanonicalizationMethod, CanonicalizationMethod)                         \
  X(GROUP, SignatureMethod, SignatureMethod) X(GROUP, Reference, ReferenceType)
// Serves the canonicalization, signature and digest methods, and also TransformType, whose table
// row adds the repeated XPath texts to this attribute.
#define NFE400_ALGORITHM(X) X(ATTR, Algorithm)
// Transforms leads to a collection class without members of its own, whose items are the Transform
// elements.
#define NFE400_REFERENCETYPE(X)                                                                \
  X(ATTR, Id) X(ATTR, URI) X(ATTR, Type) X(GROUP, Transforms, TransformsType)                  \
  X(GROUP, DigestMethod, DigestMethod) X(LEAF, DigestValue)
// Binds the attribute alone; the signature value is the text of the element itself and is not a
// member in this list.
#define NFE400_ID(X) X(ATTR, Id)
#define NFE400_KEYINFOTYPE(X) X(ATTR, Id) X(GROUP, X509Data, X509DataType)
#define NFE400_X509DATATYPE(X) X(LEAF, X509Certificate)
// The protocol can carry a signature separate from the one in NFe, so it needs the same lookup by
// namespace.
#define NFE400_TPROTNFE(X) \
  X(ATTR, versao) X(GROUP, infProt, InfProt) X(GROUP_NS, Signature, SignatureType, kDSigNamespace)
#define NFE400_INFPROT(X)                                                                      \
  X(ATTR, Id) X(LEAF, tpAmb) X(LEAF, verAplic) X(LEAF, chNFe) X(LEAF, dhRecbto) X(LEAF, nProt) \
  X(LEAF, digVal) X(LEAF, cStat) X(LEAF, xMotivo)
// clang-format on
