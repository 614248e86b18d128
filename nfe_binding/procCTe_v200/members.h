/*
 * Describes the CT-e element tree as macro data: a member list names an element's attributes,
 * leaves, groups and repeated children, and a class table pairs class stems with those lists.
 * Nothing is generated here; each row is handed to the macro passed as X or C, so one table
 * expanded several times yields matching declarations, interfaces and definitions. GROUP and LIST
 * rows point to other stems, which need a row in the class table that is expanded. Shared lists
 * may name a stem whose content depends on the layout, such as InfCte or InfNF, and the layout's
 * own table then supplies that class.
 */
#pragma once
// Member lists and class tables of the CT-e classes (nfe_binding/class_table.h), members
// in the order of each element's children. They name classes by stem only, so each layout
// expands them in its own namespace: layout 2.00 its CTE200_CLASSES, layout 1.04
// (procCTe_v104) the shared rows and its own instead of the CTE200_ ones.

// ---- shared by layouts 1.04 and 2.00 ----------------------------------------------------

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define CTE_CTEPROC(X) X(ATTR, versao) X(GROUP, CTe, TCTe) X(GROUP, protCTe, TProtCTe)
// The signature is registered in the parent's namespace, as the published binding does.
#define CTE_TCTE(X) X(GROUP, infCte, InfCte) X(GROUP, Signature, SignatureType)
// A member name is both the XML tag and the getter's suffix, so its case must follow the document:
// refCTE here, refCte in tomaICMS. toma03 and toma4 are two forms of the taker; a reader has to
// find out which one the document carries.
#define CTE_IDE(X)                                                                            \
  X(LEAF, cUF) X(LEAF, cCT) X(LEAF, CFOP) X(LEAF, natOp) X(LEAF, forPag) X(LEAF, mod)        \
  X(LEAF, serie) X(LEAF, nCT) X(LEAF, dhEmi) X(LEAF, tpImp) X(LEAF, tpEmis) X(LEAF, cDV)     \
  X(LEAF, tpAmb) X(LEAF, tpCTe) X(LEAF, procEmi) X(LEAF, verProc) X(LEAF, refCTE)            \
  X(LEAF, cMunEnv) X(LEAF, xMunEnv) X(LEAF, UFEnv) X(LEAF, modal) X(LEAF, tpServ)            \
  X(LEAF, cMunIni) X(LEAF, xMunIni) X(LEAF, UFIni) X(LEAF, cMunFim) X(LEAF, xMunFim)         \
  X(LEAF, UFFim) X(LEAF, retira) X(LEAF, xDetRetira) X(GROUP, toma03, Toma03)               \
  X(GROUP, toma4, Toma4) X(LEAF, dhCont) X(LEAF, xJust)
// Holds a code alone, without name or address, whereas toma4 describes the whole party.
#define CTE_TOMA03(X) X(LEAF, toma)
#define CTE_TOMA4(X)                                                                          \
  X(LEAF, toma) X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant)         \
  X(LEAF, fone) X(GROUP, enderToma, TEndereco) X(LEAF, email)
// One class serves enderToma, enderExped, enderReceb, enderDest and enderReme, so a row added here
// gives all of them a new member.
#define CTE_TENDERECO(X)                                                                      \
  X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl) X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun)      \
  X(LEAF, CEP) X(LEAF, UF) X(LEAF, cPais) X(LEAF, xPais)
// ObsCont and ObsFisco are GROUP rows, so a getter reaches one element even where the document
// repeats it; further ones need the node operations.
#define CTE_COMPL(X)                                                                          \
  X(LEAF, xCaracAd) X(LEAF, xCaracSer) X(LEAF, xEmi) X(GROUP, fluxo, Fluxo)                  \
  X(GROUP, Entrega, Entrega) X(LEAF, origCalc) X(LEAF, destCalc) X(LEAF, xObs)               \
  X(GROUP, ObsCont, ObsCont) X(GROUP, ObsFisco, ObsFisco)
