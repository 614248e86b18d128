// CT-e service data contracts of the modal details, insurance lines, previous documents and
// XML tokens of a shipper-side CT-e.
#include "freight_services/cte_tables.h"

namespace {

// Describes the details of each transport mode, with the insurance, previous document and token
// records, as constant tables returned by CTeModalTypes. The mode records form small trees: a
// parent names an ArrayOf type and gives the item name in the fourth column, and the item is a
// contract of its own. ModalMultimodal2, for example, leads to ModalMultimodalContainer2 and from
// there to a document record declared in cte_types_documents.cpp. These links are text only, so
// the array type, item name and class row must be kept in step by hand.
constexpr TMemberDecl kModalRodoviario2[] = {
    {"CIOT", "string", kOptNil},  {"DataEntrega", "string", kOptNil},
    {"Lotacao", "Boolean", kOpt}, {"Motoristas", "ArrayOfMotorista2", kOptNil, "Motorista"},
    {"RNTRC", "string", kOptNil}, {"Veiculos", "ArrayOfVeiculo", kOptNil, "Veiculo"},
};

// Both waybill numbers are Int64 because an eleven-digit number such as 10,000,000,000 exceeds the
// 32-bit limit of 2,147,483,647. They carry kOptNil, as does the tariff, whereas the expected
// delivery date carries kOpt.
constexpr TMemberDecl kModalAereo2[] = {
    {"ClasseTarifa", "string", kOptNil},
    {"CodigoTarifa", "string", kOptNil},
    {"DataPrevistaEntrega", "TXSDateTime", kOpt},
    {"Dimensao", "string", kOptNil},
    {"Manuseios", "ArrayOfModalAereoManuseio", kOptNil, "ModalAereoManuseio"},
    {"NumeroMinuta", "Int64", kOptNil},
    {"NumeroOperacionalConhecimentoAereo", "Int64", kOptNil},
    {"ValorTarifa", "TXSDecimal", kOptNil},
};

// Wraps a single InformacaoManuseio value, so the Manuseios array holds records rather than bare
// values.
constexpr TMemberDecl kModalAereoManuseio2[] = {
    {"InformacaoManuseio", "InformacaoManuseio", kOpt},
};

// Navio is an Integer, while each barge in Balsas is a record holding a string. The two AFRMM
// amounts carry kOptNil, so a nil amount stays distinct from zero.
constexpr TMemberDecl kModalAquaviario2[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", kOptNil, "ModalAquaviarioBalsa"},
    {"Direcao", "string", kOptNil},
    {"Navio", "Integer", kOpt},
    {"NumeroViagem", "string", kOptNil},
    {"ValorAdicionalAfrmm", "TXSDecimal", kOptNil},
    {"ValorPrestacaoAfrmm", "TXSDecimal", kOptNil},
};

constexpr TMemberDecl kModalAquaviarioBalsa2[] = {
    {"Balsa", "string", kOptNil},
};

// The container appears both as the Integer Container and as the string NumeroContainer. Seals
// have three fixed members instead of an array, so a fourth seal has no place in this contract.
constexpr TMemberDecl kModalAquaviarioContainer2[] = {
    {"Container", "Integer", kOpt},
    {"Documentos", "ArrayOfModalAquaviarioContainerDocumento", kOptNil, "ModalAquaviarioContainerDocumento"},
    {"Lacre1", "string", kOptNil},
    {"Lacre2", "string", kOptNil},
    {"Lacre3", "string", kOptNil},
    {"NumeroContainer", "string", kOptNil},
};

constexpr TMemberDecl kModalAquaviarioContainerDocumento2[] = {
    {"Chave", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"Serie", "string", kOptNil},
    {"TipoDocumento", "TipoDocumentoCTe", kOpt},
    {"UnidadeMedidaRateada", "TXSDecimal", kOpt},
};

// FerroviaEmitente and ResponsavelFaturamento share the type FerroviaResponsavel but answer
// different questions: who issues and who is billed. FerroviaEmitente comes before Ferrovias
// because upper-case letters sort before lower-case ones in ordinal order.
constexpr TMemberDecl kModalFerroviario2[] = {
    {"ChaveCTeFerroviaOrigem", "string", kOptNil},
    {"FerroviaEmitente", "FerroviaResponsavel", kOptNil},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", kOptNil, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "string", kOptNil},
    {"ResponsavelFaturamento", "FerroviaResponsavel", kOptNil},
    {"TipoTrafego", "TipoTrafego", kOpt},
    {"ValorFrete", "TXSDecimal", kOpt},
};

// Ferrovia is a Double, which represents whole numbers exactly up to 9,007,199,254,740,992 but
// cannot preserve leading zeros.
constexpr TMemberDecl kModalFerroviarioFerrovia2[] = {
    {"Ferrovia", "Double", kOpt},
};

// OpcaoSimNao carries kOptNil here, which allows a third state beside yes and no. ContribuinteICMS
// in CTeSubstituicao2 uses the same type with kOpt.
constexpr TMemberDecl kModalMultimodal2[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", kOptNil, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", kOptNil},
    {"NumeroCOTM", "string", kOptNil},
};

