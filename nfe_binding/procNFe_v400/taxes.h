/*
 * Lists the members of an item's tax groups as macros that apply X to one member after another.
 * The first argument is the member's kind and the second its tag; for a GROUP the third is the
 * stem of the class beneath, so X(GROUP, IPI, TIpi) is a tag IPI whose getter returns IXMLTIpi.
 * Another X makes other code from the same list: BINDING_WALK_MEMBER turns it into reads in list
 * order. The lists form a tree from NFE400_IMPOSTO through the tax groups to their leaves, with
 * NFE400_IMPOSTODEVOL apart from it. They say nothing of which members are required or exclude one
 * another.
 */
#pragma once
// Taxes of an item.

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE400_IMPOSTO(X)                                                                      \
  X(LEAF, vTotTrib) X(GROUP, ICMS, ICMS) X(GROUP, IPI, TIpi) X(GROUP, II, II)                  \
  X(GROUP, ISSQN, ISSQN) X(GROUP, PIS, PIS) X(GROUP, PISST, PISST) X(GROUP, COFINS, COFINS)    \
  X(GROUP, COFINSST, COFINSST) X(GROUP, ICMSUFDest, ICMSUFDest)
// The variants are alternatives in a document, but the list gives them equal standing and a getter
// for each. A reader has to probe for the one present, and under doNodeAutoCreate alone, probing
// an absent variant adds it as an empty element.
#define NFE400_ICMS(X)                                                                         \
  X(GROUP, ICMS00, ICMS00) X(GROUP, ICMS10, ICMS10) X(GROUP, ICMS20, ICMS20)                   \
  X(GROUP, ICMS30, ICMS30) X(GROUP, ICMS40, ICMS40) X(GROUP, ICMS51, ICMS51)                   \
  X(GROUP, ICMS60, ICMS60) X(GROUP, ICMS70, ICMS70) X(GROUP, ICMS90, ICMS90)                   \
  X(GROUP, ICMSPart, ICMSPart) X(GROUP, ICMSST, ICMSST) X(GROUP, ICMSSN101, ICMSSN101)         \
  X(GROUP, ICMSSN102, ICMSSN102) X(GROUP, ICMSSN201, ICMSSN201) X(GROUP, ICMSSN202, ICMSSN202) \
  X(GROUP, ICMSSN500, ICMSSN500) X(GROUP, ICMSSN900, ICMSSN900)

// Recurring runs of leaves of the ICMS groups.
#define NFE400_FCP(X) X(LEAF, vBCFCP) X(LEAF, pFCP) X(LEAF, vFCP)
// Shared by ICMS10, ICMS30, ICMS70, ICMS90, ICMSSN201, ICMSSN202 and ICMSSN900, so a leaf added
// here appears in all seven.
#define NFE400_ST(X)                                                                           \
  X(LEAF, modBCST) X(LEAF, pMVAST) X(LEAF, pRedBCST) X(LEAF, vBCST) X(LEAF, pICMSST)          \
  X(LEAF, vICMSST) X(LEAF, vBCFCPST) X(LEAF, pFCPST) X(LEAF, vFCPST)
// Shared by ICMS60 and ICMSSN500.
#define NFE400_ST_RET(X)                                                                       \
  X(LEAF, vBCSTRet) X(LEAF, pST) X(LEAF, vICMSSTRet) X(LEAF, vBCFCPSTRet) X(LEAF, pFCPSTRet)  \
  X(LEAF, vFCPSTRet)
#define NFE400_DESON(X) X(LEAF, vICMSDeson) X(LEAF, motDesICMS)

// Spells out pFCP and vFCP because this group has no vBCFCP, which NFE400_FCP would bring in.
#define NFE400_ICMS00(X) \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS) X(LEAF, pFCP) X(LEAF, vFCP)
// Six leaves of its own, three from NFE400_FCP and nine from NFE400_ST make 18 members.
#define NFE400_ICMS10(X) \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS) NFE400_FCP(X) NFE400_ST(X)
#define NFE400_ICMS20(X)                                                                       \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS)       \
  X(LEAF, vICMS) NFE400_FCP(X) NFE400_DESON(X)