// A LIST row gives the tag, the list stem and the item stem. Both stems need class rows: PassList
// under LIST and Pass under ELEMENT.
#define CTE_FLUXO(X) X(LEAF, xOrig) X(LIST, pass, PassList, Pass) X(LEAF, xDest) X(LEAF, xRota)
#define CTE_PASS(X) X(LEAF, xPass)
// Three forms of a delivery date and three of a delivery time, told apart by tag. The groups are
// independent of one another: the 2.00 test document combines comData with noInter.
#define CTE_ENTREGA(X)                                                                        \
  X(GROUP, semData, SemData) X(GROUP, comData, ComData) X(GROUP, noPeriodo, NoPeriodo)       \
  X(GROUP, semHora, SemHora) X(GROUP, comHora, ComHora) X(GROUP, noInter, NoInter)
#define CTE_SEMDATA(X) X(LEAF, tpPer)
#define CTE_COMDATA(X) X(LEAF, tpPer) X(LEAF, dProg)
// A range with two ends, where comData has the single dProg.
#define CTE_NOPERIODO(X) X(LEAF, tpPer) X(LEAF, dIni) X(LEAF, dFim)
#define CTE_SEMHORA(X) X(LEAF, tpHor)
#define CTE_COMHORA(X) X(LEAF, tpHor) X(LEAF, hProg)
#define CTE_NOINTER(X) X(LEAF, tpHor) X(LEAF, hIni) X(LEAF, hFim)
// Used for both ObsCont and ObsFisco. xCampo is an attribute and xTexto a child element, so the
// two rows must keep their different kinds.
#define CTE_OBS(X) X(ATTR, xCampo) X(LEAF, xTexto)
#define CTE_EMIT(X) \
  X(LEAF, CNPJ) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant) X(GROUP, enderEmit, TEndeEmi)
// Not the TEndereco class: it has fone but no cPais or xPais, so code written for one interface
// does not fit the other.
#define CTE_TENDEEMI(X)                                                                       \
  X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl) X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun)      \
  X(LEAF, CEP) X(LEAF, UF) X(LEAF, fone)
// Joins the identity of a party and its place in one flat element, without CEP or country. It
// serves the delivery place of dest and the collection place of the 2.00 sender.
#define CTE_TENDREENT(X)                                                                      \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xNome) X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl)         \
  X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun) X(LEAF, UF)
#define CTE_EXPED(X)                                                                          \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, fone)                        \
  X(GROUP, enderExped, TEndereco) X(LEAF, email)
// Differs from the exped list just in the address tag. As the member name is the tag, the two
// cannot share one list.
#define CTE_RECEB(X)                                                                          \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, fone)                        \
  X(GROUP, enderReceb, TEndereco) X(LEAF, email)
// The receb members plus ISUF and the separate delivery place locEnt, which may name another town
// than enderDest.
#define CTE_DEST(X)                                                                           \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, fone) X(LEAF, ISUF)          \
  X(GROUP, enderDest, TEndereco) X(LEAF, email) X(GROUP, locEnt, TEndReEnt)
// Comp is the tag and also the item stem, while CompList is the class the getter returns. In the
// 2.00 test document the components 4200.00, 312.40 and 337.60 add up to the vTPrest of 4850.00.
#define CTE_VPREST(X) X(LEAF, vTPrest) X(LEAF, vRec) X(LIST, Comp, CompList, Comp)
#define CTE_COMP(X) X(LEAF, xNome) X(LEAF, vComp)
// The ICMS tag is bound to the class TImp, which has one group for each tax situation.
#define CTE_IMP(X) X(GROUP, ICMS, TImp) X(LEAF, vTotTrib) X(LEAF, infAdFisco)
// The situation is chosen by the tag that is present, so a reader must look for the filled group;
// the others read as empty. A further situation needs a row here, a member list and an ELEMENT row
// in the class table.
#define CTE_TIMP(X)                                                                           \
  X(GROUP, ICMS00, ICMS00) X(GROUP, ICMS20, ICMS20) X(GROUP, ICMS45, ICMS45)                 \
  X(GROUP, ICMS60, ICMS60) X(GROUP, ICMS90, ICMS90) X(GROUP, ICMSOutraUF, ICMSOutraUF)       \
  X(GROUP, ICMSSN, ICMSSN)
