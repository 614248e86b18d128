// Test-build probes of the manager's side dialogs over the demo rows of company 1, opened
// through their registry entries as the manager's actions open them: the NF-e, NFS-e and
// CT-e voiding.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/call_registry.h"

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
}
