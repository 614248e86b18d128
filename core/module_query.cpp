#include "core/module_query.h"

std::unique_ptr<TQuery> NovaConsulta(const std::string& SQL) {
  auto consulta = std::make_unique<TQuery>();
  consulta->DatabaseName = NomeBaseDados;
  consulta->SQL.SetText(SQL);
  return consulta;
}
