// The screens on the bench database of a million notes (bench/scale/database makes it):
//   BM_ListaUnificada/0, /1   the unified list's first page (50 rows) through its form and
//                             dataset: /0 with the default filter (last 60 days), /1 with the
//                             date filter off (goal < 0.3 s each); median_s over 7 runs
//   BM_ListaAntiga/0, /1      the same for the older list
//   BM_ListaTitulos           the payable title list's first page (open titles of every
//                             company, the list's default), through its form
//   BM_ListaTitulosPagos/0..3 the same with the filters that keep the settled titles:
//                             Abertos+Liquidados, Liquidados, Liquidados+Vencidos (every
//                             company), Abertos+Liquidados of company 1
//   BM_PesquisaTitulos/0..9   a search of the payable list over Abertos+Liquidados, every
//                             company: species, name starts with, trade name, value >,
//                             supplier code, sale order = and contains, both references, number
//   BM_ListaIrma/0, /1        the sister list's first page over the last 60 days / five years
//   BM_XMLRecebidos           the unified list's "XML Recebidos" tab, its rows in the grid
//   BM_Gerenciador/0, /1      the document manager shown on a load's 20 NF-e (its load page)
//                             and on one NF-e (its NF-e page), its rows walked, against the
//                             document-server stand-in on 127.0.0.1
//   BM_Ordenacao              a title click on every column of the unified and the older
//                             list (<Todas> companies, date filter off), of the payable list
//                             (its default, and each filter of BM_ListaTitulosPagos/0..2: "titulos_al",
//                             "titulos_l", "titulos_lv") and of the sister list (last 60 days,
//                             "irma"; five years, "irma_anos"): one line per column with the
//                             seconds up to the sorted first page (median of 3)
//   BM_Planos                 a scripted run (the three note lists, default and unfiltered,
//                             the received XMLs tab, the payable list, the manager's two
//                             pages, a title click on every column of the four lists, a
//                             note's items in the detail, an NF-e import rolled back, the
//                             clerk declining the supplier's advances) on a connection that
//                             logs the plan of every statement it runs, nested ones included
//                             (auto_explain); then every sequential scan of a table of 10,000
//                             rows or more that a filter narrows to under a tenth of the
//                             table is printed with its statement (seq_scans: how many
//                             statements have one; goal 0), and so is every such table a
//                             list's page (its cursor) reads whole before its first row, hashed,
//                             sorted or aggregated (page_whole_reads; goal 0): the page waits for
//                             all the rows the years put there (bench/scale/regras_planos.h);
//                             whole scans streamed to the page, which stop with it, are listed
//                             apart (whole_table_reads)
//
// How to run (bench/scale/run does all of it, the 990-item import bench included):
//   cmake --build build --target scale_bench
//   RECV_BENCH_DB="$(bench/scale/database)" build/bench/scale/scale_bench
// The plans are read from the instance's server log (the folder above its data directory,
// server.log, as server/server starts it; RECV_BENCH_LOG names another file). Without
// RECV_BENCH_DB the benchmarks are skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/scale/regras_planos.h"
#include "bench/xml_import/importacao_demo.h"
#include "core/clausula_in.h"
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"
#include "legacy_receipt/U_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/base/datetime.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "sister_receipt/U_NotasEntrada.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace {

constexpr int kPagina = 50;
constexpr int kRodadas = 7;

const char* Conninfo() {
  const char* c = std::getenv("RECV_BENCH_DB");
  return c && *c ? c : nullptr;
}

double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::string Valor(TDatabase& db, const std::string& sql) {
  TQuery q;
  q.SetDatabase(&db);
  q.SQL.SetText(sql);
  q.Open();
  return q.IsEmpty() || q.Fields(0).IsNull() ? std::string() : q.Fields(0).AsString();
}

// The application's database "Data_Base", opened once for the run (EXTRA: libpq keywords
// added to the connection string).
class Base {
public:
  explicit Base(const std::string& extra = "") {
    db.Params.SetValue("SERVER NAME", std::string(Conninfo()) + (extra.empty() ? "" : " " + extra));
    db.Open();
  }
  TDatabase db{"Data_Base"};
};

// Closes and destroys a list, then runs what it left to the message loop (a detail form it
// released), so the next list of the same kind finds no form of that name.
template <class Lista>
void Fecha(ComponentPtr<Lista>& lista) {
  lista->Close();
  lista.reset();
  Application->ProcessMessages();
}

