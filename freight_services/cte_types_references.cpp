// CT-e service data contracts that tie a CT-e to others (previous, complementary, annulled,
// substituted), its status, correction letters and the records that carry whole CT-e.
#include "freight_services/cte_tables.h"

namespace {

// Describes how one CT-e refers to another, along with status, correction letter and endorsement
// records, as constant tables returned by CTeReferenceTypes. Some records identify the other
// document by its key string or protocol number, while others nest a complete CT-e record, and the
// nested type varies: CTe4 in CTeComplementar3, CTe3 in DadosAverbacao2 and ArrayOfCTe2 in
// DadosCTes2. These suffixes name distinct types and must not be unified by analogy. Two records
// here share one contract name and are told apart by namespace.
constexpr TMemberDecl kCTeAnterior2[] = {
    {"CNPJCPF", "string", kOptNil},
    {"ChaveCTe", "string", kOptNil},
    {"DataHoraEmissao", "string", kOptNil},
    {"IERG", "string", kOptNil},
    {"Notas", "ArrayOfCTeAnteriorNota", kOptNil, "CTeAnteriorNota"},
    {"Numero", "Integer", kOpt},
    {"PesoTotal", "TXSDecimal", kOpt},
    {"Serie", "string", kOptNil},
    {"TipoDocumento", "string", kOptNil},
    {"ValorMercadoria", "TXSDecimal", kOpt},
    {"ValorTotal", "TXSDecimal", kOpt},
};

// Item of the Notas array above. The EDI reference is called ReferenciaEDI here, but
// NumeroReferenciaEDI in the document contracts.
constexpr TMemberDecl kCTeAnteriorNota2[] = {
    {"ChaveNFe", "string", kOptNil}, {"CodigoProduto", "string", kOptNil}, {"NCMPredominante", "string", kOptNil},
    {"Numero", "string", kOptNil},   {"PINSuframa", "string", kOptNil},    {"ReferenciaEDI", "string", kOptNil},
    {"Serie", "string", kOptNil},
};

// Protocolo belongs to the occurrence itself and ProtocoloCarga to the load it concerns. The
// record is nested in CTeComplementar3, and Pedidos lists orders as the small Pedido2 records
// below.
constexpr TMemberDecl kOcorrencia2[] = {
    {"CPFResponsavel", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"NomeResponsavel", "string", kOptNil},
    {"NumeroCargaEmbarcador", "string", kOptNil},
    {"NumeroOcorrencia", "Integer", kOpt},
    {"Pedidos", "ArrayOfPedido", kOptNil, "Pedido"},
    {"Protocolo", "Integer", kOpt},
    {"ProtocoloCarga", "Integer", kOpt},
};

constexpr TMemberDecl kPedido2[] = {
    {"NumeroEmbarcador", "string", kOptNil},
    {"Protocolo", "Integer", kOpt},
};

// Holds just the key of the CT-e being complemented. It is a different contract from
// CTeComplementar3 further down, which carries the complementary CT-e itself.
constexpr TMemberDecl kCTeComplementar4[] = {
    {"ChaveCTeComplementado", "string", kOptNil},
};

constexpr TMemberDecl kCTeAnulacao2[] = {
    {"ChaveCTeAnulado", "string", kOptNil},
    {"DataAnulacao", "TXSDateTime", kOpt},
};

// Two keys sit side by side: ChaveCTeSubstituido names the CT-e being replaced, while Chave goes
// with the number, series and value of the other document. Emitente is a Double here, not the
// nested Pessoa2 record used by the previous document contracts.
constexpr TMemberDecl kCTeSubstituicao2[] = {
    {"Chave", "string", kOptNil},
    {"ChaveCTeSubstituido", "string", kOptNil},
    {"ContribuinteICMS", "OpcaoSimNao", kOpt},
    {"DataEmissao", "TXSDateTime", kOpt},
    {"Emitente", "Double", kOpt},
    {"ModeloDocumentoFiscal", "Integer", kOpt},
    {"Numero", "string", kOptNil},
    {"Serie", "string", kOptNil},
    {"Subserie", "string", kOptNil},
    {"Tipo", "TipoDocumentoAnulacao", kOpt},
    {"Valor", "TXSDecimal", kOpt},
};

constexpr TMemberDecl kRequestAnulacaoGerencial2[] = {
    {"ChaveCte", "string", kOptNil},
    {"Motivo", "string", kOptNil},
    {"ProtocoloCarga", "Integer", kOpt},
};

// Returns both identifiers, the key string and the Integer protocol, so a caller can match the
// status by whichever one it stores.
constexpr TMemberDecl kSituacaoCTe2[] = {
    {"ChaveCTe", "string", kOptNil},
    {"ProtocoloCTe", "Integer", kOpt},
    {"SituacaoDocumento", "SituacaoDocumento", kOpt},
};

// CampoCCe is an array in spite of its singular name, with one item for each corrected field. Both
// dates carry kOptNil, so a letter that has no SEFAZ reply yet can leave DataRetornoSefaz nil.
// Protocolo is a string, unlike the Integer protocol in SituacaoCTe2.
constexpr TMemberDecl kCCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", kOptNil, "CampoCCe"},
    {"ChaveCTe", "string", kOptNil},
    {"CodigoErroSefaz", "Integer", kOpt},
    {"CodigoIntegrador", "Integer", kOpt},
    {"DataEmissao", "TXSDateTime", kOptNil},
    {"DataRetornoSefaz", "TXSDateTime", kOptNil},
    {"Log", "string", kOptNil},
    {"MensagemRetornoSefaz", "string", kOptNil},
    {"NumeroSequencialEvento", "Integer", kOpt},
    {"Protocolo", "string", kOptNil},
    {"Status", "StatusCCe", kOpt},
};

