/*
 * Keeps rows in memory behind a cursor and an edit buffer, while virtual hooks read and write the
 * real storage. rows_ owns the loaded rows; view_ points at those the deletion mark and the filter
 * let through, and cursor_ indexes view_. Field reads go through ActiveRow, so the same call
 * serves browsing, editing, calculating and filtering. Edit or insert fills editRow_, and Post
 * moves it into the row, writing it at once or marking it for ApplyUpdates and later
 * CommitUpdates. Moves end an open edit first, and code that removes rows must repair view_ before
 * it is read again.
 */
#include "platform/db/dataset.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"

namespace {

// Splits at semicolons, trims the pieces and drops empty ones: "ID; NAME;" gives ID and NAME. The
// loop runs while start <= size, so a last piece is handled even when empty, and an empty list
// gives an empty result.
std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= names.size()) {
    auto end = names.find(';', start);
    if (end == std::string_view::npos) end = names.size();
    std::string name = Trim(names.substr(start, end - start));
    if (!name.empty()) out.push_back(name);
    start = end + 1;
  }
  return out;
}

// Null matches Null and nothing else, whatever the options. When either side is text both are
// compared as text, folded to upper case first if asked. With loPartialKey b is the prefix:
// "Maria" matches the key "Mar", and an empty key matches any text.
bool SameValue(const Variant& a, const Variant& b, TLocateOptions options) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  if (a.Kind() == VariantKind::Text || b.Kind() == VariantKind::Text) {
    std::string x = a.AsString(), y = b.AsString();
    if (options & loCaseInsensitive) {
      x = UpperCase(x);
      y = UpperCase(y);
    }
    if (options & loPartialKey) return x.compare(0, y.size(), y) == 0;
    return x == y;
  }
  // Without text on either side the options have no effect.
  return a == b;
}

}  // namespace

const char* const TDataSet::kReadOnlyMessage = "Os dados estão só para consulta e não podem ser alterados.";

TDataSet::TDataSet() { TDataSource::DataSetBorn(this); }

TDataSet::TDataSet(std::string name) : Name(std::move(name)) { TDataSource::DataSetBorn(this); }

TDataSet::~TDataSet() {
  TDataSource::DataSetDying(this);
  for (TDataSource* source : sources_) source->DataSetGone(this);
}

EDatabaseError TDataSet::Error(std::string_view text) const {
  return EDatabaseError(Name.empty() ? std::string(text) : Name + ": " + std::string(text));
}

// ------------------------------------------------------------------ fields

TField& TDataSet::AddField(std::string fieldName, TFieldType dataType, int size, TFieldKind kind) {
  // A calculated or lookup field may still join an open dataset: it takes the last slot, and Made
  // widens rows whose values were sized before it.
  if (Active() && kind == fkData) throw Error("Operação não permitida com os dados abertos.");
  if (FindField(fieldName)) throw Error("Campo '" + fieldName + "' duplicado.");
  auto field = std::make_unique<TField>(*this, std::move(fieldName), dataType, size, kind);
  // Marks a field declared in advance, which DropAutoFields leaves in place when the dataset
  // closes.
  field->persistent_ = true;
  field->slot_ = static_cast<int>(fields_.size());
  fields_.push_back(std::move(field));
  FieldAppended();
  return *fields_.back();
}

TField& TDataSet::AddLookupField(std::string fieldName, TFieldType dataType, int size, std::string keyFields,
                                 TDataSet& lookupDataSet, std::string lookupKeyFields, std::string lookupResultField) {
  TField& field = AddField(std::move(fieldName), dataType, size, fkLookup);
  // The lookup dataset is kept by address, so it must outlive its use by this field. KeyFields
  // names fields here, LookupKeyFields those of the other dataset, paired by position.
  field.KeyFields = std::move(keyFields);
  field.LookupDataSet = &lookupDataSet;
  field.LookupKeyFields = std::move(lookupKeyFields);
  field.LookupResultField = std::move(lookupResultField);
  return field;
}

TField& TDataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount()) throw Error("Índice fora dos limites (" + std::to_string(index) + ").");
  return *fields_[static_cast<std::size_t>(index)];
}

TField* TDataSet::FindField(std::string_view fieldName) const {
  // A 64-place cache in front of the name index, picked from the address and length of the
  // caller's text, so a literal used in a loop finds its place without hashing its characters.
  // Address 4096 with length 4 gives 512 xor 4 = 516, place 4.
  if (!foundNames_) foundNames_ = std::make_unique<std::array<TFoundName, 64>>();
  const auto place = (reinterpret_cast<std::uintptr_t>(fieldName.data()) >> 3 ^ fieldName.size()) % foundNames_->size();
  TFoundName& found = (*foundNames_)[place];
  // Different texts can share a place, or a buffer can be reused for another name, so the name
  // itself is compared before the pointer is used. A mismatch costs one index lookup and
  // overwrites the place.
  if (found.field && found.name == fieldName) return found.field;
  // The index is built on the first lookup that needs it. It and the cache hold plain pointers
  // into fields_, so neither may be used after a field is removed.
  if (!fieldIndexBuilt_) {
    fieldIndex_.reserve(fields_.size());
    for (const auto& f : fields_) fieldIndex_.try_emplace(f->FieldName(), f.get());
    fieldIndexBuilt_ = true;
  }
  const auto it = fieldIndex_.find(fieldName);
  if (it == fieldIndex_.end()) return nullptr;
  found.name = fieldName;
  found.field = it->second;
  return it->second;
}

