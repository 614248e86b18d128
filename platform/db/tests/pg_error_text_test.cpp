// The database's own English texts the clerk would read, turned into Portuguese where the
// error is raised, so every caller shows the same words.
#include "platform/db/pg_error_text.h"
#include "platform/db/tests/db_fixture.h"

// Provokes real server errors through queries and checks the message the raised exception carries,
// so the translation is tested where a caller meets it. The transaction test keeps one transaction
// open over several failures, because a later message quotes the first error until Rollback clears
// it. The last test calls TextoErroPostgres directly with SQLSTATE codes and needs no server.
class PgErrorTextTest : public DbTest {
protected:
  // Returns the message instead of letting EDatabaseError escape, so a failing statement can also
  // serve as a setup step.
  std::string Erro(const std::string& sql) {
    try {
      Query(sql)->ExecSQL();
    } catch (const EDatabaseError& e) {
      return e.what();
    }
    // Matches no expected text, so a statement that wrongly succeeds still fails the comparison.
    return "(sem erro)";
  }
};

TEST_F(PgErrorTextTest, TheServersTextsReachTheClerkInPortuguese) {
  server.exec("CREATE TABLE public.curta (protocolo VARCHAR(20), quando TIMESTAMP)");
  server.exec("CREATE TABLE public.pai (id INT PRIMARY KEY); INSERT INTO public.pai VALUES (1)");
  // The row pointing at pai 1 blocks the later DELETE, and the lack of a pai 2 blocks the later
  // INSERT. The constraint is named because the messages quote it.
  server.exec(
      "CREATE TABLE public.filha (pai INT CONSTRAINT fk_filha_pai REFERENCES public.pai); INSERT INTO public.filha "
      "VALUES (1)");
  const struct {
    const char* caso;
    std::string sql, esperado;
  } casos[] = {
      {"too long", "INSERT INTO curta (protocolo) VALUES (repeat('9', 30))",
       "O valor informado é maior do que o campo permite (máximo de 20 caracteres)."},
      {"bad date", "INSERT INTO curta (quando) VALUES (TO_TIMESTAMP('31/02/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS'))",
       "Data ou hora fora dos limites válidos: \"31/02/2026 10:00:00\"."},
      {"bad syntax", "INSERT INTO curta (quando) VALUES ('amanhã'::timestamp)", "Data ou hora inválida: \"amanhã\"."},
      {"row still referenced", "DELETE FROM pai",
       "O registro não pode ser excluído: há registros de FILHA ligados a ele (fk_filha_pai)."},
      {"code not registered", "INSERT INTO filha VALUES (2)",
       "O registro faz referência a um código que não está cadastrado (fk_filha_pai)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(Erro(c.sql), c.esperado);
  }
}

TEST_F(PgErrorTextTest, AStatementAfterAFailureNamesTheFirstError) {
  server.exec("CREATE TABLE public.curta (protocolo VARCHAR(20))");
  db.StartTransaction();
  // The result is ignored: this failure only aborts the transaction, after which PostgreSQL
  // refuses further statements until it is rolled back.
  Erro("INSERT INTO curta VALUES (repeat('9', 30))");
  EXPECT_EQ(Erro("INSERT INTO curta VALUES ('1')"),
            "A operação não foi realizada porque um erro anterior interrompeu a transação. Primeiro erro: O valor "
            "informado é maior do que o campo permite (máximo de 20 caracteres).");
  db.Rollback();
  // The transaction over, the next one's first error is its own.
  db.StartTransaction();
  // This error has no Portuguese text, so the server's words pass through and are quoted unchanged
  // by the next message.
  EXPECT_EQ(Erro("SELECT 1/0"), "division by zero");
  EXPECT_EQ(Erro("INSERT INTO curta VALUES ('1')"),
            "A operação não foi realizada porque um erro anterior interrompeu a transação. Primeiro erro: division by "
            "zero");
  db.Rollback();
}

TEST(PgErrorText, TheColumnIsNamedWhenTheServerGivesItAndOtherStatesPassAsTheyStand) {
  EXPECT_EQ(TextoErroPostgres("22001", "value too long for type character varying(20)", "numero_protocolo"),
            "O valor informado para o campo numero_protocolo é maior do que ele permite (máximo de 20 caracteres).");
  // Given no first error to quote, the message ends after its first sentence.
  EXPECT_EQ(
      TextoErroPostgres("25P02", "current transaction is aborted, commands ignored until end of transaction block"),
      "A operação não foi realizada porque um erro anterior interrompeu a transação.");
  EXPECT_EQ(TextoErroPostgres("23505", "duplicate key value"), "duplicate key value");
}
