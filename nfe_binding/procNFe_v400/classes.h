/*
 * Lists the layout's element, list and collection classes as rows of one macro, which hands each
 * row to the macro C it is given, so one table can generate several kinds of code. A row names its
 * kind and class stem and, for elements and collections, a member list, mostly from the included
 * headers. Those lists are macros too: C applies one to a member macro to reach the attributes,
 * leaves and groups of that class. The end of the file runs the table twice inside procNFe_v400,
 * first to declare the classes and then for their interfaces, after the namespace constants.
 */
#pragma once
// Every class of the NF-e layout 4.00 binding, in document order, and their declarations
// (nfe_binding/class_table.h).
#include "nfe_binding/class_table.h"
#include "nfe_binding/procNFe_v400/closing.h"
#include "nfe_binding/procNFe_v400/header.h"
#include "nfe_binding/procNFe_v400/items.h"
#include "nfe_binding/procNFe_v400/taxes.h"

// C must accept a varying number of arguments after the kind: two for ELEMENT and LIST, one for
// TEXT_LIST, four for COLLECTION, three for TEXT_COLLECTION. A list macro's name passes through
// unexpanded because no parenthesis follows it; given the AutXML row, C can apply NFE400_AUTXML to
// X and get X(LEAF, CNPJ) X(LEAF, CPF). A class has one row however many members use it: TLocal
// serves retirada and entrega, TVeiculo serves veicTransp and reboque. The headings between rows
// are block comments because the backslashes join all rows into one line, where a // comment would
// swallow every row after it.
#define NFE400_CLASSES(C)                                                            \
  /* root and header */                                                              \
  C(ELEMENT, TNfeProc, NFE400_TNFEPROC)                                              \
  C(ELEMENT, TNFe, NFE400_TNFE)                                                      \
  C(ELEMENT, InfNFe, NFE400_INFNFE)                                                  \
  C(ELEMENT, Ide, NFE400_IDE)                                                        \
  C(ELEMENT, NFref, NFE400_NFREF)                                                    \
  C(ELEMENT, RefNF, NFE400_REFNF)                                                    \
  C(ELEMENT, RefNFP, NFE400_REFNFP)                                                  \
  C(ELEMENT, RefECF, NFE400_REFECF)                                                  \
  C(ELEMENT, Emit, NFE400_EMIT)                                                      \
  C(ELEMENT, TEnderEmi, NFE400_ADDRESS)                                              \
  C(ELEMENT, Avulsa, NFE400_AVULSA)                                                  \
  C(ELEMENT, Dest, NFE400_DEST)                                                      \
  C(ELEMENT, TEndereco, NFE400_ADDRESS)                                              \
  C(ELEMENT, TLocal, NFE400_TLOCAL)                                                  \
  C(ELEMENT, AutXML, NFE400_AUTXML)                                                  \
  C(LIST, NFrefList, NFref)                                                          \
  /* items */                                                                        \
  C(ELEMENT, Det, NFE400_DET)                                                        \
  C(ELEMENT, Prod, NFE400_PROD)                                                      \
  C(ELEMENT, DI, NFE400_DI)                                                          \
  C(ELEMENT, Adi, NFE400_ADI)                                                        \
  C(ELEMENT, DetExport, NFE400_DETEXPORT)                                            \
  C(ELEMENT, ExportInd, NFE400_EXPORTIND)                                            \
  C(ELEMENT, Rastro, NFE400_RASTRO)                                                  \
  C(ELEMENT, VeicProd, NFE400_VEICPROD)                                              \
  C(ELEMENT, Med, NFE400_MED)                                                        \
  C(ELEMENT, Arma, NFE400_ARMA)                                                      \
  C(ELEMENT, Comb, NFE400_COMB)                                                      \
  C(ELEMENT, CIDE, NFE400_CIDE)                                                      \
  C(ELEMENT, Encerrante, NFE400_ENCERRANTE)                                          \
  C(LIST, DetList, Det)                                                              \
  C(LIST, DetExportList, DetExport)                                                  \
  C(LIST, RastroList, Rastro)                                                        \
  C(LIST, ArmaList, Arma)                                                            \
  C(TEXT_LIST, NVEList)                                                              \
  /* taxes */                                                                        \
  C(ELEMENT, Imposto, NFE400_IMPOSTO)                                                \
  C(ELEMENT, ICMS, NFE400_ICMS)                                                      \
  C(ELEMENT, ICMS00, NFE400_ICMS00)                                                  \
  C(ELEMENT, ICMS10, NFE400_ICMS10)                                                  \
  C(ELEMENT, ICMS20, NFE400_ICMS20)                                                  \
  C(ELEMENT, ICMS30, NFE400_ICMS30)                                                  \
  C(ELEMENT, ICMS40, NFE400_ICMS40)                                                  \
  C(ELEMENT, ICMS51, NFE400_ICMS51)                                                  \
  C(ELEMENT, ICMS60, NFE400_ICMS60)                                                  \
  C(ELEMENT, ICMS70, NFE400_ICMS70)                                                  \
  C(ELEMENT, ICMS90, NFE400_ICMS90)                                                  \
  C(ELEMENT, ICMSPart, NFE400_ICMSPART)                                              \
  C(ELEMENT, ICMSST, NFE400_ICMSST)                                                  \
  C(ELEMENT, ICMSSN101, NFE400_ICMSSN101)                                            \
  C(ELEMENT, ICMSSN102, NFE400_ICMSSN102)                                            \
  C(ELEMENT, ICMSSN201, NFE400_ICMSSN201)                                            \
  C(ELEMENT, ICMSSN202, NFE400_ICMSSN202)                                            \
  C(ELEMENT, ICMSSN500, NFE400_ICMSSN500)                                            \
  C(ELEMENT, ICMSSN900, NFE400_ICMSSN900)                                            \
  C(ELEMENT, TIpi, NFE400_TIPI)                                                      \
  C(ELEMENT, IPITrib, NFE400_IPITRIB)                                                \
  C(ELEMENT, IPINT, NFE400_CST_ONLY)                                                 \
  C(ELEMENT, II, NFE400_II)                                                          \
  C(ELEMENT, ISSQN, NFE400_ISSQN)                                                    \
  C(ELEMENT, PIS, NFE400_PIS)                                                        \
  C(ELEMENT, PISAliq, NFE400_PISALIQ)                                                \
  C(ELEMENT, PISQtde, NFE400_PISQTDE)                                                \
  C(ELEMENT, PISNT, NFE400_CST_ONLY)                                                 \
  C(ELEMENT, PISOutr, NFE400_PISOUTR)                                                \
  C(ELEMENT, PISST, NFE400_PISST)                                                    \
  C(ELEMENT, COFINS, NFE400_COFINS)                                                  \
  C(ELEMENT, COFINSAliq, NFE400_COFINSALIQ)                                          \
  C(ELEMENT, COFINSQtde, NFE400_COFINSQTDE)                                          \
  C(ELEMENT, COFINSNT, NFE400_CST_ONLY)                                              \
  C(ELEMENT, COFINSOutr, NFE400_COFINSOUTR)                                          \
  C(ELEMENT, COFINSST, NFE400_COFINSST)                                              \
  C(ELEMENT, ICMSUFDest, NFE400_ICMSUFDEST)                                          \
  C(ELEMENT, ImpostoDevol, NFE400_IMPOSTODEVOL)                                      \
  C(ELEMENT, IPI, NFE400_IPI)                                                        \
  /* totals, transport, billing, payment, additional data, signature and protocol */ \
  C(ELEMENT, Total, NFE400_TOTAL)                                                    \
  C(ELEMENT, ICMSTot, NFE400_ICMSTOT)                                                \
  C(ELEMENT, ISSQNtot, NFE400_ISSQNTOT)                                              \
  C(ELEMENT, RetTrib, NFE400_RETTRIB)                                                \
  C(ELEMENT, Transp, NFE400_TRANSP)                                                  \
  C(ELEMENT, Transporta, NFE400_TRANSPORTA)                                          \
  C(ELEMENT, RetTransp, NFE400_RETTRANSP)                                            \
  C(ELEMENT, TVeiculo, NFE400_TVEICULO)                                              \
  C(ELEMENT, Vol, NFE400_VOL)                                                        \
  C(ELEMENT, Lacres, NFE400_LACRES)                                                  \
  C(ELEMENT, Cobr, NFE400_COBR)                                                      \
  C(ELEMENT, Fat, NFE400_FAT)                                                        \
  C(ELEMENT, Dup, NFE400_DUP)                                                        \
  C(ELEMENT, Pag, NFE400_PAG)                                                        \
  C(ELEMENT, DetPag, NFE400_DETPAG)                                                  \
  C(ELEMENT, Card, NFE400_CARD)                                                      \
  C(ELEMENT, InfAdic, NFE400_INFADIC)                                                \
  C(ELEMENT, ObsCont, NFE400_OBS)                                                    \
  C(ELEMENT, ObsFisco, NFE400_OBS)                                                   \
  C(ELEMENT, ProcRef, NFE400_PROCREF)                                                \
  C(ELEMENT, Exporta, NFE400_EXPORTA)                                                \
  C(ELEMENT, Compra, NFE400_COMPRA)                                                  \
  C(ELEMENT, Cana, NFE400_CANA)                                                      \
  C(ELEMENT, ForDia, NFE400_FORDIA)                                                  \
  C(ELEMENT, Deduc, NFE400_DEDUC)                                                    \
  C(ELEMENT, InfNFeSupl, NFE400_INFNFESUPL)                                          \
  C(ELEMENT, SignatureType, NFE400_SIGNATURETYPE)                                    \
  C(ELEMENT, SignedInfoType, NFE400_SIGNEDINFOTYPE)                                  \
  C(ELEMENT, CanonicalizationMethod, NFE400_ALGORITHM)                               \
  C(ELEMENT, SignatureMethod, NFE400_ALGORITHM)                                      \
  C(ELEMENT, ReferenceType, NFE400_REFERENCETYPE)                                    \
  C(COLLECTION, TransformsType, Transform, TransformType, RECV_XML_NO_MEMBERS)       \
  C(TEXT_COLLECTION, TransformType, XPath, NFE400_ALGORITHM)                         \
  C(ELEMENT, DigestMethod, NFE400_ALGORITHM)                                         \
  C(ELEMENT, SignatureValueType, NFE400_ID)                                          \
  C(ELEMENT, KeyInfoType, NFE400_KEYINFOTYPE)                                        \
  C(ELEMENT, X509DataType, NFE400_X509DATATYPE)                                      \
  C(ELEMENT, TProtNFe, NFE400_TPROTNFE)                                              \
  C(ELEMENT, InfProt, NFE400_INFPROT)                                                \
  C(LIST, TVeiculoList, TVeiculo)                                                    \
  C(LIST, VolList, Vol)                                                              \
  C(LIST, LacresList, Lacres)                                                        \
  C(LIST, ForDiaList, ForDia)

