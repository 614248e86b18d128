// Cargo service data contracts: vehicles, products, orders and bookings.
// One row per member, in the order the members are declared and written.
#include "freight_services/cargas_tables.h"

namespace {

// Describes the members of cargo web service types as constant data, so the contract sits in
// tables rather than in per-class code. Each array lists one type's members as name, type name and
// presence flag, with a fourth value naming the item when the member is an array. The kClasses
// table near the end ties each array to its class name, its contract names and its namespace, and
// CargasVehicleTypes hands that table out as a read-only view. Types refer to one another by text
// alone, so a mistyped type name still compiles.
constexpr TMemberDecl kBookingPortage2[] = {
    {"Freight", "BookingPortageFreight2", kNillable},
    {"RoutingInformation", "BookingPortageRoutingInformation2", kNillable},
    {"CargoDetails", "BookingPortageCargoDetails2", kNillable},
};

// ContainerDetails points to BookingContainerDetails2, whose own table comes much further down.
// That works because the link is a string and not a C++ symbol, so member tables may refer
// forwards or backwards freely. Only kClasses needs the arrays themselves to be declared before
// it.
constexpr TMemberDecl kBookingContainer2[] = {
    {"ContainerDetails", "BookingContainerDetails2", kNillable},
};

// Protocolo is the one Int64 member in these tables. Other protocol numbers use different types:
// ProtocoloPedido is a string in kPedido5 and an Integer in kBlocosPedidosCarregamento2, so a
// value moved between these types needs converting, and a large Int64 may not fit an Integer.
constexpr TMemberDecl kProtocolos3[] = {
    {"Protocolo", "Int64", kOptional},
};

// From kProtocolos3 on, the tables not named kBooking... keep their members in ordinal name order,
// where capitals sort before lowercase letters. Here that puts DataFim before DataInicio, although
// the end date then precedes the start date. Put a new member at its sorted place and not at the
// end, because row order is also the write order.
constexpr TMemberDecl kCertificado2[] = {
    {"CertificadoAtivo", "Boolean", kOptional},
    {"DataFim", "TXSDateTime", kOptional},
    {"DataInicio", "TXSDateTime", kOptional},
};

// Shows the usual flag pattern. Strings, arrays and class-typed members take kOptionalNillable,
// while plain values such as TXSDecimal take kOptional and have no nil form. ValorValePedagio can
// therefore be left out but not sent as nil, whereas CIOT may be either. The few plain values that
// break this pattern do so row by row, so copy the flag along with the type.
constexpr TMemberDecl kProprietario2[] = {
    {"CIOT", "string", kOptionalNillable},
    {"FornecedorValePedagio", "Pessoa2", kOptionalNillable},
    {"NumeroCompraValePedagio", "string", kOptionalNillable},
    {"ResponsavelValePedagio", "Pessoa2", kOptionalNillable},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", kOptional},
    {"TransportadorTerceiro", "Empresa3", kOptionalNillable},
    {"ValorValePedagio", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kTipoComunicacaoRastreador2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// TipoVeiculo is both the member name and its type name. The two columns are independent, and the
// type is flagged kOptional like the numbers and booleans, not kOptionalNillable like the
// class-typed members.
constexpr TMemberDecl kMarca2[] = {
    {"Ativo", "Boolean", kOptional},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"TipoVeiculo", "TipoVeiculo", kOptional},
};

// Both account members share the type PlanoDeConta2, so only the member name tells credit from
// debit. A change to kPlanoDeConta2 affects both.
constexpr TMemberDecl kFinalidadeProduto2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"PlanoContaCredito", "PlanoDeConta2", kOptionalNillable},
    {"PlanoContaDebito", "PlanoDeConta2", kOptionalNillable},
};

constexpr TMemberDecl kMarcaProduto2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// Has the same rows as kCanalVenda2, but each array is bound to its own class in kClasses. A
// member added here does not appear on the other type, so a change meant for both must be made
// twice.
constexpr TMemberDecl kCanalEntrega2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Filial", "Filial4", kOptionalNillable},
};

constexpr TMemberDecl kCanalVenda2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Filial", "Filial4", kOptionalNillable},
};

