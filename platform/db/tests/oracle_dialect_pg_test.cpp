// Every dialect rule and the compatibility schema, run on PostgreSQL through TQuery.
#include "platform/base/exceptions.h"
#include "platform/db/tests/db_fixture.h"

namespace {

class OracleOnPostgres : public DbTest {
protected:
  OracleOnPostgres() {
    server.exec(
        "CREATE SCHEMA tst; CREATE SEQUENCE tst.sq_nota START 41;"
        "CREATE TABLE tst.nota (id numeric PRIMARY KEY, nome varchar(20), data timestamp(0));"
        "CREATE TABLE tst.item (id_nota numeric, tipo char(1), qtd numeric);"
        "INSERT INTO tst.nota VALUES (1, 'um', '2024-01-31 10:00:00'), (2, 'dois', NULL), (3, NULL, NULL);"
        "INSERT INTO tst.item VALUES (1, 'A', 5), (2, 'B', 7);"
        "CREATE FUNCTION tst.pkg_norva__get_no_insert() RETURNS numeric LANGUAGE sql AS $$ SELECT NULL::numeric $$;"
        "CREATE FUNCTION tst.pkg_norva__dobro(v numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT v * 2 $$;");
  }

  // First column of the first row, as text.
  std::string Value(const std::string& oracleSql) {
    auto q = Query(oracleSql);
    q->Open();
    return q->IsEmpty() ? "<none>" : q->Fields(0).AsString();
  }
  std::string Column(const std::string& oracleSql, const char* field) {
    auto q = Query(oracleSql);
    q->Open();
    std::string out;
    for (q->First(); !q->Eof(); q->Next()) out += (out.empty() ? "" : ",") + q->FieldByName(field).AsString();
    return out;
  }
};

TEST_F(OracleOnPostgres, WordRules) {
  EXPECT_EQ(Value("SELECT USER FROM DUAL"), "POSTGRES");
  EXPECT_EQ(Value("SELECT TRUNC(SYSDATE) - TRUNC(SYSDATE - 1) FROM DUAL"), "1");
  EXPECT_EQ(Value("SELECT TST.SQ_NOTA.NEXTVAL SEQUENCIAL FROM DUAL"), "41");
  EXPECT_EQ(Value("SELECT NVL(tst.pkg_norva.get_NO_INSERT,0) NO_INSERT from DUAL"), "0");
  EXPECT_EQ(Value("SELECT TST.PKG_NORVA.DOBRO(21) FROM DUAL"), "42");
  EXPECT_EQ(Column("SELECT ID FROM TST.NOTA MINUS SELECT ID_NOTA FROM TST.ITEM", "ID"), "3");
  auto del = Query("DELETE TST.ITEM WHERE ID_NOTA = :ID");
  del->ParamByName("ID").SetAsFloat(2);
  del->ExecSQL();
  EXPECT_EQ(del->RowsAffected(), 1);
}

TEST_F(OracleOnPostgres, QueryRules) {
  EXPECT_EQ(Column("SELECT N.ID, I.QTD FROM TST.NOTA N, TST.ITEM I WHERE N.ID = I.ID_NOTA(+) AND I.TIPO(+) = 'A' "
                   "ORDER BY N.ID",
                   "QTD"),
            "5,,");
  EXPECT_EQ(Column("SELECT ID FROM TST.NOTA WHERE ID > 1 AND ROWNUM <= 1", "ID"), "2");
  EXPECT_EQ(Column("SELECT * FROM (SELECT ID, NOME FROM TST.NOTA)\n/* Clausula WHERE */\nWHERE NOME = :wordsearch",
                   "ID"),
            "");
  auto search = Query("SELECT * FROM (SELECT ID, NOME FROM TST.NOTA) WHERE NOME LIKE :w");
  search->ParamByName("w").SetAsString("d%");
  search->Open();
  EXPECT_EQ(search->FieldByName("ID").AsInteger(), 2);
}

TEST_F(OracleOnPostgres, LockAndSetRole) {
  // Roles belong to the whole instance, which parallel tests share.
  server.exec("DO $$ BEGIN CREATE ROLE norva_user_t; EXCEPTION WHEN duplicate_object THEN NULL; END $$;"
              "GRANT norva_user_t TO postgres");
  auto role = Query("SET ROLE NORVA_USER_T IDENTIFIED BY ABCDEF0123456789ABCDEF0123456");
  role->ExecSQL();
  EXPECT_EQ(Value("SELECT current_user FROM DUAL"), "norva_user_t");
  Query("SET ROLE NONE")->ExecSQL();

  Query("lock table tst.nota in exclusive mode")->ExecSQL();  // outside a transaction: ends at once
  db.StartTransaction();
  Query("begin\n  lock table /*PRG #1753*/ tst.nota, tst.item in exclusive mode;\nend;")->ExecSQL();
  EXPECT_EQ(Value("SELECT count(*) FROM pg_locks WHERE mode = 'ExclusiveLock' AND relation = 'tst.nota'::regclass"), "1");
  db.Commit();
}

TEST_F(OracleOnPostgres, CompatibilityOperatorsAndFunctions) {
  EXPECT_EQ(Value("SELECT 'x' || NULL FROM DUAL"), "x");
  auto both = Query("SELECT NULL || NULL V FROM DUAL");
  both->Open();
  EXPECT_TRUE(both->FieldByName("V").IsNull());
  EXPECT_EQ(Value("SELECT NOME || ID FROM TST.NOTA WHERE ID = 3"), "3");
  EXPECT_EQ(Value("SELECT TO_CHAR(DATA + 1.5, 'DD/MM/YYYY HH24:MI') FROM TST.NOTA WHERE ID = 1"), "01/02/2024 22:00");
  EXPECT_EQ(Value("SELECT DATA - (DATA - 0.25) FROM TST.NOTA WHERE ID = 1"), "0,25");
  EXPECT_EQ(Value("SELECT TO_DATE('10/01/2024','DD/MM/YYYY') - TO_DATE('01/01/2024','DD/MM/YYYY') FROM DUAL"), "9");
  EXPECT_EQ(Value("SELECT TO_CHAR(TRUNC(DATA), 'HH24:MI') FROM TST.NOTA WHERE ID = 1"), "00:00");
  EXPECT_EQ(Value("SELECT DECODE(ID, 1, 'um', 'outro') FROM TST.NOTA WHERE ID = 2"), "outro");
  EXPECT_EQ(Value("SELECT TO_CHAR(ADD_MONTHS(DATA, 1), 'DD/MM/YYYY') FROM TST.NOTA WHERE ID = 1"), "29/02/2024");
  auto arith = Query("SELECT ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0)) DIFERENCIAL_ALIQUOTA FROM DUAL");
  arith->ParamByName("ALIQUOTA_ICMS").SetAsFloat(12);
  arith->ParamByName("ALIQUOTA_ICMS_ORIGEM").SetAsFloat(17.5);
  arith->Open();
  EXPECT_DOUBLE_EQ(arith->FieldByName("DIFERENCIAL_ALIQUOTA").AsFloat(), 5.5);
}

TEST_F(OracleOnPostgres, EmptyBoundTextIsNull) {
  auto ins = Query("INSERT INTO TST.NOTA (ID, NOME, DATA) VALUES (:ID, :NOME, :DATA)");
  ins->ParamByName("ID").SetAsFloat(10);
  ins->ParamByName("NOME").SetAsString("");
  ins->ParamByName("DATA").SetAsDateTime(EncodeDateTime(2024, 5, 6, 7, 8, 9));
  ins->ExecSQL();
  EXPECT_EQ(Scalar("SELECT coalesce(nome, '<null>') || ' ' || data FROM tst.nota WHERE id = 10"),
            "<null> 2024-05-06 07:08:09");
}

}  // namespace
