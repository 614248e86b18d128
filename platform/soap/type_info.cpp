/*
 * Holds the built-in types and builds the type graph of a client unit in two phases. The Declare
 * methods create each info at once, so its address can be handed out, and put the names it refers
 * to on pending lists. Resolve then turns those names into pointers, which is why declarations may
 * refer forward. Array item types, class parents and members, and interface operations are not
 * usable before Resolve has run.
 */
#include "platform/soap/type_info.h"

#include "platform/base/exceptions.h"
#include "platform/soap/remotable.h"

namespace {

struct BuiltIn {
  std::string_view Name;
  const TTypeInfo* Type;
};

// Function-local statics give each built-in type one address for the whole program, created on
// first use, so units share them and can compare types by pointer.
const std::vector<BuiltIn>& BuiltIns() {
  static const TTypeInfo string(TTypeKind::String, "string");
  static const TTypeInfo integer(TTypeKind::Integer, "Integer");
  static const TTypeInfo int64(TTypeKind::Int64, "Int64");
  static const TTypeInfo floating(TTypeKind::Double, "Double");
  static const TTypeInfo boolean(TTypeKind::Boolean, "Boolean");
  static const TTypeInfo dateTime(TTypeKind::DateTime, "TXSDateTime");
  static const TTypeInfo decimal(TTypeKind::Decimal, "TXSDecimal");
  static const TTypeInfo variant(TTypeKind::Variant, "Variant");
  static const TTypeInfo bytes(TTypeKind::Bytes, "TByteDynArray");
  static const std::vector<BuiltIn> all = {
      {"string", &string},      {"Integer", &integer}, {"Int64", &int64},
      {"Double", &floating},    {"Boolean", &boolean}, {"TXSDateTime", &dateTime},
      {"TXSDecimal", &decimal}, {"Variant", &variant}, {"TByteDynArray", &bytes},
  };
  return all;
}

}  // namespace

const TTypeInfo* BuiltInType(std::string_view name) {
  for (const auto& builtIn : BuiltIns())
    if (builtIn.Name == name) return builtIn.Type;
  return nullptr;
}

// Compares exact bytes, so "verde" does not match "Verde".
int TEnumInfo::OrdinalOf(std::string_view value) const {
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i] == value) return static_cast<int>(i);
  return -1;
}

const std::string& TEnumInfo::NameOf(int ordinal) const {
  if (ordinal < 0 || ordinal >= Count())
    throw Exception("Valor " + std::to_string(ordinal) + " fora da enumeração " + Name());
  return values_[ordinal];
}

// Walks up the parents comparing addresses, not names; a class counts as inheriting from itself.
// Parents are linked in Resolve, so before that a class matches just itself.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    if (c == &other) return true;
  return false;
}

int TClassInfo::IndexOf(std::string_view member) const {
  const auto found = index_.find(member);
  return found == index_.end() ? -1 : found->second;
}

// The record is built on this info, so the unit that owns the info has to outlive it.
std::unique_ptr<TRemotable> TClassInfo::Create() const { return std::make_unique<TRemotable>(*this); }

const TMethodInfo* TInterfaceInfo::FindMethod(std::string_view name) const {
  for (const auto& method : methods_)
    if (method.Name == name) return &method;
  return nullptr;
}

template <class T>
T& TTypeUnit::Keep(std::unique_ptr<T> type) {
  // Taken before the pointer moves into types_. The object stays where it is on the heap, so the
  // reference remains valid as the vector grows.
  T& kept = *type;
  // Find also looks among the built-in types, so a unit cannot declare a type called "string" or
  // "Integer" either.
  if (Find(kept.Name())) throw Exception("Tipo SOAP declarado duas vezes: " + kept.Name());
  byName_.emplace(kept.Name(), &kept);
  types_.push_back(std::move(type));
  return kept;
}

const TEnumInfo& TTypeUnit::DeclareEnum(std::string name, std::vector<std::string> values) {
  return Keep(std::make_unique<TEnumInfo>(std::move(name), std::move(values)));
}

const TArrayInfo& TTypeUnit::DeclareArray(std::string name, std::string itemType) {
  auto& array = Keep(std::make_unique<TArrayInfo>(std::move(name)));
  // The item type stays null until Resolve, and ItemType() dereferences it, so it must not be
  // called earlier.
  pendingArrays_.push_back({&array, std::move(itemType)});
  return array;
}

const TClassInfo& TTypeUnit::DeclareClass(std::string name, std::string parent, std::span<const TMemberDecl> members) {
  auto& info = Keep(std::make_unique<TClassInfo>(std::move(name)));
  PendingClass pending{&info, std::move(parent), {}};
  // Names are copied into strings, so the caller's table need not outlive this call.
  for (const auto& member : members)
    pending.Members.push_back({TMemberInfo{std::string(member.Name), nullptr, member.Flags}, std::string(member.Type)});
  pendingClasses_.push_back(std::move(pending));
  return info;
}

