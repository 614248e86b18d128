/*
 * Reads the environment anew on each call; an unset variable gives empty text.
 */
#include "core/module_settings.h"

#include <cstdlib>

std::string ConfiguracaoModulo(const char* Variavel) {
  const char* valor = std::getenv(Variavel);
  return valor ? valor : "";
}
