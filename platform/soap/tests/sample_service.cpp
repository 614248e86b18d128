/*
 * Declares a small set of contract types and one interface as constant tables, and turns them into
 * a ready service. The constructor feeds the tables to the type unit, binds the type names, and
 * then fills the two registries from the result. The marshalling tests compare exact XML, so row
 * order, flags and namespace keys here are part of their expected texts.
 */
#include "platform/soap/tests/sample_service.h"

namespace {

// The position of a value is its ordinal; the last one also puts a letter outside ASCII through
// the reader and writer.
constexpr std::string_view kCor[] = {"Azul", "Verde", "Poupança"};

constexpr TMemberDecl kItem[] = {
    {"Codigo", "Integer", xfOptional},
    {"Nome", "string", xfOptional | xfNillable},
};

// Row order is the order of the written elements. Obrigatorio and Referencia are the two rows
// without xfOptional, so a new record still writes them. The fourth column names the items of an
// array.
constexpr TMemberDecl kFicha[] = {
    {"Ativo", "Boolean", xfOptional},
    {"Cor", "Cor", xfOptional},
    {"Cores", "ArrayOfCor", xfOptional | xfNillable, "Cor"},
    {"Data", "TXSDateTime", xfOptional},
    {"Extra", "Variant", xfOptional | xfNillable},
    {"Itens", "ArrayOfItem", xfOptional | xfNillable, "Item"},
    {"Nomes", "ArrayOfstring", xfOptional | xfNillable, "string"},
    {"Numero", "Int64", xfOptional},
    {"Peso", "Double", xfOptional},
    {"Principal", "Item2", xfOptional | xfNillable},
    {"Solto", "string", xfOptional | xfUnqualified},
    {"Texto", "string", xfOptional | xfNillable},
    {"Valor", "TXSDecimal", xfOptional},
    {"Obrigatorio", "Integer", 0},
    {"Referencia", "Item2", xfNillable},
};

// A record that holds one of its own kind, as recursive contracts do.
constexpr TMemberDecl kNo[] = {
    {"Nome", "string", xfOptional},
    {"Filho", "No2", xfOptional | xfNillable},
};

constexpr TMemberDecl kLista[] = {
    {"Linhas", "ArrayOfItem", xfOptional | xfUnbounded},
};

constexpr TContractEnum kEnums[] = {{"Cor", "", "tipos", kCor}};
// Item2 is named here before its class is declared; names are bound later, in Resolve.
constexpr TContractArray kArrays[] = {
    {"ArrayOfItem", "", "itens", "Item2"},
    {"ArrayOfstring", "", "arrays", "string"},
    {"ArrayOfCor", "", "tipos", "Cor"},
};
// Lista2 leaves the second column empty, where the other rows name a second class such as Item for
// Item2.
constexpr TContractClass kClasses[] = {
    {"Item2", "Item", "Item", "itens", kItem},
    {"Ficha2", "Ficha", "Ficha", "tipos", kFicha},
    {"Lista2", "", "Lista", "tipos", kLista},
    {"No2", "No", "No", "tipos", kNo},
};

constexpr TParamDecl kRegistrarParams[] = {{"ficha", "Ficha2"}, {"quantidade", "Integer"}, {"nomes", "ArrayOfstring"}};
// The row holds a span over kRegistrarParams, not a copy, so that array has to stay alive as long
// as this table.
constexpr TMethodDecl kMethods[] = {{"Registrar", kRegistrarParams, "Item2"}, {"Arvore", {}, "No2"}};

// A key other than the first two gives the arrays namespace, so a mistyped key raises no error
// here.
std::string NamespaceOf(std::string_view key) {
  if (key == "tipos") return kSampleTypesNs;
  if (key == "itens") return kSampleItemsNs;
  return kSampleArraysNs;
}

}  // namespace

TSampleService::TSampleService() {
  const TContractTables tables{kEnums, kArrays, kClasses};
  DeclareContracts(Unit, tables);
  Unit.DeclareInterface("IExemplo", "{00000000-0000-0000-0000-000000000001}", kMethods);
  // Has to come before the registrations: until then the interface has no operations and the
  // classes no members.
  Unit.Resolve();

  const TInterfaceInfo& intf = Unit.Interface("IExemplo");
  Interfaces.RegisterInterface(intf, kSampleServiceNs, "utf-8");
  Interfaces.RegisterDefaultSOAPAction(intf, std::string(kSampleServiceNs) + "/IExemplo/%operationName%");
  Interfaces.RegisterInvokeOptions(intf, ioDocument);
  Interfaces.RegisterMethodInfo(intf, "Registrar", "", {"RegistrarResult"}, xfOptional | xfNillable);
  // There is no row for quantidade; ficha, nomes and the result have one.
  Interfaces.RegisterParamInfo(intf, "Registrar", "ficha", "", {kSampleTypesNs, ""}, xfNillable);
  Interfaces.RegisterParamInfo(intf, "Registrar", "nomes", "", {kSampleArraysNs, "string"}, xfNillable);
  Interfaces.RegisterParamInfo(intf, "Registrar", "RegistrarResult", "", {kSampleItemsNs, ""}, xfNillable);
  Interfaces.RegisterMethodInfo(intf, "Arvore", "", {"ArvoreResult"}, xfOptional | xfNillable);
  Interfaces.RegisterParamInfo(intf, "Arvore", "ArvoreResult", "", {kSampleTypesNs, ""}, xfNillable);
  RegisterContracts(Types, Unit, tables, NamespaceOf);
}
