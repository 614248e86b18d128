// Test-build probe of the trip-monitoring form: created for the company and load in
// RECV_SONDA_EMPRESA and RECV_SONDA_ROMANEIO (default company 1's first demo load, 95101), its
// FormShow run, then shown; nothing is sent.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/application.h"

#include <cstdlib>

extern "C" {
RECV_EXPORT void RecvSonda_MonitoramentoViagens(void*, bool) {
  ExecutaExportacao([] {
    const char* empresa = std::getenv("RECV_SONDA_EMPRESA");
    const char* romaneio = std::getenv("RECV_SONDA_ROMANEIO");
    TF_IntegracaoMonitoramentoViagens* form = nullptr;
    Application->CreateForm(form);
    form->vCodigoEmpresa = empresa && *empresa ? std::atoi(empresa) : 1;
    form->vSequencialRomaneio = romaneio && *romaneio ? std::atof(romaneio) : 95101;
    form->FormShow(nullptr);
    form->ShowModal();
    form->Free();
  });
}
}
