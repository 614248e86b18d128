#pragma once
// The payables' creation entries that the goods-receipt forms reach by class name; each
// module's start block registers them.
#include "core/call_registry.h"

#include <span>

// "TF_Titulo_Pagar": the list created unshown on one title, driven as the note forms drive it.
// Tipo "NOVO" adds a title to the note whose key is ChaveNota; "ALTERA" and "EXCLUI" change or
// delete the title whose key is ChaveNota, and answer the caller's form (Owner), or nullptr
// when the user may not see that title.
std::span<const TEntradaRegistro> EntradasTitulosPagar();
// Registers them (the start block of each module calls it), with the older note form's way
// into the list (core/titulo_pagar_nota.h).
void RegistraEntradasTitulosPagar();
void RegistraTituloPagarNota();

// The name a module's build asks for (-Wl,--undefined=RecvEntradasTitulosPagar) so that the
// table is linked before the start unit that registers it.
extern "C" void RecvEntradasTitulosPagar();