#define CTE_ICMS00(X) X(LEAF, CST) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS)
// Adds the base reduction to the ICMS00 members. With pRedBC 20.00 a value of 412.50 gives a vBC
// of 330.00, and at 12.00 percent a vICMS of 39.60.
#define CTE_ICMS20(X) X(LEAF, CST) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS)
#define CTE_ICMS45(X) X(LEAF, CST)
// Base, rate and tax have tags of their own here, so code that looks for vBC or vICMS finds
// neither in this group.
#define CTE_ICMS60(X) \
  X(LEAF, CST) X(LEAF, vBCSTRet) X(LEAF, vICMSSTRet) X(LEAF, pICMSSTRet) X(LEAF, vCred)
#define CTE_ICMS90(X) \
  X(LEAF, CST) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS) X(LEAF, vCred)
// Except for CST, the leaves repeat the group's suffix in their tags and cannot be read by the
// ICMS90 names.
#define CTE_ICMSOUTRAUF(X)                                                           \
  X(LEAF, CST) X(LEAF, pRedBCOutraUF) X(LEAF, vBCOutraUF) X(LEAF, pICMSOutraUF)     \
  X(LEAF, vICMSOutraUF)
// Has no CST, so a reader that takes the situation code from whichever group is filled needs a
// separate case for this one.
#define CTE_ICMSSN(X) X(LEAF, indSN)
// The quantities repeat, each with its own unit and measure, so they form a list beside the single
// cargo value.
#define CTE_INFCARGA(X) \
  X(LEAF, vCarga) X(LEAF, proPred) X(LEAF, xOutCat) X(LIST, infQ, InfQList, InfQ)
#define CTE_INFQ(X) X(LEAF, cUnid) X(LEAF, tpMed) X(LEAF, qCarga)
// Previous documents lie three levels deep: an issuer, its idDocAnt groups, and in each of them a
// paper list and an electronic list.
#define CTE_EMIDOCANT(X)                                                                      \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, UF) X(LEAF, xNome)                          \
  X(LIST, idDocAnt, IdDocAntList, IdDocAnt)
// Both lists can be asked for on the same group; the kind that is not there has a count of 0.
#define CTE_IDDOCANT(X) \
  X(LIST, idDocAntPap, IdDocAntPapList, IdDocAntPap) X(LIST, idDocAntEle, IdDocAntEleList, IdDocAntEle)
#define CTE_IDDOCANTPAP(X) X(LEAF, tpDoc) X(LEAF, serie) X(LEAF, subser) X(LEAF, nDoc) X(LEAF, dEmi)
#define CTE_IDDOCANTELE(X) X(LEAF, chave)
// This vCarga belongs to one insurance entry and is a different element from the vCarga of
// infCarga.
#define CTE_SEG(X) X(LEAF, respSeg) X(LEAF, xSeg) X(LEAF, nApol) X(LEAF, nAver) X(LEAF, vCarga)
// The modal's own content is left untyped.
#define CTE_INFMODAL(X) X(ATTR, versaoModal)
#define CTE_PERI(X)                                                                           \
  X(LEAF, nONU) X(LEAF, xNomeAE) X(LEAF, xClaRisco) X(LEAF, grEmb) X(LEAF, qTotProd)         \
  X(LEAF, qVolTipo) X(LEAF, pontoFulgor)
#define CTE_VEICNOVOS(X) \
  X(LEAF, chassi) X(LEAF, cCor) X(LEAF, xCor) X(LEAF, cMod) X(LEAF, vUnit) X(LEAF, vFrete)
