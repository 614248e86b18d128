// CT-e service enumerations, array types, result wrappers and pages of its own (the shared
// ones are in fiscal_common_*.cpp). Values are written in XML as their names.
#include "freight_services/cte_tables.h"

namespace {

// The value lists from here to kTipoAverbacaoCTeValues are reached through kEnums, where each one
// is the last field of a row. A new list has no effect until a row there points to it, and it must
// be defined above kEnums to be named in it. The text is what goes into the XML, so respelling an
// entry changes the message and not just a label.
constexpr std::string_view kModeloNotaFiscalValues[] = {
    "NFModelo01Avulsa",
    "Produtor",
};

constexpr std::string_view kTipoOutroDocumentoValues[] = {
    "Declaracao",
    "Dutoviario",
    "Outros",
};

constexpr std::string_view kUnidadeDeMedidaCTeAereoValues[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};

// Not interchangeable with kTipoDocumentoAnulacaoValues, although both start with NFe: of the two,
// this one has NF and Outros, the other has CTe and CTouNF.
constexpr std::string_view kTipoDocumentoCTeValues[] = {
    "NFe",
    "NF",
    "Outros",
};

constexpr std::string_view kOpcaoSimNaoValues[] = {
    "Nao",
    "Sim",
    "Todos",
};

constexpr std::string_view kTipoDocumentoAnulacaoValues[] = {
    "NFe",
    "CTe",
    "CTouNF",
};

// Rejection has a different spelling from list to list: Rejeitado here, Rejeicao in
// kStatusCCeValues and kStatusAverbacaoCTeValues, Rejeitada in kSituacaoCTeSefazValues. A
// comparison by text has to use the spelling of the enumeration it is reading.
constexpr std::string_view kSituacaoDocumentoValues[] = {
    "NaoLocalizado",
    "Aprovado",
    "Rejeitado",
    "Inconsistente",
};

constexpr std::string_view kStatusCCeValues[] = {
    "EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao",
};

constexpr std::string_view kTipoCampoCCeValues[] = {
    "Texto", "Inteiro", "Decimal", "Selecao", "Data",
};

// EmAntamento is the literal text of the value and has to stay as it is spelled. EmFechamento and
// EmCancelamento are separate from Fechado and Cancelado, so a test for the finished state does
// not cover the one in progress.
constexpr std::string_view kSituacaoFaturaValues[] = {
    "EmAntamento",    "Fechado",           "Cancelado",           "Liquidado",          "EmFechamento",
    "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada",
};

constexpr std::string_view kStatusTituloValues[] = {
    "Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado",
};

constexpr std::string_view kResponsavelSeguroValues[] = {
    "Transportador",
    "Embarcador",
};

// Differs from kIntegradoraAverbacaoValues in the third entry alone. The two enumerations also
// live in different contract namespaces, so one list cannot replace the other.
constexpr std::string_view kSeguradoraAverbacaoValues[] = {
    "NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig",
};

// One outcome can be spread over several entries: EmCancelamento, AguardandoAssinaturaCancelamento
// and Cancelada are three values, and EmInutilizacao, AguardandoAssinaturaInutilizacao and
// Inutilizada follow the same pattern. Anulado and AnuladoGerencialmente are distinct too, so a
// check for one of them misses the other.
constexpr std::string_view kSituacaoCTeSefazValues[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
    "Rejeitada",
    "Pendente",
    "Enviada",
    "Inutilizada",
    "EmDigitacao",
    "EmCancelamento",
    "EmInutilizacao",
    "Anulado",
    "AguardandoAssinatura",
    "AguardandoAssinaturaCancelamento",
    "AguardandoAssinaturaInutilizacao",
    "AguardandoEmissaoEmail",
    "AguardandoNFSe",
    "ContingenciaFSDA",
    "AnuladoGerencialmente",
};

constexpr std::string_view kTipoCTEValues[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};

constexpr std::string_view kTipoModalValues[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};

constexpr std::string_view kTipoServicoValues[] = {
    "Normal",
    "SubContratacao",
    "Redespacho",
    "RedIntermediario",
    "ServVinculadoMultimodal",
    "TransporteDePessoas",
    "TransporteDeValores",
    "ExcessoDeBagagem",
};

// Nenhum takes index 0, which puts Producao at 1 and Homologacao at 2. An entry inserted above
// them would shift both.
constexpr std::string_view kTipoAmbienteValues[] = {
    "Nenhum",
    "Producao",
    "Homologacao",
};

constexpr std::string_view kTipoImpressaoValues[] = {
    "Retrato",
    "Paisagem",
};

// The number belongs to the name and is not the position: Im01 is at index 0, Im15 at index 14 and
// Im99 at index 15. Building the name from index plus one would give Im16 for the last entry,
// which is not in the list.
constexpr std::string_view kInformacaoManuseioValues[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99",
};

constexpr std::string_view kFerroviaResponsavelValues[] = {
    "FerroviaOrigem",
    "FerroviaDestino",
};

constexpr std::string_view kTipoTrafegoValues[] = {
    "Proprio",
    "Mutuo",
    "Rodoferroviario",
    "Rodoviario",
};

// The underscores in Emitente_CTE and Tomador_Servico are part of the XML text, so the entries
// cannot be brought into line with the style of the other lists.
constexpr std::string_view kTipoSeguroValues[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};

constexpr std::string_view kIntegradoraAverbacaoValues[] = {
    "NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig",
};

constexpr std::string_view kSituacaoAverbacaoFechamentoValues[] = {
    "Todas",
    "EmAberto",
    "EmFechamento",
    "Finalizada",
};

constexpr std::string_view kStatusAverbacaoCTeValues[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
};

constexpr std::string_view kTipoAverbacaoCTeValues[] = {
    "Autorizacao",
    "Cancelamento",
};

// Ties each type name to its contract namespace and its list of values. The namespace cannot be
// worked out from the name: SeguradoraAverbacao is under
// Dominio.ObjetosDeValor.Embarcador.Enumeradores, while IntegradoraAverbacao is under
// Dominio.Enumeradores. Check it for each new row instead of copying the one above.
constexpr TContractEnum kEnums[] = {
    {"ModeloNotaFiscal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModeloNotaFiscalValues},
    {"TipoOutroDocumento", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoOutroDocumentoValues},
    {"UnidadeDeMedidaCTeAereo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kUnidadeDeMedidaCTeAereoValues},
    {"TipoDocumentoCTe", "", "Dominio.Enumeradores", kTipoDocumentoCTeValues},
    {"OpcaoSimNao", "", "Dominio.Enumeradores", kOpcaoSimNaoValues},
    {"TipoDocumentoAnulacao", "", "Dominio.Enumeradores", kTipoDocumentoAnulacaoValues},
    {"SituacaoDocumento", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoDocumentoValues},
    {"StatusCCe", "", "Dominio.Enumeradores", kStatusCCeValues},
    {"TipoCampoCCe", "", "Dominio.Enumeradores", kTipoCampoCCeValues},
    {"SituacaoFatura", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoFaturaValues},
    {"StatusTitulo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kStatusTituloValues},
    {"ResponsavelSeguro", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kResponsavelSeguroValues},
    {"SeguradoraAverbacao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSeguradoraAverbacaoValues},
    {"SituacaoCTeSefaz", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoCTeSefazValues},
    {"TipoCTE", "", "Dominio.Enumeradores", kTipoCTEValues},
    {"TipoModal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoModalValues},
    {"TipoServico", "", "Dominio.Enumeradores", kTipoServicoValues},
    {"TipoAmbiente", "", "Dominio.Enumeradores", kTipoAmbienteValues},
    {"TipoImpressao", "", "Dominio.Enumeradores", kTipoImpressaoValues},
    {"InformacaoManuseio", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kInformacaoManuseioValues},
    {"FerroviaResponsavel", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kFerroviaResponsavelValues},
    {"TipoTrafego", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoTrafegoValues},
    {"TipoSeguro", "", "Dominio.Enumeradores", kTipoSeguroValues},
    {"IntegradoraAverbacao", "", "Dominio.Enumeradores", kIntegradoraAverbacaoValues},
    {"SituacaoAverbacaoFechamento", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kSituacaoAverbacaoFechamentoValues},
    {"StatusAverbacaoCTe", "", "Dominio.Enumeradores", kStatusAverbacaoCTeValues},
    {"TipoAverbacaoCTe", "", "Dominio.Enumeradores", kTipoAverbacaoCTeValues},
};

// The last field is the registered element type, whose numeric suffix tells apart types that share
// a contract name. ArrayOfCTe2 holds CTe3 in the Embarcador.CTe namespace and gives ArrayOfCTe as
// its second name, while the row registered as ArrayOfCTe holds CTe4 in WebService.CTe. Observacao
// and Motorista have the same kind of suffixed row, so choose by namespace and element type, not
// by the look of the name.
constexpr TContractArray kArrays[] = {
    {"ArrayOfCTeAnteriorNota", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota2"},
    {"ArrayOfPedido", "", "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido2"},
    {"ArrayOfCampoCCe", "", "Dominio.ObjetosDeValor.WebService.CTe", "CampoCCe2"},
    {"ArrayOfFaturas", "", "Dominio.ObjetosDeValor.WebService.CTe", "Faturas2"},
    {"ArrayOfContaContabil", "", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil2"},
    {"ArrayOfDocumentosCTe", "", "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe2"},
    {"ArrayOfCTeAnterior", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior2"},
    {"ArrayOfObservacao2", "ArrayOfObservacao", "Dominio.ObjetosDeValor.CTe", "Observacao4"},
    {"ArrayOfModalAquaviarioContainer", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer2"},
    {"ArrayOfDocumentoAnterior", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior2"},
    {"ArrayOfDocumentoAnteriorPapel", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel2"},
    {"ArrayOfNFe", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe2"},
    {"ArrayOfNotaFiscal", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal2"},
    {"ArrayOfObservacao", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao3"},
    {"ArrayOfOutroDocumento", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento2"},
    {"ArrayOfProdutoPerigoso", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso2"},
    {"ArrayOfQuantidadeCarga", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga2"},
    {"ArrayOfSeguro", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro2"},
    {"ArrayOfMotorista2", "ArrayOfMotorista", "Dominio.ObjetosDeValor", "Motorista3"},
    {"ArrayOfModalAereoManuseio", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio2"},
    {"ArrayOfModalAquaviarioBalsa", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa2"},
    {"ArrayOfModalAquaviarioContainerDocumento", "", "Dominio.ObjetosDeValor.Embarcador.CTe",
     "ModalAquaviarioContainerDocumento2"},
    {"ArrayOfModalFerroviarioFerrovia", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia2"},
    {"ArrayOfModalMultimodalContainer", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer2"},
    {"ArrayOfModalMultimodalContainerDocumento", "", "Dominio.ObjetosDeValor.Embarcador.CTe",
     "ModalMultimodalContainerDocumento2"},
    {"ArrayOfCTe2", "ArrayOfCTe", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe3"},
    {"ArrayOfSituacaoCTe", "", "Dominio.ObjetosDeValor.WebService.CTe", "SituacaoCTe2"},
    {"ArrayOfDadosAverbacao", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "DadosAverbacao2"},
    {"ArrayOfCTe", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTe4"},
    {"ArrayOfCTeComplementar", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar3"},
    {"ArrayOfCTeAverbacao", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAverbacao2"},
    {"ArrayOfCTeFatura", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeFatura2"},
    {"ArrayOfTitulo", "", "Dominio.ObjetosDeValor.WebService.CTe", "Titulo2"},
    {"ArrayOfTokenCte", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte2"},
};

// Each row gives the name used by kMethods, the same name without its final 2, and the type of the
// wrapped object. For BuscarCTes the chain is RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, then
// PaginacaoOfCTepIzbOyUQ2 in kPages, then ArrayOfCTe, then CTe4. The links are plain strings, so a
// typing slip in one still compiles. The two rows that wrap an array directly add a fifth field
// with the item name, such as SituacaoCTe for elements of type SituacaoCTe2.
constexpr TRetornoDecl kResults[] = {
    {"RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", "PaginacaoOfCTepIzbOyUQ2",
     kOptNil},
    {"RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU",
     "PaginacaoOfCTeComplementarpIzbOyUQ2", kOptNil},
    {"RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU",
     "PaginacaoOfCTeAverbacaopIzbOyUQ2", kOptNil},
    {"RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU",
     "PaginacaoOfCTeFaturapIzbOyUQ2", kOptNil},
    {"RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU",
     "PaginacaoOfTitulopIzbOyUQ2", kOptNil},
    {"RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", "PaginacaoOfint2", kOptNil},
    {"RetornoOfCTepIzbOyUQ2", "RetornoOfCTepIzbOyUQ", "CTe4", kOptNil},
    {"RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz", "CTe3", kOptNil},
    {"RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ", "DocumentosCTe2", kOptNil},
    {"RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ", "FaturasCTe2", kOptNil},
    {"RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", "ArrayOfSituacaoCTe", kOptNil,
     "SituacaoCTe"},
    {"RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", "ArrayOfDadosAverbacao",
     kOptNil, "DadosAverbacao"},
};

// The third field names the array that a page carries and the fourth the name of its items, which
// has no type suffix: ArrayOfCTe has CTe here although its element type is CTe4. PaginacaoOfint2
// carries bare integers, and its ArrayOfint is not a row of kArrays.
constexpr TPaginacaoDecl kPages[] = {
    {"PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", "ArrayOfCTe", "CTe"},
    {"PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ", "ArrayOfCTeComplementar",
     "CTeComplementar"},
    {"PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ", "ArrayOfCTeAverbacao", "CTeAverbacao"},
    {"PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", "ArrayOfCTeFatura", "CTeFatura"},
    {"PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", "ArrayOfTitulo", "Titulo"},
    {"PaginacaoOfint2", "PaginacaoOfint", "ArrayOfint", "int"},
};

}  // namespace

// The tables have internal linkage, so these four accessors are the way to reach them from other
// source files. Each span takes its length from the array, so a new row needs no count to be
// updated.
std::span<const TContractEnum> CTeEnums() { return kEnums; }
std::span<const TContractArray> CTeArrays() { return kArrays; }
std::span<const TRetornoDecl> CTeResults() { return kResults; }
// The spans point at static constexpr data: they stay valid for the whole run, nothing is copied
// or freed, and the order of static initialisation does not affect them.
std::span<const TPaginacaoDecl> CTePages() { return kPages; }
