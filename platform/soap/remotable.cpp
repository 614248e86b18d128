/*
 * Keeps the members of a record and the items of an array as variants whose alternative is
 * dictated by the declared type. Class description and slots run in parallel, so a position found
 * by name in the description addresses the slot. Named setters look the member up first, then pass
 * through one assigning method that checks the value, swaps it in and marks the slot; getters use
 * the same lookup. Array items enter through one adding method with similar checks. Teardown is
 * spelled out so that objects go in a fixed order.
 */
#include "platform/soap/remotable.h"

#include "platform/base/exceptions.h"

namespace {

// The numbers are positions in the TSoapValue variant, so a change to the order there must be
// repeated here. Decimal gives 7 because std::unique_ptr<TXSDecimal> is the eighth alternative.
size_t AlternativeOf(TTypeKind kind) {
  switch (kind) {
    case TTypeKind::String: return 0;
    case TTypeKind::Integer: return 1;
    case TTypeKind::Int64: return 2;
    case TTypeKind::Double: return 3;
    case TTypeKind::Boolean: return 4;
    case TTypeKind::Enumeration: return 5;
    case TTypeKind::DateTime: return 6;
    case TTypeKind::Decimal: return 7;
    case TTypeKind::Variant: return 8;
    case TTypeKind::Bytes: return 9;
    case TTypeKind::Array: return 10;
    case TTypeKind::Class: return 11;
  }
  return 0;
}

// Frees an object slot: the pointer is cleared before the object goes.
void Release(TSoapValue& value) {
  std::visit(
      [](auto& held) {
        using T = std::decay_t<decltype(held)>;
        // The other alternatives, shared arrays included, pass through untouched.
        if constexpr (std::is_same_v<T, std::unique_ptr<TRemotable>> ||
                      std::is_same_v<T, std::unique_ptr<TXSDecimal>> ||
                      std::is_same_v<T, std::unique_ptr<TXSDateTime>>) {
          // The destructor runs from the local pointer, so code it triggers that looks back at the
          // slot finds null instead of an object half destroyed.
          auto object = std::move(held);
          held = nullptr;
          object.reset();
        }
      },
      value);
}

// The cast is unchecked: the kind must be known to be Enumeration before calling.
const TEnumInfo& EnumOf(const TTypeInfo& type) { return static_cast<const TEnumInfo&>(type); }

}  // namespace

// The exact type of each returned expression selects the alternative. A plain 0 for Int64 would
// not name std::int64_t, and the typed null pointers let HoldsKind accept a member that has no
// object yet.
TSoapValue DefaultValue(const TTypeInfo& type) {
  switch (type.Kind()) {
    case TTypeKind::String: return std::string();
    case TTypeKind::Integer: return std::int32_t{0};
    case TTypeKind::Int64: return std::int64_t{0};
    case TTypeKind::Double: return 0.0;
    case TTypeKind::Boolean: return false;
    case TTypeKind::Enumeration: return TEnumValue{};
    case TTypeKind::DateTime: return std::unique_ptr<TXSDateTime>();
    case TTypeKind::Decimal: return std::unique_ptr<TXSDecimal>();
    case TTypeKind::Variant: return Variant();
    case TTypeKind::Bytes: return TBytes{};
    case TTypeKind::Array: return std::shared_ptr<TSoapArray>();
    case TTypeKind::Class: return std::unique_ptr<TRemotable>();
  }
  return std::string();
}

// Compares the alternative alone. The class of a record, the range of an ordinal and the type of
// an array are not looked at, and a null object passes.
bool HoldsKind(const TSoapValue& value, const TTypeInfo& type) { return value.index() == AlternativeOf(type.Kind()); }

// Slots follow the order of Members(), which the index-based methods rely on. The class
// description is kept by pointer and is read again in the destructor, so it must outlive the
// record.
TRemotable::TRemotable(const TClassInfo& classInfo) : class_(&classInfo) {
  slots_.reserve(classInfo.Members().size());
  for (const auto& member : classInfo.Members()) slots_.push_back({DefaultValue(*member.Type), false});
}