// Carries the same array as CCe2 without the status and reply members, so a change to the item
// type affects both records.
constexpr TMemberDecl kCamposCCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", kOptNil, "CampoCCe"},
};

// The new value is always text in ValorAlterado. TipoCampo and the three size members describe how
// to read it: total characters, and digits before and after the decimal point. For a repeating
// group, NumeroItemAlterado says which item changes.
constexpr TMemberDecl kCampoCCe2[] = {
    {"Descricao", "string", kOptNil},        {"GrupoCampo", "string", kOptNil},
    {"IndicadorRepeticao", "Boolean", kOpt}, {"NomeCampo", "string", kOptNil},
    {"NumeroItemAlterado", "Integer", kOpt}, {"QuantidadeCaracteres", "Integer", kOpt},
    {"QuantidadeDecimais", "Integer", kOpt}, {"QuantidadeInteiros", "Integer", kOpt},
    {"TipoCampo", "TipoCampoCCe", kOpt},     {"ValorAlterado", "string", kOptNil},
};

// The item name is CTe although the array type is ArrayOfCTe2: the suffix belongs to the type name
// and not to the element.
constexpr TMemberDecl kDadosCTes2[] = {
    {"ListaCte", "ArrayOfCTe2", kOptNil, "CTe"},
    {"ProtocoloDaCarga", "Integer", kOpt},
};

constexpr TMemberDecl kCTeComplementar3[] = {
    {"CTe", "CTe4", kOptNil},
    {"Ocorrencia", "Ocorrencia2", kOptNil},
    {"ProtocoloCTeComplementado", "Integer", kOpt},
};

