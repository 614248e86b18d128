/*
 * Binds each named value to a query created for the call, then executes it through NaTransacao on
 * that query's database.
 */
#include "receipt_items/execucao_imediata.h"

#include "core/module_query.h"
#include "platform/db/database.h"

void ExecutaImediato(const std::string& sql, const std::vector<std::pair<const char*, Variant>>& parametros) {
  std::unique_ptr<TQuery> q = NovaConsulta(sql);
  for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
  NaTransacao(q->Database(), [&] { q->ExecSQL(); });
}
