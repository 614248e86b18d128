// Every dialect rule and the compatibility schema, run on PostgreSQL through TQuery.
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/db/tests/db_fixture.h"

namespace {

// Runs Oracle-style SQL through TQuery on PostgreSQL and compares the results with what Oracle
// would give. The fixture and some tests prepare schemas, tables and functions with server.exec in
// PostgreSQL's own syntax; the statements under test go through Query, mostly by way of Value and
// Column, which turn a result into one string. Scalar checks stored data by sending plain
// PostgreSQL text through the server object, so its output keeps native formats such as a decimal
// point. Expected values therefore differ in form depending on the path that read them.
class OracleOnPostgres : public DbTest {
protected:
  OracleOnPostgres() {
    // Later results depend on these rows: note 2 has an item of type B, note 3 has neither name
    // nor item, and the sequence starts at 41. A package routine is a function with a double
    // underscore in its name, so TST.PKG_NORVA.DOBRO reaches tst.pkg_norva__dobro.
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
    // A comma is written only once there is text before it: 5, null, null gives "5,,", while nulls
    // ahead of the first text leave no mark.
    for (q->First(); !q->Eof(); q->Next()) out += (out.empty() ? "" : ",") + q->FieldByName(field).AsString();
    return out;
  }
};

TEST_F(OracleOnPostgres, WordRules) {
  EXPECT_EQ(Value("SELECT USER FROM DUAL"), "POSTGRES");
  // Subtracting two dates yields a number of days, as in Oracle, not an interval.
  EXPECT_EQ(Value("SELECT TRUNC(SYSDATE) - TRUNC(SYSDATE - 1) FROM DUAL"), "1");
  EXPECT_EQ(Value("SELECT TST.SQ_NOTA.NEXTVAL SEQUENCIAL FROM DUAL"), "41");
  // The package function is called without parentheses, as Oracle allows; it returns null, which
  // NVL turns into 0.
  EXPECT_EQ(Value("SELECT NVL(tst.pkg_norva.get_NO_INSERT,0) NO_INSERT from DUAL"), "0");
  EXPECT_EQ(Value("SELECT TST.PKG_NORVA.DOBRO(21) FROM DUAL"), "42");
  // MINUS is Oracle's word for EXCEPT: notes 1, 2, 3 less the items' 1, 2 leave 3.
  EXPECT_EQ(Column("SELECT ID FROM TST.NOTA MINUS SELECT ID_NOTA FROM TST.ITEM", "ID"), "3");
  // NVL of a bind that is empty (NULL of no type) takes the other argument's type.
  for (const char* sql : {"SELECT NVL(:P, 'N') V FROM DUAL", "SELECT NVL(:P, 0) V FROM DUAL"}) {
    auto nvl = Query(sql);
    nvl->ParamByName("P").SetAsString("");
    nvl->Open();
    EXPECT_EQ(nvl->Fields(0).AsString(), std::string(sql).find("'N'") != std::string::npos ? "N" : "0") << sql;
  }
  // Oracle lets DELETE omit FROM. One item belongs to note 2, hence one row affected.
  auto del = Query("DELETE TST.ITEM WHERE ID_NOTA = :ID");
  del->ParamByName("ID").SetAsFloat(2);
  del->ExecSQL();
  EXPECT_EQ(del->RowsAffected(), 1);
}

TEST_F(OracleOnPostgres, QueryRules) {
  // Both marked conditions belong to the outer join. Note 2 has only a type B item, so it stays
  // with a null QTD, as does note 3, giving "5,,"; were TIPO tested after the join, only note 1
  // would remain.
  EXPECT_EQ(Column("SELECT N.ID, I.QTD FROM TST.NOTA N, TST.ITEM I WHERE N.ID = I.ID_NOTA(+) AND I.TIPO(+) = 'A' "
                   "ORDER BY N.ID",
                   "QTD"),
            "5,,");
  // ROWNUM counts the rows that pass the other conditions, so the limit of one applies after ID >
  // 1 and does not discard note 2.
  EXPECT_EQ(Column("SELECT ID FROM TST.NOTA WHERE ID > 1 AND ROWNUM <= 1", "ID"), "2");
  // The subquery has no alias, and a comment stands between it and WHERE. The parameter is never
  // given a value, and no name equals null.
  EXPECT_EQ(
      Column("SELECT * FROM (SELECT ID, NOME FROM TST.NOTA)\n/* Clausula WHERE */\nWHERE NOME = :wordsearch", "ID"),
      "");
  auto search = Query("SELECT * FROM (SELECT ID, NOME FROM TST.NOTA) WHERE NOME LIKE :w");
  search->ParamByName("w").SetAsString("d%");
  search->Open();
  EXPECT_EQ(search->FieldByName("ID").AsInteger(), 2);
}

TEST_F(OracleOnPostgres, LockAndSetRole) {
  // Roles belong to the whole instance, which parallel tests share.
  server.exec(
      "DO $$ BEGIN CREATE ROLE norva_user_t; EXCEPTION WHEN duplicate_object THEN NULL; END $$;"
      "GRANT norva_user_t TO postgres");
  // IDENTIFIED BY is Oracle syntax that PostgreSQL's SET ROLE does not have; the check below shows
  // that the role change itself still takes effect.
  auto role = Query("SET ROLE NORVA_USER_T IDENTIFIED BY ABCDEF0123456789ABCDEF0123456");
  role->ExecSQL();
  EXPECT_EQ(Value("SELECT current_user FROM DUAL"), "norva_user_t");
  // Goes back to the login role, so the locks that follow do not depend on the rights of
  // norva_user_t.
  Query("SET ROLE NONE")->ExecSQL();

  Query("lock table tst.nota in exclusive mode")->ExecSQL();  // outside a transaction: ends at once
  db.StartTransaction();
  Query("begin\n  lock table /*PRG #1753*/ tst.nota, tst.item in exclusive mode;\nend;")->ExecSQL();
  // A lock lasts until its transaction ends. The earlier one is already gone, so the single entry
  // for tst.nota comes from the block, which must lock both tables in one statement.
  EXPECT_EQ(Value("SELECT count(*) FROM pg_locks WHERE mode = 'ExclusiveLock' AND relation = 'tst.nota'::regclass"),
            "1");
  db.Commit();
}

TEST_F(OracleOnPostgres, CompatibilityOperatorsAndFunctions) {
  // Oracle treats null as empty text in a concatenation, whereas plain PostgreSQL would make the
  // whole result null. Only when both sides are null is the result null, as the next query checks.
  EXPECT_EQ(Value("SELECT 'x' || NULL FROM DUAL"), "x");
  auto both = Query("SELECT NULL || NULL V FROM DUAL");
  both->Open();
  EXPECT_TRUE(both->FieldByName("V").IsNull());
  EXPECT_EQ(Value("SELECT NOME || ID FROM TST.NOTA WHERE ID = 3"), "3");
  // A number added to a date counts days: 31/01/2024 10:00 plus one and a half days is 01/02/2024
  // 22:00.
  EXPECT_EQ(Value("SELECT TO_CHAR(DATA + 1.5, 'DD/MM/YYYY HH24:MI') FROM TST.NOTA WHERE ID = 1"), "01/02/2024 22:00");
  // Six hours come back as a quarter of a day. The field is numeric, so its text has a decimal
  // comma and keeps the leading zero.
  EXPECT_EQ(Value("SELECT DATA - (DATA - 0.25) FROM TST.NOTA WHERE ID = 1"), "0,25");
  EXPECT_EQ(Value("SELECT TO_DATE('10/01/2024','DD/MM/YYYY') - TO_DATE('01/01/2024','DD/MM/YYYY') FROM DUAL"), "9");
  EXPECT_EQ(Value("SELECT TO_CHAR(TRUNC(DATA), 'HH24:MI') FROM TST.NOTA WHERE ID = 1"), "00:00");
  EXPECT_EQ(Value("SELECT DECODE(ID, 1, 'um', 'outro') FROM TST.NOTA WHERE ID = 2"), "outro");
  // The day is held to the length of the target month: 31 January plus one month is 29 February in
  // a leap year.
  EXPECT_EQ(Value("SELECT TO_CHAR(ADD_MONTHS(DATA, 1), 'DD/MM/YYYY') FROM TST.NOTA WHERE ID = 1"), "29/02/2024");
  // Both binds are inside NVL beside a number and must be usable in arithmetic: |12 - 17.5| is
  // 5.5.
  auto arith = Query("SELECT ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0)) DIFERENCIAL_ALIQUOTA FROM DUAL");
  arith->ParamByName("ALIQUOTA_ICMS").SetAsFloat(12);
  arith->ParamByName("ALIQUOTA_ICMS_ORIGEM").SetAsFloat(17.5);
  arith->Open();
  EXPECT_DOUBLE_EQ(arith->FieldByName("DIFERENCIAL_ALIQUOTA").AsFloat(), 5.5);
}

TEST_F(OracleOnPostgres, JoinsRownumRowidAndEmptyTexts) {
  server.exec(
      "CREATE TABLE tst.cep (cep text, codigo_cidade numeric);"
      "CREATE TABLE tst.cidade (id_cidade numeric, nome text);"
      "CREATE TABLE tst.pr (id numeric, cep text, obs text);"
      "INSERT INTO tst.cidade VALUES (7, 'Chapecó');"
      "INSERT INTO tst.cep VALUES ('89800', 7);"
      "INSERT INTO tst.pr VALUES (1, '89800', 'x'), (2, '00000', NULL), (3, NULL, '');");
  // DECODE beside (+) joins at one level; joins in dependency order, not FROM order.
  EXPECT_EQ(Column("SELECT DECODE(N.ID,1,'um','outro') D, N.ID FROM TST.NOTA N, TST.ITEM I "
                   "WHERE N.ID = I.ID_NOTA(+) ORDER BY N.ID",
                   "D"),
            "um,outro,outro");
  // CIDADE is listed before CEP but can be joined only through it, so the joins cannot follow the
  // FROM list. Row 2 has an unknown code and row 3 none; both stay, with a null city.
  EXPECT_EQ(Column("SELECT PR.ID, C.NOME FROM TST.PR PR, TST.CIDADE C, TST.CEP CEP "
                   "WHERE PR.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+) ORDER BY PR.ID",
                   "NOME"),
            "Chapecó,,");
  // A mark inside a call: the rows without an item or with one of type A.
  EXPECT_EQ(Column("SELECT N.ID FROM TST.NOTA N, TST.ITEM I WHERE N.ID = I.ID_NOTA(+) "
                   "AND NVL(I.TIPO(+),'A') = 'A' AND I.ID_NOTA IS NULL ORDER BY N.ID",
                   "ID"),
            "2,3");
  EXPECT_EQ(Column("SELECT ROWNUM LINHA, ID FROM (SELECT ID FROM TST.NOTA ORDER BY ID DESC)", "LINHA"), "1,2,3");
  // Only the length is checked, two one-digit IDs and a comma, because without ORDER BY the rows
  // chosen are not fixed.
  EXPECT_EQ(Column("SELECT ID FROM TST.NOTA WHERE ROWNUM <= 2 FOR UPDATE", "ID").size(), 3u);
  // '' is NULL: no row differs from it.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM TST.PR WHERE OBS <> ''"), "0");
  // The empty text DECODE returns for ID 3 counts as null, so NVL replaces it.
  EXPECT_EQ(Value("SELECT NVL(DECODE(ID, 3, '', 'x'), 'nulo') FROM TST.PR WHERE ID = 3"), "nulo");
  // The first result is a text, so the number 2 is returned as text as well instead of failing on
  // mixed types.
  EXPECT_EQ(Column("SELECT DECODE(ID, 1, 'um', 2) V FROM TST.NOTA ORDER BY ID", "V"), "um,2,2");
  // An empty or absent replacement deletes the matches: the points go first, then the slash,
  // leaving "123456780001-90". An empty search text changes nothing, so 'x' stays.
  EXPECT_EQ(Value("SELECT REPLACE(REPLACE('12.345.678/0001-90', '.', ''), '/') || REPLACE('x', '') FROM DUAL"),
            "123456780001-90x");

  auto rowid = Query("SELECT ROWID, ID FROM TST.NOTA WHERE ID = 2");
  rowid->Open();
  // The identity is treated as opaque text: the test relies only on its being non-empty and on
  // finding the same row when bound again.
  const std::string identity = rowid->FieldByName("ROWID").AsString();
  EXPECT_FALSE(identity.empty());
  auto again = Query("SELECT ID FROM TST.NOTA N WHERE N.ROWID = :R");
  again->ParamByName("R").SetAsString(identity);
  again->Open();
  EXPECT_EQ(again->FieldByName("ID").AsInteger(), 2);
}

TEST_F(OracleOnPostgres, NvlNvl2AndDecodeUnifyTheirArgumentsAsOracle) {
  // The columns mix varchar, char and date, and row 1 is null in all but CPF, so each call has to
  // settle on one type for unlike arguments and then fall through to the second.
  server.exec(
      "CREATE TABLE tst.doc (id numeric, cnpj varchar(14), cpf char(11), codigo varchar(10), data date);"
      "INSERT INTO tst.doc VALUES (1, NULL, '12345678901', NULL, NULL), (2, '11222333000181', NULL, 'A1', "
      "'2024-03-01')");
  // varchar with text (a routine's result) and char, date with SYSDATE's timestamp.
  EXPECT_EQ(Column("SELECT NVL(CNPJ, NVL(CPF, NORVA.SO_NUMERO('9.9'))) D FROM TST.DOC ORDER BY ID", "D"),
            "12345678901,11222333000181");
  EXPECT_EQ(Value("SELECT NVL(NOME, NORVA.SO_NUMERO('x1')) FROM TST.NOTA WHERE ID = 3"), "1");
  EXPECT_EQ(Value("SELECT TO_CHAR(NVL(DATA, SYSDATE), 'YYYY') FROM TST.DOC WHERE ID = 2"), "2024");
  // Row 1 has no date, so SYSDATE takes its place and the two truncated days cancel out to 0.
  EXPECT_EQ(Value("SELECT TRUNC(NVL(DATA, SYSDATE)) - TRUNC(SYSDATE) FROM TST.DOC WHERE ID = 1"), "0");
  // varchar with a number literal is a text; a number column with one stays a number.
  EXPECT_EQ(Column("SELECT NVL(CODIGO, 0) C FROM TST.DOC ORDER BY ID", "C"), "0,A1");
  // The addition works only if NVL keeps the column numeric: 5 + 1 gives 6.
  EXPECT_EQ(Value("SELECT NVL(QTD, 0) + 1 FROM TST.ITEM WHERE ID_NOTA = 1"), "6");
  // Column D is not compared, but it is part of the statement, so the query fails unless the date
  // and SYSDATE's timestamp settle on one type.
  EXPECT_EQ(Column("SELECT NVL2(CNPJ, CNPJ, 0) C, NVL2(DATA, DATA, SYSDATE) D FROM TST.DOC ORDER BY ID", "C"),
            "0,11222333000181");
  // ID 2 takes the default 0 and ID 1 takes its null CODIGO. The descending order puts the null
  // last, where Column still shows it as the trailing comma.
  EXPECT_EQ(Column("SELECT DECODE(ID, 1, CODIGO, 0) C FROM TST.DOC ORDER BY ID DESC", "C"), "0,");
}

TEST_F(OracleOnPostgres, TextComparedWithANumberIsReadAsANumber) {
  // The values cover a leading zero, surrounding blanks and a text that is no number. A plain cast
  // to numeric would fail on 'ABC'; the queries below expect that row simply not to match.
  server.exec(
      "CREATE TABLE tst.param (id numeric, codigo varchar(10));"
      "INSERT INTO tst.param VALUES (1, '0123'), (2, 'ABC'), (3, '2100'), (4, ' 7 ')");
  auto q = Query("SELECT ID FROM TST.PARAM WHERE CODIGO = :CODIGO ORDER BY ID");
  // The type of the bind selects the comparison: an integer reads CODIGO as a number, so '0123'
  // matches 123.
  q->ParamByName("CODIGO").SetAsInteger(123);
  q->Open();
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);  // "0123" = 123, as Oracle compares them
  q->Close();
  q->ParamByName("CODIGO").SetAsFloat(7);
  q->Open();
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 4);
  q->Close();
  q->ParamByName("CODIGO").SetAsString("123");  // a text still compares as text
  q->Open();
  EXPECT_TRUE(q->IsEmpty());
  // Read as numbers the codes are 123, 2100 and 7, and only 2100 exceeds 200.
  EXPECT_EQ(Column("SELECT ID FROM TST.PARAM WHERE CODIGO > 200 ORDER BY ID", "ID"), "3");
  EXPECT_EQ(Column("SELECT ID FROM TST.PARAM WHERE CODIGO IN (123, 2100) ORDER BY ID", "ID"), "1,3");
  EXPECT_EQ(Value("SELECT DECODE(CODIGO, 2100, 'sim', 'nao') FROM TST.PARAM WHERE ID = 3"), "sim");
}

