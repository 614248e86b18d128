/*
 * Describes the tax groups of an item as lists that call a macro X for each member, passing LEAF
 * and a tag for a text member, or GROUP, a tag and a class name for a nested one. X therefore has
 * to take two arguments as well as three. A GROUP in one list leads to the list of the class it
 * names, so a reader goes from NFE310_IMPOSTO to a tax and on to its alternatives. Two ICMS runs
 * are spliced into several lists, so a change to either reaches all of those groups.
 */
#pragma once
// Member lists of an item's taxes, layout 3.10.

// The item's IPI group is TIpi; the IPI beneath impostoDevol is the returned goods' own
// class (IPI, below).
// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE310_IMPOSTO(X)                                                                   \
  X(LEAF, vTotTrib) X(GROUP, ICMS, ICMS) X(GROUP, IPI, TIpi) X(GROUP, II, II)               \
  X(GROUP, ISSQN, ISSQN) X(GROUP, PIS, PIS) X(GROUP, PISST, PISST) X(GROUP, COFINS, COFINS) \
  X(GROUP, COFINSST, COFINSST)
// The alternatives are bound side by side and nothing here makes them exclusive: with both ICMS00
// and ICMS10 in a document, each accessor reads its own group.
#define NFE310_ICMS(X)                                                                         \
  X(GROUP, ICMS00, ICMS00) X(GROUP, ICMS10, ICMS10) X(GROUP, ICMS20, ICMS20)                   \
  X(GROUP, ICMS30, ICMS30) X(GROUP, ICMS40, ICMS40) X(GROUP, ICMS51, ICMS51)                   \
  X(GROUP, ICMS60, ICMS60) X(GROUP, ICMS70, ICMS70) X(GROUP, ICMS90, ICMS90)                   \
  X(GROUP, ICMSPart, ICMSPart) X(GROUP, ICMSST, ICMSST) X(GROUP, ICMSSN101, ICMSSN101)         \
  X(GROUP, ICMSSN102, ICMSSN102) X(GROUP, ICMSSN201, ICMSSN201) X(GROUP, ICMSSN202, ICMSSN202) \
  X(GROUP, ICMSSN500, ICMSSN500) X(GROUP, ICMSSN900, ICMSSN900)

// The tax-substitution run that several ICMS groups of both layouts share, in this order.
#define NFE310_ICMS_ST(X)                                                            \
  X(LEAF, modBCST) X(LEAF, pMVAST) X(LEAF, pRedBCST) X(LEAF, vBCST) X(LEAF, pICMSST) \
  X(LEAF, vICMSST)
// Closes the lists of ICMS20, ICMS30, ICMS40, ICMS70 and ICMS90, so a member added here appears in
// those five.
#define NFE310_ICMS_DESON(X) X(LEAF, vICMSDeson) X(LEAF, motDesICMS)

#define NFE310_ICMS00(X) \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS)
#define NFE310_ICMS10(X)                                                                    \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS)     \
  NFE310_ICMS_ST(X)
#define NFE310_ICMS20(X)                                                                    \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS)    \
  X(LEAF, vICMS) NFE310_ICMS_DESON(X)
#define NFE310_ICMS30(X) X(LEAF, orig) X(LEAF, CST) NFE310_ICMS_ST(X) NFE310_ICMS_DESON(X)
#define NFE310_ICMS40(X) X(LEAF, orig) X(LEAF, CST) NFE310_ICMS_DESON(X)
#define NFE310_ICMS51(X)                                                                    \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS)    \
  X(LEAF, vICMSOp) X(LEAF, pDif) X(LEAF, vICMSDif) X(LEAF, vICMS)
#define NFE310_ICMS60(X) X(LEAF, orig) X(LEAF, CST) X(LEAF, vBCSTRet) X(LEAF, vICMSSTRet)
#define NFE310_ICMS70(X)                                                                    \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS)    \
  X(LEAF, vICMS) NFE310_ICMS_ST(X) NFE310_ICMS_DESON(X)
// Here, as in ICMSPart and ICMSSN900, vBC precedes pRedBC, while ICMS20, ICMS51 and ICMS70 have
// them the other way round. Reads go by tag, and a write appends a missing element as the last
// child, so this order does not sort a document.
#define NFE310_ICMS90(X)                                                                    \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS)    \
  X(LEAF, vICMS) NFE310_ICMS_ST(X) NFE310_ICMS_DESON(X)
#define NFE310_ICMSPART(X)                                                                  \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS)    \
  X(LEAF, vICMS) NFE310_ICMS_ST(X) X(LEAF, pBCOp) X(LEAF, UFST)
// A group in its own right, not the NFE310_ICMS_ST run, whose name differs by one underscore; they
// share no member.
#define NFE310_ICMSST(X)                                                                    \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, vBCSTRet) X(LEAF, vICMSSTRet) X(LEAF, vBCSTDest)      \
  X(LEAF, vICMSSTDest)
