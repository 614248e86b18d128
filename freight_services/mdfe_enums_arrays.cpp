// MDF-e service enumerations, array types, result wrappers and pages of its own (the shared
// ones are in fiscal_common_*.cpp). Values are written in XML as their names.
#include "freight_services/mdfe_tables.h"

namespace {

constexpr std::string_view kTipoModalMDFeValues[] = {
    "Todos",
    "Rodoviario",
    "Aquaviario",
};

constexpr TContractEnum kEnums[] = {
    {"TipoModalMDFe", "", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", kTipoModalMDFeValues},
};

constexpr TContractArray kArrays[] = {
    {"ArrayOfCIOT", "", "Dominio.ObjetosDeValor.MDFe", "CIOT2"},
    {"ArrayOfValePedagio", "", "Dominio.ObjetosDeValor.MDFe", "ValePedagio2"},
    {"ArrayOfTerminalPorto", "", "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto2"},
    {"ArrayOfMDFe", "", "Dominio.ObjetosDeValor.WebService.MDFe", "MDFe2"},
};

constexpr TRetornoDecl kResults[] = {
    {"RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
     "PaginacaoOfMDFeUBGeyIFJ2", kOptNil},
    {"RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", "MDFe2", kOptNil},
    {"RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", "ProtocoloMDFeManual2", kOptNil},
    {"RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", "StatusMDFe", kOpt},
};

constexpr TPaginacaoDecl kPages[] = {
    {"PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", "ArrayOfMDFe", "MDFe"},
};

}  // namespace

std::span<const TContractEnum> MDFeEnums() { return kEnums; }
std::span<const TContractArray> MDFeArrays() { return kArrays; }
std::span<const TRetornoDecl> MDFeResults() { return kResults; }
std::span<const TPaginacaoDecl> MDFePages() { return kPages; }