TEST_F(OracleOnPostgres, RowidThroughAView) {
  // The view groups items by note, so none of its rows corresponds to a single table row that
  // could lend it a ROWID.
  server.exec(
      "INSERT INTO norva_mat.material (codigo_material, nome, situacao) VALUES (77, 'Sal', 'D');"
      "CREATE VIEW tst.v_totais AS SELECT id_nota, sum(qtd) qtd FROM tst.item GROUP BY id_nota");
  auto search =
      Query("SELECT M.ROWID, M.CODIGO_MATERIAL, M.NOME FROM NORVA_MAT.V_MATERIAL M WHERE M.CODIGO_MATERIAL = 77");
  search->Open();
  const std::string identity = search->FieldByName("ROWID").AsString();
  EXPECT_FALSE(identity.empty());
  // The ROWID read through V_MATERIAL is used against MATERIAL itself, so it must identify the row
  // of the underlying table.
  auto again = Query("SELECT NOME FROM NORVA_MAT.MATERIAL M WHERE M.ROWID = :R");
  again->ParamByName("R").SetAsString(identity);
  again->Open();
  EXPECT_EQ(again->FieldByName("NOME").AsString(), "Sal");
  try {
    Query("SELECT T.ROWID, T.QTD FROM TST.V_TOTAIS T")->Open();
    FAIL();
  } catch (const EDatabaseError& e) {
    // The message has to name the view as the query wrote it, schema included and in upper case.
    EXPECT_NE(e.Message().find("ROWID não disponível para a visão TST.V_TOTAIS"), std::string::npos) << e.Message();
  }
}

