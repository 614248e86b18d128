#pragma once
// The dataset every table-like object shares (queries, memory tables): rows held in memory,
// a cursor, the states inactive/browse/edit/insert, fields, every dataset event, filtering
// and cached updates. Subclasses supply the rows (InternalOpen, then InternalFetch for more)
// and the writes to the database (ApplyRecord, WriteThrough).
//
// Rows come on demand: Open reads the first batch, moving past the last row read fetches
// the next; Last, RecordCount, Locate, Append, lookups into this dataset and an active
// filter fetch the rest. A row as read may stay in the subclass's own form (StoredValue):
// its variants are made when a value is read, and kept only once the row is edited or has
// calculated fields.
//
// An exception in a Before* event (EAbort included) cancels the operation and leaves the
// dataset as it was; the exception reaches the caller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/base/variant.h"
#include "platform/db/db_types.h"
#include "platform/db/field.h"

class TDataSource;

using TDataSetNotifyEvent = std::function<void(TDataSet&)>;
using TFilterRecordEvent = std::function<void(TDataSet&, bool& accept)>;
using TBookmark = const void*;

enum class TDataEvent { DataSetChange, Scroll, FieldChange, StateChange, UpdateRecord };

class TDataSet {
public:
  TDataSet();
  // A dataset named as its screen names it: its error texts begin with the name.
  explicit TDataSet(std::string name);
  virtual ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  std::string Name;

  // ---- fields
  // Persistent fields are added while closed and survive Close; a query adds the result's
  // other columns on Open and drops them on Close.
  TField& AddField(std::string fieldName, TFieldType dataType, int size = 0, TFieldKind kind = fkData);
  TField& AddLookupField(std::string fieldName, TFieldType dataType, int size, std::string keyFields,
                         TDataSet& lookupDataSet, std::string lookupKeyFields, std::string lookupResultField);
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField& Fields(int index) const;  // 0-based, in column order
  TField* FindField(std::string_view fieldName) const;
  // EDatabaseError "Campo '<name>' não encontrado." when absent.
  TField& FieldByName(std::string_view fieldName) const;
  Variant FieldValues(std::string_view fieldName) const { return FieldByName(fieldName).Value(); }

  // ---- state and navigation
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool value) { value ? Open() : Close(); }
  TDataSetState State() const;
  bool IsEmpty() const { return !HasVisibleRow(); }
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecordCount() const;  // fetches the rest
  // What a view that fetches as it scrolls needs, fetching nothing: the rows read so far
  // (visible ones), and whether more remain on the server.
  int FetchedCount() const { return static_cast<int>(view_.size()); }
  bool MoreToFetch() const { return more_; }
  // Reads the next batch; answers whether rows came.
  bool FetchNext() { return FetchMore(); }
  int RecNo() const { return view_.empty() ? 0 : cursor_ + 1; }  // 1-based
  void SetRecNo(int recNo);
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);
  // Fields "A;B" equal to the values (one value per field); moves there when found.
  bool Locate(std::string_view keyFields, const std::vector<Variant>& values, TLocateOptions options = 0);
  bool Locate(std::string_view keyField, const Variant& value, TLocateOptions options = 0) {
    return Locate(keyField, std::vector<Variant>{value}, options);
  }
  TBookmark GetBookmark() const;
  void GotoBookmark(TBookmark bookmark);
  bool BookmarkValid(TBookmark bookmark) const;

  // ---- editing
  void Insert();
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  bool Modified() const { return modified_; }
  // Posts a modified row, cancels an unmodified one (before scrolling, inserting, closing).
  void CheckBrowseMode();
  bool CanModify() const { return Active() && !ReadOnly; }
  bool ReadOnly = false;

  // ---- filter
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool value);
  TFilterRecordEvent OnFilterRecord;
  // Re-evaluates the filter and calculated fields (after OnFilterRecord's inputs changed).
  void Resync();

  // ---- cached updates
  bool CachedUpdates = false;
  bool UpdatesPending() const;
  TUpdateStatus UpdateStatus() const;
  // Writes every pending change through ApplyRecord; the changes stay cached until
  // CommitUpdates, so a rolled back transaction can apply them again. All or nothing: when
  // one change fails, the ones written before it are undone and every change stays pending.
  void ApplyUpdates();
  // Clears the applied changes from the cache; changes never applied stay pending.
  void CommitUpdates();
  // Drops every pending change, restoring the rows as they were read.
  void CancelUpdates();
  // The row in edit state takes its edited values as what the database holds (they were read
  // back from it): it leaves edit state with no change pending and no event, and nothing is
  // written. Other states: nothing.
  void AcceptRecord();

  // ---- events
  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
  TDataSetNotifyEvent BeforeEdit, AfterEdit, BeforePost, AfterPost;
  TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
  TDataSetNotifyEvent BeforeScroll, AfterScroll, OnCalcFields;
  TDataSetNotifyEvent BeforeRefresh, AfterRefresh;

  // ---- data-aware links
  void DisableControls() { ++disableCount_; }
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  // ---- used by TField and TDataSource
  Variant ReadSlot(int slot) const;
  // The active row's value where the row holds it, to be read in place (a copy of a text
  // costs an allocation); nullptr where the subclass keeps it or the slot is out of range.
  const Variant* HeldSlot(int slot) const;
  Variant ReadOldSlot(int slot) const;
  bool SlotModified(int slot) const;
  void WriteField(TField& field, Variant value);
  void AttachDataSource(TDataSource* source);
  void DetachDataSource(TDataSource* source);
  void NotifyDataSources(TDataEvent event, TField* field = nullptr);

