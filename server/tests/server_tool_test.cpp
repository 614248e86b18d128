// The server tool on a test's database: upgrades run again and again, the demo rows load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_database.h"

using recv::testing::TestDatabase;

namespace {

int runServer(const std::string& verb, const TestDatabase& db) {
    const std::string command = "bash '" RECV_SOURCE_DIR "/server/server' " + verb + " '" + db.conninfo() + "'";
    return std::system(command.c_str());
}

}  // namespace

TEST(ServerTool, UpgradeCanRunAgainWithoutChangingTheRows) {
    TestDatabase db;
    const std::string rows =
        "SELECT (SELECT count(*) FROM public.recv_schema_history) || ',' || (SELECT count(*) FROM norva.config_norva)"
        " || ',' || (SELECT count(*) FROM norva_fis.empresa) || ',' || (SELECT count(*) FROM norva.mensagem_constraint)";
    const std::string before = db.scalar(rows);
    ASSERT_EQ(runServer("upgrade", db), 0);
    ASSERT_EQ(runServer("upgrade", db), 0);
    EXPECT_EQ(db.scalar(rows), before);
}

TEST(ServerTool, UpgradeGrantsTheApplicationRoleWhatAnAreaAdded) {
    TestDatabase db;
    db.exec("CREATE TABLE norva_mat.nova_tabela (x int); CREATE SEQUENCE norva_mat.sq_nova_tabela");
    ASSERT_EQ(runServer("upgrade", db), 0);
    EXPECT_EQ(db.scalar("SELECT has_table_privilege('norva_user', 'norva_mat.nova_tabela', 'INSERT')"
                        " AND has_sequence_privilege('norva_user', 'norva_mat.sq_nova_tabela', 'USAGE')"),
              "t");
}

TEST(ServerTool, UpgradeGrantsTheDatabaseLinkStandIns) {
    TestDatabase db;
    db.exec("CREATE SCHEMA master_norva_ven; CREATE TABLE master_norva_ven.pedido (x int);"
            "CREATE SCHEMA master_public; CREATE SEQUENCE master_public.sq_pedido;"
            "CREATE SCHEMA alheio; CREATE TABLE alheio.t (x int)");
    ASSERT_EQ(runServer("upgrade", db), 0);
    EXPECT_EQ(db.scalar("SELECT has_table_privilege('norva_user', 'master_norva_ven.pedido', 'UPDATE')"
                        " AND has_sequence_privilege('norva_user', 'master_public.sq_pedido', 'USAGE')"
                        " AND NOT has_schema_privilege('norva_user', 'alheio', 'USAGE')"),
              "t");
}

TEST(ServerTool, DemoRowsLoadAndLaterUpgradesKeepThem) {
    TestDatabase db;
    ASSERT_EQ(runServer("demo", db), 0);
    ASSERT_EQ(runServer("upgrade", db), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_fis.empresa"), "2");
    EXPECT_EQ(db.scalar("SELECT razao_social FROM norva_fis.empresa WHERE codigo_empresa = 1"),
              "FRIGORÍFICO SERRA DOURADA LTDA");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_ven.entidade WHERE ativa = 1"), "6");
    EXPECT_EQ(db.scalar("SELECT nome FROM norva_rh.funcionario WHERE username = 'MSLIMA'"), "MARIANA SOUZA LIMA");
    EXPECT_EQ(db.scalar("SELECT nextval('norva_ven.sq_entidade') > max(id_entidade) FROM norva_ven.entidade"), "t");
}
