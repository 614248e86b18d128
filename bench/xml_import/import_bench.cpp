// A 990-item NF-e 4.00 imported end to end by the import form, without the list: bound,
// loaded, its category applied (the DE-PARA lookup), its PARA columns completed and saved.
// Each item is its own material (codes learned), so the note is written with 990 items. Each
// run is rolled back, the tables it writes vacuumed untimed after it and after each floor's
// run, and measured in the same run against two floors:
//   ratio_replay  the import's seconds over bare libpq sending the same logical statements,
//                 captured from the import's connections without what the driver adds around
//                 them (savepoints, cursor DECLARE/FETCH/CLOSE, transaction control, a
//                 reader's session copy), each text prepared once beforehand, all of them in
//                 one pipeline inside one transaction (a COPY between two pipelines)
//   ratio_rows    the same, but each row the import copies written the plain way, one
//                 prepared INSERT of its values a row (goal <= 1.5, printed as goal_rows)
//   ratio_batch   the import's seconds over one transaction inserting the same header and the
//                 same 990 item rows in two statements: the physical floor
//   ratio_minimal the same as ratio_rows with the reads cut to one of each text: the writes
//                 (the note, its item rows, titles, learned-code changes) and one read of each
//                 lookup kind, bare libpq pipelined
//   lookup_ms     the learned-code lookup of the document's codes (one statement for all of
//                 them), bare libpq, median (goal < 10 ms, printed as goal_lookup_ms)
//   seconds       the import end to end (goal < 1)
//   client_cpu_seconds  the CPU the import's own thread used (the rest of `seconds` is waiting
//                 for the server)
//   statements    the statements the import sends; logical: those the floor replays;
//   round_trips   the waits for the server (a statement alone, or a pipeline)
//
// How to run:
//   cmake --build build --target xml_import_bench
//   server/server create "$CONNINFO" && server/server demo "$CONNINFO"
//   RECV_BENCH_DB="$CONNINFO" build/bench/xml_import/xml_import_bench
// The first run adds the 990 bench materials (6310001 ...) and their learned codes; they are
// kept. Without RECV_BENCH_DB the benchmark is skipped.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/xml_import/importacao_demo.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/nota_entrada_lista.h"
#include "platform/base/datetime.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"

// ---- what the import's connection sends, seen at libpq's door

namespace {

struct Enviado {
  std::string sql;
  std::vector<Oid> tipos;
  std::vector<std::optional<std::string>> valores;
  std::vector<int> formatos;
  std::string copia;  // a COPY ... FROM STDIN's rows
};

bool gravando = false;
// libpq's PQexecParams sends through PQsendQueryParams, and PQexec through PQsendQuery,
// which then come here too.
thread_local bool dentroDeExecParams = false;
thread_local bool dentroDeExec = false;
std::vector<Enviado> enviados;
long idasEVoltas = 0;
// Prepared statements by name: their text and parameter types.
std::map<std::string, std::pair<std::string, std::vector<Oid>>> preparados;

void Registra(const char* sql, int n, const Oid* tipos, const char* const* valores, const int* tamanhos,
              const int* formatos) {
  if (!gravando) return;
  Enviado e{sql, {}, {}, {}, {}};
  for (int i = 0; i < n; ++i) {
    e.tipos.push_back(tipos ? tipos[i] : 0);
    const int formato = formatos ? formatos[i] : 0;
    e.formatos.push_back(formato);
    if (!valores || !valores[i])
      e.valores.emplace_back();
    else
      e.valores.emplace_back(formato == 1 ? std::string(valores[i], static_cast<std::size_t>(tamanhos[i]))
                                          : std::string(valores[i]));
  }
  enviados.push_back(std::move(e));
}

template <class F>
F Real(const char* nome) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

}  // namespace

