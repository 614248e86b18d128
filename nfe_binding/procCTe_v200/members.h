#pragma once
// Member lists of the CT-e classes, in the order of each element's children (binding.h).
// They name classes by stem only, so each layout expands them in its own namespace:
// layout 2.00 expands every list below, layout 1.04 (procCTe_v104) the shared ones and
// its own instead of the CTE200_ rows.

// One forward declaration per stem of a table below.
#define CTE_DECLARE_STEM(Stem, ...) RECV_XML_DECLARE(Stem)

// ---- shared by layouts 1.04 and 2.00 ----------------------------------------------------

#define CTE_CTEPROC(X) X(ATTR, versao) X(GROUP, CTe, TCTe) X(GROUP, protCTe, TProtCTe)
// The signature is registered in the parent's namespace, as the published binding does.
#define CTE_TCTE(X) X(GROUP, infCte, InfCte) X(GROUP, Signature, SignatureType)
#define CTE_IDE(X)                                                                            \
  X(LEAF, cUF) X(LEAF, cCT) X(LEAF, CFOP) X(LEAF, natOp) X(LEAF, forPag) X(LEAF, mod)        \
  X(LEAF, serie) X(LEAF, nCT) X(LEAF, dhEmi) X(LEAF, tpImp) X(LEAF, tpEmis) X(LEAF, cDV)     \
  X(LEAF, tpAmb) X(LEAF, tpCTe) X(LEAF, procEmi) X(LEAF, verProc) X(LEAF, refCTE)            \
  X(LEAF, cMunEnv) X(LEAF, xMunEnv) X(LEAF, UFEnv) X(LEAF, modal) X(LEAF, tpServ)            \
  X(LEAF, cMunIni) X(LEAF, xMunIni) X(LEAF, UFIni) X(LEAF, cMunFim) X(LEAF, xMunFim)         \
  X(LEAF, UFFim) X(LEAF, retira) X(LEAF, xDetRetira) X(GROUP, toma03, Toma03)               \
  X(GROUP, toma4, Toma4) X(LEAF, dhCont) X(LEAF, xJust)
#define CTE_TOMA03(X) X(LEAF, toma)
#define CTE_TOMA4(X)                                                                          \
  X(LEAF, toma) X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant)         \
  X(LEAF, fone) X(GROUP, enderToma, TEndereco) X(LEAF, email)
#define CTE_TENDERECO(X)                                                                      \
  X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl) X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun)      \
  X(LEAF, CEP) X(LEAF, UF) X(LEAF, cPais) X(LEAF, xPais)
#define CTE_COMPL(X)                                                                          \
  X(LEAF, xCaracAd) X(LEAF, xCaracSer) X(LEAF, xEmi) X(GROUP, fluxo, Fluxo)                  \
  X(GROUP, Entrega, Entrega) X(LEAF, origCalc) X(LEAF, destCalc) X(LEAF, xObs)               \
  X(GROUP, ObsCont, ObsCont) X(GROUP, ObsFisco, ObsFisco)
#define CTE_FLUXO(X) X(LEAF, xOrig) X(LIST, pass, PassList, Pass) X(LEAF, xDest) X(LEAF, xRota)
#define CTE_PASS(X) X(LEAF, xPass)
#define CTE_ENTREGA(X)                                                                        \
  X(GROUP, semData, SemData) X(GROUP, comData, ComData) X(GROUP, noPeriodo, NoPeriodo)       \
  X(GROUP, semHora, SemHora) X(GROUP, comHora, ComHora) X(GROUP, noInter, NoInter)
#define CTE_SEMDATA(X) X(LEAF, tpPer)
#define CTE_COMDATA(X) X(LEAF, tpPer) X(LEAF, dProg)
#define CTE_NOPERIODO(X) X(LEAF, tpPer) X(LEAF, dIni) X(LEAF, dFim)
#define CTE_SEMHORA(X) X(LEAF, tpHor)
#define CTE_COMHORA(X) X(LEAF, tpHor) X(LEAF, hProg)
#define CTE_NOINTER(X) X(LEAF, tpHor) X(LEAF, hIni) X(LEAF, hFim)
#define CTE_OBS(X) X(ATTR, xCampo) X(LEAF, xTexto)
#define CTE_EMIT(X) \
  X(LEAF, CNPJ) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant) X(GROUP, enderEmit, TEndeEmi)
