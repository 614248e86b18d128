// Dataset states and events on the memory table (the same dataset code as queries).
#include <gtest/gtest.h>

#include <functional>

#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"

namespace {

// Drives the dataset state machine without a database: a three-row memory table goes through edit,
// insert, post, delete, filter, sort and lookup, and the tests check the state, event order,
// notifications or error text that results. The fixture fills the table before each test body, so
// a test starts in browse state on the row with CODIGO 3, NOME "c" and VALOR 30, with no handlers
// set. Handlers are callable slots on the dataset or field, and one refuses an operation by
// calling Abort, which reaches the caller as EAbort.
class MemoryTable : public testing::Test {
protected:
  MemoryTable() {
    t.AddField("CODIGO", ftInteger);
    t.AddField("NOME", ftString, 30);
    t.AddField("VALOR", ftFloat);
    t.Open();
    // The rows go in as 3, 1, 2, so a sort by NOME has to move them. Only the first element names
    // std::tuple; that gives the braced list its type and the other two rows convert to it.
    for (auto [codigo, nome, valor] : {std::tuple{3, "c", 30.0}, {1, "A", 10.0}, {2, "b", 20.0}}) {
      t.Append();
      t.FieldByName("CODIGO").SetAsInteger(codigo);
      t.FieldByName("NOME").SetAsString(nome);
      t.FieldByName("VALOR").SetAsFloat(valor);
      t.Post();
    }
    // Appending leaves the cursor on the last row added; tests that expect "c" or 30 rely on this
    // return to the first.
    t.First();
  }
  TMemoryData t;
};

TEST_F(MemoryTable, AbortInBeforeEventsCancelsSilentlyAndKeepsTheState) {
  t.BeforePost = [](TDataSet&) { Abort(); };
  t.Edit();
  t.FieldByName("NOME").SetAsString("novo");
  EXPECT_THROW(t.Post(), EAbort);
  // A refused post loses nothing: the row stays in edit with the typed "novo", and only the Cancel
  // below brings back "c".
  EXPECT_EQ(t.State(), dsEdit);
  EXPECT_EQ(t.FieldByName("NOME").AsString(), "novo");
  t.Cancel();
  EXPECT_EQ(t.FieldByName("NOME").AsString(), "c");

  // The BeforePost handler is still attached, but neither the delete nor the insert gets as far as
  // a post, so the EAbort comes from the handler set here.
  t.BeforeDelete = [](TDataSet&) { Abort(); };
  EXPECT_THROW(t.Delete(), EAbort);
  EXPECT_EQ(t.RecordCount(), 3);
  t.BeforeInsert = [](TDataSet&) { Abort(); };
  EXPECT_THROW(t.Insert(), EAbort);
  // BeforeInsert runs before the state changes, so refusing it needs no Cancel afterwards.
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(MemoryTable, EventsRunInOrder) {
  std::vector<std::string> log;
  // The returned handler copies the name but refers to log, so log has to outlive every event
  // fired in this test.
  auto note = [&](const char* name) { return [&log, name](TDataSet&) { log.push_back(name); }; };
  t.BeforeInsert = note("BeforeInsert");
  t.OnNewRecord = note("OnNewRecord");
  t.AfterInsert = note("AfterInsert");
  t.BeforePost = note("BeforePost");
  t.AfterPost = note("AfterPost");
  t.BeforeScroll = note("BeforeScroll");
  t.AfterScroll = note("AfterScroll");
  t.BeforeEdit = note("BeforeEdit");
  t.AfterEdit = note("AfterEdit");
  t.BeforeDelete = note("BeforeDelete");
  t.AfterDelete = note("AfterDelete");
  t.Insert();
  t.FieldByName("CODIGO").SetAsInteger(9);
  t.Next();  // scrolling posts the modified row first
  t.Edit();
  // The row is in edit when it is deleted, yet the log shows no second BeforePost: the pending
  // edit goes with the row. The scroll pair interleaves with the delete pair because removing the
  // row moves the cursor.
  t.Delete();
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
                                           "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll", "BeforeEdit",
                                           "AfterEdit", "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
}

TEST_F(MemoryTable, RefusedValueKeepsTheFormerOneAndChangeFollowsAccepted) {
  TField& valor = t.FieldByName("VALOR");
  double seen = 0;
  int changes = 0;
  valor.OnValidate = [&](TField& f) {
    // During validation the field already reads as the proposed value, here -1. Abort then puts 30
    // back, and OnChange does not run.
    seen = f.AsFloat();
    if (f.AsFloat() < 0) Abort();
  };
  valor.OnChange = [&](TField&) { ++changes; };
  t.Edit();
  EXPECT_THROW(valor.SetAsFloat(-1), EAbort);
  EXPECT_DOUBLE_EQ(seen, -1);
  EXPECT_DOUBLE_EQ(valor.AsFloat(), 30);
  EXPECT_EQ(changes, 0);
  // Text is parsed with a decimal comma, so "12,5" becomes 12.5; being accepted, it raises the
  // change count from 0 to 1.
  valor.SetAsString("12,5");
  EXPECT_DOUBLE_EQ(valor.AsFloat(), 12.5);
  EXPECT_EQ(changes, 1);
  t.Post();
  EXPECT_THROW(valor.SetAsFloat(1), EDatabaseError);  // browse state
  // A read-only field does not stop the dataset from entering edit; the error comes when that
  // field is written.
  t.FieldByName("CODIGO").ReadOnly = true;
  t.Edit();
  EXPECT_THROW(t.FieldByName("CODIGO").SetAsInteger(5), EDatabaseError);
}

TEST_F(MemoryTable, RequiredFieldBlocksThePost) {
  t.FieldByName("NOME").Required = true;
  t.Append();
  EXPECT_THROW(t.Post(), EDatabaseError);
  // Required is checked at Post and not at Append, and the failed post keeps the row in insert so
  // that it can still be completed or cancelled.
  EXPECT_EQ(t.State(), dsInsert);
}

TEST_F(MemoryTable, FilterSortLocateAndNavigation) {
  t.OnFilterRecord = [](TDataSet& ds, bool& accept) { accept = ds.FieldByName("VALOR").AsFloat() >= 20; };
  t.SetFiltered(true);
  // VALOR 30 and 20 pass the filter and 10 does not, so RecordCount counts accepted rows only.
  EXPECT_EQ(t.RecordCount(), 2);
  t.SetFiltered(false);
  t.SortOnFields("NOME");
  std::string order;
  for (t.First(); !t.Eof(); t.Next()) order += t.FieldByName("NOME").AsString();
  EXPECT_EQ(order, "Abc");
  // Eof turns true only when Next is called on the last row, which is what lets the loop above
  // visit all three rows.
  EXPECT_TRUE(t.Bof() == false && t.Eof());
  EXPECT_TRUE(t.Locate("NOME", Variant("B"), loCaseInsensitive));
  EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 2);
  // Every key must match in the same row: CODIGO 2 exists, but its NOME is "b".
  EXPECT_FALSE(t.Locate("CODIGO;NOME", {Variant(2), Variant("x")}));
  t.SortOnFields("VALOR", true, true);
  EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 3);
}

