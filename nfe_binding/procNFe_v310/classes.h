/*
 * Turns one table of classes into the whole typed interface of layout 3.10. The four headers
 * included here supply the member lists as macros, the table pairs each class stem with its list,
 * and the expansions at the end generate the C++ types inside the layout's own namespace. Control
 * runs entirely through the preprocessor: a row passes its kind and arguments to whatever macro is
 * given as C, so one table can serve several passes. The namespace constants have to come before
 * the expansions, because member lists may name them. Adding a class takes a member list and a row
 * here.
 */
#pragma once
// Every class of the NF-e layout 3.10 binding, in document order, and their declarations.
#include "nfe_binding/class_table.h"
#include "nfe_binding/procNFe_v310/closing.h"
#include "nfe_binding/procNFe_v310/header.h"
#include "nfe_binding/procNFe_v310/items.h"
#include "nfe_binding/procNFe_v310/taxes.h"

// The stem names the generated type and the last argument its members, so two rows may share a
// list and still give distinct types: TEnderEmi and TEndereco both use NFE310_ADDRESS. An element
// bound as a list needs two rows, as Vol and VolList do; Dup and ObsCont have no LIST row because
// they are bound as single groups. TransformsType and TransformType are elements that are lists
// themselves. TIpi is the item's IPI and IPI that of returned goods. Notes between rows must be
// block comments, since the backslashes join the lines and a line comment would swallow the rows
// after it.
#define NFE310_CLASSES(C)                                                      \
  /* root and header */                                                        \
  C(ELEMENT, TNfeProc, NFE310_TNFEPROC)                                        \
  C(ELEMENT, TNFe, NFE310_TNFE)                                                \
  C(ELEMENT, InfNFe, NFE310_INFNFE)                                            \
  C(ELEMENT, Ide, NFE310_IDE)                                                  \
  C(ELEMENT, NFref, NFE310_NFREF)                                              \
  C(LIST, NFrefList, NFref)                                                    \
  C(ELEMENT, RefNF, NFE310_REFNF)                                              \
  C(ELEMENT, RefNFP, NFE310_REFNFP)                                            \
  C(ELEMENT, RefECF, NFE310_REFECF)                                            \
  C(ELEMENT, Emit, NFE310_EMIT)                                                \
  C(ELEMENT, TEnderEmi, NFE310_ADDRESS)                                        \
  C(ELEMENT, Avulsa, NFE310_AVULSA)                                            \
  C(ELEMENT, Dest, NFE310_DEST)                                                \
  C(ELEMENT, TEndereco, NFE310_ADDRESS)                                        \
  C(ELEMENT, TLocal, NFE310_TLOCAL)                                            \
  C(ELEMENT, AutXML, NFE310_AUTXML)                                            \
  /* items */                                                                  \
  C(ELEMENT, Det, NFE310_DET)                                                  \
  C(LIST, DetList, Det)                                                        \
  C(ELEMENT, Prod, NFE310_PROD)                                                \
  C(ELEMENT, DI, NFE310_DI)                                                    \
  C(ELEMENT, Adi, NFE310_ADI)                                                  \
  C(ELEMENT, DetExport, NFE310_DETEXPORT)                                      \
  C(LIST, DetExportList, DetExport)                                            \
  C(ELEMENT, ExportInd, NFE310_EXPORTIND)                                      \
  C(ELEMENT, VeicProd, NFE310_VEICPROD)                                        \
  C(ELEMENT, Med, NFE310_MED)                                                  \
  C(LIST, MedList, Med)                                                        \
  C(ELEMENT, Arma, NFE310_ARMA)                                                \
  C(LIST, ArmaList, Arma)                                                      \
  C(ELEMENT, Comb, NFE310_COMB)                                                \
  C(ELEMENT, CIDE, NFE310_CIDE)                                                \
  C(TEXT_LIST, NVEList)                                                        \
  /* taxes */                                                                  \
  C(ELEMENT, Imposto, NFE310_IMPOSTO)                                          \
  C(ELEMENT, ICMS, NFE310_ICMS)                                                \
  C(ELEMENT, ICMS00, NFE310_ICMS00)                                            \
  C(ELEMENT, ICMS10, NFE310_ICMS10)                                            \
  C(ELEMENT, ICMS20, NFE310_ICMS20)                                            \
  C(ELEMENT, ICMS30, NFE310_ICMS30)                                            \
  C(ELEMENT, ICMS40, NFE310_ICMS40)                                            \
  C(ELEMENT, ICMS51, NFE310_ICMS51)                                            \
  C(ELEMENT, ICMS60, NFE310_ICMS60)                                            \
  C(ELEMENT, ICMS70, NFE310_ICMS70)                                            \
  C(ELEMENT, ICMS90, NFE310_ICMS90)                                            \
  C(ELEMENT, ICMSPart, NFE310_ICMSPART)                                        \
  C(ELEMENT, ICMSST, NFE310_ICMSST)                                            \
  C(ELEMENT, ICMSSN101, NFE310_ICMSSN101)                                      \
  C(ELEMENT, ICMSSN102, NFE310_ICMSSN102)                                      \
  C(ELEMENT, ICMSSN201, NFE310_ICMSSN201)                                      \
  C(ELEMENT, ICMSSN202, NFE310_ICMSSN202)                                      \
  C(ELEMENT, ICMSSN500, NFE310_ICMSSN500)                                      \
  C(ELEMENT, ICMSSN900, NFE310_ICMSSN900)                                      \
  C(ELEMENT, TIpi, NFE310_TIPI)                                                \
  C(ELEMENT, IPITrib, NFE310_IPITRIB)                                          \
  C(ELEMENT, IPINT, NFE310_CST_ONLY)                                           \
  C(ELEMENT, II, NFE310_II)                                                    \
  C(ELEMENT, ISSQN, NFE310_ISSQN)                                              \
  C(ELEMENT, PIS, NFE310_PIS)                                                  \
  C(ELEMENT, PISAliq, NFE310_PISALIQ)                                          \
  C(ELEMENT, PISQtde, NFE310_PISQTDE)                                          \
  C(ELEMENT, PISNT, NFE310_CST_ONLY)                                           \
  C(ELEMENT, PISOutr, NFE310_PISOUTR)                                          \
  C(ELEMENT, PISST, NFE310_PISST)                                              \
  C(ELEMENT, COFINS, NFE310_COFINS)                                            \
  C(ELEMENT, COFINSAliq, NFE310_COFINSALIQ)                                    \
  C(ELEMENT, COFINSQtde, NFE310_COFINSQTDE)                                    \
  C(ELEMENT, COFINSNT, NFE310_CST_ONLY)                                        \
  C(ELEMENT, COFINSOutr, NFE310_COFINSOUTR)                                    \
  C(ELEMENT, COFINSST, NFE310_COFINSST)                                        \
  C(ELEMENT, ImpostoDevol, NFE310_IMPOSTODEVOL)                                \
  C(ELEMENT, IPI, NFE310_IPI)                                                  \
  /* totals, transport and billing */                                          \
  C(ELEMENT, Total, NFE310_TOTAL)                                              \
  C(ELEMENT, ICMSTot, NFE310_ICMSTOT)                                          \
  C(ELEMENT, ISSQNtot, NFE310_ISSQNTOT)                                        \
  C(ELEMENT, RetTrib, NFE310_RETTRIB)                                          \
  C(ELEMENT, Transp, NFE310_TRANSP)                                            \
  C(ELEMENT, Transporta, NFE310_TRANSPORTA)                                    \
  C(ELEMENT, RetTransp, NFE310_RETTRANSP)                                      \
  C(ELEMENT, TVeiculo, NFE310_TVEICULO)                                        \
  C(LIST, TVeiculoList, TVeiculo)                                              \
  C(ELEMENT, Vol, NFE310_VOL)                                                  \
  C(LIST, VolList, Vol)                                                        \
  C(ELEMENT, Lacres, NFE310_LACRES)                                            \
  C(LIST, LacresList, Lacres)                                                  \
  C(ELEMENT, Cobr, NFE310_COBR)                                                \
  C(ELEMENT, Fat, NFE310_FAT)                                                  \
  C(ELEMENT, Dup, NFE310_DUP)                                                  \
  /* payment, additional information, signature and protocol */                \
  C(ELEMENT, Pag, NFE310_PAG)                                                  \
  C(ELEMENT, Card, NFE310_CARD)                                                \
  C(ELEMENT, InfAdic, NFE310_INFADIC)                                          \
  C(ELEMENT, ObsCont, NFE310_OBS)                                              \
  C(ELEMENT, ObsFisco, NFE310_OBS)                                             \
  C(ELEMENT, ProcRef, NFE310_PROCREF)                                          \
  C(ELEMENT, Exporta, NFE310_EXPORTA)                                          \
  C(ELEMENT, Compra, NFE310_COMPRA)                                            \
  C(ELEMENT, Cana, NFE310_CANA)                                                \
  C(ELEMENT, ForDia, NFE310_FORDIA)                                            \
  C(LIST, ForDiaList, ForDia)                                                  \
  C(ELEMENT, Deduc, NFE310_DEDUC)                                              \
  C(ELEMENT, SignatureType, NFE310_SIGNATURETYPE)                              \
  C(ELEMENT, SignedInfoType, NFE310_SIGNEDINFOTYPE)                            \
  C(ELEMENT, CanonicalizationMethod, NFE310_ALGORITHM)                         \
  C(ELEMENT, SignatureMethod, NFE310_ALGORITHM)                                \
  C(ELEMENT, ReferenceType, NFE310_REFERENCETYPE)                              \
  C(COLLECTION, TransformsType, Transform, TransformType, RECV_XML_NO_MEMBERS) \
  C(TEXT_COLLECTION, TransformType, XPath, NFE310_ALGORITHM)                   \
  C(ELEMENT, DigestMethod, NFE310_ALGORITHM)                                   \
  C(ELEMENT, SignatureValueType, NFE310_ID)                                    \
  C(ELEMENT, KeyInfoType, NFE310_KEYINFOTYPE)                                  \
  C(ELEMENT, X509DataType, NFE310_X509DATATYPE)                                \
  C(ELEMENT, TProtNFe, NFE310_TPROTNFE)                                        \
  C(ELEMENT, InfProt, NFE310_INFPROT)

