// Queries read on demand: Open reads the first rows, scrolling reads on, and what needs
// every row reads the rest; the server cursor lives as long as rows remain, across
// transactions, and never silently loses rows.
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/db/tests/record_form_fixture.h"

namespace {

const char* const kThousand =
    "SELECT g ID, 'Nota ' || g NOME, g * 1.5 VALOR FROM generate_series(1, 1000) g ORDER BY g";

class OnDemand : public RecordFormSave {
protected:
  // A list: a query a data source shows (one no data source shows is read whole).
  std::unique_ptr<TQuery> Query(const std::string& text) {
    auto q = RecordFormSave::Query(text);
    sources_.push_back(std::make_unique<TDataSource>(q.get()));
    return q;
  }
  // Server cursors still open for the thousand-row query: this session's (cursors closed
  // meanwhile go with the next query opened) and readers' still in their transaction (their
  // end is sent without waiting: it is waited for here).
  int OpenCursors() {
    Query("SELECT 1 X FROM DUAL")->Open();
    const auto r = db.Execute(
        "SELECT count(*) FROM pg_cursors WHERE name LIKE 'recv_cursor%' AND statement LIKE '%generate_series(1, "
        "1000)%'");
    const int own = std::stoi(PQgetvalue(r.get(), 0, 0));
    int readers = 0;
    for (int i = 0; i < 50; ++i) {
      readers =
          std::stoi(Scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                           "state = 'idle in transaction' AND pid <> " +
                           std::to_string(PQbackendPID(db.Handle()))));
      if (readers == 0) break;
      usleep(10000);
    }
    return own + readers;
  }
  std::vector<std::unique_ptr<TDataSource>> sources_;
  // Reads every row from the current one on, checking each follows the one before.
  int ScrollToEnd(TQuery& list) {
    int rows = 0;
    for (int expected = static_cast<int>(list.FieldByName("ID").AsInteger()); !list.Eof(); list.Next(), ++expected) {
      EXPECT_EQ(list.FieldByName("ID").AsInteger(), expected);
      EXPECT_EQ(list.FieldByName("NOME").AsString(), "Nota " + std::to_string(expected));
      ++rows;
    }
    return rows;
  }
};

TEST_F(OnDemand, OpenLeavesTheRestOnTheServerAndReadingToTheEndClosesIt) {
  auto list = Query(kThousand);
  list->Open();
  EXPECT_EQ(OpenCursors(), 1);
  EXPECT_FALSE(list->IsEmpty());
  EXPECT_EQ(ScrollToEnd(*list), 1000);
  EXPECT_EQ(list->RecNo(), 1000);
  EXPECT_EQ(OpenCursors(), 0);

  list->Close();
  list->Open();
  list->Close();
  EXPECT_EQ(OpenCursors(), 0);

  auto small = Query("SELECT 1 X FROM DUAL WHERE 1 = 0");
  small->Open();
  EXPECT_TRUE(small->IsEmpty());
  EXPECT_TRUE(small->Eof());
}

// A 600,000-row list, opened outside or inside a transaction, holds the pages read and no
// more: the first batch on open, the next ones as it scrolls past them.
TEST_F(OnDemand, ALargeListHoldsOnlyThePagesRead) {
  for (const bool inTransaction : {false, true}) {
    SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside");
    if (inTransaction) db.StartTransaction();
    auto list = Query("SELECT g ID, 'Nota ' || g NOME FROM generate_series(1, 600000) g ORDER BY g");
    list->Open();
    EXPECT_EQ(list->FetchedCount(), 100);
    EXPECT_TRUE(list->MoreToFetch());
    list->MoveBy(120);
    EXPECT_EQ(list->FieldByName("ID").AsInteger(), 121);
    EXPECT_EQ(list->FetchedCount(), 500);
    EXPECT_TRUE(list->FetchNext());
    EXPECT_EQ(list->FetchedCount(), 2100);
    list->Close();
    if (inTransaction) db.Commit();
  }
  // Read by code, not shown: the query is read whole by one statement.
  auto code = RecordFormSave::Query(kThousand);
  code->Open();
  EXPECT_EQ(code->FetchedCount(), 1000);
  EXPECT_FALSE(code->MoreToFetch());
}

