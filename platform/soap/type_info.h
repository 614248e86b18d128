#pragma once
// What the SOAP runtime knows of a type, in place of a language's run-time type information:
// its kind, and for enumerations their values, for arrays their item type, for remotable
// classes their members in declared order with their XML flags, and for invokable interfaces
// their operations. A client declares its types in a TTypeUnit, from tables, and registers
// them with the two registries (registry.h).
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TRemotable;

enum class TTypeKind {
  String,
  Integer,  // 32-bit signed
  Int64,
  Double,
  Boolean,
  Enumeration,
  DateTime,  // TXSDateTime object
  Decimal,   // TXSDecimal object
  Variant,   // a value of any XML type
  Bytes,     // xs:base64Binary
  Array,
  Class,
};

// XML flags of a member or parameter (bit flags of the runtime).
enum TXmlFlag : int {
  xfOptional = 1,     // may be absent; the member has a specified flag
  xfUnbounded = 2,    // array written as repeated elements without a wrapping element
  xfNillable = 4,     // may be sent as an explicit nil
  xfUnqualified = 8,  // element written without a namespace
};

class TTypeInfo {
public:
  TTypeInfo(TTypeKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
  virtual ~TTypeInfo() = default;
  TTypeInfo(const TTypeInfo&) = delete;
  TTypeInfo& operator=(const TTypeInfo&) = delete;

  TTypeKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  bool IsObject() const {  // values held as owned objects
    return kind_ == TTypeKind::Class || kind_ == TTypeKind::DateTime || kind_ == TTypeKind::Decimal;
  }

private:
  TTypeKind kind_;
  std::string name_;
};

// The built-in types, under the names a declaration table uses for them: "string",
// "Integer", "Int64", "Double", "Boolean", "TXSDateTime", "TXSDecimal", "Variant",
// "TByteDynArray". nullptr for any other name.
const TTypeInfo* BuiltInType(std::string_view name);

class TEnumInfo : public TTypeInfo {
public:
  TEnumInfo(std::string name, std::vector<std::string> values)
      : TTypeInfo(TTypeKind::Enumeration, std::move(name)), values_(std::move(values)) {}
  const std::vector<std::string>& Values() const { return values_; }
  int Count() const { return static_cast<int>(values_.size()); }
  // Ordinal of a value name (exact letters); -1 when unknown.
  int OrdinalOf(std::string_view value) const;
  // Exception when out of range.
  const std::string& NameOf(int ordinal) const;

private:
  std::vector<std::string> values_;
};

class TArrayInfo : public TTypeInfo {
public:
  TArrayInfo(std::string name, const TTypeInfo* itemType = nullptr)
      : TTypeInfo(TTypeKind::Array, std::move(name)), itemType_(itemType) {}
  const TTypeInfo& ItemType() const { return *itemType_; }

private:
  friend class TTypeUnit;
  const TTypeInfo* itemType_;
};

struct TMemberInfo {
  std::string Name;
  const TTypeInfo* Type = nullptr;
  int Flags = 0;  // TXmlFlag bits
  bool HasSpecifiedFlag() const { return (Flags & xfOptional) != 0; }
  bool IsNillable() const { return (Flags & xfNillable) != 0; }
};

class TClassInfo : public TTypeInfo {
public:
  TClassInfo(std::string name, const TClassInfo* parent = nullptr)
      : TTypeInfo(TTypeKind::Class, std::move(name)), parent_(parent) {}

  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& other) const;
  // Inherited members first, then the class's own, each in declared order.
  const std::vector<TMemberInfo>& Members() const { return members_; }
  // Index into Members(); -1 when the class has no such member (exact letters).
  int IndexOf(std::string_view member) const;
  std::unique_ptr<TRemotable> Create() const;

private:
  friend class TTypeUnit;
  const TClassInfo* parent_;
  std::vector<TMemberInfo> members_;
  std::map<std::string, int, std::less<>> index_;
};

struct TParamInfo {
  std::string Name;
  const TTypeInfo* Type = nullptr;
};

struct TMethodInfo {
  std::string Name;
  std::vector<TParamInfo> Params;
  const TTypeInfo* Result = nullptr;  // nullptr: a procedure
};

// An invokable interface: operations whose calls the runtime marshals.
class TInterfaceInfo {
public:
  TInterfaceInfo(std::string name, std::string guid) : name_(std::move(name)), guid_(std::move(guid)) {}
  const std::string& Name() const { return name_; }
  const std::string& Guid() const { return guid_; }
  const std::vector<TMethodInfo>& Methods() const { return methods_; }
  const TMethodInfo* FindMethod(std::string_view name) const;

private:
  friend class TTypeUnit;
  std::string name_;
  std::string guid_;
  std::vector<TMethodInfo> methods_;
};

// Declaration rows. Types are named by their declared names or the built-in names above.
struct TMemberDecl {
  std::string_view Name;
  std::string_view Type;
  int Flags;
  std::string_view ArrayItemName = {};  // registered as the member's external name (contract_tables.h)
};

struct TParamDecl {
  std::string_view Name;
  std::string_view Type;
};

struct TMethodDecl {
  std::string_view Name;
  std::span<const TParamDecl> Params;
  std::string_view Result;  // empty: a procedure
};

// The types of one client unit. Declarations may name types declared later in the unit;
// Resolve() binds every name once all are declared and raises Exception for a name that
// is neither declared nor built in.
class TTypeUnit {
public:
  const TEnumInfo& DeclareEnum(std::string name, std::vector<std::string> values);
  const TArrayInfo& DeclareArray(std::string name, std::string itemType);
  const TClassInfo& DeclareClass(std::string name, std::string parent, std::span<const TMemberDecl> members);
  const TInterfaceInfo& DeclareInterface(std::string name, std::string guid, std::span<const TMethodDecl> methods);
  void Resolve();

  // Declared types and built-in types by name; Exception when unknown.
  const TTypeInfo& Type(std::string_view name) const;
  const TClassInfo& Class(std::string_view name) const;
  const TInterfaceInfo& Interface(std::string_view name) const;
  const TTypeInfo* Find(std::string_view name) const;

private:
  struct PendingClass {
    TClassInfo* Info;
    std::string Parent;
    std::vector<std::pair<TMemberInfo, std::string>> Members;  // with the type's name
  };
  struct PendingArray {
    TArrayInfo* Info;
    std::string ItemType;
  };
  struct PendingMethod {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Params;
    std::string Result;
  };
  struct PendingInterface {
    TInterfaceInfo* Info;
    std::vector<PendingMethod> Methods;
  };

  template <class T>
  T& Keep(std::unique_ptr<T> type);
  void ResolveClass(PendingClass& pending, std::map<TClassInfo*, int>& state);

  std::vector<std::unique_ptr<TTypeInfo>> types_;
  std::map<std::string, TTypeInfo*, std::less<>> byName_;
  std::vector<std::unique_ptr<TInterfaceInfo>> interfaces_;
  std::vector<PendingClass> pendingClasses_;
  std::vector<PendingArray> pendingArrays_;
  std::vector<PendingInterface> pendingInterfaces_;
};