// From here on the ICMS groups carry CSOSN in place of CST, so code that reads one kind of code
// finds nothing in groups of the other.
#define NFE310_ICMSSN101(X) X(LEAF, orig) X(LEAF, CSOSN) X(LEAF, pCredSN) X(LEAF, vCredICMSSN)
#define NFE310_ICMSSN102(X) X(LEAF, orig) X(LEAF, CSOSN)
#define NFE310_ICMSSN201(X) \
  X(LEAF, orig) X(LEAF, CSOSN) NFE310_ICMS_ST(X) X(LEAF, pCredSN) X(LEAF, vCredICMSSN)
#define NFE310_ICMSSN202(X) X(LEAF, orig) X(LEAF, CSOSN) NFE310_ICMS_ST(X)
// The members of ICMS60 with CSOSN in place of CST.
#define NFE310_ICMSSN500(X) X(LEAF, orig) X(LEAF, CSOSN) X(LEAF, vBCSTRet) X(LEAF, vICMSSTRet)
#define NFE310_ICMSSN900(X)                                                                 \
  X(LEAF, orig) X(LEAF, CSOSN) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS)  \
  X(LEAF, vICMS) NFE310_ICMS_ST(X) X(LEAF, pCredSN) X(LEAF, vCredICMSSN)

#define NFE310_TIPI(X)                                                                        \
  X(LEAF, clEnq) X(LEAF, CNPJProd) X(LEAF, cSelo) X(LEAF, qSelo) X(LEAF, cEnq)               \
  X(GROUP, IPITrib, IPITrib) X(GROUP, IPINT, IPINT)
#define NFE310_IPITRIB(X) \
  X(LEAF, CST) X(LEAF, vBC) X(LEAF, pIPI) X(LEAF, qUnid) X(LEAF, vUnid) X(LEAF, vIPI)
// Fits a group holding a code and nothing else; IPINT, PISNT and COFINSNT have no list named after
// them here.
#define NFE310_CST_ONLY(X) X(LEAF, CST)
#define NFE310_II(X) X(LEAF, vBC) X(LEAF, vDespAdu) X(LEAF, vII) X(LEAF, vIOF)
#define NFE310_ISSQN(X)                                                                       \
  X(LEAF, vBC) X(LEAF, vAliq) X(LEAF, vISSQN) X(LEAF, cMunFG) X(LEAF, cListServ)             \
  X(LEAF, vDeducao) X(LEAF, vOutro) X(LEAF, vDescIncond) X(LEAF, vDescCond) X(LEAF, vISSRet) \
  X(LEAF, indISS) X(LEAF, cServico) X(LEAF, cMun) X(LEAF, cPais) X(LEAF, nProcesso)          \
  X(LEAF, indIncentivo)
// Probing does not follow this order: given PISQtde with 03 and PISNT with 04, the probe reports
// PISNT.
#define NFE310_PIS(X)                                                          \
  X(GROUP, PISAliq, PISAliq) X(GROUP, PISQtde, PISQtde) X(GROUP, PISNT, PISNT) \
  X(GROUP, PISOutr, PISOutr)
#define NFE310_PISALIQ(X) X(LEAF, CST) X(LEAF, vBC) X(LEAF, pPIS) X(LEAF, vPIS)
#define NFE310_PISQTDE(X) X(LEAF, CST) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vPIS)
// Joins the members of PISAliq and PISQtde, so a document may fill either pair; the pair left out
// reads as empty text.
#define NFE310_PISOUTR(X) \
  X(LEAF, CST) X(LEAF, vBC) X(LEAF, pPIS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vPIS)
// The PISOutr members without CST: this group has no alternatives and no code to probe for.
#define NFE310_PISST(X) \
  X(LEAF, vBC) X(LEAF, pPIS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vPIS)
#define NFE310_COFINS(X)                                                             \
  X(GROUP, COFINSAliq, COFINSAliq) X(GROUP, COFINSQtde, COFINSQtde)                  \
  X(GROUP, COFINSNT, COFINSNT) X(GROUP, COFINSOutr, COFINSOutr)
#define NFE310_COFINSALIQ(X) X(LEAF, CST) X(LEAF, vBC) X(LEAF, pCOFINS) X(LEAF, vCOFINS)
#define NFE310_COFINSQTDE(X) X(LEAF, CST) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCOFINS)
#define NFE310_COFINSOUTR(X) \
  X(LEAF, CST) X(LEAF, vBC) X(LEAF, pCOFINS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCOFINS)
#define NFE310_COFINSST(X) \
  X(LEAF, vBC) X(LEAF, pCOFINS) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCOFINS)
// Sits beside imposto under the item, not inside it.
#define NFE310_IMPOSTODEVOL(X) X(LEAF, pDevol) X(GROUP, IPI, IPI)
#define NFE310_IPI(X) X(LEAF, vIPIDevol)
// clang-format on
