// NF-e service enumerations, array types, result wrappers and pages of its own (the shared
// ones are in fiscal_common_*.cpp). Values are written in XML as their names.
#include "freight_services/nfe_tables.h"

namespace {

// Each entry is the exact text that goes into the XML, so changing a letter, even to tidy a
// spelling, changes what is sent and what is recognised on reading. Pedido2 holds this enumeration
// in its TipoDocumentoAverbacao member.
constexpr std::string_view kTipoDocumentoAverbacaoValues[] = {
    "Conhecimento",
    "OrdemServico",
};

constexpr std::string_view kTipoServicoCargaValues[] = {
    "Normal",      "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
    "SVMTerceiro", "Feeder",        "NaoInformado",
};

constexpr std::string_view kTipoOperacaoNotaFiscalValues[] = {
    "Entrada",
    "Saida",
};

constexpr std::string_view kTipoFilialValues[] = {
    "Filial",
    "Matriz",
    "Agencia",
};

// Used by Filiais2.Situacao, the state of a product at a branch. The branch record itself,
// Filial2, has only a Boolean Ativo and the TipoFilial enumeration.
constexpr std::string_view kSituacaoFilialValues[] = {
    "SemSitaucao",          "RecibidoDeMRDR",   "RequisitoDeCompra", "PrecoPadraoEstimado",     "ProntoTodosUsuarios",
    "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",     "DesativadoCriadoComErro",
};

constexpr std::string_view kUsoMaterialValues[] = {
    "Revenda",
    "ContinuacaoProcessamento",
    "Consumo",
    "Imobilizado",
};

// NotaFiscal4.ClassificacaoNFe is the one enumeration member of that contract marked kOptNil; the
// other three carry kOpt.
constexpr std::string_view kClassificacaoNFeValues[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM",
};

// A_Pagar keeps its underscore because the identifier is also the wire text. The member using this
// list is called ModalidadeFrete, so search by type name rather than by member name.
constexpr std::string_view kModalidadePagamentoFreteValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
    "NaoDefinido",
};

// These values are feminine (Cancelada), while StatusNfe below uses the masculine Cancelado. The
// two lists are not interchangeable, although both describe an NF-e.
constexpr std::string_view kSituacaoNFeSefazValues[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
};

constexpr std::string_view kTipoNotaFiscalIntegradaValues[] = {
    "Faturamento",
    "RemessaPallet",
};

// NotaFiscalChave2.Status takes this two-value list. A denied invoice has no value here; Denegada
// exists only in SituacaoNFeSefaz.
constexpr std::string_view kStatusNfeValues[] = {
    "Autorizado",
    "Cancelado",
};

// Shared by Canhoto2 and CanhotoAvulso2, so a change here reaches both stub contracts. The
// cancelled value is Cancelado, whereas the digitisation list below has Cancelada.
constexpr std::string_view kSituacaoCanhotoValues[] = {
    "Todas",          "Pendente",        "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista",
    "EnviadoCliente", "RecebidoCliente", "Cancelado",
};

// Tracks the scanned image separately from the stub: Canhoto2 carries both states side by side, so
// a stub can be RecebidoFisicamente while its image is still PendenteDigitalizacao.
constexpr std::string_view kSituacaoDigitalizacaoCanhotoValues[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada",
};

constexpr std::string_view kTipoCanhotoValues[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};

// This enumeration is itself the payload of a result wrapper in kResults, so
// SolicitarCancelamentoDoPedido answers with one of these four outcomes instead of a plain
// Boolean.
constexpr std::string_view kRetornoSolicitacaoCancelamentoValues[] = {
    "Cancelada",
    "EmCancelamento",
    "CancelamentoRejeitado",
    "AguardandoAprovacao",
};