// Close to the waterway container but without NumeroContainer, and its Documentos array has its
// own item type.
constexpr TMemberDecl kModalMultimodalContainer2[] = {
    {"Container", "Integer", kOpt},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", kOptNil, "ModalMultimodalContainerDocumento"},
    {"Lacre1", "string", kOptNil},
    {"Lacre2", "string", kOptNil},
    {"Lacre3", "string", kOptNil},
};

// The member ResponsavelSeguro has the type TipoSeguro, while the type called ResponsavelSeguro
// belongs to the policy contract ApoliceSeguro2. Seguradora is also plain text here, not the
// Seguradora2 record.
constexpr TMemberDecl kSeguro2[] = {
    {"Apolice", "string", kOptNil},        {"Averbacao", "string", kOptNil},
    {"CNPJSeguradora", "string", kOptNil}, {"ResponsavelSeguro", "TipoSeguro", kOpt},
    {"Seguradora", "string", kOptNil},     {"Valor", "TXSDecimal", kOpt},
};

// An electronic document is identified by its access key alone, next to its issuer.
constexpr TMemberDecl kDocumentoAnterior2[] = {
    {"ChaveAcesso", "string", kOptNil},
    {"Emitente", "Pessoa2", kOptNil},
};

// A paper document has no access key, so number, series and issue date take its place. Its type is
// a string, not an enumeration.
constexpr TMemberDecl kDocumentoAnteriorPapel2[] = {
    {"DataEmissao", "TXSDateTime", kOpt},
    {"Emitente", "Pessoa2", kOptNil},
    {"Numero", "string", kOptNil},
    {"Serie", "string", kOptNil},
    {"TipoDocumentoTransportaAnteriorPapel", "string", kOptNil},
};

constexpr TMemberDecl kTokenCte2[] = {
    {"Token", "string", kOptNil},
};

// All rows share one namespace, so the contract name in the third column has to be unique within
// this table. ArrayOf types do not appear here, because this table lists only the records
// themselves.
constexpr TContractClass kClasses[] = {
    {"ModalRodoviario2", "ModalRodoviario", "ModalRodoviario", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalRodoviario2},
    {"ModalAereo2", "ModalAereo", "ModalAereo", "Dominio.ObjetosDeValor.Embarcador.CTe", kModalAereo2},
    {"ModalAereoManuseio2", "ModalAereoManuseio", "ModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalAereoManuseio2},
    {"ModalAquaviario2", "ModalAquaviario", "ModalAquaviario", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalAquaviario2},
    {"ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", "ModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalAquaviarioBalsa2},
    {"ModalAquaviarioContainer2", "ModalAquaviarioContainer", "ModalAquaviarioContainer",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalAquaviarioContainer2},
    {"ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", "ModalAquaviarioContainerDocumento",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalAquaviarioContainerDocumento2},
    {"ModalFerroviario2", "ModalFerroviario", "ModalFerroviario", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalFerroviario2},
    {"ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", "ModalFerroviarioFerrovia",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalFerroviarioFerrovia2},
    {"ModalMultimodal2", "ModalMultimodal", "ModalMultimodal", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalMultimodal2},
    {"ModalMultimodalContainer2", "ModalMultimodalContainer", "ModalMultimodalContainer",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalMultimodalContainer2},
    {"Seguro2", "Seguro", "Seguro", "Dominio.ObjetosDeValor.Embarcador.CTe", kSeguro2},
    {"DocumentoAnterior2", "DocumentoAnterior", "DocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kDocumentoAnterior2},
    {"DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", "DocumentoAnteriorPapel",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kDocumentoAnteriorPapel2},
    {"TokenCte2", "TokenCte", "TokenCte", "Dominio.ObjetosDeValor.Embarcador.CTe", kTokenCte2},
};

}  // namespace

std::span<const TContractClass> CTeModalTypes() { return kClasses; }