TField& TDataSet::FieldByName(std::string_view fieldName) const {
  if (TField* f = FindField(fieldName)) return *f;
  throw Error("Campo '" + std::string(fieldName) + "' não encontrado.");
}

TField& TDataSet::AddResultField(std::string fieldName, TFieldType dataType, int size) {
  // A data field already under this name is returned as it stands, keeping its own type and size.
  // Numbering therefore applies to a name held by a calculated or lookup field: with TOTAL taken
  // the column becomes TOTAL_1, then TOTAL_2.
  if (TField* existing = FindField(fieldName); existing && existing->FieldKind() == fkData) return *existing;
  // Two columns of one name: the second becomes NAME_1, as the grid captions show them.
  std::string name = fieldName;
  for (int n = 1; FindField(name); ++n) name = fieldName + "_" + std::to_string(n);
  auto field = std::make_unique<TField>(*this, std::move(name), dataType, size, fkData);
  // The field is not marked persistent, so it goes when the dataset closes. FinishFields gives it
  // its slot.
  fields_.push_back(std::move(field));
  FieldAppended();
  return *fields_.back();
}

void TDataSet::FinishFields() {
  // Data fields first in the order the rows give them, then calculated and lookup fields.
  std::stable_partition(fields_.begin(), fields_.end(), [](const auto& f) { return f->FieldKind() == fkData; });
  // A slot is the field's index in fields_ and in the rows' value arrays. Declared calculated X
  // followed by data A and B ends as A 0, B 1, X 2. Fields are held by pointer, so references to
  // them survive the reordering.
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->slot_ = static_cast<int>(i);
  FieldsChanged();
}

void TDataSet::DropAutoFields() {
  std::erase_if(fields_, [](const auto& f) { return !f->persistent_; });
  // The remaining fields close up, so their slots are numbered again from 0.
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->slot_ = static_cast<int>(i);
  FieldsChanged();
}

// Copies the row's own values too, so changing the copy leaves the source row alone.
TDataSet::Row::Row(const Row& other)
    : made(other.made ? std::make_unique<RowValues>(*other.made) : nullptr),
      batch(other.batch),
      index(other.index),
      status(other.status),
      applied(other.applied),
      provisional(other.provisional) {}

// The returned reference stays good while rows_ grows, since the row is a separate heap object.
// The row is not in view_ yet: FetchMore or RebuildView puts it there.
TDataSet::Row& TDataSet::AddRow() {
  auto row = std::make_unique<Row>();
  row->made = NewValues();
  rows_.push_back(std::move(row));
  return *rows_.back();
}

// Records just where the values lie in storage. Reads go to StoredValue until something needs to
// write, when Made copies them into the row.
void TDataSet::AddStoredRow(std::uint32_t batch, std::uint32_t index) {
  auto row = std::make_unique<Row>();
  row->batch = batch;
  row->index = index;
  rows_.push_back(std::move(row));
}

std::unique_ptr<TDataSet::RowValues> TDataSet::NewValues() const {
  auto made = std::make_unique<RowValues>();
  made->values.resize(fields_.size());
  made->original.resize(fields_.size());
  made->modified.assign(fields_.size(), 0);
  return made;
}

// Call this before writing into a row. A row still in storage gets its data fields copied, with
// the same values kept as the originals; calculated slots stay Null until Calculate. A row that
// already has values is widened when fields were added since.
TDataSet::RowValues& TDataSet::Made(Row& row) const {
  if (!row.made) {
    auto made = std::make_unique<RowValues>();
    made->values.resize(fields_.size());
    for (const auto& f : fields_)
      if (f->FieldKind() == fkData) made->values[static_cast<std::size_t>(f->slot_)] = StoredValue(row, f->slot_);
    made->original = made->values;
    made->modified.assign(fields_.size(), 0);
    row.made = std::move(made);
  } else if (row.made->values.size() < fields_.size()) {
    row.made->values.resize(fields_.size());
    row.made->original.resize(fields_.size());
    row.made->modified.resize(fields_.size());
  }
  return *row.made;
}

// A slot outside the fields, or one the row has not been widened to yet, reads as Null instead of
// failing.
Variant TDataSet::ValueAt(const Row& row, int slot) const {
  if (slot < 0 || slot >= FieldCount()) return Variant::Null();
  if (!row.made) return StoredValue(row, slot);
  const auto i = static_cast<std::size_t>(slot);
  return i < row.made->values.size() ? row.made->values[i] : Variant::Null();
}

Variant TDataSet::OldValueAt(const Row& row, int slot) const {
  if (slot < 0 || slot >= FieldCount()) return Variant::Null();
  if (!row.made) return StoredValue(row, slot);
  const auto i = static_cast<std::size_t>(slot);
  return i < row.made->original.size() ? row.made->original[i] : Variant::Null();
}