// Walks the list's first page as the grid shows it.
int PrimeiraPagina(TQuery& q, const char* chave = "SEQUENCIAL_NOTA_ENTRADA") {
  int n = 0;
  for (q.First(); !q.Eof() && n < kPagina; q.Next()) {
    q.FieldByName(chave).AsFloat();
    ++n;
  }
  return n;
}

// Opens the list form (the default filter runs at show) and, with the date filter off, runs
// it again: the seconds of the run that counts, up to its first page walked.
template <class Lista>
double AbreLista(bool semData, int& linhas) {
  ComponentPtr<Lista> lista = MakeComponent<Lista>(nullptr);
  auto inicio = std::chrono::steady_clock::now();
  lista->Show();
  if (semData) {
    UserInput::Click(*lista->CheckBox6);
    inicio = std::chrono::steady_clock::now();
    UserInput::Click(*lista->b_executa);
  }
  linhas = PrimeiraPagina(lista->Q_Nota_Entrada);
  const double s = Segundos(inicio);
  Fecha(lista);
  return s;
}

// The payable title list opened through its form (its search runs at show): the seconds up
// to its first page walked.
double AbreListaTitulos(int& linhas) {
  ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  const auto inicio = std::chrono::steady_clock::now();
  lista->Show();
  linhas = PrimeiraPagina(lista->Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR");
  const double s = Segundos(inicio);
  Fecha(lista);
  return s;
}

// The payable list's situation boxes that keep the settled titles, and the company (0: the
// list's <Todas>).
struct TFiltroTitulos {
  const char* Nome;
  bool Abertos, Liquidados, Vencidos;
  int Empresa;
};
constexpr TFiltroTitulos kFiltrosTitulos[] = {{"titulos_al", true, true, false, 0},
                                              {"titulos_l", false, true, false, 0},
                                              {"titulos_lv", false, true, true, 0},
                                              {"titulos_al_e1", true, true, false, 1}};

void Marca(TCheckBox& caixa, bool marcada) {
  if (caixa.Checked() != marcada) UserInput::Click(caixa);
}

// The company's item of a list's company box ("(01) ..."; " 01" as TO_CHAR writes it).
void EscolheEmpresa(TComboBox& combo, int empresa) {
  const std::string codigo = (empresa < 10 ? "0" : "") + std::to_string(empresa) + ")";
  for (int i = 0; i < combo.Items().Count(); ++i)
    if (combo.Items()[i].find(codigo) != std::string::npos) {
      UserInput::ChooseItem(combo, combo.Items()[i]);
      return;
    }
}

// The shown payable list's boxes and company set as FILTRO says (nothing searched yet).
void FiltraTitulos(TF_Titulo_Pagar& lista, const TFiltroTitulos& filtro) {
  Marca(*lista.CheckBox1, filtro.Abertos);
  Marca(*lista.CheckBox2, filtro.Liquidados);
  Marca(*lista.CheckBox3, filtro.Vencidos);
  if (filtro.Empresa != 0)
    EscolheEmpresa(*lista.Combo_Empresa, filtro.Empresa);
  else
    UserInput::ChooseItem(*lista.Combo_Empresa, "<Todas>");
}

// A search of the payable list: the field, the operator and the text the clerk types.
struct TBuscaTitulos {
  const char* Campo;
  const char* Operador;
  const char* Texto;
};
constexpr TBuscaTitulos kBuscasTitulos[] = {
    {"Codigo_Especie", "=", "DUP"},
    {"Favorecido", "Iniciado", "FORNECEDOR 1025"},
    {"Nome_Fantasia_Fornecedor", "Contendo", "PLANALTO"},
    {"Valor", ">", "200000"},
    {"Código Fornecedor", "=", "100007"},
    {"No. Ordem Venda", "=", "OV4321"},
    {"No. Ordem Venda", "Contendo", "V4321"},
    {"No. Referência Frigorifico", "=", "RF500"},
    {"No. Referência Cliente", "=", "RC17"},
    {"Numero_Titulo", "Iniciado", "1"},
};

// The payable list opened with FILTRO and, when BUSCA is given, that search run: the seconds of
// the run that counts, up to its first page walked.
double AbreListaTitulosFiltrada(const TFiltroTitulos& filtro, const TBuscaTitulos* busca, int& linhas) {
  ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  lista->Show();
  FiltraTitulos(*lista, filtro);
  if (busca) {
    UserInput::ChooseItem(*lista->ComboBox1, busca->Campo);
    UserInput::ChooseItem(*lista->ComboBox2, busca->Operador);
    UserInput::Type(*lista->Word_Search, busca->Texto);
  }
  const auto inicio = std::chrono::steady_clock::now();
  UserInput::Click(*lista->B_Pesquisa);
  linhas = PrimeiraPagina(lista->Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR");
  const double s = Segundos(inicio);
  Fecha(lista);
  return s;
}

// The sister list opened through its form (today's notes at show) and run again over the
// last 60 days (/0) or five years (/1): the seconds of the run that counts, up to its first
// page walked.
double AbreListaIrma(bool anos, int& linhas) {
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  lista->Show();
  lista->AdrockDateTimeEdit1->SetDate(lista->AdrockDateTimeEdit2->Date() - (anos ? 5 * 366 : 60));
  const auto inicio = std::chrono::steady_clock::now();
  UserInput::Click(*lista->b_executa);
  linhas = PrimeiraPagina(lista->Q_Nota_Entrada);
  const double s = Segundos(inicio);
  Fecha(lista);
  return s;
}

// The unified list's "XML Recebidos" tab selected (its search of the last 60 days runs then):
// the seconds up to its rows in the grid.
double AbreXMLRecebidos(int& linhas) {
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  const auto inicio = std::chrono::steady_clock::now();
  UserInput::SelectTab(*lista->PageControl1, *lista->TabSheetXML);
  linhas = lista->M_XMLRecebidos.RecordCount();
  const double s = Segundos(inicio);
  Fecha(lista);
  return s;
}

// ---- the document manager

// The manager's load page opens on the newest load of company 1 (its 20 NF-e typed, not yet
// sent); its NF-e page on one authorised note of that company, as a list hands it over.
constexpr int kCargaGerenciador = 70004995;
constexpr int kNFeGerenciador = 70099000;

// The document server of company 1 made the stand-in on 127.0.0.1 while it lives (the
// manager checks the certificate's expiry and the service as it opens); the company's own
// settings come back after it.
class ServidorEDoc {
public:
  explicit ServidorEDoc(TDatabase& db) : db_(db) {
    stub_.Start();
    stub_.DefineVencimentoCertificado("15/12/2099 23:59:59");
    host_ = Valor(db_, "SELECT EDOC_HOST FROM NORVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    porta_ = Valor(db_, "SELECT EDOC_PORTA FROM NORVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    Define(Variant(std::string("127.0.0.1")), Variant(static_cast<double>(stub_.Porta())));
  }
  ~ServidorEDoc() {
    Define(host_.empty() ? Variant::Null() : Variant(host_),
           porta_.empty() ? Variant::Null() : Variant(std::stod(porta_)));
  }

private:
  void Define(const Variant& host, const Variant& porta) {
    TQuery q;
    q.SetDatabase(&db_);
    q.SQL.SetText("UPDATE NORVA_NFE.PARAMETROS SET EDOC_HOST = :HOST, EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 1");
    q.ParamByName("HOST").SetValue(host);
    q.ParamByName("PORTA").SetValue(porta);
    q.ExecSQL();
  }
  TDatabase& db_;
  TDocumentServerStub stub_;
  std::string host_, porta_;
};

// The manager opened on the load's notes (its load page) or on one NF-e (its NF-e page): the
// seconds from the call up to the page's rows walked in the shown form.
double AbreGerenciador(recv::testing::ScriptedDriver& ui, bool carga, int& linhas) {
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);
  TF_eDoc* f = form.get();
  double s = 0;
  const auto inicio = std::chrono::steady_clock::now();
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        linhas = carga ? PrimeiraPagina(f->Q_Romaneio, "ID_NOTA_FISCAL") : PrimeiraPagina(f->Q_NFe, "ID_NOTA_FISCAL");
        s = Segundos(inicio);
      })
      .Close();
  if (carga) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, Variant(static_cast<double>(kCargaGerenciador)));
    f->gerenciarRomaneio();
  } else {
    f->gerenciarNFe(kNFeGerenciador);
  }
  ui.Verify();
  form.reset();
  Application->ProcessMessages();
  return s;
}

