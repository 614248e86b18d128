// Whether the current row of a query has changes: by state, by column text, by blob.
#include "core/record_changes.h"

#include <functional>

#include "core/module_query.h"
#include "core/tests/core_db_fixture.h"

namespace {

// The extra company gives each kind of column a starting value: a filled text, a NULL name and a
// two-byte blob.
class RecordChanges : public CoreDbTest {
protected:
  void SetUp() override {
    CoreDbTest::SetUp();
    Exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, logotipo)"
        " VALUES (2, 'FILIAL', NULL, '\\x0102')");
  }
  // The default condition returns that company. Passing "1 = 0" gives an open query that has its
  // columns but no row.
  std::unique_ptr<TQuery> Empresas(const std::string& condicao = "CODIGO_EMPRESA = 2") {
    auto q = NovaConsulta("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, LOGOTIPO FROM NORVA_FIS.EMPRESA WHERE " +
                          condicao);
    q->CachedUpdates = true;
    q->Open();
    return q;
  }
};

TEST_F(RecordChanges, NoQueryClosedEmptyOrBrowsingIsUnchanged) {
  EXPECT_FALSE(RegistroAlterado(nullptr));
  auto q = Empresas();
  EXPECT_FALSE(RegistroAlterado(q.get()));  // browse
  q->Close();
  EXPECT_FALSE(RegistroAlterado(q.get()));
  // The temporary query lives until the end of the full expression, so the raw pointer stays valid
  // during the call.
  EXPECT_FALSE(RegistroAlterado(Empresas("1 = 0").get()));
}

TEST_F(RecordChanges, EditingComparesColumnTextsAndBlobs) {
  struct Caso {
    const char* descricao;
    std::function<void(TQuery&)> altera;
    bool esperado;
  };
  // Columns are compared by text, so writing 2.0 over the stored 2 is no change. A blob counts as
  // soon as it is written: the last case stores the same two bytes, 01 02, and is still reported
  // as changed.
  const Caso casos[] = {
      {"nothing written", [](TQuery&) {}, false},
      {"same value written", [](TQuery& q) { q.FieldByName("RAZAO_SOCIAL").SetAsString("FILIAL"); }, false},
      {"same number as text", [](TQuery& q) { q.FieldByName("CODIGO_EMPRESA").SetAsFloat(2.0); }, false},
      {"text changed", [](TQuery& q) { q.FieldByName("RAZAO_SOCIAL").SetAsString("FILIAL 2"); }, true},
      {"null filled", [](TQuery& q) { q.FieldByName("NOME_FANTASIA").SetAsString("F2"); }, true},
      {"blob rewritten", [](TQuery& q) { q.FieldByName("LOGOTIPO").SetValue(Variant::FromBlob("\x01\x02")); }, true},
  };
  for (const Caso& c : casos) {
    // A new query for each case keeps one case's writes from reaching the next.
    auto q = Empresas();
    q->Edit();
    c.altera(*q);
    EXPECT_EQ(RegistroAlterado(q.get()), c.esperado) << c.descricao;
    // Cancel leaves the edit state, so even the cases that had changes report none.
    q->Cancel();
    EXPECT_FALSE(RegistroAlterado(q.get())) << c.descricao;
  }
}

// A new row has no earlier values to compare with, so one filled column is enough. A row just
// inserted and still blank is unchanged.
TEST_F(RecordChanges, InsertingCountsAnyFilledColumnEvenOnAnEmptyQuery) {
  for (const char* condicao : {"CODIGO_EMPRESA = 2", "1 = 0"}) {
    auto q = Empresas(condicao);
    q->Insert();
    EXPECT_FALSE(RegistroAlterado(q.get())) << condicao;
    q->FieldByName("NOME_FANTASIA").SetAsString("NOVA");
    EXPECT_TRUE(RegistroAlterado(q.get())) << condicao;
    q->Cancel();
  }
  auto q = Empresas("1 = 0");
  q->Insert();
  // A blob alone also makes the new row count as changed, with every text column left unset.
  q->FieldByName("LOGOTIPO").SetValue(Variant::FromBlob("\x05"));
  EXPECT_TRUE(RegistroAlterado(q.get()));
}

}  // namespace
