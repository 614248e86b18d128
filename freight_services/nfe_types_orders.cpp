// NF-e service data contracts of a shipper's order: the order, its invoices in their load
// form, products, branches, accounts, product lines, endorsement, transhipments and proposal.
#include "freight_services/nfe_tables.h"

namespace {

// The whole order, sent as one object by IntegrarNotaFiscalPorPedido. Several members look alike
// but differ in type: NotasFiscais uses ArrayOfNotaFiscal2 and so holds NotaFiscal3 items,
// Produtos holds CargaPedidoProduto2 while ProdutosPedido holds Produto2, and
// TransportadoraEmitente is an Empresa4 while TransportadoraEmitentePedido is an Empresa3.
// ExecaoCap is the only Boolean, and TipoServicoCarga the only enumeration, marked kOptNil;
// copying kOpt from a neighbouring row would change how a nil value is declared.
constexpr TMemberDecl kPedido2[] = {
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", kOptNil, "string"},
    {"CargaRefrigeradaPrecisaEnergia", "Boolean", kOpt},
    {"CentroCusto", "CentroCusto2", kOptNil},
    {"CodigoBooking", "Integer", kOpt},
    {"CodigoOrdemServico", "Integer", kOpt},
    {"Container", "Container2", kOptNil},
    {"ContainerADefinir", "Boolean", kOpt},
    {"ContemCargaPerigosa", "Boolean", kOpt},
    {"ContemCargaRefrigerada", "Boolean", kOpt},
    {"CubagemTotal", "TXSDecimal", kOpt},
    {"DataFinalCarregamento", "string", kOptNil},
    {"DataInicioCarregamento", "string", kOptNil},
    {"DataPrevisaoEntrega", "string", kOptNil},
    {"DescricaoCarrierNavioViagem", "string", kOptNil},
    {"DescricaoTipoPropostaFeeder", "string", kOptNil},
    {"Destinatario", "Pessoa2", kOptNil},
    {"Destino", "Endereco2", kOptNil},
    {"Embarcador", "Pessoa2", kOptNil},
    {"EmpresaResponsavel", "Empresa4", kOptNil},
    {"ExecaoCap", "Boolean", kOptNil},
    {"Expedidor", "Pessoa2", kOptNil},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", kOpt},
    {"NecessitaAverbacao", "Boolean", kOpt},
    {"NotasFiscais", "ArrayOfNotaFiscal2", kOptNil, "NotaFiscal"},
    {"NumeroBL", "string", kOptNil},
    {"NumeroBooking", "string", kOptNil},
    {"NumeroLacre1", "string", kOptNil},
    {"NumeroLacre2", "string", kOptNil},
    {"NumeroLacre3", "string", kOptNil},
    {"NumeroOrdemServico", "string", kOptNil},
    {"NumeroPedido", "string", kOptNil},
    {"NumeroPedidoEmbarcador", "string", kOptNil},
    {"Observacao", "string", kOptNil},
    {"ObservacaoLocalEntrega", "string", kOptNil},
    {"ObservacaoProposta", "string", kOptNil},
    {"Ordem", "string", kOptNil},
    {"Origem", "Endereco2", kOptNil},
    {"PalletAgrupamento", "string", kOptNil},
    {"PedidoCancelado", "Boolean", kOpt},
    {"PercentualADValorem", "TXSDecimal", kOpt},
    {"PesoBruto", "TXSDecimal", kOpt},
    {"PortoDestino", "Porto2", kOptNil},
    {"PortoOrigem", "Porto2", kOptNil},
    {"PossuiCTe", "Boolean", kOpt},
    {"PossuiNFS", "Boolean", kOpt},
    {"PossuiNFSManual", "Boolean", kOpt},
    {"Produtos", "ArrayOfCargaPedidoProduto", kOptNil, "CargaPedidoProduto"},
    {"ProdutosPedido", "ArrayOfProduto", kOptNil, "Produto"},
    {"PropostaComercial", "PropostaComercial2", kOptNil},
    {"Protocolo", "Integer", kOpt},
    {"ProvedorOS", "Pessoa2", kOptNil},
    {"QuantidadeConhecimentosTaxaDocumentacao", "Integer", kOpt},
    {"QuantidadeContainerBooking", "Integer", kOpt},
    {"QuantidadeTipoContainerReserva", "Integer", kOpt},
    {"QuantidadeVolumes", "Integer", kOpt},
    {"RealizarCobrancaTaxaDocumentacao", "Boolean", kOpt},
    {"Recebedor", "Pessoa2", kOptNil},
    {"Remetente", "Pessoa2", kOptNil},
    {"TaraContainer", "Integer", kOpt},
    {"Temperatura", "string", kOptNil},
    {"TemperaturaObservacao", "string", kOptNil},
    {"TerminalPortoDestino", "TerminalPorto2", kOptNil},
    {"TerminalPortoOrigem", "TerminalPorto2", kOptNil},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", kOptNil},
    {"TipoContainerReserva", "TipoContainer2", kOptNil},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", kOpt},
    {"TipoOperacao", "TipoOperacao2", kOptNil},
    {"TipoPagamento", "TipoPagamento", kOpt},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", kOpt},
    {"TipoRateio", "TipoEmissaoCTeDocumentos", kOpt},
    {"TipoServicoCarga", "TipoServicoCarga", kOptNil},
    {"TipoTomador", "TipoTomador", kOpt},
    {"Tomador", "Pessoa2", kOptNil},
    {"Transbordo", "ArrayOfTransbordo", kOptNil, "Transbordo"},
    {"TransportadoraEmitente", "Empresa4", kOptNil},
    {"TransportadoraEmitentePedido", "Empresa3", kOptNil},
    {"UsarOutroEnderecoDestino", "Boolean", kOpt},
    {"UsarOutroEnderecoOrigem", "Boolean", kOpt},
    {"ValidarNumeroContainer", "Boolean", kOpt},
    {"ValorDescarga", "TXSDecimal", kOpt},
    {"ValorFrete", "FreteValor2", kOptNil},
    {"ValorFreteCalculado", "Boolean", kOpt},
    {"ValorPedagio", "TXSDecimal", kOpt},
    {"ValorTaxaDocumento", "TXSDecimal", kOpt},
    {"ValorTotalPaletes", "TXSDecimal", kOpt},
    {"Viagem", "Viagem2", kOptNil},
    {"ViagemJaFoiFinalizada", "Boolean", kOpt},
    {"ViagemLongoCurso", "Viagem2", kOptNil},
};

// The short invoice used inside an order and by RemoverNotaFiscal. It differs from NotaFiscal4 in
// more than size: Volumes is an Integer count and not a list, DataEmissao is a TXSDateTime and not
// a string, and there is a single Peso in place of gross and net weights. Values therefore cannot
// be copied member by member between the two without conversion.
constexpr TMemberDecl kNotaFiscal3[] = {
    {"Chave", "string", kOptNil},         {"DataEmissao", "TXSDateTime", kOpt},
    {"Destinatario", "Pessoa2", kOptNil}, {"Emitente", "Pessoa2", kOptNil},
    {"Numero", "Integer", kOpt},          {"Peso", "TXSDecimal", kOpt},
    {"PossuiCTe", "Boolean", kOpt},       {"PossuiNFS", "Boolean", kOpt},
    {"PossuiNFSManual", "Boolean", kOpt}, {"Produtos", "ArrayOfProduto", kOptNil, "Produto"},
    {"Serie", "string", kOptNil},         {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", kOpt},
    {"Valor", "TXSDecimal", kOpt},        {"ValorFrete", "TXSDecimal", kOpt},
    {"Volumes", "Integer", kOpt},
};

// Shared by the product lists of the order, of NotaFiscal3 and of NotaFiscal4, so a change here
// reaches all three. Units matter: Altura, Largura and Comprimento each have a twin ending in CM.
// Names may differ by very little, as with CodigoEAN and CodigocEAN, which are separate elements
// because XML names are case-sensitive. CodigocEAN sorts after CodigoProduto, since capitals
// precede lower case. Imuno is the one Integer marked kOptNil.
constexpr TMemberDecl kProduto2[] = {
    {"Altura", "TXSDecimal", kOpt},
    {"AlturaCM", "TXSDecimal", kOpt},
    {"Atualizar", "Boolean", kOpt},
    {"CSTICMS", "string", kOptNil},
    {"Camada", "TXSDecimal", kOpt},
    {"Canal", "string", kOptNil},
    {"CanalDistribuicao", "string", kOptNil},
    {"ClasseLogistica", "string", kOptNil},
    {"Codigo", "Integer", kOpt},
    {"CodigoDocumentacao", "string", kOptNil},
    {"CodigoEAN", "string", kOptNil},
    {"CodigoGrupoProduto", "string", kOptNil},
    {"CodigoNCM", "string", kOptNil},
    {"CodigoNFCI", "string", kOptNil},
    {"CodigoOrganizacao", "string", kOptNil},
    {"CodigoProduto", "string", kOptNil},
    {"CodigocEAN", "string", kOptNil},
    {"Comprimento", "TXSDecimal", kOpt},
    {"ComprimentoCM", "TXSDecimal", kOpt},
    {"DescricaoGrupoProduto", "string", kOptNil},
    {"DescricaoProduto", "string", kOptNil},
    {"EnderecoProduto", "EnderecoProduto2", kOptNil},
    {"Filiais", "ArrayOfFiliais", kOptNil, "Filiais"},
    {"FinalidadeProduto", "FinalidadeProduto2", kOptNil},
    {"IdDemanda", "string", kOptNil},
    {"Imuno", "Integer", kOptNil},
    {"InativarCadastro", "Boolean", kOpt},
    {"Largura", "TXSDecimal", kOpt},
    {"LarguraCM", "TXSDecimal", kOpt},
    {"Lastro", "TXSDecimal", kOpt},
    {"LinhaSeparacao", "LinhaSeparacao2", kOptNil},
    {"MarcaProduto", "MarcaProduto2", kOptNil},
    {"MetroCubito", "TXSDecimal", kOpt},
    {"Observacao", "string", kOptNil},
    {"ObservacaoCarga", "string", kOptNil},
    {"Organizacao", "ArrayOfOrganizacao", kOptNil, "Organizacao"},
    {"OrigemMercadoria", "string", kOptNil},
    {"PalletFechado", "Boolean", kOpt},
    {"PesoLiquidoUnitario", "TXSDecimal", kOpt},
    {"PesoTotalEmbalagem", "TXSDecimal", kOpt},
    {"PesoUnitario", "TXSDecimal", kOpt},
    {"ProdutoDivisoesCapacidade", "ArrayOfProdutoDivisaoCapacidade", kOptNil, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", "ArrayOfLote", kOptNil, "Lote"},
    {"QtdPalet", "TXSDecimal", kOpt},
    {"Quantidade", "TXSDecimal", kOpt},
    {"QuantidadeCaixa", "Integer", kOpt},
    {"QuantidadeCaixaPorPallet", "Integer", kOpt},
    {"QuantidadeCaixasVazias", "Integer", kOpt},
    {"QuantidadeCaixasVaziasPlanejadas", "Integer", kOpt},
    {"QuantidadeEmbalagem", "TXSDecimal", kOpt},
    {"QuantidadePallet", "TXSDecimal", kOpt},
    {"QuantidadePlanejada", "TXSDecimal", kOpt},
    {"QuantidadePorCaixa", "Integer", kOpt},
    {"Setor", "string", kOptNil},
    {"SetorLogistica", "string", kOptNil},
    {"SiglaModalidade", "string", kOptNil},
    {"SiglaUnidade", "string", kOptNil},
    {"TemperaturaTransporte", "string", kOptNil},
    {"TipoEmbalagem", "TipoEmbalagem2", kOptNil},
    {"UnidadeMedida", "string", kOptNil},
    {"ValorDesconto", "TXSDecimal", kOpt},
    {"ValorTotal", "TXSDecimal", kOpt},
    {"ValorUnitario", "TXSDecimal", kOpt},
};

// The item of Produto2.ProdutoLotes. Both dates are TXSDateTime with kOpt, so a lot without an
// expiry date leaves the element out and does not send it as nil.
constexpr TMemberDecl kLote2[] = {
    {"DataFabricacao", "TXSDateTime", kOpt},
    {"DataValidade", "TXSDateTime", kOpt},
    {"NumeroLote", "string", kOptNil},
    {"QuantidadeLote", "TXSDecimal", kOpt},
};

// One compartment of a vehicle and the amount placed in it. Coluna and Piso are kOptNil although
// they are Integer, so a missing position can be told from position 0, while Quantidade and
// Capacidade carry the plain kOpt.
constexpr TMemberDecl kProdutoDivisaoCapacidade2[] = {
    {"Capacidade", "TXSDecimal", kOpt},
    {"Coluna", "Integer", kOptNil},
    {"Descricao", "string", kOptNil},
    {"Piso", "Integer", kOptNil},
    {"Quantidade", "TXSDecimal", kOpt},
    {"QuantidadePlanejada", "TXSDecimal", kOpt},
    {"UnidadeDeMedida", "UnidadeDeMedida2", kOptNil},
};

// The storage place of a product at a branch. Filial is the full Filial2 record, which brings its
// own address, so each product line can repeat the whole branch.
constexpr TMemberDecl kEnderecoProduto2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"Filial", "Filial2", kOptNil},
    {"NivelPrioridade", "Integer", kOpt},
};

// Has the same four members as EnderecoProduto2 plus Roteiriza, but belongs to another namespace
// (Embarcador.Pedido against Embarcador.Produtos), so one cannot replace the other.
constexpr TMemberDecl kLinhaSeparacao2[] = {
    {"CodigoIntegracao", "string", kOptNil}, {"Descricao", "string", kOptNil}, {"Filial", "Filial2", kOptNil},
    {"NivelPrioridade", "Integer", kOpt},    {"Roteiriza", "Boolean", kOpt},
};

// A branch as an entity with a tax number and an address. Do not confuse it with Filiais2 below,
// which describes a product's settings at a branch.
constexpr TMemberDecl kFilial2[] = {
    {"Ativo", "Boolean", kOpt},           {"CNPJ", "string", kOptNil},
    {"CodigoAtividade", "Integer", kOpt}, {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},     {"Endereco", "Endereco2", kOptNil},
    {"TipoFilial", "TipoFilial", kOpt},
};

// Credit and debit accounts share the PlanoDeConta2 type, so only the element name tells the sides
// apart; swapping the two rows' names would go unnoticed by the compiler and the type tables.
constexpr TMemberDecl kFinalidadeProduto2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"PlanoContaCredito", "PlanoDeConta2", kOptNil},
    {"PlanoContaDebito", "PlanoDeConta2", kOptNil},
};

