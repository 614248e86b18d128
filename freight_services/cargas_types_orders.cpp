// Cargo service data contracts: orders, ports, containers and voyages.
// One row per member, in the order the members are declared and written.
#include "freight_services/cargas_tables.h"

namespace {

// Describes service types as constant data. A member row gives a name, a type name, a flag and,
// for ArrayOf types, the name of one item. The class table near the end ties each member table to
// its type names and namespace, and the function after it hands that table out as a span. Nested
// types are linked by text alone: a row typed Porto2 points to the class row whose first string is
// Porto2. Nothing here changes at run time and no set-up call is needed, but a renamed type must
// be changed in its class row and in every row that uses it.
constexpr TMemberDecl kCargaAtualizacaoRolagem2[] = {
    {"Container", "Container2", kOptionalNillable},
    {"Lacre1", "string", kOptionalNillable},
    {"Lacre2", "string", kOptionalNillable},
    {"Lacre3", "string", kOptionalNillable},
    {"NumeroCarga", "string", kOptionalNillable},
    {"PortoDestino", "Porto2", kOptionalNillable},
    {"PortoOrigem", "Porto2", kOptionalNillable},
    {"ProtocoloCarga", "Integer", kOptional},
    {"TerminalPortoDestino", "TerminalPorto2", kOptionalNillable},
    {"TerminalPortoOrigem", "TerminalPorto2", kOptionalNillable},
    {"Transbordo", "ArrayOfTransbordo", kOptionalNillable, "Transbordo"},
    {"Viagem", "Viagem2", kOptionalNillable},
};

// Rows run in character-code order, capitals before small letters, so
// CNPJsDestinatariosNaoAutorizados comes before CargaRefrigeradaPrecisaEnergia ('N' is 78, 'a' is
// 97). Put a new member in its place instead of appending it. Boolean, Integer and TXSDecimal rows
// are kOptional, except ExecaoCap, which may also be nil, so "no value" differs from false.
// TipoServicoCarga is nillable too, unlike TipoTomador or TipoPagamento. ValorFrete is an object
// of type FreteValor2, while ValorFreteCalculado is a Boolean and not an amount.
// TransportadoraEmitente uses Empresa4 but TransportadoraEmitentePedido uses Empresa3, so the two
// are not interchangeable.
constexpr TMemberDecl kPedido7[] = {
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", kOptionalNillable, "string"},
    {"CargaRefrigeradaPrecisaEnergia", "Boolean", kOptional},
    {"CentroCusto", "CentroCusto2", kOptionalNillable},
    {"CodigoBooking", "Integer", kOptional},
    {"CodigoOrdemServico", "Integer", kOptional},
    {"Container", "Container2", kOptionalNillable},
    {"ContainerADefinir", "Boolean", kOptional},
    {"ContemCargaPerigosa", "Boolean", kOptional},
    {"ContemCargaRefrigerada", "Boolean", kOptional},
    {"CubagemTotal", "TXSDecimal", kOptional},
    {"DataFinalCarregamento", "string", kOptionalNillable},
    {"DataInicioCarregamento", "string", kOptionalNillable},
    {"DataPrevisaoEntrega", "string", kOptionalNillable},
    {"DescricaoCarrierNavioViagem", "string", kOptionalNillable},
    {"DescricaoTipoPropostaFeeder", "string", kOptionalNillable},
    {"Destinatario", "Pessoa2", kOptionalNillable},
    {"Destino", "Endereco2", kOptionalNillable},
    {"Embarcador", "Pessoa2", kOptionalNillable},
    {"EmpresaResponsavel", "Empresa4", kOptionalNillable},
    {"ExecaoCap", "Boolean", kOptionalNillable},
    {"Expedidor", "Pessoa2", kOptionalNillable},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", kOptional},
    {"NecessitaAverbacao", "Boolean", kOptional},
    {"NotasFiscais", "ArrayOfNotaFiscal", kOptionalNillable, "NotaFiscal"},
    {"NumeroBL", "string", kOptionalNillable},
    {"NumeroBooking", "string", kOptionalNillable},
    {"NumeroLacre1", "string", kOptionalNillable},
    {"NumeroLacre2", "string", kOptionalNillable},
    {"NumeroLacre3", "string", kOptionalNillable},
    {"NumeroOrdemServico", "string", kOptionalNillable},
    {"NumeroPedido", "string", kOptionalNillable},
    {"NumeroPedidoEmbarcador", "string", kOptionalNillable},
    {"Observacao", "string", kOptionalNillable},
    {"ObservacaoLocalEntrega", "string", kOptionalNillable},
    {"ObservacaoProposta", "string", kOptionalNillable},
    {"Ordem", "string", kOptionalNillable},
    {"Origem", "Endereco2", kOptionalNillable},
    {"PalletAgrupamento", "string", kOptionalNillable},
    {"PedidoCancelado", "Boolean", kOptional},
    {"PercentualADValorem", "TXSDecimal", kOptional},
    {"PesoBruto", "TXSDecimal", kOptional},
    {"PortoDestino", "Porto2", kOptionalNillable},
    {"PortoOrigem", "Porto2", kOptionalNillable},
    {"PossuiCTe", "Boolean", kOptional},
    {"PossuiNFS", "Boolean", kOptional},
    {"PossuiNFSManual", "Boolean", kOptional},
    {"Produtos", "ArrayOfCargaPedidoProduto", kOptionalNillable, "CargaPedidoProduto"},
    {"ProdutosPedido", "ArrayOfProduto", kOptionalNillable, "Produto"},
    {"PropostaComercial", "PropostaComercial2", kOptionalNillable},
    {"Protocolo", "Integer", kOptional},
    {"ProvedorOS", "Pessoa2", kOptionalNillable},
    {"QuantidadeConhecimentosTaxaDocumentacao", "Integer", kOptional},
    {"QuantidadeContainerBooking", "Integer", kOptional},
    {"QuantidadeTipoContainerReserva", "Integer", kOptional},
    {"QuantidadeVolumes", "Integer", kOptional},
    {"RealizarCobrancaTaxaDocumentacao", "Boolean", kOptional},
    {"Recebedor", "Pessoa2", kOptionalNillable},
    {"Remetente", "Pessoa2", kOptionalNillable},
    {"TaraContainer", "Integer", kOptional},
    {"Temperatura", "string", kOptionalNillable},
    {"TemperaturaObservacao", "string", kOptionalNillable},
    {"TerminalPortoDestino", "TerminalPorto2", kOptionalNillable},
    {"TerminalPortoOrigem", "TerminalPorto2", kOptionalNillable},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", kOptionalNillable},
    {"TipoContainerReserva", "TipoContainer2", kOptionalNillable},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", kOptional},
    {"TipoOperacao", "TipoOperacao2", kOptionalNillable},
    {"TipoPagamento", "TipoPagamento", kOptional},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", kOptional},
    {"TipoRateio", "TipoEmissaoCTeDocumentos", kOptional},
    {"TipoServicoCarga", "TipoServicoCarga", kOptionalNillable},
    {"TipoTomador", "TipoTomador", kOptional},
    {"Tomador", "Pessoa2", kOptionalNillable},
    {"Transbordo", "ArrayOfTransbordo", kOptionalNillable, "Transbordo"},
    {"TransportadoraEmitente", "Empresa4", kOptionalNillable},
    {"TransportadoraEmitentePedido", "Empresa3", kOptionalNillable},
    {"UsarOutroEnderecoDestino", "Boolean", kOptional},
    {"UsarOutroEnderecoOrigem", "Boolean", kOptional},
    {"ValidarNumeroContainer", "Boolean", kOptional},
    {"ValorDescarga", "TXSDecimal", kOptional},
    {"ValorFrete", "FreteValor2", kOptionalNillable},
    {"ValorFreteCalculado", "Boolean", kOptional},
    {"ValorPedagio", "TXSDecimal", kOptional},
    {"ValorTaxaDocumento", "TXSDecimal", kOptional},
    {"ValorTotalPaletes", "TXSDecimal", kOptional},
    {"Viagem", "Viagem2", kOptionalNillable},
    {"ViagemJaFoiFinalizada", "Boolean", kOptional},
    {"ViagemLongoCurso", "Viagem2", kOptionalNillable},
};

// Porto nests a full Porto2, and Porto2 has no row typed TerminalPorto2, so the two tables do not
// refer to each other in a circle. Codigo and CodigoIntegracao are Integers, while
// CodigoDocumento, CodigoMercante, CodigoObservacaoContribuinte and CodigoTerminal are strings and
// can keep leading zeros or letters.
constexpr TMemberDecl kTerminalPorto2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoIntegracao", "Integer", kOptional},
    {"CodigoMercante", "string", kOptionalNillable},
    {"CodigoObservacaoContribuinte", "string", kOptionalNillable},
    {"CodigoTerminal", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"InativarCadastro", "Boolean", kOptional},
    {"Porto", "Porto2", kOptionalNillable},
    {"QuantidadeDiasEnvioDocumentacao", "Integer", kOptional},
    {"Terminal", "Pessoa2", kOptionalNillable},
};