extern "C" {

PGresult* PQexec(PGconn* conn, const char* query) {
  static auto real = Real<PGresult* (*)(PGconn*, const char*)>("PQexec");
  Registra(query, 0, nullptr, nullptr, nullptr, nullptr);
  if (gravando) ++idasEVoltas;
  dentroDeExec = true;
  PGresult* r = real(conn, query);
  dentroDeExec = false;
  return r;
}

int PQputCopyData(PGconn* conn, const char* buffer, int nbytes) {
  static auto real = Real<int (*)(PGconn*, const char*, int)>("PQputCopyData");
  if (gravando && !enviados.empty()) enviados.back().copia.append(buffer, static_cast<std::size_t>(nbytes));
  return real(conn, buffer, nbytes);
}

int PQputCopyEnd(PGconn* conn, const char* errormsg) {
  static auto real = Real<int (*)(PGconn*, const char*)>("PQputCopyEnd");
  if (gravando) ++idasEVoltas;  // the copy's answer is waited for
  return real(conn, errormsg);
}

int PQpipelineSync(PGconn* conn) {
  static auto real = Real<int (*)(PGconn*)>("PQpipelineSync");
  if (gravando) ++idasEVoltas;
  return real(conn);
}

int PQsendQuery(PGconn* conn, const char* query) {
  static auto real = Real<int (*)(PGconn*, const char*)>("PQsendQuery");
  if (dentroDeExec) return real(conn, query);
  // The driver sends statements without parameters together as one text, each after "\n;"
  // (BEGIN, a cursor's DECLARE, its FETCH): recorded one by one, as the replay sends them.
  const std::string_view texto(query);
  for (std::size_t inicio = 0;;) {
    const std::size_t fim = texto.find("\n;", inicio);
    Registra(std::string(texto.substr(inicio, fim - inicio)).c_str(), 0, nullptr, nullptr, nullptr, nullptr);
    if (fim == std::string_view::npos) break;
    inicio = fim + 2;
  }
  // A lone COMMIT or ROLLBACK is sent without waiting: the next statement reads its answer.
  if (gravando && texto != "COMMIT" && texto != "ROLLBACK") ++idasEVoltas;
  return real(conn, query);
}

int PQsendPrepare(PGconn* conn, const char* name, const char* query, int nParams, const Oid* paramTypes) {
  static auto real = Real<int (*)(PGconn*, const char*, const char*, int, const Oid*)>("PQsendPrepare");
  preparados[name] = {query,
                      paramTypes ? std::vector<Oid>(paramTypes, paramTypes + nParams) : std::vector<Oid>(nParams)};
  return real(conn, name, query, nParams, paramTypes);
}

PGresult* PQexecPrepared(PGconn* conn, const char* name, int nParams, const char* const* paramValues,
                         const int* paramLengths, const int* paramFormats, int resultFormat) {
  static auto real =
      Real<PGresult* (*)(PGconn*, const char*, int, const char* const*, const int*, const int*, int)>("PQexecPrepared");
  if (const auto p = preparados.find(name); p != preparados.end())
    Registra(p->second.first.c_str(), nParams, p->second.second.data(), paramValues, paramLengths, paramFormats);
  if (gravando) ++idasEVoltas;
  dentroDeExecParams = true;
  PGresult* r = real(conn, name, nParams, paramValues, paramLengths, paramFormats, resultFormat);
  dentroDeExecParams = false;
  return r;
}

int PQsendQueryPrepared(PGconn* conn, const char* name, int nParams, const char* const* paramValues,
                        const int* paramLengths, const int* paramFormats, int resultFormat) {
  static auto real =
      Real<int (*)(PGconn*, const char*, int, const char* const*, const int*, const int*, int)>("PQsendQueryPrepared");
  if (!dentroDeExecParams)
    if (const auto p = preparados.find(name); p != preparados.end())
      Registra(p->second.first.c_str(), nParams, p->second.second.data(), paramValues, paramLengths, paramFormats);
  return real(conn, name, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}

PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                       int resultFormat) {
  static auto real =
      Real<PGresult* (*)(PGconn*, const char*, int, const Oid*, const char* const*, const int*, const int*, int)>(
          "PQexecParams");
  Registra(command, nParams, paramTypes, paramValues, paramLengths, paramFormats);
  if (gravando) ++idasEVoltas;
  dentroDeExecParams = true;
  PGresult* r = real(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
  dentroDeExecParams = false;
  return r;
}

int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                      int resultFormat) {
  static auto real =
      Real<int (*)(PGconn*, const char*, int, const Oid*, const char* const*, const int*, const int*, int)>(
          "PQsendQueryParams");
  if (!dentroDeExecParams) Registra(command, nParams, paramTypes, paramValues, paramLengths, paramFormats);
  return real(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}

}  // extern "C"

namespace {

constexpr int kItens = 990;
constexpr double kPrimeiroMaterial = 6310001;
// The supplier's codes: BENCH-1000001 ...; the learned codes are matched by their digits, and
// short ones would meet the demo's (AB-12, DAC-5L).
constexpr int kPrimeiroCodigo = 1000000;

const char* Conninfo() {
  const char* c = std::getenv("RECV_BENCH_DB");
  return c && *c ? c : nullptr;
}

std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// The demo NF-e with its first item repeated 990 times, item i coded BENCH-(1000000 + i).
std::string Documento990() {
  const std::string xml = Le(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/nfe400_quimica_mt.xml");
  const std::size_t inicio = xml.find("<det ");
  const std::size_t fimPrimeiro = xml.find("</det>", inicio) + 6;
  const std::size_t fim = xml.rfind("</det>") + 6;
  const std::string modelo = xml.substr(inicio, fimPrimeiro - inicio);
  std::string itens;
  for (int i = 1; i <= kItens; ++i) {
    std::string det = modelo;
    det.replace(det.find("nItem=\"1\""), 9, "nItem=\"" + std::to_string(i) + "\"");
    det.replace(det.find("<cProd>AB-12</cProd>"), 20,
                "<cProd>BENCH-" + std::to_string(kPrimeiroCodigo + i) + "</cProd>");
    itens += det;
  }
  return xml.substr(0, inicio) + itens + xml.substr(fim);
}

void Executa(TDatabase& db, const std::string& sql) {
  TQuery q;
  q.SetDatabase(&db);
  q.SQL.SetText(sql);
  q.ExecSQL();
}

std::string Valor(TDatabase& db, const std::string& sql) {
  TQuery q;
  q.SetDatabase(&db);
  q.SQL.SetText(sql);
  q.Open();
  return q.IsEmpty() || q.Fields(0).IsNull() ? std::string() : q.Fields(0).AsString();
}

// The bench's materials: copies of material 1401 with its stock row and unit, each learned
// as the MT supplier's BENCH-(1000000 + i).
void PreparaMateriais(TDatabase& db) {
  if (Valor(
          db,
          "SELECT count(*) FROM norva_mat.material_fornecedor WHERE codigo_material_fornecedor LIKE 'BENCH-1______'") ==
      std::to_string(kItens))
    return;
  // Codes of an earlier layout (BENCH-1 ...) go: their digits met the demo's codes.
  Executa(db, "DELETE FROM norva_mat.material_fornecedor WHERE codigo_material_fornecedor LIKE 'BENCH-%'");
  const std::string faixa = "generate_series(0, " + std::to_string(kItens - 1) + ") g";
  const std::string chave = std::to_string(static_cast<long>(kPrimeiroMaterial)) + " + g";
  Executa(db,
          "INSERT INTO norva_mat.material SELECT (jsonb_populate_record(NULL::norva_mat.material, to_jsonb(m) ||"
          " jsonb_build_object('codigo_material', " +
              chave + "))).* FROM norva_mat.material m, " + faixa +
              " WHERE m.codigo_material = 1401 ON CONFLICT DO NOTHING");
  Executa(db,
          "INSERT INTO norva_mat.estoque SELECT (jsonb_populate_record(NULL::norva_mat.estoque, to_jsonb(e) ||"
          " jsonb_build_object('codigo_material', " +
              chave + "))).* FROM norva_mat.estoque e, " + faixa +
              " WHERE e.codigo_material = 1401 ON CONFLICT DO NOTHING");
  Executa(db,
          "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
          " SELECT " +
              chave + ", 'KG', 1 FROM " + faixa + " ON CONFLICT DO NOTHING");
  Executa(db,
          "INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
          " SELECT " +
              chave + ", 2004, 'BENCH-' || (" + std::to_string(kPrimeiroCodigo) + " + g + 1) FROM " + faixa +
              " ON CONFLICT DO NOTHING");
}

// One import, inside a transaction the caller rolls back (the MT supplier's advances taken
// out first: no offer is made); the refusal's text in `erro`.
void Importa(recv::testing::ScriptedDriver& ui, const std::string& xml, std::string& erro) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = nullptr;
  ModoMultiCTe = false;
  ComponentPtr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> form =
      MakeComponent<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
  f = form.get();
  PreparaImportacaoDemo(*f, xml);
  TMemoryData& t = f->RxMemoryData;
  // The clerk's PARA columns, filled in one go: with the grid attached each post would sum its
  // footers again over all 990 rows, a cost of this loop (a clerk posts one row at a time),
  // not of the import.
  t.DisableControls();
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    if (t.FieldByName("CfopPara").AsString().empty()) t.FieldByName("CfopPara").SetAsString("2101");
    if (t.FieldByName("IcmsPara").AsString().empty()) t.FieldByName("IcmsPara").SetAsString("090");
    if (t.FieldByName("IpiPara").AsString().empty()) t.FieldByName("IpiPara").SetAsString("049");
    if (t.FieldByName("CofinsPara").AsString().empty()) t.FieldByName("CofinsPara").SetAsString("070");
    if (t.FieldByName("QuantidadeConvertida").IsNull() || t.FieldByName("QuantidadeConvertida").AsFloat() == 0)
      t.FieldByName("QuantidadeConvertida").SetAsFloat(t.FieldByName("ProdutoQtde").AsFloat());
    t.Post();
  }
  t.EnableControls();
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  try {
    f->B_GravaClick(f);
  } catch (const std::exception& e) {
    erro = e.what();
  }
}

constexpr const char* kSemAdiantamentos =
    "DELETE FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 60001 AND 60003";

double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The CPU seconds this thread has used: the client's own share of the import's time.
double SegundosCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What PostgreSQL prepares: the rest (transaction control, cursors, DO blocks) is sent as it
// came (a failed prepare would abort the transaction).
bool Preparavel(const std::string& sql) {
  std::string inicio;
  for (char c : sql.substr(0, sql.find_first_of(" \n(", sql.find_first_not_of(" \n"))))
    inicio += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string_view palavra = std::string_view(inicio).substr(
      inicio.find_first_not_of(" \n") == std::string::npos ? 0 : inicio.find_first_not_of(" \n"));
  return palavra == "SELECT" || palavra == "INSERT" || palavra == "UPDATE" || palavra == "DELETE" ||
         palavra == "WITH" || palavra == "VALUES";
}

// The bare replay: one prepared statement per distinct text, prepared on first use.
class Repeticao {
public:
  explicit Repeticao(const char* conninfo) : conn_(PQconnectdb(conninfo)) {}
  ~Repeticao() { PQfinish(conn_); }
  bool Ok() const { return PQstatus(conn_) == CONNECTION_OK; }

  // Runs the statements; the first error's text, empty when none.
  std::string Executa(const std::vector<Enviado>& lista) {
    std::string erro;
    for (const Enviado& e : lista) {
      std::vector<const char*> valores;
      std::vector<int> tamanhos;
      for (const auto& v : e.valores) {
        valores.push_back(v ? v->data() : nullptr);
        tamanhos.push_back(v ? static_cast<int>(v->size()) : 0);
      }
      PGresult* r = nullptr;
      auto [it, novo] = nomes_.try_emplace(e.sql, "");
      if (novo && Preparavel(e.sql)) {
        const std::string nome = "s" + std::to_string(nomes_.size());
        PGresult* p = PQprepare(conn_, nome.c_str(), e.sql.c_str(), static_cast<int>(e.tipos.size()), e.tipos.data());
        if (PQresultStatus(p) == PGRES_COMMAND_OK) it->second = nome;  // else: sent unprepared
        PQclear(p);
      }
      if (!it->second.empty())
        r = PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(valores.size()), valores.data(), tamanhos.data(),
                           e.formatos.data(), 0);
      else
        r = PQexecParams(conn_, e.sql.c_str(), static_cast<int>(valores.size()), e.tipos.data(), valores.data(),
                         tamanhos.data(), e.formatos.data(), 0);
      const auto estado = PQresultStatus(r);
      if (erro.empty() && estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK && estado != PGRES_EMPTY_QUERY)
        erro = e.sql.substr(0, 80) + ": " + PQresultErrorMessage(r);
      PQclear(r);
    }
    return erro;
  }
  // Prepares every preparable text of the list once (outside the measure).
  void Prepara(const std::vector<Enviado>& lista) {
    for (const Enviado& e : lista) {
      auto [it, novo] = nomes_.try_emplace(e.sql, "");
      if (!novo || !Preparavel(e.sql)) continue;
      const std::string nome = "s" + std::to_string(nomes_.size());
      PGresult* p = PQprepare(conn_, nome.c_str(), e.sql.c_str(), static_cast<int>(e.tipos.size()), e.tipos.data());
      if (PQresultStatus(p) == PGRES_COMMAND_OK) it->second = nome;
      PQclear(p);
    }
  }
  // Sends the list in one pipeline (prepared statements where prepared) and reads every
  // answer; a COPY (which a pipeline does not take) ends the pipeline before it and goes
  // alone, the pipeline starting again after it. The first error's text, empty when none.
  std::string Encadeia(const std::vector<Enviado>& lista) {
    std::string erro;
    PQenterPipelineMode(conn_);
    for (const Enviado& e : lista) {
      if (e.sql.rfind("COPY ", 0) == 0) {
        Sincroniza(erro);
        Copia(e, erro);
        PQenterPipelineMode(conn_);
        continue;
      }
      std::vector<const char*> valores;
      std::vector<int> tamanhos;
      for (const auto& v : e.valores) {
        valores.push_back(v ? v->data() : nullptr);
        tamanhos.push_back(v ? static_cast<int>(v->size()) : 0);
      }
      const auto nome = nomes_.find(e.sql);
      if (nome != nomes_.end() && !nome->second.empty())
        PQsendQueryPrepared(conn_, nome->second.c_str(), static_cast<int>(valores.size()), valores.data(),
                            tamanhos.data(), e.formatos.data(), 0);
      else
        PQsendQueryParams(conn_, e.sql.c_str(), static_cast<int>(valores.size()), e.tipos.data(), valores.data(),
                          tamanhos.data(), e.formatos.data(), 0);
    }
    Sincroniza(erro);
    return erro;
  }
  PGconn* Conexao() const { return conn_; }

private:
  // Ends the pipeline: every answer read, the first error kept.
  void Sincroniza(std::string& erro) {
    PQpipelineSync(conn_);
    for (;;) {
      PGresult* r = PQgetResult(conn_);
      if (!r) continue;
      const auto estado = PQresultStatus(r);
      if (estado == PGRES_PIPELINE_SYNC) {
        PQclear(r);
        break;
      }
      if (erro.empty() && estado == PGRES_FATAL_ERROR) erro = PQresultErrorMessage(r);
      PQclear(r);
      if (PQstatus(conn_) != CONNECTION_OK) break;
    }
    PQexitPipelineMode(conn_);
  }
  void Copia(const Enviado& e, std::string& erro) {
    PGresult* r = PQexec(conn_, e.sql.c_str());
    const bool aberta = PQresultStatus(r) == PGRES_COPY_IN;
    if (!aberta && erro.empty()) erro = e.sql.substr(0, 80) + ": " + PQresultErrorMessage(r);
    PQclear(r);
    if (!aberta) return;
    PQputCopyData(conn_, e.copia.data(), static_cast<int>(e.copia.size()));
    PQputCopyEnd(conn_, nullptr);
    while (PGresult* fim = PQgetResult(conn_)) {
      if (erro.empty() && PQresultStatus(fim) == PGRES_FATAL_ERROR) erro = PQresultErrorMessage(fim);
      PQclear(fim);
    }
  }

  PGconn* conn_;
  std::map<std::string, std::string> nomes_;
};

