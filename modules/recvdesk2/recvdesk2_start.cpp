// recvdesk2's start unit: runs the start block when the library loads, once every library
// linked into the module has set itself up (the build links this unit last).
#include "modules/recvdesk2/recvdesk2_registro.h"

namespace {

[[maybe_unused]] const bool Iniciado = (IniciaRecvdesk2(), true);

}  // namespace

// The name the build asks for to pull this unit into the module.
extern "C" void RecvUnidadeInicial() {}
