// Switchable blocks and markers of a query's SQL text.
#include "core/sql_blocks.h"

#include <gtest/gtest.h>

#include "platform/db/query.h"

namespace {

// DATA appears twice, each time within one line, while CHAVE spans three lines, so both layouts
// are switched. WHERE 1 = 1 keeps the statement valid when both blocks are off. The ::date cast
// puts a double colon inside a block, right after a real parameter.
const char* const Texto =
    "SELECT * FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "WHERE 1 = 1\n"
    "/*DATA(I)*/ AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL /*DATA(F)*/\n"
    "/*CHAVE(I)*/\n"
    "AND N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
    "/*CHAVE(F)*/\n"
    "/*DATA(I)*/ AND N.DATA_EMISSAO <= :DATA_FINAL::date /*DATA(F)*/\n";

// Joins the parameter names in list order, so one comparison checks which exist, their order and
// that none is listed twice.
std::string Nomes(TQuery& q) {
  std::string nomes;
  for (int i = 0; i < q.ParamCount(); ++i) nomes += q.Params()[i].Name + ";";
  return nomes;
}

TEST(AtivaBlocoSQL, SwitchingOffCommentsEveryOccurrenceAndItsParametersOut) {
  TQuery q;
  q.SQL.SetText(Texto);
  q.ParamByName("CHAVE").SetAsInteger(4);
  AtivaBlocoSQL(q, {"DATA"}, false);
  EXPECT_EQ(q.SQL.Text(),
            "SELECT * FROM NORVA_MAT.NOTA_ENTRADA N\n"
            "WHERE 1 = 1\n"
            "/*DATA(R) AND N.DATA_ENTRADA BETWEEN ::DATA_INICIAL AND ::DATA_FINAL DATA(R)*/\n"
            "/*CHAVE(I)*/\n"
            "AND N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
            "/*CHAVE(F)*/\n"
            "/*DATA(R) AND N.DATA_EMISSAO <= ::DATA_FINAL::::date DATA(R)*/\n");
  // A doubled colon is not read as a parameter, so only CHAVE is left. Its value of 4, set before
  // the switch, must outlive the change of text.
  EXPECT_EQ(Nomes(q), "CHAVE;");
  EXPECT_EQ(q.ParamByName("CHAVE").AsInteger(), 4);

  AtivaBlocoSQL(q, {"DATA"}, false);  // already off: unchanged
  AtivaBlocoSQL(q, {"CHAVE"}, false);
  EXPECT_EQ(Nomes(q), "");
}

TEST(AtivaBlocoSQL, SwitchingOnRestoresTheTextExactly) {
  TQuery q;
  q.SQL.SetText(Texto);
  AtivaBlocoSQL(q, {"DATA", "CHAVE"}, false);
  AtivaBlocoSQL(q, {"DATA", "CHAVE"}, true);
  // The doubled colons must be halved again: ::::date returns to ::date and ::DATA_INICIAL to
  // :DATA_INICIAL.
  EXPECT_EQ(q.SQL.Text(), Texto);
  AtivaBlocoSQL(q, {"DATA"}, true);  // already on: unchanged
  EXPECT_EQ(q.SQL.Text(), Texto);
  // DATA_FINAL stands in the text twice but is one parameter, listed where it first appears.
  EXPECT_EQ(Nomes(q), "DATA_INICIAL;DATA_FINAL;CHAVE;");
  AtivaBlocoSQL(q, {"CRITERIO-00"}, false);  // a block the text does not have
  EXPECT_EQ(q.SQL.Text(), Texto);
}

TEST(SubstituiNoSQL, ReplacesEveryOccurrenceOnEachLine) {
  TQuery q;
  q.SQL.SetText("SELECT * FROM T\n/* Clausula WHERE */ WHERE A = #EMP# OR B = #EMP#\nORDER BY 1\n");
  SubstituiNoSQL(q, "#EMP#", ":EMPRESA");
  EXPECT_EQ(q.SQL.Text(), "SELECT * FROM T\n/* Clausula WHERE */ WHERE A = :EMPRESA OR B = :EMPRESA\nORDER BY 1\n");
  EXPECT_EQ(q.ParamCount(), 1);
  SubstituiNoSQL(q, "", "x");
  SubstituiNoSQL(q, "NADA", "x");
  EXPECT_EQ(q.SQL.Count(), 3);
  EXPECT_FALSE(q.Active());
}

}  // namespace