// COPY's text format read back: rows by new line, values by tab, \N for NULL.
std::vector<std::vector<std::optional<std::string>>> LinhasDaCopia(const std::string& dados) {
  std::vector<std::vector<std::optional<std::string>>> linhas;
  std::vector<std::optional<std::string>> linha;
  std::string valor;
  bool nulo = false;
  auto fechaValor = [&] {
    linha.push_back(nulo ? std::nullopt : std::optional<std::string>(valor));
    valor.clear();
    nulo = false;
  };
  for (std::size_t i = 0; i < dados.size(); ++i) {
    const char c = dados[i];
    if (c == '\t') {
      fechaValor();
    } else if (c == '\n') {
      fechaValor();
      linhas.push_back(std::move(linha));
      linha.clear();
    } else if (c == '\\' && i + 1 < dados.size()) {
      const char d = dados[++i];
      if (d == 'N')
        nulo = true;
      else
        valor += d == 't' ? '\t' : d == 'n' ? '\n' : d == 'r' ? '\r' : d;
    } else {
      valor += c;
    }
  }
  return linhas;
}

// The rows floor: the same statements, but each COPY's rows written the plain way, one
// prepared INSERT of the row's values a row (their texts untyped: each column reads its
// value through its own type, as the copy does).
std::vector<Enviado> PorLinha(const std::vector<Enviado>& sequencia) {
  std::vector<Enviado> lista;
  for (const Enviado& e : sequencia) {
    if (e.sql.rfind("COPY ", 0) != 0) {
      lista.push_back(e);
      continue;
    }
    const std::size_t abre = e.sql.find('('), fecha = e.sql.find(')');
    const std::string tabela = e.sql.substr(5, abre - 5);
    const std::string colunas = e.sql.substr(abre, fecha - abre + 1);
    for (auto& valores : LinhasDaCopia(e.copia)) {
      std::string marcas;
      for (std::size_t i = 1; i <= valores.size(); ++i) marcas += (i > 1 ? ", $" : "$") + std::to_string(i);
      Enviado insere{"INSERT INTO " + tabela + colunas + " VALUES (" + marcas + ")", {}, std::move(valores), {}, {}};
      insere.tipos.assign(insere.valores.size(), 0);
      insere.formatos.assign(insere.valores.size(), 0);
      lista.push_back(std::move(insere));
    }
  }
  return lista;
}

