/*
 * Lists, as macros, the members of the groups that follow the items, for the class table to
 * expand. Each macro applies the X it is given to one row per member: a LEAF is a child element
 * with text, an ATTR an attribute, a GROUP a single child with a class of its own, and a LIST a
 * repeated child with a list class and an item class. Nothing is declared here, so the stems and
 * kDSigNamespace need to exist only where the table is expanded. The member's name serves as both
 * XML name and accessor name, so its spelling and case must match the document.
 */
#pragma once
// Member lists of what follows the items, layout 3.10: totals, transport, billing,
// payment, additional information, export, purchase, sugar cane, the signature and the
// authorisation protocol.

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE310_TOTAL(X) \
  X(GROUP, ICMSTot, ICMSTot) X(GROUP, ISSQNtot, ISSQNtot) X(GROUP, retTrib, RetTrib)
// vICMSDeson and vTotTrib are not in layout 2.00's totals, so that layout needs a list of its own.
#define NFE310_ICMSTOT(X)                                                                     \
  X(LEAF, vBC) X(LEAF, vICMS) X(LEAF, vICMSDeson) X(LEAF, vBCST) X(LEAF, vST) X(LEAF, vProd) \
  X(LEAF, vFrete) X(LEAF, vSeg) X(LEAF, vDesc) X(LEAF, vII) X(LEAF, vIPI) X(LEAF, vPIS)      \
  X(LEAF, vCOFINS) X(LEAF, vOutro) X(LEAF, vNF) X(LEAF, vTotTrib)
#define NFE310_ISSQNTOT(X)                                                                    \
  X(LEAF, vServ) X(LEAF, vBC) X(LEAF, vISS) X(LEAF, vPIS) X(LEAF, vCOFINS) X(LEAF, dCompet)  \
  X(LEAF, vDeducao) X(LEAF, vOutro) X(LEAF, vDescIncond) X(LEAF, vDescCond) X(LEAF, vISSRet) \
  X(LEAF, cRegTrib)
#define NFE310_RETTRIB(X)                                                                 \
  X(LEAF, vRetPIS) X(LEAF, vRetCOFINS) X(LEAF, vRetCSLL) X(LEAF, vBCIRRF) X(LEAF, vIRRF) \
  X(LEAF, vBCRetPrev) X(LEAF, vRetPrev)
// The vehicle and every trailer share one class.
#define NFE310_TRANSP(X)                                                                 \
  X(LEAF, modFrete) X(GROUP, transporta, Transporta) X(GROUP, retTransp, RetTransp)      \
  X(GROUP, veicTransp, TVeiculo) X(LIST, reboque, TVeiculoList, TVeiculo) X(LEAF, vagao) \
  X(LEAF, balsa) X(LIST, vol, VolList, Vol)
// CNPJ and CPF are alternatives, and both are bound.
#define NFE310_TRANSPORTA(X) \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xNome) X(LEAF, IE) X(LEAF, xEnder) X(LEAF, xMun) X(LEAF, UF)
#define NFE310_RETTRANSP(X) \
  X(LEAF, vServ) X(LEAF, vBCRet) X(LEAF, pICMSRet) X(LEAF, vICMSRet) X(LEAF, CFOP) X(LEAF, cMunFG)
#define NFE310_TVEICULO(X) X(LEAF, placa) X(LEAF, UF) X(LEAF, RNTC)
// The seals hang under their own volume, so two volumes with three and one seals give lists of 3
// and 1, not one list of 4.
#define NFE310_VOL(X)                                                                   \
  X(LEAF, qVol) X(LEAF, esp) X(LEAF, marca) X(LEAF, nVol) X(LEAF, pesoL) X(LEAF, pesoB) \
  X(LIST, lacres, LacresList, Lacres)
