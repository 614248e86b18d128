// What the fiscal and freight-payment units register at load: interfaces, operations and
// parameters, types with their namespaces and XML names, array item names, enumeration
// values and member flags.
#include "freight_services/ws_cte.h"
#include "freight_services/ws_mdfe.h"
#include "freight_services/ws_nfe.h"
#include "freight_services/ws_pamcard.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Both this prefix and kContracts end in a slash because text is appended to them: kServiceNs +
// "INFe" + "/" + "EnvioNFeColeta" gives the SOAP action, and kContracts + "ZIZ.WebService" gives a
// type namespace. The array and message namespaces are complete values that are compared whole.
const std::string kServiceNs = "http://tempuri.org/";
const std::string kContracts = "http://schemas.datacontract.org/2004/07/";
const std::string kArraysNs = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
const std::string kMessageNs = "http://schemas.microsoft.com/Message";
const std::string kPamCardNs(kPamCardNamespace);

// One unit registered into registries of its own.
struct TUnit {
  using TRegister = void (*)(TInvokableClassRegistry&, TRemotableTypeRegistry&);
  // Only stores its arguments. The accessors arrive as function pointers and are not called here,
  // because the fixture's units are static objects that are constructed before any test runs. The
  // type tables and interface infos are first touched by SetUpTestSuite or a test body.
  TUnit(const char* name, const TTypeUnit& (*types)(), const TInterfaceInfo& (*intf)(), TRegister registerUnit)
      : Name(name), Types(types), Intf(intf), Register(registerUnit) {}

  // Used only to label traces and failure messages. No lookup depends on it, but the tables repeat
  // type names across units, so a failure without it would be ambiguous.
  const char* Name;
  const TTypeUnit& (*Types)();
  const TInterfaceInfo& (*Intf)();
  TRegister Register;
  // Each unit has a private pair of registries because registered names are only meaningful inside
  // one unit: "Empresa2" is expected in Dominio.ObjetosDeValor for nfe but in
  // Dominio.ObjetosDeValor.Embarcador.Pessoas for mdfe. It also makes the step order and the exact
  // counts checked below belong to a single unit.
  TInvokableClassRegistry Interfaces;
  TRemotableTypeRegistry Registry;

  const TRegisteredInterface& Entry() const { return Interfaces.Entry(Intf()); }
  // Null covers two cases, an operation that is not registered and a parameter without an entry of
  // its own. Rows that expect an entry assert on the pointer before reading it. The rows that
  // expect null, for parameters left at the defaults, therefore depend on the operation name being
  // spelled exactly.
  const TRegisteredParam* Param(std::string_view op, std::string_view param) const {
    const TRegisteredMethod* method = Entry().Method(op);
    return method ? method->Param(param) : nullptr;
  }
  // Looks up by registered name, not XML name, so "NotaFiscal4" works and the suffix matters. A
  // missing entry throws instead of returning null, which lets callers chain on the reference.
  // GoogleTest reports the exception as a failure of the running test, with the unit and type name
  // in its text.
  const TRemotableEntry& Type(std::string_view name) const {
    const TRemotableEntry* entry = Registry.FindByName(name);
    if (!entry) throw std::runtime_error(std::string(Name) + ": not registered: " + std::string(name));
    return *entry;
  }
  // Reads the unit's type table, not its registry, so it describes the declared member even where
  // nothing was registered for it. IndexOf signals an unknown member with a negative index, which
  // has to be caught before it is converted to the unsigned argument of at().
  const TMemberInfo& Member(std::string_view cls, std::string_view member) const {
    const auto& info = Types().Class(cls);
    const int index = info.IndexOf(member);
    if (index < 0) throw std::runtime_error(std::string(cls) + " has no " + std::string(member));
    return info.Members().at(index);
  }
};

// The four units are filled once and then shared by the tests of this suite, which only look
// things up. A test that registered something more would change the counts and step lists seen by
// the others, so registration experiments belong in a separate suite with registries of their own.
class FiscalRegistration : public ::testing::Test {
protected:
  // Runs once before the first test of the suite. Doing this in SetUp would register into the same
  // static registries again for every test, while the tests below expect each type name once and
  // exact step counts.
  static void SetUpTestSuite() {
    for (TUnit* unit : {&nfe, &cte, &mdfe, &pamcard}) unit->Register(unit->Interfaces, unit->Registry);
  }
  static inline TUnit nfe{"WSNFe", WSNFeTypes, INFe, RegisterWSNFe};
  static inline TUnit cte{"WSCTe", WSCTeTypes, ICTe, RegisterWSCTe};
  static inline TUnit mdfe{"WSMDFe", WSMDFeTypes, IMDFe, RegisterWSMDFe};
  static inline TUnit pamcard{"WS_PamCard", WS_PamCardTypes, WSTransacional, RegisterWS_PamCard};
};

