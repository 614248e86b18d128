// Connection, transactions, errors and anonymous blocks on a real server.
#include "platform/base/exceptions.h"
#include "platform/db/tests/db_fixture.h"

namespace {

TEST(Database, ConnectsFromParamsAndRunsAfterConnectOnlyWhenItConnects) {
  recv::testing::TestDatabase server;
  TDatabase db("Other_Base");
  db.Params.SetValue("SERVER NAME", server.conninfo());
  int afterConnect = 0;
  db.AfterConnect = [&](TDatabase&) { ++afterConnect; };
  db.Open();
  EXPECT_TRUE(db.Connected());
  EXPECT_EQ(afterConnect, 1);
  // Registered as Other_Base and found as other_base: the lookup ignores case.
  EXPECT_EQ(TDatabase::FindDatabase("other_base"), &db);

  // Attaching a handle owned elsewhere runs no after-connect step and never closes it.
  PGconn* host = PQconnectdb(server.conninfo().c_str());
  TDatabase attached("Attached_Base");
  attached.AfterConnect = [&](TDatabase&) { ++afterConnect; };
  attached.AttachHandle(host);
  TQuery q;
  // The query reaches its database by name here, with no pointer set.
  q.DatabaseName = "Attached_Base";
  q.SQL.Add("SELECT 1 X FROM DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("X").AsInteger(), 1);
  q.Close();
  q.Open();  // left open: detaching reads it and closes its cursor on the host's connection
  EXPECT_EQ(attached.DetachHandle(), host);
  EXPECT_EQ(PQstatus(host), CONNECTION_OK);
  // pg_cursors shows only the session's own cursors, so the count has to be asked on the host's
  // connection.
  PGresult* cursors = PQexec(host, "SELECT count(*) FROM pg_cursors WHERE name LIKE 'recv_cursor%'");
  EXPECT_STREQ(PQgetvalue(cursors, 0, 0), "0");
  PQclear(cursors);
  // The row is still readable because detaching fetched it before letting go of the connection.
  EXPECT_EQ(q.FieldByName("X").AsInteger(), 1);
  // The test opened this handle, so the test closes it.
  PQfinish(host);
  // Both databases share the counter, so 1 means that attaching added nothing to the first Open.
  EXPECT_EQ(afterConnect, 1);
}

TEST(Database, BadPasswordFailsWithoutShowingIt) {
  recv::testing::TestDatabase server;
  TDatabase db;
  // The missing socket directory makes the connection fail, whatever the password, and so yields
  // an error text to inspect.
  db.Params.SetValue("SERVER NAME", server.conninfo() + " host=/nonexistent-socket-dir");
  db.Params.SetValue("PASSWORD", "S3CR3T-ROLE-PASSWORD");
  try {
    db.Open();
    FAIL() << "connected";
  } catch (const EDatabaseError& e) {
    // Searching for a fragment also catches a password shown only in part.
    EXPECT_EQ(std::string(e.what()).find("S3CR3T"), std::string::npos);
  }
}

TEST_F(DbTest, ServerErrorCarriesTheServerMessage) {
  auto q = Query("SELECT * FROM tabela_que_nao_existe");
  try {
    q->Open();
    FAIL();
  } catch (const EDatabaseError& e) {
    // The comparison is exact: the server's primary message alone, without a severity prefix or a
    // trailing line break.
    EXPECT_STREQ(e.what(), "relation \"tabela_que_nao_existe\" does not exist");
  }
  server.exec(
      "CREATE FUNCTION public.falha() RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Nota já lançada!'; "
      "END $$");
  // Oracle calls a routine without arguments by its bare name; the exception raised inside it must
  // surface as EDatabaseError.
  auto block = Query("BEGIN falha; END;");
  EXPECT_THROW(block->ExecSQL(), EDatabaseError);
}

TEST_F(DbTest, TransactionCommitRollbackAndStatementLevelFailure) {
  server.exec("CREATE TABLE public.t (id numeric PRIMARY KEY)");
  auto ins = Query("INSERT INTO t VALUES (:id)");
  db.StartTransaction();
  EXPECT_TRUE(db.InTransaction());
  ins->ParamByName("id").SetAsFloat(1);
  ins->ExecSQL();
  // Under ComSavepoint a failing statement undoes only itself and the transaction goes on;
  // without, it fails the transaction until the rollback.
  EXPECT_THROW(ComSavepoint(db, [&] { ins->ExecSQL(); }), EDatabaseError);
  ins->ParamByName("id").SetAsFloat(2);
  ComSavepoint(db, [&] { ins->ExecSQL(); });
  // The transaction holds ids 1 and 2 at this point, so a count of 0 shows that Scalar reads from
  // outside it.
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "0");  // not committed yet
  // The same duplicate as before, now without a savepoint, so the whole transaction fails.
  ins->ParamByName("id").SetAsFloat(1);
  EXPECT_THROW(ins->ExecSQL(), EDatabaseError);
  // Id 4 duplicates nothing. It is refused only because PostgreSQL rejects further statements in a
  // failed transaction.
  ins->ParamByName("id").SetAsFloat(4);
  EXPECT_THROW(ins->ExecSQL(), EDatabaseError);  // the transaction has failed
  db.Rollback();
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "0");

