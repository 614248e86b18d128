#pragma once
// Small readings the detail form's units share: dataset states, numbers of fields and
// settings read with empty as 0, and the colours of an editable or locked field.
#include "core/config_routines.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/control.h"
#include "platform/ui/graphics.h"

#include <memory>
#include <string>

namespace titulo_detalhe {

inline bool Editando(const TDataSet& d) { return d.State() == dsEdit || d.State() == dsInsert; }
inline double Numero(const TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }
inline double Numero(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
inline bool Vazio(const TField& f) { return f.IsNull() || f.AsString().empty(); }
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
// A query of the detail form's own, on "Data_Base".
std::unique_ptr<TQuery> Consulta(const std::string& sql);

}  // namespace titulo_detalhe
