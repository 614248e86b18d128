// Data-layer benchmarks: the Oracle-dialect normaliser's throughput; a 1,000-row query
// opened and scrolled through TQuery against the same work done on raw libpq; and, on a
// 1,000,000-row note table, each as a ratio measured in one run (counters `ratio`,
// `mem_ratio`, and the goal each is held to, `goal`, `goal_mem`). The queries are lists (a
// data source shows them), opened outside a transaction as a list screen opens them:
//   BM_NoteListFirstPage   open + first 50 rows, against bare libpq fetching one page
//                          (BEGIN; DECLARE; FETCH 50; COMMIT), in turn first after an
//                          untimed round of each, each on a connection of its own: `ratio`
//                          (goal 1.5); `ratio_one_trip` against the same four statements
//                          sent as one string (one round trip, goal 1.5);
//                          `ratio_one_trip_100` against that trip with the list's own first
//                          batch of 100 rows; `ratio_exec` against reading the whole result,
//                          measured apart; /0 a list without parameters, /1 one narrowed by
//                          a bound value (the floors write it into the text)
//   BM_NoteListFullScroll  100,000 rows opened and read to the end, time and heap in use
//                          at the end, against one PQexecParams reading the same values
//                          (goal 1.3 for time, 2 for memory)
// The note table (bench_nota) is created on the first run and kept.
//
// How to run:
//   cmake --build build --target db_bench
//   build/bench/db/db_bench                              (normaliser only)
//   RECV_BENCH_DB="host=/path/to/socket dbname=norva user=postgres" build/bench/db/db_bench
// The query benchmarks need RECV_BENCH_DB (a libpq connection string of a database created
// by `server create`); without it they are skipped.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/datetime.h"
#include "platform/db/data_source.h"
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
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::string(kScreenSql).size()));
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

// ---------------------------------------------------------------- the note list

constexpr int kNotes = 1000000;

const char* kNoteList =
    "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, DATA_ENTRADA, NOME_FORNECEDOR, VALOR_TOTAL, SITUACAO "
    "FROM BENCH_NOTA ORDER BY SEQUENCIAL_NOTA_ENTRADA";
// The same list narrowed by a bound value, as the screens' lists are (the floors write the
// value into the text).
const char* kNoteListFrom =
    "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, DATA_ENTRADA, NOME_FORNECEDOR, VALOR_TOTAL, SITUACAO "
    "FROM BENCH_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA >= :DESDE ORDER BY SEQUENCIAL_NOTA_ENTRADA";
const char* kNoteListFromLiteral =
    "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, DATA_ENTRADA, NOME_FORNECEDOR, VALOR_TOTAL, SITUACAO "
    "FROM BENCH_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA >= 1 ORDER BY SEQUENCIAL_NOTA_ENTRADA";
const char* kHundredThousand =
    "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, DATA_ENTRADA, NOME_FORNECEDOR, VALOR_TOTAL, SITUACAO "
    "FROM BENCH_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA <= 100000 ORDER BY SEQUENCIAL_NOTA_ENTRADA";

void Exec(PGconn* conn, const char* sql) {
  PGresult* r = PQexec(conn, sql);
  const auto status = PQresultStatus(r);
  PQclear(r);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, PQerrorMessage(conn));
    std::abort();
  }
}

// Creates the note table once (about half a minute).
void EnsureNoteTable(PGconn* conn) {
  PGresult* r = PQexec(conn, "SELECT count(*) FROM public.bench_nota");
  const bool ready = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) == kNotes;
  PQclear(r);
  if (ready) return;
  Exec(conn, "DROP TABLE IF EXISTS public.bench_nota");
  Exec(conn,
       "CREATE TABLE public.bench_nota (sequencial_nota_entrada numeric PRIMARY KEY, nota_entrada numeric, "
       "data_entrada timestamp(0), nome_fornecedor varchar(60), valor_total numeric(15,2), situacao char(1))");
  Exec(conn,
       "INSERT INTO public.bench_nota SELECT g, 100000 + g % 90000, TIMESTAMP '2020-01-01' + (g % 2000) * INTERVAL '1 "
       "day', "
       "'Fornecedor ' || (g % 5000) || ' Comércio de Carnes Ltda', (g % 100000) * 1.37, "
       "CASE WHEN g % 7 = 0 THEN 'A' ELSE 'F' END FROM generate_series(1, 1000000) g");
  Exec(conn, "VACUUM ANALYZE public.bench_nota");
}

