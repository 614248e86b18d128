// The slips of the four banks the firm collects with, from their data to the bar code and the
// digitable line, against the codes computed by the published rules.
#include "banking/gb_titulo.h"
#include "banking/tests/casos_codigo_barras.h"

#include "core/check_digits.h"
#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
  TgbTitulo Titulo;
  const char* Codigo;
  const char* Linha;
};

TEST(GbTituloTest, EachBankFormsItsBarCodeAndLine) {
  const Caso casos[] = {
      {{.Banco = 1, .Carteira = "17", .Convenio = "2954712", .NossoNumero = "29547120000012345",
        .DataVencimento = EncodeDate(2024, 11, 29), .ValorDocumento = 1234.56},
       casos::kBB, casos::kLinhaBB},
      {{.Banco = 237, .Agencia = "3381", .Conta = "0012345", .Carteira = "09", .NossoNumero = "00000004217",
        .DataVencimento = EncodeDate(2025, 3, 10), .ValorDocumento = 980.50},
       casos::kBradesco, casos::kLinhaBradesco},
      {{.Banco = 341, .Agencia = "0057", .Conta = "12345", .Carteira = "109", .NossoNumero = "12345678",
        .DataVencimento = EncodeDate(2025, 6, 30), .ValorDocumento = 2500.00},
       casos::kItau, casos::kLinhaItau},
      {{.Banco = 33, .Carteira = "101", .Convenio = "2827193", .NossoNumero = "000000001234-3",
        .DataVencimento = EncodeDate(2025, 1, 15), .ValorDocumento = 45.99},
       casos::kSantander, casos::kLinhaSantander},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.Titulo.CodigoBarras(), c.Codigo) << c.Titulo.Banco;
    EXPECT_EQ(c.Titulo.LinhaDigitavel(), c.Linha) << c.Titulo.Banco;
  }
}

TEST(GbTituloTest, TheDueFactorStartsAgainAt1000) {
  EXPECT_EQ(FatorVencimento(EncodeDate(1997, 10, 7)), 0);
  EXPECT_EQ(FatorVencimento(EncodeDate(2024, 11, 29)), 9915);
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 21)), 9999);
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 22) + 0.5), 1000);
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 3, 10)), 1016);
}

TEST(GbTituloTest, CaixaAndSicoobCodesCarryValidCheckDigitsAndOtherBanksHaveNoLayout) {
  for (const TgbTitulo t : {TgbTitulo{.Banco = 104, .Convenio = "123456", .NossoNumero = "14000000000000123",
                                      .DataVencimento = EncodeDate(2025, 5, 5), .ValorDocumento = 10},
                            TgbTitulo{.Banco = 756, .Agencia = "3069", .Carteira = "1", .Convenio = "0012345",
                                      .NossoNumero = "00000123", .DataVencimento = EncodeDate(2025, 5, 5),
                                      .ValorDocumento = 10}}) {
    const std::string codigo = t.CodigoBarras();
    ASSERT_EQ(codigo.size(), 44u);
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(codigo)) << t.Banco;
    EXPECT_TRUE(ValidaLinhaDigitavel(t.LinhaDigitavel())) << t.Banco;
  }
  try {
    TgbTitulo{.Banco = 422}.CodigoBarras();
    ADD_FAILURE() << "no layout for 422";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Leiaute de boleto não disponível para o banco 422.");
  }
}

}  // namespace