#define CTE_TENDEEMI(X)                                                                       \
  X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl) X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun)      \
  X(LEAF, CEP) X(LEAF, UF) X(LEAF, fone)
#define CTE_TENDREENT(X)                                                                      \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, xNome) X(LEAF, xLgr) X(LEAF, nro) X(LEAF, xCpl)         \
  X(LEAF, xBairro) X(LEAF, cMun) X(LEAF, xMun) X(LEAF, UF)
#define CTE_EXPED(X)                                                                          \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, fone)                        \
  X(GROUP, enderExped, TEndereco) X(LEAF, email)
#define CTE_RECEB(X)                                                                          \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, fone)                        \
  X(GROUP, enderReceb, TEndereco) X(LEAF, email)
#define CTE_DEST(X)                                                                           \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, fone) X(LEAF, ISUF)          \
  X(GROUP, enderDest, TEndereco) X(LEAF, email) X(GROUP, locEnt, TEndReEnt)
#define CTE_VPREST(X) X(LEAF, vTPrest) X(LEAF, vRec) X(LIST, Comp, CompList, Comp)
#define CTE_COMP(X) X(LEAF, xNome) X(LEAF, vComp)
#define CTE_IMP(X) X(GROUP, ICMS, TImp) X(LEAF, vTotTrib) X(LEAF, infAdFisco)
#define CTE_TIMP(X)                                                                           \
  X(GROUP, ICMS00, ICMS00) X(GROUP, ICMS20, ICMS20) X(GROUP, ICMS45, ICMS45)                 \
  X(GROUP, ICMS60, ICMS60) X(GROUP, ICMS90, ICMS90) X(GROUP, ICMSOutraUF, ICMSOutraUF)       \
  X(GROUP, ICMSSN, ICMSSN)
#define CTE_ICMS00(X) X(LEAF, CST) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS)
#define CTE_ICMS20(X) X(LEAF, CST) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS)
#define CTE_ICMS45(X) X(LEAF, CST)
#define CTE_ICMS60(X) \
  X(LEAF, CST) X(LEAF, vBCSTRet) X(LEAF, vICMSSTRet) X(LEAF, pICMSSTRet) X(LEAF, vCred)
#define CTE_ICMS90(X) \
  X(LEAF, CST) X(LEAF, pRedBC) X(LEAF, vBC) X(LEAF, pICMS) X(LEAF, vICMS) X(LEAF, vCred)
#define CTE_ICMSOUTRAUF(X)                                                           \
  X(LEAF, CST) X(LEAF, pRedBCOutraUF) X(LEAF, vBCOutraUF) X(LEAF, pICMSOutraUF)     \
  X(LEAF, vICMSOutraUF)
#define CTE_ICMSSN(X) X(LEAF, indSN)
#define CTE_INFCARGA(X) \
  X(LEAF, vCarga) X(LEAF, proPred) X(LEAF, xOutCat) X(LIST, infQ, InfQList, InfQ)
#define CTE_INFQ(X) X(LEAF, cUnid) X(LEAF, tpMed) X(LEAF, qCarga)
#define CTE_EMIDOCANT(X)                                                                      \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, UF) X(LEAF, xNome)                          \
  X(LIST, idDocAnt, IdDocAntList, IdDocAnt)
#define CTE_IDDOCANT(X) \
  X(LIST, idDocAntPap, IdDocAntPapList, IdDocAntPap) X(LIST, idDocAntEle, IdDocAntEleList, IdDocAntEle)
#define CTE_IDDOCANTPAP(X) X(LEAF, tpDoc) X(LEAF, serie) X(LEAF, subser) X(LEAF, nDoc) X(LEAF, dEmi)
#define CTE_IDDOCANTELE(X) X(LEAF, chave)
#define CTE_SEG(X) X(LEAF, respSeg) X(LEAF, xSeg) X(LEAF, nApol) X(LEAF, nAver) X(LEAF, vCarga)
// The modal's own content is left untyped.
#define CTE_INFMODAL(X) X(ATTR, versaoModal)
#define CTE_PERI(X)                                                                           \
  X(LEAF, nONU) X(LEAF, xNomeAE) X(LEAF, xClaRisco) X(LEAF, grEmb) X(LEAF, qTotProd)         \
  X(LEAF, qVolTipo) X(LEAF, pontoFulgor)