const TInterfaceInfo& TTypeUnit::DeclareInterface(std::string name, std::string guid,
                                                  std::span<const TMethodDecl> methods) {
  // Interfaces have a list of their own: the name is compared with other interfaces, not with
  // types.
  for (const auto& existing : interfaces_)
    if (existing->Name() == name) throw Exception("Interface SOAP declarada duas vezes: " + name);
  interfaces_.push_back(std::make_unique<TInterfaceInfo>(std::move(name), std::move(guid)));
  PendingInterface pending{interfaces_.back().get(), {}};
  for (const auto& method : methods) {
    PendingMethod m{std::string(method.Name), {}, std::string(method.Result)};
    for (const auto& param : method.Params) m.Params.emplace_back(param.Name, param.Type);
    pending.Methods.push_back(std::move(m));
  }
  pendingInterfaces_.push_back(std::move(pending));
  return *interfaces_.back();
}

// Completes one class after its parent, depth first. The state is 0 for not visited, 1 for in
// progress and 2 for done. Meeting a 1 means the chain of parents has come back to a class still
// being resolved: if A names B and B names A, resolving A reaches A again and raises.
void TTypeUnit::ResolveClass(PendingClass& pending, std::map<TClassInfo*, int>& state) {
  // A first lookup creates the entry with 0. The reference survives the recursive calls because a
  // std::map does not move its elements on insertion.
  int& mark = state[pending.Info];
  if (mark == 2) return;
  if (mark == 1) throw Exception("Herança circular na classe SOAP " + pending.Info->Name());
  mark = 1;
  TClassInfo& info = *pending.Info;
  if (!pending.Parent.empty()) {
    const TTypeInfo& parent = Type(pending.Parent);
    if (parent.Kind() != TTypeKind::Class) throw Exception("Classe base SOAP inválida: " + pending.Parent);
    // The parent's members are copied below, so they have to be complete first. A parent that is
    // no longer pending was finished by an earlier Resolve.
    for (auto& other : pendingClasses_)
      if (other.Info == &parent) ResolveClass(other, state);
    info.parent_ = static_cast<const TClassInfo*>(&parent);
    // Inherited members come first: a parent with two members gives them indexes 0 and 1, and the
    // class's own start at 2.
    info.members_ = info.parent_->members_;
  }
  for (auto& [member, typeName] : pending.Members) {
    member.Type = &Type(typeName);
    info.members_.push_back(member);
  }
  info.index_.clear();
  // emplace keeps the first entry for a name, so a name repeated in a descendant finds the
  // inherited member.
  for (size_t i = 0; i < info.members_.size(); ++i) info.index_.emplace(info.members_[i].Name, static_cast<int>(i));
  mark = 2;
}

void TTypeUnit::Resolve() {
  // Taking the address of the item type is enough here, so an array may name a class that is not
  // resolved yet.
  for (auto& array : pendingArrays_) array.Info->itemType_ = &Type(array.ItemType);
  // Shared by the whole loop, so a class already completed as someone's parent is skipped at its
  // own turn.
  std::map<TClassInfo*, int> state;
  for (auto& pending : pendingClasses_) ResolveClass(pending, state);
  for (auto& pending : pendingInterfaces_) {
    for (auto& method : pending.Methods) {
      // An empty result name marks a procedure and stays null instead of being looked up.
      TMethodInfo info{method.Name, {}, method.Result.empty() ? nullptr : &Type(method.Result)};
      for (const auto& [name, type] : method.Params) info.Params.push_back({name, &Type(type)});
      pending.Info->methods_.push_back(std::move(info));
    }
  }
  // With the lists empty, further types can be declared and Resolve called again without adding
  // the members of earlier classes twice.
  pendingArrays_.clear();
  pendingClasses_.clear();
  pendingInterfaces_.clear();
}

// Returns null for an unknown name, where Type raises an exception.
const TTypeInfo* TTypeUnit::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  if (found != byName_.end()) return found->second;
  return BuiltInType(name);
}

const TTypeInfo& TTypeUnit::Type(std::string_view name) const {
  const TTypeInfo* type = Find(name);
  if (!type) throw Exception("Tipo SOAP desconhecido: " + std::string(name));
  return *type;
}

const TClassInfo& TTypeUnit::Class(std::string_view name) const {
  const TTypeInfo& type = Type(name);
  // The check on the kind is what makes the cast below valid.
  if (type.Kind() != TTypeKind::Class) throw Exception("Tipo SOAP não é uma classe: " + std::string(name));
  return static_cast<const TClassInfo&>(type);
}

const TInterfaceInfo& TTypeUnit::Interface(std::string_view name) const {
  for (const auto& info : interfaces_)
    if (info->Name() == name) return *info;
  throw Exception("Interface SOAP desconhecida: " + std::string(name));
}