// ------------------------------------------------------------------ fetching

bool TDataSet::FetchMore() {
  if (!more_ || !Active()) return false;
  // InternalFetch appends to rows_ and answers whether more can follow, so the rows from this
  // index on are the new ones.
  const std::size_t from = rows_.size();
  const bool wasEmpty = view_.empty();
  more_ = InternalFetch();
  // Calculated fields come before the filter test, since the filter handler may read them.
  PrepareFetched(from);
  for (std::size_t i = from; i < rows_.size(); ++i)
    if (Accept(*rows_[i])) view_.push_back(rows_[i].get());
  // An empty view stands at both ends. When its first row arrives the cursor goes onto it and both
  // flags are cleared.
  if (wasEmpty && !view_.empty()) {
    cursor_ = 0;
    bof_ = eof_ = false;
  }
  // True means rows were loaded or more may come, not that a visible row was found: a batch of 50
  // rows all refused by the filter still answers true. Callers looking for a visible row must test
  // view_ themselves.
  return rows_.size() > from || more_;
}

void TDataSet::FetchAll() {
  while (FetchMore()) {}
}

// Rows that were just read: sized to the fields, with their calculated fields worked out.
void TDataSet::PrepareFetched(std::size_t from) {
  const bool calculated = HasCalculated();
  for (std::size_t i = from; i < rows_.size(); ++i) {
    Row& row = *rows_[i];
    // A row read by reference stays in storage here, which keeps a large list cheap. It gets
    // values of its own just below if there is something to calculate.
    if (row.made) {
      Made(row);
      row.made->original = row.made->values;
      row.made->modified.assign(fields_.size(), 0);
    }
    // Open sets dsBrowse before preparing its first rows, because in dsInactive this step is
    // skipped and they would lack calculated values.
    if (calculated && state_ != dsInactive) Calculate(row);
  }
}

// Reads batch by batch and stops at the first visible row: if the filter refuses two whole
// batches, three are read.
bool TDataSet::HasVisibleRow() const {
  auto* self = const_cast<TDataSet*>(this);  // fetching changes what is loaded, not the content
  while (view_.empty() && self->FetchMore()) {}
  return !view_.empty();
}

int TDataSet::RecordCount() const {
  // Counts visible rows, which forces every remaining row to be read. To learn merely whether
  // there is a row, HasVisibleRow is far cheaper.
  const_cast<TDataSet*>(this)->FetchAll();  // as HasVisibleRow
  return static_cast<int>(view_.size());
}

// ------------------------------------------------------------------ values

TDataSet::Row* TDataSet::ActiveRow() const {
  // The order matters. A row being calculated or filtered must win even during an edit, or its
  // handler would read another row's values; next comes the edit buffer, so unsaved changes show;
  // last the row under the cursor.
  if (evaluating_) return evaluating_;
  if (editRow_) return editRow_.get();
  return CurrentRow();
}

Variant TDataSet::ReadSlot(int slot) const {
  const Row* row = ActiveRow();
  return row ? ValueAt(*row, slot) : Variant::Null();
}

// Lends the value without copying it. The answer is null for a row whose values are still in
// storage, and the pointer must not be kept across a write, move or post.
const Variant* TDataSet::HeldSlot(int slot) const {
  const Row* row = ActiveRow();
  if (!row || !row->made || slot < 0 || slot >= FieldCount()) return nullptr;
  const auto i = static_cast<std::size_t>(slot);
  return i < row->made->values.size() ? &row->made->values[i] : nullptr;
}

Variant TDataSet::ReadOldSlot(int slot) const {
  // The edit buffer is passed over on purpose: during an edit the values as read stay with the
  // current row until Post swaps them across.
  const Row* row = evaluating_ ? evaluating_ : CurrentRow();
  return row ? OldValueAt(*row, slot) : Variant::Null();
}

bool TDataSet::SlotModified(int slot) const {
  const Row* row = ActiveRow();
  return row && row->made && slot >= 0 && static_cast<std::size_t>(slot) < row->made->modified.size() &&
         row->made->modified[static_cast<std::size_t>(slot)];
}

void TDataSet::WriteField(TField& field, Variant value) {
  // Inside Calculate, a calculated or lookup field is written without an edit being open and
  // without validation, change events or notice to data sources. A data field gets no such
  // exception.
  const bool calcWrite = calculating_ && field.FieldKind() != fkData;
  if (!calcWrite) {
    if (state_ != dsEdit && state_ != dsInsert) throw Error("Os dados não estão em alteração nem em inclusão.");
    if (field.ReadOnly) throw EDatabaseError("O campo '" + field.DisplayLabel() + "' não pode ser alterado.");
  }
  Row* row = ActiveRow();
  if (!row) return;
  const auto slot = static_cast<std::size_t>(field.slot_);
  if (calcWrite) {
    Made(*row).values[slot] = std::move(value);
    return;
  }
  if (field.OnValidate) {
    // The handler runs before the value is stored, so an exception leaves the row as it was. The
    // field is lent the address of the proposed value, a parameter of this call, and so must be
    // cleared on both ways out.
    field.validating_ = &value;
    try {
      field.OnValidate(field);
    } catch (...) {
      field.validating_ = nullptr;
      throw;
    }
    field.validating_ = nullptr;
  }
  RowValues& made = Made(*row);
  made.values[slot] = std::move(value);
  made.modified[slot] = 1;
  // CheckBrowseMode reads this flag to choose between posting and cancelling. Value and flags are
  // set before the recalculation, and OnChange comes after it, so the handler sees calculated
  // fields that match the new value.
  modified_ = true;
  if (HasCalculated()) Calculate(*row);
  if (field.OnChange) field.OnChange(field);
  NotifyDataSources(TDataEvent::FieldChange, &field);
}

