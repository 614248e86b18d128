// Queries on a real server: parameters, fields, and the record form's save sequence with
// cached updates and update objects.
#include <functional>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/db/tests/record_form_fixture.h"

namespace {

TEST_F(DbTest, NamedParametersBindByNameIgnoringCaseOncePerName) {
  auto q = Query(
      "SELECT :Valor::text || '-' || :VALOR AS DUAS, :1 NUMERO, ':nao' TEXTO, 2::int CAST_, /* :nem */ "
      "COALESCE(:vazio, 'nulo') VAZIO "
      "FROM DUAL");
  ASSERT_EQ(q->ParamCount(), 3);
  q->ParamByName("valor").SetAsString("a");
  q->ParamByName("1").SetAsString("007");
  q->ParamByName("VAZIO").SetAsString("");  // Oracle keeps no empty text: binds as NULL
  q->Open();
  EXPECT_EQ(q->FieldByName("duas").AsString(), "a-a");
  EXPECT_EQ(q->Fields(1).AsString(), "007");
  EXPECT_EQ(q->FieldByName("TEXTO").AsString(), ":nao");
  EXPECT_EQ(q->FieldByName("CAST_").AsInteger(), 2);
  EXPECT_EQ(q->FieldByName("VAZIO").AsString(), "nulo");
  EXPECT_THROW(q->ParamByName("nem"), EDatabaseError);

  // New text keeps the values of names still present.
  q->SQL.SetText("SELECT :valor V FROM DUAL");
  EXPECT_FALSE(q->Active());
  q->Open();
  EXPECT_EQ(q->FieldByName("V").AsString(), "a");
}

TEST_F(DbTest, FieldsReadAsOracleNamesAndTypes) {
  server.exec(
      "CREATE TABLE public.nota (sequencial numeric, \"MixedCase\" int, valor numeric(15,2), "
      "data timestamp(0), nome varchar(40), foto bytea)");
  server.exec("INSERT INTO nota VALUES (1, 2, 1234567.891, '2024-03-05 10:20:30', 'Açúcar', '\\x0001')");
  auto q = Query("SELECT n.*, valor * 2 dobro FROM nota n");
  q->Open();
  ASSERT_EQ(q->FieldCount(), 7);
  EXPECT_EQ(q->Fields(0).FieldName(), "SEQUENCIAL");
  EXPECT_EQ(q->Fields(1).FieldName(), "MixedCase");
  EXPECT_EQ(q->Fields(6).FieldName(), "DOBRO");
  EXPECT_EQ(q->FieldByName("nome").Size(), 40);
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "Açúcar");
  TField& valor = q->FieldByName("VALOR");
  EXPECT_EQ(valor.DataType(), ftFloat);
  valor.DisplayFormat = "###,###,##0.00";
  EXPECT_EQ(valor.DisplayText(), "1.234.567,89");
  EXPECT_EQ(q->FieldByName("DATA").DisplayText(), "05/03/2024 10:20:30");
  EXPECT_EQ(q->FieldByName("FOTO").AsString(), std::string("\0\1", 2));
  q->Close();
  EXPECT_EQ(q->FindField("VALOR"), nullptr);  // the result's fields go with Close
}

// A value with a time zone reads as the session's local time, whatever the offset looks like.
TEST_F(DbTest, TimestampsWithTimeZoneReadAsTheSessionsLocalTime) {
  struct Case {
    const char* zone;
    const char* value;
    const char* shown;
  } cases[] = {
      {"America/Sao_Paulo", "2024-03-05 10:20:30.25-03", "05/03/2024 10:20:30"},  // hours only
      {"Asia/Kolkata", "2024-03-05 10:20:30+05:30", "05/03/2024 10:20:30"},
      {"America/Sao_Paulo", "1900-01-01 08:00:00-03:06:28", "01/01/1900 08:00:00"},  // local mean time
      {"UTC", "2024-12-31 23:59:59+00", "31/12/2024 23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    auto zone = Query(std::string("SET TIME ZONE '") + c.zone + "'");
    zone->ExecSQL();
    auto q = Query(std::string("SELECT TIMESTAMPTZ '") + c.value + "' MOMENTO FROM DUAL");
    q->Open();
    EXPECT_EQ(q->FieldByName("MOMENTO").DataType(), ftDateTime);
    EXPECT_EQ(q->FieldByName("MOMENTO").DisplayText(), c.shown);
  }
}

TEST_F(RecordFormSave, InsertThenModifyByTheOldKey) {
  q->Insert();
  q->FieldByName("DESCRICAO").SetAsString("Nova");
  q->FieldByName("VALOR").SetAsFloat(2.5);
  Grava();
  EXPECT_EQ(Rows(), "1:Primeira,101:Nova");
  EXPECT_FALSE(q->UpdatesPending());

  q->Edit();
  q->FieldByName("ID").SetAsFloat(102);
  EXPECT_EQ(q->FieldByName("ID").OldValue().AsInteger(), 101);
  Grava();
  EXPECT_EQ(Rows(), "1:Primeira,102:Nova");
}

TEST_F(RecordFormSave, FailedSaveRollsBackAndLeavesTheRowInEditState) {
  q->Insert();
  q->FieldByName("DESCRICAO").SetAsString("Primeira bis");
  q->FieldByName("ID").SetAsFloat(1);  // duplicate key
  EXPECT_THROW(Grava(), EDatabaseError);
  EXPECT_EQ(q->State(), dsEdit);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Rows(), "1:Primeira");
  q->FieldByName("ID").SetAsFloat(5);
  Grava();
  EXPECT_EQ(Rows(), "1:Primeira,5:Primeira bis");
}

