#include "platform/db/query.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/pg_values.h"
#include "platform/db/prepared_sql.h"
#include "platform/db/sql_params.h"
#include "platform/db/statement_runner.h"
#include "platform/db/update_sql.h"

namespace {

// PostgreSQL folds unquoted aliases to lower case where Oracle folds to upper case.
std::string OracleCase(const char* name) {
  std::string text = name;
  for (char c : text)
    if (std::isupper(static_cast<unsigned char>(c))) return text;
  return UpperCase(text);
}

}  // namespace

TQuery::TQuery(std::string name) : TQuery() { Name = std::move(name); }

TQuery::TQuery() {
  SQL.OnChange = [this] {
    Close();
    params_.Rebuild(sql::BindNames(SQL.Text()));
  };
}

TQuery::~TQuery() {
  SQL.OnChange = nullptr;
  if (appliedIn_) appliedIn_->ForgetApply(this);
}

TDatabase& TQuery::Database() const {
  if (database_) return *database_;
  if (TDatabase* db = TDatabase::FindDatabase(DatabaseName)) return *db;
  throw EDatabaseError("Database '" + DatabaseName + "' not found");
}

void TQuery::ExecSQL() {
  RunStatement(Database(), sql::PreparedFor(prepared_, SQL.Text()), params_, &rowsAffected_);
}

void TQuery::InternalOpen() {
  const auto result = RunStatement(Database(), sql::PreparedFor(prepared_, SQL.Text()), params_);
  if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK)
    throw Error("O comando não retorna linhas");
  const PGresult* r = result.get();
  const int columns = PQnfields(r);
  std::vector<TField*> byColumn;
  for (int c = 0; c < columns; ++c) {
    const Oid type = PQftype(r, c);
    byColumn.push_back(&AddResultField(OracleCase(PQfname(r, c)), pg::FieldTypeOf(type), pg::FieldSizeOf(type, PQfmod(r, c))));
    byColumn.back()->Origin = PQfname(r, c);
  }
  for (int i = 0; i < FieldCount(); ++i) {
    TField& f = Fields(i);
    if (f.FieldKind() == fkData && IsPersistent(f) && std::find(byColumn.begin(), byColumn.end(), &f) == byColumn.end())
      throw Error("Field '" + f.FieldName() + "' not found");
  }
  FinishFields();
  const int rows = PQntuples(r);
  Rows().reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    Row& target = AddRow();
    for (int c = 0; c < columns; ++c) SetValueOf(target, *byColumn[static_cast<std::size_t>(c)], pg::ReadValue(r, row, c));
  }
}

void TQuery::Refresh() {
  CheckActive();
  CheckBrowseMode();
  if (BeforeRefresh) BeforeRefresh(*this);
  ReloadRows();
  if (AfterRefresh) AfterRefresh(*this);
}

void TQuery::CheckCanModify() {
  TDataSet::CheckCanModify();
  if (!CachedUpdates && !UpdateObject) throw Error("Cannot modify a read-only dataset");
}

void TQuery::ApplyRecord(const Row& row, TUpdateKind kind) {
  if (!UpdateObject) {
    TDataSet::ApplyRecord(row, kind);
    return;
  }
  UpdateObject->Apply(Database(), kind, [&](std::string_view name) -> std::optional<TUpdateSQL::BoundValue> {
    if (name.size() > 4 && SameText(name.substr(0, 4), "OLD_"))
      if (const TField* f = FindField(name.substr(4)); f && f->FieldKind() == fkData)
        return TUpdateSQL::BoundValue{OldValueOf(row, *f), f->DataType()};
    if (const TField* f = FindField(name)) return TUpdateSQL::BoundValue{ValueOf(row, *f), f->DataType()};
    return std::nullopt;
  });
}

// The cached changes are written as one unit: on a transaction of their own outside one,
// under a savepoint inside the caller's.
void TQuery::StartApply() {
  applyUnit_ = ApplyUnit::None;
  if (!UpdateObject) return;
  const auto& conn = Database().Connection();
  applyUnit_ = conn.InServerTransaction() ? ApplyUnit::Savepoint : ApplyUnit::Transaction;
  conn.Exec(applyUnit_ == ApplyUnit::Savepoint ? "SAVEPOINT recv_apply" : "BEGIN");
}

// Inside the caller's transaction the written changes are only as good as its end: the
// database tells this query how it ended (see TDatabase::RegisterApply).
bool TQuery::FinishApply(bool succeeded) {
  const ApplyUnit unit = std::exchange(applyUnit_, ApplyUnit::None);
  if (unit == ApplyUnit::None) return false;
  TDatabase& db = Database();
  const auto& conn = db.Connection();
  if (succeeded) {
    conn.Exec(unit == ApplyUnit::Savepoint ? "RELEASE SAVEPOINT recv_apply" : "COMMIT");
    if (unit != ApplyUnit::Savepoint || !db.InTransaction()) return false;
    if (appliedIn_ && appliedIn_ != &db) appliedIn_->ForgetApply(this);
    appliedIn_ = &db;
    db.RegisterApply(this);
    return true;
  }
  try {
    conn.Exec(unit == ApplyUnit::Savepoint ? "ROLLBACK TO SAVEPOINT recv_apply" : "ROLLBACK");
  } catch (...) {
    // The apply's own error is the one to report.
  }
  return false;
}

void TQuery::TransactionEnded(bool committed) {
  appliedIn_ = nullptr;
  SettleApplied(committed);
}

void TQuery::WriteThrough(const Row& row, TUpdateKind kind) {
  if (UpdateObject) ApplyRecord(row, kind);
}