// ------------------------------------------------------------------ calculated, filter

bool TDataSet::HasCalculated() const { return OnCalcFields || calculatedFields_; }

void TDataSet::Calculate(Row& row) {
  Made(row);
  // Field reads follow evaluating_, so the row is put there for the duration and the former one
  // restored at the end, also on an exception. This lets a calculation start while another row is
  // being filtered.
  Row* saved = evaluating_;
  evaluating_ = &row;
  calculating_ = true;
  try {
    for (const auto& f : fields_) {
      if (f->FieldKind() == fkData) continue;
      // Stays Null when the field is not a lookup, its dataset is closed or no row matches, so a
      // result from an earlier calculation is not left behind.
      Variant value;
      if (f->Lookup() && f->LookupDataSet && f->LookupDataSet->Active()) {
        std::vector<Variant> keys;
        for (const auto& k : SplitNames(f->KeyFields)) keys.push_back(FieldByName(k).Value());
        const auto lookupKeys = SplitNames(f->LookupKeyFields);
        TDataSet& other = *f->LookupDataSet;
        // The whole lookup dataset is loaded and scanned from the top for each lookup field of
        // each row, and the first match wins. The scan uses its visible rows, so a filter set
        // there also limits what can be found.
        other.FetchAll();
        for (Row* candidate : other.view_) {
          // Key lists of different length match nothing. Equal values are judged by SameValue, so
          // a Null key finds a row whose key is Null.
          bool match = lookupKeys.size() == keys.size();
          for (std::size_t k = 0; match && k < keys.size(); ++k)
            match = SameValue(other.ValueOf(*candidate, other.FieldByName(lookupKeys[k])), keys[k], 0);
          if (match) {
            value = other.ValueOf(*candidate, other.FieldByName(f->LookupResultField));
            break;
          }
        }
      }
      row.made->values[static_cast<std::size_t>(f->slot_)] = value;
    }
    // Runs after the lookups, so the handler can use their results or replace them.
    if (OnCalcFields) OnCalcFields(*this);
  } catch (...) {
    evaluating_ = saved;
    calculating_ = false;
    throw;
  }
  evaluating_ = saved;
  calculating_ = false;
}

bool TDataSet::Accept(Row& row) {
  // A row deleted under cached updates stays in rows_ until it is applied and committed; this test
  // is what hides it. The filter handler is not asked about it.
  if (row.status == usDeleted) return false;
  if (!filtered_ || !OnFilterRecord) return true;
  Row* saved = evaluating_;
  evaluating_ = &row;
  // Starts as true, so a handler that leaves it alone keeps the row.
  bool accept = true;
  try {
    OnFilterRecord(*this, accept);
  } catch (...) {
    evaluating_ = saved;
    throw;
  }
  evaluating_ = saved;
  return accept;
}

void TDataSet::RebuildView(const Row* keep) {
  const int previous = cursor_;
  // keep is compared by address and not read through, so it may be null or point at a row just
  // erased. A row being inserted is kept without asking the filter, as its values are still in the
  // edit buffer.
  view_.clear();
  for (auto& row : rows_)
    if ((row.get() == keep && state_ == dsInsert) || Accept(*row)) view_.push_back(row.get());
  cursor_ = 0;
  if (view_.empty()) {
    bof_ = eof_ = true;
    return;
  }
  // The cursor follows the kept row. If that is gone or hidden it stays at its old position,
  // brought into range: position 7 in a view of 5 rows becomes 4.
  auto it = std::find(view_.begin(), view_.end(), keep);
  cursor_ = it != view_.end() ? static_cast<int>(it - view_.begin())
                              : std::clamp(previous, 0, static_cast<int>(view_.size()) - 1);
  bof_ = eof_ = false;
}

void TDataSet::SetFiltered(bool value) {
  if (filtered_ == value) return;
  filtered_ = value;
  // On a closed dataset the flag is just remembered, and Open applies it.
  if (!Active()) return;
  CheckBrowseMode();
  FetchAll();
  RebuildView(CurrentRow());
  First();
  NotifyDataSources(TDataEvent::DataSetChange);
}

