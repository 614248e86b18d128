#pragma once
// A test's own database, open as "Data_Base" the way the module's data module holds it.
#include <gtest/gtest.h>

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

  recv::testing::TestDatabase server;
  TDatabase db{"Data_Base"};
};
