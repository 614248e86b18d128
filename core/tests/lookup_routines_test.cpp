// Entity, company, due-date release, DIEF ST operation and outside-API lookups.
#include "core/lookup_routines.h"

#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"

namespace {

using LookupRoutines = CoreDbTest;

// The flag comes back as stored, not as a yes or no: 2 stays 2, so a caller comparing with 1
// treats it differently from one testing for non-zero. A null flag and an unknown entity both read
// as 0.
TEST_F(LookupRoutines, EntidadeAtivaReadsTheFlagAndZeroWithoutIt) {
  Exec(
      "INSERT INTO norva_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'A', 1), (2, 'B', 0), (3, 'C', NULL),"
      " (4, 'D', 2)");
  EXPECT_EQ(EntidadeAtiva(1), 1);
  EXPECT_EQ(EntidadeAtiva(2), 0);
  EXPECT_EQ(EntidadeAtiva(3), 0);
  EXPECT_EQ(EntidadeAtiva(4), 2);
  EXPECT_EQ(EntidadeAtiva(99), 0);
  // A query that cannot run raises; 0 is kept for a missing row or flag.
  Exec("ALTER TABLE norva_ven.entidade DROP COLUMN ativa");
  EXPECT_THROW(EntidadeAtiva(1), EDatabaseError);
}

// Company 2 does not exist here, and the answer is an empty string, not an error.
TEST_F(LookupRoutines, RamoAtividadeEmpresaIsEmptyWithoutTheCompany) {
  Exec("UPDATE norva_fis.empresa SET ramo_atividade = 'FRIGORÍFICO' WHERE codigo_empresa = 1");
  EXPECT_EQ(RamoAtividadeEmpresa(1), "FRIGORÍFICO");
  EXPECT_EQ(RamoAtividadeEmpresa(2), "");
}

TEST_F(LookupRoutines, LogotipoEmpresaIsTheCurrentCompanysPictureOrNothing) {
  // Company 2 holds just the first 16 bytes of a PNG, enough for the format to be recognised; 3
  // holds bytes of no known picture and 4 an empty value.
  Exec(
      "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES"
      " (2, 'FILIAL', decode('89504e470d0a1a0a0000000d49484452', 'hex')),"
      " (3, 'SEM IMAGEM', decode('00010203', 'hex')), (4, 'VAZIA', ''::bytea)");
  EXPECT_EQ(LogotipoEmpresa(), nullptr);  // company 1 has no logo

  // LogotipoEmpresa takes no argument, so the company is switched on the module's own connection,
  // where the routine looks it up.
  dataBase->Execute("SELECT norva.pkg_norva__set_empresa(2)");
  auto logotipo = LogotipoEmpresa();
  ASSERT_NE(logotipo, nullptr);
  // The explicit length of 16 matters: the data contains zero bytes, and a plain literal would end
  // at the first one.
  EXPECT_EQ(logotipo->Data(), std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16));
  EXPECT_STREQ(logotipo->Format(), "png");

  for (const char* empresa : {"3", "4"}) {
    dataBase->Execute(std::string("SELECT norva.pkg_norva__set_empresa(") + empresa + ")");
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << empresa;
  }
  // Here a failed query gives null and no exception, unlike the other lookups in these tests, so a
  // missing logo and a failed read look the same to the caller.
  Exec("ALTER TABLE norva_fis.empresa DROP COLUMN logotipo");
  EXPECT_NO_THROW(EXPECT_EQ(LogotipoEmpresa(), nullptr));
}

