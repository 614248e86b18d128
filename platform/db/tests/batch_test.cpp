// A batch sends its statements in one pipeline and checks each answer: binds, reads'
// results, and a failure in the middle that names its statement and leaves nothing written.
#include <string>

#include "platform/base/exceptions.h"
#include "platform/db/batch.h"
#include "platform/db/tests/db_fixture.h"

namespace {

class Batch : public DbTest {
protected:
  Batch() { server.exec("CREATE TABLE public.t (id numeric PRIMARY KEY, nome varchar(20), valor numeric(15,2))"); }
  TParams Row(double id, const std::string& nome, double valor) {
    TParams p;
    p.Add("ID").SetAsFloat(id);
    p.Add("NOME").SetAsString(nome);
    p.Add("VALOR").SetAsFloat(valor);
    return p;
  }
  static constexpr const char* kInsert = "INSERT INTO T (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)";
};

TEST_F(Batch, WritesAndReadsGoTogetherWithTheirBindsAndResults) {
  for (const bool inTransaction : {false, true}) {
    SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside");
    server.exec("DELETE FROM public.t");
    if (inTransaction) db.StartTransaction();
    TBatch lote(db);
    for (int round = 0; round < 2; ++round) {  // the second round runs prepared statements
      for (int i = 1; i <= 3; ++i) lote.Add(kInsert, Row(round * 10 + i, "Nota " + std::to_string(i), i * 1.5));
      TParams nome;
      nome.Add("NOME").SetAsString("");  // Oracle's empty text: NULL
      const int update = lote.Add("UPDATE T SET NOME = :NOME WHERE ID = 2 OR ID = 12", nome);
      const int read = lote.Add("SELECT COUNT(*) N, SUM(VALOR) TOTAL FROM T");
      const int none = lote.Add("SELECT ID FROM T WHERE ID < 0");
      lote.Execute();
      EXPECT_EQ(lote.Count(), 0);
      EXPECT_EQ(lote.RowsAffected(0), 1);
      EXPECT_EQ(lote.RowsAffected(update), round + 1);
      EXPECT_EQ(lote.Value(read, 0, "n").AsInteger(), 3 * (round + 1));
      EXPECT_DOUBLE_EQ(lote.Value(read, 0, "TOTAL").AsFloat(), 9.0 * (round + 1));
      EXPECT_EQ(lote.RowCount(none), 0);
      EXPECT_TRUE(lote.Value(none, 0, "ID").IsNull());
      EXPECT_THROW(lote.Value(read, 0, "OUTRO"), EDatabaseError);
    }
    if (inTransaction) db.Commit();
    EXPECT_EQ(Scalar("SELECT count(*) FROM t WHERE nome IS NULL"), "2");
    EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "6");
  }
}

// The third of five statements fails: the error names it, and nothing of the batch stays
// (inside a transaction, once the caller rolls it back).
TEST_F(Batch, AFailureInTheMiddleNamesItsStatementAndNothingStays) {
  for (const bool inTransaction : {false, true}) {
    SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside");
    if (inTransaction) db.StartTransaction();
    TBatch lote(db);
    lote.Add(kInsert, Row(1, "Um", 1));
    lote.Add(kInsert, Row(2, "Dois", 2));
    lote.Add(kInsert, Row(1, "Repetido", 3));
    lote.Add(kInsert, Row(4, "Quatro", 4));
    lote.Add("SELECT COUNT(*) N FROM T");
    try {
      lote.Execute();
      FAIL() << "no error";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.SqlState(), "23505");
      const std::string text = e.what();
      EXPECT_NE(text.find("duplicate key"), std::string::npos) << text;
      EXPECT_NE(text.find("\nComando 3 de 5 do lote: INSERT INTO T (ID, NOME, VALOR)"), std::string::npos) << text;
    }
    if (inTransaction) {
      EXPECT_TRUE(db.InTransaction());
      db.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "0");
    // The connection goes on: the same texts, now prepared, run again.
    lote.Add(kInsert, Row(1, "Um", 1));
    lote.Add(kInsert, Row(2, "Dois", 2));
    lote.Execute();
    EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "2");
    server.exec("DELETE FROM public.t");
  }
  TBatch lote(db);
  EXPECT_THROW(lote.Add("BEGIN NULL; END;"), EDatabaseError);
  lote.Execute();  // nothing queued: nothing sent
}

// Sent without waiting inside a transaction: the next statement finds the rows; a failure
// among them comes with whatever the database sends next (a read, the COMMIT), naming its
// statement, and a rollback drops it. Outside a transaction Send is Execute.
TEST_F(Batch, SentWithoutWaitingItsFailureComesWithTheNextStatement) {
  const auto envia = [&](bool repetido) {
    TBatch lote(db);
    lote.Add(kInsert, Row(1, "Um", 1));
    lote.Add(kInsert, Row(repetido ? 1 : 2, "Dois", 2));
    lote.Send();
    EXPECT_EQ(lote.Count(), 0);
  };
  const auto nomeiaOSegundo = [](const EDatabaseError& e) {
    EXPECT_EQ(e.SqlState(), "23505");
    EXPECT_NE(std::string(e.what()).find("\nComando 2 de 2 do lote: INSERT INTO T"), std::string::npos) << e.what();
  };
  const auto linhas = [&] {
    auto q = Query("SELECT COUNT(*) N FROM T");
    q->Open();
    return q->Fields(0).AsInteger();
  };
  db.StartTransaction();
  envia(false);
  EXPECT_EQ(linhas(), 2);
  db.Commit();
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "2");
  server.exec("DELETE FROM public.t");

  db.StartTransaction();
  envia(true);
  try {
    linhas();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    nomeiaOSegundo(e);
  }
  db.Rollback();

  db.StartTransaction();
  envia(true);
  try {
    db.Commit();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    nomeiaOSegundo(e);
  }
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "0");

  db.StartTransaction();
  envia(true);
  db.Rollback();
  EXPECT_EQ(linhas(), 0);

  try {
    envia(true);
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    nomeiaOSegundo(e);
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM t"), "0");
}

}  // namespace
