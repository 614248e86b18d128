#include "platform/soap/registry.h"

#include "platform/base/exceptions.h"
#include "platform/soap/remotable.h"

void TRemotableTypeRegistry::Add(TRemotableEntry entry, TRegistrationKind kind) {
  if (entry.RegisteredName.empty()) entry.RegisteredName = entry.Type->Name();
  steps_.push_back({kind, entry.RegisteredName, ""});
  if (auto found = byType_.find(entry.Type); found != byType_.end()) {
    byName_.erase(found->second->RegisteredName);
    *found->second = std::move(entry);
    byName_[found->second->RegisteredName] = found->second;
    return;
  }
  entries_.push_back(std::make_unique<TRemotableEntry>(std::move(entry)));
  TRemotableEntry* kept = entries_.back().get();
  byType_[kept->Type] = kept;
  byName_[kept->RegisteredName] = kept;
}

void TRemotableTypeRegistry::RegisterXSClass(const TClassInfo& type, std::string ns, std::string registeredName,
                                             std::string externalName, bool isScalar) {
  Add({&type, std::move(ns), std::move(registeredName), std::move(externalName), isScalar}, TRegistrationKind::Class);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TTypeInfo& type, std::string ns, std::string registeredName,
                                            std::string externalName) {
  Add({&type, std::move(ns), std::move(registeredName), std::move(externalName), false}, TRegistrationKind::Info);
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TClassInfo& type, std::string member,
                                                      TPropOptions options) {
  if (type.IndexOf(member) < 0) throw Exception("A classe " + type.Name() + " não tem o membro " + member);
  steps_.push_back({TRegistrationKind::ExternalPropName, type.Name(), member});
  props_[{&type, std::move(member)}] = std::move(options);
}

const TRemotableEntry* TRemotableTypeRegistry::Find(const TTypeInfo& type) const {
  const auto found = byType_.find(&type);
  return found == byType_.end() ? nullptr : found->second;
}

const TRemotableEntry* TRemotableTypeRegistry::FindByName(std::string_view registeredName) const {
  const auto found = byName_.find(registeredName);
  return found == byName_.end() ? nullptr : found->second;
}

const TRemotableEntry* TRemotableTypeRegistry::FindByXml(std::string_view ns, std::string_view xmlName) const {
  for (const auto& entry : entries_)
    if (entry->Namespace == ns && entry->XmlName() == xmlName) return entry.get();
  return nullptr;
}

const TPropOptions* TRemotableTypeRegistry::PropOptions(const TClassInfo& type, std::string_view member) const {
  for (const TClassInfo* c = &type; c; c = c->Parent()) {
    const auto found = props_.find(std::pair<const TClassInfo*, std::string>(c, std::string(member)));
    if (found != props_.end()) return &found->second;
  }
  return nullptr;
}

const TRemotableEntry& TRemotableTypeRegistry::Entry(const TTypeInfo& type) const {
  const TRemotableEntry* entry = Find(type);
  if (!entry) throw Exception("Tipo SOAP não registrado: " + type.Name());
  return *entry;
}

std::unique_ptr<TRemotable> TRemotableTypeRegistry::CreateObject(std::string_view registeredName) const {
  const TRemotableEntry* entry = FindByName(registeredName);
  if (!entry || entry->Type->Kind() != TTypeKind::Class)
    throw Exception("Classe SOAP não registrada: " + std::string(registeredName));
  return static_cast<const TClassInfo*>(entry->Type)->Create();
}

const TRegisteredParam* TRegisteredMethod::Param(std::string_view name) const {
  for (const auto& param : Params)
    if (param.Name == name) return &param;
  return nullptr;
}

const TRegisteredMethod* TRegisteredInterface::Method(std::string_view name) const {
  for (const auto& method : Methods)
    if (method.Name == name) return &method;
  return nullptr;
}

std::string TRegisteredInterface::SOAPAction(std::string_view operation) const {
  static constexpr std::string_view placeholder = "%operationName%";
  const TRegisteredMethod* method = Method(operation);
  const std::string name = method ? method->XmlName() : std::string(operation);
  std::string action = DefaultSOAPAction;
  for (auto at = action.find(placeholder); at != std::string::npos; at = action.find(placeholder, at + name.size()))
    action.replace(at, placeholder.size(), name);
  return action;
}

