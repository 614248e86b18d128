#pragma once
// The module's start block, run once when the library loads (from the module's start unit),
// and the frame of every export.
#include <cstdio>
#include <exception>
#include <span>

#include "core/print_exports.h"
#include "platform/ui/application.h"

// Registers the outside services' client bindings; then creates, owned by the application
// object and each only when it does not exist yet, the four global search dialogs, the error
// window and the data module, and keeps the module's table of print exports.
void InicializaModulo(std::span<const TExportacaoImpressao> ExportacoesImpressao);

// An export is the host's call into the module: what goes wrong ends in the error window,
// never in the host. When even that cannot be shown (no screen), the message goes to the
// standard error stream.
template <class F>
void ExecutaExportacao(F&& Rotina) {
  try {
    try {
      Rotina();
    } catch (...) {
      Application->HandleException(nullptr);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "recvdesk: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "recvdesk: erro desconhecido\n");
  }
}