#define NFE400_ICMS30(X) X(LEAF, orig) X(LEAF, CST) NFE400_ST(X) NFE400_DESON(X)
#define NFE400_ICMS40(X) X(LEAF, orig) X(LEAF, CST) NFE400_DESON(X)
#define NFE400_ICMS51(X)                                                                       \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS)       \
  X(LEAF, vICMSOp) X(LEAF, pDif) X(LEAF, vICMSDif) X(LEAF, vICMS) NFE400_FCP(X)
#define NFE400_ICMS60(X) X(LEAF, orig) X(LEAF, CST) NFE400_ST_RET(X)
#define NFE400_ICMS70(X)                                                                       \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS)       \
  X(LEAF, vICMS) NFE400_FCP(X) NFE400_ST(X) NFE400_DESON(X)
// Here vBC comes before pRedBC, while ICMS20, ICMS51 and ICMS70 have them the other way round. The
// order affects a walk, not the lookup of a leaf by its tag.
#define NFE400_ICMS90(X)                                                                       \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS)       \
  X(LEAF, vICMS) NFE400_FCP(X) NFE400_ST(X) NFE400_DESON(X)
// Takes the first six leaves of NFE400_ST by hand, since the three FCPST leaves are not part of
// this group.
#define NFE400_ICMSPART(X)                                                                     \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS)       \
  X(LEAF, vICMS) X(LEAF, modBCST) X(LEAF, pMVAST) X(LEAF, pRedBCST) X(LEAF, vBCST)            \
  X(LEAF, pICMSST) X(LEAF, vICMSST) X(LEAF, pBCOp) X(LEAF, UFST)
// Shares vBCSTRet and vICMSSTRet with NFE400_ST_RET but has neither pST nor the FCP leaves, so the
// run cannot be reused.
#define NFE400_ICMSST(X)                                                                       \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, vBCSTRet) X(LEAF, vICMSSTRet) X(LEAF, vBCSTDest)         \
  X(LEAF, vICMSSTDest)
// The ICMSSN groups carry CSOSN where the others carry CST, so a probe that reads CST does not
// apply to them.
#define NFE400_ICMSSN101(X) X(LEAF, orig) X(LEAF, CSOSN) X(LEAF, pCredSN) X(LEAF, vCredICMSSN)
#define NFE400_ICMSSN102(X) X(LEAF, orig) X(LEAF, CSOSN)
#define NFE400_ICMSSN201(X) \
  X(LEAF, orig) X(LEAF, CSOSN) NFE400_ST(X) X(LEAF, pCredSN) X(LEAF, vCredICMSSN)
#define NFE400_ICMSSN202(X) X(LEAF, orig) X(LEAF, CSOSN) NFE400_ST(X)
#define NFE400_ICMSSN500(X) X(LEAF, orig) X(LEAF, CSOSN) NFE400_ST_RET(X)
#define NFE400_ICMSSN900(X)                                                                    \
  X(LEAF, orig) X(LEAF, CSOSN) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS)     \
  X(LEAF, vICMS) NFE400_ST(X) X(LEAF, pCredSN) X(LEAF, vCredICMSSN)

// The stem is TIpi although the tag is IPI, because the stem IPI belongs to the returned-goods
// class further down.
#define NFE400_TIPI(X)                                                                         \
  X(LEAF, CNPJProd) X(LEAF, cSelo) X(LEAF, qSelo) X(LEAF, cEnq) X(GROUP, IPITrib, IPITrib)    \
  X(GROUP, IPINT, IPINT)