protected:
  static const char* const kReadOnlyMessage;

  struct RowValues {
    std::vector<Variant> values;    // by field slot
    std::vector<Variant> original;  // as read, or as last written to the database
    std::vector<char> modified;     // slots written since the row went into edit
  };
  struct Row {
    Row() = default;
    Row(const Row& other);
    Row& operator=(Row&&) = default;
    std::unique_ptr<RowValues> made;     // none while the row is as read and kept by the subclass
    std::uint32_t batch = 0, index = 0;  // where the subclass keeps it
    TUpdateStatus status = usUnmodified;
    bool applied = false;      // written by ApplyUpdates since its last change
    bool provisional = false;  // applied inside a transaction that has not ended yet
  };

  // Subclass hooks.
  // Fields via AddResultField, the first rows via AddRow or AddStoredRow; SetMoreRows(true)
  // when more can be fetched.
  virtual void InternalOpen() = 0;
  // Appends the next rows; answers whether more remain.
  virtual bool InternalFetch() { return false; }
  // A data field's value of a row kept by the subclass (its batch and index).
  virtual Variant StoredValue(const Row& /*row*/, int /*slot*/) const { return Variant::Null(); }
  virtual void InternalClose() {}
  virtual void CheckCanModify();
  // Writes one cached change to the database.
  virtual void ApplyRecord(const Row& row, TUpdateKind kind);
  // Without cached updates: writes a posted or deleted row at once (default: nothing).
  virtual void WriteThrough(const Row& row, TUpdateKind kind);
  // Around ApplyUpdates: opens the unit the changes are written in, and keeps or undoes it.
  // FinishApply(true) answers whether the written changes still depend on an enclosing
  // transaction; they then stay provisional until SettleApplied.
  virtual void StartApply() {}
  virtual bool FinishApply(bool /*succeeded*/) { return false; }
  // The enclosing transaction ended: committed, the provisional changes are final; rolled
  // back, they are pending again so the next ApplyUpdates writes them.
  void SettleApplied(bool committed);

  // Used by InternalOpen.
  TField& AddResultField(std::string fieldName, TFieldType dataType, int size);  // reuses a persistent one
  Row& AddRow();  // values sized to the fields, status unmodified
  void AddStoredRow(std::uint32_t batch, std::uint32_t index);
  void SetMoreRows(bool more) { more_ = more; }
  void FinishFields();  // orders fields: data fields as added, then calculated and lookup ones
  static int SlotOf(const TField& field) { return field.slot_; }
  std::vector<std::unique_ptr<Row>>& Rows() { return rows_; }
  void FetchAll();
  Variant ValueOf(const Row& row, const TField& field) const { return ValueAt(row, field.slot_); }
  void SetValueOf(Row& row, const TField& field, Variant value) {
    Made(row).values[static_cast<std::size_t>(field.slot_)] = std::move(value);
  }
  bool IsPersistent(const TField& field) const { return field.persistent_; }
  // Whether a data source shows this dataset (a list or a record form reads it as shown).
  bool Shown() const { return !sources_.empty(); }
  Variant OldValueOf(const Row& row, const TField& field) const { return OldValueAt(row, field.slot_); }
  // Rebuilds the visible rows (filter, deleted rows) keeping the cursor on `keep` if visible.
  void RebuildView(const Row* keep);
  Row* CurrentRow() const { return view_.empty() ? nullptr : view_[static_cast<std::size_t>(cursor_)]; }
  void CheckActive() const;
  // A database error whose text begins with the dataset's name, when it has one.
  EDatabaseError Error(std::string_view text) const;
  void SetState(TDataSetState state);
  // Refills the rows through InternalOpen keeping the position (Refresh).
  void ReloadRows();

