/*
 * Builds small plan trees in the shape of PostgreSQL's EXPLAIN JSON and checks which tables'
 * sequential scans are reported as failing. Each plan goes through LeiturasDoPlano with the table
 * sizes, then LeiturasReprovadas judges the collected readings, with a flag for a list's page. A
 * second test checks which SQL texts PaginaDeLista takes for such a page. No database is needed.
 */
#include "bench/scale/regras_planos.h"

#include <gtest/gtest.h>

namespace {

// Total rows by table, against which a scan's "Plan Rows" is weighed; "outra" and "empresa" are
// left out, and no case expects them to fail.
const std::map<std::string, double> kLinhas{{"nota_entrada", 1000000}, {"devolucao_cliente", 10000}};

nlohmann::json Varredura(const std::string& tabela, double linhas) {
  return {{"Node Type", "Seq Scan"}, {"Relation Name", tabela}, {"Plan Rows", linhas}};
}

nlohmann::json No(const std::string& tipo, std::vector<nlohmann::json> filhos, nlohmann::json extra = {}) {
  nlohmann::json no = {{"Node Type", tipo}, {"Plans", filhos}};
  // Without `extra` the default is a JSON null, and update() throws on anything but an object.
  if (extra.is_object()) no.update(extra);
  return no;
}

struct Caso {
  const char* nome;
  nlohmann::json plano;
  bool pagina;
  std::set<std::string> reprovadas;
};

TEST(RegrasPlanos, WhatFailsTheCheck) {
  // 900000 of 1000000 rows still counts as a whole scan, while the 50 in `poucas` count as
  // narrowed.
  const nlohmann::json notas = Varredura("nota_entrada", 900000);
  const nlohmann::json devolucoes = Varredura("devolucao_cliente", 10000);
  const nlohmann::json poucas = Varredura("nota_entrada", 50);
  const Caso casos[] = {
      {"a narrowed scan, anywhere", No("Limit", {poucas}), false, {"nota_entrada"}},
      {"a narrowed scan on a page", poucas, true, {"nota_entrada"}},
      {"a whole scan streamed to the page stops with it", No("Nested Loop", {notas, Varredura("outra", 5)}), true, {}},
      {"the returns hashed for a page's anti-join",
       No("Hash Anti Join", {notas, No("Hash", {devolucoes})}),
       true,
       {"devolucao_cliente"}},
      {"the same outside a list's page", No("Hash Anti Join", {notas, No("Hash", {devolucoes})}), false, {}},
      {"a page sorted over the whole table", No("Sort", {notas}), true, {"nota_entrada"}},
      {"below a sort, however deep", No("Sort", {No("Nested Loop", {notas})}), true, {"nota_entrada"}},
      {"a hashed aggregate", No("Aggregate", {notas}, {{"Strategy", "Hashed"}}), true, {"nota_entrada"}},
      {"a sorted aggregate streams", No("Aggregate", {notas}, {{"Strategy", "Sorted"}}), true, {}},
      {"a hashed subplan",
       No("Result", {No("Seq Scan", {devolucoes}, {{"Subplan Name", "hashed SubPlan 1"}})}),
       true,
       {"devolucao_cliente"}},
      {"a small table", No("Hash", {Varredura("empresa", 7)}), true, {}},
  };
  for (const Caso& c : casos) {
    // Fresh for each case, so one plan's readings can't reach the next.
    TLeiturasPlano leituras;
    LeiturasDoPlano(c.plano, kLinhas, leituras);
    EXPECT_EQ(LeiturasReprovadas(leituras, c.pagina), c.reprovadas) << c.nome;
  }
}

TEST(RegrasPlanos, AListsPageIsItsCursor) {
  EXPECT_TRUE(PaginaDeLista("DECLARE recv_cursor_2 NO SCROLL CURSOR FOR SELECT 1"));
  EXPECT_TRUE(PaginaDeLista("  declare c cursor for select 1"));
  EXPECT_TRUE(PaginaDeLista("BEGIN; DECLARE c NO SCROLL CURSOR FOR SELECT 1; FETCH FORWARD 100 FROM c"));
  EXPECT_FALSE(PaginaDeLista("BEGIN; SELECT 1"));
  // The keyword must end as a whole word; a prefix match alone would accept this.
  EXPECT_FALSE(PaginaDeLista("DECLAREX"));
  EXPECT_FALSE(PaginaDeLista("SELECT 1"));
  EXPECT_FALSE(PaginaDeLista("DECL"));
}

}  // namespace
