// The module's database as the routines reach it, and the committed block on it.
#include "core/module_query.h"

#include "core/rotinas_tela.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"

namespace {

// Only id and name are given, so each row needs nothing but a fresh ID.
constexpr const char* kInsere = "INSERT INTO norva_ven.entidade (id_entidade, nome) VALUES (:ID, 'X')";

class ModuleQuery : public CoreDbTest {
protected:
  // Scalar returns text, which is why the counts are compared with strings.
  std::string Entidades() { return Scalar("SELECT count(*) FROM norva_ven.entidade"); }
};

// Being closed and being gone are different states: BaseModulo() still returns a closed database
// and raises only when the object no longer exists, while BaseModuloConectada() is false for both
// and never raises.
TEST_F(ModuleQuery, TheDatabaseIsFoundWhileOpenAndRaisesOnceGone) {
  EXPECT_EQ(&BaseModulo(), dataBase.get());
  EXPECT_TRUE(BaseModuloConectada());
  dataBase->Close();
  EXPECT_FALSE(BaseModuloConectada());
  EXPECT_EQ(&BaseModulo(), dataBase.get());  // there, though closed: opening it is the caller's
  dataBase.reset();
  EXPECT_FALSE(BaseModuloConectada());
  EXPECT_THROW(BaseModulo(), EDatabaseError);
  dataBase = std::make_unique<TDatabase>("Data_Base");  // for TearDown
}

TEST_F(ModuleQuery, TheCommittedBlockCommitsItsOwnTransactionAndAnOpenOne) {
  GravaConfirmado(BaseModulo(), [] { Executa(kInsere, {{"ID", Variant(1)}}); });
  EXPECT_FALSE(dataBase->InTransaction());
  EXPECT_EQ(Entidades(), "1");

  // Row 2 is still pending when ExecutaConfirmado runs, and its commit closes the caller's
  // transaction as well. Code that may still want to roll back must not call it in between.
  dataBase->StartTransaction();
  Executa(kInsere, {{"ID", Variant(2)}});
  ExecutaConfirmado(kInsere, {{"ID", Variant(3)}});
  EXPECT_FALSE(dataBase->InTransaction());
  EXPECT_EQ(Entidades(), "3");  // the open transaction's row is final too
}

TEST_F(ModuleQuery, AFailureRollsTheWholeTransactionBackAndPropagates) {
  // Runs once without and once with a transaction already open. In the second pass row 5, written
  // before the block, is lost along with row 6.
  for (const bool aberta : {false, true}) {
    if (aberta) {
      dataBase->StartTransaction();
      Executa(kInsere, {{"ID", Variant(5)}});
    }
    EXPECT_THROW(GravaConfirmado(BaseModulo(),
                                 [] {
                                   // The insert precedes the throw so that there is something to
                                   // undo.
                                   Executa(kInsere, {{"ID", Variant(6)}});
                                   throw Exception("falhou");
                                 }),
                 Exception);
    EXPECT_FALSE(dataBase->InTransaction());
    EXPECT_EQ(Entidades(), "0") << aberta;
  }
}

}  // namespace