// The user matches whatever the case of the letters, while the due date must be the released day
// itself: one day later is already refused with 0.
TEST_F(LookupRoutines, RetornaLiberacaoVencimentoAsksTheServer) {
  Exec(
      "INSERT INTO norva_fin.liberacao_vencimento_pagar (sequencial_liberacao, codigo_empresa, codigo_fornecedor,"
      " numero_titulo, data_vencimento, usuario) VALUES (1, 1, 1001, 'NF123/1', '2024-03-10', 'MSLIMA')");
  const TDateTime vencimento = EncodeDate(2024, 3, 10);
  EXPECT_EQ(RetornaLiberacaoVencimento("NF123/1", "mslima", 1, 1001, vencimento), 1);
  EXPECT_EQ(RetornaLiberacaoVencimento("NF123/1", "OUTRO", 1, 1001, vencimento), 0);
  EXPECT_EQ(RetornaLiberacaoVencimento("NF123/1", "MSLIMA", 1, 1001, vencimento + 1), 0);
  Exec("DROP FUNCTION norva_fin.pkg_titulo_pagar__liberacaovencimentopagar");
  EXPECT_THROW(RetornaLiberacaoVencimento("NF123/1", "MSLIMA", 1, 1001, vencimento), EDatabaseError);
}

// An ST amount above zero reads operacao_st_dief and zero reads operacao_st_dief_sem. The
// operation must also be of one of the listed types.
TEST_F(LookupRoutines, RetornaOperacaoStDiefTakesTheColumnOfTheStAmount) {
  Exec(
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza,"
      " operacao_st_dief, operacao_st_dief_sem) VALUES (1102, 'A', 'DE', 1, 4), (2102, 'B', 'FE', NULL, 3),"
      " (3102, 'C', 'EI', 7, 8)");
  struct Caso {
    const char* tipos;
    double cfop, st;
    Variant esperado;
  };
  // Operation 2102 with ST gives null although its other column holds 3, so there is no fallback
  // between the two. Null also stands for a type outside the list (3102 is EI) and for an unknown
  // operation.
  const Caso casos[] = {
      {"'DE','FE'", 1102, 12.5, 1},
      {"'DE','FE'", 1102, 0, 4},
      {"'DE','FE'", 2102, 3, Variant::Null()},
      {"'DE','FE'", 2102, 0, 3},
      {"'DE','FE'", 3102, 1, Variant::Null()},
      {"'EI'", 3102, 1, 7},
      {"'DE'", 9999, 0, Variant::Null()},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(RetornaOperacaoStDief(c.tipos, c.cfop, c.st), c.esperado) << c.tipos << " " << c.cfop << " " << c.st;
}

// True requires both a matching resource name and a filled URL on the API that owns it.
TEST_F(LookupRoutines, RecursoIntegracaoConfiguradoNeedsTheResourceUnderAConfiguredApi) {
  // Names containing % and _ are stored on purpose, to show that the search does not treat them as
  // wildcards.
  Exec(
      "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url) VALUES"
      " (1, 'Monitoramento Viagem', 'https://viagens.example'), (2, 'Checkout 100%', ''), (3, 'Webhook', NULL),"
      " (4, 'Checkout_Web', 'https://checkout.example')");
  Exec(
      "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES"
      " (1, 1, 'ConsultaViagem'), (2, 2, 'Pagamento'), (3, 3, 'Evento'), (4, 4, 'Cobranca')");
  struct Caso {
    const char* api;
    const char* recurso;
    bool esperado;
  };
  const Caso casos[] = {
      {"Monitoramento Viagem", "ConsultaViagem", true},
      {"viagem", "CONSULTAVIAGEM", true},     // name contained, case ignored
      {"Viagem", "Consulta", false},          // the resource's name is whole
      {"Checkout 100%", "Pagamento", false},  // blank URL
      {"Webhook", "Evento", false},           // no URL
      {"Checkout_Web", "Cobranca", true},
      {"Checkout%Web", "Cobranca", false},  // "%" is a plain character
      {"Outra", "ConsultaViagem", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(RecursoIntegracaoConfigurado(c.api, c.recurso), c.esperado) << c.api;
  // The same pair answered false above; with the table gone it raises, so false never hides a
  // failed query.
  Exec("DROP TABLE norva_mat.integracao_recurso");
  EXPECT_THROW(RecursoIntegracaoConfigurado("Webhook", "Evento"), EDatabaseError);
}

}  // namespace