void BM_Gerenciador(benchmark::State& state) {
  if (!Conninfo()) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  recv::testing::ScriptedDriver ui;
  Base base;
  if (Valor(base.db, "SELECT count(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = " +
                         std::to_string(kCargaGerenciador)) != "20") {
    state.SkipWithError("the bench database has no emitted NF-e (filled by an older fill.sql)");
    return;
  }
  ServidorEDoc servidor(base.db);
  const bool carga = state.range(0) == 0;
  std::vector<double> tempos;
  int linhas = 0;
  for (auto _ : state) {
    const double s = AbreGerenciador(ui, carga, linhas);
    tempos.push_back(s);
    state.SetIterationTime(s);
  }
  state.counters["median_s"] = Mediana(tempos);
  state.counters["rows"] = linhas;
  state.counters["goal_s"] = 0.3;
}
BENCHMARK(BM_Gerenciador)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);

// Runs ABRE (seconds of one opening, rows of its first page) kRodadas times on the bench
// database and reports the median.
template <class Abre>
void Mede(benchmark::State& state, Abre abre) {
  if (!Conninfo()) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  recv::testing::ScriptedDriver ui;
  Base base;
  if (Valor(base.db, "SELECT CASE WHEN to_regclass('public.recv_bench_escala') IS NULL THEN 0 ELSE 1 END") != "1") {
    state.SkipWithError("RECV_BENCH_DB is not the bench database (bench/scale/database)");
    return;
  }
  std::vector<double> tempos;
  int linhas = 0;
  for (auto _ : state) {
    const double s = abre(linhas);
    tempos.push_back(s);
    state.SetIterationTime(s);
  }
  state.counters["median_s"] = Mediana(tempos);
  state.counters["rows"] = linhas;
  state.counters["goal_s"] = 0.3;
}

