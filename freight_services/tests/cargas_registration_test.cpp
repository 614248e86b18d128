/*
 * Checks the tables that RegisterWSCargas fills, without writing XML or opening a connection. The
 * fixture registers once into registries of its own, and its tests look entries up by operation,
 * registered name or XML name and compare namespaces, item names, flags and counts with fixed
 * values. One test walks the recorded registration steps in order, because the sequence itself is
 * part of what is checked. The last test stands apart: it uses the registries of the module and
 * calls the registration twice. The counts are exact, so adding an operation, type or item name
 * means updating them.
 */
#include "freight_services/ws_cargas.h"

#include "platform/soap/wcf_namespaces.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string kServiceNs = "http://tempuri.org/";
// Ends in a slash so that the namespace of a contract can be appended directly, as in kContracts +
// "ZIZ.WebService".
const std::string kContracts = "http://schemas.datacontract.org/2004/07/";
const std::string kArraysNs = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

class CargasRegistration : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterWSCargas({"Parceiro"}, interfaces, types); }
  static const TRegisteredInterface& Intf() { return interfaces.Entry(ICargas()); }
  // Null means either that the operation is unknown or that the parameter has no entry of its own.
  // A check that expects null therefore depends on the operation name being spelled correctly.
  static const TRegisteredParam* Param(std::string_view op, std::string_view param) {
    const TRegisteredMethod* method = Intf().Method(op);
    return method ? method->Param(param) : nullptr;
  }
  // Throws instead of returning null, so a missing type fails the test with its name and callers
  // can use the reference directly.
  static const TRemotableEntry& Type(std::string_view name) {
    const TRemotableEntry* entry = types.FindByName(name);
    if (!entry) throw std::runtime_error("not registered: " + std::string(name));
    return *entry;
  }
  // Reads the type information of the unit and not the registry, so it shows the members as
  // declared. The index is checked by at, which throws when it is out of range.
  static const TMemberInfo& Member(std::string_view cls, std::string_view member) {
    const auto& info = WSCargasTypes().Class(cls);
    return info.Members().at(info.IndexOf(member));
  }

  static inline TInvokableClassRegistry interfaces;
  static inline TRemotableTypeRegistry types;
};

TEST_F(CargasRegistration, InterfaceWithNamespaceEncodingStyleAndSoapAction) {
  const auto& intf = Intf();
  EXPECT_EQ(intf.Info->Guid(), "{84AE44A1-D31A-3469-0250-07F89224BC94}");
  EXPECT_EQ(intf.Namespace, kServiceNs);
  EXPECT_EQ(intf.WSDLEncoding, "utf-8");
  EXPECT_EQ(intf.InvokeOptions, ioDocument);
  EXPECT_EQ(intf.ExternalName, "");
  EXPECT_EQ(intf.SOAPAction("BuscarCarga"), kServiceNs + "ICargas/BuscarCarga");
  // The spelling Obejto is part of the operation name. The action is built from that name, so
  // correcting it would change what is sent to the service.
  EXPECT_EQ(intf.SOAPAction("AtualizarPLPeObejtoPostalCorreios"),
            kServiceNs + "ICargas/AtualizarPLPeObejtoPostalCorreios");

  // Asserted rather than expected, because front and back below need a list that isn't empty.
  ASSERT_EQ(intf.Methods.size(), 101u);
  EXPECT_EQ(intf.Methods.front().Name, "GerarEncaixeRetira");
  EXPECT_EQ(intf.Methods.back().Name, "AtualizarPrevisaoEntrega");
  // params counts the entries in the registry, results included; declared counts the parameters in
  // the interface itself, which has no entries for results.
  size_t params = 0, declared = 0;
  for (const auto& method : intf.Methods) {
    params += method.Params.size();
    EXPECT_EQ(method.ReturnName(), method.Name + "Result");
    EXPECT_EQ(method.Flags, xfOptional | xfNillable);
    EXPECT_EQ(method.ExternalName, "");
    // The result is kept as one more parameter entry behind the others, so back() finds it: for
    // BuscarCarga that is BuscarCargaResult. Registering a parameter after the result would break
    // this.
    const TRegisteredParam& result = method.Params.back();  // registered last
    EXPECT_EQ(result.Name, method.Name + "Result");
    EXPECT_EQ(result.Options.Namespace, kContracts + "ZIZ.WebService");
    EXPECT_EQ(result.Flags, xfNillable);
  }
  for (const auto& method : ICargas().Methods()) declared += method.Params.size();
  // Of the 187 entries 101 are results, one for each operation. That leaves 86 entries for the 157
  // declared parameters, so 71 have none and take the defaults of the runtime.
  EXPECT_EQ(params, 187u);
  EXPECT_EQ(declared, 157u);
}

