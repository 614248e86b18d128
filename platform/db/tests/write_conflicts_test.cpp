// Saves that meet other sessions and lost connections: a row changed by another user, a
// row another session holds, the backend ended; and texts the server cannot take.
#include <string>

#include "platform/base/exceptions.h"
#include "platform/db/pg_connection.h"
#include "platform/db/tests/record_form_fixture.h"

namespace {

const char* const kChangedByOther = "O registro foi alterado ou excluído por outro usuário.";
const char* const kLockedByOther = "Registro em uso por outro usuário. Tente novamente.";
const char* const kLostInTransaction = "A conexão com o banco de dados foi perdida. As alterações não foram gravadas.";

template <typename Action>
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const EDatabaseError& e) {
    return e.what();
  }
  return "(no error)";
}

// A change applied to a row that another user deleted or re-keyed meanwhile touches no row;
// a statement that touches more than one is as wrong. The apply fails, writes nothing and
// the change stays pending.
TEST_F(RecordFormSave, ChangeThatTouchesNoRowOrSeveralFailsAndStaysPending) {
  TUpdateSQL wide;
  wide.ModifySQL.SetText("UPDATE TST.OCORRENCIA SET DESCRICAO = :DESCRICAO WHERE ID >= :OLD_ID");
  struct Case {
    const char* name;
    const char* otherUser;
    bool remove;
    TUpdateSQL* update;
    bool cached;
    const char* rowsAfter;
  } cases[] = {
      {"modify, row deleted", "DELETE FROM tst.ocorrencia WHERE id = 1", false, &upd, true, "2:Segunda"},
      {"delete, row re-keyed", "UPDATE tst.ocorrencia SET id = 50 WHERE id = 1", true, &upd, true,
       "2:Segunda,50:Primeira"},
      {"modify, two rows", "", false, &wide, true, "1:Primeira,2:Segunda"},
      {"written at once, row deleted", "DELETE FROM tst.ocorrencia WHERE id = 1", false, &upd, false, "2:Segunda"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.exec(
        "DELETE FROM tst.ocorrencia; INSERT INTO tst.ocorrencia VALUES (1, 'Primeira', 10), (2, 'Segunda', 20)");
    q->Close();
    q->CachedUpdates = c.cached;
    q->UpdateObject = c.update;
    q->Open();
    if (*c.otherUser) server.exec(c.otherUser);
    if (c.remove) {
      q->Delete();
      EXPECT_EQ(MessageOf([&] { q->ApplyUpdates(); }), kChangedByOther);
    } else if (c.cached) {
      q->Edit();
      q->FieldByName("DESCRICAO").SetAsString("Mudou");
      EXPECT_EQ(MessageOf([&] { Grava(); }), kChangedByOther);
      EXPECT_EQ(q->State(), dsEdit);
      q->Cancel();
    } else {
      q->Edit();
      q->FieldByName("DESCRICAO").SetAsString("Mudou");
      EXPECT_EQ(MessageOf([&] { q->Post(); }), kChangedByOther);
      EXPECT_EQ(q->State(), dsEdit);
      q->Cancel();
    }
    EXPECT_EQ(q->UpdatesPending(), c.cached);
    EXPECT_EQ(Rows(), c.rowsAfter);
  }
}

// A save behind another session's open transaction waits up to the lock wait limit, then
// fails with the clerk's message; the change stays pending for the retry.
TEST_F(RecordFormSave, SaveBehindAnotherSessionsLockWaitsOnlyUpToTheLimit) {
  auto setting = Query("SELECT current_setting('lock_timeout') LIMITE FROM DUAL");
  setting->Open();
  EXPECT_EQ(setting->FieldByName("LIMITE").AsString(), "30s");
  setting->Close();

  q->Close();
  db.Close();
  db.Params.SetValue("LOCK TIMEOUT", "0.3");
  db.Open();
  q->Open();
  setting->Open();
  EXPECT_EQ(setting->FieldByName("LIMITE").AsString(), "300ms");

  PGconn* other = PQconnectdb(server.conninfo().c_str());
  PQclear(PQexec(other, "BEGIN; UPDATE tst.ocorrencia SET valor = 11 WHERE id = 1"));
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Mudou");
  EXPECT_EQ(MessageOf([&] { Grava(); }), kLockedByOther);
  EXPECT_TRUE(q->UpdatesPending());
  PQclear(PQexec(other, "ROLLBACK"));
  PQfinish(other);
  Grava();
  EXPECT_EQ(Rows(), "1:Mudou");
}

// Outside a transaction the next statement connects again by itself, with the session
// prepared as at the first connection (after-connect steps included).
TEST_F(DbTest, LostConnectionOutsideATransactionReconnectsByItself) {
  int connects = 0;
  db.AfterConnect = [&](TDatabase& base) {
    ++connects;
    base.Execute("SELECT set_config('norva.empresa', '7', false)");
  };
  db.Close();
  db.Open();
  const int before = PQbackendPID(db.Handle());
  EndBackend();

  auto q = Query(
      "SELECT current_setting('norva.empresa') EMPRESA, current_setting('lock_timeout') LIMITE, "
      "pg_backend_pid() PID FROM DUAL");
  q->Open();
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(q->FieldByName("EMPRESA").AsString(), "7");
  EXPECT_EQ(q->FieldByName("LIMITE").AsString(), "30s");
  EXPECT_NE(q->FieldByName("PID").AsInteger(), before);
}

// Inside a transaction the save fails with the lost connection as its cause (not what the
// undo on the dead connection said), the changes stay pending and the retry writes them.
TEST_F(RecordFormSave, LostConnectionInsideATransactionFailsTheSaveAndKeepsTheChanges) {
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Mudou");
  db.StartTransaction();
  EndBackend();
  EXPECT_EQ(MessageOf([&] { Grava(); }), kLostInTransaction);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_TRUE(q->UpdatesPending());
  Grava();
  EXPECT_EQ(Rows(), "1:Mudou");

  // The connection drops while a statement runs: the undo of its savepoint fails too.
  db.StartTransaction();
  try {
    Query("SELECT pg_terminate_backend(pg_backend_pid()) X FROM DUAL")->Open();
    FAIL() << "no error";
  } catch (const pg::ConnectionLost& e) {
    EXPECT_STREQ(e.what(), kLostInTransaction);
    EXPECT_FALSE(e.Cause().empty());
  }
  db.Rollback();
  auto after = Query("SELECT 1 X FROM DUAL");
  after->Open();
  EXPECT_EQ(after->FieldByName("X").AsInteger(), 1);
}

// Texts travel NUL-terminated: a NUL byte would cut the value short without a word.
TEST_F(DbTest, TextWithANulByteIsRefused) {
  server.exec("CREATE TABLE public.t (s varchar(20))");
  const std::string withNul("ab\0cd", 5);
  for (const char* sql : {"INSERT INTO t VALUES (:s)", "BEGIN IF 1 = 1 THEN INSERT INTO t VALUES (:s); END IF; END;"}) {
    SCOPED_TRACE(sql);
    auto ins = Query(sql);
    ins->ParamByName("s").SetAsString(withNul);
    EXPECT_EQ(MessageOf([&] { ins->ExecSQL(); }),
              "O texto contém um caractere nulo (código 0), que o banco de dados não aceita.");
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "0");
}

}  // namespace