void TDataSet::Resync() {
  if (!Active()) return;
  if (filtered_) FetchAll();
  // Recalculated before the view is rebuilt, since the filter may depend on calculated fields.
  if (HasCalculated())
    for (auto& row : rows_) Calculate(*row);
  RebuildView(CurrentRow());
  NotifyDataSources(TDataEvent::DataSetChange);
}

// ------------------------------------------------------------------ open and close

TDataSetState TDataSet::State() const {
  // Calculate sets evaluating_ as well, so this test must come first or a calculation would report
  // dsFilter.
  if (calculating_) return dsCalcFields;
  if (evaluating_) return dsFilter;
  return state_;
}

void TDataSet::SetState(TDataSetState state) {
  if (state_ == state) return;
  state_ = state;
  NotifyDataSources(TDataEvent::StateChange);
}

void TDataSet::CheckActive() const {
  if (!Active()) throw Error("Operação não permitida com os dados fechados.");
}

void TDataSet::Open() {
  if (Active()) return;
  DoEvent(BeforeOpen);
  try {
    rows_.clear();
    more_ = false;
    InternalOpen();
    FinishFields();
    // Set directly, not through SetState, so that data sources hear of the opening after the rows
    // and cursor are in place.
    state_ = dsBrowse;
    PrepareFetched(0);
    RebuildView(nullptr);
    // A filtered dataset is read to the end at once; otherwise reading stops at the first visible
    // row and the rest comes as the cursor moves.
    if (filtered_)
      FetchAll();
    else
      HasVisibleRow();
    cursor_ = 0;
    bof_ = true;
    eof_ = view_.empty();
  } catch (...) {
    // A failed open leaves the dataset closed, with its automatic fields gone. An error from
    // InternalClose is swallowed so the caller gets the one that stopped the open.
    state_ = dsInactive;
    more_ = false;
    try {
      InternalClose();
    } catch (...) {}
    rows_.clear();
    view_.clear();
    DropAutoFields();
    throw;
  }
  NotifyDataSources(TDataEvent::StateChange);
  DoEvent(AfterOpen);
  DoEvent(AfterScroll);
}

void TDataSet::Close() {
  if (!Active()) return;
  DoEvent(BeforeClose);
  // An edit still open is dropped, not posted, and cached changes go with the rows. A BeforeClose
  // handler is the last chance to save them.
  editRow_.reset();
  modified_ = false;
  more_ = false;
  InternalClose();
  rows_.clear();
  view_.clear();
  cursor_ = 0;
  bof_ = eof_ = true;
  DropAutoFields();
  SetState(dsInactive);
  DoEvent(AfterClose);
}

void TDataSet::ReloadRows() {
  // The position is restored by record number, not by identity. From record 12, batches are read
  // until 12 rows show; if just 9 exist the cursor ends on the ninth. Bookmarks and unapplied
  // changes do not survive, because the rows are replaced.
  const int recNo = RecNo();
  rows_.clear();
  view_.clear();
  more_ = false;
  InternalOpen();
  FinishFields();
  PrepareFetched(0);
  RebuildView(nullptr);
  if (filtered_) FetchAll();
  while (static_cast<int>(view_.size()) < recNo && FetchMore()) {}
  if (!view_.empty()) cursor_ = std::clamp(recNo - 1, 0, static_cast<int>(view_.size()) - 1);
  bof_ = eof_ = view_.empty();
  NotifyDataSources(TDataEvent::DataSetChange);
}

// ------------------------------------------------------------------ navigation

void TDataSet::MoveTo(int index, bool alwaysScrollEvent) {
  CheckActive();
  CheckBrowseMode();
  DoEvent(BeforeScroll);
  // Reads on until the wanted index exists or the data ends, so stepping down a long list loads it
  // batch by batch.
  while (index >= static_cast<int>(view_.size()) && FetchMore()) {}
  const int count = static_cast<int>(view_.size());
  const int before = cursor_;
  // Landing on a row clears both end flags; asking for a place beyond an end sets one. With 10
  // rows and the cursor at 9, Next asks for 10: the cursor stays at 9, eof_ is set, and no scroll
  // is announced because the row did not change.
  bof_ = eof_ = false;
  if (count == 0) {
    bof_ = eof_ = true;
  } else if (index < 0) {
    cursor_ = 0;
    bof_ = true;
  } else if (index >= count) {
    cursor_ = count - 1;
    eof_ = true;
  } else {
    cursor_ = index;
  }
  if (cursor_ != before || alwaysScrollEvent) {
    NotifyDataSources(TDataEvent::Scroll);
    DoEvent(AfterScroll);
  }
}

void TDataSet::First() {
  MoveTo(0, true);
  // MoveTo clears the flag when it lands on row 0, so it is set again here; Last does the same
  // with eof_.
  bof_ = true;
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  // The last row is known once everything is read. With an empty view the move below asks for -1,
  // and MoveTo sets both end flags.
  FetchAll();
  MoveTo(static_cast<int>(view_.size()) - 1, true);
  eof_ = true;
}

void TDataSet::Next() { MoveTo(cursor_ + 1, false); }
void TDataSet::Prior() { MoveTo(cursor_ - 1, false); }

