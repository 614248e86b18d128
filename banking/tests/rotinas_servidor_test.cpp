// The server routines a slip and a duplicate read: the updated value of a receivable, the
// printed beneficiary code, the instalment number and the amount in words.
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Each test runs SQL through the fixture's database object and compares the text that comes back,
// so the expected values pin formatting as well as arithmetic. GoogleTest builds a new fixture
// object for each test, and the tests that need rows insert their own before querying.
class RotinasServidorTest : public testing::Test {
protected:
  recv::testing::TestDatabase server;
};

TEST_F(RotinasServidorTest, AmountsInWords) {
  const std::pair<const char*, const char*> casos[] = {
      {"0", "zero reais"},
      {"0.01", "um centavo"},
      {"1", "um real"},
      {"1.5", "um real e cinquenta centavos"},
      {"100", "cem reais"},
      {"101", "cento e um reais"},
      {"115.99", "cento e quinze reais e noventa e nove centavos"},
      {"1000", "mil reais"},
      {"1005", "mil e cinco reais"},
      {"1200", "mil e duzentos reais"},
      {"1234.56", "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
      {"21000", "vinte e um mil reais"},
      {"1000000", "um milhão de reais"},
      {"2000100", "dois milhões e cem reais"},
      {"1234567.89",
       "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e "
       "oitenta e nove centavos"},
      {"3000000000", "três bilhões de reais"},
      {"-45.10", "quarenta e cinco reais e dez centavos"},
      {"19.999", "vinte reais"},
  };
  // The amount is pasted into the SQL as text, so no C++ floating point touches it. The cases fix
  // rounding to centavos (19.999 gives twenty reais), a dropped minus sign, and "e" before a last
  // group that is below 100 or a round hundred: 1005 and 1200 take it, 1234 does not.
  for (const auto& [valor, texto] : casos)
    EXPECT_EQ(server.scalar(std::string("SELECT norva.extenso(") + valor + ")"), texto) << valor;
}

TEST_F(RotinasServidorTest, BeneficiaryCodeAsPrinted) {
  // Codes carry their own SQL quotes so that NULL can be passed as a keyword. For 237 and 341 a
  // dash goes before the last digit, after the blanks are removed in the latter; leading zeros
  // stay.
  const std::tuple<int, const char*, const char*> casos[] = {
      {237, "'00123456'", "0012345-6"},
      {341, "' 1234 5 '", "1234-5"},
      {1, "'2954712'", "2954712"},
      {33, "'2827193'", "2827193"},
      {756, "'7'", "7"},
      {104, "''", ""},
      {104, "NULL", ""},
  };
  for (const auto& [banco, codigo, esperado] : casos)
    EXPECT_EQ(server.scalar("SELECT coalesce(norva_fin.pkg_remessa__formata_codigo_cedente(" + std::to_string(banco) +
                            ", " + codigo + "), '')"),
              esperado)
        << banco << " " << codigo;
}

TEST_F(RotinasServidorTest, InstalmentsFollowTheNotesDueDates) {
  // Keys run against the date order within note 500, so numbering by key would fail: 12 falls due
  // in January, 13 in February and 11 in March. Title 15 has neither a note nor a due date and
  // still yields 001.
  server.exec(
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, data_vencimento) VALUES"
      " (11, '2025-03-30'), (12, '2025-01-30'), (13, '2025-02-28'), (14, '2025-01-10'), (15, NULL);"
      "INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
      " VALUES (11, 500), (12, 500), (13, 500), (14, 501)");
  const std::pair<int, const char*> casos[] = {{12, "001"}, {13, "002"}, {11, "003"}, {14, "001"}, {15, "001"}};
  for (const auto& [titulo, parcela] : casos)
    EXPECT_EQ(server.scalar("SELECT norva_fin.parcela(" + std::to_string(titulo) + ")"), parcela) << titulo;
}

TEST_F(RotinasServidorTest, UpdatedValueAddsFineAndInterestWhenLateAndTakesTheDiscountBefore) {
  // Fine and discount are percentages, but daily interest is an amount: title 21 four days late is
  // 1000 + 20 + 4 × 0.5 = 1022. Title 22 counts from the original date, two days at 1.
  server.exec(
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, valor, data_vencimento,"
      " multa, mora_diaria, desconto, data_desconto) VALUES (21, 1000, '2025-03-10', 2, 0.5, 5, '2025-03-01');"
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, valor, data_vencimento,"
      " data_vencimento_original, multa, mora_diaria, data_baixa)"
      " VALUES (22, 1000, '2025-03-20', '2025-03-10', 2, 1, NULL), (23, 1000, '2025-03-10', NULL, 2, 1, '2025-03-11')");
  const std::tuple<int, const char*, const char*> casos[] = {
      {21, "2025-02-20", "950.00"},                                  // discount up to its date
      {21, "2025-03-01", "950.00"},  {21, "2025-03-05", "1000.00"},  // between the discount and the due date
      {21, "2025-03-10", "1000.00"},                                 // on the due date
      {21, "2025-03-14", "1022.00"},                                 // fine 2 % and four days at 0,50
      {22, "2025-03-12", "1022.00"},                                 // late from the original due date
      {23, "2025-04-10", "0"},                                       // settled
  };
  // The cast to two decimals prints zero as 0.00, hence the mapping of the "0" case.
  for (const auto& [titulo, dia, valor] : casos)
    EXPECT_EQ(server.scalar("SELECT norva_fin.pkg_titulo_receber__valor_atualizado(" + std::to_string(titulo) +
                            ", timestamp '" + dia + "')::numeric(15,2)::text"),
              std::string(valor) == "0" ? "0.00" : valor)
        << titulo << " " << dia;
  // No title 99 was inserted; the result must be NULL, which coalesce keeps distinct from a zero
  // balance.
  EXPECT_EQ(server.scalar("SELECT coalesce(norva_fin.pkg_titulo_receber__valor_atualizado(99)::text, 'nulo')"), "nulo");
}

}  // namespace
