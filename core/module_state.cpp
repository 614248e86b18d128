/*
 * Keeps one shared instance, built on the first call.
 */
#include "core/module_state.h"

TEstadoModulo& EstadoModulo() {
  static TEstadoModulo estado;
  return estado;
}