// fat occurs once and dup repeats. In the 2.00 test document two dup of 2425.00 make up the vLiq
// of 4850.00.
#define CTE_COBR(X) X(GROUP, fat, Fat) X(LIST, dup, DupList, Dup)
#define CTE_FAT(X) X(LEAF, nFat) X(LEAF, vOrig) X(LEAF, vDesc) X(LEAF, vLiq)
#define CTE_DUP(X) X(LEAF, nDup) X(LEAF, dVenc) X(LEAF, vDup)
// The key tag is chCte here and in infCteAnu, but chCTe in infProt. XML names are case-sensitive,
// so evening out the spelling would make the getter miss the element.
#define CTE_INFCTESUB(X) \
  X(LEAF, chCte) X(GROUP, tomaICMS, TomaICMS) X(GROUP, tomaNaoICMS, TomaNaoICMS)
// RefNF has no row in the shared class table, so a layout that expands this list must add its own.
#define CTE_TOMAICMS(X) X(LEAF, refNFe) X(GROUP, refNF, RefNF) X(LEAF, refCte)
#define CTE_TOMANAOICMS(X) X(LEAF, refCteAnu)
#define CTE_INFCTEANU(X) X(LEAF, chCte) X(LEAF, dEmi)
// Both the CT-e and its protocol refer to this class, so a change here reaches two places in the
// tree.
#define CTE_SIGNATURETYPE(X)                                                                  \
  X(ATTR, Id) X(GROUP, SignedInfo, SignedInfoType) X(GROUP, SignatureValue, SignatureValueType) \
  X(GROUP, KeyInfo, KeyInfoType)
#define CTE_SIGNEDINFOTYPE(X)                                                                 \
  X(ATTR, Id) X(GROUP, CanonicalizationMethod, CanonicalizationMethod)                       \
  X(GROUP, SignatureMethod, SignatureMethod) X(GROUP, Reference, ReferenceType)
// Shared by the canonicalization, signature and digest methods and by TransformType, which name
// their algorithm in the same attribute.
#define CTE_ALGORITHM(X) X(ATTR, Algorithm)
// Transforms is a GROUP whose class is a collection, so its items are counted on the group itself.
#define CTE_REFERENCETYPE(X)                                                                  \
  X(ATTR, Id) X(ATTR, URI) X(ATTR, Type) X(GROUP, Transforms, TransformsType)                \
  X(GROUP, DigestMethod, DigestMethod) X(LEAF, DigestValue)
// Lists the attribute alone; the signature value is the element's own text and not a member.
#define CTE_ID(X) X(ATTR, Id)
#define CTE_KEYINFOTYPE(X) X(ATTR, Id) X(GROUP, X509Data, X509DataType)
#define CTE_X509DATATYPE(X) X(LEAF, X509Certificate)
#define CTE_TPROTCTE(X) X(ATTR, versao) X(GROUP, infProt, InfProt) X(GROUP, Signature, SignatureType)
// chCTe repeats the document's key without the CTe prefix of the infCte Id, which lets a reader
// match the protocol to its CT-e.
#define CTE_INFPROT(X)                                                                        \
  X(ATTR, Id) X(LEAF, tpAmb) X(LEAF, verAplic) X(LEAF, chCTe) X(LEAF, dhRecbto)              \
  X(LEAF, nProt) X(LEAF, digVal) X(LEAF, cStat) X(LEAF, xMotivo)