  // After the rollback the same connection and the same query object work again.
  db.StartTransaction();
  ins->ParamByName("id").SetAsFloat(3);
  ins->ExecSQL();
  db.Commit();
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "1");
}

// Work run "in a transaction": its own one, committed or rolled back as a whole, or the
// caller's, which it joins and leaves open.
TEST_F(DbTest, NaTransacaoCommitsItsOwnWorkOrJoinsTheCallers) {
  server.exec("CREATE TABLE public.t (id numeric PRIMARY KEY)");
  auto ins = Query("INSERT INTO t VALUES (:id)");
  const auto insere = [&](double id) {
    ins->ParamByName("id").SetAsFloat(id);
    ins->ExecSQL();
  };
  // Id 1 is committed here and becomes the duplicate that the next call runs into.
  NaTransacao(db, [&] { insere(1); });
  EXPECT_FALSE(db.InTransaction());
  // Id 2 goes in before id 1 fails, so finding only "1" afterwards proves that the successful
  // insert was undone as well.
  EXPECT_THROW(NaTransacao(db,
                           [&] {
                             insere(2);
                             insere(1);
                           }),
               EDatabaseError);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',') FROM t"), "1") << "the failed work left nothing";
  db.StartTransaction();
  // Joining must not commit: if it did, id 3 would survive the rollback below and the count would
  // be 2.
  NaTransacao(db, [&] { insere(3); });
  EXPECT_TRUE(db.InTransaction());
  db.Rollback();
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "1") << "the caller's rollback took the joined work";
}

TEST_F(DbTest, BlockCommitCommitsTheOpenTransactionAndANewOneFollows) {
  // The block's tst_mat.pkg_nota.marca resolves to the function pkg_nota__marca in that schema,
  // package and routine being joined by two underscores.
  server.exec(
      "CREATE TABLE public.t (id numeric); CREATE SCHEMA tst_mat;"
      "CREATE FUNCTION tst_mat.pkg_nota__marca(p numeric) RETURNS void LANGUAGE sql AS "
      "$$ INSERT INTO public.t VALUES (p * 10) $$");
  db.StartTransaction();
  auto ins = Query("INSERT INTO t VALUES (1)");
  ins->ExecSQL();
  auto block = Query("BEGIN\n tst_mat.pkg_nota.marca(:n);\n  COMMIT; \nEND;");
  block->ParamByName("n").SetAsFloat(2);
  block->ExecSQL();
  EXPECT_TRUE(db.InTransaction());
  // The 1 came from the caller before the block and the 20 from the routine (2 * 10). Both are
  // visible outside, so the block's COMMIT took the caller's earlier work too.
  EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM t"), "1,20");
  auto after = Query("INSERT INTO t VALUES (3)");
  after->ExecSQL();
  // Only id 3 belongs to the transaction that followed the COMMIT, so only it disappears.
  db.Rollback();  // acts on what followed the block
  EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM t"), "1,20");
}

TEST_F(DbTest, BlocksWithOutBindsAssignmentsAndControlFlow) {
  // soma mixes plain inputs, an OUT and an INOUT, so its result has two columns, total and n,
  // while the call in the block lists four arguments.
  server.exec(
      "CREATE SCHEMA tst; CREATE TABLE public.t (id numeric);"
      "CREATE FUNCTION tst.pkg_calc__soma(a numeric, b numeric, OUT total numeric, INOUT n numeric) "
      "LANGUAGE sql AS $$ SELECT a + b, n + 1 $$;"
      "CREATE FUNCTION tst.pkg_calc__dobro(a numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT a * 2 $$;");
  // Two steps run in order, a call and an assignment. With a = 2.5, b = 4 and n = 7 they give
  // total = 6.5, n = 8 and dobro = 5.
  auto call = Query("BEGIN tst.pkg_calc.soma(:a, :b, :total, :n); :dobro := tst.pkg_calc.dobro(:a); END;");
  call->ParamByName("a").SetAsFloat(2.5);
  call->ParamByName("b").SetAsFloat(4);
  call->ParamByName("n").SetAsInteger(7);
  call->ExecSQL();
  EXPECT_DOUBLE_EQ(call->ParamByName("total").AsFloat(), 6.5);
  EXPECT_EQ(call->ParamByName("n").AsInteger(), 8);
  EXPECT_DOUBLE_EQ(call->ParamByName("dobro").AsFloat(), 5);

  // Control flow runs as a DO block; the bound text is quoted, never pasted.
  auto flow = Query(
      "BEGIN IF :n > 0 THEN INSERT INTO t VALUES (:n); END IF; IF :s = 'x''; DROP TABLE t; --' THEN "
      "INSERT INTO t VALUES (99); END IF; COMMIT; END;");
  flow->ParamByName("n").SetAsInteger(5);
  // This is the value that the block's literal spells with a doubled quote. The comparison holds,
  // and 99 is inserted, only if the text arrives unchanged.
  flow->ParamByName("s").SetAsString("x'; DROP TABLE t; --");
  flow->ExecSQL();
  // Reading 5 and 99 also shows that the table still exists and that the block's COMMIT took
  // effect.
  EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM t"), "5,99");
}

}  // namespace
