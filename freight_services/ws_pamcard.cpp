/*
 * Declares a small request and reply contract by hand and registers it with document-style
 * invocation. The constant tables describe the types and the method; RegisterWS_PamCard then adds
 * the XML details by name, so its strings must match those in the tables. The type unit is built
 * on first use and shared by later registrations.
 */
#include "freight_services/ws_pamcard.h"

#include "platform/soap/contract_tables.h"

#include <mutex>

namespace {

constexpr std::string_view kInterfaceGuid = "{A6A849BF-5D18-B19D-674A-39B261FB9539}";
// Fills the namespace column of the rows below; the lookup passed to RegisterContracts ignores it.
constexpr std::string_view kNamespaceKey = "pamcard";

constexpr int kUnqualified = xfOptional | xfUnqualified;
// fields: the items are written one after the other inside the parent, no wrapping element
constexpr int kRepeated = xfOptional | xfUnbounded | xfNillable | xfUnqualified;

// A request with a context and two fieldTO items has three child elements: one context and two
// named fields.
constexpr TMemberDecl kRequestTO[] = {
    {"context", "string", kUnqualified},
    {"fields", "responseTO", kRepeated, "fields"},
};
constexpr TMemberDecl kFieldTO[] = {
    {"key", "string", kUnqualified},
    {"value", "string", kUnqualified},
};

// responseTO is an array type with fieldTO items; it serves both as the type of requestTO's fields
// and as the result of execute.
constexpr TContractArray kArrays[] = {{"responseTO", "", kNamespaceKey, "fieldTO"}};
// no element classes: the classes bear their XML names
constexpr TContractClass kClasses[] = {
    {"requestTO", "", "requestTO", kNamespaceKey, kRequestTO},
    {"fieldTO", "", "fieldTO", kNamespaceKey, kFieldTO},
};
constexpr TContractTables kTables{{}, kArrays, kClasses};

constexpr TParamDecl kExecute[] = {{"arg0", "requestTO"}};
// "execute" and "arg0" come back as plain strings in RegisterWS_PamCard; rename them in both
// places.
constexpr TMethodDecl kMethods[] = {{"execute", kExecute, "responseTO"}};

}  // namespace

const TTypeUnit& WS_PamCardTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    DeclareContracts(declared, kTables);
    declared.DeclareInterface("WSTransacional", std::string(kInterfaceGuid), kMethods);
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& WSTransacional() { return WS_PamCardTypes().Interface("WSTransacional"); }

void RegisterWS_PamCard(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  const TInterfaceInfo& intf = WSTransacional();
  const std::string ns(kPamCardNamespace);
  // The calls that follow add details to this interface, so it is registered first.
  interfaces.RegisterInterface(intf, ns, "", "", "");
  interfaces.RegisterDefaultSOAPAction(intf, "");
  interfaces.RegisterInvokeOptions(intf, ioDocument);
  interfaces.RegisterMethodInfo(intf, "execute", "", {"return"}, xfOptional | xfUnqualified);
  interfaces.RegisterParamInfo(intf, "execute", "arg0", "", {}, xfUnqualified);
  interfaces.RegisterParamInfo(intf, "execute", "return", "", {"", "fields"}, xfUnqualified);
  // Whatever key a row carries, the answer is ns, which puts the contracts in the same namespace
  // as the interface.
  RegisterContracts(types, WS_PamCardTypes(), kTables, [&ns](std::string_view) { return ns; });
}

void RegisterWS_PamCard() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterWS_PamCard(InvRegistry(), RemTypeRegistry()); });
}