private:
  Variant ValueAt(const Row& row, int slot) const;
  Variant OldValueAt(const Row& row, int slot) const;
  // The row's own values, made from what the subclass keeps on first need.
  RowValues& Made(Row& row) const;
  std::unique_ptr<RowValues> NewValues() const;  // all Null
  bool FetchMore();                              // one more batch; false when nothing more came
  void PrepareFetched(std::size_t from);
  bool HasVisibleRow() const;
  void DoEvent(const TDataSetNotifyEvent& event) {
    if (event) event(*this);
  }
  bool Accept(Row& row);
  void Calculate(Row& row);
  bool HasCalculated() const;
  void BeginInsert(bool append);
  void CheckRequired();
  void MoveTo(int index, bool alwaysScrollEvent);
  void DropAutoFields();
  Row* ActiveRow() const;

  std::vector<std::unique_ptr<TField>> fields_;
  // Field name (any case) -> first field of that name, keyed by the field's own (never renamed)
  // name: built on the first lookup after the fields change, kept up to date as fields are
  // added, dropped when they are removed or reordered.
  mutable std::unordered_map<std::string_view, TField*, TextKeyHash, TextKeyEqual> fieldIndex_;
  mutable bool fieldIndexBuilt_ = false;
  // Names found lately, as written, each in the place its text's address gives: the screens
  // ask for the same fields by the same literal names row after row, and a lookup in the
  // index folds the case of the whole name. Found fields only (a field added later never
  // changes what a name found); emptied when the fields are reordered or removed.
  struct TFoundName {
    std::string name;
    TField* field = nullptr;
  };
  mutable std::unique_ptr<std::array<TFoundName, 64>> foundNames_;  // made at the first lookup
  // Whether a field is calculated or a lookup, kept as the fields change: asked at every write.
  bool calculatedFields_ = false;
  void FieldsChanged() {
    fieldIndex_.clear();
    fieldIndexBuilt_ = false;
    if (foundNames_)
      for (TFoundName& found : *foundNames_) found.field = nullptr;
    calculatedFields_ = false;
    for (const auto& f : fields_) calculatedFields_ = calculatedFields_ || f->FieldKind() != fkData;
  }
  void FieldAppended() {
    if (fieldIndexBuilt_) fieldIndex_.try_emplace(fields_.back()->FieldName(), fields_.back().get());
    if (fields_.back()->FieldKind() != fkData) calculatedFields_ = true;
  }
  std::vector<std::unique_ptr<Row>> rows_;
  std::vector<Row*> view_;
  bool more_ = false;  // rows remain to be fetched
  int cursor_ = 0;
  bool bof_ = true, eof_ = true;
  TDataSetState state_ = dsInactive;
  std::unique_ptr<Row> editRow_;  // the row being edited or inserted
  bool modified_ = false;
  bool filtered_ = false;
  Row* evaluating_ = nullptr;  // the row OnFilterRecord or OnCalcFields is looking at
  bool calculating_ = false;
  int disableCount_ = 0;
  std::vector<TDataSource*> sources_;
};
