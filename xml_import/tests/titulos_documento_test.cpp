// The payables a document brings after the advances the clerk kept.
#include <gtest/gtest.h>

#include "xml_import/titulos_documento.h"

#include "platform/base/format.h"

namespace {

std::string Texto(const std::vector<TTituloGerado>& titulos) {
  std::string texto;
  for (const TTituloGerado& t : titulos) {
    if (!texto.empty()) texto += "; ";
    texto += (t.Valor ? FormatFloat("0.00", *t.Valor) : std::string("-")) + "/" + t.Numero + "/" +
             (t.Vencimento == 0 ? std::string("-") : FormatDateTime("dd/mm", t.Vencimento)) + "/" +
             std::to_string(t.Aprovado);
  }
  return texto;
}

const std::vector<TDuplicataDocumento> kTres = {{"001", EncodeDate(2027, 1, 9), "3938.07"},
                                                {"002", EncodeDate(2027, 2, 8), "3938.07"},
                                                {"003", EncodeDate(2027, 3, 10), "3938.08"}};

TEST(TitulosDocumento, AdvancesAreTakenFromTheEarliestInstalmentsOn) {
  struct Caso {
    double adiantamentos;
    const char* esperado;
  } casos[] = {
      {0, "3938,07/001/09/01/0; 3938,07/002/08/02/0; 3938,08/003/10/03/0"},
      {1000, "2938,07/001/09/01/0; 3938,07/002/08/02/0; 3938,08/003/10/03/0"},
      // The first is covered and gives no row; the rest of the advance comes off the second.
      {5000, "2876,14/002/08/02/0; 3938,08/003/10/03/0"},
      {3938.07, "3938,07/002/08/02/0; 3938,08/003/10/03/0"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Texto(TitulosDuplicatas(kTres, c.adiantamentos)), c.esperado) << c.adiantamentos;
  // Consumed by due date, whatever the document's order.
  EXPECT_EQ(Texto(TitulosDuplicatas({kTres[2], kTres[0]}, 4000)), "3876,15/003/10/03/0");
  // An instalment without a value stays, without one.
  EXPECT_EQ(Texto(TitulosDuplicatas({{"12345678", 0, ""}}, 100)), "-/1234567/-/0");
}

TEST(TitulosDocumento, TheCarrierRuleGivesTheRemainderToTheLastInstalment) {
  const TDateTime emissao = EncodeDate(2026, 12, 11);
  const std::vector<TParcelaRegra> tres = {
      {1, 33.33, 15, "TRANSP", 3, "T"}, {2, 33.33, 30, "TRANSP", 3, "T"}, {3, 33.34, 45, "TRANSP", 3, "T"}};
  EXPECT_EQ(Texto(TitulosRegraTransportadora(tres, 100, 0, "7755", emissao)),
            "33,33/7755/26/12/1; 33,33/7755/10/01/0; 33,34/7755/25/01/0");
  // Shares of the total less the advances; halves away from zero.
  EXPECT_EQ(Texto(TitulosRegraTransportadora(tres, 1500, 0, "7755", emissao)),
            "499,95/7755/26/12/1; 499,95/7755/10/01/0; 500,10/7755/25/01/0");
  EXPECT_EQ(Texto(TitulosRegraTransportadora(tres, 1500, 300, "7755", emissao)),
            "399,96/7755/26/12/1; 399,96/7755/10/01/0; 400,08/7755/25/01/0");
  // One instalment: the whole total, percentage ignored, not approved.
  EXPECT_EQ(Texto(TitulosRegraTransportadora({{1, 50, 10, "", 1, ""}}, 100, 0, "7755", emissao)),
            "100,00/7755/21/12/0");
  // Above 100 %: the last instalment is nothing and is not made.
  EXPECT_EQ(
      TitulosRegraTransportadora({{1, 60, 0, "", 3, ""}, {2, 60, 0, "", 3, ""}, {3, 0, 0, "", 3, ""}}, 100, 0, "1", 0)
          .size(),
      2u);
}

// Spread by the rule's criterion: "S" gives the last what the others left and approves the
// first of several; any other criterion makes every instalment its own share, none approved.
TEST(TitulosDocumento, TheRulesCriterionDecidesTheRemainderAndTheApproval) {
  const TDateTime emissao = EncodeDate(2026, 12, 11);
  TComoParcelar como;
  como.AprovacaoPeloCriterio = true;
  como.RestoPeloCriterio = true;
  auto regra = [](std::vector<double> percentuais, const char* criterio) {
    std::vector<TParcelaRegra> r;
    for (std::size_t i = 0; i < percentuais.size(); ++i)
      r.push_back({static_cast<int>(i + 1), percentuais[i], 0, "", static_cast<int>(percentuais.size()), criterio});
    return r;
  };
  const struct {
    std::vector<double> percentuais;
    const char* criterio;
    double total;
    const char* esperado;
  } casos[] = {
      {{33.33, 33.33, 33.33}, "S", 100, "33,33/9/11/12/1; 33,33/9/11/12/0; 33,34/9/11/12/0"},
      {{33.33, 33.33, 33.33}, "T", 100, "33,33/9/11/12/0; 33,33/9/11/12/0; 33,33/9/11/12/0"},
      {{30, 30, 40}, "S", 100.01, "30,00/9/11/12/1; 30,00/9/11/12/0; 40,01/9/11/12/0"},
      // Halves away from zero: 30 % of 100.05 is 30.015.
      {{30, 30, 40}, "T", 100.05, "30,02/9/11/12/0; 30,02/9/11/12/0; 40,02/9/11/12/0"},
      {{100}, "S", 100, "100,00/9/11/12/0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Texto(TitulosRegraTransportadora(regra(c.percentuais, c.criterio), c.total, 0, "9", emissao, como)),
              c.esperado)
        << c.criterio << " " << c.total;
}

TEST(TitulosDocumento, AnInvoiceAloneIsItsOriginalValueLessTheAdvances) {
  const TDateTime emissao = EncodeDate(2026, 12, 11);
  EXPECT_EQ(Texto({TituloFatura("1500.00", "1350.00", 300, "7755", emissao)}), "1200,00/7755/11/12/0");
  EXPECT_EQ(Texto({TituloFatura("", "1350.00", 0, "7755", emissao)}), "1350,00/7755/11/12/0");
  EXPECT_EQ(Texto({TituloFatura("", "", 0, "7755", emissao)}), "-/7755/11/12/0");
}

}  // namespace
