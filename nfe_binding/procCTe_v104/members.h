/*
 * Describes the layout 1.04 document tree as macro lists that class_table.h turns into
 * declarations, classes and registrations. Each member list applies X to rows giving a kind and an
 * element name, plus a class stem for a GROUP, or a list stem and an item stem for a LIST.
 * CTE104_CLASSES then adds these classes to the shared ones. Because the table is expanded inside
 * the layout's namespace, a shared list that names a stem such as InfCte reaches this layout's
 * class.
 */
#pragma once
// Member lists of the layout 1.04 classes that differ from layout 2.00; every other class
// takes its list from the shared ones of procCTe_v200/members.h.
#include "nfe_binding/procCTe_v200/members.h"

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define CTE104_INFCTE(X)                                                                      \
  X(ATTR, versao) X(ATTR, Id) X(GROUP, ide, Ide) X(GROUP, compl, Compl) X(GROUP, emit, Emit) \
  X(GROUP, rem, Rem) X(GROUP, exped, Exped) X(GROUP, receb, Receb) X(GROUP, dest, Dest)      \
  X(GROUP, vPrest, VPrest) X(GROUP, imp, Imp) X(GROUP, infCTeNorm, InfCTeNorm)               \
  X(GROUP, infCteComp, InfCteComp) X(GROUP, infCteAnu, InfCteAnu)
// The documents the transport covers hang under the sender.
#define CTE104_REM(X)                                                                         \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant) X(LEAF, fone)         \
  X(GROUP, enderReme, TEndereco) X(LEAF, email) X(LIST, infNF, InfNFList, InfNF)             \
  X(LIST, infNFe, InfNFeList, InfNFe) X(LIST, infOutros, InfOutrosList, InfOutros)
#define CTE104_INFNF(X)                                                                       \
  X(LEAF, nRoma) X(LEAF, nPed) X(LEAF, mod) X(LEAF, serie) X(LEAF, nDoc) X(LEAF, dEmi)       \
  X(LEAF, vBC) X(LEAF, vICMS) X(LEAF, vBCST) X(LEAF, vST) X(LEAF, vProd) X(LEAF, vNF)        \
  X(LEAF, nCFOP) X(LEAF, nPeso) X(LEAF, PIN) X(GROUP, locRet, TEndReEnt)
#define CTE104_INFNFE(X) X(LEAF, chave) X(LEAF, PIN)
#define CTE104_INFOUTROS(X) \
  X(LEAF, tpDoc) X(LEAF, descOutros) X(LEAF, nDoc) X(LEAF, dEmi) X(LEAF, vDocFisc)
// This list has no infDoc group, so notes that a 2.00 document keeps under infCTeNorm/infDoc stay
// out of the typed tree: infNF under rem then counts 0.
#define CTE104_INFCTENORM(X)                                                                  \
  X(GROUP, infCarga, InfCarga) X(LIST, contQt, ContQtList, ContQt) X(GROUP, docAnt, DocAnt)  \
  X(LIST, seg, SegList, Seg) X(GROUP, infModal, InfModal) X(LIST, peri, PeriList, Peri)      \
  X(LIST, veicNovos, VeicNovosList, VeicNovos) X(GROUP, cobr, Cobr)                          \
  X(GROUP, infCteSub, InfCteSub)
#define CTE104_CONTQT(X) \
  X(LEAF, nCont) X(LIST, lacContQt, LacContQtList, LacContQt) X(LEAF, dPrev)
#define CTE104_LACCONTQT(X) X(LEAF, nLacre)
#define CTE104_REFNF(X)                                                                       \
  X(LEAF, CNPJ) X(LEAF, mod) X(LEAF, serie) X(LEAF, subserie) X(LEAF, nro) X(LEAF, valor)    \
  X(LEAF, dEmi)
// A complement carries the complemented value and its taxes; ICMSComp has the variants of ICMS.
#define CTE104_INFCTECOMP(X) \
  X(LEAF, chave) X(GROUP, vPresComp, VPresComp) X(GROUP, impComp, ImpComp)
// With default document options, reading vTPrest where vPresComp is absent returns empty text and
// adds both elements to the document; counting compComp adds none.
#define CTE104_VPRESCOMP(X) X(LEAF, vTPrest) X(LIST, compComp, CompCompList, CompComp)
#define CTE104_COMPCOMP(X) X(LEAF, xNome) X(LEAF, vComp)
// The class stem need not follow the element name: ICMSComp is bound through TImp.
#define CTE104_IMPCOMP(X) X(GROUP, ICMSComp, TImp) X(LEAF, vTotTrib) X(LEAF, infAdFisco)

// A stem may stand in one row only, shared rows included, or its class would be defined twice. A
// new LIST member needs its list and item classes here unless the shared table has them, as it has
// InfNFList.
#define CTE104_CLASSES(C)                                                                     \
  CTE_SHARED_CLASSES(C) C(ELEMENT, InfCte, CTE104_INFCTE) C(ELEMENT, Rem, CTE104_REM)         \
  C(ELEMENT, InfNF, CTE104_INFNF) C(ELEMENT, InfNFe, CTE104_INFNFE)                           \
  C(ELEMENT, InfOutros, CTE104_INFOUTROS) C(ELEMENT, InfCTeNorm, CTE104_INFCTENORM)           \
  C(ELEMENT, ContQt, CTE104_CONTQT) C(ELEMENT, LacContQt, CTE104_LACCONTQT)                   \
  C(ELEMENT, RefNF, CTE104_REFNF) C(ELEMENT, InfCteComp, CTE104_INFCTECOMP)                   \
  C(ELEMENT, VPresComp, CTE104_VPRESCOMP) C(ELEMENT, CompComp, CTE104_COMPCOMP)               \
  C(ELEMENT, ImpComp, CTE104_IMPCOMP) C(LIST, ContQtList, ContQt)                             \
  C(LIST, LacContQtList, LacContQt) C(LIST, CompCompList, CompComp)
// clang-format on
