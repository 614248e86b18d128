#pragma once
// A query on a named database ("Data_Base"): SQL text as lines in Oracle's dialect, named
// parameters, the rows of the result as a dataset.
//
// Rows change in the database only through an update object: with CachedUpdates the changes
// wait for ApplyUpdates; without, Post and Delete run the update object's statement at once.
// A query with neither is read-only.
//
// A query no data source shows is read whole by one plain statement. A shown plain SELECT (a
// list) is read on demand through a server cursor: outside a transaction on a reader of the
// database (TDatabase::TakeReader), in that connection's own transaction, so the list
// outlives this connection's commits; inside one, a plain cursor of the transaction (read to
// its end before the transaction ends); a held cursor (WITH HOLD) when no reader can be had.
// Rows stay as the server sent them until a value is read.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/pg_connection.h"

#include "platform/base/string_list.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"

class TDatabase;
class TUpdateSQL;
namespace sql {
struct PreparedSql;
}

class TQuery : public TDataSet {
public:
  TQuery();
  explicit TQuery(std::string name);
  ~TQuery() override;

  std::string DatabaseName;
  void SetDatabase(TDatabase* database) { database_ = database; }
  // The database set directly, else the one registered under DatabaseName.
  TDatabase& Database() const;

  // Changing the text closes the query and re-reads its parameters (values of names still
  // present are kept).
  TStringList SQL;
  TParams& Params() { return params_; }
  int ParamCount() const { return params_.Count(); }
  TParam& ParamByName(std::string_view name) const { return params_.ParamByName(name); }

  TUpdateSQL* UpdateObject = nullptr;

  // Runs a statement that returns no rows (DML, anonymous blocks, LOCK, SET ROLE).
  void ExecSQL();
  long RowsAffected() const { return rowsAffected_; }
  // Reads the rows again keeping the position.
  void Refresh();

protected:
  void InternalOpen() override;
  bool InternalFetch() override;
  Variant StoredValue(const Row& row, int slot) const override;
  void InternalClose() override;
  void CheckCanModify() override;
  void ApplyRecord(const Row& row, TUpdateKind kind) override;
  void WriteThrough(const Row& row, TUpdateKind kind) override;
  void StartApply() override;
  bool FinishApply(bool succeeded) override;

private:
  friend class TDatabase;
  // Called by the database whose open transaction holds this query's applied changes.
  void TransactionEnded(bool committed);
  // Called by the database before the cursor's transaction or connection ends.
  void FetchRest();

  pg::Result FetchBatch(int count);
  // Keeps a result's rows as the next batch; answers whether the cursor has more.
  bool AddBatch(pg::Result result, int requested);
  void CloseCursor();

  TDatabase* database_ = nullptr;
  TDatabase* appliedIn_ = nullptr;  // registered there until its transaction ends
  enum class ApplyUnit { None, Transaction, Savepoint } applyUnit_ = ApplyUnit::None;
  TParams params_;
  long rowsAffected_ = 0;
  std::shared_ptr<const sql::PreparedSql> prepared_;  // of the SQL text last run

  std::vector<pg::Result> batches_;  // the rows as read
  std::vector<int> columnOf_;        // result column of each field slot, -1 for none
  std::string cursor_;               // the open server cursor, empty when none
  TDatabase* cursorDb_ = nullptr;
  pg::Connection* reader_ = nullptr;  // the reader the cursor lives on, if any
  bool cursorHeld_ = false;
  unsigned long cursorSerial_ = 0;
  std::string cursorError_;  // why the rest could not be read
  int batchSize_ = 0;
};