TRemotable::~TRemotable() {
  const auto& members = class_->Members();
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].Type->Kind() != TTypeKind::Array) continue;
    // std::get throws on a mismatch, which would end the process inside a destructor. AssignAt
    // keeps the alternative in line with the member's kind, so the mismatch does not arise.
    const auto& array = std::get<std::shared_ptr<TSoapArray>>(slots_[i].Value);
    // Clearing acts on the shared array itself: a caller still holding the pointer sees Count()
    // drop to 0. Arrays of other item types merely lose one reference.
    if (array && array->Type().ItemType().IsObject()) array->Clear();
  }
  // A second pass, so that object members are still alive while array items are freed. The
  // explicit loop fixes the order, which the destruction of a std::vector leaves open.
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i].Type->IsObject()) Release(slots_[i].Value);
}

// Kinds must match exactly, with no widening: GetInt64 on an Integer member raises. This check is
// what makes the std::get calls behind it succeed.
size_t TRemotable::IndexOf(std::string_view member, TTypeKind kind) const {
  const int index = class_->IndexOf(member);
  if (index < 0) throw Exception("A classe " + class_->Name() + " não tem o membro " + std::string(member));
  if (class_->Members()[index].Type->Kind() != kind)
    throw Exception("O membro " + class_->Name() + "." + std::string(member) + " é do tipo " +
                    class_->Members()[index].Type->Name());
  return static_cast<size_t>(index);
}

// T must be the alternative that belongs to the kind. The reference points into the slot, so
// assigning the member again changes or ends what it refers to.
template <class T>
const T& TRemotable::Get(std::string_view member, TTypeKind kind) const {
  return std::get<T>(slots_[IndexOf(member, kind)].Value);
}

// Does its own lookup because IndexOf would demand a kind, and this question applies to members of
// whatever kind.
bool TRemotable::IsStored(std::string_view member) const {
  const int index = class_->IndexOf(member);
  if (index < 0) throw Exception("A classe " + class_->Name() + " não tem o membro " + std::string(member));
  return IsStoredAt(static_cast<size_t>(index));
}

bool TRemotable::IsStoredAt(size_t index) const {
  return !class_->Members()[index].HasSpecifiedFlag() || slots_[index].Specified;
}

// The checks come before the swap, so a refused value leaves slot and flag as they were. The value
// is owned by this call, so a refused object is freed when the exception leaves.
TSoapValue TRemotable::AssignAt(size_t index, TSoapValue value) {
  const TMemberInfo& member = class_->Members().at(index);
  if (!HoldsKind(value, *member.Type))
    throw Exception("Valor de tipo errado para o membro " + class_->Name() + "." + member.Name);
  // The name is discarded; the call comes before the swap so that an error raised by NameOf leaves
  // the slot unchanged.
  if (member.Type->Kind() == TTypeKind::Enumeration) EnumOf(*member.Type).NameOf(std::get<TEnumValue>(value).Ordinal);
  if (member.Type->Kind() == TTypeKind::Class) {
    const auto& object = std::get<std::unique_ptr<TRemotable>>(value);
    // A null object fits whatever the class, and an object of a derived class fits a member of its
    // base.
    if (object && !object->ClassInfo().InheritsFrom(static_cast<const TClassInfo&>(*member.Type)))
      throw Exception("Objeto " + object->ClassInfo().Name() + " não cabe no membro " + class_->Name() + "." +
                      member.Name);
  }
  Slot& slot = slots_[index];
  // After the swap the parameter holds the former content: assigning 5 over 3 returns 3. The flag
  // is set even when the value equals the default, so an optional integer set to 0 counts as
  // stored.
  std::swap(slot.Value, value);
  slot.Specified = true;
  return value;
}