#define NFE310_LACRES(X) X(LEAF, nLacre)
// The instalments repeat, but only the first is bound; the import walks the others as nodes.
#define NFE310_COBR(X) X(GROUP, fat, Fat) X(GROUP, dup, Dup)
#define NFE310_FAT(X) X(LEAF, nFat) X(LEAF, vOrig) X(LEAF, vDesc) X(LEAF, vLiq)
#define NFE310_DUP(X) X(LEAF, nDup) X(LEAF, dVenc) X(LEAF, vDup)
#define NFE310_PAG(X) X(LEAF, tPag) X(LEAF, vPag) X(GROUP, card, Card)
#define NFE310_CARD(X) X(LEAF, CNPJ) X(LEAF, tBand) X(LEAF, cAut)
// procRef is a single group here but a list in layout 2.00, so code written for one does not
// compile unchanged against the other.
#define NFE310_INFADIC(X)                                                                    \
  X(LEAF, infAdFisco) X(LEAF, infCpl) X(GROUP, obsCont, ObsCont) X(GROUP, obsFisco, ObsFisco) \
  X(GROUP, procRef, ProcRef)
#define NFE310_OBS(X) X(ATTR, xCampo) X(LEAF, xTexto)
#define NFE310_PROCREF(X) X(LEAF, nProc) X(LEAF, indProc)
#define NFE310_EXPORTA(X) X(LEAF, UFSaidaPais) X(LEAF, xLocExporta) X(LEAF, xLocDespacho)
#define NFE310_COMPRA(X) X(LEAF, xNEmp) X(LEAF, xPed) X(LEAF, xCont)
#define NFE310_CANA(X)                                                                   \
  X(LEAF, safra) X(LEAF, ref) X(LIST, forDia, ForDiaList, ForDia) X(LEAF, qTotMes)       \
  X(LEAF, qTotAnt) X(LEAF, qTotGer) X(GROUP, deduc, Deduc) X(LEAF, vFor) X(LEAF, vTotDed) \
  X(LEAF, vLiqFor)
// The day is an attribute and the quantity a child, as in <forDia
// dia="5"><qtde>10</qtde></forDia>.
#define NFE310_FORDIA(X) X(ATTR, dia) X(LEAF, qtde)
#define NFE310_DEDUC(X) X(LEAF, xDed) X(LEAF, vDed)

// XML-DSig. Below Signature every element shares the signature's namespace.
#define NFE310_SIGNATURETYPE(X)                                                                 \
  X(ATTR, Id) X(GROUP, SignedInfo, SignedInfoType) X(GROUP, SignatureValue, SignatureValueType) \
  X(GROUP, KeyInfo, KeyInfoType)
#define NFE310_SIGNEDINFOTYPE(X)                                        \
  X(ATTR, Id) X(GROUP, CanonicalizationMethod, CanonicalizationMethod)  \
  X(GROUP, SignatureMethod, SignatureMethod) X(GROUP, Reference, ReferenceType)
// Shared by the canonicalization, signature and digest methods and by each Transform; a member
// added here would appear on all of them.
#define NFE310_ALGORITHM(X) X(ATTR, Algorithm)
#define NFE310_REFERENCETYPE(X)                                                  \
  X(ATTR, Id) X(ATTR, URI) X(ATTR, Type) X(GROUP, Transforms, TransformsType)    \
  X(GROUP, DigestMethod, DigestMethod) X(LEAF, DigestValue)
// The signature value itself is the element's own text, reached as a node.
#define NFE310_ID(X) X(ATTR, Id)
#define NFE310_KEYINFOTYPE(X) X(ATTR, Id) X(GROUP, X509Data, X509DataType)
#define NFE310_X509DATATYPE(X) X(LEAF, X509Certificate)

// GROUP_NS gives Signature its own namespace, while infProt takes the plain GROUP.
#define NFE310_TPROTNFE(X) \
  X(ATTR, versao) X(GROUP, infProt, InfProt) X(GROUP_NS, Signature, SignatureType, kDSigNamespace)
#define NFE310_INFPROT(X)                                                                      \
  X(ATTR, Id) X(LEAF, tpAmb) X(LEAF, verAplic) X(LEAF, chNFe) X(LEAF, dhRecbto) X(LEAF, nProt) \
  X(LEAF, digVal) X(LEAF, cStat) X(LEAF, xMotivo)
// clang-format on
