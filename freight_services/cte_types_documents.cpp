// CT-e service data contracts of what a CT-e carries: transported documents, instalment,
// cargo, dangerous goods and observations, and the modal, driver and merchant data.
#include "freight_services/cte_tables.h"

namespace {

// Describes the documents, cargo, dangerous goods, sea voyage data and drivers of a CT-e as
// constant member tables, which kClasses names and CTeDocumentTypes returns. A member table has no
// effect on the result until a kClasses row refers to it, and it must be declared above that row.
// Similar document records are kept as separate tables with no shared base, so a common member
// such as PINSuframa is repeated in each and has to be changed in each. Strings and nested records
// carry kOptNil, while numbers and dates may carry either flag.
constexpr TMemberDecl kDocumentosCTe2[] = {
    {"ChaveNFe", "string", kOptNil},
    {"CodigoProduto", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"NCMPredominante", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"NumeroCanhoto", "string", kOptNil},
    {"NumeroControleCliente", "string", kOptNil},
    {"NumeroReferenciaEDI", "string", kOptNil},
    {"PINSuframa", "string", kOptNil},
    {"Serie", "string", kOptNil},
    {"XML", "string", kOptNil},
};

// Read the pairs left to right, then down, to follow the ordinal name order. Numero is an Integer
// here but a string in DocumentosCTe2, NotaFiscal2 and OutroDocumento2, so a value moved between
// them needs conversion. Protocolo is a string here, although several other CT-e records declare
// it as an Integer.
constexpr TMemberDecl kNFe2[] = {
    {"CFOP", "string", kOptNil},           {"Chave", "string", kOptNil},
    {"DataEmissao", "TXSDateTime", kOpt},  {"NCMPredominante", "string", kOptNil},
    {"Numero", "Integer", kOpt},           {"NumeroControleCliente", "string", kOptNil},
    {"NumeroPedido", "string", kOptNil},   {"NumeroReferenciaEDI", "string", kOptNil},
    {"NumeroRomaneio", "string", kOptNil}, {"PINSuframa", "string", kOptNil},
    {"Peso", "TXSDecimal", kOpt},          {"PesoCubado", "TXSDecimal", kOpt},
    {"Protocolo", "string", kOptNil},      {"Transportador", "Empresa2", kOptNil},
    {"Valor", "TXSDecimal", kOpt},         {"Volumes", "TXSDecimal", kOpt},
};

// ICMS amounts come in base and value pairs, once for the tax itself and once with the ST suffix
// for tax substitution. This record has no access key member, so a note is identified by fields
// such as Numero, Serie and DataEmissao.
constexpr TMemberDecl kNotaFiscal2[] = {
    {"BaseCalculoICMS", "TXSDecimal", kOpt},
    {"BaseCalculoICMSST", "TXSDecimal", kOpt},
    {"CFOP", "string", kOptNil},
    {"DataEmissao", "TXSDateTime", kOpt},
    {"ModeloNotaFiscal", "ModeloNotaFiscal", kOpt},
    {"NCMPredominante", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"NumeroControleCliente", "string", kOptNil},
    {"NumeroReferenciaEDI", "string", kOptNil},
    {"PIN", "string", kOptNil},
    {"PINSuframa", "string", kOptNil},
    {"Peso", "TXSDecimal", kOpt},
    {"Serie", "string", kOptNil},
    {"Valor", "TXSDecimal", kOpt},
    {"ValorICMS", "TXSDecimal", kOpt},
    {"ValorICMSST", "TXSDecimal", kOpt},
    {"ValorProdutos", "TXSDecimal", kOpt},
};

// For documents that are not invoices: Tipo and Descricao say what the document is, and there is
// neither an access key nor a series member.
constexpr TMemberDecl kOutroDocumento2[] = {
    {"CFOP", "string", kOptNil},
    {"DataEmissao", "TXSDateTime", kOpt},
    {"Descricao", "string", kOptNil},
    {"NCMPredominante", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"NumeroControleCliente", "string", kOptNil},
    {"NumeroReferenciaEDI", "string", kOptNil},
    {"PINSuframa", "string", kOptNil},
    {"Peso", "TXSDecimal", kOpt},
    {"Tipo", "TipoOutroDocumento", kOpt},
    {"Valor", "TXSDecimal", kOpt},
};

// One instalment: Parcela is its number, so several instalments take several of these records.
constexpr TMemberDecl kDuplicata2[] = {
    {"DataDuplicata", "TXSDateTime", kOpt},
    {"Parcela", "Integer", kOpt},
    {"ValorDuplicata", "TXSDecimal", kOpt},
};

// Two separate amounts are declared: ValorTotalCarga for the cargo and ValorCargaAverbacao for the
// insurance endorsement. Container is a string here, whereas the container records of the modal
// tables declare a member of that name as an Integer.
constexpr TMemberDecl kInformacaoCarga2[] = {
    {"CaracteristicaServico", "string", kOptNil},
    {"CaracteristicaTransporte", "string", kOptNil},
    {"Container", "string", kOptNil},
    {"DataEntregaContainer", "TXSDateTime", kOpt},
    {"NumeroLacreContainer", "string", kOptNil},
    {"OutrasCaracteristicas", "string", kOptNil},
    {"ProdutoPredominante", "string", kOptNil},
    {"ValorCargaAverbacao", "TXSDecimal", kOpt},
    {"ValorTotalCarga", "TXSDecimal", kOpt},
};

// The unit appears twice under similar names. Unidade has the type UnidadeMedida2 with kOpt, while
// UnidadeMedida has the type UnidadeMedida3, the code and description record declared next, with
// kOptNil. Swapping the two type names would change the shape of both members.
constexpr TMemberDecl kQuantidadeCarga2[] = {
    {"Medida", "string", kOptNil},
    {"Quantidade", "TXSDecimal", kOpt},
    {"Unidade", "UnidadeMedida2", kOpt},
    {"UnidadeMedida", "UnidadeMedida3", kOptNil},
};

constexpr TMemberDecl kUnidadeMedida3[] = {
    {"Codigo", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
};

// Quantidade is free text, while QuantidadeTotal is a decimal that can be nil, so only the latter
// suits arithmetic. NumeroONU is an Integer and drops leading zeros: UN 0336 is held as 336 and
// has to be padded to four digits for display.
constexpr TMemberDecl kProdutoPerigoso2[] = {
    {"ClasseRisco", "string", kOptNil},
    {"Grupo", "string", kOptNil},
    {"NomeApropriado", "string", kOptNil},
    {"NumeroONU", "Integer", kOpt},
    {"PontoFulgor", "string", kOptNil},
    {"Quantidade", "string", kOptNil},
    {"QuantidadeTotal", "TXSDecimal", kOptNil},
    {"UnidadeDeMedida", "UnidadeDeMedidaCTeAereo", kOptNil},
    {"Volumes", "string", kOptNil},
};

// A name and text pair: Campo labels the observation and Texto holds its content.
constexpr TMemberDecl kObservacao3[] = {
    {"Campo", "string", kOptNil},
    {"Texto", "string", kOptNil},
};

// Each port and terminal appears twice, as an Integer member and as a string documentation code.
// The five ports of call are spelled out as words and sorted by name, so they run Cinco, Dois,
// Quatro, Tres, Um, that is 5, 2, 4, 3, 1. Code that needs the route order must pick them by name,
// not by row position. Viagem is an Integer here, but a nested Viagem2 record in the invoice
// contracts.
constexpr TMemberDecl kInformacaoModal2[] = {
    {"CodigoDocumentacaoPortoDestino", "string", kOptNil},
    {"CodigoDocumentacaoPortoOrigem", "string", kOptNil},
    {"CodigoDocumentacaoPortoPassagemCinco", "string", kOptNil},
    {"CodigoDocumentacaoPortoPassagemDois", "string", kOptNil},
    {"CodigoDocumentacaoPortoPassagemQuatro", "string", kOptNil},
    {"CodigoDocumentacaoPortoPassagemTres", "string", kOptNil},
    {"CodigoDocumentacaoPortoPassagemUm", "string", kOptNil},
    {"CodigoDocumentacaoTerminalDestino", "string", kOptNil},
    {"CodigoDocumentacaoTerminalOrigem", "string", kOptNil},
    {"DescricaoCarrier", "string", kOptNil},
    {"DescricaoViagem", "string", kOptNil},
    {"NumeroBooking", "string", kOptNil},
    {"NumeroControle", "string", kOptNil},
    {"OcorreuSinistroAvaria", "Boolean", kOpt},
    {"PortoDestino", "Integer", kOpt},
    {"PortoOrigem", "Integer", kOpt},
    {"PortoPassagemCinco", "Integer", kOpt},
    {"PortoPassagemDois", "Integer", kOpt},
    {"PortoPassagemQuatro", "Integer", kOpt},
    {"PortoPassagemTres", "Integer", kOpt},
    {"PortoPassagemUm", "Integer", kOpt},
    {"TerminalDestino", "Integer", kOpt},
    {"TerminalOrigem", "Integer", kOpt},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", kOpt},
    {"Viagem", "Integer", kOpt},
};

// Even the dates and the tariff carry kOptNil here, so a missing value can be told apart from a
// zero tariff.
constexpr TMemberDecl kModalDutoviario2[] = {
    {"DataFimPrestacaoServico", "TXSDateTime", kOptNil},
    {"DataInicioPrestacaoServico", "TXSDateTime", kOptNil},
    {"ValorTarifa", "TXSDecimal", kOptNil},
};

// Item of the Documentos array in ModalMultimodalContainer2, whose own table is in
// cte_types_modals.cpp. Its rows match those of kModalAquaviarioContainerDocumento2 one for one,
// but the two stay separate types because their contract names differ.
constexpr TMemberDecl kModalMultimodalContainerDocumento2[] = {
    {"Chave", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"Serie", "string", kOptNil},
    {"TipoDocumento", "TipoDocumentoCTe", kOpt},
    {"UnidadeMedidaRateada", "TXSDecimal", kOpt},
};

// ChaveCte is written with a lower-case "te", unlike ChaveCTe in other records. XML names are case
// sensitive, so the two spellings are not interchangeable.
constexpr TMemberDecl kDadosDoMercante2[] = {
    {"ChaveCte", "string", kOptNil},
    {"NumeroCe", "string", kOptNil},
    {"NumeroManifesto", "string", kOptNil},
    {"NumeroManifestoTransbordo", "string", kOptNil},
};

// CPF is a string, which keeps the leading zeros of an eleven-digit number. Codigo is a separate
// Integer.
constexpr TMemberDecl kMotorista3[] = {
    {"Ativo", "Boolean", kOpt},   {"CPF", "string", kOptNil},  {"Codigo", "Integer", kOpt},
    {"Excluir", "Boolean", kOpt}, {"Nome", "string", kOptNil},
};

// The first column is a unique name within this table, and its digit need not be 2: UnidadeMedida3
// still has the contract name UnidadeMedida. Most rows use the Embarcador.CTe namespace, but
// DocumentosCTe and DadosDoMercante use WebService.CTe, and Motorista sits directly in
// Dominio.ObjetosDeValor.
constexpr TContractClass kClasses[] = {
    {"DocumentosCTe2", "DocumentosCTe", "DocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe", kDocumentosCTe2},
    {"NFe2", "NFe", "NFe", "Dominio.ObjetosDeValor.Embarcador.CTe", kNFe2},
    {"NotaFiscal2", "NotaFiscal", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", kNotaFiscal2},
    {"OutroDocumento2", "OutroDocumento", "OutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", kOutroDocumento2},
    {"Duplicata2", "Duplicata", "Duplicata", "Dominio.ObjetosDeValor.Embarcador.CTe", kDuplicata2},
    {"InformacaoCarga2", "InformacaoCarga", "InformacaoCarga", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kInformacaoCarga2},
    {"QuantidadeCarga2", "QuantidadeCarga", "QuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kQuantidadeCarga2},
    {"UnidadeMedida3", "UnidadeMedida", "UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe", kUnidadeMedida3},
    {"ProdutoPerigoso2", "ProdutoPerigoso", "ProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kProdutoPerigoso2},
    {"Observacao3", "Observacao", "Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe", kObservacao3},
    {"InformacaoModal2", "InformacaoModal", "InformacaoModal", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kInformacaoModal2},
    {"ModalDutoviario2", "ModalDutoviario", "ModalDutoviario", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalDutoviario2},
    {"ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalMultimodalContainerDocumento2},
    {"DadosDoMercante2", "DadosDoMercante", "DadosDoMercante", "Dominio.ObjetosDeValor.WebService.CTe",
     kDadosDoMercante2},
    {"Motorista3", "Motorista", "Motorista", "Dominio.ObjetosDeValor", kMotorista3},
};

}  // namespace

// Rows come back in table order, which follows the order of the member tables above and is not
// alphabetical.
std::span<const TContractClass> CTeDocumentTypes() { return kClasses; }
