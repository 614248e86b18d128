// The operations of IMDFe, in interface order, and the parameters registered with their
// XML options (those left out keep the defaults: no namespace of their own, not nillable).
#include "freight_services/mdfe_tables.h"

namespace {

constexpr TParamDecl kBuscarMDFes[] = {{"protocoloIntegracaoCarga", "Integer"},
                                       {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                       {"inicio", "Integer"},
                                       {"limite", "Integer"}};
constexpr TParamDecl kBuscarMDFesPorCarga[] = {{"protocoloIntegracaoCarga", "Integer"},
                                               {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                               {"inicio", "Integer"},
                                               {"limite", "Integer"}};
constexpr TParamDecl kBuscarMDFesPorPeriodo[] = {{"dataInicial", "string"},
                                                 {"dataFinal", "string"},
                                                 {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                                 {"inicio", "Integer"},
                                                 {"limite", "Integer"}};
constexpr TParamDecl kBuscarMDFePorProtocolo[] = {{"protocoloMDFe", "Integer"},
                                                  {"tipoDocumentoRetorno", "TipoDocumentoRetorno"}};
constexpr TParamDecl kSolicitarEncerramentoMDFePorChaveCTe[] = {{"chaveCTe", "string"}};
constexpr TParamDecl kEnviarArquivoXMLMDFe[] = {{"arquivo", kStreamBody}};
constexpr TParamDecl kConsultaStatusMDFePorChaveCTe[] = {{"chaveCTe", "string"}};
constexpr TParamDecl kSolicitarEmissaoMDFe[] = {{"mdfeManual", "MDFeManual2"}};
constexpr TParamDecl kBuscarMDFesPorMDFeManual[] = {{"protocoloIntegracaoMDFeManual", "Integer"},
                                                    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                                    {"inicio", "Integer"},
                                                    {"limite", "Integer"}};
constexpr TParamDecl kEnviarMDFeAquaviario[] = {{"mdfeAquaviario", "MDFeAquaviario2"}};
constexpr TParamDecl kAtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", "string"},       {"statusMDFe", "StatusMDFe"},       {"protocolo", "string"},
    {"dataEvento", "TXSDateTime"}, {"mensagemRetornoSefaz", "string"}, {"motivo", "string"}};

constexpr TMethodDecl kMethods[] = {
    {"BuscarMDFes", kBuscarMDFes, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"BuscarMDFesPorCarga", kBuscarMDFesPorCarga, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"BuscarMDFesPorPeriodo", kBuscarMDFesPorPeriodo, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"BuscarMDFePorProtocolo", kBuscarMDFePorProtocolo, "RetornoOfMDFeUBGeyIFJ2"},
    {"SolicitarEncerramentoMDFePorChaveCTe", kSolicitarEncerramentoMDFePorChaveCTe, "RetornoOfboolean2"},
    {"EnviarArquivoXMLMDFe", kEnviarArquivoXMLMDFe, "RetornoOfstring2"},
    {"ConsultaStatusMDFePorChaveCTe", kConsultaStatusMDFePorChaveCTe, "RetornoOfStatusMDFeCgwIm_SdB2"},
    {"SolicitarEmissaoMDFe", kSolicitarEmissaoMDFe, "RetornoOfProtocoloMDFeManualUBGeyIFJ2"},
    {"BuscarMDFesPorMDFeManual", kBuscarMDFesPorMDFeManual, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"EnviarMDFeAquaviario", kEnviarMDFeAquaviario, "RetornoOfboolean2"},
    {"AtualizarSituacaoMDFeAquaviario", kAtualizarSituacaoMDFeAquaviario, "RetornoOfboolean2"},
};

constexpr TWcfParamInfo kParamInfos[] = {
    {"BuscarMDFes", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarMDFesPorCarga", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarMDFesPorPeriodo", "dataInicial", "", "", xfNillable},
    {"BuscarMDFesPorPeriodo", "dataFinal", "", "", xfNillable},
    {"BuscarMDFesPorPeriodo", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarMDFePorProtocolo", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"SolicitarEncerramentoMDFePorChaveCTe", "chaveCTe", "", "", xfNillable},
    {"EnviarArquivoXMLMDFe", "arquivo", kFiscalMessageKey, "", 0},
    {"ConsultaStatusMDFePorChaveCTe", "chaveCTe", "", "", xfNillable},
    {"SolicitarEmissaoMDFe", "mdfeManual", "Dominio.ObjetosDeValor.WebService.MDFe", "", xfNillable},
    {"BuscarMDFesPorMDFeManual", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"EnviarMDFeAquaviario", "mdfeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe", "", xfNillable},
    {"AtualizarSituacaoMDFeAquaviario", "chaveMDFe", "", "", xfNillable},
    {"AtualizarSituacaoMDFeAquaviario", "statusMDFe", "Dominio.Enumeradores", "", 0},
    {"AtualizarSituacaoMDFeAquaviario", "protocolo", "", "", xfNillable},
    {"AtualizarSituacaoMDFeAquaviario", "mensagemRetornoSefaz", "", "", xfNillable},
    {"AtualizarSituacaoMDFeAquaviario", "motivo", "", "", xfNillable},
};

}  // namespace

std::span<const TMethodDecl> MDFeMethods() { return kMethods; }
std::span<const TWcfParamInfo> MDFeParamInfos() { return kParamInfos; }
