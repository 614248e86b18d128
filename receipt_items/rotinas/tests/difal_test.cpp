// Relieved ICMS and the rate-difference tax: the rate difference, the server's base and
// value for both forms, and which source decides an item's form.
#include "core/tests/core_db_fixture.h"
#include "platform/base/datetime.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

namespace {

// The two outputs add up to the full tax. For 1000 at 18% the full ICMS is 180.00; taking 33.33%
// off the base leaves 666.70, whose 18% is 120.006, kept as 120.01, so the relief is 59.99. A
// reduction of 100 turns the whole 60.00 of the third case into relief.
TEST(CalculaIcmsDesonerado, ReliefIsTheFullIcmsLessTheReducedOne) {
  struct Caso {
    double base, aliquota, reducao, valor, desonerado;
  } casos[] = {
      {1000, 18, 33.33, 120.01, 59.99},
      {1000, 18, 0, 180.00, 0.00},
      {500, 12, 100, 0.00, 60.00},
      {12.5, 1, 0, 0.12, 0.00},  // 0.125 is exact in binary: the half goes to even
  };
  for (const Caso& c : casos) {
    // No expected result is negative, so an output the routine fails to write shows up as -1
    // instead of passing for a zero.
    double valor = -1, desonerado = -1;
    CalculaIcmsDesonerado(valor, desonerado, c.base, c.aliquota, c.reducao);
    EXPECT_DOUBLE_EQ(valor, c.valor) << c.base << "/" << c.aliquota << "/" << c.reducao;
    EXPECT_DOUBLE_EQ(desonerado, c.desonerado) << c.base << "/" << c.aliquota << "/" << c.reducao;
  }
}

using DifalTest = CoreDbTest;

// Swapping the rates must not change the result, so 7 against 18 and 18 against 7 both give 11. A
// Null rate counts as 0: Null against 12 gives 12, and two Nulls give 0.
TEST_F(DifalTest, DiferencialAliquotaIsTheAbsoluteDifference) {
  EXPECT_DOUBLE_EQ(DiferencialAliquota(7.0, 18.0), 11);
  EXPECT_DOUBLE_EQ(DiferencialAliquota(18.0, 7.0), 11);
  EXPECT_DOUBLE_EQ(DiferencialAliquota(Variant::Null(), 12.0), 12);
  EXPECT_DOUBLE_EQ(DiferencialAliquota(Variant::Null(), Variant::Null()), 0);
  EXPECT_DOUBLE_EQ(DiferencialAliquota(17.5, 4.0), 13.5);
}

// Single base takes the goods value times the rate difference: 1000 × 6% = 60. Double base takes
// the origin tax out and puts the internal tax in: 1000 × 0.88 / 0.82 = 1073.17, and the value is
// 18% of that less the origin tax of 120, which is 73.17. With the release flag at 1 the typed
// base replaces the computed one, but the origin tax still comes from the goods: 1200 × 18% - 120
// = 96.
TEST_F(DifalTest, BaseAndValueOfBothForms) {
  struct Caso {
    const char* forma;
    double mercadoria, diferencial, origem, interna, libera, digitada;
    double base, valor;
  } casos[] = {
      {"U", 1000, 6, 12, 18, 0, 0, 1000.00, 60.00},
      {"D", 1000, 6, 12, 18, 0, 0, 1073.17, 73.17},
      {"D", 1000, 10, 7, 17, 0, 0, 1120.48, 120.48},
      {"U", 1000, 6, 12, 18, 1, 500, 500.00, 30.00},
      {"D", 1000, 6, 12, 18, 1, 1200, 1200.00, 96.00},
      {"U", 100.25, 2, 0, 0, 0, 0, 100.25, 2.01},
      {"", 1000, 6, 12, 18, 0, 0, 1000.00, 60.00},  // any letter but D is single base
      {"D", 1000, 6, 12, 100, 0, 0, 0, 0},          // nothing to divide by: empty, read as 0
  };
  for (const Caso& c : casos) {
    // The last case expects zeros, so starting from -1 proves that the routine writes both outputs
    // even when it cannot compute them.
    double valor = -1, base = -1;
    CalculaDifal(c.forma, valor, base, c.mercadoria, c.diferencial, c.origem, c.interna, c.libera, c.digitada);
    SCOPED_TRACE(std::string(c.forma) + " " + std::to_string(c.mercadoria) + " " + std::to_string(c.libera));
    EXPECT_DOUBLE_EQ(base, c.base);
    EXPECT_DOUBLE_EQ(valor, c.valor);
  }
}

// Rules rank by which of nature, framing and classification they fill: all three, nature with
// framing, nature with classification, framing with classification, nature, classification,
// framing, none. A 0 in these columns counts as empty, as in rules 71, 73 and 74. CFOP and CST
// filter but do not rank: rule 71 leaves both empty and still beats rule 72, which fills them. The
// letters need not be real forms, since the stored letter comes back unchanged and so names its
// source.
TEST_F(DifalTest, FormComesFromTheBestRuleThenTheClassificationThenTheSupplier) {
  Exec(R"(
    UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1, inicio_imposto_entrada_auto = DATE '2026-01-01';
    INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, possui_excecao_regra_difal,
                                                forma_calculo_difal) VALUES (100, '02013000', 1, 'I');
    INSERT INTO norva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (7, 'SAL MINERAL', 100);
    INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, forma_calculo_difal) VALUES (9, 'X', 'J');
    -- the letter names the order number: A = 0 ... H = 7
    INSERT INTO norva_fis.parametro_imp_ent_icms
      (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,
       enquadramento_estabelecimento, id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_tributaria,
       difal_forma_calculo)
    VALUES (70, 1, 'MT', 'GO', 1, 1, 100, 2102, '000', 'A'),
           (71, 1, 'MT', 'GO', 1, 1, 0, NULL, NULL, 'B'),
           (72, 1, 'MT', 'GO', 1, NULL, 100, 2102, '0', 'C'),
           (73, 1, 'MT', 'GO', 0, 1, 100, 0, '000', 'D'),
           (74, 1, 'MT', 'GO', 1, 0, 0, 2102, NULL, 'E'),
           (75, 1, 'MT', 'GO', NULL, NULL, 100, NULL, NULL, 'F'),
           (76, 1, 'MT', 'GO', NULL, 1, NULL, NULL, NULL, 'G'),
           (77, 1, 'MT', 'GO', NULL, NULL, NULL, NULL, NULL, 'H'),
           (78, 1, 'MT', 'GO', NULL, NULL, NULL, 1102, NULL, 'X'),   -- another CFOP
           (79, 1, 'MT', 'GO', NULL, NULL, NULL, NULL, '090', 'X'),  -- another CST
           (80, 1, 'MT', 'GO', 2, NULL, NULL, NULL, NULL, 'X'),      -- another nature
           (81, 1, 'MT', 'GO', NULL, NULL, NULL, NULL, NULL, 'X')    -- same order as 77, higher key
  )");
  // Supplier 9, material 7 and classification 100 are the rows inserted above, and CFOP 2102 with
  // CST 000 is what the rules must match. The nature is the one argument that varies, for the
  // check with an empty nature below.
  const auto forma = [](double natureza = 1) {
    return RetornaFormaCalculoDifal("000", "MT", "GO", 9, 7, 1, natureza, 1, 100, 2102, EncodeDate(2026, 3, 2));
  };
  // Each pass deletes the rule that has just won, so the next call has to fall to the following
  // rank. The sequence therefore checks the whole order and not just the winner.
  for (const char* esperada : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    EXPECT_EQ(forma(), esperada);
    Exec(std::string("DELETE FROM norva_fis.parametro_imp_ent_icms WHERE difal_forma_calculo = '") + esperada + "'");
  }
  EXPECT_EQ(forma(), "X");  // 81, whatever the argument
  Exec("DELETE FROM norva_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 81");
  // Rules 78, 79 and 80 are still in the table but conflict with the arguments, so the search goes
  // on to the classification, whose exception flag is 1.
  EXPECT_EQ(forma(), "I");
  // Rule 80, with nature 2, is the one that now matches. It lost the call before because the
  // argument was 1.
  EXPECT_EQ(forma(0), "X");  // an empty nature argument meets a filled rule nature
  Exec("DELETE FROM norva_fis.parametro_imp_ent_icms");
  EXPECT_EQ(forma(), "I");
  // Without the exception flag the classification's letter is ignored, although it is still
  // stored, and the supplier's letter is used.
  Exec("UPDATE norva_fis.classificacao_fiscal SET possui_excecao_regra_difal = 0");
  EXPECT_EQ(forma(), "J");
  Exec("UPDATE norva_mat.fornecedor SET forma_calculo_difal = NULL");
  // A supplier row with an empty form gives an empty text, while a missing supplier row gives U.
  // Callers must be ready for both; CalculaDifal treats the empty text as single base.
  EXPECT_EQ(forma(), "");
  Exec("DELETE FROM norva_mat.fornecedor");
  EXPECT_EQ(forma(), "U");
}