#define CTE_VEICNOVOS(X) \
  X(LEAF, chassi) X(LEAF, cCor) X(LEAF, xCor) X(LEAF, cMod) X(LEAF, vUnit) X(LEAF, vFrete)
#define CTE_COBR(X) X(GROUP, fat, Fat) X(LIST, dup, DupList, Dup)
#define CTE_FAT(X) X(LEAF, nFat) X(LEAF, vOrig) X(LEAF, vDesc) X(LEAF, vLiq)
#define CTE_DUP(X) X(LEAF, nDup) X(LEAF, dVenc) X(LEAF, vDup)
#define CTE_INFCTESUB(X) \
  X(LEAF, chCte) X(GROUP, tomaICMS, TomaICMS) X(GROUP, tomaNaoICMS, TomaNaoICMS)
#define CTE_TOMAICMS(X) X(LEAF, refNFe) X(GROUP, refNF, RefNF) X(LEAF, refCte)
#define CTE_TOMANAOICMS(X) X(LEAF, refCteAnu)
#define CTE_INFCTEANU(X) X(LEAF, chCte) X(LEAF, dEmi)
#define CTE_SIGNATURETYPE(X)                                                                  \
  X(ATTR, Id) X(GROUP, SignedInfo, SignedInfoType) X(GROUP, SignatureValue, SignatureValueType) \
  X(GROUP, KeyInfo, KeyInfoType)
#define CTE_SIGNEDINFOTYPE(X)                                                                 \
  X(ATTR, Id) X(GROUP, CanonicalizationMethod, CanonicalizationMethod)                       \
  X(GROUP, SignatureMethod, SignatureMethod) X(GROUP, Reference, ReferenceType)
#define CTE_ALGORITHM(X) X(ATTR, Algorithm)
#define CTE_REFERENCETYPE(X)                                                                  \
  X(ATTR, Id) X(ATTR, URI) X(ATTR, Type) X(GROUP, Transforms, TransformsType)                \
  X(GROUP, DigestMethod, DigestMethod) X(LEAF, DigestValue)
#define CTE_ID(X) X(ATTR, Id)
#define CTE_KEYINFOTYPE(X) X(ATTR, Id) X(GROUP, X509Data, X509DataType)
#define CTE_X509DATATYPE(X) X(LEAF, X509Certificate)
#define CTE_TPROTCTE(X) X(ATTR, versao) X(GROUP, infProt, InfProt) X(GROUP, Signature, SignatureType)
#define CTE_INFPROT(X)                                                                        \
  X(ATTR, Id) X(LEAF, tpAmb) X(LEAF, verAplic) X(LEAF, chCTe) X(LEAF, dhRecbto)              \
  X(LEAF, nProt) X(LEAF, digVal) X(LEAF, cStat) X(LEAF, xMotivo)

