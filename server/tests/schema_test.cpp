#include <gtest/gtest.h>

#include "tests/support/test_database.h"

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