template <class Lista>
void MedeLista(benchmark::State& state) {
  const bool semData = state.range(0) == 1;
  Mede(state, [semData](int& linhas) { return AbreLista<Lista>(semData, linhas); });
}

void BM_ListaUnificada(benchmark::State& state) { MedeLista<TF_Nota_Entrada_Novo>(state); }
void BM_ListaAntiga(benchmark::State& state) { MedeLista<TF_Nota_Entrada>(state); }
void BM_ListaTitulos(benchmark::State& state) { Mede(state, AbreListaTitulos); }
void BM_ListaIrma(benchmark::State& state) {
  const bool anos = state.range(0) == 1;
  Mede(state, [anos](int& linhas) { return AbreListaIrma(anos, linhas); });
}
void BM_XMLRecebidos(benchmark::State& state) { Mede(state, AbreXMLRecebidos); }
void BM_ListaTitulosPagos(benchmark::State& state) {
  const TFiltroTitulos& filtro = kFiltrosTitulos[state.range(0)];
  Mede(state, [&filtro](int& linhas) { return AbreListaTitulosFiltrada(filtro, nullptr, linhas); });
}
void BM_PesquisaTitulos(benchmark::State& state) {
  const TBuscaTitulos& busca = kBuscasTitulos[state.range(0)];
  Mede(state, [&busca](int& linhas) { return AbreListaTitulosFiltrada(kFiltrosTitulos[0], &busca, linhas); });
}
BENCHMARK(BM_ListaUnificada)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaAntiga)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaTitulos)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaIrma)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLRecebidos)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaTitulosPagos)->DenseRange(0, 3)->UseManualTime()->Iterations(kRodadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaTitulos)
    ->DenseRange(0, static_cast<int>(std::size(kBuscasTitulos)) - 1)
    ->UseManualTime()
    ->Iterations(kRodadas)
    ->Unit(benchmark::kMillisecond);

// ---- a title click on every column of a list