// Codigo is an Integer and CodigoIntegracao a string; the two are separate identifiers, and only
// the string one can keep leading zeros.
constexpr TMemberDecl kPlanoDeConta2[] = {
    {"Codigo", "Integer", kOpt},
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"Plano", "string", kOptNil},
};

// Has the same two members as TipoEmbalagem2 and CentroCusto2. They stay separate types because
// each is written under its own name.
constexpr TMemberDecl kMarcaProduto2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
};

constexpr TMemberDecl kTipoEmbalagem2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
};

// The item of Produto2.Filiais. Despite the plural name, one record stands for one branch, which
// it names only by integration code; the plural is also the item's element name.
constexpr TMemberDecl kFiliais2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"NCM", "string", kOptNil},
    {"Situacao", "SituacaoFilial", kOpt},
    {"UsoMaterial", "UsoMaterial", kOpt},
};

// Nivel is a string here, unlike the Integer NivelPrioridade of the storage types, so comparing
// levels as text would place 10 before 9.
constexpr TMemberDecl kOrganizacao2[] = {
    {"Canal", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"DescricaoHierarquia", "string", kOptNil},
    {"Hierarquia", "string", kOptNil},
    {"Nivel", "string", kOptNil},
    {"Setor", "string", kOptNil},
};

// The product line of Pedido2.Produtos. Here Produto is only a string, not a nested Produto2, so
// dimensions, lots and codes are available only through ProdutosPedido.
constexpr TMemberDecl kCargaPedidoProduto2[] = {
    {"NumeroLotePedidoProdutoLote", "string", kOptNil},
    {"PesoTotalEmbalagem", "TXSDecimal", kOpt},
    {"PesoUnitario", "TXSDecimal", kOpt},
    {"Produto", "string", kOptNil},
    {"Quantidade", "TXSDecimal", kOpt},
    {"QuantidadePlanejada", "TXSDecimal", kOpt},
    {"Valor", "TXSDecimal", kOpt},
    {"ValorUnitario", "TXSDecimal", kOpt},
};