// Dates here are typed TXSDateTime, while many members elsewhere whose names begin with Data are
// plain strings, for example DataEmbarque in kEmbarqueContainer2. Check the type column and not
// the name before treating a member as a date.
constexpr TMemberDecl kLote2[] = {
    {"DataFabricacao", "TXSDateTime", kOptional},
    {"DataValidade", "TXSDateTime", kOptional},
    {"NumeroLote", "string", kOptionalNillable},
    {"QuantidadeLote", "TXSDecimal", kOptional},
};

constexpr TMemberDecl kMesoRegiao2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kInformacoesAdicionais2[] = {
    {"GlobalStatus", "string", kOptionalNillable},
};

constexpr TMemberDecl kTipoDT2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kUnidadeNegocio2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// Situacao and UsoMaterial name types of their own rather than string, and carry kOptional.
// Absence is therefore the only way these rows offer to express "no value".
constexpr TMemberDecl kFiliais2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"NCM", "string", kOptionalNillable},
    {"Situacao", "SituacaoFilial", kOptional},
    {"UsoMaterial", "UsoMaterial", kOptional},
};

constexpr TMemberDecl kOrganizacao2[] = {
    {"Canal", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"DescricaoHierarquia", "string", kOptionalNillable},
    {"Hierarquia", "string", kOptionalNillable},
    {"Nivel", "string", kOptionalNillable},
    {"Setor", "string", kOptionalNillable},
};

constexpr TMemberDecl kBanco2[] = {
    {"CodigoBanco", "string", kOptionalNillable},
    {"NomeBanco", "string", kOptionalNillable},
};

// For an array member the third column still describes the member as a whole, and the fourth gives
// the name of one item. ModelosVeiculares is thus an ArrayOfModeloVeicular whose items are each
// called ModeloVeicular. The member name TiposOperacaoes is matched as text, so use exactly this
// spelling when looking it up.
constexpr TMemberDecl kGrupoPessoa2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", kOptionalNillable, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", kOptionalNillable, "TipoOperacao"},
};

constexpr TMemberDecl kDocumento2[] = {
    {"ChaveCTe", "string", kOptionalNillable},
    {"CodigoMensagem", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable},
    {"Status", "string", kOptionalNillable},
};

// The three dates carry kOptionalNillable, unlike the dates in kCertificado2 and kLote2, which are
// only kOptional. Code that handles this type has to tell three states apart: absent, nil and a
// real date. Cancelado is a string here and not a Boolean, so its text needs interpreting.
constexpr TMemberDecl kEnvioCancelamentoCTe2[] = {
    {"Cancelado", "string", kOptionalNillable},
    {"ChaveCTe", "string", kOptionalNillable},
    {"DataAnulacao", "TXSDateTime", kOptionalNillable},
    {"DataCancelamento", "TXSDateTime", kOptionalNillable},
    {"DataRetornoSefaz", "TXSDateTime", kOptionalNillable},
    {"MensagemRetornoSefaz", "string", kOptionalNillable},
    {"ObservacaoCancelamento", "string", kOptionalNillable},
    {"ProtocoloCancelamentoInutilizacao", "string", kOptionalNillable},
    {"Status", "string", kOptionalNillable},
};

// This is the short vehicle form, used by DocumentoTransporte2. Its Reboques items are again
// called Veiculo, the contract name of this very type, so the same element name can occur at two
// depths. kVeiculo4 describes a much fuller type with the same contract name in another namespace.
constexpr TMemberDecl kVeiculo3[] = {
    {"Placa", "string", kOptionalNillable},
    {"Reboques", "ArrayOfVeiculo", kOptionalNillable, "Veiculo"},
};

// Stage is the name of both the array member and its items, so a Stage item sits inside a Stage
// member. Code that searches by name alone can stop at the outer level and take the whole list for
// a single item.
constexpr TMemberDecl kPedido5[] = {
    {"ProtocoloPedido", "string", kOptionalNillable},
    {"Stage", "ArrayOfStage", kOptionalNillable, "Stage"},
    {"TipoPercurso", "TipoPercurso2", kOptionalNillable},
};

constexpr TMemberDecl kMotorista4[] = {
    {"CPF", "string", kOptionalNillable},
    {"Nome", "string", kOptionalNillable},
};

// Date and time travel as two separate strings, Data and Hora, instead of one TXSDateTime. The
// table sets no format for either, so both must be read together to get one moment.
constexpr TMemberDecl kAtualizacaoStatusEtapa2[] = {
    {"Data", "string", kOptionalNillable},
    {"Hora", "string", kOptionalNillable},
    {"Status", "string", kOptionalNillable},
};