void TInvokableClassRegistry::RegisterInterface(const TInterfaceInfo& intf, std::string ns, std::string wsdlEncoding,
                                                std::string documentation, std::string externalName) {
  TRegisteredInterface* entry = nullptr;
  for (auto& existing : interfaces_)
    if (existing->Info == &intf) entry = existing.get();
  if (!entry) {
    interfaces_.push_back(std::make_unique<TRegisteredInterface>());
    entry = interfaces_.back().get();
    entry->Info = &intf;
  }
  entry->Namespace = std::move(ns);
  entry->WSDLEncoding = std::move(wsdlEncoding);
  entry->Documentation = std::move(documentation);
  entry->ExternalName = std::move(externalName);
}

TRegisteredInterface& TInvokableClassRegistry::Mutable(const TInterfaceInfo& intf) {
  for (auto& existing : interfaces_)
    if (existing->Info == &intf) return *existing;
  throw Exception("Interface SOAP não registrada: " + intf.Name());
}

TRegisteredMethod& TInvokableClassRegistry::MutableMethod(const TInterfaceInfo& intf, const std::string& method) {
  if (!intf.FindMethod(method)) throw Exception("A interface " + intf.Name() + " não tem a operação " + method);
  TRegisteredInterface& entry = Mutable(intf);
  for (auto& existing : entry.Methods)
    if (existing.Name == method) return existing;
  entry.Methods.push_back({method, "", {}, 0, {}});
  return entry.Methods.back();
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TInterfaceInfo& intf, std::string action) {
  Mutable(intf).DefaultSOAPAction = std::move(action);
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TInterfaceInfo& intf, int options) {
  Mutable(intf).InvokeOptions = options;
}

void TInvokableClassRegistry::RegisterMethodInfo(const TInterfaceInfo& intf, std::string method,
                                                 std::string externalName, TMethodOptions options, int flags) {
  TRegisteredMethod& entry = MutableMethod(intf, method);
  entry.ExternalName = std::move(externalName);
  entry.Options = std::move(options);
  entry.Flags = flags;
}

void TInvokableClassRegistry::RegisterParamInfo(const TInterfaceInfo& intf, std::string method, std::string param,
                                                std::string externalName, TParamOptions options, int flags) {
  TRegisteredMethod& entry = MutableMethod(intf, method);
  const TMethodInfo& info = *intf.FindMethod(method);
  bool declared = param == entry.ReturnName() && info.Result;
  for (const auto& p : info.Params) declared = declared || p.Name == param;
  if (!declared) throw Exception("A operação " + intf.Name() + "." + method + " não tem o parâmetro " + param);
  TRegisteredParam registered{param, std::move(externalName), std::move(options), flags};
  for (auto& existing : entry.Params)
    if (existing.Name == registered.Name) {
      existing = std::move(registered);
      return;
    }
  entry.Params.push_back(std::move(registered));
}

const TRegisteredInterface* TInvokableClassRegistry::Find(const TInterfaceInfo& intf) const {
  for (const auto& existing : interfaces_)
    if (existing->Info == &intf) return existing.get();
  return nullptr;
}

const TRegisteredInterface* TInvokableClassRegistry::FindByName(std::string_view name) const {
  for (const auto& existing : interfaces_)
    if (existing->Info->Name() == name) return existing.get();
  return nullptr;
}

const TRegisteredInterface& TInvokableClassRegistry::Entry(const TInterfaceInfo& intf) const {
  const TRegisteredInterface* entry = Find(intf);
  if (!entry) throw Exception("Interface SOAP não registrada: " + intf.Name());
  return *entry;
}

TInvokableClassRegistry& InvRegistry() {
  static TInvokableClassRegistry registry;
  return registry;
}

TRemotableTypeRegistry& RemTypeRegistry() {
  static TRemotableTypeRegistry registry;
  return registry;
}
