// Enumerations and array types that more than one fiscal unit declares, with the units
// that declare each. Values are written in XML as their names, letter for letter.
#include "freight_services/fiscal_common_contracts.h"

namespace {

// Type of Viagem2.Direcao. That member is optional but not nillable, so an unset direction is
// shown by leaving the element out, not by nil.
constexpr std::string_view kDirecaoViagemMultimodalValues[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};

constexpr std::string_view kEscolaridadeValues[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado",
};

constexpr std::string_view kEstadoCivilValues[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};

// Goes to NF-e and CT-e only: the row's mask is 1 | 2 = 3, and 3 & 4 is 0 for the MDF-e unit.
constexpr std::string_view kFormaAverbacaoCTEValues[] = {
    "Definitiva",
    "Provisoria",
};

constexpr std::string_view kIndicadorIEValues[] = {
    "ContribuinteICMS",
    "ContribuinteIsento",
    "NaoContribuinte",
};

constexpr std::string_view kModalPropostaMultimodalValues[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};

// The member that uses it has another name: Veiculo2.TipoTagValePedagio, which is nillable.
constexpr std::string_view kModoCompraValePedagioTargetValues[] = {
    "CartaoTarget",
    "PedagioTagViaFacil",
    "PedagioTagVeloe",
    "PedagioTagMoveMais",
};

// Its row has a namespace key ending in Enumerador, in the singular, unlike the other rows; the
// key is part of the XML type's identity.
constexpr std::string_view kOrgaoEmissorRGValues[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",    "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP",
};

constexpr std::string_view kParametroRateioFormulaValues[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume",
};

// Used by both Pessoa2 and the {EmpresaPessoas} contract as an optional member without nil;
// NaoInformado is there for a regime that is not known.
constexpr std::string_view kRegimeTributarioValues[] = {
    "NaoInformado",
    "SimplesNacional",
    "LucroReal",
    "LucroPresumido",
};

constexpr std::string_view kTipoCarroceriaValues[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos",
};

// CTeRodoviario and CTeMultimodal are spelt with a small e, CTEAquaviario with a capital E; the
// XML carries each as it stands.
constexpr std::string_view kTipoCobrancaMultimodalValues[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario",
};

constexpr std::string_view kTipoComponenteFreteValues[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",     "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE",
};

// Serves ValePedagio2.TipoCompra and shares its mask, NF-e and MDF-e (1 | 4 = 5); a CT-e unit gets
// neither.
constexpr std::string_view kTipoCompraValePedagioValues[] = {
    "Nenhum",
    "Cartao",
    "Tag",
    "Cupom",
};

// Poupança carries a cedilla; dropping it, or saving this file in another encoding, changes the
// value's bytes.
constexpr std::string_view kTipoContaBancoValues[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};

// Type of Navio2.TipoEmbarcacao. LançamentoDeLinhas has a cedilla while Barcaca and
// BarcacaPropulsada have none; keep each spelling and do not make them alike. Outros stands inside
// the list, not at its end.
constexpr std::string_view kTipoEmbarcacaoValues[] = {
    "Nenhum",
    "Alvarenga",
    "Barcaca",
    "BarcacaPropulsada",
    "Cargueiro",
    "CatamaraMisto",
    "CatamaraPassageiros",
    "ChataCargueira",
    "ChataGraneleira",
    "ChataMista",
    "ChataTanque",
    "Empurrador",
    "Estimulacao",
    "FerryBoat",
    "Flotel",
    "Flutuante",
    "CabreaGuindaste",
    "LanchaMista",
    "LanchaPassageiros",
    "LanchaPratico",
    "ManuseioDeEspias",
    "Pesquisa",
    "Rebocador",
    "Suprimento",
    "Transbordador",
    "CargaPesada",
    "Frigorifico",
    "Glp",
    "Graneleiro",
    "MineroPetroleiro",
    "MultiProposito",
    "NavioCisterna",
    "Passageiros",
    "Petroleiro",
    "PortaConteiner",
    "TanqueQuimico",
    "RoRo",
    "Draga",
    "Outros",
    "Balsa",
    "Dsv",
    "Swath",
    "Rov",
    "Ahts",
    "Ut4000",
    "Ut750",
    "Rsv",
    "TanqueGlp",
    "PatrolVessel",
    "TanqueGnl",
    "LançamentoDeLinhas",
    "BarcoAMotor",
    "BalsaMotorizada",
    "Mpsv",
    "Pesqueiro",
    "Psv",
};

// Type of Pessoa2.TipoEmissaoCTeDocumentosExclusivo. EmitePorNotaFiscalAgrupada is a prefix of
// EmitePorNotaFiscalAgrupadaEntrePedidos, so a match must compare the whole name.
constexpr std::string_view kTipoEmissaoCTeDocumentosValues[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};

constexpr std::string_view kTipoFavorecidoCIOTValues[] = {
    "Transportador",
    "Motorista",
};

// Declared for NF-e and MDF-e, the units that also have its one user among the shared classes, the
// {EmpresaObjetosDeValor} contract.
constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMSValues[] = {
    "UsarPadrao",
    "SempreIncluir",
    "NuncaIncluir",
};

// The member of ModeloVeicular2 is called TipoModeloVeicular, without Carga; only its type has the
// longer name.
constexpr std::string_view kTipoModeloVeicularCargaValues[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};

// Its member in the {Motorista} contract is tipoMotorista with a small t, while the type name
// keeps the capital.
constexpr std::string_view kTipoMotoristaValues[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};

constexpr std::string_view kTipoPagamentoValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};