// The policy is nested as ApoliceSeguro2 from the billing contracts. Percentual carries kOptNil,
// while Adicional, Desconto and IOF carry kOpt, so only the percentage can be nil among them.
// tentativasIntegracao comes last because a lower-case initial sorts after every upper-case one in
// ordinal order; moving it up among the T names would break the row order.
constexpr TMemberDecl kDadosAverbacao2[] = {
    {"Adicional", "TXSDecimal", kOpt},
    {"ApoliceSeguroAverbacao", "ApoliceSeguro2", kOptNil},
    {"Averbacao", "string", kOptNil},
    {"CTe", "CTe3", kOptNil},
    {"ChaveCTe", "string", kOptNil},
    {"ChaveNFe", "string", kOptNil},
    {"CodigoIntegracao", "Integer", kOpt},
    {"CodigoRetorno", "string", kOptNil},
    {"DataRetorno", "TXSDateTime", kOptNil},
    {"Desconto", "TXSDecimal", kOpt},
    {"Forma", "FormaAverbacaoCTE", kOpt},
    {"IOF", "TXSDecimal", kOpt},
    {"MensagemRetorno", "string", kOptNil},
    {"NumeroCarga", "string", kOptNil},
    {"NumeroOS", "string", kOptNil},
    {"NummeroBooking", "string", kOptNil},
    {"Percentual", "TXSDecimal", kOptNil},
    {"Protocolo", "string", kOptNil},
    {"SeguradoraAverbacao", "IntegradoraAverbacao", kOpt},
    {"SituacaoFechamento", "SituacaoAverbacaoFechamento", kOpt},
    {"Status", "StatusAverbacaoCTe", kOpt},
    {"Tipo", "TipoAverbacaoCTe", kOpt},
    {"tentativasIntegracao", "Integer", kOpt},
};

constexpr TContractClass kClasses[] = {
    {"CTeAnterior2", "CTeAnterior", "CTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", kCTeAnterior2},
    {"CTeAnteriorNota2", "CTeAnteriorNota", "CTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe",
     kCTeAnteriorNota2},
    {"Ocorrencia2", "Ocorrencia", "Ocorrencia", "Dominio.ObjetosDeValor.WebService.Ocorrencia", kOcorrencia2},
    {"Pedido2", "Pedido", "Pedido", "Dominio.ObjetosDeValor.WebService.Ocorrencia", kPedido2},
    {"CTeComplementar4", "CTeComplementar2", "CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kCTeComplementar4},
    {"CTeAnulacao2", "CTeAnulacao", "CTeAnulacao", "Dominio.ObjetosDeValor.Embarcador.CTe", kCTeAnulacao2},
    {"CTeSubstituicao2", "CTeSubstituicao", "CTeSubstituicao", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kCTeSubstituicao2},
    {"RequestAnulacaoGerencial2", "RequestAnulacaoGerencial", "RequestAnulacaoGerencial",
     "Dominio.ObjetosDeValor.WebService.CTe", kRequestAnulacaoGerencial2},
    {"SituacaoCTe2", "SituacaoCTe", "SituacaoCTe", "Dominio.ObjetosDeValor.WebService.CTe", kSituacaoCTe2},
    {"CCe2", "CCe", "CCe", "Dominio.ObjetosDeValor.WebService.CTe", kCCe2},
    {"CamposCCe2", "CamposCCe", "CamposCCe", "Dominio.ObjetosDeValor.WebService.CTe", kCamposCCe2},
    {"CampoCCe2", "CampoCCe", "CampoCCe", "Dominio.ObjetosDeValor.WebService.CTe", kCampoCCe2},
    {"DadosCTes2", "DadosCTes", "DadosCTes", "Dominio.ObjetosDeValor.WebService.CTe", kDadosCTes2},
    {"CTeComplementar3", "CTeComplementar", "CTeComplementar", "Dominio.ObjetosDeValor.WebService.CTe",
     kCTeComplementar3},
    {"DadosAverbacao2", "DadosAverbacao", "DadosAverbacao", "Dominio.ObjetosDeValor.Embarcador.CTe", kDadosAverbacao2},
};

}  // namespace

// Hands out this file's own kClasses; the unnamed namespace keeps it apart from the tables of the
// same name in the sibling files.
std::span<const TContractClass> CTeReferenceTypes() { return kClasses; }