// The element classes both layouts declare alike, as (stem, member list).
#define CTE_SHARED_CLASSES(C)                                                                 \
  C(ELEMENT, CteProc, CTE_CTEPROC) C(ELEMENT, TCTe, CTE_TCTE) C(ELEMENT, Ide, CTE_IDE)        \
  C(ELEMENT, Toma03, CTE_TOMA03) C(ELEMENT, Toma4, CTE_TOMA4)                                 \
  C(ELEMENT, TEndereco, CTE_TENDERECO) C(ELEMENT, Compl, CTE_COMPL)                           \
  C(ELEMENT, Fluxo, CTE_FLUXO) C(ELEMENT, Pass, CTE_PASS) C(ELEMENT, Entrega, CTE_ENTREGA)    \
  C(ELEMENT, SemData, CTE_SEMDATA) C(ELEMENT, ComData, CTE_COMDATA)                           \
  C(ELEMENT, NoPeriodo, CTE_NOPERIODO) C(ELEMENT, SemHora, CTE_SEMHORA)                       \
  C(ELEMENT, ComHora, CTE_COMHORA) C(ELEMENT, NoInter, CTE_NOINTER)                           \
  C(ELEMENT, ObsCont, CTE_OBS) C(ELEMENT, ObsFisco, CTE_OBS) C(ELEMENT, Emit, CTE_EMIT)       \
  C(ELEMENT, TEndeEmi, CTE_TENDEEMI) C(ELEMENT, TEndReEnt, CTE_TENDREENT)                     \
  C(ELEMENT, Exped, CTE_EXPED) C(ELEMENT, Receb, CTE_RECEB) C(ELEMENT, Dest, CTE_DEST)        \
  C(ELEMENT, VPrest, CTE_VPREST) C(ELEMENT, Comp, CTE_COMP) C(ELEMENT, Imp, CTE_IMP)          \
  C(ELEMENT, TImp, CTE_TIMP) C(ELEMENT, ICMS00, CTE_ICMS00) C(ELEMENT, ICMS20, CTE_ICMS20)    \
  C(ELEMENT, ICMS45, CTE_ICMS45) C(ELEMENT, ICMS60, CTE_ICMS60)                               \
  C(ELEMENT, ICMS90, CTE_ICMS90) C(ELEMENT, ICMSOutraUF, CTE_ICMSOUTRAUF)                     \
  C(ELEMENT, ICMSSN, CTE_ICMSSN) C(ELEMENT, InfCarga, CTE_INFCARGA)                           \
  C(ELEMENT, InfQ, CTE_INFQ) C(ELEMENT, EmiDocAnt, CTE_EMIDOCANT)                             \
  C(ELEMENT, IdDocAnt, CTE_IDDOCANT) C(ELEMENT, IdDocAntPap, CTE_IDDOCANTPAP)                 \
  C(ELEMENT, IdDocAntEle, CTE_IDDOCANTELE) C(ELEMENT, Seg, CTE_SEG)                           \
  C(ELEMENT, InfModal, CTE_INFMODAL) C(ELEMENT, Peri, CTE_PERI)                               \
  C(ELEMENT, VeicNovos, CTE_VEICNOVOS) C(ELEMENT, Cobr, CTE_COBR) C(ELEMENT, Fat, CTE_FAT)    \
  C(ELEMENT, Dup, CTE_DUP) C(ELEMENT, InfCteSub, CTE_INFCTESUB)                               \
  C(ELEMENT, TomaICMS, CTE_TOMAICMS) C(ELEMENT, TomaNaoICMS, CTE_TOMANAOICMS)                 \
  C(ELEMENT, InfCteAnu, CTE_INFCTEANU) C(ELEMENT, SignatureType, CTE_SIGNATURETYPE)           \
  C(ELEMENT, SignedInfoType, CTE_SIGNEDINFOTYPE)                                              \
  C(ELEMENT, CanonicalizationMethod, CTE_ALGORITHM)                                           \
  C(ELEMENT, SignatureMethod, CTE_ALGORITHM) C(ELEMENT, ReferenceType, CTE_REFERENCETYPE)     \
  C(ELEMENT, DigestMethod, CTE_ALGORITHM) C(ELEMENT, SignatureValueType, CTE_ID)              \
  C(ELEMENT, KeyInfoType, CTE_KEYINFOTYPE) C(ELEMENT, X509DataType, CTE_X509DATATYPE)         \
  C(ELEMENT, TProtCTe, CTE_TPROTCTE) C(ELEMENT, InfProt, CTE_INFPROT)                         \
  C(LIST, PassList, Pass) C(LIST, InfNFList, InfNF) C(LIST, InfNFeList, InfNFe)               \
  C(LIST, InfOutrosList, InfOutros) C(LIST, CompList, Comp) C(LIST, InfQList, InfQ)           \
  C(LIST, IdDocAntList, IdDocAnt) C(LIST, IdDocAntPapList, IdDocAntPap)                       \
  C(LIST, IdDocAntEleList, IdDocAntEle) C(LIST, SegList, Seg) C(LIST, PeriList, Peri)         \
  C(LIST, VeicNovosList, VeicNovos) C(LIST, DupList, Dup)                                     \
  C(COLLECTION, DocAnt, emiDocAnt, EmiDocAnt, RECV_XML_NO_MEMBERS)                            \
  C(COLLECTION, TransformsType, Transform, TransformType, RECV_XML_NO_MEMBERS)                \
  C(TEXT_COLLECTION, TransformType, XPath, CTE_ALGORITHM)

