// The IN-list work table: typed values under a key, emptied by key, inside the caller's
// transaction.
#include "core/clausula_in.h"

#include "core/module_query.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"

namespace {

using ClausulaIn = CoreDbTest;

TEST_F(ClausulaIn, ValuesGoToTheColumnOfTheirKind) {
  InsereClausulaIn(7, 1234);
  InsereClausulaIn(7, 12.5);
  InsereClausulaIn(7, Variant::FromDateTime(EncodeDateTime(2024, 3, 5, 10, 20, 30)));
  InsereClausulaIn(7, "D'ÁGUA");
  // concat_ws leaves out NULL columns, so each row prints as its key and one value. PostgreSQL
  // sorts NULLs last, which puts the numbers first, then the date, then the text.
  EXPECT_EQ(Scalar("SELECT string_agg(concat_ws('|', chave, numero, data, caracter), ';' ORDER BY numero, data)"
                   " FROM norva.clausula_in_linhas"),
            "7|12.5;7|1234;7|2024-03-05 10:20:30;7|D'ÁGUA");

  // Readers select IN the rows of their key.
  auto leitor = NovaConsulta(
      "SELECT COUNT(*) FROM NORVA_VEN.ENTIDADE WHERE ID_ENTIDADE IN"
      " (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 7)");
  // Entity 99 is not in the list, so a count of 1 shows that the subquery filters.
  Exec("INSERT INTO norva_ven.entidade (id_entidade, nome) VALUES (1234, 'X'), (99, 'Y')");
  leitor->Open();
  EXPECT_EQ(leitor->Fields(0).AsInteger(), 1);
}

// The refusal comes before anything is written: the table is still empty after the three attempts.
TEST_F(ClausulaIn, OtherKindsOfValueAreRefused) {
  for (const Variant& valor : {Variant::Null(), Variant(true), Variant::FromBlob("\x01")}) {
    try {
      InsereClausulaIn(1, valor);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& erro) {
      EXPECT_EQ(erro.Message(), "Tipo de dado inválido!");
    }
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva.clausula_in_linhas"), "0");
}

// After the rollback 20 and 21 are back and 22 is gone, so neither routine commits on its own. The
// second LimpaClausulaIn runs outside a transaction and takes effect at once, leaving key 1 alone.
TEST_F(ClausulaIn, LimpaEmptiesOnlyItsKeyInsideTheCallersTransaction) {
  InsereClausulaIn(1, 10);
  InsereClausulaIn(2, 20);
  InsereClausulaIn(2, 21);
  dataBase->StartTransaction();
  LimpaClausulaIn(2);
  InsereClausulaIn(2, 22);
  dataBase->Rollback();
  EXPECT_EQ(Scalar("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM norva.clausula_in_linhas"), "10,20,21");
  LimpaClausulaIn(2);
  EXPECT_EQ(Scalar("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM norva.clausula_in_linhas"), "10");
}

}  // namespace