// Used at two levels: as a parameter of IntegrarNotasFiscaisComAverbacaoeValePedagio and as
// AverbacaoNF inside a TokenNF2. All members are strings, so policy and endorsement numbers keep
// their leading zeros.
constexpr TMemberDecl kAverbacao2[] = {
    {"CNPJResponsavel", "string", kOptNil}, {"CNPJSeguradora", "string", kOptNil},
    {"NomeSeguradora", "string", kOptNil},  {"NumeroApolice", "string", kOptNil},
    {"NumeroAverbacao", "string", kOptNil},
};

constexpr TMemberDecl kCentroCusto2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
};

// Shared across the two type files: Pedido2 holds it as TipoCargaEmbarcador and NotaFiscal4 as
// TipoCarga. The list of tax numbers is an ArrayOfstring, so its item element is called string.
constexpr TMemberDecl kTipoCargaEmbarcador2[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", kOptNil, "string"},
    {"ClasseONU", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"CodigoPSNONU", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"ObservacaoONU", "string", kOptNil},
    {"SequenciaONU", "string", kOptNil},
};

// One leg of a sea route. The position in the route is given by Sequencia and not only by place in
// the list. CodigoIntegracao is an Integer here and in PropostaComercial2, but a string in the
// other contracts of this table.
constexpr TMemberDecl kTransbordo2[] = {
    {"CodigoIntegracao", "Integer", kOpt},
    {"Navio", "Navio2", kOptNil},
    {"Porto", "Porto2", kOptNil},
    {"Sequencia", "Integer", kOpt},
    {"Terminal", "TerminalPorto2", kOptNil},
    {"Viagem", "Viagem2", kOptNil},
};

