// The server tool on a test's database: upgrades run again and again and finish after being
// cut short, the demo rows load; the instance folders it takes; what it tells the operator.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_database.h"

using recv::testing::TestDatabase;
namespace fs = std::filesystem;

namespace {

int runServer(const std::string& verb, const TestDatabase& db) {
  const std::string command = "bash '" RECV_SOURCE_DIR "/server/server' " + verb + " '" + db.conninfo() + "'";
  return std::system(command.c_str());
}

struct Outcome {
  int code;
  std::string output;  // standard output and error together
};

Outcome run(const std::string& command) {
  FILE* process = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char block[512];
  while (std::size_t n = fread(block, 1, sizeof block, process)) output.append(block, n);
  const int status = pclose(process);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Outcome server(const std::string& arguments, const std::string& environment = "") {
  return run(environment + " bash '" RECV_SOURCE_DIR "/server/server' " + arguments);
}

// A folder of the test's own under /tmp, removed at the end.
struct Scratch {
  Scratch() {
    std::string pattern = "/tmp/server-tool-XXXXXX";
    path = mkdtemp(pattern.data());
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  ~Scratch() { fs::remove_all(path); }
  fs::path path;
};

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

struct stat statOf(const fs::path& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st;
}

}  // namespace

// A folder init did not make is never taken over: its files keep their owner and mode and
// nothing runs from it (a planted data folder's configuration would run as postgres).
TEST(ServerTool, InitRefusesAFolderItDidNotMake) {
  Scratch scratch;
  const bool root = geteuid() == 0;
  const fs::path planted = scratch.path / "planted", data = scratch.path / "data-planted",
                 emptyOther = scratch.path / "empty-other", link = scratch.path / "link";
  write(planted / "notes.txt", "x");
  write(data / "data" / "PG_VERSION", "15\n");
  write(data / "data" / "postgresql.conf",
        "unix_socket_directories = '" + data.string() + "/socket'\narchive_command = 'touch /tmp/owned'\n");
  fs::create_directory(emptyOther);
  fs::create_directory_symlink(planted, link);
  if (root) {
    const std::string chown =
        "chown -R nobody '" + planted.string() + "' '" + data.string() + "' '" + emptyOther.string() + "'";
    ASSERT_EQ(std::system(chown.c_str()), 0);
  }
  for (const fs::path& dir : {planted, data, link, emptyOther}) {
    if ((dir == emptyOther || dir == data) && !root) continue;  // only root meets other users' folders here
    SCOPED_TRACE(dir.string());
    const struct stat before = statOf(dir), file = statOf(planted / "notes.txt");
    const Outcome init = server("init '" + dir.string() + "' --fast");
    EXPECT_NE(init.code, 0) << init.output;
    EXPECT_NE(init.output.find("server: " + dir.string()), std::string::npos) << init.output;
    EXPECT_EQ(statOf(dir).st_uid, before.st_uid);
    EXPECT_EQ(statOf(dir).st_mode, before.st_mode);
    EXPECT_EQ(statOf(planted / "notes.txt").st_uid, file.st_uid);
    EXPECT_FALSE(fs::exists(dir / "initdb.log"));
  }
}

// A missing folder is made for the instance alone; init, start and stop run again without
// harm, and stop says so when there is nothing to stop.
TEST(ServerTool, InitMakesAPrivateFolderAndStepsRunAgain) {
  Scratch scratch;
  const fs::path dir = scratch.path / "parent" / "instance";
  const std::string quoted = "'" + dir.string() + "'";
  const Outcome init = server("init " + quoted + " --fast");
  ASSERT_EQ(init.code, 0) << init.output;
  EXPECT_NE(init.output.find("instance created in " + dir.string()), std::string::npos) << init.output;
  EXPECT_EQ(statOf(dir).st_mode & 0777, 0700u);
  EXPECT_EQ(statOf(dir / "socket").st_mode & 0777, 0700u);
  const Outcome again = server("init " + quoted + " --fast");
  EXPECT_EQ(again.code, 0) << again.output;
  EXPECT_NE(again.output.find("instance already in"), std::string::npos) << again.output;

  const Outcome stopped = server("stop " + quoted);
  EXPECT_EQ(stopped.code, 0) << stopped.output;
  EXPECT_NE(stopped.output.find("no instance running"), std::string::npos) << stopped.output;
}

// A stop that leaves the instance running is a failure (here pg_ctl cannot stop it).
TEST(ServerTool, StopFailsWhileTheInstanceStillRuns) {
  Scratch scratch;
  const fs::path bin = scratch.path / "bin", dir = scratch.path / "instance";
  write(bin / "pg_ctl", "#!/bin/sh\ncase \"$*\" in *stop*) exit 1 ;; esac\nexit 0\n");
  fs::permissions(bin / "pg_ctl", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  write(dir / "data" / "PG_VERSION", "15\n");
  const Outcome stop = server("stop '" + dir.string() + "'", "RECV_PGBIN='" + bin.string() + "'");
  EXPECT_NE(stop.code, 0) << stop.output;
  EXPECT_NE(stop.output.find("still running"), std::string::npos) << stop.output;
}

// Stop says "nothing running" only when pg_ctl says so: a folder the user cannot reach, no
// pg_ctl where RECV_PGBIN points, or a status pg_ctl cannot give end in a failure that says so.
TEST(ServerTool, StopThatCannotTellFailsAndSaysWhy) {
  Scratch scratch;
  const fs::path bin = scratch.path / "bin", dir = scratch.path / "instance";
  write(bin / "pg_ctl", "#!/bin/sh\nexit 4\n");
  fs::permissions(bin / "pg_ctl", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  write(dir / "data" / "PG_VERSION", "15\n");
  const struct {
    std::string environment, says;
  } cases[] = {
      {"RECV_PGBIN='" + (scratch.path / "nenhum").string() + "'", "RECV_PGBIN"},
      {"RECV_PGBIN='" + bin.string() + "'", "cannot tell whether the instance"},
  };
  for (const auto& c : cases) {
    const Outcome stop = server("stop '" + dir.string() + "'", c.environment);
    EXPECT_NE(stop.code, 0) << stop.output;
    EXPECT_NE(stop.output.find(c.says), std::string::npos) << stop.output;
    EXPECT_EQ(stop.output.find("no instance running"), std::string::npos) << stop.output;
  }
  if (geteuid() != 0) return;  // another user is met only as root
  fs::permissions(dir, fs::perms::owner_all);
  const Outcome other =
      run("runuser -u nobody -- bash '" RECV_SOURCE_DIR "/server/server' stop '" + dir.string() + "'");
  EXPECT_NE(other.code, 0) << other.output;
  EXPECT_NE(other.output.find("cannot reach it"), std::string::npos) << other.output;
}

// A relative folder is made absolute: the instance's socket folder does not depend on where
// it is started from.
TEST(ServerTool, InitMakesARelativeFolderAbsolute) {
  Scratch scratch;
  const Outcome init =
      run("cd '" + scratch.path.string() + "' && bash '" RECV_SOURCE_DIR "/server/server' init relativa --fast");
  ASSERT_EQ(init.code, 0) << init.output;
  const fs::path dir = scratch.path / "relativa";
  EXPECT_NE(init.output.find("instance created in " + dir.string()), std::string::npos) << init.output;
  std::ifstream conf(dir / "data" / "postgresql.conf");
  const std::string texto((std::istreambuf_iterator<char>(conf)), std::istreambuf_iterator<char>());
  EXPECT_NE(texto.find("unix_socket_directories = '" + dir.string() + "/socket'"), std::string::npos);
}

// A schema file and the record that it was applied commit together: an upgrade that fails
// between them runs again and finishes.
TEST(ServerTool, AnUpgradeCutShortFinishesOnItsNextRun) {
  TestDatabase db;
  Scratch scratch;
  const fs::path copy = scratch.path / "server";
  fs::copy(RECV_SOURCE_DIR "/server", copy, fs::copy_options::recursive);
  write(copy / "schema" / "999_prova.sql", "CREATE TABLE public.prova (x int);\n");
  db.exec(
      "CREATE FUNCTION public.corta() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'cortada'; END $$;"
      "CREATE TRIGGER corta BEFORE INSERT ON public.recv_schema_history FOR EACH ROW"
      " WHEN (NEW.file = '999_prova.sql') EXECUTE FUNCTION public.corta()");
  const std::string upgrade = "bash '" + (copy / "server").string() + "' upgrade '" + db.conninfo() + "'";
  EXPECT_NE(run(upgrade).code, 0);
  db.exec("DROP TRIGGER corta ON public.recv_schema_history");
  const Outcome again = run(upgrade);
  EXPECT_EQ(again.code, 0) << again.output;
  EXPECT_NE(again.output.find("schema 999_prova.sql applied"), std::string::npos) << again.output;
  EXPECT_EQ(db.scalar("SELECT count(*) FROM public.recv_schema_history WHERE file = '999_prova.sql'"), "1");
  EXPECT_EQ(db.scalar("SELECT to_regclass('public.prova') IS NOT NULL"), "t");
}

// The operator reads what went wrong in the tool's words, not the client's.
TEST(ServerTool, SaysClearlyWhatIsWrong) {
  TestDatabase db;
  const std::string missing = db.conninfo() + " dbname=" + db.name() + "_nenhuma";
  const struct {
    std::string arguments;
    int code;
    std::string says;
  } cases[] = {
      {"criar x", 2, "server: comando desconhecido: criar"},
      {"start", 1, "start needs a folder"},
      {"create '" + db.conninfo() + "'", 1, "database " + db.name() + " already exists"},
      {"upgrade '" + missing + "'", 1, "database " + db.name() + "_nenhuma does not exist"},
      {"demo '" + missing + "'", 1, "does not exist"},
      {"drop '" + missing + "'", 0, "no database " + db.name() + "_nenhuma to drop"},
      {"upgrade 'host=/nenhuma dbname=x'", 1, "no PostgreSQL server answers"},
      {"upgrade '" + db.conninfo() + "'", 0, "database " + db.name() + " up to date"},
      {"--help", 0, "server init  DIR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome r = server(c.arguments);
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    for (const char* raw : {"ERROR:", "FATAL:", "psql:", ": line "})
      EXPECT_EQ(r.output.find(raw), std::string::npos) << r.output;
  }
}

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
  // The area files create some stand-ins already; a table added to them later is granted too.
  db.exec(
      "CREATE SCHEMA IF NOT EXISTS master_norva_ven; CREATE TABLE master_norva_ven.pedido_avulso (x int);"
      "CREATE SCHEMA IF NOT EXISTS master_public; CREATE SEQUENCE master_public.sq_pedido;"
      "CREATE SCHEMA alheio; CREATE TABLE alheio.t (x int)");
  ASSERT_EQ(runServer("upgrade", db), 0);
  EXPECT_EQ(db.scalar("SELECT has_table_privilege('norva_user', 'master_norva_ven.pedido_avulso', 'UPDATE')"
                      " AND has_sequence_privilege('norva_user', 'master_public.sq_pedido', 'USAGE')"
                      " AND NOT has_schema_privilege('norva_user', 'alheio', 'USAGE')"),
            "t");
}

// A new connection to an upgraded database plans without JIT, whatever the server's default.
TEST(ServerTool, UpgradeTurnsJitOffForTheDatabase) {
  TestDatabase db;
  ASSERT_EQ(runServer("upgrade", db), 0);
  EXPECT_EQ(db.scalar("SELECT setconfig::text FROM pg_catalog.pg_db_role_setting s"
                      " JOIN pg_catalog.pg_database d ON d.oid = s.setdatabase AND s.setrole = 0"
                      " WHERE d.datname = current_database()"),
            "{jit=off}");
  const Outcome show = run("psql -X -tA -d '" + db.conninfo() + "' -c 'SHOW jit'");
  EXPECT_EQ(show.output, "off\n");
}

TEST(ServerTool, DemoRowsLoadAndLaterUpgradesKeepThem) {
  TestDatabase db;
  ASSERT_EQ(runServer("demo", db), 0);
  ASSERT_EQ(runServer("upgrade", db), 0);
  // The head office and its branch (the layouts and the integrations add companies of their own).
  EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_fis.empresa WHERE codigo_empresa IN (1, 2)"), "2");
  EXPECT_EQ(db.scalar("SELECT razao_social FROM norva_fis.empresa WHERE codigo_empresa = 1"),
            "FRIGORÍFICO SERRA DOURADA LTDA");
  // The active entities of the registers, the own carrier and the trip papers' service taker.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_ven.entidade WHERE ativa = 1"), "8");
  EXPECT_EQ(db.scalar("SELECT nome FROM norva_rh.funcionario WHERE username = 'MSLIMA'"), "MARIANA SOUZA LIMA");
  EXPECT_EQ(db.scalar("SELECT nextval('norva_ven.sq_entidade') > max(id_entidade) FROM norva_ven.entidade"), "t");
  // The document server of the demo is the stub: its delimiter for both companies, company 1's
  // CT-e layout, and a typed, closed manifest with its route to send.
  EXPECT_EQ(db.scalar("SELECT string_agg(edoc_delimitador, ',' ORDER BY codigo_empresa) FROM norva_nfe.parametros"
                      " WHERE codigo_empresa IN (1, 2)"),
            "|,|");
  EXPECT_EQ(db.scalar("SELECT versao_cte_modal FROM norva_nfe.parametros WHERE codigo_empresa = 1"), "4.00");
  EXPECT_EQ(
      db.scalar("SELECT situacao_mdfe || situacao_fechamento || (SELECT count(*) FROM norva_fis.mdfe_uf_percurso u"
                " WHERE u.id_mdfe = m.id_mdfe) FROM norva_fis.mdfe m WHERE numero_mdfe = 305"),
      "DF3");
}

// The test run's own instance lives in a folder that init made for it: private, marked, and
// of a name nobody could plant beforehand (not the same from one run to the next).
TEST(ServerTool, TheTestInstanceFolderIsPrivateAndMarked) {
  const fs::path dir = fs::path(TestDatabase::socketDir()).parent_path();
  EXPECT_EQ(statOf(dir).st_mode & 0777, 0700u);
  std::ifstream marker(dir / ".recvdesk-instance");
  std::string uid;
  EXPECT_TRUE(std::getline(marker, uid));
  EXPECT_EQ(uid, std::to_string(geteuid()));
  const std::string name = dir.filename().string();
  EXPECT_EQ(name.rfind("recv-pg-", 0), 0u) << name;
  // Not the name derived from the build folder (ten lower-case hex digits) it used to be.
  EXPECT_NE(name.substr(8).find_first_not_of("0123456789abcdef"), std::string::npos) << name;
}
