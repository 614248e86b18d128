/*
 * Checks that RegisterWcfInterface fills a registry by convention: namespace, action and result
 * names come from the interface, and the rows add what differs for single parameters. The second
 * test gives it rows that do not follow the order of the operations and expects an exception.
 */
#include "platform/soap/wcf_service.h"

#include "platform/base/exceptions.h"
#include "platform/soap/tests/sample_service.h"

#include <gtest/gtest.h>

namespace {

// Turns a namespace key into a recognisable value, "tipos" into "urn:tipos", so a test can see
// which key was used.
std::string Resolve(std::string_view key) { return "urn:" + std::string(key); }

TEST(WcfService, InterfaceOperationsParametersAndResultsFollowTheConventions) {
  const TSampleService service;
  // A registry of its own, because the one inside the service already holds this interface with
  // other settings.
  TInvokableClassRegistry interfaces;
  constexpr TWcfParamInfo rows[] = {{"Registrar", "ficha", "tipos", "", xfNillable},
                                    {"Registrar", "nomes", "", "string", xfNillable | xfUnqualified}};
  RegisterWcfInterface(interfaces, service.Intf(), rows, "resultados", Resolve);

  const TRegisteredInterface& intf = interfaces.Entry(service.Intf());
  EXPECT_EQ(intf.Namespace, "http://tempuri.org/");
  EXPECT_EQ(intf.WSDLEncoding, "utf-8");
  EXPECT_EQ(intf.InvokeOptions, ioDocument);
  EXPECT_EQ(intf.SOAPAction("Arvore"), "http://tempuri.org/IExemplo/Arvore");
  ASSERT_EQ(intf.Methods.size(), 2u);
  for (const TRegisteredMethod& method : intf.Methods) {
    // No row describes a result: its name, flags and namespace come from the convention and the
    // "resultados" key.
    EXPECT_EQ(method.ReturnName(), method.Name + "Result");
    EXPECT_EQ(method.Flags, xfOptional | xfNillable);
    const TRegisteredParam* result = method.Param(method.Name + "Result");
    ASSERT_NE(result, nullptr) << method.Name;
    EXPECT_EQ(result->Options.Namespace, "urn:resultados");
    EXPECT_EQ(result->Flags, xfNillable);
  }
  const TRegisteredMethod& registrar = *intf.Method("Registrar");
  EXPECT_EQ(registrar.Param("ficha")->Options.Namespace, "urn:tipos");
  EXPECT_EQ(registrar.Param("nomes")->Options.Namespace, "");  // no key: the type's own
  EXPECT_EQ(registrar.Param("nomes")->Options.ArrayItemName, "string");
  EXPECT_EQ(registrar.Param("nomes")->Flags, xfNillable | xfUnqualified);
  EXPECT_EQ(registrar.Param("quantidade"), nullptr);
}

TEST(WcfService, ARowOutOfStepWithTheOperationsIsRefused) {
  const TSampleService service;
  // Registrar is declared before Arvore, so the first table is in the wrong order; the second
  // names an operation that does not exist.
  constexpr TWcfParamInfo outOfStep[] = {{"Arvore", "ArvoreResult", "", "", 0}, {"Registrar", "ficha", "tipos", "", 0}};
  constexpr TWcfParamInfo unknown[] = {{"Registrar", "ficha", "tipos", "", 0}, {"Apagar", "ficha", "", "", 0}};
  // Spans keep the number of rows, which plain arrays would lose by decaying to pointers in this
  // list.
  for (const auto rows : {std::span<const TWcfParamInfo>(outOfStep), std::span<const TWcfParamInfo>(unknown)}) {
    TInvokableClassRegistry interfaces;
    try {
      RegisterWcfInterface(interfaces, service.Intf(), rows, "resultados", Resolve);
      FAIL() << "expected Exception";
    } catch (const Exception& e) {
      // rfind with position 0 can match just at the start, so this tests the prefix and leaves the
      // rest of the message free.
      EXPECT_EQ(e.Message().rfind("Parâmetro registrado fora da ordem das operações: ", 0), 0u) << e.Message();
    }
  }
}

}  // namespace
