// The entry tax-rule switch and lookups: every priority level, ties, validity at any hour,
// empty states and a failing lookup.
#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"

#include "core/tests/core_db_fixture.h"
#include "platform/base/datetime.h"

namespace {

// Each test inserts its own rule rows and asks the lookups for a date; only the first element of
// the answer tells which rule won, so the expectations compare keys.
class RegraImpostoEntradaTest : public CoreDbTest {
protected:
  // Day comes before month and the year is fixed at 2026. The time is added to the date, so
  // Dia(20, 1, 23, 59) is 20 January 2026 at 23:59, and without hour and minute it is midnight at
  // the start of the day.
  static TDateTime Dia(int dia, int mes, int hora = 0, int minuto = 0) {
    return EncodeDate(2026, mes, dia) + EncodeTime(hora, minuto, 0, 0);
  }
  // The rule's key is element 0, read as text. A lookup that finds nothing also has an element 0,
  // holding 0, so "0" stands for no rule in the expected keys.
  static std::string Chave(const TRetornaRegra& regra) { return regra.at(0).AsString(); }
};

// Walks the switch through its three states in order: no configuration row, a row without a start
// date, and a row with one.
TEST_F(RegraImpostoEntradaTest, SwitchFollowsTheStartDate) {
  Exec("DELETE FROM norva.config_norva");
  EXPECT_FALSE(ImpostoEntradaAutomatico());
  EXPECT_TRUE(InicioImpostoEntradaAuto().IsNull());

  // The unified-note flag is on but the start date stays null, and the switch still reads off: the
  // flag alone does not turn it on.
  Exec("INSERT INTO norva.config_norva (ativa_nota_entrada_unificada) VALUES (1)");
  EXPECT_FALSE(ImpostoEntradaAutomatico());
  EXPECT_TRUE(InicioImpostoEntradaAuto().IsNull());

  Exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2026-01-10'");
  EXPECT_TRUE(ImpostoEntradaAutomatico());
  EXPECT_EQ(InicioImpostoEntradaAuto().AsDateTime(), Dia(10, 1));
}

// Rules 11 to 18 go from the most specific to the least, so a wrong level shows up as a wrong key.
// Null and 0 both count as an empty nature or framing: rule 13 leaves the framing open with 0,
// rule 15 with null.
TEST_F(RegraImpostoEntradaTest, IcmsTakesTheLowestLevelThatQualifies) {
  // key: nature, framing, classification — one rule per level of the same category.
  Exec(R"(INSERT INTO norva_fis.parametro_imp_ent_icms
      (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,
       enquadramento_estabelecimento, id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_tributaria,
       aliquota)
    VALUES (11, 1, 'GO', 'GO', 1, 1, 100, 1102, '000', 17),
           (12, 1, 'GO', 'GO', 1, 1, NULL, 1102, '000', 17),
           (13, 1, 'GO', 'GO', 1, 0, 100, 1102, '000', 17),
           (14, 1, 'GO', 'GO', NULL, 1, 100, 1102, '000', 17),
           (15, 1, 'GO', 'GO', 1, NULL, NULL, 1102, '000', 17),
           (16, 1, 'GO', 'GO', 0, 0, 100, 1102, '020', 17),
           (17, 1, 'GO', 'GO', NULL, 1, NULL, 1102, '000', 17),
           (19, 1, 'GO', 'GO', NULL, NULL, NULL, 1102, '040', NULL),
           (18, 1, 'GO', 'GO', NULL, NULL, NULL, 1102, '040', NULL),
           (21, 1, 'MT', 'GO', NULL, NULL, NULL, 2102, '000', 7),
           (22, 2, NULL, 'GO', NULL, NULL, NULL, 1102, '000', 7))");
  // Take GO, nature 1, framing 2, classification 100: rule 11 fails on the framing, 12 too, and 13
  // wins with its framing 0. With classification 200, rule 13 fails as well and 15 answers. Rule
  // 22 has a null origin, yet an empty origin state does not reach it and gives "0".
  struct Caso {
    const char* ufOrigem;
    int categoria, natureza, enquadramento, classificacao;
    const char* chave;
  } casos[] = {
      {"GO", 1, 1, 1, 100, "11"}, {"GO", 1, 1, 1, 200, "12"}, {"GO", 1, 1, 2, 100, "13"},
      {"GO", 1, 2, 1, 100, "14"}, {"GO", 1, 1, 2, 200, "15"}, {"GO", 1, 2, 2, 100, "16"},
      {"GO", 1, 2, 1, 200, "17"}, {"GO", 1, 2, 2, 200, "18"},  // 18 and 19 tie: lowest key
      {"GO", 1, 0, 0, 100, "16"},                              // nature 0 in the rule meets nature 0 at every level
      {"MT", 1, 1, 1, 100, "21"}, {"SP", 1, 1, 1, 100, "0"},  {"", 2, 0, 0, 0, "0"},  // empty state
      {"GO", 3, 1, 1, 100, "0"},
  };
  for (const Caso& c : casos) {
    const TRetornaRegra regra =
        RetornaRegraIcms(c.categoria, c.ufOrigem, "GO", c.natureza, c.enquadramento, c.classificacao, Dia(15, 3));
    SCOPED_TRACE(std::string(c.ufOrigem) + " " + std::to_string(c.natureza) + "/" + std::to_string(c.enquadramento) +
                 "/" + std::to_string(c.classificacao));
    EXPECT_EQ(Chave(regra), c.chave);
    // A rule found comes back as 28 values, no rule as a single one, so callers have to look at
    // element 0 before reading further.
    EXPECT_EQ(regra.size(), std::string(c.chave) == "0" ? 1u : 28u);
  }
  // Callers read the rule by position, so these indexes are fixed: 8 is the operation nature, 9
  // the tax situation, 10 the rate.
  const TRetornaRegra regra = RetornaRegraIcms(1, "GO", "GO", 1, 1, 100, Dia(15, 3));
  EXPECT_EQ(regra[3].AsString(), "GO");
  EXPECT_EQ(regra[8].AsInteger(), 1102);
  EXPECT_EQ(regra[9].AsString(), "000");
  EXPECT_DOUBLE_EQ(regra[10].AsFloat(), 17);
  EXPECT_TRUE(regra[27].IsNull());
  // This lookup ends at rule 18, whose rate is null; it has to arrive as null, not as a rate of 0.
  EXPECT_TRUE(RetornaRegraIcms(1, "GO", "GO", 2, 2, 200, Dia(15, 3))[10].IsNull());
}

// Rule 31 starts and ends at 08:00, but the hours must not count. Midnight of 10 January lies
// before the start hour and 23:59 of the 20th after the end hour, and both qualify; one minute
// outside those days does not.
TEST_F(RegraImpostoEntradaTest, ValidityIncludesBothDaysAtAnyHour) {
  Exec(R"(INSERT INTO norva_fis.parametro_imp_ent_icms
      (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, data_inicial, data_final)
    VALUES (31, 1, 'GO', 'GO', '2026-01-10 08:00', '2026-01-20 08:00'),
           (32, 2, 'GO', 'GO', NULL, NULL))");
  struct Caso {
    TDateTime data;
    const char* chave;
  } casos[] = {{Dia(10, 1), "31"},
               {Dia(10, 1, 0, 1), "31"},
               {Dia(20, 1, 23, 59), "31"},
               {Dia(9, 1, 23, 59), "0"},
               {Dia(21, 1), "0"}};
  for (const Caso& c : casos) EXPECT_EQ(Chave(RetornaRegraIcms(1, "GO", "GO", 0, 0, 0, c.data)), c.chave);
  // Rule 32 has no dates and so no limits: it still answers for a day 3650 days before 1 January
  // 2026.
  EXPECT_EQ(Chave(RetornaRegraIcms(2, "GO", "GO", 0, 0, 0, Dia(1, 1, 0, 0) - 3650)), "32");
}

// The classification with its own supplier comes first, then the classification alone, then a rule
// with an empty classification, here written as 0. Category 2 has no such open rule, so
// classification 200 finds nothing there.
TEST_F(RegraImpostoEntradaTest, IpiByClassificationThenSupplier) {
  Exec(R"(INSERT INTO norva_fis.parametro_imp_ent_ipi
      (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal, id_entidade,
       codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi)
    VALUES (41, 1, 100, 1001, '00', 5, 1, 0),
           (42, 1, 100, 1002, '00', 10, 1, 0),
           (43, 1, 0, NULL, '49', 0, 0, 0),
           (44, 2, 100, 1001, '00', 5, 1, 0))");
  struct Caso {
    int categoria, classificacao, entidade;
    const char* chave;
  } casos[] = {{1, 100, 1002, "42"}, {1, 100, 1001, "41"}, {1, 100, 1009, "41"},  // another supplier: level 2
               {1, 200, 1001, "43"}, {2, 200, 1001, "0"},  {3, 100, 1001, "0"}};
  for (const Caso& c : casos) {
    const TRetornaRegra regra = RetornaRegraIpi(c.categoria, c.classificacao, c.entidade, Dia(15, 3));
    SCOPED_TRACE(std::to_string(c.categoria) + "/" + std::to_string(c.classificacao) + "/" +
                 std::to_string(c.entidade));
    EXPECT_EQ(Chave(regra), c.chave);
    EXPECT_EQ(regra.size(), std::string(c.chave) == "0" ? 1u : 14u);
  }
  EXPECT_EQ(RetornaRegraIpi(1, 100, 1002, Dia(15, 3))[5].AsString(), "00");
}

// Supplier 1005 with framing 1 falls to rule 52, which names no supplier. With framing 2 no rule
// of classification 100 fits by framing or supplier, so any of them will do and the lowest key,
// 51, is taken. Classification 200 has only the open rule 55.
TEST_F(RegraImpostoEntradaTest, PisCofinsByClassificationFramingAndSupplier) {
  Exec(R"(INSERT INTO norva_fis.parametro_imp_ent_piscofins
      (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, id_classificacao_fiscal,
       enquadramento_estabelecimento, id_entidade, codigo_base_credito, codigo_tipo_credito,
       codigo_situacao_tributaria, aliquota_pis, aliquota_cofins)
    VALUES (51, 1, 100, 1, 1001, 1, 101, '50', 1.65, 7.6),
           (52, 1, 100, 1, NULL, 1, 101, '50', 1.65, 7.6),
           (53, 1, 100, 0, 1002, 2, 101, '50', 1.65, 7.6),
           (54, 1, 100, 3, 1003, 2, 101, '70', 0, 0),
           (55, 1, NULL, NULL, NULL, 13, 101, '98', 0, 0))");
  struct Caso {
    int classificacao, enquadramento, entidade;
    const char* chave;
  } casos[] = {
      {100, 1, 1001, "51"}, {100, 1, 1005, "52"},
      {100, 2, 1002, "53"}, {100, 0, 1002, "53"},  // empty framing matches an empty rule framing at level 1
      {100, 2, 1005, "51"},                        // level 4: any rule of the classification
      {200, 1, 1001, "55"},
  };
  for (const Caso& c : casos) {
    const TRetornaRegra regra = RetornaRegraPisCofins(1, c.classificacao, c.enquadramento, c.entidade, Dia(15, 3));
    SCOPED_TRACE(std::to_string(c.classificacao) + "/" + std::to_string(c.enquadramento) + "/" +
                 std::to_string(c.entidade));
    EXPECT_EQ(Chave(regra), c.chave);
    EXPECT_EQ(regra.size(), 19u);
  }
  const TRetornaRegra regra = RetornaRegraPisCofins(1, 100, 2, 1002, Dia(15, 3));
  EXPECT_EQ(regra[6].AsInteger(), 2);
  EXPECT_EQ(regra[7].AsInteger(), 101);
  EXPECT_EQ(regra[8].AsString(), "50");
}

// An error inside a lookup must look to the caller just like an absent rule, with no exception.
TEST_F(RegraImpostoEntradaTest, AFailingLookupReadsAsNoRule) {
  Exec(R"(INSERT INTO norva_fis.parametro_imp_ent_icms
      (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino) VALUES (61, 1, 'GO', 'GO');
    INSERT INTO norva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada)
      VALUES (62, 1);
    INSERT INTO norva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada)
      VALUES (63, 1))");
  // First proves that each lookup finds its rule; otherwise the 0 expected after the renaming
  // could merely mean that nothing matched.
  ASSERT_EQ(Chave(RetornaRegraIcms(1, "GO", "GO", 0, 0, 0, Dia(1, 2))), "61");
  ASSERT_EQ(Chave(RetornaRegraIpi(1, 0, 0, Dia(1, 2))), "62");
  ASSERT_EQ(Chave(RetornaRegraPisCofins(1, 0, 0, 0, Dia(1, 2))), "63");
  // With the tables renamed, the lookups' own queries fail on the server.
  Exec(
      "ALTER TABLE norva_fis.parametro_imp_ent_icms RENAME TO regra_icms;"
      "ALTER TABLE norva_fis.parametro_imp_ent_ipi RENAME TO regra_ipi;"
      "ALTER TABLE norva_fis.parametro_imp_ent_piscofins RENAME TO regra_piscofins");
  for (const TRetornaRegra& regra :
       {RetornaRegraIcms(1, "GO", "GO", 0, 0, 0, Dia(1, 2)), RetornaRegraIpi(1, 0, 0, Dia(1, 2)),
        RetornaRegraPisCofins(1, 0, 0, 0, Dia(1, 2))}) {
    ASSERT_EQ(regra.size(), 1u);
    // The value has to be the integer 0, not null or an empty text.
    EXPECT_EQ(regra[0].Kind(), VariantKind::Integer);
    EXPECT_EQ(regra[0].AsInteger(), 0);
  }
}

}  // namespace
