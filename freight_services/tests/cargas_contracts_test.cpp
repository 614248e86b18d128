// Data contracts of each kind written to XML as the service expects them (golden files) and
// read back through the runtime.
#include "freight_services/ws_cargas.h"

#include "platform/soap/marshal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The registries are static and filled once for the suite; the tests only read them, so they can
// run in whatever order. Records are created from the unit's type information, while the registry
// supplies the namespace and XML name needed to write them.
class CargasContracts : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterWSCargas({"Parceiro"}, interfaces, types); }

  static std::unique_ptr<TRemotable> New(std::string_view cls) { return WSCargasTypes().Class(cls).Create(); }
  // The cast is unchecked, so the name passed must be that of an array type, such as
  // ArrayOfVeiculo2.
  static std::shared_ptr<TSoapArray> Array(std::string_view type) {
    return std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(WSCargasTypes().Type(type)));
  }

  // The record as a global element of its XML type, in its namespace.
  static std::string Write(const TRemotable& object) {
    // The root element takes its name from the registry entry and not from the class: a Veiculo4
    // record is written as Veiculo in the namespace registered for it.
    const TRemotableEntry& entry = types.Entry(object.ClassInfo());
    pugi::xml_document document;
    TXmlNames names;
    TSoapWriter(types, names).WriteElement(document, entry.Namespace, entry.XmlName(), object.ClassInfo(), &object, {});
    std::ostringstream text;
    // Without a declaration the text starts at the root element, and the golden files for the
    // contracts must do the same.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
  }

  // The caller names the class because the root element can't: Veiculo is the XML name of more
  // than one registered type. If the reader yields something other than an object, std::get throws
  // and the test fails.
  static std::unique_ptr<TRemotable> Read(const std::string& xml, std::string_view cls) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    TSoapValue value = TSoapReader(types).ReadElement(document.document_element(), WSCargasTypes().Class(cls), {});
    return std::move(std::get<std::unique_ptr<TRemotable>>(value));
  }

  static std::string Golden(const std::string& name) {
    std::ifstream file(RECV_SOURCE_DIR "/freight_services/tests/golden/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Written as the golden file, and read back into a record that writes the same.
  static void ExpectRoundTrip(const TRemotable& object, const std::string& golden) {
    // The first comparison pins the format, the second shows that reading loses nothing the writer
    // would write. The second alone would miss a member dropped on writing, since both texts would
    // lack it; the golden file catches that. The class is taken from the object, so the record is
    // read back as the type it was written from.
    const std::string written = Write(object);
    EXPECT_EQ(written, Golden(golden)) << golden;
    EXPECT_EQ(Write(*Read(written, object.ClassInfo().Name())), written) << golden;
  }

  static inline TInvokableClassRegistry interfaces;
  static inline TRemotableTypeRegistry types;
};

TEST_F(CargasContracts, VehicleWithNestedTrailersObjectsDecimalsAndEnumerations) {
  auto veiculo = New("Veiculo4");
  veiculo->SetString("Placa", "ABC1D23");
  veiculo->SetBoolean("Ativo", false);  // set: written although false
  veiculo->SetEnum("TipoCarroceria", "FechadaBau");
  veiculo->SetBoolean("PossuiTagValePedagio", true);
  (void)veiculo->SetDecimal("CapacidadeMaximaTanque", std::make_unique<TXSDecimal>("450.50"));
  auto proprietario = New("Proprietario2");
  auto transportador = New("Empresa3");
  transportador->SetString("CNPJ", "12345678000199");
  (void)proprietario->SetObject("TransportadorTerceiro", std::move(transportador));
  proprietario->SetEnum("TipoTACVeiculo", "TACAgregado");
  (void)veiculo->SetObject("Proprietario", std::move(proprietario));
  auto reboques = Array("ArrayOfVeiculo2");
  auto reboque = New("Veiculo4");
  reboque->SetString("Placa", "REB0001");
  reboque->SetInteger("OrdemReboque", 1);
  // The array takes over the trailer, so reboque is empty after this line and its members must be
  // set before it.
  reboques->AddObject(std::move(reboque));
  veiculo->SetArray("Reboques", reboques);
  auto motoristas = Array("ArrayOfMotorista2");
  auto motorista = New("Motorista6");
  motorista->SetString("Nome", "José da Silva");
  motorista->SetEnum("tipoMotorista", "Terceiro");
  motoristas->AddObject(std::move(motorista));
  veiculo->SetArray("Motoristas", motoristas);

  ExpectRoundTrip(*veiculo, "veiculo.xml");
  // A matching text doesn't show that values land in the right typed members, so some are also
  // read through their getters, down through the array and the nested owner.
  auto back = Read(Write(*veiculo), "Veiculo4");
  EXPECT_EQ(back->GetArray("Reboques")->Object(0)->GetString("Placa"), "REB0001");
  EXPECT_EQ(back->GetObject("Proprietario")->GetObject("TransportadorTerceiro")->GetString("CNPJ"), "12345678000199");
  // The value was set as 450.50 and comes back as 450.5: the number is kept but its trailing zero
  // is not.
  EXPECT_EQ(back->GetDecimal("CapacidadeMaximaTanque")->AsXS(), "450.5");
  // AnoModelo was never set, so it is left out of the XML and its flag stays off after reading.
  EXPECT_FALSE(back->IsStored("AnoModelo"));
}

TEST_F(CargasContracts, BookingWritesEveryRequiredMemberInItsOwnOrder) {
  auto booking = New("Booking2");
  // The records are nested from the inside out: maritme moves into status and status into booking,
  // so each is filled before it is handed over.
  auto status = New("BookingStatus2");
  auto maritme = New("BookingStatusMaritme2");
  maritme->SetString("StatusCode", "EMB");
  (void)maritme->SetDateTime("StatusDateTime", std::make_unique<TXSDateTime>("2024-04-01T10:00:00-03:00"));
  (void)status->SetObject("StatusMaritme", std::move(maritme));
  (void)booking->SetObject("Status", std::move(status));

  ExpectRoundTrip(*booking, "booking.xml");
  auto back = Read(Write(*booking), "Booking2");
  // The offset is kept as given; a conversion to UTC would give 13:00 and fail here.
  EXPECT_EQ(back->GetObject("Status")->GetObject("StatusMaritme")->GetDateTime("StatusDateTime")->AsXS(),
            "2024-04-01T10:00:00-03:00");
  // Portage was never assigned, and reading the written record must give a null object and not an
  // empty one.
  EXPECT_EQ(back->GetObject("Portage"), nullptr);
}

// The order of the setter calls has no bearing on the XML: Produtos is set before Filial here, but
// the writer follows the member list of the class.
TEST_F(CargasContracts, LoadIntegrationWritesOnlyWhatWasSetInMemberOrder) {
  auto carga = New("CargaIntegracao2");
  carga->SetString("NumeroCarga", "C-100");
  auto produtos = Array("ArrayOfProduto");
  auto produto = New("Produto3");
  produto->SetString("CodigoProduto", "P1");
  (void)produto->SetDecimal("PesoUnitario", std::make_unique<TXSDecimal>("0.125"));
  produtos->AddObject(std::move(produto));
  carga->SetArray("Produtos", produtos);
  auto filial = New("Filial4");
  filial->SetString("CodigoIntegracao", "F01");
  (void)carga->SetObject("Filial", std::move(filial));
  auto dias = Array("ArrayOfDiaSemana");
  dias->AddEnum("Sabado");
  dias->AddEnum("Domingo");
  carga->SetArray("DiasRestricaoEntrega", dias);
  auto lacres = Array("ArrayOfstring");
  lacres->AddString("L-1");
  carga->SetArray("Lacres", lacres);
  // The number is far above 2147483647, so a path through a 32-bit integer would change it and the
  // check after reading would fail.
  carga->SetInt64("ProtocoloCotacao", 9876543210123LL);

  ExpectRoundTrip(*carga, "carga_integracao.xml");
  auto back = Read(Write(*carga), "CargaIntegracao2");
  // Items keep the order in which they were added: Sabado went in first and is read at index 0.
  EXPECT_EQ(back->GetArray("DiasRestricaoEntrega")->Enum(0), "Sabado");
  EXPECT_EQ(back->GetInt64("ProtocoloCotacao"), 9876543210123LL);
}

TEST_F(CargasContracts, ResultEnvelopesWithArrayPagePayloadAndWithout) {
  auto retorno = New("RetornoOfArrayOfstringuHEDJ7Dj2");
  retorno->SetInteger("CodigoMensagem", 200);
  // An empty string that was assigned still counts as set, as an assigned false or 0 does.
  retorno->SetString("Mensagem", "");
  retorno->SetBoolean("Status", true);
  auto recibos = Array("ArrayOfstring");
  recibos->AddString("recibo-1");
  recibos->AddString("recibo-2");
  retorno->SetArray("Objeto", recibos);
  ExpectRoundTrip(*retorno, "retorno_strings.xml");

  auto pagina = New("PaginacaoOfint2");
  pagina->SetArray("Itens", Array("ArrayOfint"));  // an empty page still carries its total
  pagina->SetInteger("NumeroTotalDeRegistro", 0);
  auto paginado = New("RetornoOfPaginacaoOfint51p1vPsU2");
  (void)paginado->SetObject("Objeto", std::move(pagina));
  paginado->SetBoolean("Status", true);
  ExpectRoundTrip(*paginado, "retorno_pagina.xml");

  // no Objeto element: the payload stays at its initial value with its flag off
  auto semObjeto = Read(
      "<RetornoOfCargaVQbIXuKl xmlns=\"http://schemas.datacontract.org/2004/07/ZIZ.WebService\">"
      "<CodigoMensagem>300</CodigoMensagem><Mensagem>Carga não encontrada</Mensagem><Status>false</Status>"
      "</RetornoOfCargaVQbIXuKl>",
      "RetornoOfCargaVQbIXuKl2");
  EXPECT_EQ(semObjeto->GetObject("Objeto"), nullptr);
  // Here the element is absent, so the flag is off; an element sent as nil would also give a null
  // object but with the flag on.
  EXPECT_FALSE(semObjeto->IsStored("Objeto"));
  EXPECT_EQ(semObjeto->GetInteger("CodigoMensagem"), 300);
  EXPECT_EQ(semObjeto->GetString("Mensagem"), "Carga não encontrada");
  // The flag follows the presence of the element and not its value: Status was sent as false and
  // is stored.
  EXPECT_TRUE(semObjeto->IsStored("Status"));
}

TEST_F(CargasContracts, CustomerWithUntypedCitiesAndSubareas) {
  auto cliente = New("Cliente2");
  cliente->SetDouble("Codigo", 0);  // assigned 0: written
  auto cidades = Array("ArrayOfanyType");
  cidades->AddVariant(Variant("Chapecó"));
  // One array holds a string and an integer. The declared item type, anyType, says nothing about
  // either, so the kind has to travel with the item for the reader to give back an Integer and not
  // the text 4204202.
  cidades->AddVariant(Variant(std::int64_t{4204202}));
  cliente->SetArray("Cidades", cidades);
  auto subareas = Array("ArrayOfSubareaCliente");
  auto subarea = New("SubareaCliente2");
  subarea->SetDouble("CodigoCliente", 12.5);
  subareas->AddObject(std::move(subarea));
  cliente->SetArray("Subareas", subareas);

  ExpectRoundTrip(*cliente, "cliente.xml");
  auto back = Read(Write(*cliente), "Cliente2");
  EXPECT_EQ(back->GetArray("Cidades")->VariantAt(0).AsString(), "Chapecó");
  EXPECT_EQ(back->GetArray("Cidades")->VariantAt(1).Kind(), VariantKind::Integer);
  EXPECT_DOUBLE_EQ(back->GetArray("Subareas")->Object(0)->GetDouble("CodigoCliente"), 12.5);
}

}  // namespace