// Whatever needs every row reads the rest first.
TEST_F(OnDemand, WhatNeedsEveryRowReadsTheRest) {
  struct Case {
    const char* name;
    std::function<void(TQuery&)> action;
    int recNo;
  } cases[] = {
      {"RecordCount", [](TQuery& q) { EXPECT_EQ(q.RecordCount(), 1000); }, 1},
      {"Last", [](TQuery& q) { q.Last(); }, 1000},
      {"Locate", [](TQuery& q) { EXPECT_TRUE(q.Locate("ID", Variant(777))); }, 777},
      {"filter",
       [](TQuery& q) {
         q.OnFilterRecord = [](TDataSet& ds, bool& accept) { accept = ds.FieldByName("ID").AsInteger() % 100 == 0; };
         q.SetFiltered(true);
         EXPECT_EQ(q.RecordCount(), 10);
       },
       1},
      {"MoveBy", [](TQuery& q) { EXPECT_EQ(q.MoveBy(1500), 999); }, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = Query(kThousand);
    list->Open();
    c.action(*list);
    EXPECT_EQ(list->RecNo(), c.recNo);
    EXPECT_EQ(OpenCursors(), 0);
  }
}

// Calculated fields, bookmarks, cached edits and Refresh work on rows of any batch.
TEST_F(OnDemand, RowsOfLaterBatchesBehaveAsTheFirst) {
  auto list = Query(kThousand);
  list->AddField("ID", ftFloat);
  list->AddField("NOME", ftString, 20);
  list->AddField("VALOR", ftFloat);
  list->AddField("DOBRO", ftFloat, 0, fkCalculated);
  list->OnCalcFields = [](TDataSet& ds) { ds.FieldByName("DOBRO").SetAsFloat(ds.FieldByName("VALOR").AsFloat() * 2); };
  list->CachedUpdates = true;
  list->Open();
  list->MoveBy(599);
  EXPECT_EQ(list->FieldByName("ID").AsInteger(), 600);
  EXPECT_DOUBLE_EQ(list->FieldByName("DOBRO").AsFloat(), 1800);
  const TBookmark mark = list->GetBookmark();
  list->Edit();
  list->FieldByName("NOME").SetAsString("Mudou");
  list->Post();
  list->First();
  list->GotoBookmark(mark);
  EXPECT_EQ(list->FieldByName("NOME").AsString(), "Mudou");
  EXPECT_EQ(list->FieldByName("NOME").OldValue().AsString(), "Nota 600");
  EXPECT_TRUE(list->UpdatesPending());
  list->CancelUpdates();
  EXPECT_EQ(list->FieldByName("NOME").AsString(), "Nota 600");

  list->Refresh();
  EXPECT_EQ(list->RecNo(), 600);
  EXPECT_EQ(list->FieldByName("ID").AsInteger(), 600);
}

// A cursor opened outside a transaction outlives the transactions that follow; one opened
// inside is read to its end before the transaction ends, committed or rolled back.
TEST_F(OnDemand, CursorsOutliveTransactionsOrAreReadBeforeTheyEnd) {
  for (const bool openInside : {false, true}) {
    for (const bool commit : {false, true}) {
      SCOPED_TRACE(std::string(openInside ? "opened inside, " : "opened outside, ") + (commit ? "commit" : "rollback"));
      auto list = Query(kThousand);
      if (openInside) db.StartTransaction();
      list->Open();
      list->MoveBy(9);
      if (!openInside) db.StartTransaction();
      Query("INSERT INTO TST.OCORRENCIA (ID, DESCRICAO) VALUES (5, 'x')")->ExecSQL();
      commit ? db.Commit() : db.Rollback();
      EXPECT_EQ(OpenCursors(), openInside ? 0 : 1);
      EXPECT_EQ(ScrollToEnd(*list), 991);
      server.exec("DELETE FROM tst.ocorrencia WHERE id = 5");
    }
  }
}

// A query that fails under a savepoint inside a transaction undoes only itself, and closes
// left for later go with the transaction.
TEST_F(OnDemand, AFailingQueryInsideATransactionUndoesOnlyItself) {
  db.StartTransaction();
  Query("INSERT INTO TST.OCORRENCIA (ID, DESCRICAO) VALUES (5, 'Cinco')")->ExecSQL();
  Query("SELECT 1 X FROM DUAL")->Open();  // its cursor is closed with the next statements
  EXPECT_THROW(ComSavepoint(db, [&] { Query("SELECT 1 / 0 X FROM DUAL")->Open(); }), EDatabaseError);
  auto list = Query(kThousand);
  list->Open();
  list->MoveBy(200);
  db.Commit();
  EXPECT_EQ(Rows(), "1:Primeira,5:Cinco");
  EXPECT_EQ(ScrollToEnd(*list), 800);
  Query("SELECT 1 X FROM DUAL")->Open();
  EXPECT_EQ(OpenCursors(), 0);
}

// A cursor lost with its connection fails the scroll that needs it, every time, instead of
// ending the list early.
TEST_F(OnDemand, LostCursorFailsTheScrollInsteadOfEndingTheListEarly) {
  auto list = Query(kThousand);
  list->Open();
  // The list reads on a reader of its own: every session of the database ends.
  server.exec(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND "
      "pid <> pg_backend_pid()");
  for (int i = 0; i < 500 && Scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                    "pid <> pg_backend_pid()") != "0";
       ++i)
    usleep(10000);
  usleep(100000);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      list->MoveBy(500);
      FAIL() << "no error";
    } catch (const EDatabaseError& e) {
      EXPECT_STREQ(e.what(), "A conexão com o banco de dados foi perdida.");
    }
  }
  EXPECT_LE(list->RecNo(), 100);
  list->Close();
  list->Open();  // connects again
  EXPECT_EQ(list->RecordCount(), 1000);
}

}  // namespace
