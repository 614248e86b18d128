/*
 * Defines the member lists for an item and its product, from det down to the product's specialised
 * groups such as vehicles, medicines, weapons and fuel. Det leads to prod, defined here, and to
 * the tax groups, whose lists are in another header. As in the other lists, nothing is generated
 * until the class table's visitor supplies X.
 */
#pragma once
// Items and their products.

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE400_DET(X)                                                                          \
  X(ATTR, nItem) X(GROUP, prod, Prod) X(GROUP, imposto, Imposto)                               \
  X(GROUP, impostoDevol, ImpostoDevol) X(LEAF, infAdProd)
// NVE repeats as plain text, so TEXT_LIST takes the tag and a list class but no item class.
// detExport, rastro and arma repeat as elements and name both. In DI the tag and the class have
// the same spelling, yet they remain two arguments.
#define NFE400_PROD(X)                                                                         \
  X(LEAF, cProd) X(LEAF, cEAN) X(LEAF, xProd) X(LEAF, NCM) X(TEXT_LIST, NVE, NVEList)         \
  X(LEAF, CEST) X(LEAF, indEscala) X(LEAF, CNPJFab) X(LEAF, cBenef) X(LEAF, EXTIPI)           \
  X(LEAF, CFOP) X(LEAF, uCom) X(LEAF, qCom) X(LEAF, vUnCom) X(LEAF, vProd) X(LEAF, cEANTrib)  \
  X(LEAF, uTrib) X(LEAF, qTrib) X(LEAF, vUnTrib) X(LEAF, vFrete) X(LEAF, vSeg) X(LEAF, vDesc) \
  X(LEAF, vOutro) X(LEAF, indTot) X(GROUP, DI, DI) X(LIST, detExport, DetExportList, DetExport) \
  X(LEAF, xPed) X(LEAF, nItemPed) X(LEAF, nFCI) X(LIST, rastro, RastroList, Rastro)           \
  X(GROUP, veicProd, VeicProd) X(GROUP, med, Med) X(LIST, arma, ArmaList, Arma)               \
  X(GROUP, comb, Comb) X(LEAF, nRECOPI)
#define NFE400_DI(X)                                                                           \
  X(LEAF, nDI) X(LEAF, dDI) X(LEAF, xLocDesemb) X(LEAF, UFDesemb) X(LEAF, dDesemb)            \
  X(LEAF, tpViaTransp) X(LEAF, vAFRMM) X(LEAF, tpIntermedio) X(LEAF, CNPJ) X(LEAF, UFTerceiro) \
  X(LEAF, cExportador) X(GROUP, adi, Adi)
#define NFE400_ADI(X) \
  X(LEAF, nAdicao) X(LEAF, nSeqAdic) X(LEAF, cFabricante) X(LEAF, vDescDI) X(LEAF, nDraw)
// nDraw is also a leaf of Adi; here it belongs to the export entry, beside the optional exportInd
// group.
#define NFE400_DETEXPORT(X) X(LEAF, nDraw) X(GROUP, exportInd, ExportInd)
#define NFE400_EXPORTIND(X) X(LEAF, nRE) X(LEAF, chNFe) X(LEAF, qExport)
#define NFE400_RASTRO(X) X(LEAF, nLote) X(LEAF, qLote) X(LEAF, dFab) X(LEAF, dVal) X(LEAF, cAgreg)
// pesoL and pesoB also occur in Vol, and nSerie in Arma; each class gets its own accessors.
#define NFE400_VEICPROD(X)                                                                     \
  X(LEAF, tpOp) X(LEAF, chassi) X(LEAF, cCor) X(LEAF, xCor) X(LEAF, pot) X(LEAF, cilin)       \
  X(LEAF, pesoL) X(LEAF, pesoB) X(LEAF, nSerie) X(LEAF, tpComb) X(LEAF, nMotor) X(LEAF, CMT)  \
  X(LEAF, dist) X(LEAF, anoMod) X(LEAF, anoFab) X(LEAF, tpPint) X(LEAF, tpVeic)               \
  X(LEAF, espVeic) X(LEAF, VIN) X(LEAF, condVeic) X(LEAF, cMod) X(LEAF, cCorDENATRAN)         \
  X(LEAF, lota) X(LEAF, tpRest)
#define NFE400_MED(X) X(LEAF, cProdANVISA) X(LEAF, vPMC)
#define NFE400_ARMA(X) X(LEAF, tpArma) X(LEAF, nSerie) X(LEAF, nCano) X(LEAF, descr)
// CIDE and encerrante are groups one level deeper, so their values are reached through comb and
// not from prod directly.
#define NFE400_COMB(X)                                                                         \
  X(LEAF, cProdANP) X(LEAF, descANP) X(LEAF, pGLP) X(LEAF, pGNn) X(LEAF, pGNi) X(LEAF, vPart) \
  X(LEAF, CODIF) X(LEAF, qTemp) X(LEAF, UFCons) X(GROUP, CIDE, CIDE)                          \
  X(GROUP, encerrante, Encerrante)
#define NFE400_CIDE(X) X(LEAF, qBCProd) X(LEAF, vAliqProd) X(LEAF, vCIDE)
#define NFE400_ENCERRANTE(X) \
  X(LEAF, nBico) X(LEAF, nBomba) X(LEAF, nTanque) X(LEAF, vEncIni) X(LEAF, vEncFin)
// clang-format on
