#pragma once
// Member lists of the layout 2.00 classes that differ from their layout 3.10 namesakes;
// every other class binds the 3.10 list (see classes.h).
#include "nfe_binding/procNFe_v310/taxes.h"

// No autXML and no pag.
// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE200_INFNFE(X)                                                                        \
  X(ATTR, versao) X(ATTR, Id) X(GROUP, ide, Ide) X(GROUP, emit, Emit) X(GROUP, avulsa, Avulsa) \
  X(GROUP, dest, Dest) X(GROUP, retirada, TLocal) X(GROUP, entrega, TLocal)                    \
  X(LIST, det, DetList, Det) X(GROUP, total, Total) X(GROUP, transp, Transp)                   \
  X(GROUP, cobr, Cobr) X(GROUP, infAdic, InfAdic) X(GROUP, exporta, Exporta)                   \
  X(GROUP, compra, Compra) X(GROUP, cana, Cana)
// Date and time of exit apart; the referenced documents after the issuing municipality.
#define NFE200_IDE(X)                                                                         \
  X(LEAF, cUF) X(LEAF, cNF) X(LEAF, natOp) X(LEAF, indPag) X(LEAF, mod) X(LEAF, serie)       \
  X(LEAF, nNF) X(LEAF, dEmi) X(LEAF, dSaiEnt) X(LEAF, hSaiEnt) X(LEAF, tpNF) X(LEAF, cMunFG) \
  X(LIST, NFref, NFrefList, NFref) X(LEAF, tpImp) X(LEAF, tpEmis) X(LEAF, cDV)               \
  X(LEAF, tpAmb) X(LEAF, finNFe) X(LEAF, procEmi) X(LEAF, verProc) X(LEAF, dhCont)           \
  X(LEAF, xJust)
#define NFE200_DEST(X)                                                                     \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xNome) X(GROUP, enderDest, TEndereco) X(LEAF, IE)    \
  X(LEAF, ISUF) X(LEAF, email)

#define NFE200_DET(X) X(ATTR, nItem) X(GROUP, prod, Prod) X(GROUP, imposto, Imposto) X(LEAF, infAdProd)
#define NFE200_PROD(X)                                                                      \
  X(LEAF, cProd) X(LEAF, cEAN) X(LEAF, xProd) X(LEAF, NCM) X(LEAF, EXTIPI) X(LEAF, CFOP)   \
  X(LEAF, uCom) X(LEAF, qCom) X(LEAF, vUnCom) X(LEAF, vProd) X(LEAF, cEANTrib)             \
  X(LEAF, uTrib) X(LEAF, qTrib) X(LEAF, vUnTrib) X(LEAF, vFrete) X(LEAF, vSeg)             \
  X(LEAF, vDesc) X(LEAF, vOutro) X(LEAF, indTot) X(GROUP, DI, DI) X(LEAF, xPed)            \
  X(LEAF, nItemPed) X(GROUP, veicProd, VeicProd) X(LIST, med, MedList, Med)                \
  X(LIST, arma, ArmaList, Arma) X(GROUP, comb, Comb)
#define NFE200_DI(X)                                                                       \
  X(LEAF, nDI) X(LEAF, dDI) X(LEAF, xLocDesemb) X(LEAF, UFDesemb) X(LEAF, dDesemb)        \
  X(LEAF, cExportador) X(GROUP, adi, Adi)
#define NFE200_ADI(X) X(LEAF, nAdicao) X(LEAF, nSeqAdic) X(LEAF, cFabricante) X(LEAF, vDescDI)
#define NFE200_COMB(X) \
  X(LEAF, cProdANP) X(LEAF, CODIF) X(LEAF, qTemp) X(LEAF, UFCons) X(GROUP, CIDE, CIDE)

// No vTotTrib; IPI is this layout's IPI class, registered once.
#define NFE200_IMPOSTO(X)                                                               \
  X(GROUP, ICMS, ICMS) X(GROUP, IPI, IPI) X(GROUP, II, II) X(GROUP, ISSQN, ISSQN)       \
  X(GROUP, PIS, PIS) X(GROUP, PISST, PISST) X(GROUP, COFINS, COFINS)                    \
  X(GROUP, COFINSST, COFINSST)
// The ICMS groups without the relief pair of layout 3.10; ICMS40 reads vICMS in its place.
#define NFE200_ICMS20(X)                                                                 \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) \
  X(LEAF, vICMS)
#define NFE200_ICMS30(X) X(LEAF, orig) X(LEAF, CST) NFE310_ICMS_ST(X)
#define NFE200_ICMS40(X) X(LEAF, orig) X(LEAF, CST) X(LEAF, vICMS) X(LEAF, motDesICMS)
#define NFE200_ICMS51(X)                                                                 \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) \
  X(LEAF, vICMS)
#define NFE200_ICMS70(X)                                                                 \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) \
  X(LEAF, vICMS) NFE310_ICMS_ST(X)
#define NFE200_ICMS90(X)                                                                 \
  X(LEAF, orig) X(LEAF, CST) X(LEAF, modBC) X(LEAF, vBC) X(LEAF, pRedBC) X(LEAF, pICMS) \
  X(LEAF, vICMS) NFE310_ICMS_ST(X)
#define NFE200_ISSQN(X)                                                                 \
  X(LEAF, vBC) X(LEAF, vAliq) X(LEAF, vISSQN) X(LEAF, cMunFG) X(LEAF, cListServ)        \
  X(LEAF, cSitTrib)

#define NFE200_ICMSTOT(X)                                                                  \
  X(LEAF, vBC) X(LEAF, vICMS) X(LEAF, vBCST) X(LEAF, vST) X(LEAF, vProd) X(LEAF, vFrete)  \
  X(LEAF, vSeg) X(LEAF, vDesc) X(LEAF, vII) X(LEAF, vIPI) X(LEAF, vPIS) X(LEAF, vCOFINS)  \
  X(LEAF, vOutro) X(LEAF, vNF)
#define NFE200_ISSQNTOT(X) X(LEAF, vServ) X(LEAF, vBC) X(LEAF, vISS) X(LEAF, vPIS) X(LEAF, vCOFINS)
// The referenced processes repeat as a list here; layout 3.10 binds the first only.
#define NFE200_INFADIC(X)                                                                      \
  X(LEAF, infAdFisco) X(LEAF, infCpl) X(GROUP, obsCont, ObsCont) X(GROUP, obsFisco, ObsFisco) \
  X(LIST, procRef, ProcRefList, ProcRef)
#define NFE200_EXPORTA(X) X(LEAF, UFEmbarq) X(LEAF, xLocEmbarq)
// clang-format on
