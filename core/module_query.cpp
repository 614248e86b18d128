/*
 * Reaches the database by name on each call and keeps no pointer to it, so BaseModulo raises and
 * BaseModuloConectada answers false once the name is no longer registered.
 */
#include "core/module_query.h"

#include "platform/base/exceptions.h"

std::unique_ptr<TQuery> NovaConsulta(const std::string& SQL) {
  auto consulta = std::make_unique<TQuery>();
  consulta->DatabaseName = NomeBaseDados;
  consulta->SQL.SetText(SQL);
  return consulta;
}

TDatabase& BaseModulo() {
  TDatabase* base = TDatabase::FindDatabase(NomeBaseDados);
  if (!base) throw EDatabaseError(std::string("Banco de dados \"") + NomeBaseDados + "\" não encontrado.");
  return *base;
}

bool BaseModuloConectada() {
  const TDatabase* base = TDatabase::FindDatabase(NomeBaseDados);
  return base && base->Connected();
}