// DiasAntesDoPodParaEnvioDaDocumentacao is the one Integer here that may be nil, so a setting of 0
// days can be told apart from no setting. QuantidadeHorasFaturamentoAutomatico is only kOptional:
// it can be left out but not sent as nil. CodigoIATA sorts before CodigoIntegracao because 'A' has
// a lower code than 'n'.
constexpr TMemberDecl kPorto2[] = {
    {"AtivarDespachanteComoConsignatario", "Boolean", kOptional},
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoIATA", "string", kOptionalNillable},
    {"CodigoIntegracao", "Integer", kOptional},
    {"CodigoMercante", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", "Integer", kOptionalNillable},
    {"Empresa", "Empresa3", kOptionalNillable},
    {"InativarCadastro", "Boolean", kOptional},
    {"Localidade", "Endereco2", kOptionalNillable},
    {"QuantidadeHorasFaturamentoAutomatico", "Integer", kOptional},
};

// The item name of ProtocolosPedidos is "int", the XML Schema spelling, and not "Integer", the
// type name used for single values; swapping them would rename the item elements.
// ProtocoloPreCarga is a string although ProtocoloCarregamento and ProtocoloIntegracaoCarga are
// Integers, so the three cannot share one conversion.
constexpr TMemberDecl kCarregamento3[] = {
    {"BlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", kOptionalNillable, "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", "string", kOptionalNillable},
    {"CodigoIntegracaoTipoCarga", "string", kOptionalNillable},
    {"CodigoIntegracaoTipoOperacao", "string", kOptionalNillable},
    {"CodigoModeloVeicular", "string", kOptionalNillable},
    {"Motorista", "Motorista6", kOptionalNillable},
    {"NumeroCarregamento", "string", kOptionalNillable},
    {"Observacao", "string", kOptionalNillable},
    {"ProtocoloCarregamento", "Integer", kOptional},
    {"ProtocoloIntegracaoCarga", "Integer", kOptional},
    {"ProtocoloPreCarga", "string", kOptionalNillable},
    {"ProtocolosPedidos", "ArrayOfint", kOptionalNillable, "int"},
    {"Reboque1", "Veiculo4", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

// Arquivo is a string row like the other two, so whatever it carries has to be text that XML can
// hold; raw bytes would need a text encoding first.
constexpr TMemberDecl kAnexo2[] = {
    {"Arquivo", "string", kOptionalNillable},
    {"Extensao", "string", kOptionalNillable},
    {"Nome", "string", kOptionalNillable},
};

// Two rows share each source line here. The order is left to right and then down, so CPF comes
// first and TipoParentesco last; reflowing the lines is harmless as long as that sequence stays.
// In the last row the first string is the member and the equal second string is its type.
constexpr TMemberDecl kMotoristaContato2[] = {
    {"CPF", "string", kOptionalNillable},      {"DataNascimento", "string", kOptionalNillable},
    {"Email", "string", kOptionalNillable},    {"Nome", "string", kOptionalNillable},
    {"Telefone", "string", kOptionalNillable}, {"TipoParentesco", "TipoParentesco", kOptional},
};

// FFE and TEU are strings, not numbers, so code that adds them up must parse them first and cope
// with nil. Tara is a TXSDecimal here but an Integer in Container2, so copying a type's tare of
// 2200.5 to a container would lose the fraction.
constexpr TMemberDecl kTipoContainer2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoIntegracao", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"FFE", "string", kOptionalNillable},
    {"InativarCadastro", "Boolean", kOptional},
    {"MetrosCubicos", "TXSDecimal", kOptional},
    {"PesoLiquido", "TXSDecimal", kOptional},
    {"PesoMaximo", "TXSDecimal", kOptional},
    {"TEU", "string", kOptionalNillable},
    {"Tara", "TXSDecimal", kOptional},
    {"Valor", "TXSDecimal", kOptional},
};

// TipoContainer nests the TipoContainer2 table, while the container's own Tara and PesoLiquido
// stay separate rows; nothing here makes them agree with the values of the type. Lacre1 to Lacre3
// are three fixed slots and not an array, so a fourth seal would need a new row. Member strings
// such as DencidadeProduto are matched as text, so keep them letter for letter.
constexpr TMemberDecl kContainer2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoIntegracao", "Integer", kOptional},
    {"DencidadeProduto", "TXSDecimal", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"InativarCadastro", "Boolean", kOptional},
    {"Lacre1", "string", kOptionalNillable},
    {"Lacre2", "string", kOptionalNillable},
    {"Lacre3", "string", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"PesoLiquido", "TXSDecimal", kOptional},
    {"Tara", "Integer", kOptional},
    {"TipoContainer", "TipoContainer2", kOptionalNillable},
    {"TipoPropriedade", "TipoPropriedadeContainer", kOptional},
    {"Volume", "TXSDecimal", kOptional},
};

// CodigoIntegracao is a string here but an Integer in Navio2, Porto2 and Container2. Code that
// handles this member by name has to look at the type in the row as well.
constexpr TMemberDecl kCentroCusto2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// CodigoIMO and CodigoIRIN stand before CodigoIntegracao because after the shared "CodigoI" the
// next letters are 'M' (77), 'R' (82) and 'n' (110). A sort that ignores case would give another
// order.
constexpr TMemberDecl kNavio2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoEmbarcacao", "string", kOptionalNillable},
    {"CodigoIMO", "string", kOptionalNillable},
    {"CodigoIRIN", "string", kOptionalNillable},
    {"CodigoIntegracao", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"InativarCadastro", "Boolean", kOptional},
    {"TipoEmbarcacao", "TipoEmbarcacao", kOptional},
};

