#pragma once
// Installation settings of the module that must not live in code or in the database: read
// from the environment of the host process, empty when unset, never logged or shown.
#include <string>

// The application role's password for the after-connect step.
inline constexpr const char* VariavelSenhaPapel = "RECV_ROLE_PASSWORD";
// The freight platform firm's segment of the cargo service's namespaces.
inline constexpr const char* VariavelSegmentoFirmaCargas = "RECV_CARGAS_FIRM_SEGMENT";
// The module's own part of the key that seals texts (CriptografaTexto).
inline constexpr const char* VariavelChaveCriptografia = "RECV_SEALING_KEY";

// The application code the trip-monitoring provider Trafegus gave this integration
// ("X-App-Trafegus").
inline constexpr const char* VariavelCodigoAplicacaoTrafegus = "RECV_TRAFEGUS_APP_CODE";

// The office program that shows and converts word-processor models (default "soffice" on PATH).
inline constexpr const char* VariavelProgramaOffice = "RECV_OFFICE_PROGRAM";
// The longest wait, in seconds, for a printer's queue to empty between copies (default 120).
inline constexpr const char* VariavelEsperaFilaImpressao = "RECV_PRINT_QUEUE_WAIT_S";

std::string ConfiguracaoModulo(const char* Variavel);