// The same header and items in one transaction, two statements.
std::string Lote(PGconn* conn, const std::string& cabecalho, const std::string& itens, const std::string& colunasNota,
                 const std::string& colunasItem) {
  const std::string sql = "WITH n AS (INSERT INTO norva_mat.nota_entrada (" + colunasNota + ") SELECT " + colunasNota +
                          " FROM json_populate_record(NULL::norva_mat.nota_entrada, $1::json) RETURNING 1)"
                          " INSERT INTO norva_mat.item_entrada (" +
                          colunasItem + ") SELECT " + colunasItem +
                          " FROM json_populate_recordset(NULL::norva_mat.item_entrada, $2::json)";
  PQclear(PQexec(conn, "BEGIN"));
  const char* valores[] = {cabecalho.c_str(), itens.c_str()};
  PGresult* r = PQexecParams(conn, sql.c_str(), 2, nullptr, valores, nullptr, nullptr, 0);
  std::string erro = PQresultStatus(r) == PGRES_COMMAND_OK ? std::string() : PQresultErrorMessage(r);
  PQclear(r);
  PQclear(PQexec(conn, "ROLLBACK"));
  return erro;
}

std::string Colunas(TDatabase& db, const char* tabela) {
  return Valor(db, std::string("SELECT string_agg(column_name, ', ' ORDER BY ordinal_position) FROM"
                               " information_schema.columns WHERE table_schema = 'norva_mat' AND table_name = '") +
                       tabela + "' AND is_generated = 'NEVER'");
}