// Each of the three members refers to another class and may be absent or nil, so a valid instance
// can be empty. Readers must check a member before following it.
constexpr TMemberDecl kDistribuicao2[] = {
    {"TipoOperacao", "TipoOperacao2", kOptionalNillable},
    {"TransportadorDistribuidor", "Empresa3", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

// Has the same two rows as CentroCusto2, FaixaTemperatura2, EmpresaResponsavel2 and
// BlocoCarregamento4. Because each class owns its table, one can gain a member without changing
// the others; a shared table would end that.
constexpr TMemberDecl kTipoDetalhe2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// Holds no numeric limits: a temperature range is identified by its code and described in free
// text, so a minimum or maximum cannot be read from this type.
constexpr TMemberDecl kFaixaTemperatura2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// Not the type behind the EmpresaResponsavel member of Pedido7, which is declared as Empresa4. The
// equal names do not make the two interchangeable.
constexpr TMemberDecl kEmpresaResponsavel2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// The one table in this group without a Descricao row, so code that shows a description for such
// code-based types cannot assume it exists here.
constexpr TMemberDecl kDoca2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
};

// The digit in a type name is not a version shared by its other names: this type is
// BlocoCarregamento4 in the first string of its class row, BlocoCarregamento2 in the second and
// plain BlocoCarregamento in the third.
constexpr TMemberDecl kBlocoCarregamento4[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// The dates are strings, so the table sets no format, and comparing two of them needs an agreed
// format or a parse first. ETAConfirmado and ETSConfirmado can be left out but not nil.
constexpr TMemberDecl kSchedule2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"DataDeadLine", "string", kOptionalNillable},
    {"DataPrevisaoChegadaNavio", "string", kOptionalNillable},
    {"DataPrevisaoSaidaNavio", "string", kOptionalNillable},
    {"ETAConfirmado", "Boolean", kOptional},
    {"ETSConfirmado", "Boolean", kOptional},
    {"InativarCadastro", "Boolean", kOptional},
    {"PortoAtracacao", "Porto2", kOptionalNillable},
    {"TerminalAtracacao", "TerminalPorto2", kOptionalNillable},
};