TEST_F(OracleOnPostgres, ColumnsOfOneNameAreKeptAsNameAndName_1) {
  struct Caso {
    const char* sql;
    std::vector<std::pair<const char*, const char*>> campos;  // field name and value, in order
  };
  // Names are matched without regard to case, and repeats get the next free suffix. In the last
  // case the second and third ID become ID_1 and ID_2, so the column really called ID_1 finds its
  // name taken and becomes ID_1_1.
  const std::vector<Caso> casos = {
      {"SELECT 1 ID, 2 ID, 3 X FROM DUAL", {{"ID", "1"}, {"ID_1", "2"}, {"X", "3"}}},
      {"SELECT N.*, 'outro' NOME, N.ID FROM TST.NOTA N WHERE N.ID = 2",
       {{"ID", "2"}, {"NOME", "dois"}, {"DATA", ""}, {"NOME_1", "outro"}, {"ID_1", "2"}}},
      // A third column of the name, and a column already called ID_1 after the generated one.
      {"SELECT 1 id, 2 ID, 3 Id, 4 ID_1 FROM DUAL", {{"ID", "1"}, {"ID_1", "2"}, {"ID_2", "3"}, {"ID_1_1", "4"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    auto q = Query(c.sql);
    for (int vez = 0; vez < 2; ++vez) {  // a reopen names them the same way
      q->Open();
      // An assert, not an expect, since the loop below indexes the fields by the expected count.
      ASSERT_EQ(q->FieldCount(), static_cast<int>(c.campos.size()));
      for (std::size_t i = 0; i < c.campos.size(); ++i) {
        EXPECT_EQ(q->Fields(static_cast<int>(i)).FieldName(), c.campos[i].first);
        EXPECT_EQ(q->FieldByName(c.campos[i].first).AsString(), c.campos[i].second);
      }
      q->Close();
    }
  }
}

TEST_F(OracleOnPostgres, TextsOfNumbersAndDatesReadAsInBrazil) {
  // The decimal comma already applies before SET_NLS_PARAMETERS is called; the next check shows
  // that the call keeps it.
  EXPECT_EQ(Value("SELECT TO_CHAR(1.5, 'FM9990D000') || ' ' || 2.5 FROM DUAL"), "1,500 2,5");
  Query("BEGIN NORVA.SET_NLS_PARAMETERS; END;")->ExecSQL();
  EXPECT_EQ(Value("SELECT TO_CHAR(1.5, 'FM9990D000') FROM DUAL"), "1,500");
  EXPECT_EQ(Value("SELECT 1.5 || '' FROM DUAL"), "1,5");
  // Inside SQL a number turned into text drops the zero before the comma, so 0.25 is ",25", unlike
  // a numeric field read with AsString, which gives "0,25".
  EXPECT_EQ(Value("SELECT 'Qtd: ' || QTD || ' / ' || 0.25 FROM TST.ITEM WHERE ID_NOTA = 1"), "Qtd: 5 / ,25");
  EXPECT_EQ(Value("SELECT TRUNC(DATA) || ' - ' FROM TST.NOTA WHERE ID = 1"), "31/01/2024 - ");
  EXPECT_EQ(Value("SELECT TO_CHAR(DATA) FROM TST.NOTA WHERE ID = 1"), "31/01/2024");
  // Both sides are texts of today in DD/MM/YYYY. The comparison is itself the selected column, and
  // a boolean field reads as "True".
  EXPECT_EQ(Value("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') = TRUNC(SYSDATE) || '' FROM DUAL"), "True");
}

TEST_F(OracleOnPostgres, AddMonthsTakesAFloatMonthCount) {
  auto q = Query("SELECT ADD_MONTHS(:DATA, :PARCELA) VENCIMENTO FROM DUAL");
  q->ParamByName("DATA").SetAsDateTime(EncodeDateTime(2024, 1, 31, 10, 0, 0));
  q->ParamByName("PARCELA").SetAsFloat(1);
  q->Open();
  EXPECT_EQ(q->FieldByName("VENCIMENTO").AsDateTime(), EncodeDateTime(2024, 2, 29, 10, 0, 0));
  q->Close();
  // 3.7 counts as 3 months: 31 January moves to 30 April, the last day of that month, with the
  // time 10:00 kept.
  q->ParamByName("PARCELA").SetAsFloat(3.7);  // the fraction is dropped
  q->Open();
  EXPECT_EQ(q->FieldByName("VENCIMENTO").AsDateTime(), EncodeDateTime(2024, 4, 30, 10, 0, 0));
}

TEST_F(OracleOnPostgres, DatabaseLinkReadsTheStandInSchemasInTheSameTransaction) {
  // The schemas stand in for the remote database: TST.PEDIDO@MASTER reads master_tst.pedido, and a
  // name without a schema, such as SQ_PEDIDO, is found in master_public.
  server.exec(
      "CREATE SCHEMA master_tst; CREATE SCHEMA IF NOT EXISTS master_public;"
      "CREATE TABLE master_tst.pedido (id numeric, cliente text);"
      "CREATE SEQUENCE master_public.sq_pedido START 500;"
      "INSERT INTO master_tst.pedido VALUES (1, 'remoto')");
  EXPECT_EQ(Value("SELECT P.CLIENTE FROM TST.PEDIDO@MASTER P WHERE P.ID = 1"), "remoto");
  db.StartTransaction();
  Query("INSERT INTO TST.NOTA (ID) VALUES (90)")->ExecSQL();
  Query("INSERT INTO TST.PEDIDO@MASTER (ID) SELECT SQ_PEDIDO.NEXTVAL@MASTER FROM DUAL")->ExecSQL();
  db.Rollback();
  // Two counts joined as text, not the number ten: "1" remote row remains and "0" local ones, so
  // the rollback undid both inserts.
  EXPECT_EQ(Scalar("SELECT count(*) FROM master_tst.pedido") + Scalar("SELECT count(*) FROM tst.nota WHERE id = 90"),
            "10");
  // Sequences are not rolled back: the undone insert used up 500, so the next value is 501.
  EXPECT_EQ(Value("SELECT SQ_PEDIDO.NEXTVAL@MASTER FROM DUAL"), "501");
}

TEST_F(OracleOnPostgres, BlockWithDeclarationsRunsWithOracleSyntax) {
  server.exec("CREATE TABLE tst.total (valor numeric, itens numeric)");
  // The block mixes a bind inside a cursor, %ROWTYPE, %NOTFOUND and %FOUND. With ATE at 2 both
  // items are read: 5 / 2 + 7 / 2 is 6, stored as 6.00 because total has two decimals, and itens
  // ends at 2.
  auto block = Query(
      "DECLARE\n"
      "  total NUMBER(15,2) := 0;\n"
      "  itens NUMBER := 0;\n"
      "  CURSOR c_item IS SELECT qtd FROM tst.item WHERE id_nota <= :ATE;\n"
      "  r c_item%ROWTYPE;\n"
      "BEGIN\n"
      "  OPEN c_item;\n"
      "  LOOP\n"
      "    FETCH c_item INTO r;\n"
      "    EXIT WHEN c_item%NOTFOUND;\n"
      "    IF c_item%FOUND THEN total := total + r.qtd / 2; itens := itens + 1; END IF;\n"
      "  END LOOP;\n"
      "  CLOSE c_item;\n"
      "  INSERT INTO tst.total VALUES (total, itens);\n"
      "END;");
  block->ParamByName("ATE").SetAsFloat(2);
  block->ExecSQL();
  EXPECT_EQ(Scalar("SELECT valor || '/' || itens FROM tst.total"), "6.00/2");
}

TEST_F(OracleOnPostgres, PortugueseCollationAndMessages) {
  server.exec("CREATE TABLE tst.nome (n text); INSERT INTO tst.nome VALUES ('Zeca'), ('Avião'), ('Álvaro'), ('abc')");
  // Portuguese order ignores case and accents at first, so "Álvaro" comes before "Avião". Byte
  // order would give Avião, Zeca, abc, Álvaro.
  EXPECT_EQ(Column("SELECT N FROM TST.NOME ORDER BY N", "N"), "abc,Álvaro,Avião,Zeca");
  try {
    // STRICT makes a SELECT INTO without rows an error, and the server's own message is expected
    // in Portuguese.
    Query("DECLARE n NUMBER; BEGIN SELECT 1 INTO STRICT n FROM DUAL WHERE 1 = 0; END;")->ExecSQL();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("consulta não retornou registros"), std::string::npos) << e.Message();
  }
}

TEST_F(OracleOnPostgres, DatesBefore1900WithATimeReadBackOnTheirDay) {
  // By the Delphi convention, days before 30/12/1899 are negative while the time fraction still
  // counts forward. At 23:59:59, treating the value as a plain signed number would shift it by
  // almost two days.
  const TDateTime old = EncodeDateTime(1850, 7, 14, 23, 59, 59);
  auto ins = Query("INSERT INTO TST.NOTA (ID, DATA) VALUES (20, :DATA)");
  ins->ParamByName("DATA").SetAsDateTime(old);
  ins->ExecSQL();
  // Checks the stored value apart from the read-back, so that two opposite conversion errors
  // cannot cancel each other out.
  EXPECT_EQ(Scalar("SELECT data FROM tst.nota WHERE id = 20"), "1850-07-14 23:59:59");
  auto q = Query("SELECT DATA FROM TST.NOTA WHERE ID = 20");
  q->Open();
  EXPECT_EQ(q->FieldByName("DATA").AsDateTime(), old);
}

TEST_F(OracleOnPostgres, EmptyBoundTextIsNull) {
  auto ins = Query("INSERT INTO TST.NOTA (ID, NOME, DATA) VALUES (:ID, :NOME, :DATA)");
  ins->ParamByName("ID").SetAsFloat(10);
  ins->ParamByName("NOME").SetAsString("");
  ins->ParamByName("DATA").SetAsDateTime(EncodeDateTime(2024, 5, 6, 7, 8, 9));
  ins->ExecSQL();
  // PostgreSQL itself keeps '' and null apart, so the "<null>" from coalesce proves that the empty
  // bind was stored as null.
  EXPECT_EQ(Scalar("SELECT coalesce(nome, '<null>') || ' ' || data FROM tst.nota WHERE id = 10"),
            "<null> 2024-05-06 07:08:09");
}

}  // namespace
