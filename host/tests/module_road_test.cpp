// The road a host takes through a module, on the module's test build loaded with dlopen:
// start, DBSync on the host's connection, a screen through ExibeFormulario, LibExit.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

#include "host/session_rows.h"
#include "modules/common/sonda.h"
#include "platform/base/datetime.h"
#include "platform/os/dynamic_library.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

namespace {

constexpr const char* AvisoRelogio = "Data/hora do servidor é muito diferente do computador local.";

// The local clock the module sees: the server's plus a difference each case chooses.
TDateTime horaServidor = 0;
double diferenca = 0;
TDateTime RelogioDeTeste() { return horaServidor + diferenca; }

struct Sonda {
  explicit Sonda(const std::string& modulo)
      : biblioteca(std::string(RECV_MODULES_DIR) + "/" + modulo + "/lib" + modulo + "_sonda.so") {}
  template <class F>
  F* Funcao(const char* nome) const {
    F* f = biblioteca.Find<F>(nome);
    if (!f) throw std::runtime_error(std::string("sem ") + nome);
    return f;
  }
  os::TDynamicLibrary biblioteca;
};

class ModuleRoad : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override { ASSERT_EQ(PQstatus(conexao.get()), CONNECTION_OK) << PQerrorMessage(conexao.get()); }

  std::string Valor(const std::string& sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conexao.get(), sql.c_str()), &PQclear);
    EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQerrorMessage(conexao.get());
    return PQntuples(r.get()) ? PQgetvalue(r.get(), 0, 0) : "";
  }

  recv::testing::TestDatabase server;
  std::unique_ptr<PGconn, decltype(&PQfinish)> conexao{PQconnectdb(server.conninfo().c_str()), &PQfinish};
};

TEST_P(ModuleRoad, LoadSyncShowFormsAndExit) {
  Sonda modulo(GetParam());
  const RecvSondaEstado inicio = modulo.Funcao<RecvSondaEstado()>("RecvSonda_Estado")();
  EXPECT_TRUE(inicio.PesquisaGlobal && inicio.PesquisaGlobal2 && inicio.PesquisaGlobal5 &&
              inicio.PesquisaGlobal5Report && inicio.Erro && inicio.DataModule);
  EXPECT_FALSE(inicio.Conectado);

  recv::testing::ScriptedDriver ui;
  modulo.Funcao<void(TUiDriver*)>("RecvSonda_DefineDriver")(&ui);

  // DBSync: the host's rows become the module's parameters and are gone; the module works
  // on the host's connection and, having logged in by no means of its own, ran no
  // after-connect step.
  // Another host's hand-over, in flight at the same time, is neither read nor deleted,
  // though this connection is a superuser's.
  std::unique_ptr<PGconn, decltype(&PQfinish)> outra{PQconnectdb(server.conninfo().c_str()), &PQfinish};
  GravaParametrosSessao(outra.get(), {{"PASSWORD", "de-outra-conexao"}, {"LANGUAGE", "3"}});
  GravaParametrosSessao(conexao.get(), ParametrosConexao(conexao.get(), server.conninfo(), "1", "2"));
  modulo.Funcao<void(void*, void*, void*)>("DBSync")(nullptr, conexao.get(), nullptr);
  EXPECT_EQ(Valor("SELECT string_agg(value, ',' ORDER BY n_value) FROM norva.norva_session"), "de-outra-conexao,3");
  const RecvSondaEstado sincronizado = modulo.Funcao<RecvSondaEstado()>("RecvSonda_Estado")();
  EXPECT_TRUE(sincronizado.Conectado);
  EXPECT_EQ(sincronizado.Conexao, conexao.get());
  EXPECT_EQ(sincronizado.Idioma, 2);
  std::string parametros;
  modulo.Funcao<void(std::string*)>("RecvSonda_Parametros")(&parametros);
  EXPECT_EQ(parametros, "SERVER NAME=" + ParametrosConexao(conexao.get(), server.conninfo())[0].second +
                            "\nUSER NAME=postgres\nPASSWORD=\nDEFAULT COMPANY=1\nLANGUAGE=2\n");
  EXPECT_EQ(Valor("SELECT current_user"), "postgres");

  // ExibeFormulario, with the module's local clock set against the server's.
  // (The module's session settings now apply to the shared connection, so no date arithmetic
  // in SQL: seconds since 1970, which is day 25569.)
  // The clocks are compared as instants: the server's in UTC, whatever its zone.
  horaServidor = std::stod(Valor("SELECT pg_catalog.date_part('epoch', pg_catalog.now())")) / 86400 + 25569;
  modulo.Funcao<void(TDateTime(*)())>("RecvSonda_DefineRelogio")(&RelogioDeTeste);
  auto exibe = modulo.Funcao<void(const char*, bool)>("RecvSonda_ExibeFormulario");
  auto existe = modulo.Funcao<bool(const char*)>("RecvSonda_FormularioExiste");
  auto visivel = modulo.Funcao<bool(const char*)>("RecvSonda_FormularioVisivel");
  struct Caso {
    bool modal;
    double diferenca;
    bool mostrado;
  };
  for (const Caso caso :
       {Caso{true, 0, true}, Caso{true, 0.12, true}, Caso{true, 0.13, false}, Caso{true, -0.13, false}}) {
    SCOPED_TRACE(caso.diferenca);
    diferenca = caso.diferenca;
    const std::size_t abertos = ui.OpenedForms().size();
    if (caso.mostrado)
      ui.OnForm("F_Teste").CloseWith(mrOk);
    else
      ui.ExpectMessage(AvisoRelogio).OfType(mtWarning);
    exibe("F_Teste", caso.modal);
    ui.Verify();
    EXPECT_EQ(ui.OpenedForms().size(), abertos + (caso.mostrado ? 1 : 0));
    EXPECT_FALSE(existe("F_Teste"));  // freed, shown or not
  }
  diferenca = 1;  // without the modal flag the clocks are not compared
  exibe("F_Teste", false);
  EXPECT_TRUE(visivel("F_Teste"));

  // LibExit frees three search dialogs, the error window and the data module; the
  // application object keeps the report search dialog until the library goes.
  modulo.Funcao<void()>("LibExit")();
  const RecvSondaEstado fim = modulo.Funcao<RecvSondaEstado()>("RecvSonda_Estado")();
  EXPECT_FALSE(fim.PesquisaGlobal || fim.PesquisaGlobal2 || fim.PesquisaGlobal5 || fim.Erro || fim.DataModule);
  EXPECT_TRUE(fim.PesquisaGlobal5Report);
  modulo.Funcao<void(TUiDriver*)>("RecvSonda_DefineDriver")(nullptr);
}

// The freight platform's cargo client is registered as the module loads, with the firm's
// namespace segment of the installation's setting.
TEST_P(ModuleRoad, RegistersTheFreightPlatformClientsAtLoad) {
  setenv("RECV_CARGAS_FIRM_SEGMENT", "Parceiro", 1);
  Sonda modulo(GetParam());
  unsetenv("RECV_CARGAS_FIRM_SEGMENT");
  for (const char* interface : {"ICargas", "INFe", "ICTe", "IMDFe", "WSTransacional", "ATMWebSvrPortType"})
    EXPECT_TRUE(modulo.Funcao<bool(const char*)>("RecvSonda_InterfaceRegistrada")(interface)) << interface;
  std::string ns;
  modulo.Funcao<void(const char*, std::string*)>("RecvSonda_NamespaceTipo")("Stage2", &ns);
  EXPECT_EQ(ns, "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Parceiro");
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleRoad, testing::Values("recvdesk2", "recvdesk"));

}  // namespace
