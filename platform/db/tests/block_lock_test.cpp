// A block that locks a table serialises the numbering of two sessions: the lock holds until
// the caller's transaction ends or, without one, until the block's end.
#include <chrono>
#include <future>
#include <thread>

#include "platform/db/tests/db_fixture.h"

namespace {

class BlockLock : public DbTest {
protected:
  BlockLock() {
    server.exec("CREATE SCHEMA tst; CREATE TABLE tst.numero (n numeric)");
    other.Params.SetValue("SERVER NAME", server.conninfo());
    other.Open();
  }

  static std::unique_ptr<TQuery> On(TDatabase& database, const std::string& text) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabase(&database);
    q->SQL.SetText(text);
    return q;
  }

  // Locks, reads the next number, waits a moment, writes it: all in one block.
  static double NumberInOneBlock(TDatabase& database) {
    auto q = On(database,
                "BEGIN\n"
                "  LOCK TABLE tst.numero IN EXCLUSIVE MODE;\n"
                "  SELECT NVL(MAX(n), 0) + 1 INTO :N FROM tst.numero;\n"
                "  SELECT pg_sleep(0.3) FROM DUAL;\n"
                "  INSERT INTO tst.numero VALUES (:N);\n"
                "END;");
    q->ParamByName("N").SetAsFloat(0);
    q->ExecSQL();
    return q->ParamByName("N").AsFloat();
  }

  // The print layouts' numbering: the lock block, then the read and the write as statements
  // of the caller's transaction.
  static double NumberInTransaction(TDatabase& database) {
    database.StartTransaction();
    On(database, "Begin lock table tst.numero in exclusive mode; End; ")->ExecSQL();
    auto next = On(database, "SELECT NVL(MAX(n), 0) + 1 PROXIMA FROM tst.numero");
    next->Open();
    const double n = next->FieldByName("PROXIMA").AsFloat();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto write = On(database, "BEGIN INSERT INTO tst.numero VALUES (:N); END;");
    write->ParamByName("N").SetAsFloat(n);
    write->ExecSQL();
    database.Commit();
    return n;
  }

  TDatabase other{"Other_Session"};
};

TEST_F(BlockLock, TwoSessionsGetDifferentNumbersFromOneBlock) {
  auto first = std::async(std::launch::async, [&] { return NumberInOneBlock(db); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double second = NumberInOneBlock(other);
  EXPECT_NE(first.get(), second);
  EXPECT_EQ(Scalar("SELECT string_agg(n::text, ',' ORDER BY n) FROM tst.numero"), "1,2");
  EXPECT_FALSE(db.InTransaction());
}

TEST_F(BlockLock, TheLockHoldsUntilTheCallersCommit) {
  auto first = std::async(std::launch::async, [&] { return NumberInTransaction(db); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double second = NumberInTransaction(other);
  EXPECT_NE(first.get(), second);
  EXPECT_EQ(Scalar("SELECT string_agg(n::text, ',' ORDER BY n) FROM tst.numero"), "1,2");
}

TEST_F(BlockLock, ADoBlockThatLocksHoldsItToItsEnd) {
  const std::string text =
      "DECLARE\n  proxima NUMBER;\nBEGIN\n"
      "  LOCK TABLE tst.numero IN EXCLUSIVE MODE;\n"
      "  SELECT NVL(MAX(n), 0) + 1 INTO proxima FROM tst.numero;\n"
      "  PERFORM pg_sleep(0.3);\n"
      "  INSERT INTO tst.numero VALUES (proxima);\n"
      "END;";
  auto first = std::async(std::launch::async, [&] { On(db, text)->ExecSQL(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  On(other, text)->ExecSQL();
  first.get();
  EXPECT_EQ(Scalar("SELECT string_agg(n::text, ',' ORDER BY n) FROM tst.numero"), "1,2");
}

}  // namespace
