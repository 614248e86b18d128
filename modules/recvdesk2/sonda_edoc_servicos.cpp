// Test-build probes of the manager's side dialogs over the demo rows of company 1, opened
// through their registry entries as the manager's actions open them: the NF-e, NFS-e and
// CT-e voiding; the note-number confirmation for the authorised demo NF-e 87003 and the
// manual key of the demo RPS 412 (RECV_SONDA_NFSE names another).
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/call_registry.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"

#include <cstdlib>

extern "C" {
RECV_EXPORT void RecvSonda_InutilizacaoNFe(void*, bool) {
  ExecutaExportacao([] { ChamaEntrada("TF_Inutilizacao_eDoc", {.Empresa = 1, .Tipo = "0"}); });
}
RECV_EXPORT void RecvSonda_InutilizacaoNFSe(void*, bool) {
  ExecutaExportacao([] { ChamaEntrada("TF_Inutilizacao_eDoc", {.Empresa = 1, .Tipo = "1"}); });
}
RECV_EXPORT void RecvSonda_InutilizacaoCTe(void*, bool) {
  ExecutaExportacao([] { ChamaEntrada("TF_Inutilizacao_CTe", {.Empresa = 1}); });
}
RECV_EXPORT void RecvSonda_eDocValidaNumeroNota(void*, bool) {
  ExecutaExportacao([] { ConfirmaNumeroNota(nullptr, 87003); });
}
RECV_EXPORT void RecvSonda_eDocSetaChaveNFSe(void*, bool) {
  ExecutaExportacao([] {
    const char* numero = std::getenv("RECV_SONDA_NFSE");
    InformaChaveNFSe(nullptr, numero && *numero ? numero : "412");
  });
}
}
