/*
 * Defines the member lists for the path from the nfeProc root through NFe to infNFe, and for the
 * header, parties and places below it. The class table pairs each list with a class, and a visitor
 * supplies X to turn the entries into code. Tags are bare tokens, so a preprocessor macro with the
 * same name as a tag, visible where the table is expanded, could replace it. Several groups of
 * infNFe have their lists in the other headers, which the table includes together.
 */
#pragma once
// Root, document header, parties and places.

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define NFE400_TNFEPROC(X) X(ATTR, versao) X(GROUP, NFe, TNFe) X(GROUP, protNFe, TProtNFe)
// The signature is an XML-DSig element and is looked up in its own namespace.
#define NFE400_TNFE(X) \
  X(GROUP, infNFe, InfNFe) X(GROUP, infNFeSupl, InfNFeSupl) X(GROUP_NS, Signature, SignatureType, kDSigNamespace)
// det is the one list here; the others are attributes and single groups. retirada and entrega
// share TLocal, so a change to that class reaches both places.
#define NFE400_INFNFE(X)                                                                        \
  X(ATTR, versao) X(ATTR, Id) X(GROUP, ide, Ide) X(GROUP, emit, Emit) X(GROUP, avulsa, Avulsa) \
  X(GROUP, dest, Dest) X(GROUP, retirada, TLocal) X(GROUP, entrega, TLocal)                    \
  X(GROUP, autXML, AutXML) X(LIST, det, DetList, Det) X(GROUP, total, Total)                   \
  X(GROUP, transp, Transp) X(GROUP, cobr, Cobr) X(GROUP, pag, Pag) X(GROUP, infAdic, InfAdic)  \
  X(GROUP, exporta, Exporta) X(GROUP, compra, Compra) X(GROUP, cana, Cana)
// NFref closes the list with one name in two roles, first as the tag and last as the item class,
// with NFrefList between them.
#define NFE400_IDE(X)                                                                        \
  X(LEAF, cUF) X(LEAF, cNF) X(LEAF, natOp) X(LEAF, mod) X(LEAF, serie) X(LEAF, nNF)           \
  X(LEAF, dhEmi) X(LEAF, dhSaiEnt) X(LEAF, tpNF) X(LEAF, idDest) X(LEAF, cMunFG)              \
  X(LEAF, tpImp) X(LEAF, tpEmis) X(LEAF, cDV) X(LEAF, tpAmb) X(LEAF, finNFe)                  \
  X(LEAF, indFinal) X(LEAF, indPres) X(LEAF, procEmi) X(LEAF, verProc) X(LEAF, dhCont)        \
  X(LEAF, xJust) X(LIST, NFref, NFrefList, NFref)
// A referenced document is either a bare key in a leaf, as with refNFe and refCTe, or a group of
// identifying fields. All forms are bound side by side, so a reader has to find out which one the
// entry holds.
#define NFE400_NFREF(X) \
  X(LEAF, refNFe) X(GROUP, refNF, RefNF) X(GROUP, refNFP, RefNFP) X(LEAF, refCTe) X(GROUP, refECF, RefECF)
#define NFE400_REFNF(X) \
  X(LEAF, cUF) X(LEAF, AAMM) X(LEAF, CNPJ) X(LEAF, mod) X(LEAF, serie) X(LEAF, nNF)
#define NFE400_REFNFP(X)                                                            \
  X(LEAF, cUF) X(LEAF, AAMM) X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, mod)   \
  X(LEAF, serie) X(LEAF, nNF)
#define NFE400_REFECF(X) X(LEAF, mod) X(LEAF, nECF) X(LEAF, nCOO)
#define NFE400_EMIT(X)                                                                         \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xNome) X(LEAF, xFant) X(GROUP, enderEmit, TEnderEmi)     \
  X(LEAF, IE) X(LEAF, IEST) X(LEAF, IM) X(LEAF, CNAE) X(LEAF, CRT)
// Used for both enderEmit and enderDest, through the separate classes TEnderEmi and TEndereco.
#define NFE400_ADDRESS(X)                                                                      \
  X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl) X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun)       \
  X(LEAF, UF) X(LEAF, CEP) X(LEAF, cPais) X(LEAF, xPais) X(LEAF, fone)
#define NFE400_AVULSA(X)                                                                       \
  X(LEAF, CNPJ) X(LEAF, xOrgao) X(LEAF, matr) X(LEAF, xAgente) X(LEAF, fone) X(LEAF, UF)      \
  X(LEAF, nDAR) X(LEAF, dEmi) X(LEAF, vDAR) X(LEAF, repEmi) X(LEAF, dPag)
#define NFE400_DEST(X)                                                                         \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, idEstrangeiro) X(LEAF, xNome)                            \
  X(GROUP, enderDest, TEndereco) X(LEAF, indIEDest) X(LEAF, IE) X(LEAF, ISUF) X(LEAF, IM)     \
  X(LEAF, email)
// Not built on NFE400_ADDRESS: a place also identifies its holder by CNPJ or CPF and has no CEP,
// country or phone entries.
#define NFE400_TLOCAL(X)                                                                       \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl) X(LEAF, xBairro)        \
  X(LEAF, cMun) X(LEAF, xMun) X(LEAF, UF)
#define NFE400_AUTXML(X) X(LEAF, CNPJ) X(LEAF, CPF)
// clang-format on