TEST_F(CargasRegistration, ParameterOptionsFollowTheirTypes) {
  // An empty ns or itemName means that no such option was registered. Options belong to the pair
  // of operation and parameter and not to the name alone: faixaInicial is nillable in
  // AtualizarFaixaTemperatura but has no entry in CriarFaixaTemperatura. The entry for forma shows
  // the reverse of a plain nillable value, with a namespace but no flag.
  const struct {
    const char* op;
    const char* param;
    std::string ns;
    const char* itemName;
    int flags;
  } cases[] = {
      {"GerarEncaixeRetira", "carregamentoIntegracao",
       kContracts + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "", xfNillable},
      {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", kContracts + "Dominio.ObjetosDeValor.WebService.Carga",
       "PostagemCorreios", xfNillable},
      {"AverbarCarga", "forma", kContracts + "Dominio.Enumeradores", "", 0},
      {"AverbarCarga", "numeroOrgemServico", "", "", xfNillable},
      {"AgruparCargas", "ProtocoloCargas", kArraysNs, "int", xfNillable},
      {"ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga", kArraysNs, "int", xfNillable},
      {"ConfirmarConsultaAlteracoesPedidosFinalizadas", "protocolosIntegracaoPedido", kArraysNs, "int", xfNillable},
      {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", "", "", xfNillable},
      {"AtualizarFaixaTemperatura", "faixaInicial", "", "", xfNillable},
      {"AtualizarFaixaTemperatura", "faixaFinal", "", "", xfNillable},
      {"BuscarDocumentacao", "protocolo", kContracts + "Dominio.ObjetosDeValor.Embarcador.Documentos", "", xfNillable},
      {"SalvarDocumentoTransporte", "documentoTransporte", kContracts + "Dominio.ObjetosDeValor.WebService.Rest", "",
       xfNillable},
      {"VincularCargas", "protocolos", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos",
       xfNillable},
      {"AdicionarAgrupamentoDeCargas", "Agrupador", kContracts + "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento",
       "", xfNillable},
  };
  for (const auto& c : cases) {
    const TRegisteredParam* param = Param(c.op, c.param);
    // Stops the test at a missing entry, since the lines below read through the pointer.
    ASSERT_TRUE(param) << c.op << "." << c.param;
    EXPECT_EQ(param->Options.Namespace, c.ns) << c.param;
    EXPECT_EQ(param->Options.ArrayItemName, c.itemName) << c.param;
    EXPECT_EQ(param->Flags, c.flags) << c.param;
  }
  // left to the runtime's defaults: no namespace of their own, not nillable
  for (auto [op, param] : {std::pair{"CriarFaixaTemperatura", "faixaInicial"},
                           {"CriarFaixaTemperatura", "faixaFinal"},
                           {"AverbarCarga", "novoValorMercadoria"},
                           {"InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada"},
                           {"FecharCarga", "protocoloIntegracaoCarga"}})
    EXPECT_EQ(Param(op, param), nullptr) << op << "." << param;
  // These operations declare no parameters, so the single entry registered for them is the result.
  for (const char* op : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                         "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
    EXPECT_TRUE(ICargas().FindMethod(op)->Params.empty());
    EXPECT_EQ(Intf().Method(op)->Params.size(), 1u) << op;
  }
}

TEST_F(CargasRegistration, TypesAreFoundByNameWithTheirNamespaceAndXmlName) {
  // The same total follows from the steps checked further down: 765 steps less 117 item names
  // leave 648 types.
  EXPECT_EQ(types.Count(), 648u);
  // The number at the end of a registered name only keeps the names apart here and is no part of
  // the XML name. Veiculo4 and Veiculo2 even share both namespace and XML name, while Veiculo3 has
  // the same XML name in another namespace.
  const struct {
    const char* name;
    std::string ns;
    const char* xmlName;
  } cases[] = {
      {"Veiculo4", kContracts + "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
      {"Veiculo2", kContracts + "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
      {"Veiculo3", kContracts + "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo"},
      {"Veiculo", kContracts + "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo"},
      {"Carga4", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "Carga"},
      {"Carga2", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "Carga"},
      {"Carga3", kContracts + "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga"},
      {"Pedido5", kContracts + "Dominio.ObjetosDeValor.WebService.Rest.Parceiro", "Pedido"},
      {"Stage2", kContracts + "Dominio.ObjetosDeValor.WebService.Rest.Parceiro", "Stage"},
      {"ArrayOfPedido2", kContracts + "Dominio.ObjetosDeValor.WebService.Rest.Parceiro", "ArrayOfPedido"},
      {"ArrayOfPedido", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPedido"},
      {"ArrayOfPedido3", kContracts + "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfPedido"},
      {"UnidadeMedida2", kContracts + "Dominio.Enumeradores", "UnidadeMedida"},
      {"UnidadeMedida3", kContracts + "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida"},
      {"ArrayOfint", kArraysNs, "ArrayOfint"},
      {"ArrayOfanyType", kArraysNs, "ArrayOfanyType"},
      {"RetornoOfboolean2", kContracts + "ZIZ.WebService", "RetornoOfboolean"},
      {"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", kContracts + "ZIZ.WebService",
       "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"},
      {"BookingStatusMaritme2", kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusMaritme"},
      {"OrgaoEmissorRG", kContracts + "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG"},
      {"DiaSemana", kContracts + "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DiaSemana"},
  };
  for (const auto& c : cases) {
    const TRemotableEntry& entry = Type(c.name);
    EXPECT_EQ(entry.Namespace, c.ns) << c.name;
    // XmlName falls back to the registered name when there is no external name, so DiaSemana gives
    // itself while ArrayOfVeiculo2 gives ArrayOfVeiculo.
    EXPECT_EQ(entry.XmlName(), c.xmlName) << c.name;
  }
  // external names only where the XML name differs from the registered name
  EXPECT_EQ(Type("Veiculo").ExternalName, "");
  EXPECT_EQ(Type("ArrayOfCarga").ExternalName, "");
  EXPECT_EQ(Type("ArrayOfVeiculo2").ExternalName, "ArrayOfVeiculo");
  // the namespace tells same-named types apart
  EXPECT_EQ(types.FindByXml(kContracts + "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga")->RegisteredName,
            "Carga3");
  // Carga4 and Carga2 are both registered with this namespace and XML name, and the lookup has to
  // settle on Carga4.
  EXPECT_EQ(types.FindByXml(kContracts + "Dominio.ObjetosDeValor.WebService.Carga", "Carga")->RegisteredName, "Carga4");
  EXPECT_EQ(types.FindByXml(kContracts + "Dominio.ObjetosDeValor.CTe", "Observacao")->RegisteredName, "Observacao4");
}

TEST_F(CargasRegistration, ArrayItemNamesEnumerationsAndMemberFlags) {
  // The item name can't be derived from the member: CTe and NFSe both hold items called Documento,
  // and the items of Cidades are called anyType. That is why it is registered for the class and
  // member.
  const struct {
    const char* cls;
    const char* member;
    const char* itemName;
  } items[] = {{"CargaIntegracao2", "Produtos", "Produto"},
               {"Pedido6", "CTe", "Documento"},
               {"Pedido6", "NFSe", "Documento"},
               {"PaginacaoOfint2", "Itens", "int"},
               {"Cliente2", "Cidades", "anyType"},
               {"CargaIntegracao2", "DiasRestricaoEntrega", "DiaSemana"},
               {"RetornoOfArrayOfstringuHEDJ7Dj2", "Objeto", "string"},
               {"Veiculo4", "Reboques", "Veiculo"}};
  for (const auto& c : items) {
    const TPropOptions* options = types.PropOptions(WSCargasTypes().Class(c.cls), c.member);
    ASSERT_TRUE(options) << c.cls << "." << c.member;
    EXPECT_EQ(options->ArrayItemName, c.itemName) << c.cls << "." << c.member;
  }
  // A member without registered options gives null and not an empty set of options, so callers
  // have to test the pointer.
  EXPECT_EQ(types.PropOptions(WSCargasTypes().Class("Veiculo4"), "Placa"), nullptr);
  // the element class finds the names registered for its type class
  EXPECT_EQ(types.PropOptions(WSCargasTypes().Class("Veiculo2"), "Reboques")->ArrayItemName, "Veiculo");

  const auto& unit = WSCargasTypes();
  // Type returns the common base and the cast is unchecked, so the name must be that of an
  // enumeration; the same holds for the casts below.
  const auto& conta = static_cast<const TEnumInfo&>(unit.Type("TipoContaBanco"));
  // The names are the texts used in the XML, so the accent in Poupança and the order both count.
  EXPECT_EQ(conta.Values(), (std::vector<std::string>{"Nenhum", "Corrente", "Poupança", "Salario"}));
  const auto& embarcacao = static_cast<const TEnumInfo&>(unit.Type("TipoEmbarcacao"));
  EXPECT_EQ(embarcacao.Count(), 56);
  // OrdinalOf goes from name to position and NameOf, below, from position to name, so both
  // directions are covered.
  EXPECT_EQ(embarcacao.OrdinalOf("LançamentoDeLinhas"), 50);
  EXPECT_EQ(static_cast<const TEnumInfo&>(unit.Type("UnidadeMedida2")).NameOf(6), "M3_ST");
  EXPECT_EQ(static_cast<const TArrayInfo&>(unit.Type("ArrayOfDiaSemana")).ItemType().Kind(), TTypeKind::Enumeration);

  // The two flags are independent. xfOptional lets the element be left out and xfNillable lets it
  // be sent as nil: Status of Booking2 must be present but may be nil, Ativo may be absent but not
  // nil, and EmptyGate, with 0, must be present with a value. The type can't be guessed from the
  // member either: TipoTagValePedagio is a ModoCompraValePedagioTarget.
  const struct {
    const char* cls;
    const char* member;
    const char* type;
    int flags;
  } members[] = {
      {"Funcionario2", "Telefone", "string", xfOptional | xfNillable},
      {"Veiculo4", "Ativo", "Boolean", xfOptional},
      {"Veiculo4", "PossuiTagValePedagio", "Boolean", xfOptional | xfNillable},
      {"Veiculo4", "TipoTagValePedagio", "ModoCompraValePedagioTarget", xfOptional | xfNillable},
      {"Veiculo4", "CapacidadeMaximaTanque", "TXSDecimal", xfOptional},
      {"Booking2", "Status", "BookingStatus2", xfNillable},
      {"BookingContainerDetails2", "EmptyGate", "TXSDateTime", 0},
      {"BookingPortageCargoDetails2", "TotalNumberOfPackages", "Integer", 0},
      {"Protocolos3", "Protocolo", "Int64", xfOptional},
      {"SubareaCliente2", "CodigoCliente", "Double", xfOptional},
      {"ModalAereo2", "NumeroMinuta", "Int64", xfOptional | xfNillable},
      {"Stage2", "TipoPercurso", "Vazio", xfOptional},
      {"FreteRota2", "tabelas", "Variant", xfOptional | xfNillable},
      {"CargaIntegracao2", "ProtocoloCotacao", "Int64", xfOptional},
      {"Motorista6", "tipoMotorista", "TipoMotorista", xfOptional},
  };
  for (const auto& c : members) {
    const TMemberInfo& member = Member(c.cls, c.member);
    EXPECT_EQ(member.Type->Name(), c.type) << c.cls << "." << c.member;
    EXPECT_EQ(member.Flags, c.flags) << c.cls << "." << c.member;
  }
  const auto& carga = unit.Class("CargaIntegracao2");
  EXPECT_EQ(carga.Members().size(), 269u);
  // The comparison is by character code: T (84) comes before a (97), so CTes precedes
  // CanalEntrega, where a sort that ignores case would swap them. Elements are written in member
  // order, so such a sort would change the XML.
  EXPECT_LT(carga.IndexOf("CTes"), carga.IndexOf("CanalEntrega"));  // ordinal, capitals first
  EXPECT_LT(carga.IndexOf("IMOUnidade"), carga.IndexOf("IdAutorizacao"));
  // A lower-case first letter sorts after the capitals, which puts tipoMotorista at the very end.
  EXPECT_EQ(unit.Class("Motorista6").Members().back().Name, "tipoMotorista");
  EXPECT_EQ(unit.Class("Booking2").Members().size(), 8u);
}

TEST_F(CargasRegistration, RegistrationOrderIsEnumerationsArraysThenClassPairs) {
  const auto& steps = types.Steps();
  // Asserted first, because the checks below index up to 181.
  ASSERT_EQ(steps.size(), 765u);
  // Steps 0 to 90 are the 91 enumerations, 91 to 179 the 89 arrays, and the classes start at 180.
  // With the 468 classes counted below this makes 648 types.
  EXPECT_EQ(steps[0].TypeName, "OrgaoEmissorRG");
  EXPECT_EQ(steps[90].TypeName, "StatusEXP");
  EXPECT_EQ(steps[91].TypeName, "ArrayOfDocumentacao");
  EXPECT_EQ(steps[179].TypeName, "ArrayOfCarregamento");
  EXPECT_EQ(steps[180].TypeName, "BookingPortage2");
  EXPECT_EQ(steps[181].TypeName, "BookingPortage");

  size_t classes = 0, externalNames = 0;
  // Holds the type class whose element class has not come yet, and is empty once that pair is
  // complete.
  std::string lastClass;
  std::set<std::string> seen;
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& step = steps[i];
    if (step.Kind == TRegistrationKind::ExternalPropName) {
      ++externalNames;
      // Item names must come between their type class and its element class. After the element
      // class lastClass is empty, so a late item name fails here.
      EXPECT_EQ(step.TypeName, lastClass) << "item name of " << step.TypeName << "." << step.PropName;
      continue;
    }
    // Item names have been skipped by now; they repeat the name of their class and would look like
    // duplicates.
    EXPECT_TRUE(seen.insert(step.TypeName).second) << step.TypeName << " registered twice";
    if (step.Kind != TRegistrationKind::Class) continue;
    ++classes;
    const auto& info = WSCargasTypes().Class(step.TypeName);
    // A class with a parent is the element class of a pair, one without is the type class that
    // opens it.
    if (info.Parent()) {
      EXPECT_EQ(info.Parent()->Name(), lastClass) << step.TypeName;  // directly after its type class
      // Cleared so that a second class derived from the same parent fails the check above instead
      // of passing as part of the pair.
      lastClass.clear();
    } else {
      lastClass = step.TypeName;
    }
  }
  EXPECT_EQ(classes, 468u);
  EXPECT_EQ(externalNames, 117u);
}

// Outside the fixture because the overload without registries fills the ones shared by the module.
TEST(CargasModuleRegistration, RunsOncePerLoadIntoTheModuleRegistries) {
  RegisterWSCargas({"Parceiro"});
  // Taken after the first call and compared with itself, so the test holds whether or not the
  // registration had already run in this process. A second run that appended its steps again would
  // raise the count.
  const size_t steps = RemTypeRegistry().Steps().size();
  RegisterWSCargas({"Parceiro"});
  EXPECT_EQ(RemTypeRegistry().Steps().size(), steps);
  ASSERT_TRUE(InvRegistry().Find(ICargas()));
  EXPECT_EQ(InvRegistry().Entry(ICargas()).Methods.size(), 101u);
  // Creates the object from its registered name alone, which shows that the module registry can
  // build types and not just list them.
  EXPECT_EQ(RemTypeRegistry().CreateObject("Veiculo4")->ClassInfo().Name(), "Veiculo4");
}

}  // namespace