// Binds each enumeration name to its namespace and its value list. Members refer to these names as
// strings, so the compiler does not notice a renamed row; search the member tables for the old
// name first. TipoDocumentoAverbacao is the only row under Dominio.Enumeradores, the others share
// the Embarcador namespace.
constexpr TContractEnum kEnums[] = {
    {"TipoDocumentoAverbacao", "", "Dominio.Enumeradores", kTipoDocumentoAverbacaoValues},
    {"TipoServicoCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoServicoCargaValues},
    {"TipoOperacaoNotaFiscal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoOperacaoNotaFiscalValues},
    {"TipoFilial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoFilialValues},
    {"SituacaoFilial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoFilialValues},
    {"UsoMaterial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kUsoMaterialValues},
    {"ClassificacaoNFe", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kClassificacaoNFeValues},
    {"ModalidadePagamentoFrete", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModalidadePagamentoFreteValues},
    {"SituacaoNFeSefaz", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoNFeSefazValues},
    {"TipoNotaFiscalIntegrada", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoNotaFiscalIntegradaValues},
    {"StatusNfe", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kStatusNfeValues},
    {"SituacaoCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoCanhotoValues},
    {"SituacaoDigitalizacaoCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kSituacaoDigitalizacaoCanhotoValues},
    {"TipoCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCanhotoValues},
    {"RetornoSolicitacaoCancelamento", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kRetornoSolicitacaoCancelamentoValues},
};

// Ties an array type to its item class. Two arrays would both be called ArrayOfNotaFiscal: the
// WebService.Carga one holds NotaFiscal3 and is registered as ArrayOfNotaFiscal2 with the plain
// name in its second column, while the Embarcador.NFe one holds NotaFiscal4 and keeps the plain
// name. Swapping them would still compile but would give the items the wrong members.
constexpr TContractArray kArrays[] = {
    {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal3"},
    {"ArrayOfCargaPedidoProduto", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto2"},
    {"ArrayOfProduto", "", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto2"},
    {"ArrayOfTransbordo", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo2"},
    {"ArrayOfFiliais", "", "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais2"},
    {"ArrayOfOrganizacao", "", "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao2"},
    {"ArrayOfProdutoDivisaoCapacidade", "", "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade2"},
    {"ArrayOfLote", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote2"},
    {"ArrayOfVolume", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume2"},
    {"ArrayOfProtocolos", "", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos4"},
    {"ArrayOfNotaFiscal", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal4"},
    {"ArrayOfCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto2"},
    {"ArrayOfCanhotoAvulso", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoAvulso2"},
    {"ArrayOfDadosNotaFiscal", "", "Dominio.ObjetosDeValor.WebService.NFe", "DadosNotaFiscal2"},
    {"ArrayOfTokenNF", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF2"},
    {"ArrayOfNotaFiscalChave", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave2"},
};

// Wrappers whose payload is a class or a page are marked kOptNil, and the two with an Integer or
// enumeration payload kOpt. The suffixes such as 6G1AQy_Sx belong to the names and must be copied
// exactly, since kMethods refers to these rows by the first column.
constexpr TRetornoDecl kResults[] = {
    {"RetornoOfint2", "RetornoOfint", "Integer", kOpt},
    {"RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", "CanhotoNotaFiscal2", kOptNil},
    {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
     "RetornoSolicitacaoCancelamento", kOpt},
    {"RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
     "PaginacaoOfNotaFiscal6G1AQy_Sx2", kOptNil},
    {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
     "PaginacaoOfProtocolosVQbIXuKl2", kOptNil},
    {"RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU",
     "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", kOptNil},
    {"RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU",
     "PaginacaoOfCanhoto6G1AQy_Sx2", kOptNil},
    {"RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU",
     "PaginacaoOfDadosNotaFiscalgj5B5PAD2", kOptNil},
};

// The middle link of a paged answer. BuscarCanhotosNotasFiscaisDigitalizados, for example, returns
// RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, which wraps PaginacaoOfCanhoto6G1AQy_Sx2, which
// holds ArrayOfCanhoto, whose items are Canhoto2 written as Canhoto. A new paged type therefore
// needs a row in kResults, kPages and kArrays.
constexpr TPaginacaoDecl kPages[] = {
    {"PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", "ArrayOfProtocolos", "Protocolos"},
    {"PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx", "ArrayOfNotaFiscal", "NotaFiscal"},
    {"PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", "ArrayOfCanhoto", "Canhoto"},
    {"PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", "ArrayOfCanhotoAvulso",
     "CanhotoAvulso"},
    {"PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD", "ArrayOfDadosNotaFiscal",
     "DadosNotaFiscal"},
};

}  // namespace

// The spans view constexpr arrays with static storage, so they stay valid for the whole run, need
// no freeing and can be read even during static initialisation of other units. Their length
// follows the array, so adding a row needs no count to be updated.
std::span<const TContractEnum> NFeEnums() { return kEnums; }
std::span<const TContractArray> NFeArrays() { return kArrays; }
std::span<const TRetornoDecl> NFeResults() { return kResults; }
std::span<const TPaginacaoDecl> NFePages() { return kPages; }