TEST(MemoryData, CalculatedAndLookupFields) {
  TMemoryData names;
  names.AddField("ID", ftInteger);
  names.AddField("DESCRICAO", ftString, 20);
  names.Open();
  names.Append();
  names.FieldByName("ID").SetAsInteger(7);
  names.FieldByName("DESCRICAO").SetAsString("Sete");
  names.Post();

  // Declared after names, so it is destroyed first and its lookup field never outlives the dataset
  // it points to.
  TMemoryData items;
  items.AddField("QTD", ftFloat);
  items.AddField("PRECO", ftFloat);
  items.AddField("ID", ftInteger);
  items.AddField("TOTAL", ftFloat, 0, fkCalculated);
  // The ID of the current item is searched in the ID of names, and DESCRICAO of the row found
  // becomes NOME: 7 gives "Sete".
  items.AddLookupField("NOME", ftString, 20, "ID", names, "ID", "DESCRICAO");
  items.OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName("TOTAL").SetAsFloat(ds.FieldByName("QTD").AsFloat() * ds.FieldByName("PRECO").AsFloat());
  };
  items.Open();
  items.Append();
  items.FieldByName("QTD").SetAsFloat(3);
  items.FieldByName("PRECO").SetAsFloat(1.5);
  EXPECT_DOUBLE_EQ(items.FieldByName("TOTAL").AsFloat(), 4.5);  // follows the edit
  items.FieldByName("ID").SetAsInteger(7);
  items.Post();
  EXPECT_EQ(items.FieldByName("NOME").AsString(), "Sete");
  EXPECT_DOUBLE_EQ(items.FieldByName("TOTAL").AsFloat(), 4.5);
}

