#pragma once
// A query on a named database ("Data_Base"): SQL text as lines in Oracle's dialect, named
// parameters, the rows of the result as a dataset.
//
// Rows change in the database only through an update object: with CachedUpdates the changes
// wait for ApplyUpdates; without, Post and Delete run the update object's statement at once.
// A query with neither is read-only.
#include <memory>
#include <string>

#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/base/string_list.h"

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
  void CheckCanModify() override;
  void ApplyRecord(const Row& row, TUpdateKind kind) override;
  void WriteThrough(const Row& row, TUpdateKind kind) override;
  void StartApply() override;
  bool FinishApply(bool succeeded) override;

private:
  friend class TDatabase;
  // Called by the database whose open transaction holds this query's applied changes.
  void TransactionEnded(bool committed);

  TDatabase* database_ = nullptr;
  TDatabase* appliedIn_ = nullptr;  // registered there until its transaction ends
  enum class ApplyUnit { None, Transaction, Savepoint } applyUnit_ = ApplyUnit::None;
  TParams params_;
  long rowsAffected_ = 0;
  std::shared_ptr<const sql::PreparedSql> prepared_;  // of the SQL text last run
};
