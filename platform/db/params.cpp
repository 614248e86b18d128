/*
 * Keeps each parameter's value together with the type that decides how it binds, and finds
 * parameters by name in any case. Short lists are searched in order; longer ones go through a name
 * index that is built on the first lookup, extended by Add and thrown away when the list is
 * rebuilt or cleared.
 */
#include "platform/db/params.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace {

TFieldType TypeOf(const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::Integer: return ftInteger;
    case VariantKind::Float: return ftFloat;
    case VariantKind::Text: return ftString;
    case VariantKind::DateTime: return ftDateTime;
    case VariantKind::Boolean: return ftBoolean;
    case VariantKind::Blob: return ftBlob;
    case VariantKind::Null: break;
  }
  return ftUnknown;
}

}  // namespace

void TParam::SetValue(const Variant& value) {
  // A Null has no type of its own, so the parameter stays ftUnknown and the next value can still
  // decide: Null, then 5, ends as ftInteger.
  if (DataType == ftUnknown) DataType = TypeOf(value);
  value_ = value;
}

void TParam::SetAsString(std::string value) {
  DataType = ftString;
  value_ = Variant(std::move(value));
}
void TParam::SetAsFloat(double value) {
  DataType = ftFloat;
  value_ = Variant(value);
}
void TParam::SetAsInteger(std::int64_t value) {
  DataType = ftInteger;
  value_ = Variant(value);
}
void TParam::SetAsDateTime(TDateTime value) {
  DataType = ftDateTime;
  value_ = Variant::FromDateTime(value);
}
void TParam::SetAsDate(TDateTime value) {
  // The value is stored exactly as SetAsDateTime stores it; only DataType marks it as a date.
  DataType = ftDate;
  value_ = Variant::FromDateTime(value);
}
void TParam::SetAsBoolean(bool value) {
  DataType = ftBoolean;
  value_ = Variant(value);
}
void TParam::SetAsBlob(std::string bytes) {
  DataType = ftBlob;
  value_ = Variant::FromBlob(std::move(bytes));
}

TParam* TParams::Scan(std::string_view name) const {
  for (const auto& p : items_)
    if (SameText(p->Name, name)) return p.get();
  return nullptr;
}

TParam* TParams::FindParam(std::string_view name) const {
  if (items_.size() < 8) return Scan(name);
  if (!indexBuilt_) {
    index_.reserve(items_.size());
    // try_emplace keeps the first position when a name repeats, so the index agrees with Scan.
    for (std::size_t i = 0; i < items_.size(); ++i) index_.try_emplace(items_[i]->Name, i);
    indexBuilt_ = true;
  }
  if (const auto it = index_.find(name); it != index_.end()) {
    TParam* p = items_[it->second].get();
    // The entry may have been indexed under a name the parameter no longer has; then the scan
    // decides.
    if (SameText(p->Name, name)) return p;
  }
  return Scan(name);
}

TParam& TParams::ParamByName(std::string_view name) const {
  if (TParam* p = FindParam(name)) return *p;
  throw EDatabaseError("Parâmetro '" + std::string(name) + "' não encontrado.");
}

TParam& TParams::Add(std::string name, TParamType paramType) {
  items_.push_back(std::make_unique<TParam>(std::move(name), paramType));
  // An index not yet built needs nothing here: the first lookup reads the whole list.
  if (indexBuilt_) index_.try_emplace(items_.back()->Name, items_.size() - 1);
  return *items_.back();
}

// Kept parameters are moved, not copied, so pointers to them stay valid; those whose names are
// gone are destroyed with the old list.
void TParams::Rebuild(const std::vector<std::string>& names) {
  std::vector<std::unique_ptr<TParam>> rebuilt;
  for (const auto& name : names) {
    std::unique_ptr<TParam> kept;
    for (auto& old : items_)
      if (old && SameText(old->Name, name)) {
        // Leaves a null pointer in items_, which is why the search tests old first. With names {a,
        // a} and one old "a", the first takes it and the second starts fresh.
        kept = std::move(old);
        break;
      }
    if (!kept) kept = std::make_unique<TParam>(name);
    // The match ignores case, so the name takes the spelling of the new list.
    kept->Name = name;
    rebuilt.push_back(std::move(kept));
  }
  items_ = std::move(rebuilt);
  IndexChanged();
}