TEST_F(MemoryTable, DataSourceTellsItsLinks) {
  struct Link : TDataLink {
    std::vector<std::string> log;
    // A null field means the whole record may have changed; otherwise only the field given did.
    void DataChanged(TField* f) override { log.push_back(f ? "field:" + f->FieldName() : "data"); }
    void StateChanged() override { log.push_back("state"); }
    void UpdateData() override { log.push_back("update"); }
  } link;
  TDataSource ds(&t);
  ds.AddLink(&link);
  TField* changed = nullptr;
  ds.OnDataChange = [&](TDataSource&, TField* f) { changed = f; };
  t.Edit();
  t.FieldByName("NOME").SetAsString("x");
  EXPECT_EQ(changed, &t.FieldByName("NOME"));
  t.Post();
  // Edit accounts for the first "state" and "data", and the assignment for "field:NOME". Post
  // sends "update" before it leaves edit, so that links can still hand in pending input, and then
  // reports the new state and data.
  EXPECT_EQ(link.log, (std::vector<std::string>{"state", "data", "field:NOME", "update", "state", "data", "data"}));
  ds.RemoveLink(&link);
}

// What the clerk can meet reads in Portuguese.
TEST_F(MemoryTable, ErrorsReadInPortuguese) {
  t.Name = "Itens";
  t.FieldByName("NOME").SetDisplayLabel("Nome");
  // The cases run in order on one table and each depends on what the former left: the failed post
  // leaves an insert open, which the next case cancels, and the table made read-only there is
  // released by the one after.
  struct Case {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[&] { t.FieldByName("PRECO"); }, "Itens: Campo 'PRECO' não encontrado."},
      {[&] { t.FieldByName("NOME").SetAsString("x"); }, "Itens: Os dados não estão em alteração nem em inclusão."},
      {[&] { t.AddField("CODIGO", ftInteger); }, "Itens: Operação não permitida com os dados abertos."},
      {[&] { t.GotoBookmark(nullptr); }, "Registro não encontrado."},
      {[&] {
         // The message uses the display label "Nome", not the field name "NOME", and carries no
         // dataset prefix.
         t.FieldByName("NOME").Required = true;
         t.Append();
         t.Post();
       },
       "O campo Nome deve ser informado!"},
      {[&] {
         t.Cancel();
         t.ReadOnly = true;
         t.Edit();
       },
       "Os dados estão só para consulta e não podem ser alterados."},
      {[&] {
         t.ReadOnly = false;
         t.EmptyTable();
         t.Delete();
       },
       "Itens: Não há registro para esta operação."},
      {[&] {
         t.Append();
         // NOME is still required from an earlier case, so without a value the post would fail
         // before ApplyUpdates is reached.
         t.FieldByName("NOME").SetAsString("n");
         t.Post();
         t.ApplyUpdates();
       },
       "Itens: Não há comandos de gravação para aplicar as alterações."},
      {[&] {
         t.Close();
         t.First();
       },
       "Itens: Operação não permitida com os dados fechados."},
  };
  // Set before any action runs, so the row posted by the ApplyUpdates case is held as a pending
  // change.
  t.CachedUpdates = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.action();
      ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
