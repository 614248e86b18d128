// The carrier's instalment rule as both freight screens use it.
#include "core/parcelas_transportadora.h"

#include "platform/base/format.h"

#include <gtest/gtest.h>

namespace {

// "number value dd/mm approved" per instalment.
std::string Texto(const std::vector<TParcelaCalculada>& parcelas) {
  std::string texto;
  for (const TParcelaCalculada& p : parcelas) {
    if (!texto.empty()) texto += "; ";
    texto += std::to_string(p.Numero) + " " + FormatFloat("0.00", p.Valor) + " " +
             FormatDateTime("dd/mm", p.Vencimento) + (p.Aprovada ? " A" : "");
  }
  return texto;
}

std::vector<TParcelaTransportadora> Regra(std::initializer_list<double> percentuais, const char* criterio = "S") {
  std::vector<TParcelaTransportadora> regra;
  int numero = 0;
  for (double p : percentuais) {
    ++numero;
    regra.push_back({numero, p, 15 * numero, static_cast<int>(percentuais.size()), criterio});
  }
  return regra;
}

const TComoParcelar kImportacao{};  // halves away from zero, no empty instalments, approval without criterion
const TComoParcelar kNotaAntiga{
    .Arredondamento = TArredondamentoParcela::Valores, .ComParcelasSemValor = true, .AprovacaoPeloCriterio = true};

TEST(ParcelasTransportadora, SharesRoundToCentsAndTheLastTakesTheRest) {
  const TDateTime base = EncodeDate(2026, 12, 11);
  struct Caso {
    const char* nome;
    std::vector<TParcelaTransportadora> regra;
    double total;
    TComoParcelar como;
    const char* esperado;
  } casos[] = {
      {"thirds", Regra({33.33, 33.33, 33.34}), 100, kImportacao, "1 33,33 26/12 A; 2 33,33 10/01; 3 33,34 25/01"},
      {"rest absorbs rounding", Regra({33.33, 33.33, 33.34}), 1500, kImportacao,
       "1 499,95 26/12 A; 2 499,95 10/01; 3 500,10 25/01"},
      // 50 % of 4.69 is 2.345: away from zero 2.35, to the even cent 2.34; the rest follows.
      {"half away", Regra({50, 50}), 4.69, kImportacao, "1 2,35 26/12 A; 2 2,34 10/01"},
      {"half even", Regra({50, 50}), 4.69, kNotaAntiga, "1 2,34 26/12 A; 2 2,35 10/01"},
      // 50 % of 4.71 is 2.355, whose double is 2.35499...: the written half still rounds up.
      {"half even above", Regra({50, 50}), 4.71, kNotaAntiga, "1 2,36 26/12 A; 2 2,35 10/01"},
      {"one instalment", Regra({50}), 100, kImportacao, "1 100,00 26/12"},
      // Above 100 %: the last has nothing left; the import makes no row, the older note a 0.
      {"nothing left, skipped", Regra({60, 40, 0}), 100, kImportacao, "1 60,00 26/12 A; 2 40,00 10/01"},
      {"nothing left, written", Regra({60, 40, 0}), 100, kNotaAntiga, "1 60,00 26/12 A; 2 40,00 10/01; 3 0,00 25/01"},
      {"criterion off", Regra({50, 50}, "T"), 10, kNotaAntiga, "1 5,00 26/12; 2 5,00 10/01"},
      {"criterion ignored", Regra({50, 50}, "T"), 10, kImportacao, "1 5,00 26/12 A; 2 5,00 10/01"},
      {"large", Regra({33.33, 33.33, 33.34}), 1234567.89, kNotaAntiga,
       "1 411481,48 26/12 A; 2 411481,48 10/01; 3 411604,93 25/01"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Texto(ParcelasTransportadora(c.regra, c.total, base, c.como)), c.esperado) << c.nome;
}

TEST(ParcelasTransportadora, InstalmentsAddUpToTheTotal) {
  for (double total : {0.01, 99.99, 1000.0, 123456.78}) {
    double soma = 0;
    for (const TParcelaCalculada& p : ParcelasTransportadora(Regra({12.5, 37.5, 33.33, 16.67}), total, 0, kNotaAntiga))
      soma += p.Valor;
    EXPECT_DOUBLE_EQ(soma, total) << total;
  }
}

TEST(ParcelasTransportadora, EachInstalmentNamesItsRuleRow) {
  const auto parcelas = ParcelasTransportadora(Regra({0, 100}), 10, 0, kImportacao);
  ASSERT_EQ(parcelas.size(), 1u);
  EXPECT_EQ(parcelas[0].Linha, 1u);
  EXPECT_EQ(parcelas[0].Numero, 2);
}

}  // namespace
