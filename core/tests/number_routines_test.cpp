/*
 * Checks how typed text becomes a number, how document digits are padded and formatted, and how
 * amounts are rounded or cut to cents. The rounding routines differ mainly in what they do with an
 * exact half, so the same list of values goes through each and only the expected column changes.
 * That makes the tables readable side by side: 2.345 gives 2.34 or 2.35 depending on the routine.
 * Everything here works on plain values and needs no database.
 */
#include "core/number_routines.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

TEST(TextoParaValor, ReadsCommaDecimalsAndDropsThousandsDots) {
  struct Caso {
    std::string texto;
    double esperado;
  };
  // The default of -1 is a result no valid case produces, so a refused text cannot be confused
  // with a parsed one. The whole text must be a number: a currency sign or an inner blank refuses
  // it, while outer blanks are ignored.
  const Caso casos[] = {
      {"1.234,56", 1234.56},
      {"12,5", 12.5},
      {" 7 ", 7},
      {"-3,25", -3.25},
      {"2024", 2024},
      // "." is always a thousands separator, never a decimal point.
      {"1.5", 15},
      {"1.234.567", 1234567},
      {"1,5E3", 1500},
      // Not numbers: the default comes back.
      {"", -1},
      {"abc", -1},
      {"1,2,3", -1},
      {"12 34", -1},
      {"R$ 10,00", -1},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(TextoParaValor(c.texto, -1), c.esperado) << c.texto;
}

TEST(DigitosComZeros15, PadsTheDigitsAsANumber) {
  struct Caso {
    std::string texto, esperado;
  };
  // Leading zeros are dropped before padding, so 19 digits worth 42 shrink to 15. A number with 16
  // significant digits is returned whole, not cut.
  const Caso casos[] = {
      {"12.345.678/0001-95", "012345678000195"},
      {"123.456.789-09", "000012345678909"},
      {"", "000000000000000"},
      {"sem digitos", "000000000000000"},
      {"0000000000000000042", "000000000000042"},
      {"1234567890123456", "1234567890123456"},
  };
  for (const auto& c : casos) EXPECT_EQ(DigitosComZeros15(c.texto), c.esperado) << c.texto;
}

TEST(FormataCNPJ, FormatsAndWritesBack) {
  struct Caso {
    std::string numero, esperado;
  };
  const Caso casos[] = {
      {"12345678000195", "12.345.678/0001-95"},
      {"12.345.678/0001-95", "12.345.678/0001-95"},
      {"191", "00.000.000/0001-91"},
      {" 33.000.167/0001-01 ", "33.000.167/0001-01"},
  };
  for (const auto& c : casos) {
    // The routine writes the formatted text back into its argument, hence the copy. Short numbers
    // are first padded to 14 digits: 191 becomes 00.000.000/0001-91.
    std::string numero = c.numero;
    EXPECT_EQ(FormataCNPJ(numero), c.esperado) << c.numero;
    EXPECT_EQ(numero, c.esperado);
  }
}

TEST(FormataCNPJ, RaisesTheConversionErrorWithoutDigits) {
  for (std::string numero : {"", "CNPJ", "./-"}) {
    // Kept to show that a refused text is left as it was.
    const std::string antes = numero;
    EXPECT_THROW(FormataCNPJ(numero), EConvertError) << antes;
    EXPECT_EQ(numero, antes);
  }
}

TEST(ArredondaValor, RoundsHalvesToEven) {
  struct Caso {
    int casas;
    double valor, esperado;
  };
  // 0.125 goes down to 0.12 and 0.135 up to 0.14, both to the even cent. With 255 places the value
  // comes back unchanged.
  const Caso casos[] = {
      {2, 0.125, 0.12}, {2, 0.135, 0.14}, {2, -0.125, -0.12}, {2, 1.005, 1.0}, {2, 10.456, 10.46},
      {0, 2.5, 2},      {0, 3.5, 4},      {3, 1.0005, 1.0},   {2, 0, 0},       {255, 1.5, 1.5},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(ArredondaValor(static_cast<std::uint8_t>(c.casas), c.valor), c.esperado)
        << c.casas << " " << c.valor;
}

// The documents' roundings, one table each over the same values: halves that the double
// holds a hair below (2.345, 1.015, 8.345, 2.675) or above (2.355) the written decimal must
// round as the decimal does.
struct CasoArredondamento {
  double valor;
  double esperado;
};

// Expected tables match these by position, so adding or moving a value means changing every table.
const double kValores[] = {2.345, 2.355, 1.015, 8.345, 2.675, -2.345, -1.015, 0.005, 1234567.895, 12345678901.125};

// Taking the array by reference with this exact size stops a longer table from compiling; a
// shorter one would be filled with zeros. The comparison is exact, with no tolerance.
void ConfereTabela(double (*rotina)(double), const double (&esperados)[std::size(kValores)]) {
  for (std::size_t i = 0; i < std::size(kValores); ++i) {
    SCOPED_TRACE(testing::Message() << kValores[i]);
    EXPECT_EQ(rotina(kValores[i]), esperados[i]);
  }
}

TEST(Arredondamentos, RedondaValoresTakesHalvesToTheEvenCent) {
  ConfereTabela([](double v) { return RedondaValores(v, 2); },
                {2.34, 2.36, 1.02, 8.34, 2.68, -2.34, -1.02, 0.0, 1234567.9, 12345678901.12});
  EXPECT_EQ(ArredondaValor(2, 2.355), 2.36);
}

TEST(Arredondamentos, RedondaFormatadoTakesHalvesAwayFromZero) {
  ConfereTabela([](double v) { return RedondaFormatado(v); },
                {2.35, 2.36, 1.02, 8.35, 2.68, -2.35, -1.02, 0.01, 1234567.9, 12345678901.13});
}

TEST(Arredondamentos, RedondaTakesHalvesAwayFromZeroAsTheDatabaseDoes) {
  ConfereTabela([](double v) { return Redonda(v, 2); },
                {2.35, 2.36, 1.02, 8.35, 2.68, -2.35, -1.02, 0.01, 1234567.9, 12345678901.13});
  // At four places 479.99995 is a half that carries through all the nines up to 480.
  EXPECT_EQ(Redonda(479.99995, 4), 480.0);
}

TEST(Arredondamentos, TruncaDuasCasasKeepsTheWholeHundredths) {
  ConfereTabela(TruncaDuasCasas, {2.34, 2.35, 1.01, 8.34, 2.67, -2.34, -1.01, 0.0, 1234567.89, 12345678901.12});
  // The 0.0001 the fraction gets before it is cut: a hair under a hundredth reaches it.
  EXPECT_EQ(TruncaDuasCasas(12.349), 12.34);
  EXPECT_EQ(TruncaDuasCasas(0.2999999), 0.30);
  EXPECT_EQ(TruncaDuasCasas(33.333333333333336), 33.33);
  // The small addition is positive for negative amounts too, so it pulls -0.05 toward zero before
  // the cut, leaving -0.04.
  EXPECT_EQ(TruncaDuasCasas(-0.05), -0.04);
  EXPECT_EQ(TruncaDuasCasas(0), 0);
}

}  // namespace
