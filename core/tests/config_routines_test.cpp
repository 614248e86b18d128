// Settings, single rows, several columns, opened queries and sequences on "Data_Base".
#include "core/config_routines.h"

#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"

namespace {

using ConfigRoutines = CoreDbTest;

// A Null result has two sources, a column that holds NULL and a table without its row, and the
// caller cannot tell them apart. A misspelt column is neither of these: it raises EDatabaseError.
// Both lower-case and upper-case column names are accepted.
TEST_F(ConfigRoutines, RetornaConfigReadsTheOneRowAndNullWithoutIt) {
  EXPECT_EQ(RetornaConfig("codigo_pais_empresa").AsInteger(), 1058);
  EXPECT_EQ(RetornaConfig("ATIVA_LOG_AUDITORIA").AsInteger(), 0);
  Exec("UPDATE norva.config_norva SET moeda_nacional = NULL");
  EXPECT_TRUE(RetornaConfig("moeda_nacional").IsNull());
  EXPECT_THROW(RetornaConfig("coluna_que_nao_existe"), EDatabaseError);
  Exec("DELETE FROM norva.config_norva");
  EXPECT_TRUE(RetornaConfig("codigo_pais_empresa").IsNull());
}

TEST_F(ConfigRoutines, BuscaCampoBindsTheValueAndAddsTheCondition) {
  Exec(
      "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES"
      " (1, 'ALFA', '11', 'GO', 1), (2, 'BETA', '22', 'MT', 0), (3, 'O''HARA', NULL, 'GO', 1)");
  EXPECT_EQ(BuscaCampo("NORVA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 2).AsString(), "BETA");
  EXPECT_EQ(BuscaCampo("NORVA_VEN.ENTIDADE", "ID_ENTIDADE", "NOME", "", "O'HARA").AsInteger(), 3);
  // The fourth argument narrows the match on the bound value. UF = 'GO' fits rows 1 and 3, and
  // ID_ENTIDADE > 1 leaves row 3 only.
  EXPECT_EQ(BuscaCampo("NORVA_VEN.ENTIDADE", "NOME", "UF", "ATIVA = 1 AND ID_ENTIDADE > 1", "GO").AsString(), "O'HARA");
  EXPECT_TRUE(BuscaCampo("NORVA_VEN.ENTIDADE", "NOME", "UF", "ATIVA = 0", "GO").IsNull());
  // Row 3 is found but its CPF_CNPJ is NULL, which gives the same Null as finding no row.
  EXPECT_TRUE(BuscaCampo("NORVA_VEN.ENTIDADE", "CPF_CNPJ", "ID_ENTIDADE", "", 3).IsNull());
  // A value is data, never SQL.
  EXPECT_TRUE(BuscaCampo("NORVA_VEN.ENTIDADE", "NOME", "NOME", "", "X' OR '1'='1").IsNull());
  EXPECT_THROW(BuscaCampo("NORVA_VEN.NAO_EXISTE", "NOME", "ID_ENTIDADE", "", 1), EDatabaseError);
  EXPECT_THROW(BuscaCampo("NORVA_VEN.ENTIDADE", "NAO_EXISTE", "ID_ENTIDADE", "", 1), EDatabaseError);
}

TEST_F(ConfigRoutines, BuscaCamposGivesOneItemPerColumnInOrder) {
  Exec("INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, uf) VALUES (7, 'GAMA', NULL, 'SP')");
  auto valores = BuscaCampos("NORVA_VEN.ENTIDADE", "UF, NOME, CPF_CNPJ, ID_ENTIDADE", "ID_ENTIDADE", "", 7);
  ASSERT_NE(valores, nullptr);
  ASSERT_EQ(valores->Count(), 4);
  EXPECT_EQ((*valores)[0].Name, "UF");
  EXPECT_EQ((*valores)[0].AsString(), "SP");
  EXPECT_EQ(valores->ParamByName("nome").AsString(), "GAMA");
  // CPF_CNPJ was stored as NULL and reads as an empty string, yet it still takes its place in the
  // list, so the positions follow the column list.
  EXPECT_EQ((*valores)[2].AsString(), "");
  EXPECT_EQ((*valores)[3].AsInteger(), 7);
  // With no matching row the result is a null pointer, not a list of Nulls as BuscaCampo might
  // suggest, so callers must test it before reading.
  EXPECT_EQ(BuscaCampos("NORVA_VEN.ENTIDADE", "UF, NOME", "ID_ENTIDADE", "UF = 'GO'", 7), nullptr);
  EXPECT_THROW(BuscaCampos("NORVA_VEN.ENTIDADE", "UF, NADA", "ID_ENTIDADE", "", 7), EDatabaseError);
}

TEST_F(ConfigRoutines, AbreConsultaLeavesTheOpenQueryWithTheCaller) {
  std::unique_ptr<TQuery> consulta;
  TQuery* aberta = AbreConsulta(consulta, "SELECT CODIGO_EMPRESA FROM NORVA_FIS.EMPRESA ORDER BY 1");
  // The returned pointer is the very query that the caller's unique_ptr owns, so it must not be
  // deleted separately.
  ASSERT_EQ(aberta, consulta.get());
  EXPECT_TRUE(aberta->Active());
  EXPECT_EQ(aberta->FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
  EXPECT_THROW(AbreConsulta(consulta, "SELECT NADA FROM NORVA_FIS.EMPRESA"), EDatabaseError);
}

TEST_F(ConfigRoutines, ProximaSequenciaAdvancesAndNamesAMissingOneTrimmed) {
  const double primeira = ProximaSequencia("  NORVA_VEN.SQ_ENTIDADE ");
  // Blanks and letter case do not matter in the name, so both calls reach one sequence. The check
  // is relative to the first value and does not depend on where the sequence starts.
  EXPECT_EQ(ProximaSequencia("norva_ven.sq_entidade"), primeira + 1);
  try {
    ProximaSequencia(" NORVA_VEN.SQ_NAO_EXISTE  ");
    FAIL() << "no exception";
  } catch (const Exception& erro) {
    EXPECT_EQ(erro.Message(), "Sequence NORVA_VEN.SQ_NAO_EXISTE não existe!");
  }
}

}  // namespace