// Vehicle and carrier are full class members, Veiculo4 and Empresa3, whereas the planned start of
// the trip is a plain string. Pedidos holds PedidoAgrupamento items, not the Pedido items found in
// kCargaIntegracaoCompleta2, so the two lists are not interchangeable despite the shared member
// name.
constexpr TMemberDecl kAgrupador2[] = {
    {"CodigoAgrupador", "string", kOptionalNillable},
    {"DataPrevisaoInicioViagem", "string", kOptionalNillable},
    {"Pedidos", "ArrayOfPedidoAgrupamento", kOptionalNillable, "PedidoAgrupamento"},
    {"Roteirizacao", "ArrayOfRoteirizacao", kOptionalNillable, "Roteirizacao"},
    {"TipoViagem", "string", kOptionalNillable},
    {"Transportadora", "Empresa3", kOptionalNillable},
    {"Veiculo", "Veiculo4", kOptionalNillable},
};

constexpr TMemberDecl kCodigosIntegracao2[] = {
    {"CodigoIntegracaoFilial", "string", kOptionalNillable},
    {"NumeroCarga", "string", kOptionalNillable},
    {"NumeroPedidoEmbarcador", "string", kOptionalNillable},
};

constexpr TMemberDecl kPortoViagem2[] = {
    {"Codigo", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Pais", "string", kOptionalNillable},
    {"SiglaPais", "string", kOptionalNillable},
};

// DataDeadLCarga precedes DataDeadLine because the names first differ at "C" against "i", and a
// capital sorts lower in ordinal order. A sort that ignores case gives the same result here, but
// not in tables such as kTipoCargaEmbarcador2. Both deadlines are strings.
constexpr TMemberDecl kNavioViagem2[] = {
    {"Codigo", "string", kOptionalNillable},
    {"DataDeadLCarga", "string", kOptionalNillable},
    {"DataDeadLine", "string", kOptionalNillable},
    {"Nome", "string", kOptionalNillable},
};

constexpr TMemberDecl kInLand2[] = {
    {"Codigo", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kViaTransporte2[] = {
    {"Codigo", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// Rows are laid out two to a line and read across, then down: EmptyGate, TerminalName,
// ContainerAtCY, ContainerNumber, SealNumber, EmptyGateInDestination. The booking tables do not
// follow name order, so sorting them would change the write order. Their dates are kRequired and
// their strings kNillable, with no optional flag, so an empty string member is represented by nil
// rather than by being left out.
constexpr TMemberDecl kBookingContainerDetails2[] = {
    {"EmptyGate", "TXSDateTime", kRequired},     {"TerminalName", "string", kNillable},
    {"ContainerAtCY", "TXSDateTime", kRequired}, {"ContainerNumber", "string", kNillable},
    {"SealNumber", "string", kNillable},         {"EmptyGateInDestination", "TXSDateTime", kRequired},
};

constexpr TMemberDecl kBookingStatusMaritme2[] = {
    {"StatusCode", "string", kNillable},        {"StatusDateTime", "TXSDateTime", kRequired},
    {"UTCTimeDifference", "string", kNillable}, {"StatusLocation", "string", kNillable},
    {"StatusRemarks", "string", kNillable},
};

// Repeats the first four rows of kBookingStatusMaritme2 in the same order and omits StatusRemarks.
// Shared handling can rely on those four members, but must not expect remarks on this type.
constexpr TMemberDecl kBookingStatusAir2[] = {
    {"StatusCode", "string", kNillable},
    {"StatusDateTime", "TXSDateTime", kRequired},
    {"UTCTimeDifference", "string", kNillable},
    {"StatusLocation", "string", kNillable},
};

constexpr TMemberDecl kEspecie2[] = {
    {"Codigo", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kDespachante2[] = {
    {"Codigo", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kEmbarqueContainer2[] = {
    {"CodigoIntegracaoContainer", "string", kOptionalNillable},
    {"DataEmbarque", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// FecharCargaAutomaticamente is a Boolean with kOptionalNillable, where most Booleans here are
// just kOptional. Reading it into a plain true or false would merge "not given" with false.
// Pedidos uses ArrayOfPedido, while kDocumentoTransporte2 uses ArrayOfPedido2, although both call
// their items Pedido.
constexpr TMemberDecl kCargaIntegracaoCompleta2[] = {
    {"DataCriacaoCarga", "string", kOptionalNillable}, {"FecharCargaAutomaticamente", "Boolean", kOptionalNillable},
    {"Filial", "Filial4", kOptionalNillable},          {"NumeroCarga", "string", kOptionalNillable},
    {"NumeroPreCarga", "string", kOptionalNillable},   {"Pedidos", "ArrayOfPedido", kOptionalNillable, "Pedido"},
};

// CNPJsDoTipoCargaNoEmbarcador comes before ClasseONU because ordinal order compares "N" with "l"
// and the capital wins; a case-insensitive sort would swap them. Its items are simple values, so
// the item name is just string, with the same lowercase spelling as in ArrayOfstring.
constexpr TMemberDecl kTipoCargaEmbarcador2[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", kOptionalNillable, "string"},
    {"ClasseONU", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"CodigoPSNONU", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"ObservacaoONU", "string", kOptionalNillable},
    {"SequenciaONU", "string", kOptionalNillable},
};

// Takes Filial3 where the other tables with a Filial member take Filial4, so one branch type
// cannot be assumed throughout. Pedido is singular but holds an array, with items also called
// Pedido. Veiculo here is the short Veiculo3, and Motoristas is an ArrayOfMotorista, while
// kVeiculo4 uses ArrayOfMotorista2 for the same member name.
constexpr TMemberDecl kDocumentoTransporte2[] = {
    {"DataCriacaoCarga", "string", kOptionalNillable},
    {"DataInicioCarregamento", "string", kOptionalNillable},
    {"DataTerminoCarregamento", "string", kOptionalNillable},
    {"DocumentoGlobalizado", "Boolean", kOptional},
    {"ExternalID1", "string", kOptionalNillable},
    {"ExternalID2", "string", kOptionalNillable},
    {"Filial", "Filial3", kOptionalNillable},
    {"InformacoesAdicionais", "InformacoesAdicionais2", kOptionalNillable},
    {"Lacres", "ArrayOfstring", kOptionalNillable, "string"},
    {"Motoristas", "ArrayOfMotorista", kOptionalNillable, "Motorista"},
    {"NumeroCarga", "string", kOptionalNillable},
    {"Pedido", "ArrayOfPedido2", kOptionalNillable, "Pedido"},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", kOptionalNillable},
    {"TipoDT", "TipoDT2", kOptionalNillable},
    {"TipoOperacao", "TipoOperacao2", kOptionalNillable},
    {"TransportadoraEmitente", "Empresa3", kOptionalNillable},
    {"UnidadeNegocio", "UnidadeNegocio2", kOptionalNillable},
    {"Veiculo", "Veiculo3", kOptionalNillable},
};

constexpr TMemberDecl kSegmentoVeiculo2[] = {
    {"Codigo", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kTecnologiaRastreador2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"CodigoInterno", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
};

// Marca and Modelo are plain strings here, but in kModelo2 and kVeiculo4 the same names refer to
// the classes Marca2 and Modelo2. The registration member is spelled Renavan in this table and
// Renavam in kVeiculo4, so a search for one does not find the other.
constexpr TMemberDecl kEquipamento2[] = {
    {"AnoFabricacao", "Integer", kOptional},
    {"AnoModelo", "Integer", kOptional},
    {"Ativo", "Boolean", kOptional},
    {"CapacidadeTanque", "TXSDecimal", kOptional},
    {"CentroResultado", "CentroResultado3", kOptionalNillable},
    {"Chassi", "string", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
    {"Cor", "string", kOptionalNillable},
    {"DataAquisicao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Hodometro", "TXSDecimal", kOptional},
    {"Horimetro", "TXSDecimal", kOptional},
    {"Marca", "string", kOptionalNillable},
    {"Modelo", "string", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"Renavan", "string", kOptionalNillable},
    {"Segmento", "string", kOptionalNillable},
};

constexpr TMemberDecl kModelo2[] = {
    {"Ativo", "Boolean", kOptional},
    {"CodigoFIPE", "string", kOptionalNillable},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Marca", "Marca2", kOptionalNillable},
    {"NumeroEixos", "Integer", kOptional},
    {"PossuiArla32", "Boolean", kOptional},
};

constexpr TMemberDecl kCentroResultado3[] = {
    {"Codigo", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kPlanoDeConta2[] = {
    {"Codigo", "Integer", kOptional},
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Plano", "string", kOptionalNillable},
};

// The second member is named CodigoIntegradao, not CodigoIntegracao as in the neighbouring tables.
// Generic code that looks up the integration code by its common name will not find it on this
// type.
constexpr TMemberDecl kJustificativa2[] = {
    {"Codigo", "Integer", kOptional},
    {"CodigoIntegradao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// The full vehicle type, which pulls in many of the smaller tables above. PossuiTagValePedagio and
// TipoTagValePedagio can be nil, while the similar PossuiRastreador cannot. Ordinal order explains
// some surprising neighbours: RNTC precedes Reboques since "N" sorts before "e", and CapacidadeM3
// precedes CapacidadeMaximaTanque since "3" sorts before "a". Reboques items are named Veiculo,
// without the digit that its array type ArrayOfVeiculo2 carries.
constexpr TMemberDecl kVeiculo4[] = {
    {"Anexos", "ArrayOfAnexo", kOptionalNillable, "Anexo"},
    {"AnoFabricacao", "Integer", kOptional},
    {"AnoModelo", "Integer", kOptional},
    {"Ativo", "Boolean", kOptional},
    {"CapacidadeKG", "Integer", kOptional},
    {"CapacidadeM3", "Integer", kOptional},
    {"CapacidadeMaximaTanque", "TXSDecimal", kOptional},
    {"CentroResultado", "CentroResultado3", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
    {"Cor", "string", kOptionalNillable},
    {"DataAquisicao", "string", kOptionalNillable},
    {"DataRetiradaCtrn", "string", kOptionalNillable},
    {"DataSuspensaoFim", "string", kOptionalNillable},
    {"DataSuspensaoInicio", "string", kOptionalNillable},
    {"DataValidadeGR", "string", kOptionalNillable},
    {"DescricaoMarcaVeiculo", "string", kOptionalNillable},
    {"DescricaoModeloVeiculo", "string", kOptionalNillable},
    {"Equipamentos", "ArrayOfEquipamento", kOptionalNillable, "Equipamento"},
    {"GrupoPessoaSegmento", "GrupoPessoa2", kOptionalNillable},
    {"KilometragemAtual", "Integer", kOptional},
    {"MaxGross", "Integer", kOptional},
    {"Modelo", "Modelo2", kOptionalNillable},
    {"ModeloVeicular", "ModeloVeicular2", kOptionalNillable},
    {"MotivoBloqueio", "string", kOptionalNillable},
    {"Motoristas", "ArrayOfMotorista2", kOptionalNillable, "Motorista"},
    {"NumeroCartaoValePedagio", "string", kOptionalNillable},
    {"NumeroChassi", "string", kOptionalNillable},
    {"NumeroContainer", "string", kOptionalNillable},
    {"NumeroEquipamentoRastreador", "string", kOptionalNillable},
    {"NumeroFrota", "string", kOptionalNillable},
    {"NumeroMotor", "string", kOptionalNillable},
    {"OrdemReboque", "Integer", kOptional},
    {"Placa", "string", kOptionalNillable},
    {"PossuiRastreador", "Boolean", kOptional},
    {"PossuiTagValePedagio", "Boolean", kOptionalNillable},
    {"Proprietario", "Proprietario2", kOptionalNillable},
    {"RNTC", "string", kOptionalNillable},
    {"Reboques", "ArrayOfVeiculo2", kOptionalNillable, "Veiculo"},
    {"Renavam", "string", kOptionalNillable},
    {"SegmentoVeiculo", "SegmentoVeiculo2", kOptionalNillable},
    {"Tara", "Integer", kOptional},
    {"TaraContainer", "Integer", kOptional},
    {"TecnologiaRastreador", "TecnologiaRastreador2", kOptionalNillable},
    {"TipoCarroceria", "TipoCarroceria", kOptional},
    {"TipoComunicacaoRastreador", "TipoComunicacaoRastreador2", kOptionalNillable},
    {"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo", kOptional},
    {"TipoRodado", "TipoRodado", kOptional},
    {"TipoTagValePedagio", "ModoCompraValePedagioTarget", kOptionalNillable},
    {"TipoVeiculo", "TipoVeiculo", kOptional},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"UF", "string", kOptionalNillable},
    {"ValorContainerAverbacao", "TXSDecimal", kOptional},
    {"XCampo", "string", kOptionalNillable},
    {"XTexto", "string", kOptionalNillable},
};

// Links one order number to a list of blocks. The items are called BlocoCarregamento, which is the
// contract name kClasses gives to BlocoCarregamento3; the trailing digit belongs to the class name
// and does not appear in the item name.
constexpr TMemberDecl kBlocosPedidosCarregamento2[] = {
    {"BlocosCarregamento", "ArrayOfBlocoCarregamento", kOptionalNillable, "BlocoCarregamento"},
    {"ProtocoloPedido", "Integer", kOptional},
};

constexpr TMemberDecl kLinhaSeparacao2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Filial", "Filial4", kOptionalNillable},
    {"NivelPrioridade", "Integer", kOptional},
    {"Roteiriza", "Boolean", kOptional},
};

// Two rows share each line, so the order runs Especie, MarcaVolume, Numeracao, NumeroLacre and so
// on. Weights are TXSDecimal while Quantidade is an Integer, which leaves no room for a fractional
// count.
constexpr TMemberDecl kVolume2[] = {
    {"Especie", "string", kOptionalNillable},   {"MarcaVolume", "string", kOptionalNillable},
    {"Numeracao", "string", kOptionalNillable}, {"NumeroLacre", "string", kOptionalNillable},
    {"PesoBruto", "TXSDecimal", kOptional},     {"PesoLiquido", "TXSDecimal", kOptional},
    {"Quantidade", "Integer", kOptional},
};

// CFOPEntrada leads because its second letter is a capital and so sorts ahead of
// CalcularPisCofins. The accounting, order and receipt dates are strings, so comparing them as
// dates first requires parsing.
constexpr TMemberDecl kNotaFiscalContabilizacao2[] = {
    {"CFOPEntrada", "string", kOptionalNillable},
    {"CalcularPisCofins", "Boolean", kOptional},
    {"CodigoEmpresa", "Integer", kOptional},
    {"CodigoTransacaoRecebimento", "string", kOptionalNillable},
    {"CodigoUnicoNF", "string", kOptionalNillable},
    {"ContaTransacao", "string", kOptionalNillable},
    {"DataContabilizacao", "string", kOptionalNillable},
    {"DataOrdemVenda", "string", kOptionalNillable},
    {"DataRecebimentoFisico", "string", kOptionalNillable},
    {"Especie", "string", kOptionalNillable},
    {"EstruturaVenda", "string", kOptionalNillable},
    {"ItemFrete", "string", kOptionalNillable},
    {"NomeEmpresa", "string", kOptionalNillable},
    {"NumeroRecebimento", "Integer", kOptional},
    {"OrdemVenda", "string", kOptionalNillable},
    {"ReversaoRecebimento", "Boolean", kOptional},
    {"TransacaoRecebimento", "string", kOptionalNillable},
    {"UC", "string", kOptionalNillable},
};

constexpr TMemberDecl kTipoPercurso2[] = {
    {"Codigo", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
};

constexpr TMemberDecl kEnderecoProduto2[] = {
    {"CodigoIntegracao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
    {"Filial", "Filial4", kOptionalNillable},
    {"NivelPrioridade", "Integer", kOptional},
};

constexpr TMemberDecl kBlocoCarregamento3[] = {
    {"Bloco", "string", kOptionalNillable},
    {"Codigo", "Integer", kOptional},
};

// Read the pairs across each line: Companhia, DataPrevisaoEntrega, Destinatario, ETA. Taking the
// left column first would give a different write order. Destinatario, Recebedor and Remetente all
// use Pessoa2, so only the member name shows which party is meant.
constexpr TMemberDecl kAlteracaoPedido2[] = {
    {"Companhia", "string", kOptionalNillable},     {"DataPrevisaoEntrega", "string", kOptionalNillable},
    {"Destinatario", "Pessoa2", kOptionalNillable}, {"ETA", "string", kOptionalNillable},
    {"Navio", "string", kOptionalNillable},         {"Ordem", "string", kOptionalNillable},
    {"PesoBrutoTotal", "TXSDecimal", kOptional},    {"PortoChegada", "string", kOptionalNillable},
    {"PortoSaida", "string", kOptionalNillable},    {"ProtocoloIntegracaoPedido", "Integer", kOptional},
    {"Recebedor", "Pessoa2", kOptionalNillable},    {"Remetente", "Pessoa2", kOptionalNillable},
    {"Reserva", "string", kOptionalNillable},       {"Resumo", "string", kOptionalNillable},
    {"Temperatura", "string", kOptionalNillable},   {"TipoEmbarque", "string", kOptionalNillable},
    {"Vendedor", "string", kOptionalNillable},
};

// Each row gives the class name used in type columns, two contract names, the namespace and the
// member array. The two contract names agree except for Veiculo4, which has Veiculo2 and then
// Veiculo. Its last name equals that of Veiculo3, so only the namespace separates those two:
// WebService.Rest against Embarcador.Frota. Rows follow the order of the arrays above. A new array
// has no effect until it gets a row here, and the row must name the matching array, since the
// compiler cannot detect a mix-up.
constexpr TContractClass kClasses[] = {
    {"BookingPortage2", "BookingPortage", "BookingPortage", "Dominio.ObjetosDeValor.WebService.Carga",
     kBookingPortage2},
    {"BookingContainer2", "BookingContainer", "BookingContainer", "Dominio.ObjetosDeValor.WebService.Carga",
     kBookingContainer2},
    {"Protocolos3", "Protocolos", "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", kProtocolos3},
    {"Certificado2", "Certificado", "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kCertificado2},
    {"Proprietario2", "Proprietario", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", kProprietario2},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "TipoComunicacaoRastreador",
     "Dominio.ObjetosDeValor.Embarcador.Frota", kTipoComunicacaoRastreador2},
    {"Marca2", "Marca", "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota", kMarca2},
    {"FinalidadeProduto2", "FinalidadeProduto", "FinalidadeProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido",
     kFinalidadeProduto2},
    {"MarcaProduto2", "MarcaProduto", "MarcaProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", kMarcaProduto2},
    {"CanalEntrega2", "CanalEntrega", "CanalEntrega", "Dominio.ObjetosDeValor.Embarcador.Pedido", kCanalEntrega2},
    {"CanalVenda2", "CanalVenda", "CanalVenda", "Dominio.ObjetosDeValor.Embarcador.Pedido", kCanalVenda2},
    {"Lote2", "Lote", "Lote", "Dominio.ObjetosDeValor.Embarcador.NFe", kLote2},
    {"MesoRegiao2", "MesoRegiao", "MesoRegiao", "Dominio.ObjetosDeValor.WebService", kMesoRegiao2},
    {"InformacoesAdicionais2", "InformacoesAdicionais", "InformacoesAdicionais", "Dominio.ObjetosDeValor.WebService",
     kInformacoesAdicionais2},
    {"TipoDT2", "TipoDT", "TipoDT", "Dominio.ObjetosDeValor.WebService", kTipoDT2},
    {"UnidadeNegocio2", "UnidadeNegocio", "UnidadeNegocio", "Dominio.ObjetosDeValor.WebService", kUnidadeNegocio2},
    {"Filiais2", "Filiais", "Filiais", "Dominio.ObjetosDeValor.WebService.Pedido", kFiliais2},
    {"Organizacao2", "Organizacao", "Organizacao", "Dominio.ObjetosDeValor.WebService.Pedido", kOrganizacao2},
    {"Banco2", "Banco", "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kBanco2},
    {"GrupoPessoa2", "GrupoPessoa", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kGrupoPessoa2},
    {"Documento2", "Documento", "Documento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", kDocumento2},
    {"EnvioCancelamentoCTe2", "EnvioCancelamentoCTe", "EnvioCancelamentoCTe",
     "Dominio.ObjetosDeValor.WebService.CargaCancelamento", kEnvioCancelamentoCTe2},
    {"Veiculo3", "Veiculo", "Veiculo", "Dominio.ObjetosDeValor.WebService.Rest", kVeiculo3},
    {"Pedido5", "Pedido", "Pedido", "Dominio.ObjetosDeValor.WebService.Rest.{firm}", kPedido5},
    {"Motorista4", "Motorista", "Motorista", "Dominio.ObjetosDeValor.WebService.Rest", kMotorista4},
    {"AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", "AtualizacaoStatusEtapa",
     "Dominio.ObjetosDeValor.WebService.GestaoPatio", kAtualizacaoStatusEtapa2},
    {"Agrupador2", "Agrupador", "Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", kAgrupador2},
    {"CodigosIntegracao2", "CodigosIntegracao", "CodigosIntegracao", "Dominio.ObjetosDeValor.WebService.Carga",
     kCodigosIntegracao2},
    {"PortoViagem2", "PortoViagem", "PortoViagem", "Dominio.ObjetosDeValor.WebService.Carga", kPortoViagem2},
    {"NavioViagem2", "NavioViagem", "NavioViagem", "Dominio.ObjetosDeValor.WebService.Carga", kNavioViagem2},
    {"InLand2", "InLand", "InLand", "Dominio.ObjetosDeValor.WebService.Carga", kInLand2},
    {"ViaTransporte2", "ViaTransporte", "ViaTransporte", "Dominio.ObjetosDeValor.WebService.Carga", kViaTransporte2},
    {"BookingContainerDetails2", "BookingContainerDetails", "BookingContainerDetails",
     "Dominio.ObjetosDeValor.WebService.Carga", kBookingContainerDetails2},
    {"BookingStatusMaritme2", "BookingStatusMaritme", "BookingStatusMaritme", "Dominio.ObjetosDeValor.WebService.Carga",
     kBookingStatusMaritme2},
    {"BookingStatusAir2", "BookingStatusAir", "BookingStatusAir", "Dominio.ObjetosDeValor.WebService.Carga",
     kBookingStatusAir2},
    {"Especie2", "Especie", "Especie", "Dominio.ObjetosDeValor.WebService.Carga", kEspecie2},
    {"Despachante2", "Despachante", "Despachante", "Dominio.ObjetosDeValor.WebService.Carga", kDespachante2},
    {"EmbarqueContainer2", "EmbarqueContainer", "EmbarqueContainer", "Dominio.ObjetosDeValor.WebService.Carga",
     kEmbarqueContainer2},
    {"CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", "CargaIntegracaoCompleta",
     "Dominio.ObjetosDeValor.WebService.Carga", kCargaIntegracaoCompleta2},
    {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", "TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kTipoCargaEmbarcador2},
    {"DocumentoTransporte2", "DocumentoTransporte", "DocumentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest",
     kDocumentoTransporte2},
    {"SegmentoVeiculo2", "SegmentoVeiculo", "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota",
     kSegmentoVeiculo2},
    {"TecnologiaRastreador2", "TecnologiaRastreador", "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota",
     kTecnologiaRastreador2},
    {"Equipamento2", "Equipamento", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", kEquipamento2},
    {"Modelo2", "Modelo", "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota", kModelo2},
    {"CentroResultado3", "CentroResultado", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro",
     kCentroResultado3},
    {"PlanoDeConta2", "PlanoDeConta", "PlanoDeConta", "Dominio.ObjetosDeValor.Embarcador.Financeiro", kPlanoDeConta2},
    {"Justificativa2", "Justificativa", "Justificativa", "Dominio.ObjetosDeValor.Embarcador.Financeiro",
     kJustificativa2},
    {"Veiculo4", "Veiculo2", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", kVeiculo4},
    {"BlocosPedidosCarregamento2", "BlocosPedidosCarregamento", "BlocosPedidosCarregamento",
     "Dominio.ObjetosDeValor.Embarcador.Pedido", kBlocosPedidosCarregamento2},
    {"LinhaSeparacao2", "LinhaSeparacao", "LinhaSeparacao", "Dominio.ObjetosDeValor.Embarcador.Pedido",
     kLinhaSeparacao2},
    {"Volume2", "Volume", "Volume", "Dominio.ObjetosDeValor.Embarcador.NFe", kVolume2},
    {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", "NotaFiscalContabilizacao",
     "Dominio.ObjetosDeValor.Embarcador.NFe", kNotaFiscalContabilizacao2},
    {"TipoPercurso2", "TipoPercurso", "TipoPercurso", "Dominio.ObjetosDeValor.WebService", kTipoPercurso2},
    {"EnderecoProduto2", "EnderecoProduto", "EnderecoProduto", "Dominio.ObjetosDeValor.Embarcador.Produtos",
     kEnderecoProduto2},
    {"BlocoCarregamento3", "BlocoCarregamento", "BlocoCarregamento",
     "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", kBlocoCarregamento3},
    {"AlteracaoPedido2", "AlteracaoPedido", "AlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido",
     kAlteracaoPedido2},
};

}  // namespace

// The only way for other source files to reach these tables, as the unnamed namespace hides them.
// The span copies nothing and takes its length from kClasses, so added rows are picked up without
// a separate count. It stays valid for the whole run because the array has static storage, and
// callers can read the rows but not change them.
std::span<const TContractClass> CargasVehicleTypes() { return kClasses; }
