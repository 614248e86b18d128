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
  CloseCursor();
  if (appliedIn_) appliedIn_->ForgetApply(this);
}

TDatabase& TQuery::Database() const {
  if (database_) return *database_;
  if (TDatabase* db = TDatabase::FindDatabase(DatabaseName)) return *db;
  throw EDatabaseError("Banco de dados '" + DatabaseName + "' não encontrado.");
}

void TQuery::ExecSQL() { RunStatement(Database(), sql::PreparedFor(prepared_, SQL.Text()), params_, &rowsAffected_); }

namespace {

// The first batch fills a list's page or two; later ones grow, so a long scroll costs few
// round trips.
constexpr int kFirstBatch = 100;
constexpr int kLargestBatch = 10000;

}  // namespace

void TQuery::InternalOpen() {
  CloseCursor();
  batches_.clear();
  columnOf_.clear();
  cursorError_.clear();
  TDatabase& db = Database();
  const sql::PreparedSql& prepared = sql::PreparedFor(prepared_, SQL.Text());
  const bool inTransaction = db.InTransaction();
  pg::Result result;
  // A query no data source shows is read whole, as one plain statement (prepared when it
  // comes again); a shown one (a list, a record form) reads on demand. Inside a unit the
  // database does not own (an apply), a cursor could not be read on later.
  if (Shown() && !prepared.block && prepared.plainQuery && (inTransaction || !db.Connection().InServerTransaction())) {
    std::string name = db.NextCursorName();
    if (!inTransaction) {
      std::vector<pg::Connection::Statement> open = CursorStatements(db, prepared, params_, name, false, kFirstBatch);
      if (pg::Connection* reader = db.TakeReader(std::move(open), result)) {
        cursor_ = std::move(name);
        cursorDb_ = &db;
        reader_ = reader;
        db.RegisterCursor(this, false);
        batchSize_ = kFirstBatch;
      }
    }
    if (!reader_) result = OpenCursor(db, prepared, params_, name, !inTransaction, kFirstBatch);
    if (result && !reader_) {
      cursor_ = std::move(name);
      cursorDb_ = &db;
      cursorHeld_ = !inTransaction;
      cursorSerial_ = db.ConnectionSerial();
      db.RegisterCursor(this, inTransaction);
      batchSize_ = kFirstBatch;
    }
  }
  if (!result) {
    result = RunStatement(db, prepared, params_);
    if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK) throw Error("O comando não retorna registros.");
  }
  const PGresult* r = result.get();
  const int columns = PQnfields(r);
  std::vector<TField*> byColumn;
  std::vector<std::string> names;
  for (int c = 0; c < columns; ++c) {
    const Oid type = PQftype(r, c);
    // A second column of a name already given (N.* and a joined column of the same name) is
    // kept as NAME_1, NAME_2, ..., so FieldByName finds the first, as the desktop layer did.
    const std::string base = OracleCase(PQfname(r, c));
    std::string name = base;
    const auto taken = [&names](const std::string& n) {
      return std::any_of(names.begin(), names.end(), [&n](const std::string& o) { return SameText(o, n); });
    };
    for (int n = 1; taken(name); ++n) name = base + "_" + std::to_string(n);
    names.push_back(name);
    byColumn.push_back(&AddResultField(std::move(name), pg::FieldTypeOf(type), pg::FieldSizeOf(type, PQfmod(r, c))));
    byColumn.back()->Origin = PQfname(r, c);
  }
  for (int i = 0; i < FieldCount(); ++i) {
    TField& f = Fields(i);
    if (f.FieldKind() == fkData && IsPersistent(f) && std::find(byColumn.begin(), byColumn.end(), &f) == byColumn.end())
      throw Error("Campo '" + f.FieldName() + "' não encontrado.");
  }
  FinishFields();
  columnOf_.assign(static_cast<std::size_t>(FieldCount()), -1);
  for (int c = 0; c < columns; ++c)
    columnOf_[static_cast<std::size_t>(SlotOf(*byColumn[static_cast<std::size_t>(c)]))] = c;
  SetMoreRows(AddBatch(std::move(result), batchSize_));
}