// The plain setters drop what AssignAt returns, so the former value is destroyed here.
void TRemotable::SetString(std::string_view m, std::string v) { AssignAt(IndexOf(m, TTypeKind::String), std::move(v)); }
void TRemotable::SetInteger(std::string_view m, std::int32_t v) { AssignAt(IndexOf(m, TTypeKind::Integer), v); }
void TRemotable::SetInt64(std::string_view m, std::int64_t v) { AssignAt(IndexOf(m, TTypeKind::Int64), v); }
void TRemotable::SetDouble(std::string_view m, double v) { AssignAt(IndexOf(m, TTypeKind::Double), v); }
void TRemotable::SetBoolean(std::string_view m, bool v) { AssignAt(IndexOf(m, TTypeKind::Boolean), v); }
void TRemotable::SetVariant(std::string_view m, Variant v) { AssignAt(IndexOf(m, TTypeKind::Variant), std::move(v)); }
void TRemotable::SetBytes(std::string_view m, std::string v) {
  // The TBytes wrapper keeps bytes apart from text. A bare std::string would select alternative 0
  // and be refused for a Bytes member.
  AssignAt(IndexOf(m, TTypeKind::Bytes), TBytes{std::move(v)});
}
void TRemotable::SetArray(std::string_view m, std::shared_ptr<TSoapArray> v) {
  const size_t index = IndexOf(m, TTypeKind::Array);
  // AssignAt compares only the kind of an array, so its type is compared here, by address: two
  // descriptions with equal names do not match. Null is accepted and still marks the member as
  // specified.
  if (v && &v->Type() != class_->Members()[index].Type)
    throw Exception("Array " + v->Type().Name() + " não cabe no membro " + class_->Name() + "." + std::string(m));
  AssignAt(index, std::move(v));
}

void TRemotable::SetEnum(std::string_view m, std::string_view valueName) {
  const size_t index = IndexOf(m, TTypeKind::Enumeration);
  const TEnumInfo& type = EnumOf(*class_->Members()[index].Type);
  // The slot keeps just the ordinal; GetEnum turns it back into the name.
  const int ordinal = type.OrdinalOf(valueName);
  if (ordinal < 0) throw Exception("'" + std::string(valueName) + "' não é valor de " + type.Name());
  AssignAt(index, TEnumValue{ordinal});
}

// Passing null detaches the held object: the caller receives it, the slot becomes null and the
// flag is still set. The result is null if the slot was empty.
std::unique_ptr<TRemotable> TRemotable::SetObject(std::string_view m, std::unique_ptr<TRemotable> v) {
  return std::get<std::unique_ptr<TRemotable>>(AssignAt(IndexOf(m, TTypeKind::Class), std::move(v)));
}
std::unique_ptr<TXSDecimal> TRemotable::SetDecimal(std::string_view m, std::unique_ptr<TXSDecimal> v) {
  return std::get<std::unique_ptr<TXSDecimal>>(AssignAt(IndexOf(m, TTypeKind::Decimal), std::move(v)));
}
std::unique_ptr<TXSDateTime> TRemotable::SetDateTime(std::string_view m, std::unique_ptr<TXSDateTime> v) {
  return std::get<std::unique_ptr<TXSDateTime>>(AssignAt(IndexOf(m, TTypeKind::DateTime), std::move(v)));
}

