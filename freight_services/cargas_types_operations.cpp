// Cargo service data contracts: operation types, products, drivers and freight values.
// One row per member, in the order the members are declared and written.
#include "freight_services/cargas_tables.h"

namespace {

constexpr TMemberDecl kAverbacao2[] = {
    {"CNPJResponsavel", "string", kOptionalNillable}, {"CNPJSeguradora", "string", kOptionalNillable},
    {"NomeSeguradora", "string", kOptionalNillable},  {"NumeroApolice", "string", kOptionalNillable},
    {"NumeroAverbacao", "string", kOptionalNillable},
};

constexpr TMemberDecl kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2[] = {
    {"Itens", "ArrayOfTipoCargaEmbarcador", kOptionalNillable, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

constexpr TMemberDecl kTipoOperacao2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"BloquearEmissaoDeEntidadeSemCadastro", "Boolean", kOptional},
    {"BloquearEmissaoDosDestinatario", "Boolean", kOptional},
    {"CNPJsDaOperacao", "ArrayOfstring", kOptionalNillable, "string"},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", kOptionalNillable, "string"},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"ModalPropostaMultimodal", "ModalPropostaMultimodal", kOptional},
    {"TipoCobrancaMultimodal", "TipoCobrancaMultimodal", kOptional},
    {"TipoPropostaMultimodal", "TipoPropostaMultimodal", kOptional},
    {"TipoServicoMultimodal", "TipoServicoMultimodal", kOptional},
};

constexpr TMemberDecl kRateioFreteProdutoComponentes2[] = {
    {"CodigoIntegracaoComponente", "string", kOptionalNillable},
    {"DescricaoComponente", "string", kOptionalNillable},
    {"ValorRateadoComponete", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kRateioFreteProduto2[] = {
    {"ChaveNFe", "string", kOptionalNillable},
    {"CodigoProduto", "string", kOptionalNillable},
    {"DescricaoProduto", "string", kOptionalNillable},
    {"ListaRateioComponentes", "ArrayOfRateioFreteProdutoComponentes", kOptionalNillable,
     "RateioFreteProdutoComponentes"},
    {"NumeroCarga", "string", kOptionalNillable},
    {"NumeroPedido", "string", kOptionalNillable},
    {"ValorRateado", "TXSDecimal", kOptional},
    {"ValorRateadoFreteLiquido", "TXSDecimal", kOptional},
    {"ValorRateadoICMS", "TXSDecimal", kOptional},
    {"ValorRateadoValePedagio", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kProdutoDivisaoCapacidade2[] = {
    {"Capacidade", "TXSDecimal", kOptional},
    {"Coluna", "Integer", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Piso", "Integer", kOptionalNillable},
    {"Quantidade", "TXSDecimal", kOptional},
    {"QuantidadePlanejada", "TXSDecimal", kOptional},
    {"UnidadeDeMedida", "UnidadeDeMedida2", kOptionalNillable},
};

constexpr TMemberDecl kTipoEmbalagem2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kProduto3[] = {
    {"Altura", "TXSDecimal", kOptional},
    {"AlturaCM", "TXSDecimal", kOptional},
    {"Atualizar", "Boolean", kOptional},
    {"CSTICMS", "string", kOptionalNillable},
    {"Camada", "TXSDecimal", kOptional},
    {"Canal", "string", kOptionalNillable},
    {"CanalDistribuicao", "string", kOptionalNillable},
    {"ClasseLogistica", "string", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
    {"CodigoDocumentacao", "string", kOptionalNillable},
    {"CodigoEAN", "string", kOptionalNillable},
    {"CodigoGrupoProduto", "string", kOptionalNillable},
    {"CodigoNCM", "string", kOptionalNillable},
    {"CodigoNFCI", "string", kOptionalNillable},
    {"CodigoOrganizacao", "string", kOptionalNillable},
    {"CodigoProduto", "string", kOptionalNillable},
    {"CodigocEAN", "string", kOptionalNillable},
    {"Comprimento", "TXSDecimal", kOptional},
    {"ComprimentoCM", "TXSDecimal", kOptional},
    {"DescricaoGrupoProduto", "string", kOptionalNillable},
    {"DescricaoProduto", "string", kOptionalNillable},
    {"EnderecoProduto", "EnderecoProduto2", kOptionalNillable},
    {"Filiais", "ArrayOfFiliais", kOptionalNillable, "Filiais"},
    {"FinalidadeProduto", "FinalidadeProduto2", kOptionalNillable},
    {"IdDemanda", "string", kOptionalNillable},
    {"Imuno", "Integer", kOptionalNillable},
    {"InativarCadastro", "Boolean", kOptional},
    {"Largura", "TXSDecimal", kOptional},
    {"LarguraCM", "TXSDecimal", kOptional},
    {"Lastro", "TXSDecimal", kOptional},
    {"LinhaSeparacao", "LinhaSeparacao2", kOptionalNillable},
    {"MarcaProduto", "MarcaProduto2", kOptionalNillable},
    {"MetroCubito", "TXSDecimal", kOptional},
    {"Observacao", "string", kOptionalNillable},
    {"ObservacaoCarga", "string", kOptionalNillable},
    {"Organizacao", "ArrayOfOrganizacao", kOptionalNillable, "Organizacao"},
    {"OrigemMercadoria", "string", kOptionalNillable},
    {"PalletFechado", "Boolean", kOptional},
    {"PesoLiquidoUnitario", "TXSDecimal", kOptional},
    {"PesoTotalEmbalagem", "TXSDecimal", kOptional},
    {"PesoUnitario", "TXSDecimal", kOptional},
    {"ProdutoDivisoesCapacidade", "ArrayOfProdutoDivisaoCapacidade", kOptionalNillable, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", "ArrayOfLote", kOptionalNillable, "Lote"},
    {"QtdPalet", "TXSDecimal", kOptional},
    {"Quantidade", "TXSDecimal", kOptional},
    {"QuantidadeCaixa", "Integer", kOptional},
    {"QuantidadeCaixaPorPallet", "Integer", kOptional},
    {"QuantidadeCaixasVazias", "Integer", kOptional},
    {"QuantidadeCaixasVaziasPlanejadas", "Integer", kOptional},
    {"QuantidadeEmbalagem", "TXSDecimal", kOptional},
    {"QuantidadePallet", "TXSDecimal", kOptional},
    {"QuantidadePlanejada", "TXSDecimal", kOptional},
    {"QuantidadePorCaixa", "Integer", kOptional},
    {"Setor", "string", kOptionalNillable},
    {"SetorLogistica", "string", kOptionalNillable},
    {"SiglaModalidade", "string", kOptionalNillable},
    {"SiglaUnidade", "string", kOptionalNillable},
    {"TemperaturaTransporte", "string", kOptionalNillable},
    {"TipoEmbalagem", "TipoEmbalagem2", kOptionalNillable},
    {"UnidadeMedida", "string", kOptionalNillable},
    {"ValorDesconto", "TXSDecimal", kOptional},
    {"ValorTotal", "TXSDecimal", kOptional},
    {"ValorUnitario", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kRetornoOfArrayOfRateioFreteProdutoknUzgH842[] = {
    {"CodigoMensagem", "Integer", kOptional},
    {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable},
    {"Objeto", "ArrayOfRateioFreteProduto", kOptionalNillable, "RateioFreteProduto"},
    {"Status", "Boolean", kOptional},
};

constexpr TMemberDecl kDeposito2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kUnidadeDeMedida2[] = {
    {"Codigo", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"UnidadeMedida", "UnidadeMedida2", kOptional},
};

constexpr TMemberDecl kModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"CodigoInterno", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", kOptionalNillable,
     "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "TXSDecimal", kOptional},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", kOptional},
};

constexpr TMemberDecl kPerfilAcesso2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"HorarioFinalAcesso", "string", kOptionalNillable},
    {"HorarioInicioAcesso", "string", kOptionalNillable},
    {"Protocolo", "Integer", kOptional},
    {"Situacao", "string", kOptionalNillable},
};

constexpr TMemberDecl kMotorista6[] = {
    {"Ativo", "Boolean", kOptionalNillable},
    {"CPF", "string", kOptionalNillable},
    {"CategoriaCNH", "string", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"DadosBancarios", "DadosBancarios2", kOptionalNillable},
    {"DataAdmissao", "string", kOptionalNillable},
    {"DataEmissaoRG", "string", kOptionalNillable},
    {"DataHabilitacao", "string", kOptionalNillable},
    {"DataNascimento", "string", kOptionalNillable},
    {"DataSuspensaoFim", "string", kOptionalNillable},
    {"DataSuspensaoInicio", "string", kOptionalNillable},
    {"DataValidadeGR", "string", kOptionalNillable},
    {"DataVencimentoHabilitacao", "string", kOptionalNillable},
    {"Email", "string", kOptionalNillable},
    {"Endereco", "Endereco2", kOptionalNillable},
    {"Escolaridade", "Escolaridade", kOptionalNillable},
    {"EstadoCivil", "EstadoCivil", kOptionalNillable},
    {"EstadoRG", "string", kOptionalNillable},
    {"ListaContatos", "ArrayOfMotoristaContato", kOptionalNillable, "MotoristaContato"},
    {"ListaDadosBancarios", "ArrayOfDadosBancarios", kOptionalNillable, "DadosBancarios"},
    {"MotivoBloqueio", "string", kOptionalNillable},
    {"Nome", "string", kOptionalNillable},
    {"NumeroCartao", "string", kOptionalNillable},
    {"NumeroHabilitacao", "string", kOptionalNillable},
    {"NumeroPISPASEP", "string", kOptionalNillable},
    {"OrgaoEmissorRG", "OrgaoEmissorRG", kOptionalNillable},
    {"RG", "string", kOptionalNillable},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"tipoMotorista", "TipoMotorista", kOptional},
};

constexpr TMemberDecl kDivisaoCapacidadeModeloVeicular2[] = {
    {"Capacidade", "TXSDecimal", kOptional},  {"Codigo", "Integer", kOptional},
    {"Coluna", "Integer", kOptionalNillable}, {"Descricao", "string", kOptionalNillable},
    {"Piso", "Integer", kOptionalNillable},   {"UnidadeDeMedida", "UnidadeDeMedida2", kOptionalNillable},
};

constexpr TMemberDecl kICMS2[] = {
    {"Aliquota", "TXSDecimal", kOptional},
    {"CST", "string", kOptionalNillable},
    {"ExibirNaDacte", "Boolean", kOptional},
    {"IncluirICMSBC", "Boolean", kOptional},
    {"ObservacaoCTe", "string", kOptionalNillable},
    {"PercentualInclusaoBC", "TXSDecimal", kOptional},
    {"PercentualReducaoBC", "TXSDecimal", kOptional},
    {"SimplesNacional", "Boolean", kOptional},
    {"ValorBaseCalculoICMS", "TXSDecimal", kOptional},
    {"ValorCreditoPresumido", "TXSDecimal", kOptional},
    {"ValorICMS", "TXSDecimal", kOptional},
    {"ValorTotalTributos", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kFreteValor2[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", kOptionalNillable, "ComponenteAdicional"},
    {"FreteFilialEmissora", "TXSDecimal", kOptional},
    {"FreteProprio", "TXSDecimal", kOptional},
    {"ICMS", "ICMS2", kOptionalNillable},
    {"ISS", "ISS2", kOptionalNillable},
    {"ValorAReceberSemImpostoIncluso", "TXSDecimal", kOptional},
    {"ValorPrestacaoServico", "TXSDecimal", kOptional},
    {"ValorTotalAReceber", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kISS2[] = {
    {"Aliquota", "TXSDecimal", kOptional},           {"IncluirISSBaseCalculo", "Boolean", kOptional},
    {"PercentualRetencao", "TXSDecimal", kOptional}, {"ValorBaseCalculoISS", "TXSDecimal", kOptional},
    {"ValorISS", "TXSDecimal", kOptional},           {"ValorRetencaoISS", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kCarregamento4[] = {
    {"DataHoraEncaixe", "string", kOptionalNillable},
    {"Filial", "Filial4", kOptionalNillable},
    {"ModeloVeicular", "ModeloVeicular2", kOptionalNillable},
    {"Motorista", "Motorista6", kOptionalNillable},
    {"Pedidos", "ArrayOfPedido4", kOptionalNillable, "Pedido"},
    {"TipoCarga", "TipoCargaEmbarcador2", kOptionalNillable},
    {"TipoOperacao", "TipoOperacao2", kOptionalNillable},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

constexpr TMemberDecl kProduto4[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Peso", "TXSDecimal", kOptional},
    {"Quantidade", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kPedido8[] = {
    {"CodigoIntegracao", "Integer", kOptional},
    {"IdLote", "Integer", kOptional},
    {"IdProposta", "Integer", kOptional},
    {"Produtos", "ArrayOfProduto2", kOptionalNillable, "Produto"},
};

constexpr TMemberDecl kAgrupamentoCarga2[] = {
    {"ProtocoloCargaAgrupadora", "Integer", kOptional},
    {"ProtocoloCargasAgrupadas", "ArrayOfint", kOptionalNillable, "int"},
};

constexpr TMemberDecl kEDINotfis2[] = {
    {"DataCriacaoEDI", "string", kOptionalNillable},
    {"EDI", "string", kOptionalNillable},
    {"ProtocoloCarga", "Integer", kOptional},
};

constexpr TMemberDecl kRetornoOfArrayOfEDINotfisYCIsJlsP2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "ArrayOfEDINotfis", kOptionalNillable, "EDINotfis"},
    {"Status", "Boolean", kOptional},
};

constexpr TMemberDecl kFreteNegociadoAprovador2[] = {
    {"CPF", "string", kOptionalNillable},
    {"Nome", "string", kOptionalNillable},
};

constexpr TMemberDecl kFreteNegociado2[] = {
    {"Aprovadores", "ArrayOfFreteNegociadoAprovador", kOptionalNillable, "FreteNegociadoAprovador"},
    {"CPFOperador", "string", kOptionalNillable},
    {"NomeOperador", "string", kOptionalNillable},
};

constexpr TMemberDecl kCarregamentoPreCarga2[] = {
    {"Motoristas", "ArrayOfMotorista2", kOptionalNillable, "Motorista"},
    {"NumeroPreCarga", "string", kOptionalNillable},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

constexpr TMemberDecl kPaginacaoOfCarregamentoYCIsJlsP2[] = {
    {"Itens", "ArrayOfCarregamento", kOptionalNillable, "Carregamento"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

constexpr TMemberDecl kFuncionario2[] = {
    {"CNPJ", "string", kOptionalNillable},
    {"CPF", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Email", "string", kOptionalNillable},
    {"Login", "string", kOptionalNillable},
    {"Nome", "string", kOptionalNillable},
    {"PerfilAcesso", "PerfilAcesso2", kOptionalNillable},
    {"RG", "string", kOptionalNillable},
    {"Telefone", "string", kOptionalNillable},
    {"TipoComercial", "TipoComercial", kOptional},
};

constexpr TContractClass kClasses[] = {
    {"Averbacao2", "Averbacao", "Averbacao", "Dominio.ObjetosDeValor.Embarcador.Carga", kAverbacao2},
    {"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP",
     "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", "ZIZ.WebService", kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2},
    {"TipoOperacao2", "TipoOperacao", "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", kTipoOperacao2},
    {"RateioFreteProdutoComponentes2", "RateioFreteProdutoComponentes", "RateioFreteProdutoComponentes",
     "Dominio.ObjetosDeValor.Embarcador.Pedido", kRateioFreteProdutoComponentes2},
    {"RateioFreteProduto2", "RateioFreteProduto", "RateioFreteProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido",
     kRateioFreteProduto2},
    {"ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", "ProdutoDivisaoCapacidade",
     "Dominio.ObjetosDeValor.Embarcador.Pedido", kProdutoDivisaoCapacidade2},
    {"TipoEmbalagem2", "TipoEmbalagem", "TipoEmbalagem", "Dominio.ObjetosDeValor.Embarcador.Pedido", kTipoEmbalagem2},
    {"Produto3", "Produto", "Produto", "Dominio.ObjetosDeValor.Embarcador.Pedido", kProduto3},
    {"RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84",
     "RetornoOfArrayOfRateioFreteProdutoknUzgH84", "ZIZ.WebService", kRetornoOfArrayOfRateioFreteProdutoknUzgH842},
    {"Deposito2", "Deposito", "Deposito", "Dominio.ObjetosDeValor.Embarcador.Pedido", kDeposito2},
    {"UnidadeDeMedida2", "UnidadeDeMedida", "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kUnidadeDeMedida2},
    {"ModeloVeicular2", "ModeloVeicular", "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kModeloVeicular2},
    {"PerfilAcesso2", "PerfilAcesso", "PerfilAcesso", "Dominio.ObjetosDeValor.Embarcador.Usuarios", kPerfilAcesso2},
    {"Motorista6", "Motorista3", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", kMotorista6},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "DivisaoCapacidadeModeloVeicular",
     "Dominio.ObjetosDeValor.Embarcador.Carga", kDivisaoCapacidadeModeloVeicular2},
    {"ICMS2", "ICMS", "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS", kICMS2},
    {"FreteValor2", "FreteValor", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete", kFreteValor2},
    {"ISS2", "ISS", "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS", kISS2},
    {"Carregamento4", "Carregamento", "Carregamento", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira",
     kCarregamento4},
    {"Produto4", "Produto2", "Produto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", kProduto4},
    {"Pedido8", "Pedido4", "Pedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", kPedido8},
    {"AgrupamentoCarga2", "AgrupamentoCarga", "AgrupamentoCarga", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kAgrupamentoCarga2},
    {"EDINotfis2", "EDINotfis", "EDINotfis", "Dominio.ObjetosDeValor.Embarcador.Carga", kEDINotfis2},
    {"RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP", "RetornoOfArrayOfEDINotfisYCIsJlsP",
     "ZIZ.WebService", kRetornoOfArrayOfEDINotfisYCIsJlsP2},
    {"FreteNegociadoAprovador2", "FreteNegociadoAprovador", "FreteNegociadoAprovador",
     "Dominio.ObjetosDeValor.Embarcador.Carga", kFreteNegociadoAprovador2},
    {"FreteNegociado2", "FreteNegociado", "FreteNegociado", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kFreteNegociado2},
    {"CarregamentoPreCarga2", "CarregamentoPreCarga", "CarregamentoPreCarga", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kCarregamentoPreCarga2},
    {"PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP", "PaginacaoOfCarregamentoYCIsJlsP",
     "ZIZ.WebService", kPaginacaoOfCarregamentoYCIsJlsP2},
    {"Funcionario2", "Funcionario", "Funcionario", "Dominio.ObjetosDeValor.Embarcador.Carga", kFuncionario2},
};

}  // namespace

std::span<const TContractClass> CargasOperationTypes() { return kClasses; }
