// Cargo service data contracts: loads, toll vouchers, companies and people.
// One row per member, in the order the members are declared and written.
#include "freight_services/cargas_tables.h"

namespace {

// Each row gives the member name, its type name and its XML flags. Optional means the element may
// be left out, nillable that it may be sent as nil. In this table strings and nested objects carry
// both flags, while plain numbers and Booleans carry only kOptional. DataCancelamento is a date
// that can also be nil, so a cancellation without a date can be told apart from one whose date was
// not sent.
constexpr TMemberDecl kCargaCancelamento3[] = {
    {"DataCancelamento", "TXSDateTime", kOptionalNillable},
    {"MotivoCancelamento", "string", kOptionalNillable},
    {"PossuiDocumentoCancelado", "Boolean", kOptional},
    {"ProtocoloCancelamento", "Integer", kOptional},
    {"ProtocoloCarga", "Integer", kOptional},
};

// Expedidor and Recebedor are of type Cliente2 here, while the same names in kPedidoAgrupamento2
// are Pessoa2, so rows can't be copied between the two. A member's name is no guide to its type
// either: TipoPercurso has the type Vazio. CanalEntrega2, CanalVenda2, Cliente2 and
// ModeloVeicular2 have no row in kClasses below and must be declared by another table.
constexpr TMemberDecl kStage2[] = {
    {"Agrupamento", "string", kOptionalNillable},
    {"CanalEntrega", "CanalEntrega2", kOptionalNillable},
    {"CanalVenda", "CanalVenda2", kOptionalNillable},
    {"Distancia", "TXSDecimal", kOptional},
    {"Expedidor", "Cliente2", kOptionalNillable},
    {"ModeloVeicular", "ModeloVeicular2", kOptionalNillable},
    {"NaoPossuiValePedagio", "Boolean", kOptional},
    {"NumeroStage", "string", kOptionalNillable},
    {"NumeroVeiculo", "Integer", kOptional},
    {"OrdemEntrega", "Integer", kOptional},
    {"Recebedor", "Cliente2", kOptionalNillable},
    {"RelevanciaCusto", "Boolean", kOptional},
    {"TipoModal", "TipoModal", kOptional},
    {"TipoPercurso", "Vazio", kOptional},
};

// The two date members are declared as string, not TXSDateTime, so the declaration fixes no date
// format and whoever fills them has to supply the text the service expects. The unloading time is
// a whole number of minutes: an hour and a half is 90.
constexpr TMemberDecl kRoteirizacao2[] = {
    {"DataInicioDescarregamento", "string", kOptionalNillable},
    {"DataPrevisaoChegada", "string", kOptionalNillable},
    {"Destinatario", "Pessoa2", kOptionalNillable},
    {"IdEntrega", "string", kOptionalNillable},
    {"JanelaDeRecebimento", "string", kOptionalNillable},
    {"Sequencia", "Integer", kOptional},
    {"TempoDescarregamentoMinutos", "Integer", kOptional},
};

// NotasFiscal shows the four-value form of a row, used for array members: the last value names one
// item inside the array element. The list is thus a NotasFiscal element holding NotaFiscal
// elements. Changing only one of the two names would make the list and its items disagree with the
// contract.
constexpr TMemberDecl kPedidoAgrupamento2[] = {
    {"DataCarregamento", "string", kOptionalNillable},
    {"DataPrevisaoEntrega", "string", kOptionalNillable},
    {"Expedidor", "Pessoa2", kOptionalNillable},
    {"IDIntegracao", "Integer", kOptional},
    {"NotasFiscal", "ArrayOfNotaFiscal2", kOptionalNillable, "NotaFiscal"},
    {"NumeroCarga", "string", kOptionalNillable},
    {"NumeroPedido", "string", kOptionalNillable},
    {"PedidoDeEncaixe", "Boolean", kOptional},
    {"Recebedor", "Pessoa2", kOptionalNillable},
    {"Reentrega", "Boolean", kOptional},
};

// Item type for the CargasFilhas list of kCargaAgrupadaAguardandoIntegracao2. It carries just the
// protocol number, so any other data of the child load has to be fetched by that number.
constexpr TMemberDecl kCargaFilhaAguardandoIntegracao2[] = {
    {"ProtocoloCarga", "Integer", kOptional},
};

// SituacaoCarga is both the member name and the type name. It is optional but not nillable, so an
// unknown status is expressed by leaving the element out, whereas Mensagem and NumeroCarga may
// also be nil.
constexpr TMemberDecl kCargaSituacao2[] = {
    {"Mensagem", "string", kOptionalNillable},
    {"NumeroCarga", "string", kOptionalNillable},
    {"ProtocoloCarga", "Integer", kOptional},
    {"SituacaoCarga", "SituacaoCarga", kOptional},
};

// ProtocoloCarga here is the number of the grouping load; the numbers of its children sit inside
// CargasFilhas. The nesting is one level deep, since the child type has no list of its own. The
// list may be absent or nil as well as empty, and a reader must accept all three.
constexpr TMemberDecl kCargaAgrupadaAguardandoIntegracao2[] = {
    {"CargasFilhas", "ArrayOfCargaFilhaAguardandoIntegracao", kOptionalNillable, "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", "Integer", kOptional},
};

// One entry of DadosPedidos in kCargaPreCalculoFrete2: the weight that one order contributes to
// the load. Both members are optional, so the contract itself does not guarantee that a weight
// arrives together with its order number.
constexpr TMemberDecl kCargaPreCalculoFreteDadosPedido2[] = {
    {"PesoCargaPedido", "TXSDecimal", kOptional},
    {"ProtocoloPedido", "Integer", kOptional},
};

// The two protocol members differ in type: ProtocoloCarga is an Integer, ProtocoloTipoOperacao a
// nillable string. Treating the second as a number would fail on nil or on text that is not
// numeric.
constexpr TMemberDecl kCargaPreCalculoFrete2[] = {
    {"DadosPedidos", "ArrayOfCargaPreCalculoFreteDadosPedido", kOptionalNillable, "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", "Integer", kOptional},
    {"ProtocoloTipoOperacao", "string", kOptionalNillable},
};

// TipoUltimoPontoRoteirizacao is nillable, unlike comparable members such as TipoModal in kStage2
// that are only optional. Code using it has to handle a null value besides a missing element.
// TempoViagemMinutos counts whole minutes, so a trip of 2 h 15 min is 135.
constexpr TMemberDecl kCargaRotaFrete2[] = {
    {"Polilinha", "string", kOptionalNillable},
    {"ProtocoloCarga", "Integer", kOptional},
    {"TempoViagemMinutos", "Integer", kOptional},
    {"TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao", kOptionalNillable},
};

// One toll plaza of a voucher, used as the item of PracasValePedagio in kValePedagio2. Valor is
// the amount of this plaza alone; the voucher has its own total.
constexpr TMemberDecl kPracaValePedagio2[] = {
    {"CodigoPraca", "Integer", kOptional},
    {"ConcessionariaCodigo", "Integer", kOptional},
    {"ConcessionariaNome", "string", kOptionalNillable},
    {"NomePraca", "string", kOptionalNillable},
    {"NomeRodovia", "string", kOptionalNillable},
    {"Valor", "TXSDecimal", kOptional},
};

// ValorTotalValePedagio is sent as a separate member and nothing in the declaration ties it to the
// plaza amounts. With plazas of 10.50 and 8.00 the sender has to write 18.50 itself.
// TipoIntegradora uses the type TipoIntegracao, so the two names must not be swapped.
constexpr TMemberDecl kValePedagio2[] = {
    {"CompraComEixosSuspensos", "Boolean", kOptional},
    {"NumeroValePedagio", "string", kOptionalNillable},
    {"Observacao", "string", kOptionalNillable},
    {"PracasValePedagio", "ArrayOfPracaValePedagio", kOptionalNillable, "PracaValePedagio"},
    {"ProtocoloCarga", "Integer", kOptional},
    {"QuantidadeEixos", "Integer", kOptional},
    {"TipoIntegradora", "TipoIntegracao", kOptional},
    {"ValorTotalValePedagio", "TXSDecimal", kOptional},
};

// The booking types follow another rule than the tables above: kRequired is zero, meaning neither
// flag is set. TotalNumberOfPackages must therefore be present and hold a value, even when the
// count is 0.
constexpr TMemberDecl kBookingPortageCargoDetails2[] = {
    {"TotalNumberOfPackages", "Integer", kRequired},
};

// Rows stand two to a line and are read left to right, then down, so VoyageNo is second and
// VesselName third. The strings are kNillable without being optional: the element must be written,
// but it may be nil. Names belong to the contract letter by letter, PortOfoadingLocation and
// PortOfDischargLocation included. PortOfLoading is a date here and a string in
// kBookingPortageFreight2.
constexpr TMemberDecl kBookingPortageRoutingInformation2[] = {
    {"RoutingCode", "Integer", kRequired},         {"VoyageNo", "Integer", kRequired},
    {"VesselName", "string", kNillable},           {"PortOfoadingLocation", "string", kNillable},
    {"PortOfLoading", "TXSDateTime", kRequired},   {"PortOfDischargLocation", "string", kNillable},
    {"PortOfDischarge", "TXSDateTime", kRequired},
};

// The members are not in alphabetical order, unlike those of most neighbouring tables, and sorting
// them would change the order in which they are written. None is optional: strings may be nil, but
// dates and integers need a value, so a booking cannot simply omit a date such as FinalArrival.
// VoyageNo is a string here but an Integer in kBookingPortageRoutingInformation2, so a value
// passed between the two needs converting.
constexpr TMemberDecl kBookingPortageFreight2[] = {
    {"BookingDate", "TXSDateTime", kRequired},
    {"BookingNumber", "Integer", kRequired},
    {"Despachante", "string", kNillable},
    {"PortOfLoading", "string", kNillable},
    {"PortOfLoadingETS", "TXSDateTime", kRequired},
    {"PortOfDischargeETA", "TXSDateTime", kRequired},
    {"RevisionOfDeparture", "TXSDateTime", kRequired},
    {"Departure", "TXSDateTime", kRequired},
    {"RevisionArrival", "TXSDateTime", kRequired},
    {"FinalArrival", "TXSDateTime", kRequired},
    {"GateOutDestination", "TXSDateTime", kRequired},
    {"ShippingLineSCACCode", "string", kNillable},
    {"OceanBLNo", "string", kNillable},
    {"VoyageNo", "string", kNillable},
    {"VesselName", "string", kNillable},
    {"ShipmentMovement", "Integer", kRequired},
    {"CargoDeadline", "TXSDateTime", kRequired},
    {"DraftDeadline", "TXSDateTime", kRequired},
};

// Trailers are two fixed members rather than a list, so this type can carry at most two. They
// share the type Veiculo4 with the main vehicle, and only the member name tells which role a
// vehicle has. Transportador is Empresa3, the company type with nested address and bank data, not
// the flat Empresa4.
constexpr TMemberDecl kDadosTransporte2[] = {
    {"Motoristas", "ArrayOfMotorista2", kOptionalNillable, "Motorista"},
    {"NumeroCarga", "string", kOptionalNillable},
    {"ProtocoloCarga", "Integer", kOptional},
    {"Reboque1", "Veiculo4", kOptionalNillable},
    {"Reboque2", "Veiculo4", kOptionalNillable},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

// Protocolo is the load's own number, called ProtocoloCarga in the smaller load types of this
// table. Origem and Destino are plain strings, and so are the dates, so no structured place or
// date type checks them. Drivers, carrier and vehicle use the same types as in kDadosTransporte2.
constexpr TMemberDecl kCarga4[] = {
    {"CargaDePreCarga", "Boolean", kOptional},
    {"DataCriacaoCarga", "string", kOptionalNillable},
    {"DataPrevisaoEntrega", "string", kOptionalNillable},
    {"Destino", "string", kOptionalNillable},
    {"FilialOrigem", "string", kOptionalNillable},
    {"Motoristas", "ArrayOfMotorista2", kOptionalNillable, "Motorista"},
    {"NumeroCarga", "string", kOptionalNillable},
    {"Origem", "string", kOptionalNillable},
    {"Pedidos", "ArrayOfPedido", kOptionalNillable, "Pedido"},
    {"Protocolo", "Integer", kOptional},
    {"TipoCarga", "TipoCargaEmbarcador2", kOptionalNillable},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

// DataEmissao is optional but not nillable, in contrast to DataCancelamento in
// kCargaCancelamento3: an unknown date has to be left out, not sent as nil. The three Possui
// members are independent Booleans, so the contract allows a note that has several of these
// documents or none.
constexpr TMemberDecl kNotaFiscal4[] = {
    {"Chave", "string", kOptionalNillable},
    {"DataEmissao", "TXSDateTime", kOptional},
    {"Destinatario", "Pessoa2", kOptionalNillable},
    {"Emitente", "Pessoa2", kOptionalNillable},
    {"Numero", "Integer", kOptional},
    {"Peso", "TXSDecimal", kOptional},
    {"PossuiCTe", "Boolean", kOptional},
    {"PossuiNFS", "Boolean", kOptional},
    {"PossuiNFSManual", "Boolean", kOptional},
    {"Produtos", "ArrayOfProduto", kOptionalNillable, "Produto"},
    {"Serie", "string", kOptionalNillable},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", kOptional},
    {"Valor", "TXSDecimal", kOptional},
    {"ValorFrete", "TXSDecimal", kOptional},
    {"Volumes", "Integer", kOptional},
};

// Status and CodigoMensagem are separate members and each may be missing, so a reader should not
// assume that one comes with the other. ProtocoloReferencia is a string, although the load and
// order protocols elsewhere in this table are mostly integers.
constexpr TMemberDecl kRetornoBooking2[] = {
    {"CodigoMensagem", "Integer", kOptional},
    {"Mensagem", "string", kOptionalNillable},
    {"ProtocoloReferencia", "string", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// The order is identified by ProtocoloPedido, yet the flag leaves that member optional. A caller
// has to make sure it is set, because the declaration will not enforce it. The new dates travel as
// strings.
constexpr TMemberDecl kAjusteDatasPedido2[] = {
    {"DataPrevisaoEntrega", "string", kOptionalNillable},
    {"DataValidade", "string", kOptionalNillable},
    {"ProtocoloPedido", "Integer", kOptional},
};

// Ativo is the one Boolean here that is nillable, which gives it three values: true, false and not
// stated. Mapping nil to false would turn a company of unknown state into an inactive one. The
// type shares its XML name Empresa with Empresa4, and only the namespace in kClasses separates
// them.
constexpr TMemberDecl kEmpresa3[] = {
    {"Atividade", "Integer", kOptional},
    {"Ativo", "Boolean", kOptionalNillable},
    {"CNPJ", "string", kOptionalNillable},
    {"Certificado", "Certificado2", kOptionalNillable},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"DadosBancarios", "DadosBancarios2", kOptionalNillable},
    {"Emails", "string", kOptionalNillable},
    {"EmissaoDocumentosForaDoSistema", "Boolean", kOptional},
    {"Endereco", "Endereco2", kOptionalNillable},
    {"IE", "string", kOptionalNillable},
    {"InscricaoMunicipal", "string", kOptionalNillable},
    {"InscricaoST", "string", kOptionalNillable},
    {"LiberacaoParaPagamentoAutomatico", "Boolean", kOptional},
    {"NomeFantasia", "string", kOptionalNillable},
    {"RNTRC", "string", kOptionalNillable},
    {"RazaoSocial", "string", kOptionalNillable},
    {"RegimeTributario", "RegimeTributario", kOptional},
    {"SimplesNacional", "Boolean", kOptional},
};

// PortadorConta is a Pessoa2, and Pessoa2 in turn has a DadosBancarios member of this type, so the
// two types refer to each other. Code that walks the declarations must remember visited types, and
// an object graph needs a nil or absent member somewhere to end.
constexpr TMemberDecl kDadosBancarios2[] = {
    {"Agencia", "string", kOptionalNillable},        {"Banco", "Banco2", kOptionalNillable},
    {"DigitoAgencia", "string", kOptionalNillable},  {"NumeroConta", "string", kOptionalNillable},
    {"PortadorConta", "Pessoa2", kOptionalNillable}, {"TipoContaBanco", "TipoContaBanco", kOptional},
};

// This company type is flat: Endereco is only a string next to Bairro, CEP and Numero, where
// Empresa3 nests an Endereco2 object. Similar names differ too, as with Inscricao_ST here and
// InscricaoST there, so copying between the two types needs an explicit mapping. The certificate
// and ANTT dates are strings.
constexpr TMemberDecl kEmpresa4[] = {
    {"ANTT", "string", kOptionalNillable},
    {"Bairro", "string", kOptionalNillable},
    {"CEP", "string", kOptionalNillable},
    {"CNAE", "string", kOptionalNillable},
    {"CNPJ", "string", kOptionalNillable},
    {"CodigoIBGECidade", "Integer", kOptional},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Complemento", "string", kOptionalNillable},
    {"Contato", "string", kOptionalNillable},
    {"DataEmissaoANTT", "string", kOptionalNillable},
    {"DataFinalCertificado", "string", kOptionalNillable},
    {"DataInicialCertificado", "string", kOptionalNillable},
    {"DataValidadeANTT", "string", kOptionalNillable},
    {"Email", "string", kOptionalNillable},
    {"EmailAdministrativo", "string", kOptionalNillable},
    {"EmailContador", "string", kOptionalNillable},
    {"Endereco", "string", kOptionalNillable},
    {"Fax", "string", kOptionalNillable},
    {"InscricaoEstadual", "string", kOptionalNillable},
    {"Inscricao_ST", "string", kOptionalNillable},
    {"NomeContador", "string", kOptionalNillable},
    {"NomeFantasia", "string", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"OptanteSimplesNacional", "Boolean", kOptionalNillable},
    {"RazaoSocial", "string", kOptionalNillable},
    {"Responsavel", "string", kOptionalNillable},
    {"SenhaCertificado", "string", kOptionalNillable},
    {"SerieCertificado", "string", kOptionalNillable},
    {"Status", "string", kOptionalNillable},
    {"StatusEmail", "Boolean", kOptional},
    {"StatusEmailAdministrativo", "Boolean", kOptional},
    {"StatusEmailContador", "Boolean", kOptional},
    {"Suframa", "string", kOptionalNillable},
    {"Telefone", "string", kOptionalNillable},
    {"TelefoneContador", "string", kOptionalNillable},
    {"TelefoneContato", "string", kOptionalNillable},
    {"TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS", kOptional},
};

// The short branch type, keyed by an integer Codigo. Filial4 has the same XML name but identifies
// a branch by the string CodigoIntegracao, so the two keys are not interchangeable.
constexpr TMemberDecl kFilial3[] = {
    {"CNPJ", "string", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
    {"NomeFantasia", "string", kOptionalNillable},
    {"RazaoSocial", "string", kOptionalNillable},
};

// Three rows share the first line, and their order is still left to right: Ativo, CPF, Codigo,
// Excluir, Nome. Ativo and Excluir are separate Booleans, so an inactive driver is not the same as
// one marked with Excluir.
constexpr TMemberDecl kMotorista5[] = {
    {"Ativo", "Boolean", kOptional},   {"CPF", "string", kOptionalNillable},  {"Codigo", "Integer", kOptional},
    {"Excluir", "Boolean", kOptional}, {"Nome", "string", kOptionalNillable},
};

// The region's central locality is given by codes, not as a Localidade2 object. Since Localidade2
// already nests a Regiao2, this keeps the two types from containing each other without end.
constexpr TMemberDecl kRegiao2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"CodigoIntegracaoLocalidadePolo", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"IBGELocalidadePolo", "Integer", kOptional},
};

// Country and region are nested objects and may be nil, while the state is just the string
// SiglaUF. IBGE is an Integer, and Codigo and CodigoIntegracao are further identifiers with types
// of their own, Integer and string.
constexpr TMemberDecl kLocalidade2[] = {
    {"Atualizar", "Boolean", kOptional},
    {"Codigo", "Integer", kOptional},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"IBGE", "Integer", kOptional},
    {"Pais", "Pais2", kOptionalNillable},
    {"Regiao", "Regiao2", kOptionalNillable},
    {"SiglaUF", "string", kOptionalNillable},
};

// FronteiraOutroLado has the type being declared, so a crossing can contain its counterpart. If A
// points to B and B back to A, a plain recursive writer would never finish; leaving the member nil
// in the inner object ends the chain.
constexpr TMemberDecl kFronteira2[] = {
    {"CodigoFronteiraEmbarcador", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"FronteiraOutroLado", "Fronteira2", kOptionalNillable},
    {"Localidade", "Localidade2", kOptionalNillable},
};

// CodigoCliente is a Double while Codigo is an Integer. A 14-digit code such as 99999999999999 is
// too big for a 32-bit integer but still exact in a 64-bit floating-point number, which holds
// whole numbers exactly up to 2^53. Formatting it must avoid exponent notation and does not
// restore leading zeros.
constexpr TMemberDecl kSubareaCliente2[] = {
    {"Area", "string", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
    {"CodigoCliente", "Double", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"TipoSubarea", "TipoTipoSubareaCliente", kOptional},
};

// A leaf type with no nested objects, used by Localidade2. The numeric code and the two strings
// are independently optional, so a lookup should not rely on one particular member being filled.
constexpr TMemberDecl kPais2[] = {
    {"CodigoPais", "Integer", kOptional},
    {"NomePais", "string", kOptionalNillable},
    {"SiglaPais", "string", kOptionalNillable},
};

// The fuller branch type, with a nested Endereco2 that may be nil. Ativo cannot be nil here,
// unlike Ativo in kEmpresa3, so a sender can only state it or leave it out.
constexpr TMemberDecl kFilial4[] = {
    {"Ativo", "Boolean", kOptional},
    {"CNPJ", "string", kOptionalNillable},
    {"CodigoAtividade", "Integer", kOptional},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Endereco", "Endereco2", kOptionalNillable},
    {"TipoFilial", "TipoFilial", kOptional},
};

// Booleans come in two kinds here. ExigeAgendamento, GerarCIOT, NaoEObrigatorioInformarNfeNaColeta
// and NaoExigePreenchimentoDeChecklistEntrega are nillable, so nil can mean "not stated"; the
// others are only optional. The same split runs through the Tipo members: the two for CIOT may be
// nil, TipoPessoa may not. Because shipments, notes and bank data all refer to Pessoa2, a changed
// row here affects each of those messages.
constexpr TMemberDecl kPessoa2[] = {
    {"AdicionarComoOutroEndereco", "Boolean", kOptional},
    {"AtualizarEnderecoPessoa", "Boolean", kOptional},
    {"CNAE", "string", kOptionalNillable},
    {"CPFCNPJ", "string", kOptionalNillable},
    {"Cliente", "Boolean", kOptional},
    {"ClienteExterior", "Boolean", kOptional},
    {"Codigo", "string", kOptionalNillable},
    {"CodigoAtividade", "Integer", kOptional},
    {"CodigoCategoria", "string", kOptionalNillable},
    {"CodigoDocumento", "string", kOptionalNillable},
    {"CodigoDocumentoFornecedor", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"DadosBancarios", "DadosBancarios2", kOptionalNillable},
    {"Email", "string", kOptionalNillable},
    {"EmailFatura", "string", kOptionalNillable},
    {"Endereco", "Endereco2", kOptionalNillable},
    {"ExigeAgendamento", "Boolean", kOptionalNillable},
    {"ExigirNumeroControleCliente", "Boolean", kOptional},
    {"ExigirNumeroNumeroReferenciaCliente", "Boolean", kOptional},
    {"Fornecedor", "Boolean", kOptional},
    {"GerarCIOT", "Boolean", kOptionalNillable},
    {"GrupoPessoa", "GrupoPessoa2", kOptionalNillable},
    {"IM", "string", kOptionalNillable},
    {"InativarCliente", "Boolean", kOptional},
    {"IndicadorIE", "IndicadorIE", kOptionalNillable},
    {"MesoRegiao", "MesoRegiao2", kOptionalNillable},
    {"NaoEObrigatorioInformarNfeNaColeta", "Boolean", kOptionalNillable},
    {"NaoEnviarParaDocsys", "Boolean", kOptional},
    {"NaoExigePreenchimentoDeChecklistEntrega", "Boolean", kOptionalNillable},
    {"NomeFantasia", "string", kOptionalNillable},
    {"NumeroCUITRUIT", "string", kOptionalNillable},
    {"NumeroCartaoCIOT", "string", kOptionalNillable},
    {"Observacao", "string", kOptionalNillable},
    {"ParametroRateioFormulaExclusivo", "ParametroRateioFormula", kOptional},
    {"RGIE", "string", kOptionalNillable},
    {"RNTRC", "string", kOptionalNillable},
    {"RaioEmMetros", "Integer", kOptional},
    {"RazaoSocial", "string", kOptionalNillable},
    {"RegimeTributario", "RegimeTributario", kOptional},
    {"TipoEmissaoCTeDocumentosExclusivo", "TipoEmissaoCTeDocumentos", kOptional},
    {"TipoFavorecidoCIOT", "TipoFavorecidoCIOT", kOptionalNillable},
    {"TipoPagamentoCIOT", "TipoPagamentoCIOT", kOptionalNillable},
    {"TipoPessoa", "TipoPessoa", kOptional},
};

// A row holds the two type names of the class pair, the XML name, the namespace path and the
// member table. The numbers in type names only keep them unique: Empresa3 and Empresa4 are both
// Empresa in XML and differ by namespace, so a wrong path would select the wrong contract.
// Stage2's path contains {firm}, which must be replaced by the configured segment before use.
// Members refer to types by string, so the compiler will not notice a misspelt type name.
constexpr TContractClass kClasses[] = {
    {"CargaCancelamento3", "CargaCancelamento", "CargaCancelamento",
     "Dominio.ObjetosDeValor.WebService.CargaCancelamento", kCargaCancelamento3},
    {"Stage2", "Stage", "Stage", "Dominio.ObjetosDeValor.WebService.Rest.{firm}", kStage2},
    {"Roteirizacao2", "Roteirizacao", "Roteirizacao", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento",
     kRoteirizacao2},
    {"PedidoAgrupamento2", "PedidoAgrupamento", "PedidoAgrupamento",
     "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", kPedidoAgrupamento2},
    {"CargaFilhaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao", "CargaFilhaAguardandoIntegracao",
     "Dominio.ObjetosDeValor.WebService.Carga", kCargaFilhaAguardandoIntegracao2},
    {"CargaSituacao2", "CargaSituacao", "CargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga", kCargaSituacao2},
    {"CargaAgrupadaAguardandoIntegracao2", "CargaAgrupadaAguardandoIntegracao", "CargaAgrupadaAguardandoIntegracao",
     "Dominio.ObjetosDeValor.WebService.Carga", kCargaAgrupadaAguardandoIntegracao2},
    {"CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFreteDadosPedido", "CargaPreCalculoFreteDadosPedido",
     "Dominio.ObjetosDeValor.WebService.Carga", kCargaPreCalculoFreteDadosPedido2},
    {"CargaPreCalculoFrete2", "CargaPreCalculoFrete", "CargaPreCalculoFrete", "Dominio.ObjetosDeValor.WebService.Carga",
     kCargaPreCalculoFrete2},
    {"CargaRotaFrete2", "CargaRotaFrete", "CargaRotaFrete", "Dominio.ObjetosDeValor.WebService.Carga",
     kCargaRotaFrete2},
    {"PracaValePedagio2", "PracaValePedagio", "PracaValePedagio", "Dominio.ObjetosDeValor.WebService.Carga",
     kPracaValePedagio2},
    {"ValePedagio2", "ValePedagio", "ValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", kValePedagio2},
    {"BookingPortageCargoDetails2", "BookingPortageCargoDetails", "BookingPortageCargoDetails",
     "Dominio.ObjetosDeValor.WebService.Carga", kBookingPortageCargoDetails2},
    {"BookingPortageRoutingInformation2", "BookingPortageRoutingInformation", "BookingPortageRoutingInformation",
     "Dominio.ObjetosDeValor.WebService.Carga", kBookingPortageRoutingInformation2},
    {"BookingPortageFreight2", "BookingPortageFreight", "BookingPortageFreight",
     "Dominio.ObjetosDeValor.WebService.Carga", kBookingPortageFreight2},
    {"DadosTransporte2", "DadosTransporte", "DadosTransporte", "Dominio.ObjetosDeValor.WebService.Carga",
     kDadosTransporte2},
    {"Carga4", "Carga2", "Carga", "Dominio.ObjetosDeValor.WebService.Carga", kCarga4},
    {"NotaFiscal4", "NotaFiscal", "NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", kNotaFiscal4},
    {"RetornoBooking2", "RetornoBooking", "RetornoBooking", "Dominio.ObjetosDeValor.WebService.Carga",
     kRetornoBooking2},
    {"AjusteDatasPedido2", "AjusteDatasPedido", "AjusteDatasPedido", "Dominio.ObjetosDeValor.WebService.Carga",
     kAjusteDatasPedido2},
    {"Empresa3", "Empresa", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kEmpresa3},
    {"DadosBancarios2", "DadosBancarios", "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas",
     kDadosBancarios2},
    {"Empresa4", "Empresa2", "Empresa", "Dominio.ObjetosDeValor", kEmpresa4},
    {"Filial3", "Filial", "Filial", "Dominio.ObjetosDeValor", kFilial3},
    {"Motorista5", "Motorista2", "Motorista", "Dominio.ObjetosDeValor", kMotorista5},
    {"Regiao2", "Regiao", "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade", kRegiao2},
    {"Localidade2", "Localidade", "Localidade", "Dominio.ObjetosDeValor", kLocalidade2},
    {"Fronteira2", "Fronteira", "Fronteira", "Dominio.ObjetosDeValor.Embarcador.Logistica", kFronteira2},
    {"SubareaCliente2", "SubareaCliente", "SubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica",
     kSubareaCliente2},
    {"Pais2", "Pais", "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", kPais2},
    {"Filial4", "Filial2", "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial", kFilial4},
    {"Pessoa2", "Pessoa", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kPessoa2},
};

}  // namespace

// The tables above have internal linkage, so this function is how other units reach them. The span
// takes its length from the array, and a new row in kClasses is included without further change.
// It owns nothing and stays valid for the whole run, because the array is a constant with static
// storage; callers can keep it without copying.
std::span<const TContractClass> CargasLoadTypes() { return kClasses; }