const std::string& TRemotable::GetString(std::string_view m) const { return Get<std::string>(m, TTypeKind::String); }
std::int32_t TRemotable::GetInteger(std::string_view m) const { return Get<std::int32_t>(m, TTypeKind::Integer); }
std::int64_t TRemotable::GetInt64(std::string_view m) const { return Get<std::int64_t>(m, TTypeKind::Int64); }
double TRemotable::GetDouble(std::string_view m) const { return Get<double>(m, TTypeKind::Double); }
bool TRemotable::GetBoolean(std::string_view m) const { return Get<bool>(m, TTypeKind::Boolean); }
const Variant& TRemotable::GetVariant(std::string_view m) const { return Get<Variant>(m, TTypeKind::Variant); }
const std::string& TRemotable::GetBytes(std::string_view m) const { return Get<TBytes>(m, TTypeKind::Bytes).Data; }
const std::string& TRemotable::GetEnum(std::string_view m) const {
  const size_t index = IndexOf(m, TTypeKind::Enumeration);
  return EnumOf(*class_->Members()[index].Type).NameOf(std::get<TEnumValue>(slots_[index].Value).Ordinal);
}
// Items added through the returned pointer appear in the record too, but adding them does not set
// the specified flag.
std::shared_ptr<TSoapArray> TRemotable::GetArray(std::string_view m) const {
  return Get<std::shared_ptr<TSoapArray>>(m, TTypeKind::Array);
}
// The pointer is borrowed and null when the slot is empty. The record keeps ownership, so the
// caller must not delete it.
TRemotable* TRemotable::GetObject(std::string_view m) const {
  return Get<std::unique_ptr<TRemotable>>(m, TTypeKind::Class).get();
}
TXSDecimal* TRemotable::GetDecimal(std::string_view m) const {
  return Get<std::unique_ptr<TXSDecimal>>(m, TTypeKind::Decimal).get();
}
TXSDateTime* TRemotable::GetDateTime(std::string_view m) const {
  return Get<std::unique_ptr<TXSDateTime>>(m, TTypeKind::DateTime).get();
}

// Checks run before the append, so a refused item leaves the list as it was. Growth may move the
// items, which ends references returned by String, VariantAt or At.
void TSoapArray::Add(TSoapValue value) {
  const TTypeInfo& item = type_->ItemType();
  if (!HoldsKind(value, item)) throw Exception("Item de tipo errado para o array " + type_->Name());
  if (item.Kind() == TTypeKind::Enumeration) EnumOf(item).NameOf(std::get<TEnumValue>(value).Ordinal);
  if (item.Kind() == TTypeKind::Class) {
    const auto& object = std::get<std::unique_ptr<TRemotable>>(value);
    if (object && !object->ClassInfo().InheritsFrom(static_cast<const TClassInfo&>(item)))
      throw Exception("Objeto " + object->ClassInfo().Name() + " não cabe no array " + type_->Name());
  }
  items_.push_back(std::move(value));
}

void TSoapArray::AddString(std::string value) { Add(std::move(value)); }
// The kind check is left to Add: on an array of Int64 the value has alternative 1 where 2 is
// expected, and Add raises.
void TSoapArray::AddInteger(std::int32_t value) { Add(value); }
void TSoapArray::AddVariant(Variant value) { Add(std::move(value)); }
void TSoapArray::AddObject(std::unique_ptr<TRemotable> object) { Add(std::move(object)); }
void TSoapArray::AddEnum(std::string_view valueName) {
  const TTypeInfo& item = type_->ItemType();
  // Must precede EnumOf, whose cast relies on the item type being an enumeration.
  if (item.Kind() != TTypeKind::Enumeration) throw Exception("O array " + type_->Name() + " não é de enumeração");
  const int ordinal = EnumOf(item).OrdinalOf(valueName);
  if (ordinal < 0) throw Exception("'" + std::string(valueName) + "' não é valor de " + item.Name());
  Add(TEnumValue{ordinal});
}

// In these readers an index from Count() upwards raises std::out_of_range, and an item of another
// kind std::bad_variant_access.
const std::string& TSoapArray::String(size_t index) const { return std::get<std::string>(items_.at(index)); }
std::int32_t TSoapArray::Integer(size_t index) const { return std::get<std::int32_t>(items_.at(index)); }
const Variant& TSoapArray::VariantAt(size_t index) const { return std::get<Variant>(items_.at(index)); }
TRemotable* TSoapArray::Object(size_t index) const {
  return std::get<std::unique_ptr<TRemotable>>(items_.at(index)).get();
}
const std::string& TSoapArray::Enum(size_t index) const {
  return EnumOf(type_->ItemType()).NameOf(std::get<TEnumValue>(items_.at(index)).Ordinal);
}

void TSoapArray::Clear() {
  // While the loop runs the list keeps its length, with freed items reading as null; the list
  // shrinks once it is done.
  for (auto& item : items_) Release(item);
  items_.clear();
}
