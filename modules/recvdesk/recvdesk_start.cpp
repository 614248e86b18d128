// recvdesk's start unit: runs the start block when the library loads, once every library
// linked into the module has set itself up (the build links this unit last).
#include <span>

#include "banking/entradas_banking.h"
#include "edoc/U_eDoc.h"
#include "integrations/entradas_integracoes.h"
#include "modules/common/module_life.h"
#include "payables/entradas_titulos.h"
#include "printing/entradas_impressao.h"
#include "sister_receipt/entradas_irma.h"

namespace {

// The customer print layouts are exports of recvdesk2 only. One registration per line.
[[maybe_unused]] const bool Iniciado = (InicializaModulo({}),
                                        RegistraEntradasTitulosPagar(),
                                        RegistraEntradasBanking(),
                                        RegistraEntradasEdoc(),
                                        RegistraEntradasImpressao(),
                                        RegistraIntegracoes(),
                                        RegistraEntradas(EntradasIntegracoes()),
                                        RegistraEntradasNotasEntradaIrma(),
                                        true);

}  // namespace

// The name the build asks for to pull this unit into the module.
extern "C" void RecvUnidadeInicial() {}