namespace procNFe_v400 {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";
// Namespace of the Signature element, passed as the last argument of GROUP_NS by NFE400_TNFE and
// NFE400_TPROTNFE. Those macros come from headers included above, yet the name is looked up where
// they are expanded, so the constant has to stand before the expansions below and be visible
// wherever else the table is run with a macro that uses the URI. The closing # is part of the
// name. A signature states this namespace on its own start tag and its unprefixed children inherit
// it; without that declaration, Signature would inherit the NF-e namespace and a lookup by this
// URI would miss it.
inline constexpr const char* kDSigNamespace = "http://www.w3.org/2000/09/xmldsig#";

// Every class is declared before the first interface, because members name classes from later
// rows: TNfeProc has a protNFe member of class TProtNFe, which stands near the end of the table. A
// pointer to a class needs no more than its declaration, so the rows can keep document order
// instead of being sorted by dependency. A new class needs a row in the table as well as a member
// list; a member whose class has no row would name an undeclared type. Expanding inside
// procNFe_v400 keeps these classes apart from those of the 3.10 binding, which uses some of the
// same stems in its own namespace.
NFE400_CLASSES(BINDING_CLASS_DECLARE)
NFE400_CLASSES(BINDING_CLASS_INTERFACE)

}  // namespace procNFe_v400
