/*
 * Lists, as macros, the members of an item, its product and the product's special groups, for the
 * class table to expand into classes. Det leads to Prod, and Prod to the import, export, vehicle,
 * medicine, weapon and fuel groups; the tax groups that Det names have their lists elsewhere.
 */
#pragma once
// Member lists of the items and their products, layout 3.10.

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE310_DET(X)                                                        \
  X(ATTR, nItem) X(GROUP, prod, Prod) X(GROUP, imposto, Imposto)             \
  X(GROUP, impostoDevol, ImpostoDevol) X(LEAF, infAdProd)
// NVE repeats as plain text, so it is a TEXT_LIST without an item class; detExport, med and arma
// repeat as elements and need both stems.
#define NFE310_PROD(X)                                                                         \
  X(LEAF, cProd) X(LEAF, cEAN) X(LEAF, xProd) X(LEAF, NCM) X(TEXT_LIST, NVE, NVEList)         \
  X(LEAF, EXTIPI) X(LEAF, CFOP) X(LEAF, uCom) X(LEAF, qCom) X(LEAF, vUnCom) X(LEAF, vProd)    \
  X(LEAF, cEANTrib) X(LEAF, uTrib) X(LEAF, qTrib) X(LEAF, vUnTrib) X(LEAF, vFrete)            \
  X(LEAF, vSeg) X(LEAF, vDesc) X(LEAF, vOutro) X(LEAF, indTot) X(GROUP, DI, DI)               \
  X(LIST, detExport, DetExportList, DetExport) X(LEAF, xPed) X(LEAF, nItemPed) X(LEAF, nFCI)  \
  X(GROUP, veicProd, VeicProd) X(LIST, med, MedList, Med) X(LIST, arma, ArmaList, Arma)       \
  X(GROUP, comb, Comb) X(LEAF, nRECOPI)
// DI and its adi are single groups, so their getters give one object and have no Count.
#define NFE310_DI(X)                                                                           \
  X(LEAF, nDI) X(LEAF, dDI) X(LEAF, xLocDesemb) X(LEAF, UFDesemb) X(LEAF, dDesemb)            \
  X(LEAF, tpViaTransp) X(LEAF, vAFRMM) X(LEAF, tpIntermedio) X(LEAF, CNPJ) X(LEAF, UFTerceiro) \
  X(LEAF, cExportador) X(GROUP, adi, Adi)
#define NFE310_ADI(X) \
  X(LEAF, nAdicao) X(LEAF, nSeqAdic) X(LEAF, cFabricante) X(LEAF, vDescDI) X(LEAF, nDraw)
// This nDraw belongs to the export group and is separate from the one in Adi.
#define NFE310_DETEXPORT(X) X(LEAF, nDraw) X(GROUP, exportInd, ExportInd)
#define NFE310_EXPORTIND(X) X(LEAF, nRE) X(LEAF, chNFe) X(LEAF, qExport)
#define NFE310_VEICPROD(X)                                                                 \
  X(LEAF, tpOp) X(LEAF, chassi) X(LEAF, cCor) X(LEAF, xCor) X(LEAF, pot) X(LEAF, cilin)   \
  X(LEAF, pesoL) X(LEAF, pesoB) X(LEAF, nSerie) X(LEAF, tpComb) X(LEAF, nMotor)           \
  X(LEAF, CMT) X(LEAF, dist) X(LEAF, anoMod) X(LEAF, anoFab) X(LEAF, tpPint)              \
  X(LEAF, tpVeic) X(LEAF, espVeic) X(LEAF, VIN) X(LEAF, condVeic) X(LEAF, cMod)           \
  X(LEAF, cCorDENATRAN) X(LEAF, lota) X(LEAF, tpRest)
#define NFE310_MED(X) X(LEAF, nLote) X(LEAF, qLote) X(LEAF, dFab) X(LEAF, dVal) X(LEAF, vPMC)
#define NFE310_ARMA(X) X(LEAF, tpArma) X(LEAF, nSerie) X(LEAF, nCano) X(LEAF, descr)
// Layout 2.00 has no pMixGN, so its Comb cannot use this list.
#define NFE310_COMB(X)                                                                  \
  X(LEAF, cProdANP) X(LEAF, pMixGN) X(LEAF, CODIF) X(LEAF, qTemp) X(LEAF, UFCons)      \
  X(GROUP, CIDE, CIDE)
#define NFE310_CIDE(X) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCIDE)
// clang-format on
