// recvdesk's start block: the module's set-up and every subsystem's registry entries, run by the
// start unit when the library loads (and by the screens' walk, which links the same libraries).
#include <span>

#include "banking/entradas_banking.h"
#include "edoc/U_eDoc.h"
#include "integrations/entradas_integracoes.h"
#include "modules/common/module_life.h"
#include "modules/recvdesk/recvdesk_registro.h"
#include "payables/entradas_titulos.h"
#include "printing/entradas_impressao.h"
#include "sister_receipt/entradas_irma.h"

// The customer print layouts are exports of recvdesk2 only. One registration per line.
void IniciaRecvdesk() {
  InicializaModulo({});
  RegistraEntradasTitulosPagar();
  RegistraEntradasBanking();
  RegistraEntradasEdoc();
  RegistraEntradasImpressao();
  RegistraIntegracoes();
  RegistraEntradas(EntradasIntegracoes());
  RegistraEntradasNotasEntradaIrma();
}
