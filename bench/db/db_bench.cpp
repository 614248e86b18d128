// Data-layer benchmarks: the Oracle-dialect normaliser's throughput, and a 1,000-row query
// opened and scrolled through TQuery against the same work done on raw libpq.
//
// How to run:
//   cmake --build build --target db_bench
//   build/bench/db/db_bench                              (normaliser only)
//   RECV_BENCH_DB="host=/path/to/socket dbname=norva user=postgres" build/bench/db/db_bench
// The query benchmarks need RECV_BENCH_DB (a libpq connection string of a database created
// by `server create`); without it they are skipped.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <string>

#include "platform/db/database.h"
#include "platform/db/oracle_dialect.h"
#include "platform/db/query.h"

namespace {

const char* kScreenSql =
    "SELECT /*PRG #1757*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, F.NOME, NVL(norva.pkg_norva.get_NO_INSERT,0) X,\n"
    "       DECODE(N.SITUACAO, 'F', 'Fechada', 'Aberta') SITUACAO, SYSDATE AGORA, USER USUARIO\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.ENTIDADE F, NORVA_MAT.CATEGORIA C\n"
    " WHERE N.CODIGO_FORNECEDOR = F.ID_ENTIDADE(+)\n"
    "   AND N.SEQUENCIAL_CATEGORIA = C.SEQUENCIAL_CATEGORIA\n"
    "   AND N.DATA_ENTRADA BETWEEN :INICIO AND :FIM\n"
    "   AND N.OBSERVACAO <> 'ROWNUM = 1 -- (+)'\n"
    " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA";

void BM_NormalizeScreenQuery(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sql::NormalizeOracleSql(kScreenSql));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(std::string(kScreenSql).size()));
}
BENCHMARK(BM_NormalizeScreenQuery);

const char* BenchConninfo() {
  const char* conninfo = std::getenv("RECV_BENCH_DB");
  return conninfo && *conninfo ? conninfo : nullptr;
}

const char* kThousandRows =
    "SELECT g ID, 'Item ' || g NOME, g * 1.25 VALOR, TIMESTAMP '2024-01-01 00:00:00' + g DATA "
    "FROM generate_series(1, 1000) g";

void BM_QueryOpenScroll(benchmark::State& state) {
  const char* conninfo = BenchConninfo();
  if (!conninfo) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  TDatabase db("Bench_Base");
  db.Params.SetValue("SERVER NAME", conninfo);
  db.Open();
  TQuery q;
  q.SetDatabase(&db);
  q.SQL.SetText(kThousandRows);
  for (auto _ : state) {
    q.Open();
    double total = 0;
    for (q.First(); !q.Eof(); q.Next()) total += q.FieldByName("VALOR").AsFloat();
    benchmark::DoNotOptimize(total);
    q.Close();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_QueryOpenScroll)->Unit(benchmark::kMillisecond);

void BM_RawLibpqOpenScroll(benchmark::State& state) {
  const char* conninfo = BenchConninfo();
  if (!conninfo) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  PGconn* conn = PQconnectdb(conninfo);
  PQclear(PQexec(conn, "SET search_path TO compat, oracle, pg_catalog, public"));
  for (auto _ : state) {
    PGresult* r = PQexecParams(conn, kThousandRows, 0, nullptr, nullptr, nullptr, nullptr, 0);
    double total = 0;
    const int column = PQfnumber(r, "valor");
    for (int i = 0; i < PQntuples(r); ++i) total += std::strtod(PQgetvalue(r, i, column), nullptr);
    benchmark::DoNotOptimize(total);
    PQclear(r);
  }
  PQfinish(conn);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RawLibpqOpenScroll)->Unit(benchmark::kMillisecond);

}  // namespace