// Answers the distance really moved: from cursor 2 in 5 rows, asking for 10 stops at 4 and returns
// 2.
int TDataSet::MoveBy(int distance) {
  const int before = cursor_;
  MoveTo(cursor_ + distance, false);
  return cursor_ - before;
}

// Record numbers start at 1. Number 0 becomes index -1, which goes to the first row and sets bof_.
void TDataSet::SetRecNo(int recNo) { MoveTo(recNo - 1, false); }

bool TDataSet::Locate(std::string_view keyFields, const std::vector<Variant>& values, TLocateOptions options) {
  CheckActive();
  CheckBrowseMode();
  const auto names = SplitNames(keyFields);
  std::vector<TField*> keys;
  // Names are resolved once before the scan, so an unknown field fails before any further row is
  // read.
  for (const auto& n : names) keys.push_back(&FieldByName(n));
  if (keys.size() != values.size()) throw Error("Localizar: o número de campos difere do número de valores.");
  // The search covers the whole view from the top, not from the cursor, and stops at the first
  // match. Without a match the cursor is not moved.
  FetchAll();
  for (std::size_t i = 0; i < view_.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; match && k < keys.size(); ++k)
      match = SameValue(ValueOf(*view_[i], *keys[k]), values[k], options);
    if (match) {
      MoveTo(static_cast<int>(i), false);
      return true;
    }
  }
  return false;
}

// A bookmark is the row's address. It holds through posts, which keep the row object, and ends
// when the row is deleted, reloaded or closed; the checks below search view_ for it and do not
// read through it.
TBookmark TDataSet::GetBookmark() const { return CurrentRow(); }

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
  return std::find(view_.begin(), view_.end(), bookmark) != view_.end();
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
  const auto it = std::find(view_.begin(), view_.end(), bookmark);
  if (it == view_.end()) throw EDatabaseError("Registro não encontrado.");
  MoveTo(static_cast<int>(it - view_.begin()), false);
}

// ------------------------------------------------------------------ editing

void TDataSet::CheckCanModify() {
  if (ReadOnly) throw EDatabaseError(kReadOnlyMessage);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Controls must write back their text before modified_ is tested: text typed but not yet stored
  // would otherwise count as no change and be cancelled. If the post throws, the error also stops
  // the move or other operation that asked for browse mode.
  NotifyDataSources(TDataEvent::UpdateRecord);
  if (modified_)
    Post();
  else
    Cancel();
}

void TDataSet::BeginInsert(bool append) {
  CheckActive();
  CheckBrowseMode();
  CheckCanModify();
  DoEvent(BeforeInsert);
  DoEvent(BeforeScroll);
  if (append) FetchAll();  // the new row goes after every row
  // The edit buffer holds the new row's values until the post replaces the row with it: the
  // row itself reads as all Null meanwhile, with no values of its own.
  auto fresh = std::make_unique<Row>();
  // An empty set of values, not a missing one: without it, reads of this row would go to
  // StoredValue and fetch some stored row's data.
  fresh->made = std::make_unique<RowValues>();
  fresh->status = usInserted;
  Row* row = fresh.get();
  Row* current = CurrentRow();
  auto where = append || !current
                   ? rows_.end()
                   : std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == current; });
  rows_.insert(where, std::move(fresh));
  // An insert takes the cursor's place: at cursor 2 the new row becomes 2 and the former one 3.
  // Append, or an empty view, puts it at the end.
  const int viewAt = append || view_.empty() ? static_cast<int>(view_.size()) : cursor_;
  view_.insert(view_.begin() + viewAt, row);
  cursor_ = viewAt;
  bof_ = eof_ = false;
  editRow_ = std::make_unique<Row>();
  editRow_->made = NewValues();
  editRow_->status = usInserted;
  state_ = dsInsert;
  // Cleared before OnNewRecord, so a default value the handler writes counts as a change, and
  // leaving the row then posts it instead of cancelling it.
  modified_ = false;
  try {
    DoEvent(OnNewRecord);
    if (HasCalculated()) Calculate(*editRow_);
  } catch (...) {
    Cancel();
    throw;
  }
  NotifyDataSources(TDataEvent::StateChange);
  DoEvent(AfterInsert);
  DoEvent(AfterScroll);
}

void TDataSet::Insert() { BeginInsert(false); }
void TDataSet::Append() { BeginInsert(true); }

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  // Editing with no visible row turns into an insert.
  if (!HasVisibleRow()) {
    Insert();
    return;
  }
  CheckCanModify();
  DoEvent(BeforeEdit);
  // The buffer takes the row's values, not its values as read: the post hands those over.
  const Row& current = *CurrentRow();
  editRow_ = std::make_unique<Row>();
  if (current.made) editRow_->made = std::make_unique<RowValues>(RowValues{current.made->values, {}, {}});
  // batch and index must be in place before Made is called below: for a row without values of its
  // own, that call fills the buffer from storage through them.
  editRow_->batch = current.batch;
  editRow_->index = current.index;
  editRow_->status = current.status;
  editRow_->applied = current.applied;
  editRow_->provisional = current.provisional;
  Made(*editRow_).modified.assign(fields_.size(), 0);
  modified_ = false;
  SetState(dsEdit);
  DoEvent(AfterEdit);
}