constexpr TMemberDecl kPropostaComercial2[] = {
    {"CodigoIntegracao", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
};

// The namespace in each row must match the one used by any array or parameter that holds the
// class. Produto2, for example, is under Embarcador.Pedido, and so is ArrayOfProduto. Neighbours
// in the XML do not always share one: an order under WebService.Carga contains products under
// Embarcador.Pedido, whose lots are under Embarcador.NFe. Copying the namespace from the parent
// would thus produce elements the other side does not recognise.
constexpr TContractClass kClasses[] = {
    {"Pedido2", "Pedido", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga", kPedido2},
    {"NotaFiscal3", "NotaFiscal", "NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", kNotaFiscal3},
    {"Produto2", "Produto", "Produto", "Dominio.ObjetosDeValor.Embarcador.Pedido", kProduto2},
    {"Lote2", "Lote", "Lote", "Dominio.ObjetosDeValor.Embarcador.NFe", kLote2},
    {"ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", "ProdutoDivisaoCapacidade",
     "Dominio.ObjetosDeValor.Embarcador.Pedido", kProdutoDivisaoCapacidade2},
    {"EnderecoProduto2", "EnderecoProduto", "EnderecoProduto", "Dominio.ObjetosDeValor.Embarcador.Produtos",
     kEnderecoProduto2},
    {"LinhaSeparacao2", "LinhaSeparacao", "LinhaSeparacao", "Dominio.ObjetosDeValor.Embarcador.Pedido",
     kLinhaSeparacao2},
    {"Filial2", "Filial", "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial", kFilial2},
    {"FinalidadeProduto2", "FinalidadeProduto", "FinalidadeProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido",
     kFinalidadeProduto2},
    {"PlanoDeConta2", "PlanoDeConta", "PlanoDeConta", "Dominio.ObjetosDeValor.Embarcador.Financeiro", kPlanoDeConta2},
    {"MarcaProduto2", "MarcaProduto", "MarcaProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", kMarcaProduto2},
    {"TipoEmbalagem2", "TipoEmbalagem", "TipoEmbalagem", "Dominio.ObjetosDeValor.Embarcador.Pedido", kTipoEmbalagem2},
    {"Filiais2", "Filiais", "Filiais", "Dominio.ObjetosDeValor.WebService.Pedido", kFiliais2},
    {"Organizacao2", "Organizacao", "Organizacao", "Dominio.ObjetosDeValor.WebService.Pedido", kOrganizacao2},
    {"CargaPedidoProduto2", "CargaPedidoProduto", "CargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kCargaPedidoProduto2},
    {"Averbacao2", "Averbacao", "Averbacao", "Dominio.ObjetosDeValor.Embarcador.Carga", kAverbacao2},
    {"CentroCusto2", "CentroCusto", "CentroCusto", "Dominio.ObjetosDeValor.Embarcador.Carga", kCentroCusto2},
    {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", "TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kTipoCargaEmbarcador2},
    {"Transbordo2", "Transbordo", "Transbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", kTransbordo2},
    {"PropostaComercial2", "PropostaComercial", "PropostaComercial", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kPropostaComercial2},
};

}  // namespace

// Returned separately from NFeDocumentTypes, although the two sets refer to each other:
// NotaFiscal4 needs Produto2 and TipoCargaEmbarcador2 from here, and TokenNF2 needs Averbacao2.
// Both tables must be registered before the names of the document types can be fully resolved.
std::span<const TContractClass> NFeOrderTypes() { return kClasses; }