// The list classes both layouts declare alike, as (list stem, item stem).

// ---- layout 2.00 only ------------------------------------------------------------------

#define CTE200_INFCTE(X)                                                                      \
  X(ATTR, versao) X(ATTR, Id) X(GROUP, ide, Ide) X(GROUP, compl, Compl) X(GROUP, emit, Emit) \
  X(GROUP, rem, Rem) X(GROUP, exped, Exped) X(GROUP, receb, Receb) X(GROUP, dest, Dest)      \
  X(GROUP, vPrest, VPrest) X(GROUP, imp, Imp) X(GROUP, infCTeNorm, InfCTeNorm)               \
  X(GROUP, infCteComp, InfCteComp) X(GROUP, infCteAnu, InfCteAnu) X(GROUP, autXML, AutXML)
// Has no lists of covered documents, which layout 1.04 reads from the sender; here they are in
// infDoc.
#define CTE200_REM(X)                                                                         \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant) X(LEAF, fone)         \
  X(GROUP, enderReme, TEndereco) X(LEAF, email) X(GROUP, locColeta, TEndReEnt)
// docAnt is a GROUP because its class is the collection, while seg, peri and veicNovos repeat
// directly under this element and are LIST rows.
#define CTE200_INFCTENORM(X)                                                                  \
  X(GROUP, infCarga, InfCarga) X(GROUP, infDoc, InfDoc) X(GROUP, docAnt, DocAnt)             \
  X(LIST, seg, SegList, Seg) X(GROUP, infModal, InfModal) X(LIST, peri, PeriList, Peri)      \
  X(LIST, veicNovos, VeicNovosList, VeicNovos) X(GROUP, cobr, Cobr)                          \
  X(GROUP, infCteSub, InfCteSub)
// Each list holds one tag, so the order between documents of different kinds is not visible
// through them; a walk over the child nodes keeps it.
#define CTE200_INFDOC(X)                                                                      \
  X(LIST, infNF, InfNFList, InfNF) X(LIST, infNFe, InfNFeList, InfNFe)                       \
  X(LIST, infOutros, InfOutrosList, InfOutros)
// The transport and cargo units of a covered document.
#define CTE200_UNITS(X)                                                                       \
  X(LIST, infUnidTransp, TUnidadeTranspList, TUnidadeTransp)                                 \
  X(LIST, infUnidCarga, TUnidCargaList, TUnidCarga)
// CTE200_UNITS is handed the same X, so its two lists become ordinary members of this class, as in
// the other two kinds of covered document.
#define CTE200_INFNF(X)                                                                       \
  X(LEAF, nRoma) X(LEAF, nPed) X(LEAF, mod) X(LEAF, serie) X(LEAF, nDoc) X(LEAF, dEmi)       \
  X(LEAF, vBC) X(LEAF, vICMS) X(LEAF, vBCST) X(LEAF, vST) X(LEAF, vProd) X(LEAF, vNF)        \
  X(LEAF, nCFOP) X(LEAF, nPeso) X(LEAF, PIN) X(LEAF, dPrev) CTE200_UNITS(X)