void BM_Import990(benchmark::State& state) {
  const char* conninfo = Conninfo();
  if (!conninfo) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  recv::testing::ScriptedDriver ui;
  TDatabase db("Data_Base");
  db.Params.SetValue("SERVER NAME", conninfo);
  // The session the driver sets up when it connects, for the bare connection to start alike.
  enviados.clear();
  gravando = true;
  db.Open();
  gravando = false;
  const std::vector<Enviado> sessao = enviados;
  if (Valor(db, "SELECT count(*) FROM norva_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = 60001") !=
      "1") {
    state.SkipWithError("RECV_BENCH_DB has no demo rows (server demo)");
    return;
  }
  PreparaMateriais(db);
  const std::string xml = Documento990();
  const std::string colunasNota = Colunas(db, "nota_entrada");
  const std::string colunasItem = Colunas(db, "item_entrada");

  // The capture: one import, its statements, and the rows it wrote.
  std::string erro;
  db.StartTransaction();
  Executa(db, kSemAdiantamentos);
  enviados.clear();
  idasEVoltas = 0;
  gravando = true;
  Importa(ui, xml, erro);
  gravando = false;
  std::string cabecalho, itens;
  if (erro.empty()) {
    const std::string nota =
        "(SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456')";
    cabecalho =
        Valor(db, "SELECT row_to_json(n)::text FROM norva_mat.nota_entrada n WHERE sequencial_nota_entrada = " + nota);
    itens = Valor(db, "SELECT json_agg(i)::text FROM norva_mat.item_entrada i WHERE sequencial_nota_entrada = " + nota);
    const std::string contagem =
        Valor(db, "SELECT count(*) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " + nota);
    if (contagem != std::to_string(kItens)) erro = "the import wrote " + contagem + " items";
  }
  if (db.InTransaction()) db.Rollback();
  if (!erro.empty()) {
    state.SkipWithError(("the import failed: " + erro).c_str());
    return;
  }
  // The logical statements: what the import asks of the database. What the driver adds around
  // them stays out: transaction control and savepoints (the floor runs in one transaction),
  // cursors (a DECLARE's query is the statement), a reader's session copy.
  std::vector<Enviado> sequencia;
  for (const Enviado& e : enviados) {
    std::string palavra;
    for (char c : e.sql.substr(0, e.sql.find_first_of(" \n;")))
      palavra += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (palavra == "BEGIN" || palavra == "COMMIT" || palavra == "ROLLBACK" || palavra == "SAVEPOINT" ||
        palavra == "RELEASE" || palavra == "FETCH" || palavra == "CLOSE" || palavra == "RESET" || palavra == "SET" ||
        e.sql.rfind("SELECT current_user::text, session_user::text", 0) == 0 ||
        e.sql.rfind("SELECT pg_catalog.set_config(n, v, false)", 0) == 0)
      continue;
    Enviado logico = e;
    if (palavra == "DECLARE") logico.sql = e.sql.substr(e.sql.find(" FOR ") + 5);
    sequencia.push_back(std::move(logico));
  }
  // RECV_BENCH_DUMP=file: the replayed statements, one a line, to look at.
  if (const char* arquivo = std::getenv("RECV_BENCH_DUMP")) {
    std::ofstream saida(arquivo);
    for (const Enviado& e : sequencia) {
      std::string linha = e.sql;
      std::replace(linha.begin(), linha.end(), '\n', ' ');
      saida << linha.substr(0, 160) << " [" << e.valores.size() << "]\n";
    }
  }
  const std::vector<Enviado> linhas = PorLinha(sequencia);
  // The least the import must send: every write (the note, its item rows one INSERT each, its
  // titles, the learned codes' changes) and one read of each kind of lookup, the first of each
  // text. And the learned-code lookup alone (every code of the document at once).
  std::vector<Enviado> minimas, consultaCodigos;
  {
    std::set<std::string> lidas;
    for (const Enviado& e : linhas) {
      std::string palavra;
      for (char c : e.sql.substr(0, e.sql.find_first_of(" \n(")))
        palavra += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const bool leitura = palavra == "SELECT" ||
                           (palavra == "WITH" && e.sql.find("INSERT") == std::string::npos &&
                            e.sql.find("UPDATE") == std::string::npos && e.sql.find("DELETE") == std::string::npos);
      if (!leitura || lidas.insert(e.sql).second) minimas.push_back(e);
      if (consultaCodigos.empty() && e.sql.find("CHR(31)") != std::string::npos &&
          e.sql.find("MATERIAL_FORNECEDOR") != std::string::npos)
        consultaCodigos.push_back(e);
    }
  }
  const std::vector<Enviado> abre = {{"BEGIN", {}, {}, {}, {}}, {kSemAdiantamentos, {}, {}, {}, {}}};
  const std::vector<Enviado> desfaz = {{"ROLLBACK", {}, {}, {}, {}}};
  // The tables the statements write, vacuumed (untimed) after each side's run: the rows each
  // rolled-back run leaves dead would otherwise slow the runs after it, both sides unevenly.
  std::vector<Enviado> vacuo;
  {
    std::set<std::string> tabelas;
    for (const Enviado& e : sequencia) {
      std::istringstream palavras(e.sql);
      std::string a, b, c;
      palavras >> a >> b >> c;
      for (std::string* p : {&a, &b})
        for (char& ch : *p) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (a == "UPDATE" || a == "COPY")
        tabelas.insert(b);
      else if ((a == "INSERT" && b == "INTO") || (a == "DELETE" && b == "FROM"))
        tabelas.insert(c);
    }
    for (std::string t : tabelas) {
      t = t.substr(0, t.find('('));
      // A view written through its rules is not vacuumed; its tables are named on their own.
      if (Valor(db, "SELECT relkind::text FROM pg_class WHERE oid = to_regclass('" + t + "')") == "r")
        vacuo.push_back({"VACUUM " + t, {}, {}, {}, {}});
    }
  }

  Repeticao repeticao(conninfo);
  if (!repeticao.Ok()) {
    state.SkipWithError("no bare connection");
    return;
  }
  if (const std::string e = repeticao.Executa(sessao); !e.empty()) {
    state.SkipWithError(("the session set-up failed: " + e).c_str());
    return;
  }
  // Prepared once, before measuring.
  repeticao.Prepara(sequencia);
  repeticao.Prepara(linhas);
  for (const std::vector<Enviado>* lista : std::initializer_list<const std::vector<Enviado>*>{&sequencia, &linhas}) {
    repeticao.Executa(abre);
    const std::string primeira = repeticao.Encadeia(*lista);
    repeticao.Executa(desfaz);
    if (const std::string& e = primeira; !e.empty()) {
      state.SkipWithError(("the replay failed: " + e).c_str());
      return;
    }
  }

  double importa = 0, repete = 0, porLinha = 0, lote = 0, cpu = 0, minimo = 0;
  std::vector<double> buscas;  // the learned-code lookup's seconds, a call
  // A floor's run: its statements in one transaction, rolled back, the tables vacuumed after.
  auto piso = [&](const std::vector<Enviado>& lista, double& segundos) {
    repeticao.Executa(abre);
    const auto inicio = std::chrono::steady_clock::now();
    std::string e = repeticao.Encadeia(lista);
    segundos += Segundos(inicio);
    repeticao.Executa(desfaz);
    repeticao.Executa(vacuo);
    return e;
  };
  for (auto _ : state) {
    db.StartTransaction();
    Executa(db, kSemAdiantamentos);
    auto inicio = std::chrono::steady_clock::now();
    const double cpuInicio = SegundosCpu();
    Importa(ui, xml, erro);
    const double s = Segundos(inicio);
    cpu += SegundosCpu() - cpuInicio;
    if (db.InTransaction()) db.Rollback();
    importa += s;
    state.SetIterationTime(s);
    repeticao.Executa(vacuo);
    const std::string e1 = piso(sequencia, repete);
    const std::string e4 = piso(linhas, porLinha);
    const std::string e5 = piso(minimas, minimo);
    for (int k = 0; k < 3 && !consultaCodigos.empty(); ++k) {
      double b = 0;
      piso(consultaCodigos, b);
      buscas.push_back(b);
    }
    inicio = std::chrono::steady_clock::now();
    const std::string e2 = Lote(repeticao.Conexao(), cabecalho, itens, colunasNota, colunasItem);
    lote += Segundos(inicio);
    const std::string e3 = repeticao.Executa(vacuo);
    if (!erro.empty() || !e1.empty() || !e2.empty() || !e3.empty() || !e4.empty() || !e5.empty()) {
      state.SkipWithError((erro + e1 + e2 + e3 + e4 + e5).c_str());
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["seconds"] = importa / n;
  state.counters["client_cpu_seconds"] = cpu / n;
  state.counters["replay_seconds"] = repete / n;
  state.counters["rows_seconds"] = porLinha / n;
  state.counters["batch_seconds"] = lote / n;
  state.counters["ratio_replay"] = importa / repete;
  state.counters["ratio_rows"] = importa / porLinha;
  state.counters["ratio_batch"] = importa / lote;
  state.counters["minimal_seconds"] = minimo / n;
  state.counters["ratio_minimal"] = importa / minimo;
  state.counters["minimal_statements"] = static_cast<double>(minimas.size());
  if (!buscas.empty()) {
    std::sort(buscas.begin(), buscas.end());
    state.counters["lookup_ms"] = 1000 * buscas[buscas.size() / 2];
    state.counters["goal_lookup_ms"] = 10;
  }
  state.counters["statements"] = static_cast<double>(enviados.size());
  state.counters["logical"] = static_cast<double>(sequencia.size());
  state.counters["rows_statements"] = static_cast<double>(linhas.size());
  state.counters["round_trips"] = static_cast<double>(idasEVoltas);
  state.counters["goal_seconds"] = 1.0;
  state.counters["goal_rows"] = 1.5;
}
BENCHMARK(BM_Import990)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