// Clicks each column title of the list's grid (the list already open as SEMDATA says, every
// company for the unified and the older list; the payable list as FILTRO says, when given) VEZES
// times and prints the median seconds up to the sorted first page (nothing without a NOME).
template <class Lista>
void OrdenaColunas(const char* nome, TQuery& (*dados)(Lista&), const char* chave, bool semData, int vezes = 3,
                   const TFiltroTitulos* filtro = nullptr) {
  ComponentPtr<Lista> lista = MakeComponent<Lista>(nullptr);
  lista->Show();
  if constexpr (requires { lista->CheckBox6; }) {
    if (semData) {
      UserInput::ChooseItem(*lista->Combo_Empresa, "<Todas>");
      UserInput::Click(*lista->CheckBox6);
      UserInput::Click(*lista->b_executa);
    }
  } else if constexpr (requires { lista->B_Pesquisa; }) {
    if (filtro) {
      FiltraTitulos(*lista, *filtro);
      UserInput::Click(*lista->B_Pesquisa);
    }
  } else if constexpr (requires { lista->AdrockDateTimeEdit1; }) {
    // The sister list: five years, or the last 60 days.
    lista->AdrockDateTimeEdit1->SetDate(lista->AdrockDateTimeEdit2->Date() - (semData ? 5 * 366 : 60));
    UserInput::Click(*lista->b_executa);
  }
  for (int i = 0; i < lista->DBGrid1->ColumnCount(); ++i) {
    const std::string campo = lista->DBGrid1->Columns(i)->FieldName();
    std::vector<double> tempos;
    for (int vez = 0; vez < vezes; ++vez) {
      TColumn* coluna = lista->DBGrid1->Columns(i);
      const auto inicio = std::chrono::steady_clock::now();
      try {
        UserInput::ClickTitle(*lista->DBGrid1, *coluna);
        PrimeiraPagina(dados(*lista), chave);
      } catch (const std::exception& e) {
        std::cout << (nome ? nome : "planos") << " " << campo << ": " << e.what() << "\n";
        break;
      }
      tempos.push_back(Segundos(inicio));
    }
    if (nome) std::printf("ordenacao %-10s %-40s %8.3f s\n", nome, campo.c_str(), Mediana(tempos));
  }
  Fecha(lista);
}

TQuery& NotasUnificadas(TF_Nota_Entrada_Novo& l) { return l.Q_Nota_Entrada; }
TQuery& NotasAntigas(TF_Nota_Entrada& l) { return l.Q_Nota_Entrada; }
TQuery& Titulos(TF_Titulo_Pagar& l) { return l.Q_TituloPagar; }
TQuery& NotasIrma(TF_NotasEntrada& l) { return l.Q_Nota_Entrada; }

void BM_Ordenacao(benchmark::State& state) {
  if (!Conninfo()) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  recv::testing::ScriptedDriver ui;
  Base base;
  for (auto _ : state) {
    OrdenaColunas<TF_Nota_Entrada_Novo>("unificada", NotasUnificadas, "SEQUENCIAL_NOTA_ENTRADA", true);
    OrdenaColunas<TF_Nota_Entrada>("antiga", NotasAntigas, "SEQUENCIAL_NOTA_ENTRADA", true);
    OrdenaColunas<TF_Titulo_Pagar>("titulos", Titulos, "SEQUENCIAL_TITULO_PAGAR", false);
    for (int f = 0; f < 3; ++f)
      OrdenaColunas<TF_Titulo_Pagar>(kFiltrosTitulos[f].Nome, Titulos, "SEQUENCIAL_TITULO_PAGAR", false, 3,
                                     &kFiltrosTitulos[f]);
    OrdenaColunas<TF_NotasEntrada>("irma", NotasIrma, "SEQUENCIAL_NOTA_ENTRADA", false);
    OrdenaColunas<TF_NotasEntrada>("irma_anos", NotasIrma, "SEQUENCIAL_NOTA_ENTRADA", true);
  }
}
BENCHMARK(BM_Ordenacao)->Iterations(1)->Unit(benchmark::kSecond);

// ---- the plans of a scripted run

