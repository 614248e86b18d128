#pragma once
// A login of its own for one test (roles belong to the whole instance, so the name comes
// from the test's database), optionally a member of the application role; dropped at the end.
#include <string>

#include "tests/support/test_database.h"

namespace recv::server_tests {

class LoginRole {
public:
  LoginRole(const recv::testing::TestDatabase& db, const std::string& suffix, bool applicationUser)
      : db_(db), name_(db.name() + "_" + suffix) {
    db_.exec("DROP ROLE IF EXISTS " + name_ + "; CREATE ROLE " + name_ + " LOGIN");
    if (applicationUser) db_.exec("GRANT norva_user TO " + name_);
  }
  ~LoginRole() {
    try {
      db_.exec("DROP ROLE IF EXISTS " + name_);
    } catch (...) {
      // Left for the end of the run, when the instance goes.
    }
  }
  LoginRole(const LoginRole&) = delete;
  LoginRole& operator=(const LoginRole&) = delete;

  const std::string& name() const { return name_; }
  // The statements that make the rest of a batch run as this login, with the
  // application role enabled as the module's connections do after logging in.
  std::string actAs() const { return "SET SESSION AUTHORIZATION " + name_ + "; SET ROLE norva_user; "; }

private:
  const recv::testing::TestDatabase& db_;
  std::string name_;
};

}  // namespace recv::server_tests