pg::Result TQuery::FetchBatch(int count) {
  if (!cursorError_.empty()) throw EDatabaseError(cursorError_);
  if (cursor_.empty()) return nullptr;
  const std::string fetch = "FETCH FORWARD " + std::to_string(count) + " FROM " + cursor_;
  if (reader_) {
    if (reader_->Lost()) {
      pg::ConnectionLost lost("o cursor da consulta foi perdido com a conexão", false);
      cursorError_ = lost.what();
      CloseCursor();
      throw lost;
    }
    return reader_->Exec(fetch);
  }
  if (!cursorDb_->CursorAlive(cursorSerial_)) {
    pg::ConnectionLost lost("o cursor da consulta foi perdido com a conexão", false);
    cursorError_ = lost.what();
    CloseCursor();
    throw lost;
  }
  return cursorDb_->Execute(fetch);
}

bool TQuery::AddBatch(pg::Result result, int requested) {
  const int rows = PQntuples(result.get());
  const auto batch = static_cast<std::uint32_t>(batches_.size());
  for (int i = 0; i < rows; ++i) AddStoredRow(batch, static_cast<std::uint32_t>(i));
  batches_.push_back(std::move(result));
  const bool more = !cursor_.empty() && rows == requested;
  if (!more) CloseCursor();
  return more;
}

bool TQuery::InternalFetch() {
  if (cursor_.empty()) {
    if (!cursorError_.empty()) throw EDatabaseError(cursorError_);
    return false;
  }
  batchSize_ = std::min(batchSize_ * 4, kLargestBatch);
  pg::Result result;
  try {
    result = FetchBatch(batchSize_);
  } catch (const EDatabaseError& e) {
    // A failed cursor cannot go on: the rows after it stay missing, and reading on says why.
    if (cursorError_.empty()) cursorError_ = e.what();
    CloseCursor();
    throw;
  }
  return AddBatch(std::move(result), batchSize_);
}

Variant TQuery::StoredValue(const Row& row, int slot) const {
  const auto s = static_cast<std::size_t>(slot);
  if (s >= columnOf_.size() || columnOf_[s] < 0 || row.batch >= batches_.size()) return Variant::Null();
  return pg::ReadValue(batches_[row.batch].get(), static_cast<int>(row.index), columnOf_[s]);
}

void TQuery::FetchRest() {
  try {
    FetchAll();
  } catch (const std::exception& e) {
    // The rows that could not be read stay missing: reading on says why.
    cursorError_ = e.what();
    CloseCursor();
  }
}

void TQuery::CloseCursor() {
  if (cursor_.empty()) return;
  const std::string name = std::exchange(cursor_, {});
  TDatabase* db = std::exchange(cursorDb_, nullptr);
  if (pg::Connection* reader = std::exchange(reader_, nullptr)) {
    db->ForgetCursor(this);
    db->GiveBackReader(reader);  // its transaction ends, and the cursor with it
    return;
  }
  db->CloseCursor(this, name, cursorSerial_, cursorHeld_);
}

void TQuery::InternalClose() {
  CloseCursor();
  batches_.clear();
  columnOf_.clear();
  cursorError_.clear();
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
  if (!CachedUpdates && !UpdateObject) throw EDatabaseError(kReadOnlyMessage);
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

// One unit as for cached changes, so a statement found to touch the wrong number of rows
// is undone.
void TQuery::WriteThrough(const Row& row, TUpdateKind kind) {
  if (!UpdateObject) return;
  StartApply();
  try {
    ApplyRecord(row, kind);
  } catch (...) {
    FinishApply(false);
    throw;
  }
  FinishApply(true);
}
