// MDF-e service data contracts: the manifest, a manifest typed in by hand, a waterway
// manifest, CIOT codes and the protocol of a manual request.
#include "freight_services/mdfe_tables.h"

namespace {

constexpr TMemberDecl kMDFe2[] = {
    {"Chave", "string", kOptNil},
    {"ChavesDeCTe", "ArrayOfstring", kOptNil, "string"},
    {"DataAutorizacao", "TXSDateTime", kOpt},
    {"DataEmissao", "string", kOptNil},
    {"Numero", "Integer", kOpt},
    {"PDF", "string", kOptNil},
    {"Protocolo", "Integer", kOpt},
    {"ProtocoloAutorizacao", "string", kOptNil},
    {"ProtocolosDeCTe", "ArrayOfint", kOptNil, "int"},
    {"Serie", "Integer", kOpt},
    {"StatusMDFe", "StatusMDFe", kOpt},
    {"TransportadoraEmitente", "Empresa4", kOptNil},
    {"UFDestino", "string", kOptNil},
    {"UFOrigem", "string", kOptNil},
    {"XML", "string", kOptNil},
    {"XMLAutorizacao", "string", kOptNil},
};

constexpr TMemberDecl kMDFeManual2[] = {
    {"ListaCIOT", "ArrayOfCIOT", kOptNil, "CIOT"},
    {"ListaValePedagio", "ArrayOfValePedagio", kOptNil, "ValePedagio"},
    {"Motoristas", "ArrayOfMotorista", kOptNil, "Motorista"},
    {"ProtocolosDasCargas", "ArrayOfint", kOptNil, "int"},
    {"Veiculo", "Veiculo2", kOptNil},
};

constexpr TMemberDecl kCIOT2[] = {
    {"CNPJCPFResponsavel", "string", kOptNil},
    {"Numero", "string", kOptNil},
};

constexpr TMemberDecl kMDFeAquaviario2[] = {
    {"Destino", "Localidade2", kOptNil},
    {"MDFe", "MDFe2", kOptNil},
    {"Origem", "Localidade2", kOptNil},
    {"PortoDesembarque", "Porto2", kOptNil},
    {"PortoEmbarque", "Porto2", kOptNil},
    {"TerminaisDestino", "ArrayOfTerminalPorto", kOptNil, "TerminalPorto"},
    {"TerminaisOrigem", "ArrayOfTerminalPorto", kOptNil, "TerminalPorto"},
    {"TipoModalMDFe", "TipoModalMDFe", kOpt},
    {"TransportadoraEmitente", "Empresa3", kOptNil},
    {"UsarDadosCTe", "Boolean", kOpt},
    {"UsarSeguroCTe", "Boolean", kOpt},
    {"Viagem", "Viagem2", kOptNil},
};

constexpr TMemberDecl kProtocoloMDFeManual2[] = {
    {"protocoloMDFeManual", "Integer", kOpt},
};

constexpr TContractClass kClasses[] = {
    {"MDFe2", "MDFe", "MDFe", "Dominio.ObjetosDeValor.WebService.MDFe", kMDFe2},
    {"MDFeManual2", "MDFeManual", "MDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe", kMDFeManual2},
    {"CIOT2", "CIOT", "CIOT", "Dominio.ObjetosDeValor.MDFe", kCIOT2},
    {"MDFeAquaviario2", "MDFeAquaviario", "MDFeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe", kMDFeAquaviario2},
    {"ProtocoloMDFeManual2", "ProtocoloMDFeManual", "ProtocoloMDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe",
     kProtocoloMDFeManual2},
};

}  // namespace

std::span<const TContractClass> MDFeDocumentTypes() { return kClasses; }