// The element classes both layouts declare alike, as (stem, member list).
#define CTE_SHARED_ELEMENTS(E)                                                                \
  E(CteProc, CTE_CTEPROC) E(TCTe, CTE_TCTE) E(Ide, CTE_IDE) E(Toma03, CTE_TOMA03)            \
  E(Toma4, CTE_TOMA4) E(TEndereco, CTE_TENDERECO) E(Compl, CTE_COMPL) E(Fluxo, CTE_FLUXO)    \
  E(Pass, CTE_PASS) E(Entrega, CTE_ENTREGA) E(SemData, CTE_SEMDATA) E(ComData, CTE_COMDATA)  \
  E(NoPeriodo, CTE_NOPERIODO) E(SemHora, CTE_SEMHORA) E(ComHora, CTE_COMHORA)                \
  E(NoInter, CTE_NOINTER) E(ObsCont, CTE_OBS) E(ObsFisco, CTE_OBS) E(Emit, CTE_EMIT)         \
  E(TEndeEmi, CTE_TENDEEMI) E(TEndReEnt, CTE_TENDREENT) E(Exped, CTE_EXPED)                  \
  E(Receb, CTE_RECEB) E(Dest, CTE_DEST) E(VPrest, CTE_VPREST) E(Comp, CTE_COMP)              \
  E(Imp, CTE_IMP) E(TImp, CTE_TIMP) E(ICMS00, CTE_ICMS00) E(ICMS20, CTE_ICMS20)              \
  E(ICMS45, CTE_ICMS45) E(ICMS60, CTE_ICMS60) E(ICMS90, CTE_ICMS90)                          \
  E(ICMSOutraUF, CTE_ICMSOUTRAUF) E(ICMSSN, CTE_ICMSSN) E(InfCarga, CTE_INFCARGA)            \
  E(InfQ, CTE_INFQ) E(EmiDocAnt, CTE_EMIDOCANT) E(IdDocAnt, CTE_IDDOCANT)                    \
  E(IdDocAntPap, CTE_IDDOCANTPAP) E(IdDocAntEle, CTE_IDDOCANTELE) E(Seg, CTE_SEG)            \
  E(InfModal, CTE_INFMODAL) E(Peri, CTE_PERI) E(VeicNovos, CTE_VEICNOVOS) E(Cobr, CTE_COBR)  \
  E(Fat, CTE_FAT) E(Dup, CTE_DUP) E(InfCteSub, CTE_INFCTESUB) E(TomaICMS, CTE_TOMAICMS)      \
  E(TomaNaoICMS, CTE_TOMANAOICMS) E(InfCteAnu, CTE_INFCTEANU)                                \
  E(SignatureType, CTE_SIGNATURETYPE) E(SignedInfoType, CTE_SIGNEDINFOTYPE)                  \
  E(CanonicalizationMethod, CTE_ALGORITHM) E(SignatureMethod, CTE_ALGORITHM)                 \
  E(ReferenceType, CTE_REFERENCETYPE) E(DigestMethod, CTE_ALGORITHM)                         \
  E(SignatureValueType, CTE_ID) E(KeyInfoType, CTE_KEYINFOTYPE)                              \
  E(X509DataType, CTE_X509DATATYPE) E(TProtCTe, CTE_TPROTCTE) E(InfProt, CTE_INFPROT)

// The list classes both layouts declare alike, as (list stem, item stem).
#define CTE_SHARED_LISTS(L)                                                                   \
  L(PassList, Pass) L(InfNFList, InfNF) L(InfNFeList, InfNFe) L(InfOutrosList, InfOutros)    \
  L(CompList, Comp) L(InfQList, InfQ) L(IdDocAntList, IdDocAnt)                              \
  L(IdDocAntPapList, IdDocAntPap) L(IdDocAntEleList, IdDocAntEle) L(SegList, Seg)            \
  L(PeriList, Peri) L(VeicNovosList, VeicNovos) L(DupList, Dup)

// ---- layout 2.00 only ------------------------------------------------------------------

#define CTE200_INFCTE(X)                                                                      \
  X(ATTR, versao) X(ATTR, Id) X(GROUP, ide, Ide) X(GROUP, compl, Compl) X(GROUP, emit, Emit) \
  X(GROUP, rem, Rem) X(GROUP, exped, Exped) X(GROUP, receb, Receb) X(GROUP, dest, Dest)      \
  X(GROUP, vPrest, VPrest) X(GROUP, imp, Imp) X(GROUP, infCTeNorm, InfCTeNorm)               \
  X(GROUP, infCteComp, InfCteComp) X(GROUP, infCteAnu, InfCteAnu) X(GROUP, autXML, AutXML)
#define CTE200_REM(X)                                                                         \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, IE) X(LEAF, xNome) X(LEAF, xFant) X(LEAF, fone)         \
  X(GROUP, enderReme, TEndereco) X(LEAF, email) X(GROUP, locColeta, TEndReEnt)
#define CTE200_INFCTENORM(X)                                                                  \
  X(GROUP, infCarga, InfCarga) X(GROUP, infDoc, InfDoc) X(GROUP, docAnt, DocAnt)             \
  X(LIST, seg, SegList, Seg) X(GROUP, infModal, InfModal) X(LIST, peri, PeriList, Peri)      \
  X(LIST, veicNovos, VeicNovosList, VeicNovos) X(GROUP, cobr, Cobr)                          \
  X(GROUP, infCteSub, InfCteSub)
