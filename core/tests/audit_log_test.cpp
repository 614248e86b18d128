// The audit log: written for a clerk's login once a list form exists and the setting is 0;
// its own failures never reach the caller.
#include "core/audit_log.h"

#include "core/module_state.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/text.h"

namespace {

class AuditLog : public CoreDbTest {
protected:
  void SetUp() override {
    CoreDbTest::SetUp();
    EstadoModulo() = TEstadoModulo{};
    EstadoModulo().FormularioListaCriado = true;
  }
  void TearDown() override {
    EstadoModulo() = TEstadoModulo{};
    CoreDbTest::TearDown();
  }
  // Connects "Data_Base" as a clerk, as the module's connections run.
  void ConectaComo(const LoginDeTeste& login) {
    dataBase->Close();
    dataBase->Params.SetValue("USER NAME", login.nome());
    dataBase->Open();
    dataBase->Execute("SET ROLE norva_user");
  }
  std::string Linhas() {
    return Scalar(
        "SELECT coalesce(string_agg(concat_ws('|', usuario, form, action, observacao), ';'), '')"
        " FROM norva.log_norva");
  }
};

TEST_F(AuditLog, ClerksActionIsWrittenWithUserAndServerTime) {
  LoginDeTeste clerk(server, "clerk");
  ConectaComo(clerk);
  GravaLogAuditoria("Chave: 15; Valor: 1.234,56", "ALTERA", "F_Titulo_Pagar");
  EXPECT_EQ(Linhas(), UpperCase(clerk.nome()) + "|F_Titulo_Pagar|ALTERA|Chave: 15; Valor: 1.234,56");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva.log_norva WHERE abs(extract(epoch FROM data - localtimestamp)) < 60"),
            "1");
  // Quotes in the text are data.
  GravaLogAuditoria("O'Hara'); DELETE FROM norva.log_norva; --", "EXCLUI", "F'x");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva.log_norva"), "2");
}

TEST_F(AuditLog, NothingIsWrittenUnlessEveryConditionHolds) {
  LoginDeTeste clerk(server, "clerk");
  struct Caso {
    const char* configuracao;  // ativa_log_auditoria
    bool lista;
    bool dono;
  };
  const Caso casos[] = {{"1", true, false}, {"NULL", true, false}, {"0", false, false}, {"0", true, true}};
  for (const Caso& c : casos) {
    Exec(std::string("UPDATE norva.config_norva SET ativa_log_auditoria = ") + c.configuracao);
    EstadoModulo().FormularioListaCriado = c.lista;
    if (c.dono) {
      dataBase->Close();
      dataBase->Params.SetValue("USER NAME", "");
      dataBase->Open();  // the superuser stands for the schema owner
    } else {
      ConectaComo(clerk);
    }
    GravaLogAuditoria("texto", "ALTERA", "F_Lista");
    EXPECT_EQ(Linhas(), "") << c.configuracao << " " << c.lista << " " << c.dono;
  }
  Exec("DELETE FROM norva.config_norva");
  ConectaComo(clerk);
  EstadoModulo().FormularioListaCriado = true;
  GravaLogAuditoria("texto", "ALTERA", "F_Lista");
  EXPECT_EQ(Linhas(), "");
}

TEST_F(AuditLog, AFailingInsertIsIgnoredAndCommitsTheCallersWork) {
  LoginDeTeste clerk(server, "clerk");
  ConectaComo(clerk);
  dataBase->StartTransaction();
  dataBase->Execute("INSERT INTO norva.clausula_in (chave, numero) VALUES (5, 1)");
  EXPECT_NO_THROW(GravaLogAuditoria(std::string(5000, 'x'), "ALTERA", "F_Lista"));  // longer than the column
  EXPECT_EQ(Linhas(), "");
  GravaLogAuditoria("depois", "ALTERA", "F_Lista");
  dataBase->Rollback();
  // The log's COMMIT is the session's: the open work went with it, as on the original server.
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva.clausula_in_linhas WHERE chave = 5"), "1");
  EXPECT_EQ(Scalar("SELECT observacao FROM norva.log_norva"), "depois");
}

}  // namespace