std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// The demo NF-e imported by the import form inside a transaction rolled back after it.
void ImportaNFe(recv::testing::ScriptedDriver& ui, TDatabase& db) {
  ComponentPtr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> form =
      MakeComponent<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = form.get();
  ModoMultiCTe = false;
  db.StartTransaction();
  try {
    // The fill's advance titles of the supplier are offered as the document is read: the clerk
    // goes on without them.
    ui.ExpectMessage(
          "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
          "adicionar na Nota Entrada?")
        .Answer(mrNo);
    PreparaImportacaoDemo(*f, Le(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/nfe400_quimica_mt.xml"));
    // What the clerk types where the category has no rule for the item.
    TMemoryData& t = f->RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      // The material's handlers may post the row: each value goes into a row in edit. An item
      // the supplier's codes do not map becomes the demo material 1401; each is counted in its
      // material's own unit.
      if (t.FieldByName("ProdutoPara").AsString().empty()) {
        t.Edit();
        t.FieldByName("ProdutoPara").SetAsString("1401");
      }
      const std::string unidade =
          Valor(db, "SELECT codigo_unidade_medida FROM norva_mat.material WHERE codigo_material = " +
                        std::to_string(t.FieldByName("ProdutoPara").AsInteger()));
      if (!unidade.empty() && t.FieldByName("UnidadeMedida").AsString() != unidade) {
        if (t.State() != dsEdit) t.Edit();
        t.FieldByName("UnidadeMedida").SetAsString(unidade);
      }
      for (const auto& [coluna, valor] :
           {std::pair{"CfopPara", "2101"}, {"IcmsPara", "090"}, {"IpiPara", "049"}, {"CofinsPara", "070"}})
        if (t.FieldByName(coluna).AsString().empty()) {
          if (t.State() != dsEdit) t.Edit();
          t.FieldByName(coluna).SetAsString(valor);
        }
      if (t.FieldByName("QuantidadeConvertida").AsFloat() == 0) {
        if (t.State() != dsEdit) t.Edit();
        t.FieldByName("QuantidadeConvertida").SetAsFloat(t.FieldByName("ProdutoQtde").AsFloat());
      }
      if (t.State() == dsEdit) t.Post();
    }
    ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
    f->B_GravaClick(f);
  } catch (const std::exception& e) {
    std::cerr << "scale_bench: the scripted import stopped: " << e.what() << "\n";
  }
  if (db.InTransaction()) db.Rollback();
}

// The screens' statements, run once on the logging connection.
void RodadaRoteirizada(recv::testing::ScriptedDriver& ui, TDatabase& db) {
  int linhas = 0;
  for (bool semData : {false, true}) {
    AbreLista<TF_Nota_Entrada_Novo>(semData, linhas);
    AbreLista<TF_Nota_Entrada>(semData, linhas);
    AbreListaIrma(semData, linhas);
  }
  AbreXMLRecebidos(linhas);
  AbreListaTitulos(linhas);
  {
    ServidorEDoc servidor(db);
    for (bool carga : {true, false}) AbreGerenciador(ui, carga, linhas);
  }
  // A title click on every column of each list, as the timed clicks make them.
  OrdenaColunas<TF_Nota_Entrada_Novo>(nullptr, NotasUnificadas, "SEQUENCIAL_NOTA_ENTRADA", true, 1);
  OrdenaColunas<TF_Nota_Entrada>(nullptr, NotasAntigas, "SEQUENCIAL_NOTA_ENTRADA", true, 1);
  OrdenaColunas<TF_Titulo_Pagar>(nullptr, Titulos, "SEQUENCIAL_TITULO_PAGAR", false, 1);
  for (const TFiltroTitulos& filtro : kFiltrosTitulos) {
    AbreListaTitulosFiltrada(filtro, nullptr, linhas);
    OrdenaColunas<TF_Titulo_Pagar>(nullptr, Titulos, "SEQUENCIAL_TITULO_PAGAR", false, 1, &filtro);
  }
  for (const TBuscaTitulos& busca : kBuscasTitulos) AbreListaTitulosFiltrada(kFiltrosTitulos[0], &busca, linhas);
  for (bool anos : {false, true})
    OrdenaColunas<TF_NotasEntrada>(nullptr, NotasIrma, "SEQUENCIAL_NOTA_ENTRADA", anos, 1);
  {
    // The detail over a note of six items, as the list hands it its current note.
    ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
    lista->Show();
    auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(lista->F_Nota_Entrada_Detalhe_Novo);
    if (detalhe) {
      TQuery& itens = detalhe->Q_Item_Entrada;
      itens.Close();
      itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(10999995);
      itens.Open();
      PrimeiraPagina(itens);
    }
    Fecha(lista);
  }
  ImportaNFe(ui, db);
}

// The tables the plan check watches: every table of the bench database of at least this many
// rows (the notes, items, titles, learned codes, received NF-e and what grows with them).
constexpr double kLinhasTabelaGrande = 10000;

bool InicioDeLinhaDoLog(const std::string& linha) {
  return linha.size() > 19 && std::isdigit(static_cast<unsigned char>(linha[0])) && linha[4] == '-' &&
         linha[7] == '-' && linha[10] == ' ' && linha[13] == ':';
}

void BM_Planos(benchmark::State& state) {
  if (!Conninfo()) {
    state.SkipWithError("RECV_BENCH_DB not set");
    return;
  }
  recv::testing::ScriptedDriver ui;
  Base base(
      "options='-c session_preload_libraries=auto_explain -c auto_explain.log_min_duration=0"
      " -c auto_explain.log_nested_statements=on -c auto_explain.log_format=json'");
  std::string log;
  if (const char* l = std::getenv("RECV_BENCH_LOG"))
    log = l;
  else
    log = std::filesystem::path(Valor(base.db, "SHOW data_directory")).parent_path() / "server.log";
  if (!std::filesystem::exists(log)) {
    state.SkipWithError(("no server log at " + log + " (RECV_BENCH_LOG)").c_str());
    return;
  }
  std::uintmax_t desde = 0;
  for (auto _ : state) {
    desde = std::filesystem::file_size(log);
    RodadaRoteirizada(ui, base.db);
  }
  // Give the server the time to write the last entries.
  base.db.Close();
  std::ifstream in(log);
  in.seekg(static_cast<std::streamoff>(desde));
  std::vector<std::string> entradas;
  for (std::string linha; std::getline(in, linha);) {
    if (InicioDeLinhaDoLog(linha) || entradas.empty())
      entradas.push_back(linha);
    else
      entradas.back() += "\n" + linha;
  }
  std::map<std::string, double> linhas;
  {
    Base plana;
    TQuery q;
    q.SetDatabase(&plana.db);
    q.SQL.SetText(
        "SELECT relname::text NOME, max(reltuples)::float8 LINHAS FROM pg_class WHERE relkind = 'r' "
        "AND reltuples >= :MINIMO GROUP BY relname");
    q.ParamByName("MINIMO").SetAsFloat(kLinhasTabelaGrande);
    q.Open();
    for (; !q.Eof(); q.Next()) linhas[q.FieldByName("NOME").AsString()] = q.FieldByName("LINHAS").AsFloat();
  }
  std::map<std::string, std::pair<std::set<std::string>, int>> achados;  // statement -> failing tables, times
  std::map<std::string, std::set<std::string>> inteiros;                 // statement -> tables read whole
  std::set<std::string> paginas;    // statements failing for a table a page reads whole before its rows
  std::set<std::string> filtrados;  // statements with a narrowed sequential scan
  int planos = 0;
  for (const std::string& e : entradas) {
    const std::size_t marca = e.find("plan:");
    if (marca == std::string::npos) continue;
    const std::size_t chave = e.find('{', marca);
    if (chave == std::string::npos) continue;
    const nlohmann::json plano = nlohmann::json::parse(e.substr(chave), nullptr, false);
    if (plano.is_discarded()) continue;
    ++planos;
    TLeiturasPlano leituras;
    LeiturasDoPlano(plano.value("Plan", nlohmann::json::object()), linhas, leituras);
    const std::string sql = plano.value("Query Text", "");
    if (!leituras.inteiras.empty()) inteiros[sql].insert(leituras.inteiras.begin(), leituras.inteiras.end());
    const std::set<std::string> tabelas = LeiturasReprovadas(leituras, PaginaDeLista(sql));
    if (tabelas.empty()) continue;
    if (tabelas != leituras.filtradas) paginas.insert(sql);
    if (!leituras.filtradas.empty()) filtrados.insert(sql);
    auto& [t, vezes] = achados[sql];
    t.insert(tabelas.begin(), tabelas.end());
    ++vezes;
  }
  for (const auto& [sql, r] : achados) {
    std::string nomes;
    for (const auto& t : r.first) nomes += (nomes.empty() ? "" : ", ") + t;
    std::cout << (paginas.count(sql) ? "PAGE READS WHOLE or SEQ SCAN of " : "SEQ SCAN of ") << nomes << " (" << r.second
              << "x):\n"
              << sql << "\n\n";
  }
  for (const auto& [sql, tabelas] : inteiros) {
    std::string nomes;
    for (const auto& t : tabelas) nomes += (nomes.empty() ? "" : ", ") + t;
    std::cout << "large read (" << nomes << "): " << sql.substr(0, sql.find('\n')) << "\n";
  }
  state.counters["plans"] = planos;
  state.counters["whole_table_reads"] = static_cast<double>(inteiros.size());
  state.counters["seq_scans"] = static_cast<double>(filtrados.size());
  state.counters["page_whole_reads"] = static_cast<double>(paginas.size());
  if (planos == 0) state.SkipWithError(("no plan found in " + log + " (auto_explain not loaded?)").c_str());
}
BENCHMARK(BM_Planos)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