#define CTE200_INFDOC(X)                                                                      \
  X(LIST, infNF, InfNFList, InfNF) X(LIST, infNFe, InfNFeList, InfNFe)                       \
  X(LIST, infOutros, InfOutrosList, InfOutros)
// The transport and cargo units of a covered document.
#define CTE200_UNITS(X)                                                                       \
  X(LIST, infUnidTransp, TUnidadeTranspList, TUnidadeTransp)                                 \
  X(LIST, infUnidCarga, TUnidCargaList, TUnidCarga)
#define CTE200_INFNF(X)                                                                       \
  X(LEAF, nRoma) X(LEAF, nPed) X(LEAF, mod) X(LEAF, serie) X(LEAF, nDoc) X(LEAF, dEmi)       \
  X(LEAF, vBC) X(LEAF, vICMS) X(LEAF, vBCST) X(LEAF, vST) X(LEAF, vProd) X(LEAF, vNF)        \
  X(LEAF, nCFOP) X(LEAF, nPeso) X(LEAF, PIN) X(LEAF, dPrev) CTE200_UNITS(X)
#define CTE200_INFNFE(X) X(LEAF, chave) X(LEAF, PIN) X(LEAF, dPrev) CTE200_UNITS(X)
#define CTE200_INFOUTROS(X)                                                                   \
  X(LEAF, tpDoc) X(LEAF, descOutros) X(LEAF, nDoc) X(LEAF, dEmi) X(LEAF, vDocFisc)           \
  X(LEAF, dPrev) CTE200_UNITS(X)
#define CTE200_TUNIDADETRANSP(X)                                                              \
  X(LEAF, tpUnidTransp) X(LEAF, idUnidTransp)                                                \
  X(LIST, lacUnidTransp, LacUnidTranspList, LacUnidTransp)                                   \
  X(LIST, infUnidCarga, TUnidCargaList, TUnidCarga) X(LEAF, qtdRat)
#define CTE200_TUNIDCARGA(X)                                                                  \
  X(LEAF, tpUnidCarga) X(LEAF, idUnidCarga)                                                  \
  X(LIST, lacUnidCarga, LacUnidCargaList, LacUnidCarga) X(LEAF, qtdRat)
#define CTE200_LACRE(X) X(LEAF, nLacre)
#define CTE200_REFNF(X)                                                                       \
  X(LEAF, CNPJ) X(LEAF, CPF) X(LEAF, mod) X(LEAF, serie) X(LEAF, subserie) X(LEAF, nro)      \
  X(LEAF, valor) X(LEAF, dEmi)
#define CTE200_INFCTECOMP(X) X(LEAF, chave)
#define CTE200_AUTXML(X) X(LEAF, CNPJ) X(LEAF, CPF)

#define CTE200_ELEMENTS(E)                                                                    \
  CTE_SHARED_ELEMENTS(E) E(InfCte, CTE200_INFCTE) E(Rem, CTE200_REM)                         \
  E(InfCTeNorm, CTE200_INFCTENORM) E(InfDoc, CTE200_INFDOC) E(InfNF, CTE200_INFNF)           \
  E(InfNFe, CTE200_INFNFE) E(InfOutros, CTE200_INFOUTROS)                                    \
  E(TUnidadeTransp, CTE200_TUNIDADETRANSP) E(LacUnidTransp, CTE200_LACRE)                    \
  E(TUnidCarga, CTE200_TUNIDCARGA) E(LacUnidCarga, CTE200_LACRE) E(RefNF, CTE200_REFNF)      \
  E(InfCteComp, CTE200_INFCTECOMP) E(AutXML, CTE200_AUTXML)

#define CTE200_LISTS(L)                                                                       \
  CTE_SHARED_LISTS(L) L(TUnidadeTranspList, TUnidadeTransp)                                  \
  L(LacUnidTranspList, LacUnidTransp) L(TUnidCargaList, TUnidCarga)                          \
  L(LacUnidCargaList, LacUnidCarga)