namespace procNFe_v310 {

// The namespace of the NF-e elements. XML compares namespaces as exact text, character by
// character, so this is a name and not something to fetch, and changing its scheme or letter case
// would make it a different namespace. Documents of layout 2.00 carry the same one, so it cannot
// tell the layouts apart; the version stands in the versao attribute. That is also why one loaded
// document can be bound through either layout. Being inline, the constant may sit in a header that
// many source files include and still have a single definition in the program.
inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";
// The namespace of XML-DSig; the closing # is part of the name. NFE310_TPROTNFE passes this
// constant to its GROUP_NS row, because Signature does not belong to the namespace of the protNFe
// around it, and a lookup under the parent's namespace would miss it. The member list holds the
// identifier only as macro text, and it is resolved where the table is expanded, inside this
// namespace. The constant must therefore stay above the expansions below, although the header with
// that member list is included long before it is declared.
inline constexpr const char* kDSigNamespace = "http://www.w3.org/2000/09/xmldsig#";

// Reads through this layout never add to the document, whatever its options.
constexpr bool XMLReadsAddNothing(const TXMLNode*) { return true; }

// Two passes over the same table, and their order matters. The first declares every stem, the
// second generates the interfaces and classes. Member lists refer to types whose rows come later:
// Det names Prod, Transp names TVeiculoList, and Cobr names Dup. Without the first pass, the
// second would meet those names undeclared, and no ordering by document position would avoid it.
// Both passes run inside procNFe_v310, which lets layout 2.00 have an IXMLDet or IXMLIPI of its
// own in the same program. A row added to the table is picked up by both passes.
NFE310_CLASSES(BINDING_CLASS_DECLARE)
NFE310_CLASSES(BINDING_CLASS_INTERFACE)

}  // namespace procNFe_v310
