#pragma once
// Parameters of a query or stored routine, bound by name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/text.h"
#include "platform/base/variant.h"
#include "platform/db/db_types.h"

class TParam {
public:
  explicit TParam(std::string name, TParamType paramType = ptInput) : Name(std::move(name)), ParamType(paramType) {}

  std::string Name;
  TFieldType DataType = ftUnknown;  // set by the typed setters; decides how the value binds
  TParamType ParamType = ptInput;

  const Variant& Value() const { return value_; }
  // Keeps DataType when set, otherwise takes it from the value.
  void SetValue(const Variant& value);
  void Clear() { value_ = Variant::Null(); }
  bool IsNull() const { return value_.IsNull(); }

  std::string AsString() const { return value_.AsString(); }
  double AsFloat() const { return value_.AsFloat(); }
  std::int64_t AsInteger() const { return value_.AsInteger(); }
  TDateTime AsDateTime() const { return value_.AsDateTime(); }
  bool AsBoolean() const { return value_.AsBoolean(); }
  void SetAsString(std::string value);
  void SetAsFloat(double value);
  void SetAsInteger(std::int64_t value);
  void SetAsDateTime(TDateTime value);
  void SetAsDate(TDateTime value);
  void SetAsBoolean(bool value);
  void SetAsBlob(std::string bytes);

private:
  Variant value_;
};

class TParams {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  TParam& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
  TParam* FindParam(std::string_view name) const;
  // EDatabaseError "Parâmetro '<name>' não encontrado." when absent.
  TParam& ParamByName(std::string_view name) const;
  TParam& Add(std::string name, TParamType paramType = ptInput);
  void Clear() {
    items_.clear();
    IndexChanged();
  }
  // Rebuilds the list for new names, keeping the values and types of names still present.
  void Rebuild(const std::vector<std::string>& names);

private:
  void IndexChanged() {
    index_.clear();
    indexBuilt_ = false;
  }
  TParam* Scan(std::string_view name) const;

  std::vector<std::unique_ptr<TParam>> items_;
  // Name (any case) -> position of the first parameter of that name, built on the first lookup
  // after the list changes. Name is a public member: a hit is checked against the parameter's
  // name now and a miss is confirmed by a scan, so a name changed in place is still found.
  mutable std::unordered_map<std::string, std::size_t, TextKeyHash, TextKeyEqual> index_;
  mutable bool indexBuilt_ = false;
};