// The voyage has its own dates, confirmation flags, port and terminal, and also a Schedules array
// whose items can carry the same members. No rule here links the two levels, so changing one does
// not update the other. NumeroViagem is an Integer, so 007 would arrive as 7 and letters cannot be
// carried; ModalAquaviario2 has a string member of the same name.
constexpr TMemberDecl kViagem2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoIntegracao", "Integer", kOptional},
    {"DataDeadLine", "string", kOptionalNillable},
    {"DataPrevisaoChegadaNavio", "string", kOptionalNillable},
    {"DataPrevisaoSaidaNavio", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Direcao", "DirecaoViagemMultimodal", kOptional},
    {"ETAConfirmado", "Boolean", kOptional},
    {"ETSConfirmado", "Boolean", kOptional},
    {"InativarCadastro", "Boolean", kOptional},
    {"Navio", "Navio2", kOptionalNillable},
    {"NumeroViagem", "Integer", kOptional},
    {"PortoAtracacao", "Porto2", kOptionalNillable},
    {"Schedules", "ArrayOfSchedule", kOptionalNillable, "Schedule"},
    {"TerminalAtracacao", "TerminalPorto2", kOptionalNillable},
};

// Each row holds the name that member rows use, a second name, the name without number suffix, the
// namespace and the member table. The third string is not unique by itself: Pedido7 and Pedido6
// both end up as "Pedido", and the namespace separates them. The member tables must stand above
// this array because it names them. A table without a row here cannot be reached from outside,
// since the unnamed namespace hides it.
constexpr TContractClass kClasses[] = {
    {"CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", "CargaAtualizacaoRolagem",
     "Dominio.ObjetosDeValor.WebService.Carga", kCargaAtualizacaoRolagem2},
    {"Pedido7", "Pedido3", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga", kPedido7},
    {"TerminalPorto2", "TerminalPorto", "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", kTerminalPorto2},
    {"Porto2", "Porto", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", kPorto2},
    {"Carregamento3", "Carregamento2", "Carregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", kCarregamento3},
    {"Anexo2", "Anexo", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", kAnexo2},
    {"MotoristaContato2", "MotoristaContato", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kMotoristaContato2},
    {"TipoContainer2", "TipoContainer", "TipoContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", kTipoContainer2},
    {"Container2", "Container", "Container", "Dominio.ObjetosDeValor.Embarcador.Carga", kContainer2},
    {"CentroCusto2", "CentroCusto", "CentroCusto", "Dominio.ObjetosDeValor.Embarcador.Carga", kCentroCusto2},
    {"Navio2", "Navio", "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga", kNavio2},
    {"Distribuicao2", "Distribuicao", "Distribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga", kDistribuicao2},
    {"TipoDetalhe2", "TipoDetalhe", "TipoDetalhe", "Dominio.ObjetosDeValor.Embarcador.Carga", kTipoDetalhe2},
    {"FaixaTemperatura2", "FaixaTemperatura", "FaixaTemperatura", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kFaixaTemperatura2},
    {"EmpresaResponsavel2", "EmpresaResponsavel", "EmpresaResponsavel", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kEmpresaResponsavel2},
    {"Doca2", "Doca", "Doca", "Dominio.ObjetosDeValor.Embarcador.Carga", kDoca2},
    {"BlocoCarregamento4", "BlocoCarregamento2", "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kBlocoCarregamento4},
    {"Schedule2", "Schedule", "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga", kSchedule2},
    {"Viagem2", "Viagem", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", kViagem2},
};

}  // namespace

// Returns a view and copies nothing. kClasses has static storage, so the span stays valid for the
// whole run, and its length follows from the number of rows, so a new row needs no change here.
std::span<const TContractClass> CargasOrderTypes() { return kClasses; }