void TDataSet::CheckRequired() {
  // Stops at the first required data field that is Null, in field order. Calculated and lookup
  // fields are not checked.
  for (const auto& f : fields_)
    if (f->Required && f->FieldKind() == fkData && ValueAt(*editRow_, f->slot_).IsNull())
      throw EDatabaseError("O campo " + f->DisplayLabel() + " deve ser informado!");
}

void TDataSet::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Controls hand over their text first, so BeforePost and the required check judge what the user
  // sees.
  NotifyDataSources(TDataEvent::UpdateRecord);
  DoEvent(BeforePost);
  CheckRequired();
  const bool inserting = state_ == dsInsert;
  Row* row = CurrentRow();
  // The edit buffer, with the row's values as read, becomes the row: moved, not copied (a
  // table of hundreds of rows is filled by a post per row).
  // A new row had no values as read: the buffer's own, all Null, stand for them.
  if (!inserting) std::swap(Made(*editRow_).original, Made(*row).original);
  if (!CachedUpdates) {
    // WriteThrough gets the new values together with those as read, which a derived class needs to
    // find the stored record.
    try {
      WriteThrough(*editRow_, inserting ? ukInsert : ukModify);
    } catch (...) {  // the row stays in edit, both as they were
      if (!inserting) std::swap(Made(*editRow_).original, Made(*row).original);
      throw;
    }
  }
  // The result is assigned into the existing row object, not put in its place, because view_ and
  // bookmarks hold that object's address.
  Row posted;
  posted = std::move(*editRow_);
  if (CachedUpdates) {
    // A row inserted and then edited before being applied stays usInserted, so ApplyUpdates still
    // asks for an insert and not a change to a record the database does not have.
    posted.status = inserting || row->status == usInserted ? usInserted : usModified;
    posted.applied = false;
  } else {
    // Already written, so the new values become the values as read for the next edit.
    posted.made->original = posted.made->values;
    posted.status = usUnmodified;
  }
  *row = std::move(posted);
  editRow_.reset();
  modified_ = false;
  if (HasCalculated()) Calculate(*row);
  state_ = dsBrowse;
  // Without a filter a post changes no row's place in the view: the row under the cursor stays
  // where it is (rebuilding the view on every post made a pass over the rows per post).
  const bool unfiltered = !filtered_ || !OnFilterRecord;
  if (!unfiltered || cursor_ < 0 || cursor_ >= static_cast<int>(view_.size()) ||
      view_[static_cast<std::size_t>(cursor_)] != row)
    RebuildView(row);
  else
    bof_ = eof_ = false;  // as a rebuilt view leaves them
  NotifyDataSources(TDataEvent::StateChange);
  NotifyDataSources(TDataEvent::DataSetChange);
  DoEvent(AfterPost);
}

void TDataSet::Cancel() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  DoEvent(BeforeCancel);
  Row* row = CurrentRow();
  // A cancelled insert takes its row out of both lists and picks the one now at the cursor, or the
  // last: cancelling an append at index 4 leaves 4 rows and goes to index 3. A cancelled edit just
  // drops the buffer, since the row was not touched.
  if (state_ == dsInsert && row) {
    std::erase_if(rows_, [&](const auto& r) { return r.get() == row; });
    view_.erase(view_.begin() + cursor_);
    row = view_.empty() ? nullptr
                        : view_[static_cast<std::size_t>(std::min<int>(cursor_, static_cast<int>(view_.size()) - 1))];
  }
  editRow_.reset();
  modified_ = false;
  state_ = dsBrowse;
  RebuildView(row);
  NotifyDataSources(TDataEvent::StateChange);
  NotifyDataSources(TDataEvent::DataSetChange);
  DoEvent(AfterCancel);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (!HasVisibleRow()) throw Error("Não há registro para esta operação.");
  CheckCanModify();
  DoEvent(BeforeDelete);
  DoEvent(BeforeScroll);
  Row* row = CurrentRow();
  if (!CachedUpdates) {
    // Written before the row is erased, so a failure leaves the row in place.
    WriteThrough(*row, ukDelete);
    std::erase_if(rows_, [&](const auto& r) { return r.get() == row; });
  } else if (row->status == usInserted && !row->applied) {
    // The database does not know this row, so there is nothing to apply later and it simply goes.
    std::erase_if(rows_, [&](const auto& r) { return r.get() == row; });
  } else {
    // Restores the values that identify the row in the database ("by the old key").
    if (row->status == usInserted) Made(*row).original = row->made->values;
    row->status = usDeleted;
    row->applied = false;
  }
  editRow_.reset();
  modified_ = false;
  state_ = dsBrowse;
  // No row to keep, so the cursor holds its position: deleting index 2 of 5 shows the former row
  // 3, and deleting the last goes to the new last one.
  RebuildView(nullptr);
  NotifyDataSources(TDataEvent::StateChange);
  NotifyDataSources(TDataEvent::DataSetChange);
  DoEvent(AfterDelete);
  DoEvent(AfterScroll);
}

