#pragma once
// The statements that write a cached row: insert, modify and delete. A ":OLD_<column>" bind
// takes the row's value as read (the old key), any other ":<column>" its current value. An
// empty statement writes nothing, so a selection can stay on the client. A modify or delete
// statement must touch exactly one row, else the apply fails ("alterado ou excluído por
// outro usuário").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/db/db_types.h"

class TDatabase;
namespace sql {
struct PreparedSql;
}

class TUpdateSQL {
public:
  TUpdateSQL() = default;
  explicit TUpdateSQL(std::string name) : Name(std::move(name)) {}

  std::string Name;
  TStringList InsertSQL, ModifySQL, DeleteSQL;

  TStringList& SQL(TUpdateKind kind);

  struct BoundValue {
    Variant value;
    TFieldType type;
  };
  using ValueSource = std::function<std::optional<BoundValue>(std::string_view bindName)>;
  // Runs the statement of `kind`; binds the source does not know are NULL.
  void Apply(TDatabase& db, TUpdateKind kind, const ValueSource& valueOf);

private:
  std::shared_ptr<const sql::PreparedSql> prepared_[3];  // by TUpdateKind, of the text last run
};
