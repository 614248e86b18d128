/*
 * Prepares a database session after login and clears its work rows before it ends. A token map
 * guarded by a mutex links both ends: the start draws or reuses the token of the database object,
 * the end removes it.
 */
#include "core/connection_start.h"

#include <map>
#include <mutex>
#include <random>
#include <string>

#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

void Executa(TDatabase& base, const std::string& sql, double empresa = 0) {
  TQuery consulta;
  consulta.SetDatabase(&base);
  consulta.SQL.SetText(sql);
  // Statements without a parameter ignore `empresa`.
  if (consulta.ParamCount() > 0) consulta.ParamByName("empresa").SetAsFloat(empresa);
  consulta.ExecSQL();
}

// A quoted name, so that no character of the password (";", quotes, ":", comment marks)
// ends the statement, starts another or becomes a bind.
std::string SenhaEntreAspas(const std::string& senha) {
  std::string texto = "\"";
  // A password a"b becomes "a""b".
  for (char c : senha) texto += c == '"' ? std::string(2, c) : std::string(1, c);
  return texto + "\"";
}

// The NORVA.CLAUSULA_IN token of each database object, drawn at its first connection.
std::mutex tokensMutex;
std::map<const TDatabase*, std::string> tokens;

// Returns a copy, since the map entry may be erased once the lock is released.
std::string TokenClausulaIn(const TDatabase& base) {
  std::lock_guard lock(tokensMutex);
  // The lookup creates an empty entry for a new object; empty means not drawn yet.
  std::string& token = tokens[&base];
  if (token.empty()) {
    std::random_device fonte;
    static const char digitos[] = "0123456789abcdef";
    token = "base:";
    for (int i = 0; i < 32; ++i) token += digitos[fonte() % 16];
  }
  return token;
}

}  // namespace

void IniciaConexaoModulo(TDatabase& Base) {
  {
    TQuery token;
    token.SetDatabase(&Base);
    // FALSE makes the setting last for the session, not just the current transaction.
    token.SQL.SetText("SELECT SET_CONFIG('norva.clausula_in', :token, FALSE) FROM DUAL");
    token.ParamByName("token").SetAsString(TokenClausulaIn(Base));
    token.Open();
  }
  Executa(Base, "SET ROLE NORVA_USER IDENTIFIED BY " + SenhaEntreAspas(ConfiguracaoModulo(VariavelSenhaPapel)));
  Executa(Base, "BEGIN NORVA.SET_NLS_PARAMETERS; END;");
  double empresa = 1;
  if (const std::string texto = Trim(Base.Params.Values("DEFAULT COMPANY")); !texto.empty())
    empresa = StrToFloat(texto);
  Executa(Base, "BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;", empresa);
}

void EncerraConexaoModulo(TDatabase& Base) {
  {
    std::lock_guard lock(tokensMutex);
    // Without a token there is nothing to clear. Erasing it also keeps a later object at the same
    // address from inheriting it.
    if (tokens.erase(&Base) == 0) return;
  }
  Executa(Base, "DELETE FROM NORVA.CLAUSULA_IN");
}