// ------------------------------------------------------------------ cached updates

bool TDataSet::UpdatesPending() const {
  // A row already applied still counts, because its status changes at CommitUpdates, not at
  // ApplyUpdates.
  return std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r->status != usUnmodified; });
}

TUpdateStatus TDataSet::UpdateStatus() const {
  const Row* row = CurrentRow();
  return row ? row->status : usUnmodified;
}

void TDataSet::ApplyRecord(const Row&, TUpdateKind) {
  throw Error("Não há comandos de gravação para aplicar as alterações.");
}

// By default a post or delete changes the rows in memory and nothing else; a derived class
// overrides this to store them.
void TDataSet::WriteThrough(const Row&, TUpdateKind) {}

void TDataSet::ApplyUpdates() {
  CheckActive();
  CheckBrowseMode();
  StartApply();
  // Rows are marked applied after the whole pass succeeds. If one fails, none of this pass is
  // marked, and FinishApply(false) lets the derived class end its work before the error goes on.
  std::vector<Row*> written;
  try {
    for (auto& row : rows_) {
      switch (row->status) {
        case usUnmodified: continue;
        case usModified: ApplyRecord(*row, ukModify); break;
        case usInserted: ApplyRecord(*row, ukInsert); break;
        case usDeleted: ApplyRecord(*row, ukDelete); break;
      }
      written.push_back(row.get());
    }
  } catch (...) {
    FinishApply(false);
    throw;
  }
  // A provisional result still hangs on the end of an open transaction; SettleApplied later
  // confirms it or takes it back.
  const bool provisional = FinishApply(true);
  for (Row* row : written) {
    row->applied = true;
    row->provisional = provisional;
  }
}

void TDataSet::SettleApplied(bool committed) {
  for (auto& row : rows_) {
    if (!row->provisional) continue;
    row->provisional = false;
    // The transaction was undone, so the row counts as not applied and CommitUpdates leaves it
    // pending.
    if (!committed) row->applied = false;
  }
}

void TDataSet::CommitUpdates() {
  Row* current = CurrentRow();
  // Just applied changes are settled: deleted rows go for good, and the others take their present
  // values as the originals. Rows not applied keep their status and old values.
  std::erase_if(rows_, [](const auto& r) { return r->status == usDeleted && r->applied; });
  for (auto& row : rows_) {
    if (row->status == usUnmodified || !row->applied) continue;
    row->status = usUnmodified;
    row->applied = false;
    if (row->made) row->made->original = row->made->values;
  }
  if (Active()) RebuildView(current);
}

void TDataSet::AcceptRecord() {
  CheckActive();
  if (state_ != dsEdit) return;
  Row* row = CurrentRow();
  // Takes the buffer over as the row's unmodified state, without BeforePost, the required check or
  // any write. It suits values that already match the database.
  Row accepted = *editRow_;
  RowValues& values = Made(accepted);
  values.original = values.values;
  std::fill(values.modified.begin(), values.modified.end(), 0);
  accepted.status = usUnmodified;
  accepted.applied = false;
  *row = std::move(accepted);
  editRow_.reset();
  modified_ = false;
  if (HasCalculated()) Calculate(*row);
  state_ = dsBrowse;
  RebuildView(row);
  NotifyDataSources(TDataEvent::StateChange);
  NotifyDataSources(TDataEvent::DataSetChange);
}

void TDataSet::CancelUpdates() {
  if (state_ == dsEdit || state_ == dsInsert) Cancel();
  Row* current = CurrentRow();
  std::erase_if(rows_, [](const auto& r) { return r->status == usInserted; });
  for (auto& row : rows_) {
    if (row->status == usUnmodified) continue;
    // A row with no values of its own was not changed, so a delete is undone by its status alone.
    // Data fields return to their originals and calculated ones are worked out again below.
    if (row->made)
      for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->FieldKind() == fkData) row->made->values[i] = row->made->original[i];
    row->status = usUnmodified;
    row->applied = false;
    if (HasCalculated()) Calculate(*row);
  }
  if (Active()) {
    RebuildView(current);
    NotifyDataSources(TDataEvent::DataSetChange);
  }
}

// ------------------------------------------------------------------ data sources

void TDataSet::EnableControls() {
  // Disabling nests: two disables need two enables, and the last one sends a single notice
  // covering all that was missed. A surplus call does nothing.
  if (disableCount_ > 0 && --disableCount_ == 0) NotifyDataSources(TDataEvent::DataSetChange);
}

void TDataSet::AttachDataSource(TDataSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void TDataSet::DetachDataSource(TDataSource* source) { std::erase(sources_, source); }

void TDataSet::NotifyDataSources(TDataEvent event, TField* field) {
  // The request to write back edited text passes even while controls are disabled, or a post would
  // lose what was typed.
  if (disableCount_ > 0 && event != TDataEvent::UpdateRecord) return;
  // Works on a copy, since a handler may attach or detach a data source and so change sources_
  // during the loop.
  const auto sources = sources_;
  for (TDataSource* source : sources) source->DataEvent(event, field);
}