TEST_F(RecordFormSave, DeleteAppliesByTheOldKey) {
  db.StartTransaction();
  q->First();
  q->Delete();
  EXPECT_TRUE(q->IsEmpty());
  q->ApplyUpdates();
  db.Commit();
  q->CommitUpdates();
  EXPECT_EQ(Rows(), "");
  EXPECT_FALSE(q->UpdatesPending());
}

TEST_F(RecordFormSave, CommitUpdatesBeforeApplyKeepsTheChange) {
  // The item forms commit the local cache inside AfterPost, before the save applies it.
  q->AfterPost = [](TDataSet& ds) { ds.CommitUpdates(); };
  q->Insert();
  q->FieldByName("DESCRICAO").SetAsString("Item");
  Grava();
  EXPECT_EQ(Rows(), "1:Primeira,101:Item");
}

// The save fails after ApplyUpdates wrote the whole cache: the rollback undoes it, so every
// row must stay pending, past the local commit of the next Post, for the retry to write it.
TEST_F(RecordFormSave, RowsAppliedInARolledBackSaveAreWrittenByTheRetry) {
  server.exec("CREATE TABLE tst.trava (n int UNIQUE DEFERRABLE INITIALLY DEFERRED)");
  q->AfterPost = [](TDataSet& ds) { ds.CommitUpdates(); };
  struct Case {
    const char* name;
    const char* onCommit;
    const char* saved;
  } cases[] = {
      {"hook raises", "INSERT INTO TST.OCORRENCIA (ID, DESCRICAO) VALUES (1, 'Repetida')", "1:hook raises,101:Item"},
      {"COMMIT raises", "INSERT INTO TST.TRAVA VALUES (1), (1)",  // checked only at COMMIT
       "1:COMMIT raises,101:Item,102:Item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Rows();
    q->First();
    q->Edit();
    q->FieldByName("DESCRICAO").SetAsString(c.name);
    q->Post();
    q->Append();
    q->FieldByName("DESCRICAO").SetAsString("Item");
    EXPECT_THROW(Grava([&] { Query(c.onCommit)->ExecSQL(); }), EDatabaseError);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_EQ(Rows(), before);
    Grava();
    EXPECT_EQ(Rows(), c.saved);
    EXPECT_FALSE(q->UpdatesPending());
  }
}

// Several queries apply in one transaction: its rollback returns all of them to pending (one
// destroyed meanwhile included), its commit makes them final, and so does a server COMMIT.
TEST_F(RecordFormSave, AppliedChangesBecomeFinalOnlyWhenTheirTransactionCommits) {
  auto itens = Query("SELECT ID, DESCRICAO, VALOR FROM TST.OCORRENCIA WHERE ID > 1 ORDER BY ID");
  itens->CachedUpdates = true;
  itens->UpdateObject = &upd;
  itens->Open();
  const auto addItem = [&](TQuery& target, int id) {
    target.Append();
    target.FieldByName("ID").SetAsInteger(id);
    target.FieldByName("DESCRICAO").SetAsString("Item " + std::to_string(id));
    target.Post();
  };

  db.StartTransaction();
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Nota");
  q->Post();
  q->ApplyUpdates();
  addItem(*itens, 2);
  itens->ApplyUpdates();
  {
    auto gone = Query("SELECT ID, DESCRICAO, VALOR FROM TST.OCORRENCIA WHERE ID = 0");
    gone->CachedUpdates = true;
    gone->UpdateObject = &upd;
    gone->Open();
    addItem(*gone, 9);
    gone->ApplyUpdates();
  }
  db.Rollback();
  q->CommitUpdates();
  itens->CommitUpdates();
  EXPECT_TRUE(q->UpdatesPending());
  EXPECT_TRUE(itens->UpdatesPending());
  EXPECT_EQ(Rows(), "1:Primeira");

  db.StartTransaction();
  q->ApplyUpdates();
  itens->ApplyUpdates();
  db.Commit();
  q->CommitUpdates();
  itens->CommitUpdates();
  EXPECT_FALSE(q->UpdatesPending());
  EXPECT_FALSE(itens->UpdatesPending());
  EXPECT_EQ(Rows(), "1:Nota,2:Item 2");

  db.StartTransaction();
  addItem(*itens, 3);
  itens->ApplyUpdates();
  Query("BEGIN INSERT INTO TST.OCORRENCIA (ID, DESCRICAO) VALUES (4, 'Bloco'); COMMIT; END;")->ExecSQL();
  db.Rollback();  // acts on what followed the server's COMMIT only
  itens->CommitUpdates();
  EXPECT_FALSE(itens->UpdatesPending());
  EXPECT_EQ(Rows(), "1:Nota,2:Item 2,3:Item 3,4:Bloco");
}

TEST_F(RecordFormSave, CancelUpdatesDropsEveryPendingChange) {
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Mudou");
  q->Post();
  q->Append();
  q->FieldByName("DESCRICAO").SetAsString("Outra");
  q->Post();
  EXPECT_TRUE(q->UpdatesPending());
  q->CancelUpdates();
  EXPECT_FALSE(q->UpdatesPending());
  EXPECT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Primeira");
}

TEST_F(RecordFormSave, UpdateObjectWithoutStatementsWritesNothing) {
  TUpdateSQL nothing;
  q->UpdateObject = &nothing;
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Só na tela");
  q->Post();
  q->ApplyUpdates();
  q->CommitUpdates();
  EXPECT_EQ(Rows(), "1:Primeira");
  EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Só na tela");
}

TEST_F(RecordFormSave, WithoutCachedUpdatesPostWritesAtOnceAndPlainQueriesAreReadOnly) {
  q->Close();
  q->CachedUpdates = false;
  q->Open();
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Direto");
  q->Post();
  EXPECT_EQ(Rows(), "1:Direto");

  auto plain = Query("SELECT * FROM TST.OCORRENCIA");
  plain->Open();
  EXPECT_THROW(plain->Edit(), EDatabaseError);
}

}  // namespace