// Covers the three units that share one set of conventions; pamcard differs in nearly every one of
// these values and has its own test. The registeredParams column counts only parameters that have
// an entry and leaves out the result entry that each operation also carries.
TEST_F(FiscalRegistration, PlatformInterfacesWithNamespaceEncodingStyleSoapActionAndResults) {
  const struct {
    TUnit* unit;
    const char* guid;
    size_t operations, registeredParams;
    const char* first;
    const char* last;
  } cases[] = {
      {&nfe, "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", 34, 48, "BuscarNotasFiscaisVinculadas", "VincularNotaFiscal"},
      {&cte, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", 42, 68, "BuscarAverbacaoCTes", "EnviarCTe"},
      {&mdfe, "{5C66A51F-2581-396D-29FE-2EF0CA825275}", 11, 17, "BuscarMDFes", "AtualizarSituacaoMDFeAquaviario"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit->Name);
    const auto& intf = c.unit->Entry();
    const std::string name = intf.Info->Name();
    EXPECT_EQ(intf.Info->Guid(), c.guid);
    EXPECT_EQ(intf.Namespace, kServiceNs);
    EXPECT_EQ(intf.WSDLEncoding, "utf-8");
    EXPECT_EQ(intf.InvokeOptions, ioDocument);
    EXPECT_EQ(intf.ExternalName, "");
    // Has to be an assertion that ends the test, since front() and back() on an empty list are
    // undefined. The first and last names then pin both ends of the list, and the loop below
    // compares everything between with the interface info.
    ASSERT_EQ(intf.Methods.size(), c.operations);
    EXPECT_EQ(intf.Methods.front().Name, c.first);
    EXPECT_EQ(intf.Methods.back().Name, c.last);
    size_t params = 0;
    for (size_t i = 0; i < intf.Methods.size(); ++i) {
      const auto& method = intf.Methods[i];
      EXPECT_EQ(method.Name, intf.Info->Methods()[i].Name);  // slot order
      EXPECT_EQ(intf.SOAPAction(method.Name), kServiceNs + name + "/" + method.Name);
      EXPECT_EQ(method.ReturnName(), method.Name + "Result");
      EXPECT_EQ(method.Flags, xfOptional | xfNillable);
      // Relies on every operation having at least its result entry, placed after the parameters.
      // An operation with no entries would make back() undefined and the unsigned size() - 1 below
      // wrap around.
      const TRegisteredParam& result = method.Params.back();  // registered last
      EXPECT_EQ(result.Name, method.Name + "Result");
      EXPECT_EQ(result.Options.Namespace, kContracts + "ZIZ.WebService");
      EXPECT_EQ(result.Flags, xfNillable);
      // Subtracts the result entry. For nfe, 34 operations with 48 registered parameters means 82
      // entries in total, of which 34 are results.
      params += method.Params.size() - 1;
    }
    EXPECT_EQ(params, c.registeredParams);
  }
  // The loop takes the interface name from the same info that the registration uses, so it would
  // follow a wrong name. Writing "INFe" out here fixes the real text once.
  EXPECT_EQ(nfe.Entry().SOAPAction("EnvioNFeColeta"), kServiceNs + "INFe/EnvioNFeColeta");
}

// Pins the points where this unit departs from the other three: empty encoding and SOAP action, a
// result called "return" instead of the operation name plus "Result", and unqualified elements.
// Copying the platform settings into this unit would fail here first.
TEST_F(FiscalRegistration, FreightPaymentInterfaceFollowsTheProvidersConventions) {
  const auto& intf = pamcard.Entry();
  EXPECT_EQ(intf.Info->Guid(), "{A6A849BF-5D18-B19D-674A-39B261FB9539}");
  EXPECT_EQ(intf.Namespace, kPamCardNs);
  EXPECT_EQ(intf.WSDLEncoding, "");
  EXPECT_EQ(intf.InvokeOptions, ioDocument);
  EXPECT_EQ(intf.SOAPAction("execute"), "");
  ASSERT_EQ(intf.Methods.size(), 1u);
  const TRegisteredMethod& execute = intf.Methods.front();
  EXPECT_EQ(execute.ReturnName(), "return");
  EXPECT_EQ(execute.Flags, xfOptional | xfUnqualified);
  // Both entries are indexed directly below, so the size must be certain first. arg0 comes first
  // and the result last, the same order as in the other units.
  ASSERT_EQ(execute.Params.size(), 2u);
  EXPECT_EQ(execute.Params[0].Name, "arg0");
  EXPECT_EQ(execute.Params[0].Flags, xfUnqualified);
  EXPECT_EQ(execute.Params[0].Options.Namespace, "");
  EXPECT_EQ(execute.Params[1].Name, "return");
  EXPECT_EQ(execute.Params[1].Flags, xfUnqualified);
  EXPECT_EQ(execute.Params[1].Options.ArrayItemName, "fields");

  std::vector<std::string> steps;
  // Flattens the registration log into readable text. A step with an empty PropName registers a
  // type and is shown by its name; a step with a PropName attaches an item name to a member and is
  // shown as "requestTO.fields".
  for (const auto& step : pamcard.Registry.Steps())
    steps.push_back(step.PropName.empty() ? step.TypeName : step.TypeName + "." + step.PropName);
  // Comparing the whole list fixes order and completeness together. Four steps give only three
  // registered types, because requestTO.fields names array items and adds no type. Despite its
  // name, responseTO is the array type whose items are fieldTO.
  EXPECT_EQ(steps, (std::vector<std::string>{"responseTO", "requestTO", "requestTO.fields", "fieldTO"}));
}

// Each row pins what one parameter's entry must hold. The namespace is that of the parameter's
// type, so two parameters about the same thing can differ: notasFiscais of
// InformarDadosContabeisNotaFiscal expects the Embarcador.NFe namespace, notaFiscal of
// RemoverNotaFiscal the WebService.Carga one. An item name appears only on list parameters, such
// as "string" for listaLacres. Flags of 0 mean registered but not nillable, as for arquivo and
// tipoDocumentoRetorno.
TEST_F(FiscalRegistration, ParameterOptionsFollowTheirTypes) {
  const std::string carga = kContracts + "Dominio.ObjetosDeValor.WebService.Carga";
  const std::string nfeNs = kContracts + "Dominio.ObjetosDeValor.Embarcador.NFe";
  const std::string cteNs = kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe";
  const std::string enums = kContracts + "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
  const struct {
    TUnit* unit;
    const char* op;
    const char* param;
    std::string ns;
    const char* itemName;
    int flags;
  } cases[] = {
      {&nfe, "EnviarImagemCanhoto", "dataEntregaNotaCliente", "", "", xfNillable},
      {&nfe, "EnviarImagemCanhoto", "chaveNFe", "", "", xfNillable},
      {&nfe, "EnvioNFeColeta", "listaLacres", kArraysNs, "string", xfNillable},
      {&nfe, "IntegrarNotasFiscais", "TokensXMLNotasFiscais", nfeNs, "TokenNF", xfNillable},
      {&nfe, "VincularNotaFiscal", "listaNotasFiscaisChaves", nfeNs, "NotaFiscalChave", xfNillable},
      {&nfe, "InformarDadosContabeisNotaFiscal", "notasFiscais", nfeNs, "NotaFiscal", xfNillable},
      {&nfe, "RemoverNotaFiscal", "notaFiscal", carga, "", xfNillable},
      {&nfe, "IntegrarNotaFiscalPorPedido", "Pedido", carga, "", xfNillable},
      {&nfe, "IntegrarNotasFiscaisComAverbacaoeValePedagio", "Averbacao",
       kContracts + "Dominio.ObjetosDeValor.Embarcador.Carga", "", xfNillable},
      {&nfe, "IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", kContracts + "Dominio.ObjetosDeValor.MDFe",
       "", xfNillable},
      {&nfe, "EnviarDigitalizacaoCanhoto", "canhotoIntegracao", nfeNs, "", xfNillable},
      {&nfe, "EnviarArquivoXMLNFe", "arquivo", kMessageNs, "", 0},
      {&cte, "BuscarCTes", "protocolo", carga, "", xfNillable},
      {&cte, "BuscarCTes", "tipoDocumentoRetorno", enums, "", 0},
      {&cte, "IntegrarDadosCTesAnteriores", "Ctes", cteNs, "CTe", xfNillable},
      {&cte, "IntegrarCTesAnteriores", "TokensXMLCtes", cteNs, "TokenCte", xfNillable},
      {&cte, "VerificarSituacaoCTe", "chavesCTe", kArraysNs, "string", xfNillable},
      {&cte, "RetornarIntegracaoPagamento", "retornoIntegracaoPagamento",
       kContracts + "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "", xfNillable},
      {&cte, "GerarCCe", "camposCCe", kContracts + "Dominio.ObjetosDeValor.WebService.CTe", "", xfNillable},
      {&cte, "EnviarDadosAverbacao", "dadosAverbacao", cteNs, "", xfNillable},
      {&cte, "EnviarArquivoXMLCTe", "arquivo", kMessageNs, "", 0},
      {&mdfe, "AtualizarSituacaoMDFeAquaviario", "statusMDFe", kContracts + "Dominio.Enumeradores", "", 0},
      {&mdfe, "AtualizarSituacaoMDFeAquaviario", "motivo", "", "", xfNillable},
      {&mdfe, "BuscarMDFesPorPeriodo", "tipoDocumentoRetorno", enums, "", 0},
      {&mdfe, "SolicitarEmissaoMDFe", "mdfeManual", kContracts + "Dominio.ObjetosDeValor.WebService.MDFe", "",
       xfNillable},
  };
  for (const auto& c : cases) {
    const TRegisteredParam* param = c.unit->Param(c.op, c.param);
    // Ends the test at the first missing entry because the next lines dereference the pointer. The
    // checks after it are non-fatal, so one run can show several wrong values.
    ASSERT_TRUE(param) << c.op << "." << c.param;
    EXPECT_EQ(param->Options.Namespace, c.ns) << c.param;
    EXPECT_EQ(param->Options.ArrayItemName, c.itemName) << c.param;
    EXPECT_EQ(param->Flags, c.flags) << c.param;
    EXPECT_EQ(param->ExternalName, "") << c.param;
  }
  // integers, decimals and MDF-e's event date keep the runtime's defaults
  for (auto [unit, op, param] : {std::tuple{&nfe, "EnvioNFeColeta", "taraContainer"},
                                 {&nfe, "BuscarNotasFiscaisVinculadas", "inicio"},
                                 {&cte, "QuitarTituloCTe", "valorAcrescimo"},
                                 {&cte, "GerarCCe", "protocoloCTe"},
                                 {&mdfe, "AtualizarSituacaoMDFeAquaviario", "dataEvento"}})
    EXPECT_EQ(unit->Param(op, param), nullptr) << op << "." << param;
}

// Replays each unit's registration log as a small state machine. A type class opens a pair, item
// names may follow for that class, and its element class closes the pair. Array and enumeration
// steps are only counted and leave the open pair alone. The pamcard unit is left out because its
// classes have no element classes.
TEST_F(FiscalRegistration, EveryUnitRegistersItsClassPairsArraysEnumerationsAndItemNames) {
  const struct {
    TUnit* unit;
    size_t classes, arrays, enums, itemNames;
  } cases[] = {{&nfe, 87, 29, 50, 32}, {&cte, 119, 48, 62, 53}, {&mdfe, 47, 16, 32, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit->Name);
    size_t classes = 0, elements = 0, arrays = 0, enums = 0, itemNames = 0;
    // Name of the type class whose pair is still open, empty when none is. Item names and element
    // classes are both checked against it, which is what enforces their place in the order.
    std::string lastClass;
    std::set<std::string> seen;
    for (const auto& step : c.unit->Registry.Steps()) {
      // Handled before the duplicate check because it repeats the name of a class that has already
      // been seen. For example, an item name for CTe4 is accepted after CTe4 and before its
      // element class CTe2; once CTe2 has closed the pair, lastClass is empty and the comparison
      // fails.
      if (step.Kind == TRegistrationKind::ExternalPropName) {
        ++itemNames;
        EXPECT_EQ(step.TypeName, lastClass) << "item name of " << step.TypeName << "." << step.PropName;
        continue;
      }
      // insert().second is false when the name is already in the set, so a type registered twice
      // is reported even if the totals happen to match.
      EXPECT_TRUE(seen.insert(step.TypeName).second) << step.TypeName << " registered twice";
      const TRemotableEntry& entry = c.unit->Type(step.TypeName);
      switch (entry.Type->Kind()) {
        case TTypeKind::Class: {
          const auto& info = static_cast<const TClassInfo&>(*entry.Type);
          // A class without a parent is a type class and one with a parent is an element class; no
          // naming rule is used. The continue moves on to the next step of the outer loop and
          // leaves lastClass set, so the pair stays open.
          if (!info.Parent()) {
            ++classes;
            lastClass = step.TypeName;
            continue;
          }
          ++elements;
          // the element class follows its type class under the same XML name and namespace
          ASSERT_EQ(info.Parent()->Name(), lastClass) << step.TypeName;
          const TRemotableEntry& type = c.unit->Type(lastClass);
          EXPECT_EQ(entry.XmlName(), type.XmlName()) << step.TypeName;
          EXPECT_EQ(entry.Namespace, type.Namespace) << step.TypeName;
          // Both classes of a pair share one XML name and namespace, so this lookup has two
          // candidates. It must give the type class, which depends on that class being registered
          // first.
          EXPECT_EQ(c.unit->Registry.FindByXml(type.Namespace, type.XmlName())->RegisteredName, lastClass);
          // Closes the pair. A second element class for the same parent, or a late item name,
          // would now be compared with an empty string and fail.
          lastClass.clear();
          break;
        }
        case TTypeKind::Array: ++arrays; break;
        case TTypeKind::Enumeration: ++enums; break;
        // Any kind not handled above is allowed for StreamBody alone. A new kind of type in a unit
        // fails here until it gets a case and a counter.
        default: EXPECT_EQ(step.TypeName, "StreamBody");
      }
    }
    EXPECT_EQ(classes, c.classes);
    // Compared with the class count on purpose: each type class needs exactly one element class.
    // If one were left out, the next type class would simply overwrite lastClass, and only this
    // total would show it. For nfe, 87 pairs make 174 class steps.
    EXPECT_EQ(elements, c.classes);
    EXPECT_EQ(arrays, c.arrays);
    EXPECT_EQ(enums, c.enums);
    EXPECT_EQ(itemNames, c.itemNames);
    EXPECT_EQ(c.unit->Type("StreamBody").Namespace, kMessageNs);
  }
}

// Walks from every registered class and every operation to the types they refer to, so that adding
// a member or parameter of a new type without registering that type is caught. Unlike the tables
// in the other tests, it needs no new row when a contract grows.
TEST_F(FiscalRegistration, EveryTypeAMemberParameterOrResultUsesIsRegistered) {
  for (TUnit* unit : {&nfe, &cte, &mdfe, &pamcard}) {
    SCOPED_TRACE(unit->Name);
    // The kinds listed are treated as built in and need no entry. Everything else, including
    // enumerations and arrays, must be in this unit's registry, and it is looked up by type info
    // and not by name.
    const auto registered = [unit](const TTypeInfo& type) {
      switch (type.Kind()) {
        case TTypeKind::String:
        case TTypeKind::Integer:
        case TTypeKind::Int64:
        case TTypeKind::Double:
        case TTypeKind::Boolean:
        case TTypeKind::DateTime:
        case TTypeKind::Decimal: return true;
        default: return unit->Registry.Find(type) != nullptr;
      }
    };
    for (const auto& step : unit->Registry.Steps()) {
      // Skips arrays and enumerations, which have no members to walk, and item-name steps, which
      // would visit their class again.
      if (step.Kind != TRegistrationKind::Class) continue;
      for (const auto& member : unit->Types().Class(step.TypeName).Members()) {
        EXPECT_TRUE(registered(*member.Type)) << step.TypeName << "." << member.Name;
        if (member.Type->Kind() == TTypeKind::Array) {
          const auto& item = static_cast<const TArrayInfo&>(*member.Type).ItemType();
          EXPECT_TRUE(registered(item)) << step.TypeName << "." << member.Name;
          const TPropOptions* props = unit->Registry.PropOptions(unit->Types().Class(step.TypeName), member.Name);
          // Every array member needs options, since they carry the name of its item elements. The
          // assertion is fatal because props is dereferenced just below.
          ASSERT_TRUE(props) << step.TypeName << "." << member.Name;
          // on the platform the item element is named after the item's XML name
          const TRemotableEntry* itemEntry = unit->Registry.Find(item);
          // Items such as string have no registry entry and so no XML name to compare; the table
          // of item names covers examples of them. The pamcard unit is exempt because its items
          // are called "fields" while their type's XML name is fieldTO. In the other units an item
          // of type NotaFiscal3 must be named "NotaFiscal".
          if (itemEntry && unit != &pamcard) {
            EXPECT_EQ(props->ArrayItemName, itemEntry->XmlName()) << step.TypeName << "." << member.Name;
          }
        }
      }
    }
    // Goes through the interface info instead of the registered entries, because parameters that
    // keep the defaults have no entry and would be missed.
    for (const auto& method : unit->Intf().Methods()) {
      EXPECT_TRUE(registered(*method.Result)) << method.Name;
      for (const auto& param : method.Params) EXPECT_TRUE(registered(*param.Type)) << method.Name << "." << param.Name;
    }
  }
}

// The numeric suffix only keeps registered names unique within a unit and says nothing about the
// contract behind it. Empresa3 belongs to the Embarcador.Pessoas namespace in nfe but to plain
// Dominio.ObjetosDeValor in mdfe, and Empresa4 is the other way round. Rows must therefore be
// checked against their own unit and never copied from one to another.
TEST_F(FiscalRegistration, TypesAreFoundWithTheirNamespaceAndXmlName) {
  const struct {
    TUnit* unit;
    const char* name;
    std::string ns;
    const char* xmlName;
  } cases[] = {
      {&nfe, "NotaFiscal4", kContracts + "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
      {&nfe, "NotaFiscal2", kContracts + "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
      {&nfe, "NotaFiscal3", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
      {&nfe, "NotaFiscal", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
      {&nfe, "ArrayOfNotaFiscal", kContracts + "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal"},
      {&nfe, "ArrayOfNotaFiscal2", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal"},
      {&nfe, "Empresa3", kContracts + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
      {&nfe, "Empresa4", kContracts + "Dominio.ObjetosDeValor", "Empresa"},
      {&nfe, "Empresa2", kContracts + "Dominio.ObjetosDeValor", "Empresa"},
      {&nfe, "Protocolos4", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
      {&nfe, "RetornoOfint2", kContracts + "ZIZ.WebService", "RetornoOfint"},
      {&nfe, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", kContracts + "ZIZ.WebService",
       "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
      {&nfe, "PaginacaoOfDadosNotaFiscalgj5B5PAD", kContracts + "ZIZ.WebService", "PaginacaoOfDadosNotaFiscalgj5B5PAD"},
      {&nfe, "ArrayOfstring", kArraysNs, "ArrayOfstring"},
      {&nfe, "UnidadeMedida", kContracts + "Dominio.Enumeradores", "UnidadeMedida"},
      {&nfe, "OrgaoEmissorRG", kContracts + "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG"},
      {&cte, "CTe3", kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe"},
      {&cte, "CTe4", kContracts + "Dominio.ObjetosDeValor.WebService.CTe", "CTe"},
      {&cte, "CTe2", kContracts + "Dominio.ObjetosDeValor.WebService.CTe", "CTe"},
      {&cte, "ArrayOfCTe", kContracts + "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe"},
      {&cte, "ArrayOfCTe2", kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe"},
      {&cte, "CTeComplementar3", kContracts + "Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar"},
      {&cte, "CTeComplementar4", kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar"},
      {&cte, "Observacao4", kContracts + "Dominio.ObjetosDeValor.CTe", "Observacao"},
      {&cte, "ArrayOfObservacao2", kContracts + "Dominio.ObjetosDeValor.CTe", "ArrayOfObservacao"},
      {&cte, "Motorista3", kContracts + "Dominio.ObjetosDeValor", "Motorista"},
      {&cte, "Motorista4", kContracts + "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
      {&cte, "Motorista2", kContracts + "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
      {&cte, "ArrayOfMotorista2", kContracts + "Dominio.ObjetosDeValor", "ArrayOfMotorista"},
      {&cte, "CentroResultado3", kContracts + "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil",
       "CentroResultado"},
      {&cte, "CentroResultado4", kContracts + "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado"},
      {&cte, "UnidadeMedida2", kContracts + "Dominio.Enumeradores", "UnidadeMedida"},
      {&cte, "UnidadeMedida3", kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida"},
      {&cte, "Protocolos2", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
      {&cte, "PaginacaoOfint2", kContracts + "ZIZ.WebService", "PaginacaoOfint"},
      {&cte, "ArrayOfint", kArraysNs, "ArrayOfint"},
      {&cte, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", kContracts + "ZIZ.WebService",
       "RetornoOfArrayOfDadosAverbacao_S2VakUsz"},
      {&cte, "Pedido2", kContracts + "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido"},
      {&mdfe, "Empresa4", kContracts + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
      {&mdfe, "Empresa2", kContracts + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
      {&mdfe, "Empresa3", kContracts + "Dominio.ObjetosDeValor", "Empresa"},
      {&mdfe, "Empresa", kContracts + "Dominio.ObjetosDeValor", "Empresa"},
      {&mdfe, "ArrayOfMDFe", kContracts + "Dominio.ObjetosDeValor.WebService.MDFe", "ArrayOfMDFe"},
      {&mdfe, "ArrayOfValePedagio", kContracts + "Dominio.ObjetosDeValor.MDFe", "ArrayOfValePedagio"},
      {&mdfe, "ArrayOfTerminalPorto", kContracts + "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTerminalPorto"},
      {&mdfe, "RetornoOfStatusMDFeCgwIm_SdB2", kContracts + "ZIZ.WebService", "RetornoOfStatusMDFeCgwIm_SdB"},
      {&mdfe, "ProtocoloMDFeManual2", kContracts + "Dominio.ObjetosDeValor.WebService.MDFe", "ProtocoloMDFeManual"},
      {&mdfe, "TipoDocumentoRetorno", kContracts + "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
       "TipoDocumentoRetorno"},
      {&pamcard, "requestTO", kPamCardNs, "requestTO"},
      {&pamcard, "fieldTO", kPamCardNs, "fieldTO"},
      {&pamcard, "responseTO", kPamCardNs, "responseTO"},
  };
  for (const auto& c : cases) {
    const TRemotableEntry& entry = c.unit->Type(c.name);
    EXPECT_EQ(entry.Namespace, c.ns) << c.unit->Name << " " << c.name;
    EXPECT_EQ(entry.XmlName(), c.xmlName) << c.unit->Name << " " << c.name;
    // Holds for enumerations as well as classes and arrays, since the table includes names such as
    // UnidadeMedida and TipoDocumentoRetorno.
    EXPECT_FALSE(entry.IsScalar) << c.name;
  }
  // external names only where the XML name differs from the registered name
  EXPECT_EQ(cte.Type("CTe3").ExternalName, "CTe");
  // ArrayOfCTe already equals its XML name, so ExternalName stays empty while XmlName() still
  // gives "ArrayOfCTe". The next two lines show the same for an enumeration: cte registers it as
  // UnidadeMedida2 and needs the external name, nfe registers it as UnidadeMedida and does not.
  EXPECT_EQ(cte.Type("ArrayOfCTe").ExternalName, "");
  EXPECT_EQ(cte.Type("UnidadeMedida2").ExternalName, "UnidadeMedida");
  EXPECT_EQ(nfe.Type("UnidadeMedida").ExternalName, "");
  // the namespace tells same-named types apart; a type class comes before its element class
  EXPECT_EQ(cte.Registry.FindByXml(kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe")->RegisteredName,
            "CTe3");
  // The same XML name "CTe" gives CTe3 in the Embarcador.CTe namespace and CTe4 in this one. The
  // element class CTe2 also matches this pair of values but comes later in the registration order.
  EXPECT_EQ(cte.Registry.FindByXml(kContracts + "Dominio.ObjetosDeValor.WebService.CTe", "CTe")->RegisteredName,
            "CTe4");
  EXPECT_EQ(cte.Registry.FindByXml(kContracts + "Dominio.Enumeradores", "UnidadeMedida")->RegisteredName,
            "UnidadeMedida2");
  EXPECT_EQ(
      mdfe.Registry.FindByXml(kContracts + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa")->RegisteredName,
      "Empresa4");
  // the freight-payment classes have no element classes
  EXPECT_EQ(pamcard.Registry.Count(), 3u);
}

// Ties three things together for each member: the item element name, the array type and the item
// type. The suffixes matter, because one item name can stand for different types: "Motorista"
// items are Motorista4 in the cte Veiculo2 but Motorista3 in ModalRodoviario2.
TEST_F(FiscalRegistration, ArrayItemNamesAndTheItemTypesBehindThem) {
  const struct {
    TUnit* unit;
    const char* cls;
    const char* member;
    const char* itemName;
    const char* arrayType;
    const char* itemType;
  } cases[] = {
      {&nfe, "Pedido2", "NotasFiscais", "NotaFiscal", "ArrayOfNotaFiscal2", "NotaFiscal3"},
      {&nfe, "Pedido2", "CNPJsDestinatariosNaoAutorizados", "string", "ArrayOfstring", "string"},
      {&nfe, "NotaFiscal4", "Containeres", "Container", "ArrayOfContainer", "Container2"},
      {&nfe, "PaginacaoOfNotaFiscal6G1AQy_Sx2", "Itens", "NotaFiscal", "ArrayOfNotaFiscal", "NotaFiscal4"},
      {&nfe, "Veiculo2", "Reboques", "Veiculo", "ArrayOfVeiculo", "Veiculo2"},
      {&nfe, "Veiculo2", "Motoristas", "Motorista", "ArrayOfMotorista", "Motorista2"},
      {&cte, "Veiculo2", "Motoristas", "Motorista", "ArrayOfMotorista", "Motorista4"},
      {&cte, "ModalRodoviario2", "Motoristas", "Motorista", "ArrayOfMotorista2", "Motorista3"},
      {&cte, "CCe2", "CampoCCe", "CampoCCe", "ArrayOfCampoCCe", "CampoCCe2"},
      {&cte, "FaturasCTe2", "Faturas", "Faturas", "ArrayOfFaturas", "Faturas2"},
      {&cte, "CTe4", "ProtocolosDePedidos", "int", "ArrayOfint", "Integer"},
      {&cte, "CTe4", "ObservacoesContribuinte", "Observacao", "ArrayOfObservacao2", "Observacao4"},
      {&cte, "CTe3", "ObservacoesFisco", "Observacao", "ArrayOfObservacao", "Observacao3"},
      {&cte, "DadosCTes2", "ListaCte", "CTe", "ArrayOfCTe2", "CTe3"},
      {&cte, "PaginacaoOfCTepIzbOyUQ2", "Itens", "CTe", "ArrayOfCTe", "CTe4"},
      {&cte, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "Objeto", "SituacaoCTe", "ArrayOfSituacaoCTe", "SituacaoCTe2"},
      {&mdfe, "MDFe2", "ChavesDeCTe", "string", "ArrayOfstring", "string"},
      {&mdfe, "MDFeManual2", "ListaValePedagio", "ValePedagio", "ArrayOfValePedagio", "ValePedagio2"},
      {&mdfe, "MDFeAquaviario2", "TerminaisOrigem", "TerminalPorto", "ArrayOfTerminalPorto", "TerminalPorto2"},
      {&pamcard, "requestTO", "fields", "fields", "responseTO", "fieldTO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit->Name) + " " + c.cls + "." + c.member);
    // Item names are registered per class and member, so the lookup needs both. Null means no
    // options were found, which has to end the test before the name is read.
    const TPropOptions* options = c.unit->Registry.PropOptions(c.unit->Types().Class(c.cls), c.member);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->ArrayItemName, c.itemName);
    // The cast to TArrayInfo further down is unchecked, so a row may only name a member whose type
    // is an array. The item's type name can also differ from its element name: ProtocolosDePedidos
    // has "int" elements of type Integer.
    const TTypeInfo& type = *c.unit->Member(c.cls, c.member).Type;
    EXPECT_EQ(type.Name(), c.arrayType);
    EXPECT_EQ(static_cast<const TArrayInfo&>(type).ItemType().Name(), c.itemType);
  }
  // the element class finds the names registered for its type class
  EXPECT_EQ(cte.Registry.PropOptions(cte.Types().Class("CTe2"), "Motoristas")->ArrayItemName, "Motorista");
  // A member with no registered options gives null and not an empty record, so callers have to
  // test the pointer.
  EXPECT_EQ(cte.Registry.PropOptions(cte.Types().Class("CTe4"), "Chave"), nullptr);
  // the freight-payment result is the same array, its items named "fields" too
  const TRegisteredParam* result = pamcard.Param("execute", "return");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Options.ArrayItemName, "fields");
}

TEST_F(FiscalRegistration, EnumerationValuesAreTheWireNamesInOrder) {
  // The explicit return type matters: without it the lambda would deduce a plain TEnumInfo and
  // copy it at every call. The cast is unchecked, so the name passed in must be that of an
  // enumeration.
  const auto values = [](TUnit& unit, std::string_view name) -> const TEnumInfo& {
    return static_cast<const TEnumInfo&>(unit.Types().Type(name));
  };
  // Ordinals start at 0, so 16 values with Im99 at 15 puts it last. Inserting a value anywhere
  // before it would shift the ordinal and fail.
  EXPECT_EQ(values(cte, "InformacaoManuseio").Count(), 16);
  EXPECT_EQ(values(cte, "InformacaoManuseio").OrdinalOf("Im99"), 15);
  // like-named members, other enumerations: the same ordinal has other names
  EXPECT_EQ(values(cte, "IntegradoraAverbacao").NameOf(2), "Quorum");
  EXPECT_EQ(values(cte, "SeguradoraAverbacao").NameOf(2), "Bradesco");
  // The member name does not decide the enumeration. SeguradoraAverbacao is of type
  // IntegradoraAverbacao in DadosAverbacao2, where ordinal 2 is "Quorum", but of the type with its
  // own name in ApoliceSeguro2, where ordinal 2 is "Bradesco".
  EXPECT_EQ(cte.Member("DadosAverbacao2", "SeguradoraAverbacao").Type->Name(), "IntegradoraAverbacao");
  EXPECT_EQ(cte.Member("ApoliceSeguro2", "SeguradoraAverbacao").Type->Name(), "SeguradoraAverbacao");
  // Names are compared letter for letter, so "EmAntamento" here and "Atrazada" below must stay
  // spelled as they are in the unit.
  EXPECT_EQ(values(cte, "SituacaoFatura").NameOf(0), "EmAntamento");
  EXPECT_EQ(values(cte, "StatusTitulo").NameOf(2), "Atrazada");
  EXPECT_EQ(values(cte, "TipoSeguro").NameOf(4), "Emitente_CTE");
  EXPECT_EQ(values(cte, "UnidadeMedida2").NameOf(6), "M3_ST");
  EXPECT_EQ(values(nfe, "TipoEmbarcacao").Count(), 56);
  // The comparison is by bytes, so this file and the unit's source must store accented letters in
  // the same encoding. The same goes for "Poupança" below.
  EXPECT_EQ(values(nfe, "TipoEmbarcacao").OrdinalOf("LançamentoDeLinhas"), 50);
  EXPECT_EQ(values(nfe, "TipoContaBanco").NameOf(2), "Poupança");
  EXPECT_EQ(values(nfe, "ModalidadePagamentoFrete").NameOf(1), "A_Pagar");
  EXPECT_EQ(values(nfe, "RetornoSolicitacaoCancelamento").NameOf(3), "AguardandoAprovacao");
  // The two units hold separate tables for this enumeration, so a value added to one has to be
  // added to the other at the same position.
  EXPECT_EQ(values(mdfe, "StatusMDFe").Values(), values(cte, "StatusMDFe").Values());
  EXPECT_EQ(values(mdfe, "StatusMDFe").NameOf(12), "EventoInclusaoMotoristaEnviado");
  EXPECT_EQ(values(mdfe, "TipoDocumentoRetorno").Values(), (std::vector<std::string>{"Nenhum", "PDF", "XML", "Todos"}));
}

// Flags are compared as a whole mask, so an extra flag fails just like a missing one. Nillability
// cannot be derived from the type: DataEmissao and DataCancelamento of CTe3 are both TXSDateTime,
// yet only the second is nillable. The pamcard rows add xfUnqualified, and its array member also
// xfUnbounded.
TEST_F(FiscalRegistration, MemberTypesFlagsAndOrder) {
  const struct {
    TUnit* unit;
    const char* cls;
    const char* member;
    const char* type;
    int flags;
  } cases[] = {
      {&nfe, "Pessoa2", "ExigeAgendamento", "Boolean", xfOptional | xfNillable},
      {&nfe, "Pessoa2", "Cliente", "Boolean", xfOptional},
      {&nfe, "Pessoa2", "IndicadorIE", "IndicadorIE", xfOptional | xfNillable},
      {&nfe, "Pessoa2", "TipoPessoa", "TipoPessoa", xfOptional},
      {&nfe, "Veiculo2", "CapacidadeMaximaTanque", "TXSDecimal", xfOptional},
      {&nfe, "Veiculo2", "Transportador", "Empresa3", xfOptional | xfNillable},
      {&nfe, "Certificado2", "DataFim", "TXSDateTime", xfOptional},
      {&nfe, "Pedido2", "TipoServicoCarga", "TipoServicoCarga", xfOptional | xfNillable},
      {&nfe, "Pedido2", "EmpresaResponsavel", "Empresa4", xfOptional | xfNillable},
      {&nfe, "NotaFiscal4", "DataEmissao", "string", xfOptional | xfNillable},
      {&nfe, "NotaFiscal3", "DataEmissao", "TXSDateTime", xfOptional},
      {&nfe, "UnidadeDeMedida2", "UnidadeMedida", "UnidadeMedida", xfOptional},
      {&nfe, "RetornoOfint2", "Objeto", "Integer", xfOptional},
      {&nfe, "RetornoOfstring2", "Objeto", "string", xfOptional | xfNillable},
      {&cte, "UnidadeDeMedida2", "UnidadeMedida", "UnidadeMedida2", xfOptional},
      {&cte, "Veiculo2", "Transportador", "Empresa2", xfOptional | xfNillable},
      {&cte, "Equipamento2", "CentroResultado", "CentroResultado4", xfOptional | xfNillable},
      {&cte, "CTe4", "CentroResultado", "CentroResultado3", xfOptional | xfNillable},
      {&cte, "ProdutoPerigoso2", "QuantidadeTotal", "TXSDecimal", xfOptional | xfNillable},
      {&cte, "ProdutoPerigoso2", "UnidadeDeMedida", "UnidadeDeMedidaCTeAereo", xfOptional | xfNillable},
      {&cte, "ModalAereo2", "NumeroMinuta", "Int64", xfOptional | xfNillable},
      {&cte, "ModalFerroviarioFerrovia2", "Ferrovia", "Double", xfOptional},
      {&cte, "CTeSubstituicao2", "Emitente", "Double", xfOptional},
      {&cte, "CTe3", "IndicadorIETomador", "IndicadorIE", xfOptional | xfNillable},
      {&cte, "CTe3", "DataEmissao", "TXSDateTime", xfOptional},
      {&cte, "CTe3", "DataCancelamento", "TXSDateTime", xfOptional | xfNillable},
      {&cte, "CTe3", "Serie", "string", xfOptional | xfNillable},
      {&cte, "CTe4", "Serie", "Integer", xfOptional},
      {&cte, "ModalDutoviario2", "ValorTarifa", "TXSDecimal", xfOptional | xfNillable},
      {&cte, "Motorista3", "Ativo", "Boolean", xfOptional},
      {&cte, "Motorista4", "Ativo", "Boolean", xfOptional | xfNillable},
      {&cte, "Faturas2", "SituacaoFatura", "SituacaoFatura", xfOptional | xfNillable},
      {&cte, "Titulo2", "StatusPagamento", "StatusTitulo", xfOptional},
      {&mdfe, "MDFe2", "TransportadoraEmitente", "Empresa4", xfOptional | xfNillable},
      {&mdfe, "MDFeAquaviario2", "TransportadoraEmitente", "Empresa3", xfOptional | xfNillable},
      {&mdfe, "RetornoOfStatusMDFeCgwIm_SdB2", "Objeto", "StatusMDFe", xfOptional},
      {&mdfe, "ProtocoloMDFeManual2", "protocoloMDFeManual", "Integer", xfOptional},
      {&pamcard, "requestTO", "context", "string", xfOptional | xfUnqualified},
      {&pamcard, "requestTO", "fields", "responseTO", xfOptional | xfUnbounded | xfNillable | xfUnqualified},
      {&pamcard, "fieldTO", "value", "string", xfOptional | xfUnqualified},
  };
  for (const auto& c : cases) {
    const TMemberInfo& member = c.unit->Member(c.cls, c.member);
    EXPECT_EQ(member.Type->Name(), c.type) << c.unit->Name << " " << c.cls << "." << c.member;
    EXPECT_EQ(member.Flags, c.flags) << c.unit->Name << " " << c.cls << "." << c.member;
  }
  // ordinal order of the names, capitals first
  const auto& cte4 = cte.Types().Class("CTe4");
  // Names sort by character code: 'F' comes before 'T', so CFOP precedes
  // CTeFaturadoExclusivamente, and capital 'T' comes before small 'e', so that one precedes
  // CentroResultado. A case-insensitive sort would swap the last two.
  EXPECT_LT(cte4.IndexOf("CFOP"), cte4.IndexOf("CTeFaturadoExclusivamente"));
  EXPECT_LT(cte4.IndexOf("CTeFaturadoExclusivamente"), cte4.IndexOf("CentroResultado"));
  EXPECT_EQ(cte4.Members().size(), 127u);
  const auto& modal = cte.Types().Class("InformacaoModal2");
  // Alphabetical, not numeric: "Cinco" sorts before "Dois" although five comes after two.
  EXPECT_LT(modal.IndexOf("PortoPassagemCinco"), modal.IndexOf("PortoPassagemDois"));
  // Small letters sort after all capitals, so a member that starts with one ends up behind the
  // capitalised names, here in last place.
  EXPECT_EQ(cte.Types().Class("DadosAverbacao2").Members().back().Name, "tentativasIntegracao");
  EXPECT_EQ(nfe.Types().Class("Protocolos4").Members().back().Name, "protocoloIntegracaoPedido");
  EXPECT_EQ(nfe.Types().Class("NotaFiscal4").Members().size(), 90u);
  EXPECT_EQ(nfe.Types().Class("Pessoa2").Members().size(), 43u);
  EXPECT_EQ(mdfe.Types().Class("Motorista2").Members().size(), 30u);
  // element classes add nothing
  EXPECT_EQ(cte.Types().Class("CTe2").Members().size(), cte4.Members().size());
}

// Uses the process-wide registries and the Register functions without arguments, hence a plain
// TEST outside the fixture. The private registries of the other suite are not involved.
TEST(FiscalModuleRegistration, EachUnitRegistersOncePerLoadBesideTheOthers) {
  RegisterWSNFe();
  RegisterWSCTe();
  RegisterWSMDFe();
  RegisterWS_PamCard();
  // Taken after a first round of calls, so the check holds whether those calls did the registering
  // or the units had already done it at load. The second round must add no steps.
  const size_t steps = RemTypeRegistry().Steps().size();
  RegisterWSNFe();
  RegisterWSCTe();
  RegisterWSMDFe();
  RegisterWS_PamCard();
  EXPECT_EQ(RemTypeRegistry().Steps().size(), steps);
  // The method counts match those of the private registries, which shows that neither the repeated
  // calls nor the neighbouring units added operations to an interface.
  EXPECT_EQ(InvRegistry().Entry(INFe()).Methods.size(), 34u);
  EXPECT_EQ(InvRegistry().Entry(ICTe()).Methods.size(), 42u);
  EXPECT_EQ(InvRegistry().Entry(IMDFe()).Methods.size(), 11u);
  EXPECT_EQ(InvRegistry().Entry(WSTransacional()).Methods.size(), 1u);
  // each unit keeps its own class of a shared contract in the one registry
  for (const TTypeUnit* unit : {&WSNFeTypes(), &WSCTeTypes(), &WSMDFeTypes()}) {
    // Looks up by class info, because the name "Pessoa2" alone is shared by three units in this
    // one registry and could not tell which entry belongs to which unit.
    const TRemotableEntry* pessoa = RemTypeRegistry().Find(unit->Class("Pessoa2"));
    ASSERT_TRUE(pessoa);
    EXPECT_EQ(pessoa->Namespace, kContracts + "Dominio.ObjetosDeValor.Embarcador.Pessoas");
  }
  // Compares addresses, not contents: the two classes describe the same contract, but each unit
  // has its own object. Merging them would leave the registry unable to keep one entry per unit.
  EXPECT_NE(&WSNFeTypes().Class("Pessoa2"), &WSCTeTypes().Class("Pessoa2"));
}

}  // namespace
