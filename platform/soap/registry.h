#pragma once
// The runtime's two registries, one of each per module (InvRegistry, RemTypeRegistry):
// what a client unit registers at load about its invokable interfaces and its remotable
// types, and what the marshaller reads back: namespaces, XML names, SOAP actions, return and
// parameter names, array item names and XML flags.
#include "platform/soap/remotable.h"
#include "platform/soap/type_info.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---- remotable types -----------------------------------------------------------------

struct TRemotableEntry {
  const TTypeInfo* Type = nullptr;
  std::string Namespace;
  std::string RegisteredName;
  std::string ExternalName;  // the XML name where it differs from the registered name
  bool IsScalar = false;

  const std::string& XmlName() const { return ExternalName.empty() ? RegisteredName : ExternalName; }
};

struct TPropOptions {
  std::string ExternalName;   // the member's element name where it differs from its own
  std::string ArrayItemName;  // the item element name of an array member
};

enum class TRegistrationKind { Class, Info, ExternalPropName };

struct TRegistrationStep {
  TRegistrationKind Kind;
  std::string TypeName;
  std::string PropName;  // ExternalPropName only
};

class TRemotableTypeRegistry {
public:
  // An empty registered name stands for the class's or type's own name. Registering a type
  // again replaces its entry.
  void RegisterXSClass(const TClassInfo& type, std::string ns, std::string registeredName = "",
                       std::string externalName = "", bool isScalar = false);
  void RegisterXSInfo(const TTypeInfo& type, std::string ns, std::string registeredName = "",
                      std::string externalName = "");
  void RegisterExternalPropName(const TClassInfo& type, std::string member, TPropOptions options);

  const TRemotableEntry* Find(const TTypeInfo& type) const;
  const TRemotableEntry* FindByName(std::string_view registeredName) const;
  // The first type registered under that XML name in that namespace (a type class before
  // its element class).
  const TRemotableEntry* FindByXml(std::string_view ns, std::string_view xmlName) const;
  // Options of a member, looked up in the class and then in its ancestors.
  const TPropOptions* PropOptions(const TClassInfo& type, std::string_view member) const;

  // Exception when the type was not registered.
  const TRemotableEntry& Entry(const TTypeInfo& type) const;
  // A new object of the class registered under that name; Exception when none.
  std::unique_ptr<TRemotable> CreateObject(std::string_view registeredName) const;

  // Every registration in the order made.
  const std::vector<TRegistrationStep>& Steps() const { return steps_; }
  size_t Count() const { return entries_.size(); }

private:
  void Add(TRemotableEntry entry, TRegistrationKind kind);

  std::vector<std::unique_ptr<TRemotableEntry>> entries_;
  std::map<const TTypeInfo*, TRemotableEntry*> byType_;
  std::map<std::string, TRemotableEntry*, std::less<>> byName_;
  std::map<std::pair<const TClassInfo*, std::string>, TPropOptions, std::less<>> props_;
  std::vector<TRegistrationStep> steps_;
};

// ---- invokable interfaces --------------------------------------------------------------

enum TInvokeOption : int {
  ioDocument = 1,  // document style: one element per parameter under the operation's element
  ioLiteral = 2,
  ioSOAP12 = 4,  // recorded; messages are SOAP 1.1
};

struct TMethodOptions {
  std::string ReturnName;  // the result element; "return" when empty
};

struct TParamOptions {
  std::string Namespace;      // namespace of the parameter's content (members, array items)
  std::string ArrayItemName;  // item element name of an array parameter
};

struct TRegisteredParam {
  std::string Name;
  std::string ExternalName;
  TParamOptions Options;
  int Flags = 0;
  const std::string& XmlName() const { return ExternalName.empty() ? Name : ExternalName; }
};

struct TRegisteredMethod {
  std::string Name;
  std::string ExternalName;
  TMethodOptions Options;
  int Flags = 0;
  std::vector<TRegisteredParam> Params;  // in registration order; the result element too

  const std::string& XmlName() const { return ExternalName.empty() ? Name : ExternalName; }
  std::string ReturnName() const { return Options.ReturnName.empty() ? "return" : Options.ReturnName; }
  const TRegisteredParam* Param(std::string_view name) const;
};

struct TRegisteredInterface {
  const TInterfaceInfo* Info = nullptr;
  std::string Namespace;
  std::string WSDLEncoding;
  std::string Documentation;
  std::string ExternalName;
  std::string DefaultSOAPAction;  // "%operationName%" stands for the operation's XML name
  int InvokeOptions = 0;
  std::vector<TRegisteredMethod> Methods;  // in registration order

  const TRegisteredMethod* Method(std::string_view name) const;
  std::string SOAPAction(std::string_view operation) const;
};

class TInvokableClassRegistry {
public:
  void RegisterInterface(const TInterfaceInfo& intf, std::string ns, std::string wsdlEncoding,
                         std::string documentation = "", std::string externalName = "");
  // The calls below raise Exception for an interface not registered, or an operation or
  // parameter the interface does not declare (a result element takes the return name).
  void RegisterDefaultSOAPAction(const TInterfaceInfo& intf, std::string action);
  void RegisterInvokeOptions(const TInterfaceInfo& intf, int options);
  void RegisterMethodInfo(const TInterfaceInfo& intf, std::string method, std::string externalName,
                          TMethodOptions options, int flags);
  void RegisterParamInfo(const TInterfaceInfo& intf, std::string method, std::string param, std::string externalName,
                         TParamOptions options, int flags);

  const TRegisteredInterface* Find(const TInterfaceInfo& intf) const;
  const TRegisteredInterface* FindByName(std::string_view name) const;
  const TRegisteredInterface& Entry(const TInterfaceInfo& intf) const;  // Exception when absent

private:
  TRegisteredInterface& Mutable(const TInterfaceInfo& intf);
  TRegisteredMethod& MutableMethod(const TInterfaceInfo& intf, const std::string& method);

  std::vector<std::unique_ptr<TRegisteredInterface>> interfaces_;
};

TInvokableClassRegistry& InvRegistry();
TRemotableTypeRegistry& RemTypeRegistry();
