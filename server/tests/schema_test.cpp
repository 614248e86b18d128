/*
 * Checks what a newly made database contains and what different logins may do in it. Each test
 * builds its own TestDatabase, so nothing one test writes can reach another. Statements sent
 * plainly run as the test's own login, while those prefixed with actAs run as a LoginRole under
 * the application role, which is how grants and row visibility are put to the test. A LoginRole
 * must be declared after its database, because its destructor still uses that database to drop the
 * role.
 */
#include <gtest/gtest.h>

#include "server/tests/login_role.h"
#include "tests/support/test_database.h"

using recv::server_tests::LoginRole;
using recv::testing::TestDatabase;

TEST(Schema, FreshDatabaseHasTheOracleCompatibilityFunctions) {
  TestDatabase db;
  EXPECT_EQ(db.scalar("SELECT oracle.nvl(NULL::text, 'x')"), "x");
}

TEST(Schema, EachTestGetsItsOwnDatabase) {
  TestDatabase a, b;
  a.exec("CREATE TABLE only_in_a(x int)");
  EXPECT_EQ(b.scalar("SELECT count(*) FROM pg_tables WHERE tablename = 'only_in_a'"), "0");
}

TEST(Schema, HasEveryNorvaSchema) {
  TestDatabase db;
  // In LIKE a bare underscore matches any character, so it is escaped; otherwise a name like
  // norvax would be listed too. The list is compared whole: a new schema has to be added here.
  EXPECT_EQ(db.scalar("SELECT string_agg(nspname, ' ' ORDER BY nspname) FROM pg_namespace"
                      " WHERE nspname = 'norva' OR nspname LIKE 'norva\\_%'"),
            "norva norva_acad norva_agr norva_coop norva_fin norva_fis norva_fro norva_ger norva_man norva_mat "
            "norva_nfe norva_pcp norva_pdv "
            "norva_pec norva_rh norva_ven");
}

TEST(Schema, ConfigNorvaKeepsItsOneRow) {
  TestDatabase db;
  EXPECT_EQ(db.scalar("SELECT ativa_log_auditoria || ',' || ativa_nota_entrada_unificada || ',' ||"
                      " codigo_pais_empresa || ',' || moeda_nacional FROM norva.config_norva"),
            "0,1,1058,1");
  EXPECT_THROW(db.exec("INSERT INTO norva.config_norva (ativa_log_auditoria) VALUES (1)"), std::exception);
}

TEST(Schema, ApplicationRoleReadsAndWritesTheTablesButNothingElse) {
  TestDatabase db;
  LoginRole clerk(db, "clerk", true);
  LoginRole stranger(db, "stranger", false);
  // The sum 10 + 20 = 30 needs INSERT and SELECT on clausula_in and also read access to
  // oracle.dual.
  EXPECT_EQ(db.scalar(clerk.actAs() + "INSERT INTO norva.clausula_in (chave, numero) VALUES (7, 10), (7, 20);"
                                      "SELECT sum(numero) FROM norva.clausula_in WHERE chave = 7 AND numero IN"
                                      " (SELECT numero FROM oracle.dual, norva.clausula_in WHERE chave = 7)"),
            "30");
  EXPECT_THROW(db.exec(clerk.actAs() + "CREATE TABLE norva.intrusa (x int)"), std::exception);
  // The stranger does not use actAs: as a non-member it would already fail at SET ROLE, and the
  // SELECT would never be tried.
  EXPECT_THROW(db.exec("SET SESSION AUTHORIZATION " + stranger.name() + "; SELECT * FROM norva_fis.empresa"),
               std::exception);
}

// The host hands connection parameters over in norva.norva_session, a password among them:
// a login sees only the rows of its own connection.
TEST(Schema, SessionRowsAreSeenOnlyByTheirConnection) {
  TestDatabase db;
  LoginRole clerk(db, "clerk", true);
  EXPECT_EQ(db.scalar(clerk.actAs() + "INSERT INTO norva.norva_session (name, n_value, value) VALUES"
                                      " ('*BDE*USER NAME', 1, 'MSLIMA'), ('*BDE*PASSWORD', 2, 'segredo');"
                                      "SELECT string_agg(name, ';' ORDER BY n_value) FROM norva.norva_session"
                                      " WHERE name LIKE '*BDE*%'"),
            "*BDE*USER NAME;*BDE*PASSWORD");
  EXPECT_EQ(db.scalar(clerk.actAs() + "SELECT count(*) FROM norva.norva_session"), "0");
  // A DELETE without WHERE reaches only the rows this connection sees, here none, and raises no
  // error; SELECT 1 gives scalar a value to return.
  EXPECT_EQ(db.scalar(clerk.actAs() + "DELETE FROM norva.norva_session; SELECT 1"), "1");
  // The test's own login still counts both rows, so the clerk's DELETE passed them by.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM norva.norva_session"), "2");
  // The earlier INSERT left sessao out; naming another session's value must be refused.
  EXPECT_THROW(db.exec(clerk.actAs() +
                       "INSERT INTO norva.norva_session (name, n_value, value, sessao) VALUES ('*BDE*X', 1, 'x', 0)"),
               std::exception);
}
