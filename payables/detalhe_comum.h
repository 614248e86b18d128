#pragma once
// Small readings the detail form's units share: settings read with empty as 0 and the
// colours of an editable or locked field. The routines every screen uses come from the kit.
#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/dataset.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/control.h"
#include "platform/ui/graphics.h"

#include <memory>
#include <string>

namespace titulo_detalhe {

// A value read by a lookup or a setting, Null as 0 (fields are read with Num, Vazio...).
inline double Numero(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
// A setting of CONFIG_NORVA, empty as 0.
inline double Config(const std::string& coluna) { return Numero(RetornaConfig(coluna)); }
inline std::string ConfigTexto(const std::string& coluna) {
  const Variant v = RetornaConfig(coluna);
  return v.IsNull() ? std::string() : v.AsString();
}
// Enabled and white, or disabled in the given colour.
inline void Habilita(TControl* c, bool habilita, TColor desabilitado = clBtnFace) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : desabilitado);
}

}  // namespace titulo_detalhe
