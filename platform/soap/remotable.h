#pragma once
// Objects that travel in SOAP messages. A TRemotable is an instance of a declared class
// (TClassInfo): one slot per member, read and written by member name.
//
// Optional members (flag xfOptional) carry a specified flag: a setter stores the value and
// sets the flag, the flag is never cleared, and only specified members are written to XML,
// whatever their value. Members without xfOptional are always written.
//
// Ownership: a record owns the objects of its class, date-time and decimal members and the
// items of its arrays of records. Setting an object member hands the new object to the
// record and hands the object it held before back to the caller (the return value), so an
// object always has exactly one owner. Arrays are shared by reference between the record and
// the caller; when the record goes, it frees the array's record items in list order and
// empties the array, before its object members, which it frees in declared order.
#include "platform/base/variant.h"
#include "platform/soap/type_info.h"
#include "platform/soap/xs_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TSoapArray;

struct TEnumValue {
  int Ordinal = 0;
  friend bool operator==(TEnumValue, TEnumValue) = default;
};

struct TBytes {
  std::string Data;
  friend bool operator==(const TBytes&, const TBytes&) = default;
};

// A value as a slot or an array item holds it; the alternative follows the declared kind.
// Null objects and never-set arrays are empty pointers.
using TSoapValue = std::variant<std::string, std::int32_t, std::int64_t, double, bool, TEnumValue,
                                std::unique_ptr<TXSDateTime>, std::unique_ptr<TXSDecimal>, Variant, TBytes,
                                std::shared_ptr<TSoapArray>, std::unique_ptr<TRemotable>>;

// The initial value of a member or item of that type: "", 0, false, the first enumeration
// value, a null object, no array.
TSoapValue DefaultValue(const TTypeInfo& type);

class TRemotable {
public:
  explicit TRemotable(const TClassInfo& classInfo);
  virtual ~TRemotable();
  TRemotable(const TRemotable&) = delete;
  TRemotable& operator=(const TRemotable&) = delete;

  const TClassInfo& ClassInfo() const { return *class_; }

  // The stored test: true for a member without specified flag, else its flag.
  bool IsStored(std::string_view member) const;

  // Each raises Exception when the class has no such member or the member is of another kind.
  void SetString(std::string_view member, std::string value);
  void SetInteger(std::string_view member, std::int32_t value);
  void SetInt64(std::string_view member, std::int64_t value);
  void SetDouble(std::string_view member, double value);
  void SetBoolean(std::string_view member, bool value);
  void SetEnum(std::string_view member, std::string_view valueName);  // Exception when unknown
  void SetVariant(std::string_view member, Variant value);
  void SetBytes(std::string_view member, std::string bytes);
  void SetArray(std::string_view member, std::shared_ptr<TSoapArray> array);
  [[nodiscard]] std::unique_ptr<TRemotable> SetObject(std::string_view member, std::unique_ptr<TRemotable> object);
  [[nodiscard]] std::unique_ptr<TXSDecimal> SetDecimal(std::string_view member, std::unique_ptr<TXSDecimal> value);
  [[nodiscard]] std::unique_ptr<TXSDateTime> SetDateTime(std::string_view member, std::unique_ptr<TXSDateTime> value);

  const std::string& GetString(std::string_view member) const;
  std::int32_t GetInteger(std::string_view member) const;
  std::int64_t GetInt64(std::string_view member) const;
  double GetDouble(std::string_view member) const;
  bool GetBoolean(std::string_view member) const;
  const std::string& GetEnum(std::string_view member) const;  // the value's name
  const Variant& GetVariant(std::string_view member) const;
  const std::string& GetBytes(std::string_view member) const;
  std::shared_ptr<TSoapArray> GetArray(std::string_view member) const;  // null when never set
  TRemotable* GetObject(std::string_view member) const;
  TXSDecimal* GetDecimal(std::string_view member) const;
  TXSDateTime* GetDateTime(std::string_view member) const;

  // Slot access by position in ClassInfo().Members(), for the marshaller.
  const TSoapValue& ValueAt(size_t index) const { return slots_[index].Value; }
  bool IsStoredAt(size_t index) const;
  // Stores a value of the member's kind and sets the flag; returns what the slot held.
  TSoapValue AssignAt(size_t index, TSoapValue value);

private:
  struct Slot {
    TSoapValue Value;
    bool Specified = false;
  };
  size_t IndexOf(std::string_view member, TTypeKind kind) const;
  template <class T>
  const T& Get(std::string_view member, TTypeKind kind) const;

  const TClassInfo* class_;
  std::vector<Slot> slots_;
};

// A variable-length list of values of one item type. The items of an array of records are
// owned by the array until a record holding it frees them.
class TSoapArray {
public:
  explicit TSoapArray(const TArrayInfo& type) : type_(&type) {}
  const TArrayInfo& Type() const { return *type_; }
  size_t Count() const { return items_.size(); }

  // Each raises Exception when the item type is of another kind.
  void AddString(std::string value);
  void AddInteger(std::int32_t value);
  void AddEnum(std::string_view valueName);
  void AddVariant(Variant value);
  void AddObject(std::unique_ptr<TRemotable> object);
  // Any value of the item type's kind.
  void Add(TSoapValue value);

  const std::string& String(size_t index) const;
  std::int32_t Integer(size_t index) const;
  const std::string& Enum(size_t index) const;
  const Variant& VariantAt(size_t index) const;
  TRemotable* Object(size_t index) const;
  const TSoapValue& At(size_t index) const { return items_.at(index); }

  // Frees the items in list order, then empties the list.
  void Clear();

private:
  const TArrayInfo* type_;
  std::vector<TSoapValue> items_;
};

// True when the value's alternative is the one the type's kind holds.
bool HoldsKind(const TSoapValue& value, const TTypeInfo& type);