// Pessoa2.TipoPagamentoCIOT is nillable although SemPgto exists, so nil and SemPgto are two
// different things to send.
constexpr std::string_view kTipoPagamentoCIOTValues[] = {
    "SemPgto",
    "Cartao",
    "Deposito",
    "Transferencia",
};

// MotoristaContato2.TipoParentesco cannot be nil; Nenhum is the name to send for no relationship.
constexpr std::string_view kTipoParentescoValues[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};

// Type of Pessoa2.TipoPessoa, optional without nil. Neither name means unknown, so only leaving
// the element out can express that.
constexpr std::string_view kTipoPessoaValues[] = {
    "Fisica",
    "Juridica",
};

constexpr std::string_view kTipoPropostaFeederValues[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};

// TAkePayCabotagem has a capital A that TakePayFeeder lacks; both spellings are what the XML
// carries.
constexpr std::string_view kTipoPropostaMultimodalValues[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",          "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};

constexpr std::string_view kTipoPropriedadeContainerValues[] = {
    "Nenhum",
    "Proprio",
    "Soc",
};

constexpr std::string_view kTipoPropriedadeVeiculoValues[] = {
    "Proprio",
    "Terceiros",
};

// Despite the likeness to TipoPropriedadeVeiculo, this one types Proprietario2.TipoTACVeiculo, not
// a member of Veiculo2.
constexpr std::string_view kTipoProprietarioVeiculoValues[] = {
    "TACAgregado",
    "TACIndependente",
    "Outros",
};

constexpr std::string_view kTipoRodadoValues[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};

constexpr std::string_view kTipoServicoMultimodalValues[] = {
    "Nenhum",
    "Normal",
    "Subcontratacao",
    "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio",
    "Redespacho",
};

constexpr std::string_view kTipoTomadorValues[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};

constexpr std::string_view kTipoVeiculoValues[] = {
    "Tracao",
    "Reboque",
};

// M3_ST holds an underscore that belongs to the value. The enumeration's own name differs between
// units, which is why its row below starts with a key.
constexpr std::string_view kUnidadeMedidaValues[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};

// The mask CT-e and MDF-e is 2 | 4 = 6, and 6 & 1 is 0, so the NF-e unit skips it.
constexpr std::string_view kStatusMDFeValues[] = {
    "Todos",
    "EmDigitacao",
    "Pendente",
    "Enviado",
    "Autorizado",
    "EmEncerramento",
    "Encerrado",
    "EmCancelamento",
    "Cancelado",
    "Rejeicao",
    "EmitidoContingencia",
    "AguardandoCompraValePedagio",
    "EventoInclusaoMotoristaEnviado",
};

constexpr std::string_view kTipoDocumentoRetornoValues[] = {
    "Nenhum",
    "PDF",
    "XML",
    "Todos",
};

