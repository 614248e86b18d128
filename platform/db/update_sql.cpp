#include "platform/db/update_sql.h"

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
  RunStatement(db, prepared, params);
}
