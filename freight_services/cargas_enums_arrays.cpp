// Cargo service enumerations, in registration order. Values are written in XML as their
// names, letter for letter.
#include "freight_services/cargas_tables.h"

namespace {

constexpr std::string_view kOrgaoEmissorRG[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",    "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP",
};
constexpr std::string_view kTipoServico[] = {
    "Normal",
    "SubContratacao",
    "Redespacho",
    "RedIntermediario",
    "ServVinculadoMultimodal",
    "TransporteDePessoas",
    "TransporteDeValores",
    "ExcessoDeBagagem",
};
constexpr std::string_view kTipoCTE[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};
constexpr std::string_view kStatusMDFe[] = {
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
constexpr std::string_view kTipoDocumentoCTe[] = {
    "NFe",
    "NF",
    "Outros",
};
constexpr std::string_view kTipoDocumentoAnulacao[] = {
    "NFe",
    "CTe",
    "CTouNF",
};
constexpr std::string_view kOpcaoSimNao[] = {
    "Nao",
    "Sim",
    "Todos",
};
constexpr std::string_view kTipoAverbacaoCTe[] = {
    "Autorizacao",
    "Cancelamento",
};
constexpr std::string_view kTipoPagamento[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};
constexpr std::string_view kTipoDocumentoAverbacao[] = {
    "Conhecimento",
    "OrdemServico",
};
constexpr std::string_view kFormaAverbacaoCTE[] = {
    "Definitiva",
    "Provisoria",
};
constexpr std::string_view kStatusAverbacaoCTe[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
};
constexpr std::string_view kTipoTomador[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};
constexpr std::string_view kTipoPropostaFeeder[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};
constexpr std::string_view kTipoSeguro[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};
constexpr std::string_view kTipoRateioProdutos[] = {
    "Nenhum",
    "Peso",
    "Valor",
};
constexpr std::string_view kTipoImpressao[] = {
    "Retrato",
    "Paisagem",
};
constexpr std::string_view kTipoAmbiente[] = {
    "Nenhum",
    "Producao",
    "Homologacao",
};
constexpr std::string_view kTipoProprietarioVeiculo[] = {
    "TACAgregado",
    "TACIndependente",
    "Outros",
};
constexpr std::string_view kTipoPessoa[] = {
    "Fisica",
    "Juridica",
};
constexpr std::string_view kUnidadeMedida2[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};
constexpr std::string_view kTipoTipoSubareaCliente[] = {
    "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento",
};
constexpr std::string_view kTipoIntegracao[] = {
    "NaoInformada",
    "NaoPossuiIntegracao",
};
constexpr std::string_view kTipoUltimoPontoRoteirizacao[] = {
    "Todos",
    "Retornando",
    "AteOrigem",
    "PontoMaisDistante",
};
constexpr std::string_view kVazio[] = {
    "Todos",
    "Ida",
    "Volta",
};
constexpr std::string_view kTipoModal[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};
constexpr std::string_view kTipoArea[] = {
    "Raio",
    "Poligono",
    "Ponto",
};
constexpr std::string_view kModoCompraValePedagioTarget[] = {
    "CartaoTarget",
    "PedagioTagViaFacil",
    "PedagioTagVeloe",
    "PedagioTagMoveMais",
};
constexpr std::string_view kTipoVeiculo[] = {
    "Tracao",
    "Reboque",
};
constexpr std::string_view kTipoMotorista[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};
constexpr std::string_view kTipoParentesco[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};
constexpr std::string_view kTipoRodado[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};
constexpr std::string_view kTipoPropriedadeVeiculo[] = {
    "Proprio",
    "Terceiros",
};
constexpr std::string_view kTipoCarroceria[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos",
};
constexpr std::string_view kTipoPropriedadeContainer[] = {
    "Nenhum",
    "Proprio",
    "Soc",
};
constexpr std::string_view kSituacaoCarga[] = {
    "NaLogistica",
    "Nova",
    "CalculoFrete",
    "AgTransportador",
    "AgNFe",
    "PendeciaDocumentos",
    "AgImpressaoDocumentos",
    "ProntoTransporte",
    "EmTransporte",
    "LiberadoPagamento",
    "Encerrada",
    "Cancelada",
    "AgIntegracao",
    "EmTransbordo",
    "Anulada",
    "Todas",
    "PermiteCTeManual",
};
constexpr std::string_view kSituacaoCancelamentoCarga[] = {
    "AgConfirmacao",
    "EmCancelamento",
    "Cancelada",
    "RejeicaoCancelamento",
    "Anulada",
    "Reprovada",
    "AgCancelamentoMDFe",
    "AgCancelamentoAverbacaoMDFe",
    "AgCancelamentoCTe",
    "AgCancelamentoAverbacaoCTe",
    "AgIntegracao",
    "FinalizandoCancelamento",
    "AgAprovacaoSolicitacao",
    "SolicitacaoReprovada",
};
constexpr std::string_view kTipoComponenteFrete[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",     "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE",
};
constexpr std::string_view kAcondicionamentoCarga[] = {
    "NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros",
};
constexpr std::string_view kSituacaoCTeSefaz[] = {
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
constexpr std::string_view kTipoCancelamentoCarga[] = {
    "Cancelamento",
    "Anulacao",
};
constexpr std::string_view kDirecaoViagemMultimodal[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};
constexpr std::string_view kUsoMaterial[] = {
    "Revenda",
    "ContinuacaoProcessamento",
    "Consumo",
    "Imobilizado",
};
constexpr std::string_view kSituacaoFilial[] = {
    "SemSitaucao",          "RecibidoDeMRDR",   "RequisitoDeCompra", "PrecoPadraoEstimado",     "ProntoTodosUsuarios",
    "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",     "DesativadoCriadoComErro",
};
constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMS[] = {
    "UsarPadrao",
    "SempreIncluir",
    "NuncaIncluir",
};
constexpr std::string_view kTipoEmbarcacao[] = {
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
constexpr std::string_view kTipoServicoCarga[] = {
    "Normal",      "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
    "SVMTerceiro", "Feeder",        "NaoInformado",
};
constexpr std::string_view kTipoOperacaoNotaFiscal[] = {
    "Entrada",
    "Saida",
};
constexpr std::string_view kEstadoCivil[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};
constexpr std::string_view kDiaSemana[] = {
    "Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado",
};
constexpr std::string_view kTipoFilial[] = {
    "Filial",
    "Matriz",
    "Agencia",
};
constexpr std::string_view kTipoFavorecidoCIOT[] = {
    "Transportador",
    "Motorista",
};
constexpr std::string_view kTipoEmissaoCTeDocumentos[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};
constexpr std::string_view kRegimeTributario[] = {
    "NaoInformado",
    "SimplesNacional",
    "LucroReal",
    "LucroPresumido",
};
constexpr std::string_view kEscolaridade[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado",
};
constexpr std::string_view kTipoContaBanco[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};
constexpr std::string_view kTipoPagamentoCIOT[] = {
    "SemPgto",
    "Cartao",
    "Deposito",
    "Transferencia",
};
constexpr std::string_view kParametroRateioFormula[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume",
};
constexpr std::string_view kTipoCobrancaMultimodal[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario",
};
constexpr std::string_view kModalPropostaMultimodal[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};
constexpr std::string_view kTipoModeloVeicularCarga[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};
constexpr std::string_view kIndicadorIE[] = {
    "ContribuinteICMS",
    "ContribuinteIsento",
    "NaoContribuinte",
};
constexpr std::string_view kTipoServicoMultimodal[] = {
    "Nenhum",
    "Normal",
    "Subcontratacao",
    "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio",
    "Redespacho",
};
constexpr std::string_view kTipoPropostaMultimodal[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",          "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};
constexpr std::string_view kIndicativoColetaEntrega[] = {
    "NaoInformado",
    "Coleta",
    "Entrega",
};
constexpr std::string_view kTipoComercial[] = {
    "NaoComercial", "Vendedor",    "Gerente",  "Supervisor",       "GerenteNacional",
    "GerenteRede",  "GerenteArea", "Promotor", "SupervisorDuruzo",
};
constexpr std::string_view kSituacaoRetornoFreteRota[] = {
    "Todos",
    "FreteValido",
    "TabelaNaoEncontrada",
    "NaoEncontrouTipoCarga",
    "NaoEncontrouModeloVeicularCarga",
    "MaisQueUmaTabelaParaRota",
};
constexpr std::string_view kTipoCanhoto[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};
constexpr std::string_view kSituacaoDigitalizacaoCanhoto[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada",
};
constexpr std::string_view kSituacaoCanhoto[] = {
    "Todas",          "Pendente",        "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista",
    "EnviadoCliente", "RecebidoCliente", "Cancelado",
};
constexpr std::string_view kFretePrepaid[] = {
    "Collect",
    "Prepaid",
    "PrepaidAbroad",
};
constexpr std::string_view kTipoTrafego[] = {
    "Proprio",
    "Mutuo",
    "Rodoferroviario",
    "Rodoviario",
};
constexpr std::string_view kFerroviaResponsavel[] = {
    "FerroviaOrigem",
    "FerroviaDestino",
};
constexpr std::string_view kInformacaoManuseio[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99",
};
constexpr std::string_view kUnidadeDeMedidaCTeAereo[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};
constexpr std::string_view kTipoOutroDocumento[] = {
    "Declaracao",
    "Dutoviario",
    "Outros",
};
constexpr std::string_view kModeloNotaFiscal[] = {
    "NFModelo01Avulsa",
    "Produtor",
};
constexpr std::string_view kClassificacaoNFe[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM",
};
constexpr std::string_view kTipoIMO[] = {
    "Todos",
    "ApenasIMO",
    "TodosDocumentos",
};
constexpr std::string_view kSituacaoTrackingDocumentacao[] = {
    "Todos",
    "SemRegistros",
    "TodosRegistros",
};
constexpr std::string_view kTipoProbe[] = {
    "NaoDefinido",
    "Probe",
    "Termografo",
};
constexpr std::string_view kSituacaoAlteracaoPedido[] = {
    "AguardandoAprovacao",
    "AguardandoAprovacaoTransportador",
    "Aprovada",
    "Reprovada",
};
constexpr std::string_view kRetornoSolicitacaoCancelamento[] = {
    "Cancelada",
    "EmCancelamento",
    "CancelamentoRejeitado",
    "AguardandoAprovacao",
};
constexpr std::string_view kTipoTrackingDocumentacao[] = {
    "Todos",
    "Cabotagem",
    "Feeder",
};
constexpr std::string_view kTipoPedido[] = {
    "Entrega",
    "Coleta",
    "Reentrega",
};
constexpr std::string_view kPagamentoMaritimo[] = {
    "NaoDefinido",
    "Collect",
    "Prepaid",
    "PrepaidAbroad",
};
constexpr std::string_view kSituacaoNFeSefaz[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
};
constexpr std::string_view kModalidadePagamentoFrete[] = {
    "Pago",
    "A_Pagar",
    "Outros",
    "NaoDefinido",
};
constexpr std::string_view kTipoCalculoCargaFracionada[] = {
    "Nenhum",
    "Tonelada",
    "MetroCubito",
};
constexpr std::string_view kStatusPedidoEmbarcador[] = {
    "Todos",    "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce",
    "Liberado", "Encerrado",
};
constexpr std::string_view kStatusEXP[] = {
    "NaoDefinido",     "AguardandoDistrib",    "PEGerado", "EXPCancelada",
    "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib",  "PVGerado",
};

constexpr TContractEnum kEnums[] = {
    {"OrgaoEmissorRG", "", "Dominio.ObjetosDeValor.Enumerador", kOrgaoEmissorRG},
    {"TipoServico", "", "Dominio.Enumeradores", kTipoServico},
    {"TipoCTE", "", "Dominio.Enumeradores", kTipoCTE},
    {"StatusMDFe", "", "Dominio.Enumeradores", kStatusMDFe},
    {"TipoDocumentoCTe", "", "Dominio.Enumeradores", kTipoDocumentoCTe},
    {"TipoDocumentoAnulacao", "", "Dominio.Enumeradores", kTipoDocumentoAnulacao},
    {"OpcaoSimNao", "", "Dominio.Enumeradores", kOpcaoSimNao},
    {"TipoAverbacaoCTe", "", "Dominio.Enumeradores", kTipoAverbacaoCTe},
    {"TipoPagamento", "", "Dominio.Enumeradores", kTipoPagamento},
    {"TipoDocumentoAverbacao", "", "Dominio.Enumeradores", kTipoDocumentoAverbacao},
    {"FormaAverbacaoCTE", "", "Dominio.Enumeradores", kFormaAverbacaoCTE},
    {"StatusAverbacaoCTe", "", "Dominio.Enumeradores", kStatusAverbacaoCTe},
    {"TipoTomador", "", "Dominio.Enumeradores", kTipoTomador},
    {"TipoPropostaFeeder", "", "Dominio.Enumeradores", kTipoPropostaFeeder},
    {"TipoSeguro", "", "Dominio.Enumeradores", kTipoSeguro},
    {"TipoRateioProdutos", "", "Dominio.Enumeradores", kTipoRateioProdutos},
    {"TipoImpressao", "", "Dominio.Enumeradores", kTipoImpressao},
    {"TipoAmbiente", "", "Dominio.Enumeradores", kTipoAmbiente},
    {"TipoProprietarioVeiculo", "", "Dominio.Enumeradores", kTipoProprietarioVeiculo},
    {"TipoPessoa", "", "Dominio.Enumeradores", kTipoPessoa},
    {"UnidadeMedida2", "UnidadeMedida", "Dominio.Enumeradores", kUnidadeMedida2},
    {"TipoTipoSubareaCliente", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoTipoSubareaCliente},
    {"TipoIntegracao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoIntegracao},
    {"TipoUltimoPontoRoteirizacao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoUltimoPontoRoteirizacao},
    {"Vazio", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kVazio},
    {"TipoModal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoModal},
    {"TipoArea", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoArea},
    {"ModoCompraValePedagioTarget", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModoCompraValePedagioTarget},
    {"TipoVeiculo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoVeiculo},
    {"TipoMotorista", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoMotorista},
    {"TipoParentesco", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoParentesco},
    {"TipoRodado", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoRodado},
    {"TipoPropriedadeVeiculo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPropriedadeVeiculo},
    {"TipoCarroceria", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCarroceria},
    {"TipoPropriedadeContainer", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPropriedadeContainer},
    {"SituacaoCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoCarga},
    {"SituacaoCancelamentoCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoCancelamentoCarga},
    {"TipoComponenteFrete", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoComponenteFrete},
    {"AcondicionamentoCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kAcondicionamentoCarga},
    {"SituacaoCTeSefaz", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoCTeSefaz},
    {"TipoCancelamentoCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCancelamentoCarga},
    {"DirecaoViagemMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kDirecaoViagemMultimodal},
    {"UsoMaterial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kUsoMaterial},
    {"SituacaoFilial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoFilial},
    {"TipoInclusaoPedagioBaseCalculoICMS", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kTipoInclusaoPedagioBaseCalculoICMS},
    {"TipoEmbarcacao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoEmbarcacao},
    {"TipoServicoCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoServicoCarga},
    {"TipoOperacaoNotaFiscal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoOperacaoNotaFiscal},
    {"EstadoCivil", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kEstadoCivil},
    {"DiaSemana", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kDiaSemana},
    {"TipoFilial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoFilial},
    {"TipoFavorecidoCIOT", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoFavorecidoCIOT},
    {"TipoEmissaoCTeDocumentos", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoEmissaoCTeDocumentos},
    {"RegimeTributario", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kRegimeTributario},
    {"Escolaridade", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kEscolaridade},
    {"TipoContaBanco", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoContaBanco},
    {"TipoPagamentoCIOT", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPagamentoCIOT},
    {"ParametroRateioFormula", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kParametroRateioFormula},
    {"TipoCobrancaMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCobrancaMultimodal},
    {"ModalPropostaMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModalPropostaMultimodal},
    {"TipoModeloVeicularCarga", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoModeloVeicularCarga},
    {"IndicadorIE", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kIndicadorIE},
    {"TipoServicoMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoServicoMultimodal},
    {"TipoPropostaMultimodal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPropostaMultimodal},
    {"IndicativoColetaEntrega", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kIndicativoColetaEntrega},
    {"TipoComercial", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoComercial},
    {"SituacaoRetornoFreteRota", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoRetornoFreteRota},
    {"TipoCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCanhoto},
    {"SituacaoDigitalizacaoCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kSituacaoDigitalizacaoCanhoto},
    {"SituacaoCanhoto", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoCanhoto},
    {"FretePrepaid", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kFretePrepaid},
    {"TipoTrafego", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoTrafego},
    {"FerroviaResponsavel", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kFerroviaResponsavel},
    {"InformacaoManuseio", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kInformacaoManuseio},
    {"UnidadeDeMedidaCTeAereo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kUnidadeDeMedidaCTeAereo},
    {"TipoOutroDocumento", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoOutroDocumento},
    {"ModeloNotaFiscal", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModeloNotaFiscal},
    {"ClassificacaoNFe", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kClassificacaoNFe},
    {"TipoIMO", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoIMO},
    {"SituacaoTrackingDocumentacao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kSituacaoTrackingDocumentacao},
    {"TipoProbe", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoProbe},
    {"SituacaoAlteracaoPedido", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoAlteracaoPedido},
    {"RetornoSolicitacaoCancelamento", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
     kRetornoSolicitacaoCancelamento},
    {"TipoTrackingDocumentacao", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoTrackingDocumentacao},
    {"TipoPedido", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoPedido},
    {"PagamentoMaritimo", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kPagamentoMaritimo},
    {"SituacaoNFeSefaz", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kSituacaoNFeSefaz},
    {"ModalidadePagamentoFrete", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kModalidadePagamentoFrete},
    {"TipoCalculoCargaFracionada", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoCalculoCargaFracionada},
    {"StatusPedidoEmbarcador", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kStatusPedidoEmbarcador},
    {"StatusEXP", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kStatusEXP},
};

constexpr TContractArray kArrays[] = {
    {"ArrayOfDocumentacao", "", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Documentacao2"},
    {"ArrayOfPedido", "", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido7"},
    {"ArrayOfNotaFiscal", "", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal4"},
    {"ArrayOfCarga", "", "Dominio.ObjetosDeValor.WebService.Carga", "Carga4"},
    {"ArrayOfPracaValePedagio", "", "Dominio.ObjetosDeValor.WebService.Carga", "PracaValePedagio2"},
    {"ArrayOfCargaPreCalculoFreteDadosPedido", "", "Dominio.ObjetosDeValor.WebService.Carga",
     "CargaPreCalculoFreteDadosPedido2"},
    {"ArrayOfCargaIntegracao", "", "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao2"},
    {"ArrayOfCargaAgrupadaAguardandoIntegracao", "", "Dominio.ObjetosDeValor.WebService.Carga",
     "CargaAgrupadaAguardandoIntegracao2"},
    {"ArrayOfValePedagio", "", "Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio2"},
    {"ArrayOfCargaFilhaAguardandoIntegracao", "", "Dominio.ObjetosDeValor.WebService.Carga",
     "CargaFilhaAguardandoIntegracao2"},
    {"ArrayOfCargaSituacao", "", "Dominio.ObjetosDeValor.WebService.Carga", "CargaSituacao2"},
    {"ArrayOfProtocolos", "", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos3"},
    {"ArrayOfPedidoAgrupamento", "", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "PedidoAgrupamento2"},
    {"ArrayOfRoteirizacao", "", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Roteirizacao2"},
    {"ArrayOfVeiculo", "", "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo3"},
    {"ArrayOfAtualizacaoStatusEtapa", "", "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa2"},
    {"ArrayOfPedido2", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Rest.{firm}", "Pedido5"},
    {"ArrayOfMotorista", "", "Dominio.ObjetosDeValor.WebService.Rest", "Motorista4"},
    {"ArrayOfStage", "", "Dominio.ObjetosDeValor.WebService.Rest.{firm}", "Stage2"},
    {"ArrayOfCargaCancelamento", "", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento3"},
    {"ArrayOfDocumento", "", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Documento2"},
    {"ArrayOfPedido3", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido6"},
    {"ArrayOfEnvioCancelamentoCTe", "", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCTe2"},
    {"ArrayOfEnvioCancelamentoAverbacaoCTe", "", "Dominio.ObjetosDeValor.WebService.CargaCancelamento",
     "EnvioCancelamentoAverbacaoCTe2"},
    {"ArrayOfDadosBancarios", "", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios2"},
    {"ArrayOfTipoOperacao", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao2"},
    {"ArrayOfModeloVeicular", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular2"},
    {"ArrayOfOrganizacao", "", "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao2"},
    {"ArrayOfRetornoAlteracaoPedido", "", "Dominio.ObjetosDeValor.WebService.Pedido", "RetornoAlteracaoPedido2"},
    {"ArrayOfFiliais", "", "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais2"},
    {"ArrayOfBlocoCarregamento", "", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento3"},
    {"ArrayOfContainer", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container2"},
    {"ArrayOfVolume", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume2"},
    {"ArrayOfProduto", "", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto3"},
    {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal5"},
    {"ArrayOfLote", "", "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote2"},
    {"ArrayOfBlocosPedidosCarregamento", "", "Dominio.ObjetosDeValor.Embarcador.Pedido", "BlocosPedidosCarregamento2"},
    {"ArrayOfEquipamento", "", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento2"},
    {"ArrayOfAnexo", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo2"},
    {"ArrayOfMotorista2", "ArrayOfMotorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista6"},
    {"ArrayOfVeiculo2", "ArrayOfVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo4"},
    {"ArrayOfDiaSemana", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DiaSemana"},
    {"ArrayOfstring", "", "#arrays", "string"},
    {"ArrayOfanyType", "", "#arrays", "Variant"},
    {"ArrayOfint", "", "#arrays", "Integer"},
    {"ArrayOfMotorista3", "ArrayOfMotorista", "Dominio.ObjetosDeValor", "Motorista5"},
    {"ArrayOfSubareaCliente", "", "Dominio.ObjetosDeValor.Embarcador.Logistica", "SubareaCliente2"},
    {"ArrayOfDocumentoAnteriorPapel", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel2"},
    {"ArrayOfDocumentoAnterior", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior2"},
    {"ArrayOfModalAquaviarioContainer", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer2"},
    {"ArrayOfSeguro", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro2"},
    {"ArrayOfQuantidadeCarga", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga2"},
    {"ArrayOfProdutoPerigoso", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso2"},
    {"ArrayOfModalAquaviarioContainerDocumento", "", "Dominio.ObjetosDeValor.Embarcador.CTe",
     "ModalAquaviarioContainerDocumento2"},
    {"ArrayOfOutroDocumento", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento2"},
    {"ArrayOfNFe", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe2"},
    {"ArrayOfObservacao", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao3"},
    {"ArrayOfNotaFiscal3", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal6"},
    {"ArrayOfCTe", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe3"},
    {"ArrayOfContaContabil", "", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil2"},
    {"ArrayOfObservacao2", "ArrayOfObservacao", "Dominio.ObjetosDeValor.CTe", "Observacao4"},
    {"ArrayOfCTeAnteriorNota", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota2"},
    {"ArrayOfCTe2", "ArrayOfCTe", "Dominio.ObjetosDeValor.WebService.CTe", "CTe4"},
    {"ArrayOfCTeAnterior", "", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior2"},
    {"ArrayOfDocumentosCTe", "", "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe2"},
    {"ArrayOfPostagemCorreios", "", "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios2"},
    {"ArrayOfProtocolos2", "ArrayOfProtocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos4"},
    {"ArrayOfModalMultimodalContainer", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer2"},
    {"ArrayOfModalMultimodalContainerDocumento", "", "Dominio.ObjetosDeValor.Embarcador.CTe",
     "ModalMultimodalContainerDocumento2"},
    {"ArrayOfModalFerroviarioFerrovia", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia2"},
    {"ArrayOfModalAereoManuseio", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio2"},
    {"ArrayOfModalAquaviarioBalsa", "", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa2"},
    {"ArrayOfComponenteAdicional", "", "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional2"},
    {"ArrayOfCargaPedidoProduto", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto2"},
    {"ArrayOfTransbordo", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo2"},
    {"ArrayOfDistribuicao", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Distribuicao2"},
    {"ArrayOfSchedule", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule2"},
    {"ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga",
     "BlocoCarregamento4"},
    {"ArrayOfTipoCargaEmbarcador", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador2"},
    {"ArrayOfRateioFreteProdutoComponentes", "", "Dominio.ObjetosDeValor.Embarcador.Pedido",
     "RateioFreteProdutoComponentes2"},
    {"ArrayOfProdutoDivisaoCapacidade", "", "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade2"},
    {"ArrayOfRateioFreteProduto", "", "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProduto2"},
    {"ArrayOfDivisaoCapacidadeModeloVeicular", "", "Dominio.ObjetosDeValor.Embarcador.Carga",
     "DivisaoCapacidadeModeloVeicular2"},
    {"ArrayOfMotoristaContato", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato2"},
    {"ArrayOfPedido4", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido8"},
    {"ArrayOfProduto2", "ArrayOfProduto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto4"},
    {"ArrayOfEDINotfis", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "EDINotfis2"},
    {"ArrayOfFreteNegociadoAprovador", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociadoAprovador2"},
    {"ArrayOfCarregamento", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento3"},
};

}  // namespace

std::span<const TContractEnum> CargasEnums() { return kEnums; }
std::span<const TContractArray> CargasArrays() { return kArrays; }
