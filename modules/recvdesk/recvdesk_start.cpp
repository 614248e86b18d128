// recvdesk's start unit: runs the start block when the library loads, once every library
// linked into the module has set itself up (the build links this unit last).
#include "modules/recvdesk/recvdesk_registro.h"

namespace {

[[maybe_unused]] const bool Iniciado = (IniciaRecvdesk(), true);

}  // namespace

// The name the build asks for to pull this unit into the module.
extern "C" void RecvUnidadeInicial() {}
