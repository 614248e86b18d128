// The prepared form of a statement's text: made once per text, and what queries and update
// objects run while their text stays the same.
#include "platform/db/prepared_sql.h"

#include "platform/db/tests/db_fixture.h"
#include "platform/db/update_sql.h"

namespace {

// Checks that a prepared form is reused while its text stays the same and made anew when it
// changes, first on the form alone, then through queries and update objects on a real server. The
// caller's shared pointer holds the current form, so the first test finishes with one form before
// asking for the next.
TEST(PreparedSql, OneFormPerTextMadeAgainWhenTheTextChanges) {
  std::shared_ptr<const sql::PreparedSql> held;
  const auto* first = &sql::PreparedFor(held, "INSERT INTO t (a, b) VALUES (:A, NVL(:b, :a))");
  EXPECT_EQ(&sql::PreparedFor(held, "INSERT INTO t (a, b) VALUES (:A, NVL(:b, :a))"), first);
  EXPECT_EQ(first->statement.text, "INSERT INTO t (a, b) VALUES ($1, COALESCE($2, $1))");
  // Names match ignoring case and keep their first spelling, so :A and :a share $1.
  EXPECT_EQ(first->bindNames, (std::vector<std::string>{"A", "b"}));
  EXPECT_FALSE(first->block);

  const auto& block =
      sql::PreparedFor(held, "BEGIN LOCK TABLE t IN EXCLUSIVE MODE; SELECT MAX(a) INTO :m FROM t WHERE b = :b; END;");
  ASSERT_TRUE(block.block);
  ASSERT_EQ(block.stepSql.size(), 2u);
  EXPECT_EQ(block.stepSql[1].text, "SELECT MAX(a) FROM t WHERE b = $1");
  // Names are collected over the whole block, INTO target included, but each step numbers its own
  // parameters: b is second here and $1 in its step.
  EXPECT_EQ(block.bindNames, (std::vector<std::string>{"m", "b"}));
  EXPECT_TRUE(sql::Prepare("lock table t in exclusive mode")->startsWithLock);
}

TEST_F(DbTest, QueriesAndUpdateObjectsRunTheirCurrentTextEachTime) {
  server.exec("CREATE TABLE public.item (id numeric, nome text)");
  auto ins = Query("INSERT INTO item VALUES (:ID, :NOME)");
  for (int i = 1; i <= 3; ++i) {
    ins->ParamByName("ID").SetAsFloat(i);
    ins->ParamByName("NOME").SetAsString("item " + std::to_string(i));
    ins->ExecSQL();
  }
  // ID keeps its value of 3 across the change of text.
  ins->SQL.SetText("DELETE item WHERE id = :ID");
  ins->ExecSQL();  // the last id, 3
  EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM item"), "1,2");

  TUpdateSQL upd;
  upd.ModifySQL.SetText("UPDATE item SET nome = :NOME WHERE id = :OLD_ID");
  auto q = Query("SELECT ID, NOME FROM item ORDER BY ID");
  q->UpdateObject = &upd;
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    q->Edit();
    q->FieldByName("NOME").SetAsString("novo " + q->FieldByName("ID").AsString());
    q->Post();
  }
  // The update object has already run its first text, so OUTRO in capitals beside the untouched
  // "novo 2" shows that the new one was picked up.
  upd.ModifySQL.SetText("UPDATE item SET nome = upper(:NOME) WHERE id = :OLD_ID");
  q->First();
  q->Edit();
  q->FieldByName("NOME").SetAsString("outro");
  q->Post();
  EXPECT_EQ(Scalar("SELECT string_agg(nome, ',' ORDER BY id) FROM item"), "OUTRO,novo 2");
}

}  // namespace