std::size_t HeapInUse() {
  const auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

struct NoteFields {
  explicit NoteFields(TQuery& q)
      : key(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")),
        date(q.FieldByName("DATA_ENTRADA")),
        supplier(q.FieldByName("NOME_FORNECEDOR")),
        total(q.FieldByName("VALOR_TOTAL")) {}
  double Read() const {
    return key.AsFloat() + total.AsFloat() + date.AsDateTime() + static_cast<double>(supplier.AsString().size());
  }
  TField &key, &date, &supplier, &total;
};

double ReadBare(const PGresult* r, int row) {
  return std::strtod(PQgetvalue(r, row, 0), nullptr) + std::strtod(PQgetvalue(r, row, 4), nullptr) +
         ISOToDateTime(PQgetvalue(r, row, 2)) + static_cast<double>(PQgetlength(r, row, 3));
}

struct Session {
  explicit Session(const char* conninfo) : db("Bench_Notes"), conninfo(conninfo) {
    db.Params.SetValue("SERVER NAME", conninfo);
    db.Open();
    EnsureNoteTable(db.Handle());
    bare = PQconnectdb(conninfo);
  }
  ~Session() { PQfinish(bare); }
  TDatabase db;
  std::string conninfo;
  PGconn* bare;
};

void BM_NoteListFirstPage(benchmark::State& state) {
  const char* conninfo = BenchConninfo();
  if (!conninfo) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  Session s(conninfo);
  TQuery q;
  TDataSource shown(&q);
  q.SetDatabase(&s.db);
  // /1: the list with a bound value (its open is a pipeline of BEGIN, DECLARE and FETCH).
  const bool bound = state.range(0) == 1;
  const char* floorSql = bound ? kNoteListFromLiteral : kNoteList;
  q.SQL.SetText(bound ? kNoteListFrom : kNoteList);
  if (bound) q.ParamByName("DESDE").SetAsFloat(1);
  // The page reads run back to back, in turn first and each on a connection of its own, so
  // every server process sits idle through the others' work alike (a backend woken after a
  // long wait answers later on a busy machine; floors sharing one connection kept it warm
  // while the list's reader waited through all of them); the whole-result read runs apart,
  // after them.
  double ours = 0, exec = 0, cursor = 0, sink = 0;
  auto readOurs = [&] {
    const auto start = Clock::now();
    q.Open();
    NoteFields f(q);
    for (int i = 0; i < 50 && !q.Eof(); ++i, q.Next()) sink += f.Read();
    q.Close();
    ours += Ms(start);
  };
  auto readCursor = [&] {
    const auto start = Clock::now();
    Exec(s.bare, "BEGIN");
    Exec(s.bare, (std::string("DECLARE c NO SCROLL CURSOR FOR ") + floorSql).c_str());
    PGresult* r = PQexec(s.bare, "FETCH FORWARD 50 FROM c");
    for (int i = 0; i < PQntuples(r); ++i) sink += ReadBare(r, i);
    PQclear(r);
    Exec(s.bare, "COMMIT");
    cursor += Ms(start);
  };
  PGconn* umaIdaConn = PQconnectdb(s.conninfo.c_str());
  PGconn* loteConn = PQconnectdb(s.conninfo.c_str());
  // The same four statements as one simple-query string: one round trip, the floor of a
  // page however the client sends it.
  const std::string umaIdaSql =
      std::string("BEGIN; DECLARE c NO SCROLL CURSOR FOR ") + floorSql + "; FETCH FORWARD 50 FROM c; COMMIT";
  double umaIda = 0;
  auto readOneTrip = [&] {
    const auto start = Clock::now();
    PQsendQuery(umaIdaConn, umaIdaSql.c_str());
    while (PGresult* r = PQgetResult(umaIdaConn)) {
      if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i) sink += ReadBare(r, i);
      PQclear(r);
    }
    umaIda += Ms(start);
  };
  // The same one round trip with the list's own first batch (100 rows): what the open costs
  // the server and the wire, apart from the client's work.
  const std::string loteSql =
      std::string("BEGIN; DECLARE c NO SCROLL CURSOR FOR ") + floorSql + "; FETCH FORWARD 100 FROM c; COMMIT";
  double lote = 0;
  auto readOneTripBatch = [&] {
    const auto start = Clock::now();
    PQsendQuery(loteConn, loteSql.c_str());
    while (PGresult* r = PQgetResult(loteConn)) {
      if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < 50 && i < PQntuples(r); ++i) sink += ReadBare(r, i);
      PQclear(r);
    }
    lote += Ms(start);
  };
  // One untimed round of each first: the list's first open also connects its reader (a
  // screen does that once per session), the floor's first statements warm its connection.
  readOurs();
  readCursor();
  readOneTrip();
  readOneTripBatch();
  ours = cursor = umaIda = lote = 0;
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      readOurs();
      readCursor();
      readOneTrip();
      readOneTripBatch();
    } else {
      readOneTripBatch();
      readOneTrip();
      readCursor();
      readOurs();
    }
    oursFirst = !oursFirst;
  }
  PQfinish(umaIdaConn);
  PQfinish(loteConn);
  constexpr int kWholeReads = 2;
  for (int k = 0; k < kWholeReads; ++k) {
    const auto start = Clock::now();
    PGresult* r = PQexecParams(s.bare, floorSql, 0, nullptr, nullptr, nullptr, nullptr, 0);
    for (int i = 0; i < 50 && i < PQntuples(r); ++i) sink += ReadBare(r, i);
    PQclear(r);
    exec += Ms(start);
  }
  benchmark::DoNotOptimize(sink);
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = ours / n;
  state.counters["libpq_exec_ms"] = exec / kWholeReads;
  state.counters["libpq_cursor_ms"] = cursor / n;
  state.counters["ratio_exec"] = (ours / n) / (exec / kWholeReads);
  state.counters["ratio"] = ours / cursor;
  state.counters["libpq_one_trip_ms"] = umaIda / n;
  state.counters["ratio_one_trip"] = ours / umaIda;
  state.counters["libpq_one_trip_100_ms"] = lote / n;
  state.counters["ratio_one_trip_100"] = ours / lote;
  state.counters["goal"] = 1.5;
}
BENCHMARK(BM_NoteListFirstPage)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_NoteListFullScroll(benchmark::State& state) {
  const char* conninfo = BenchConninfo();
  if (!conninfo) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  Session s(conninfo);
  TQuery q;
  TDataSource shown(&q);
  q.SetDatabase(&s.db);
  q.SQL.SetText(kHundredThousand);
  double ours = 0, bare = 0, sink = 0;
  std::size_t oursBytes = 0, bareBytes = 0;
  int rows = 0;
  for (auto _ : state) {
    malloc_trim(0);
    std::size_t before = HeapInUse();
    auto start = Clock::now();
    q.Open();
    NoteFields f(q);
    rows = 0;
    for (q.First(); !q.Eof(); q.Next(), ++rows) sink += f.Read();
    ours += Ms(start);
    oursBytes = HeapInUse() - before;
    q.Close();

    malloc_trim(0);
    before = HeapInUse();
    start = Clock::now();
    PGresult* r = PQexecParams(s.bare, kHundredThousand, 0, nullptr, nullptr, nullptr, nullptr, 0);
    for (int i = 0; i < PQntuples(r); ++i) sink += ReadBare(r, i);
    bare += Ms(start);
    bareBytes = HeapInUse() - before;
    PQclear(r);
  }
  benchmark::DoNotOptimize(sink);
  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = rows;
  state.counters["ours_ms"] = ours / n;
  state.counters["libpq_ms"] = bare / n;
  state.counters["ratio"] = ours / bare;
  state.counters["ours_bytes_per_row"] = static_cast<double>(oursBytes) / rows;
  state.counters["libpq_bytes_per_row"] = static_cast<double>(bareBytes) / rows;
  state.counters["mem_ratio"] = static_cast<double>(oursBytes) / static_cast<double>(bareBytes);
  state.counters["goal"] = 1.3;
  state.counters["goal_mem"] = 2;
}
BENCHMARK(BM_NoteListFullScroll)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
