// The cost of preparing a statement's text (tokenising, block planning, normalising, binds
// to $n), once per run against once per text as queries and update objects now hold it: the
// XML import writes the same item insert once per item.
#include <benchmark/benchmark.h>

#include "platform/db/prepared_sql.h"

namespace {

const char* kItemInsert =
    "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PRODUTO,\n"
    "  QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CFOP, NCM, UNIDADE, OBSERVACAO, DATA_INCLUSAO)\n"
    "VALUES (NORVA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_PRODUTO,\n"
    "  :QUANTIDADE, :VALOR_UNITARIO, :QUANTIDADE * :VALOR_UNITARIO, :CFOP, :NCM, NVL(:UNIDADE, 'UN'),\n"
    "  DECODE(:OBSERVACAO, '', NULL, :OBSERVACAO), SYSDATE)";

void BM_PrepareItemInsertEachRun(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sql::Prepare(kItemInsert));
}
BENCHMARK(BM_PrepareItemInsertEachRun);

void BM_PrepareItemInsertHeld(benchmark::State& state) {
  std::shared_ptr<const sql::PreparedSql> held;
  const std::string text = kItemInsert;
  for (auto _ : state) benchmark::DoNotOptimize(&sql::PreparedFor(held, text));
}
BENCHMARK(BM_PrepareItemInsertHeld);

}  // namespace
