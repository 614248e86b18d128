#include "core/connection_start.h"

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

// A quoted name, so that no character of the password (";", quotes, ":", comment marks)
// ends the statement, starts another or becomes a bind.
std::string SenhaEntreAspas(const std::string& senha) {
  std::string texto = "\"";
  for (char c : senha) texto += c == '"' ? std::string(2, c) : std::string(1, c);
  return texto + "\"";
}

}  // namespace

void IniciaConexaoModulo(TDatabase& Base) {
  Executa(Base, "SET ROLE NORVA_USER IDENTIFIED BY " + SenhaEntreAspas(ConfiguracaoModulo(VariavelSenhaPapel)));
  Executa(Base, "BEGIN NORVA.SET_NLS_PARAMETERS; END;");
  double empresa = 1;
  if (const std::string texto = Trim(Base.Params.Values("DEFAULT COMPANY")); !texto.empty())
    empresa = StrToFloat(texto);
  Executa(Base, "BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;", empresa);
}
