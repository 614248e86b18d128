#include "platform/db/update_sql.h"

#include <cstdlib>
#include <string_view>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/params.h"
#include "platform/db/prepared_sql.h"
#include "platform/db/statement_runner.h"

TStringList& TUpdateSQL::SQL(TUpdateKind kind) {
  switch (kind) {
    case ukInsert: return InsertSQL;
    case ukDelete: return DeleteSQL;
    case ukModify: break;
  }
  return ModifySQL;
}

void TUpdateSQL::Apply(TDatabase& db, TUpdateKind kind, const ValueSource& valueOf) {
  const std::string text = SQL(kind).Text();
  if (Trim(text).empty()) return;
  const sql::PreparedSql& prepared = sql::PreparedFor(prepared_[kind], text);
  TParams params;
  for (const auto& name : prepared.bindNames) {
    TParam& p = params.Add(name);
    if (auto bound = valueOf(name)) {
      p.DataType = bound->type;
      p.SetValue(bound->value);
    }
  }
  const auto result = RunStatement(db, prepared, params);
  // A row deleted or re-keyed by another user meanwhile matches nothing: the change must not
  // pass for written. (A block reports no count and is trusted.)
  if (kind == ukInsert || !result) return;
  const std::string_view command = PQcmdStatus(result.get());
  if ((command.starts_with("UPDATE") || command.starts_with("DELETE")) && std::atol(PQcmdTuples(result.get())) != 1)
    throw EDatabaseError("O registro foi alterado ou excluído por outro usuário.");
}