namespace {

// A save whose apply fails on a later row: the rows written before the failure are undone
// with it and stay pending, so neither a local commit of the cache nor a retry loses or
// doubles them.
TEST_F(RecordFormSave, ApplyFailingMidwayLeavesEveryRowPending) {
  q->AfterPost = [](TDataSet& ds) { ds.CommitUpdates(); };
  q->Append();
  q->FieldByName("DESCRICAO").SetAsString("A");
  q->Post();
  q->Append();
  q->FieldByName("DESCRICAO").SetAsString("B");
  q->FieldByName("ID").SetAsFloat(1);  // duplicate key: fails after "A" was written
  EXPECT_THROW(Grava(), EDatabaseError);
  EXPECT_EQ(Rows(), "1:Primeira");
  q->FieldByName("ID").SetAsFloat(7);
  Grava();
  EXPECT_EQ(Rows(), "1:Primeira,7:B,101:A");
  EXPECT_FALSE(q->UpdatesPending());
}

TEST_F(RecordFormSave, ApplyOutsideATransactionWritesAllOrNothing) {
  q->Append();
  q->FieldByName("DESCRICAO").SetAsString("A");
  q->Post();
  q->Append();
  q->FieldByName("DESCRICAO").SetAsString("B");
  q->FieldByName("ID").SetAsFloat(1);
  q->Post();
  EXPECT_THROW(q->ApplyUpdates(), EDatabaseError);
  EXPECT_EQ(Rows(), "1:Primeira");
  q->CommitUpdates();
  EXPECT_TRUE(q->UpdatesPending());
  q->Last();
  q->Edit();
  q->FieldByName("ID").SetAsFloat(7);
  q->Post();
  q->ApplyUpdates();
  q->CommitUpdates();
  EXPECT_EQ(Rows(), "1:Primeira,7:B,101:A");
  EXPECT_FALSE(q->UpdatesPending());
}

}  // namespace

// Values read back from the database after a server-side change: the row shows them with
// nothing pending, so applying the cache writes nothing.
TEST_F(RecordFormSave, AcceptRecordTakesTheEditedValuesAsStored) {
  q->First();
  q->Edit();
  q->FieldByName("DESCRICAO").SetAsString("Servidor");
  q->AcceptRecord();
  EXPECT_EQ(q->State(), dsBrowse);
  EXPECT_FALSE(q->UpdatesPending());
  EXPECT_EQ(q->FieldByName("DESCRICAO").OldValue().AsString(), "Servidor");
  db.StartTransaction();
  q->ApplyUpdates();
  db.Commit();
  EXPECT_EQ(Rows(), "1:Primeira");
}
