/*
 * Checks the check-digit routines against published keys and slips and against small numbers that
 * can be worked by hand. The tables also fix how the routines differ on bad input: DigitoModulo
 * skips separators, DigitoContaModulo11 raises on them, and the slip validators answer False for a
 * wrong length but raise on a non-digit in the part they read.
 */
#include "core/check_digits.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

// Banco do Brasil's published slip: bar code and its digitable line.
const std::string CodigoBB = "00193373700000001000500940144816060680935031";
const std::string LinhaBB = "00190500954014481606906809350314337370000000100";

// Positions count from 1, as in the slip's layout, so 0 must not be passed. The text is taken by
// value, which leaves the shared constants untouched.
std::string Troca(std::string texto, std::size_t posicao, char c) {
  texto[posicao - 1] = c;
  return texto;
}

// With weights 2 to 9 from the right, the first key sums to 644; 644 mod 11 is 6, and 11 - 6 gives
// 5. Ending the note number in 9 adds 27, and 671 leaves 0; ending it in 2 adds 6, and 650 leaves
// 1. Those would give 11 and 10, which are not single digits, so 0 stands for both.
TEST(DigitoModulo, Modulo11MatchesAccessKeysAndSlipDigits) {
  struct Caso {
    std::string numero;
    int digito;
  };
  const Caso casos[] = {
      // The first 43 digits of published NF-e access keys and their digit 44.
      {"5206043300991100250655012000000780026730161", 5},
      {"3508059999909091027055001000000001518005127", 3},
      // Remainders 0 and 1 give 0.
      {"5206043300991100250655012000000789026730161", 0},
      {"5206043300991100250655012000000782026730161", 0},
      // Separators are skipped.
      {"52.06.04 33009911002506-550120000007800267301.61", 5},
      {"", 0},
      {"--", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(DigitoModulo(c.numero, 11), c.digito) << c.numero;
}

// For "001905009", weights 2 and 1 alternate from the right: 9 x 2 = 18 counts as 9, then 5, 9 and
// 2 make 25, and 5 more reach the next ten.
TEST(DigitoModulo, Modulo10AddsTheDigitsOfEachProduct) {
  struct Caso {
    std::string numero;
    int digito;
  };
  const Caso casos[] = {
      // The three fields of Banco do Brasil's digitable line.
      {"001905009", 5}, {"4014481606", 9}, {"0680935031", 4}, {"0019.0500-9", 5},
      {"5", 9},   // 5 x 2 = 10 counts as 1 + 0
      {"19", 0},  // 9 x 2 = 18 counts as 9, plus 1
      {"", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(DigitoModulo(c.numero, 10), c.digito) << c.numero;
}

// An unsupported modulus raises nothing, so its 0 cannot be told from a real digit 0.
TEST(DigitoModulo, OtherModuliGiveZero) {
  EXPECT_EQ(DigitoModulo("001905009", 9), 0);
  EXPECT_EQ(DigitoModulo("001905009", 0), 0);
}

// The rows agree with weights 2 to 7 from the right, starting again at 2 for the seventh digit.
// "1234567" sums to 106, which leaves 7 and gives 4; "6" sums to 12, which leaves 1 and gives 0.
TEST(DigitoContaModulo11, WeightsSevenPaddedDigits) {
  struct Caso {
    std::string numero, digito;
  };
  const Caso casos[] = {
      {"1234", "3"}, {"0001234", "3"}, {"0001", "9"}, {"1234567", "4"}, {"5", "1"}, {"123456", "0"},  // remainder 0
      {"6", "0"},                                                                                     // remainder 1
      {"", "0"},
  };
  for (const auto& c : casos) EXPECT_EQ(DigitoContaModulo11(c.numero), c.digito) << c.numero;
}

TEST(DigitoContaModulo11, RefusesNonDigitsAndLongNumbers) {
  EXPECT_THROW(DigitoContaModulo11("1234-5"), EConvertError);
  EXPECT_THROW(DigitoContaModulo11("12a"), EConvertError);
  EXPECT_THROW(DigitoContaModulo11("12345678"), EConvertError);
}

// The general digit is the fifth of the 44. Unlike DigitoModulo, a result of 10 or 11 becomes 1
// here, not 0, so the two rules are not interchangeable.
TEST(ValidaCodigoBarrasBoleto, ChecksTheGeneralDigit) {
  struct Caso {
    std::string codigo;
    bool valido;
  };
  const Caso casos[] = {
      {CodigoBB, true},
      {Troca(CodigoBB, 5, '4'), false},
      {Troca(CodigoBB, 44, '2'), false},
      {Troca(CodigoBB, 1, '1'), false},
      // Remainders 0, 1 and 10 give the digit 1.
      {"00191373700000001010500940144816060680935031", true},
      {"00191373700000001050500940144816060680935031", true},
      {"00191373700000001080500940144816060680935031", true},
      {"00193373700000001080500940144816060680935031", false},
      // Callers pass 44 digits; any other length is not a valid code.
      {CodigoBB.substr(0, 43), false},
      {CodigoBB + "0", false},
      {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(ValidaCodigoBarrasBoleto(c.codigo), c.valido) << c.codigo;
}

TEST(ValidaCodigoBarrasBoleto, RaisesOnNonDigits) {
  EXPECT_THROW(ValidaCodigoBarrasBoleto(Troca(CodigoBB, 20, 'x')), EConvertError);
  EXPECT_THROW(ValidaCodigoBarrasBoleto(Troca(CodigoBB, 5, ' ')), EConvertError);
}

// The fields are digits 1 to 9, 11 to 20 and 22 to 31, with their check digits at 10, 21 and 32.
// That is why 32 characters are enough and 31 are not.
TEST(ValidaLinhaDigitavel, ChecksTheThreeFieldDigits) {
  struct Caso {
    std::string linha;
    bool valida;
  };
  const Caso casos[] = {
      {LinhaBB, true},
      {"23793381286000782713695000063305975250000010000", true},
      {"34191090086357127730871444640008575430000108100", true},
      {Troca(LinhaBB, 10, '6'), false},
      {Troca(LinhaBB, 21, '0'), false},
      {Troca(LinhaBB, 32, '5'), false},
      {Troca(LinhaBB, 3, '2'), false},
      // The general digit (33) and the rest are not tested.
      {Troca(LinhaBB, 33, '9'), true},
      {LinhaBB.substr(0, 32), true},
      {LinhaBB.substr(0, 31), false},
  };
  for (const auto& c : casos) EXPECT_EQ(ValidaLinhaDigitavel(c.linha), c.valida) << c.linha;
}

// A line typed with dots and blanks raises, so separators have to be removed first. Past position
// 32 nothing is read, and blanks there do no harm.
TEST(ValidaLinhaDigitavel, RaisesOnNonDigitsInTheFields) {
  EXPECT_THROW(ValidaLinhaDigitavel("00190.50095 40144.816069 06809.350314 3 37370000000100"), EConvertError);
  EXPECT_THROW(ValidaLinhaDigitavel(Troca(LinhaBB, 31, 'x')), EConvertError);
  EXPECT_TRUE(ValidaLinhaDigitavel(LinhaBB.substr(0, 32) + " 3 3737"));
}

}  // namespace
