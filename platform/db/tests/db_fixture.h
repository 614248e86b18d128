#pragma once
// A test's own database, open as "Data_Base" the way the module's data module holds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/support/test_database.h"

class DbTest : public testing::Test {
protected:
  DbTest() {
    db.Params.SetValue("SERVER NAME", server.conninfo());
    db.Open();
  }

  // A query on "Data_Base" with the given text.
  std::unique_ptr<TQuery> Query(const std::string& text) {
    auto q = std::make_unique<TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL.SetText(text);
    return q;
  }
  std::string Scalar(const std::string& sql) { return server.scalar(sql); }

  // Ends the session of `db` from outside (as a server restart would) and waits until its
  // process is gone.
  void EndBackend() {
    const std::string pid = std::to_string(PQbackendPID(db.Handle()));
    server.exec("SELECT pg_terminate_backend(" + pid + ")");
    for (int i = 0; i < 500 && Scalar("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid) != "0"; ++i)
      usleep(10000);
    usleep(100000);  // the socket closes as the process exits
  }

  recv::testing::TestDatabase server;
  TDatabase db{"Data_Base"};
};