// The rule says U and the supplier says D, so the letter returned tells whether the rules were
// consulted. Rule 90 leaves its optional columns empty, so it matches the empty CST and the zeros
// passed here.
TEST_F(DifalTest, RulesCountOnlyWithTheUnifiedScreensAndAStartDate) {
  Exec(R"(
    INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, forma_calculo_difal) VALUES (9, 'X', 'D');
    INSERT INTO norva_fis.parametro_imp_ent_icms
      (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, difal_forma_calculo)
    VALUES (90, 1, 'MT', 'GO', 'U'))");
  const auto forma = [] {
    return RetornaFormaCalculoDifal("", "MT", "GO", 9, 7, 1, 0, 0, 0, 0, EncodeDate(2026, 3, 2));
  };
  Exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1, inicio_imposto_entrada_auto = NULL");
  EXPECT_EQ(forma(), "D");
  Exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0, inicio_imposto_entrada_auto = DATE "
      "'2027-01-01'");
  EXPECT_EQ(forma(), "D");
  // The start date of 2027-01-01 stays from the update before, later than the entry date of
  // 2026-03-02, and the rule still applies.
  Exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1");
  EXPECT_EQ(forma(), "U");  // no test of the entry date against the start date
}

// In form D the poverty rate F joins the divisor: 880 / (1 - 0.20) = 1100; 20% of that less the
// origin 120 is 100, of which 20 goes to poverty and 80 is shared by P, 48 and 32 at 60%. A
// reduction R of 10 lowers the D base to 990, but in form U the base stays 1000 and the reduction
// enters the tax: 900 × 18% - 120 = 42, with poverty 900 × 2% = 18.
TEST_F(DifalTest, SplitByFormPovertyFundReductionAndShare) {
  struct Caso {
    const char* forma;
    double mercadoria, i, d, R, F, P;
    TResultadoPartilhaDifal resultado;
    double base, destino, inicio, pobreza;
  } casos[] = {
      {"D", 1000, 12, 18, 0, 2, 100, TResultadoPartilhaDifal::Calculada, 1100.00, 80.00, 0.00, 20.00},
      {"D", 1000, 12, 18, 0, 2, 60, TResultadoPartilhaDifal::Calculada, 1100.00, 48.00, 32.00, 20.00},
      {"D", 1000, 12, 18, 10, 2, 100, TResultadoPartilhaDifal::Calculada, 990.00, 58.00, 0.00, 20.00},
      {"D", 1000, 12, 18, 0, 0, 100, TResultadoPartilhaDifal::Calculada, 1073.17, 73.17, 0.00, 0.00},
      {"U", 1000, 12, 18, 0, 2, 100, TResultadoPartilhaDifal::Calculada, 1000.00, 60.00, 0.00, 20.00},
      {"U", 1000, 12, 18, 0, 2, 60, TResultadoPartilhaDifal::Calculada, 1000.00, 36.00, 24.00, 20.00},
      {"U", 1000, 12, 18, 10, 2, 100, TResultadoPartilhaDifal::Calculada, 1000.00, 42.00, 0.00, 18.00},
      {"U", 1000, 12, 18, 0, 2, 0, TResultadoPartilhaDifal::Calculada, 1000.00, 60.00, 0.00, 20.00},  // share 0 = 100
      {"D", 1000, 12, 18, 0, -5, 100, TResultadoPartilhaDifal::Calculada, 1073.17, 73.17, 0.00,
       0.00},  // poverty < 0 = 0
      {"D", 1000, 12, 0, 0, 2, 100, TResultadoPartilhaDifal::SemAliquotas, 0, 0, 0, 0},
      {"D", 1000, 0, 18, 0, 2, 100, TResultadoPartilhaDifal::SemAliquotas, 0, 0, 0, 0},
      {"U", 1000, 12, 18, 0, 2, -1, TResultadoPartilhaDifal::SemAliquotas, 0, 0, 0, 0},
      {"D", 1000, 12, 100, 0, 2, 100, TResultadoPartilhaDifal::SemAliquotas, 0, 0, 0, 0},  // no divisor
      {"D", 0, 12, 18, 0, 2, 100, TResultadoPartilhaDifal::SemMercadoria, 0, 0, 0, 0},
      {"D", 0, 12, 0, 0, 2, 100, TResultadoPartilhaDifal::SemAliquotas, 0, 0, 0, 0},  // the rates first
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " i" + std::to_string(c.i) + " d" + std::to_string(c.d) + " R" +
                 std::to_string(c.R) + " F" + std::to_string(c.F) + " P" + std::to_string(c.P) + " A" +
                 std::to_string(c.mercadoria));
    TPartilhaDifal p;
    // Refused cases expect 0 here, so the call has to clear the base and not just return early.
    p.BaseDestino = -1;
    // The third argument stays at 1000 throughout, so the refusal for missing goods follows from
    // the second one being 0.
    EXPECT_EQ(PartilhaDifal(c.forma, c.mercadoria, 1000, c.i, c.d, c.R, c.F, c.P, p), c.resultado);
    EXPECT_NEAR(p.BaseDestino, c.base, 1e-9);
    EXPECT_NEAR(p.ValorDestino, c.destino, 1e-9);
    EXPECT_NEAR(p.ValorInicio, c.inicio, 1e-9);
    EXPECT_NEAR(p.ValorPobreza, c.pobreza, 1e-9);
    // Share and poverty rate come back normalized in refused cases too: a share of 0 reads 100 and
    // a rate of -5 reads 0, but a share of -1 is refused and returned as it came.
    EXPECT_EQ(p.Partilha, c.P == 0 ? 100 : c.P);
    EXPECT_EQ(p.Pobreza, c.F <= 0 ? 0 : c.F);
  }
}

}  // namespace
