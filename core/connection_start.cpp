#include "core/connection_start.h"

#include <cstdlib>
#include <string>

#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

void Executa(TDatabase& base, const std::string& sql, double empresa = 0) {
  TQuery consulta;
  consulta.SetDatabase(&base);
  consulta.SQL.SetText(sql);
  if (consulta.ParamCount() > 0) consulta.ParamByName("empresa").SetAsFloat(empresa);
  consulta.ExecSQL();
}

std::string SenhaPapel() {
  const char* senha = std::getenv(VariavelSenhaPapel);
  return senha ? senha : "";
}

}  // namespace

void IniciaConexaoModulo(TDatabase& Base) {
  Executa(Base, "SET ROLE NORVA_USER IDENTIFIED BY " + SenhaPapel());
  Executa(Base, "BEGIN NORVA.SET_NLS_PARAMETERS; END;");
  double empresa = 1;
  if (const std::string texto = Trim(Base.Params.Values("DEFAULT COMPANY")); !texto.empty())
    empresa = StrToFloat(texto);
  Executa(Base, "BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;", empresa);
}
