// The record rights of NORVA.PKG_NORVA (get_NO_INSERT / UPDATE / DELETE, 1 = denied).
#include <gtest/gtest.h>

#include "server/tests/login_role.h"
#include "tests/support/test_database.h"

using recv::server_tests::LoginRole;
using recv::testing::TestDatabase;

namespace {

// The three flags come back as one text in the order insert, update, delete, so "1,0,1" means that
// only updating is allowed. A NULL from one function would make the whole text NULL.
const char* const kRights =
    "SELECT norva.pkg_norva__get_no_insert() || ',' || norva.pkg_norva__get_no_update() || ','"
    " || norva.pkg_norva__get_no_delete()";

// The new code is the highest one plus 1; on an empty table coalesce makes it 1, because an
// aggregate without GROUP BY still returns a row. Both texts go into the SQL as they are: username
// must hold no quote, and rights must be three values in the order of the column list.
void addEmployee(const TestDatabase& db, const std::string& username, const std::string& rights) {
  db.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
      " SELECT coalesce(max(codigo_funcionario), 0) + 1, 'FUNCIONARIO', '" +
      username + "', " + rights + " FROM norva_rh.funcionario");
}

}  // namespace

TEST(ServerRights, AdministratorWithoutEmployeeRowMayDoEverything) {
  TestDatabase db;
  EXPECT_EQ(db.scalar(kRights), "0,0,0");
}

TEST(ServerRights, EmployeeRowOfTheLoginDecides) {
  TestDatabase db;
  LoginRole clerk(db, "clerk", true);
  addEmployee(db, "OUTRO", "1, 1, 1");       // someone else's row does not count
  addEmployee(db, clerk.name(), "0, 0, 0");  // stored in lower case: the match ignores case
  struct Case {
    const char* rights;
    const char* expected;
  };
  for (const Case& c : {Case{"1, 0, 0", "1,0,0"}, Case{"0, 1, 0", "0,1,0"}, Case{"0, 0, 1", "0,0,1"},
                        Case{"1, 1, 1", "1,1,1"}, Case{"0, 0, 0", "0,0,0"}}) {
    // The exact comparison hits the clerk's row alone, so OUTRO stays at 1, 1, 1 throughout.
    db.exec("UPDATE norva_rh.funcionario SET (no_insert, no_update, no_delete) = (SELECT " + std::string(c.rights) +
            ") WHERE username = '" + clerk.name() + "'");
    EXPECT_EQ(db.scalar(clerk.actAs() + kRights), c.expected) << c.rights;
  }
}

TEST(ServerRights, SuperuserWithAnEmployeeRowFollowsIt) {
  TestDatabase db;
  addEmployee(db, "POSTGRES", "1, 0, 1");
  EXPECT_EQ(db.scalar(kRights), "1,0,1");
}

TEST(ServerRights, LoginWithoutEmployeeRowMayDoNothing) {
  TestDatabase db;
  LoginRole stranger(db, "stranger", true);
  EXPECT_EQ(db.scalar(stranger.actAs() + kRights), "1,1,1");
}

TEST(ServerRights, SetUsuarioDoesNotLendAnotherUsersRights) {
  TestDatabase db;
  LoginRole clerk(db, "clerk", true);
  LoginRole boss(db, "boss", true);
  addEmployee(db, clerk.name(), "1, 1, 1");
  addEmployee(db, boss.name(), "0, 0, 0");
  // The two rows are opposites, so borrowed rights would show as 0,0,0. Everything goes in one
  // batch because the login, the set user and the check must share a session.
  EXPECT_EQ(db.scalar(clerk.actAs() + "SELECT norva.pkg_norva__set_usuario('" + boss.name() + "'); " + kRights),
            "1,1,1");
}