// Each row is a mask of units, then the type name, a second name, the namespace key and the
// values. In the {UnidadeMedida} row the constructor replaces only the first name, so the second
// stays UnidadeMedida in every unit. A mask here must cover all units of each shared class that
// uses the enumeration; narrowing it would leave such a member without its type.
constexpr TFiscalEnum kEnums[] = {
    {fuNFe | fuCTe | fuMDFe,
     {"DirecaoViagemMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kDirecaoViagemMultimodalValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"Escolaridade", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kEscolaridadeValues}},
    {fuNFe | fuCTe | fuMDFe, {"EstadoCivil", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kEstadoCivilValues}},
    {fuNFe | fuCTe, {"FormaAverbacaoCTE", "", "Dominio.Enumeradores", kFormaAverbacaoCTEValues}},
    {fuNFe | fuCTe | fuMDFe, {"IndicadorIE", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kIndicadorIEValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"ModalPropostaMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModalPropostaMultimodalValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"ModoCompraValePedagioTarget", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
      kModoCompraValePedagioTargetValues}},
    {fuNFe | fuCTe | fuMDFe, {"OrgaoEmissorRG", "", "Dominio.ObjetosDeValor.Enumerador", kOrgaoEmissorRGValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"ParametroRateioFormula", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kParametroRateioFormulaValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"RegimeTributario", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kRegimeTributarioValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoCarroceria", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCarroceriaValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoCobrancaMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCobrancaMultimodalValues}},
    {fuNFe | fuCTe,
     {"TipoComponenteFrete", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoComponenteFreteValues}},
    {fuNFe | fuMDFe, {"TipoCompraValePedagio", "", "Dominio.Enumeradores", kTipoCompraValePedagioValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoContaBanco", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoContaBancoValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoEmbarcacao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoEmbarcacaoValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoEmissaoCTeDocumentos", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
      kTipoEmissaoCTeDocumentosValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoFavorecidoCIOT", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoFavorecidoCIOTValues}},
    {fuNFe | fuMDFe,
     {"TipoInclusaoPedagioBaseCalculoICMS", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
      kTipoInclusaoPedagioBaseCalculoICMSValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoModeloVeicularCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoModeloVeicularCargaValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoMotorista", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoMotoristaValues}},
    {fuNFe | fuCTe, {"TipoPagamento", "", "Dominio.Enumeradores", kTipoPagamentoValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoPagamentoCIOT", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPagamentoCIOTValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoParentesco", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoParentescoValues}},
    {fuNFe | fuCTe | fuMDFe, {"TipoPessoa", "", "Dominio.Enumeradores", kTipoPessoaValues}},
    {fuNFe | fuCTe, {"TipoPropostaFeeder", "", "Dominio.Enumeradores", kTipoPropostaFeederValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoPropostaMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPropostaMultimodalValues}},
    {fuNFe | fuCTe,
     {"TipoPropriedadeContainer", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
      kTipoPropriedadeContainerValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoPropriedadeVeiculo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPropriedadeVeiculoValues}},
    {fuNFe | fuCTe | fuMDFe, {"TipoProprietarioVeiculo", "", "Dominio.Enumeradores", kTipoProprietarioVeiculoValues}},
    {fuNFe | fuCTe | fuMDFe, {"TipoRodado", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoRodadoValues}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoServicoMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoServicoMultimodalValues}},
    {fuNFe | fuCTe, {"TipoTomador", "", "Dominio.Enumeradores", kTipoTomadorValues}},
    {fuNFe | fuCTe | fuMDFe, {"TipoVeiculo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoVeiculoValues}},
    {fuNFe | fuCTe | fuMDFe, {"{UnidadeMedida}", "UnidadeMedida", "Dominio.Enumeradores", kUnidadeMedidaValues}},
    {fuCTe | fuMDFe, {"StatusMDFe", "", "Dominio.Enumeradores", kStatusMDFeValues}},
    {fuCTe | fuMDFe,
     {"TipoDocumentoRetorno", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoDocumentoRetornoValues}},
};

// The constructor resolves the item type but not the array's name, so ArrayOfMotorista is called
// that in every unit while {Motorista} becomes the unit's class. Item types are type classes such
// as Veiculo2; the item's XML name is given by the member that holds the array. The two arrays of
// plain values use the #arrays key, and ArrayOfint has items of type Integer.
constexpr TFiscalArray kArrays[] = {
    {fuNFe | fuCTe | fuMDFe,
     {"ArrayOfModeloVeicular", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular2"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfTipoOperacao", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao2"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfAnexo", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo2"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfEquipamento", "", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento2"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfMotorista", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "{Motorista}"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfVeiculo", "", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo2"}},
    {fuNFe | fuCTe | fuMDFe,
     {"ArrayOfDivisaoCapacidadeModeloVeicular", "", "Dominio.ObjetosDeValor.Embarcador.Carga",
      "DivisaoCapacidadeModeloVeicular2"}},
    {fuNFe | fuCTe | fuMDFe,
     {"ArrayOfMotoristaContato", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato2"}},
    {fuNFe | fuCTe | fuMDFe,
     {"ArrayOfDadosBancarios", "", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios2"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfstring", "", kFiscalArraysKey, "string"}},
    {fuNFe | fuCTe,
     {"ArrayOfComponenteAdicional", "", "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional2"}},
    {fuNFe | fuCTe | fuMDFe, {"ArrayOfSchedule", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule2"}},
    {fuNFe | fuCTe, {"ArrayOfContainer", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container2"}},
    {fuCTe | fuMDFe, {"ArrayOfint", "", kFiscalArraysKey, "Integer"}},
};

}  // namespace

// The constant table has static storage and is filled before any run-time initializer, so units
// can read it while they register themselves at load.
std::span<const TFiscalEnum> FiscalSharedEnums() { return kEnums; }
// Item types may still be brace keys here; TFiscalTables resolves them in its own copy of the row.
std::span<const TFiscalArray> FiscalSharedArrays() { return kArrays; }