// Holds both ways of stating the tax, by base and rate (vBC, pIPI) and by quantity (qUnid, vUnid);
// the leaves of the unused way read empty.
#define NFE400_IPITRIB(X) \
  X(LEAF, CST) X(LEAF, vBC) X(LEAF, pIPI) X(LEAF, qUnid) X(LEAF, vUnid) X(LEAF, vIPI)
// For groups whose sole member is the situation code; IPINT, PISNT and COFINSNT have no list of
// their own here.
#define NFE400_CST_ONLY(X) X(LEAF, CST)
#define NFE400_II(X) X(LEAF, vBC) X(LEAF, vDespAdu) X(LEAF, vII) X(LEAF, vIOF)
#define NFE400_ISSQN(X)                                                                        \
  X(LEAF, vBC) X(LEAF, vAliq) X(LEAF, vISSQN) X(LEAF, cMunFG) X(LEAF, cListServ)              \
  X(LEAF, vDeducao) X(LEAF, vOutro) X(LEAF, vDescIncond) X(LEAF, vDescCond) X(LEAF, vISSRet)  \
  X(LEAF, indISS) X(LEAF, cServico) X(LEAF, cMun) X(LEAF, cPais) X(LEAF, nProcesso)           \
  X(LEAF, indIncentivo)
#define NFE400_PIS(X)                                                                          \
  X(GROUP, PISAliq, PISAliq) X(GROUP, PISQtde, PISQtde) X(GROUP, PISNT, PISNT)                 \
  X(GROUP, PISOutr, PISOutr)
#define NFE400_PISALIQ(X) X(LEAF, CST) X(LEAF, vBC) X(LEAF, pPIS) X(LEAF, vPIS)
#define NFE400_PISQTDE(X) X(LEAF, CST) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vPIS)
// The union of the PISAliq and PISQtde leaves, so either form of calculation fits.
#define NFE400_PISOUTR(X) \
  X(LEAF, CST) X(LEAF, vBC) X(LEAF, pPIS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vPIS)
// The leaves of PISOutr without the CST, so there is no situation code to probe for.
#define NFE400_PISST(X) X(LEAF, vBC) X(LEAF, pPIS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vPIS)
#define NFE400_COFINS(X)                                                                       \
  X(GROUP, COFINSAliq, COFINSAliq) X(GROUP, COFINSQtde, COFINSQtde)                            \
  X(GROUP, COFINSNT, COFINSNT) X(GROUP, COFINSOutr, COFINSOutr)
#define NFE400_COFINSALIQ(X) X(LEAF, CST) X(LEAF, vBC) X(LEAF, pCOFINS) X(LEAF, vCOFINS)
#define NFE400_COFINSQTDE(X) X(LEAF, CST) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCOFINS)
// Built like PISOutr, with pCOFINS and vCOFINS in place of pPIS and vPIS.
#define NFE400_COFINSOUTR(X) \
  X(LEAF, CST) X(LEAF, vBC) X(LEAF, pCOFINS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCOFINS)
#define NFE400_COFINSST(X) \
  X(LEAF, vBC) X(LEAF, pCOFINS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCOFINS)
#define NFE400_ICMSUFDEST(X)                                                                   \
  X(LEAF, vBCUFDest) X(LEAF, vBCFCPUFDest) X(LEAF, pFCPUFDest) X(LEAF, pICMSUFDest)           \
  X(LEAF, pICMSInter) X(LEAF, pICMSInterPart) X(LEAF, vFCPUFDest) X(LEAF, vICMSUFDest)        \
  X(LEAF, vICMSUFRemet)
// The returned-goods IPI beneath impostoDevol is a class of its own.
#define NFE400_IMPOSTODEVOL(X) X(LEAF, pDevol) X(GROUP, IPI, IPI)
// IXMLIPI does not support IXMLTIpi: a cast from one to the other throws EIntfCastError.
#define NFE400_IPI(X) X(LEAF, vIPIDevol)
// clang-format on