#define CTE200_INFNFE(X) X(LEAF, chave) X(LEAF, PIN) X(LEAF, dPrev) CTE200_UNITS(X)
#define CTE200_INFOUTROS(X)                                                                   \
  X(LEAF, tpDoc) X(LEAF, descOutros) X(LEAF, nDoc) X(LEAF, dEmi) X(LEAF, vDocFisc)           \
  X(LEAF, dPrev) CTE200_UNITS(X)
// infUnidCarga has the same class here as directly under a document. The two lists are separate,
// so a reader after all cargo units must visit both levels.
#define CTE200_TUNIDADETRANSP(X)                                                              \
  X(LEAF, tpUnidTransp) X(LEAF, idUnidTransp)                                                \
  X(LIST, lacUnidTransp, LacUnidTranspList, LacUnidTransp)                                   \
  X(LIST, infUnidCarga, TUnidCargaList, TUnidCarga) X(LEAF, qtdRat)
#define CTE200_TUNIDCARGA(X)                                                                  \
  X(LEAF, tpUnidCarga) X(LEAF, idUnidCarga)                                                  \
  X(LIST, lacUnidCarga, LacUnidCargaList, LacUnidCarga) X(LEAF, qtdRat)
// One list for the seals of transport units and of cargo units; the stems stay separate because
// the parent tags differ.
#define CTE200_LACRE(X) X(LEAF, nLacre)
// The tag is subserie here but subser in idDocAntPap.
#define CTE200_REFNF(X)                                                                       \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, mod) X(LEAF, serie) X(LEAF, subserie) X(LEAF, nro)      \
  X(LEAF, valor) X(LEAF, dEmi)
// The key of the complemented CT-e is the one member in this layout; 1.04 also has values and
// taxes here.
#define CTE200_INFCTECOMP(X) X(LEAF, chave)
// Bound as a GROUP of infCte, so the getter reaches one entry.
#define CTE200_AUTXML(X) X(LEAF, CNPJ) X(LEAF, CPF)

// Adds the layout's own stems to the shared rows. A stem may appear once in the combined table,
// since a second row would define its class twice; a class moved to the shared table must
// therefore leave this one.
#define CTE200_CLASSES(C)                                                                     \
  CTE_SHARED_CLASSES(C) C(ELEMENT, InfCte, CTE200_INFCTE) C(ELEMENT, Rem, CTE200_REM)         \
  C(ELEMENT, InfCTeNorm, CTE200_INFCTENORM) C(ELEMENT, InfDoc, CTE200_INFDOC)                 \
  C(ELEMENT, InfNF, CTE200_INFNF) C(ELEMENT, InfNFe, CTE200_INFNFE)                           \
  C(ELEMENT, InfOutros, CTE200_INFOUTROS) C(ELEMENT, TUnidadeTransp, CTE200_TUNIDADETRANSP)   \
  C(ELEMENT, LacUnidTransp, CTE200_LACRE) C(ELEMENT, TUnidCarga, CTE200_TUNIDCARGA)           \
  C(ELEMENT, LacUnidCarga, CTE200_LACRE) C(ELEMENT, RefNF, CTE200_REFNF)                      \
  C(ELEMENT, InfCteComp, CTE200_INFCTECOMP) C(ELEMENT, AutXML, CTE200_AUTXML)                 \
  C(LIST, TUnidadeTranspList, TUnidadeTransp) C(LIST, LacUnidTranspList, LacUnidTransp)       \
  C(LIST, TUnidCargaList, TUnidCarga) C(LIST, LacUnidCargaList, LacUnidCarga)
// clang-format on
