// The normaliser's rules, one row each: Oracle text in, PostgreSQL text out.
#include "platform/db/oracle_dialect.h"

#include <gtest/gtest.h>

namespace {

// Feeds tables of Oracle text to the SQL normaliser and the anonymous block planner and compares
// the results with the expected text as exact strings, so spacing, letter case and comments count
// as much as meaning. Both tables share one row type and one pattern: a fixture parameterised on
// the row, a single test body, and an instantiation that makes a named test of each row.
// Normaliser rows compare the returned text directly, while block rows first need a plan and then
// compare its printed form. A last plain test covers texts that must give no plan.
struct Rule {
  // Ends up in the test's name through the lambdas below, so it must be unique within its table
  // and hold only letters, digits and underscores; GoogleTest rejects a name with a space or
  // hyphen when it registers the tests.
  const char* name;
  const char* oracle;
  // For kRules this is the SQL itself. For kBlocks it is the print of a plan, with marks such as
  // ":res :=" and "-> :x" that show which bind receives a result and are not SQL.
  const char* postgres;
};

// A whole number beside a column or expression becomes a quoted literal, because PostgreSQL gives
// an untyped literal its neighbour's type but refuses to mix text with integer: NVL(X, -01) gives
// '-1', while NVL(1, 0), 0.5 and a number beside a bind stay bare. DECODE compares with IS NOT
// DISTINCT FROM since it treats two NULLs as equal. ROWNUM < 3 admits two rows, hence LIMIT 2.
// Conditions marked (+) move from WHERE into their table's LEFT JOIN, which must follow the table
// it reads: PR, then CEP, then C.
const Rule kRules[] = {
    {"sysdate", "SELECT SYSDATE DATA FROM DUAL", "SELECT compat.sysdate() DATA FROM DUAL"},
    {"sysdate_arithmetic", "select trunc(sysdate) - 1 from dual", "select trunc(compat.sysdate()) - 1 from dual"},
    {"user", "SELECT USER FROM DUAL", "SELECT upper(session_user::text) FROM DUAL"},
    {"nvl_of_a_bind", "SELECT NVL(:P, 'N'), NVL(X, :P), nvl( :Q ,0) FROM DUAL",
     "SELECT COALESCE(:P, 'N'), COALESCE(X, :P), COALESCE( :Q ,0) FROM DUAL"},
    {"nvl_of_texts_and_dates", "SELECT NVL(PR.CNPJ, NVL(PE.CPF, NORVA.SO_NUMERO(EN.CPF))), NVL(DATA, SYSDATE) FROM T",
     "SELECT COALESCE(PR.CNPJ, COALESCE(PE.CPF, NORVA.SO_NUMERO(EN.CPF))), COALESCE(DATA, compat.sysdate()) FROM T"},
    {"nvl_integer_beside_an_expression_is_quoted", "SELECT NVL(CODIGO, 0), NVL(X, -01), NVL(1, 0), NVL(Y, 0.5) FROM T",
     "SELECT COALESCE(CODIGO, '0'), COALESCE(X, '-1'), COALESCE(1, 0), COALESCE(Y, 0.5) FROM T"},
    {"nvl2", "SELECT NVL2(A.OBS, A.NOME, 0), NVL2(:P, 1, 2) FROM T A",
     "SELECT CASE WHEN (A.OBS) IS NOT NULL THEN A.NOME ELSE '0' END, CASE WHEN (:P) IS NOT NULL THEN 1 ELSE 2 END FROM "
     "T A"},
    {"decode_integer_beside_a_column_result", "SELECT DECODE(ID, 1, NOME, 0) FROM T",
     "SELECT CASE WHEN (ID) IS NOT DISTINCT FROM (1) THEN NOME ELSE '0' END FROM T"},
    {"user_as_column_part_stays", "SELECT f.user, x.user_id FROM t f", "SELECT f.user, x.user_id FROM t f"},
    {"nextval", "SELECT SEQ_NOTA.NEXTVAL SEQUENCIAL FROM DUAL", "SELECT nextval('SEQ_NOTA') SEQUENCIAL FROM DUAL"},
    {"schema_nextval", "SELECT NORVA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL",
     "SELECT nextval('NORVA_MAT.SQ_NOTA_ENTRADA') SEQUENCIAL FROM DUAL"},
    {"package_function_no_parentheses", "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT from DUAL",
     "SELECT COALESCE(norva.pkg_norva__get_NO_INSERT(),'0') NO_INSERT from DUAL"},
    {"package_function_call", "SELECT norva_mat.pkg_item.calcula_base(:a, 2) X FROM DUAL",
     "SELECT norva_mat.pkg_item__calcula_base(:a, 2) X FROM DUAL"},
    {"package_any_name_with_call", "SELECT norva.erros.mensagem (:c) FROM DUAL",
     "SELECT norva.erros__mensagem (:c) FROM DUAL"},
    {"schema_table_column_stays", "SELECT norva.empresa.nome FROM norva.empresa",
     "SELECT norva.empresa.nome FROM norva.empresa"},
    {"outer_join", "SELECT a.x, b.y FROM norva.t1 a, norva.t2 b WHERE a.id = b.id(+) AND a.k = :k",
     "SELECT a.x, b.y FROM norva.t1 a LEFT JOIN norva.t2 b ON a.id = b.id WHERE a.k = :k"},
    {"outer_join_two_columns_and_constant",
     "SELECT * FROM t1 a, t3 c, t2 b WHERE b.id(+) = a.id AND b.tipo (+) = 'X' AND c.id = a.c ORDER BY 1",
     "SELECT * FROM t1 a CROSS JOIN t3 c LEFT JOIN t2 b ON b.id = a.id AND b.tipo = 'X' WHERE c.id = a.c ORDER BY 1"},
    {"outer_join_only_condition", "SELECT * FROM t1 a, t2 b WHERE a.id = b.id(+)",
     "SELECT * FROM t1 a LEFT JOIN t2 b ON a.id = b.id"},
    {"rownum_only_condition", "SELECT x FROM t WHERE ROWNUM = 1", "SELECT x FROM t LIMIT 1"},
    {"rownum_with_others_and_order", "SELECT x FROM t WHERE a = 1 AND ROWNUM <= 10 ORDER BY x",
     "SELECT x FROM t WHERE a = 1 ORDER BY x LIMIT 10"},
    {"rownum_less_than_in_subquery", "SELECT * FROM (SELECT x FROM t WHERE ROWNUM < 3) q",
     "SELECT * FROM (SELECT x FROM t LIMIT 2) q"},
    {"rownum_between_kept", "SELECT x FROM t WHERE d BETWEEN 1 AND 2 AND ROWNUM = 1",
     "SELECT x FROM t WHERE d BETWEEN 1 AND 2 LIMIT 1"},
    {"decode", "SELECT DECODE(A.TIPO, 1, 'um', NVL(B, 2), 'x', 'outro') T FROM DUAL",
     "SELECT CASE WHEN (A.TIPO) IS NOT DISTINCT FROM (1) THEN 'um' WHEN (A.TIPO) IS NOT DISTINCT FROM (COALESCE(B, "
     "'2')) "
     "THEN 'x' ELSE 'outro' END T FROM DUAL"},
    {"minus", "SELECT a FROM t MINUS SELECT a FROM u", "SELECT a FROM t EXCEPT SELECT a FROM u"},
    {"unaliased_subquery",
     "SELECT * FROM (SELECT a FROM t)\n/* Clausula WHERE */\nWHERE a = :wordsearch\n/* Clausula ORDER BY */",
     "SELECT * FROM (SELECT a FROM t) recv_sq1\n/* Clausula WHERE */\nWHERE a = :wordsearch\n/* Clausula ORDER BY */"},
    {"aliased_subquery_stays", "SELECT * FROM (SELECT a FROM t) X WHERE a = 1",
     "SELECT * FROM (SELECT a FROM t) X WHERE a = 1"},
    {"lock_table_stays", "lock table norva_mat.nota_saida, norva_mat.nota_entrada in exclusive mode",
     "lock table norva_mat.nota_saida, norva_mat.nota_entrada in exclusive mode"},
    {"set_role_drops_password", "SET ROLE NORVA_USER IDENTIFIED BY ABC123", "SET ROLE NORVA_USER"},
    {"delete_without_from", "DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE",
     "DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"},
    {"delete_with_from_stays", "DELETE FROM t WHERE a = 1", "DELETE FROM t WHERE a = 1"},
    {"decode_beside_outer_join", "SELECT DECODE(A.S,1,'a','b') D, A.X FROM T1 A, T2 B WHERE A.ID = B.ID(+)",
     "SELECT CASE WHEN (A.S) IS NOT DISTINCT FROM (1) THEN 'a' ELSE 'b' END D, A.X FROM T1 A LEFT JOIN T2 B ON A.ID = "
     "B.ID"},
    {"outer_joins_in_dependency_order",
     "SELECT * FROM PR, C, CEP WHERE PR.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)",
     "SELECT * FROM PR LEFT JOIN CEP ON PR.CEP = CEP.CEP LEFT JOIN C ON CEP.CODIGO_CIDADE = C.ID_CIDADE"},
    {"outer_mark_inside_a_call", "SELECT A.X FROM T1 A, T2 B WHERE A.ID = B.ID(+) AND NVL(B.SIT(+),'A') = 'A'",
     "SELECT A.X FROM T1 A LEFT JOIN T2 B ON A.ID = B.ID AND COALESCE(B.SIT,'A') = 'A'"},
    {"rownum_column", "SELECT ROWNUM LINHA, X FROM (SELECT X FROM T ORDER BY X) Q",
     "SELECT row_number() OVER () LINHA, X FROM (SELECT X FROM T ORDER BY X) Q"},
    {"rownum_column_and_limit", "select rownum sequencia from t where rownum <= 3",
     "select row_number() OVER () sequencia FROM t LIMIT 3"},
    {"rownum_limit_before_for_update", "SELECT X FROM T WHERE ROWNUM <= 5 FOR UPDATE",
     "SELECT X FROM T LIMIT 5 FOR UPDATE"},
    {"rownum_limit_after_order_before_for_update",
     "SELECT X FROM T WHERE A = 1 AND ROWNUM = 1 ORDER BY X FOR UPDATE NOWAIT",
     "SELECT X FROM T WHERE A = 1 ORDER BY X LIMIT 1 FOR UPDATE NOWAIT"},
    {"rowid", "SELECT ROWID, A.ROWID R FROM T A WHERE ROWID = :R",
     "SELECT compat.rowid(ctid), compat.rowid(A.ctid) R FROM T A WHERE compat.rowid(ctid) = :R"},
    {"rowid_as_alias_stays", "SELECT 'x' || CODIGO ROWID, A.B AS ROWID FROM T",
     "SELECT 'x' || CODIGO ROWID, A.B AS ROWID FROM T"},
    {"database_link_table", "SELECT P.X FROM NORVA_VEN.PEDIDO@MASTER P, item_pedido_lote@master I",
     "SELECT P.X FROM master_NORVA_VEN.PEDIDO P, master_public.item_pedido_lote I"},
    {"database_link_sequence_and_routine",
     "SELECT sq_item_pedido_lote.nextval@MASTER, NORVA_VEN.SQ_X.NEXTVAL@MASTER, "
     "NORVA.PKG_RPL.IS_REPLICATION_MODE@MASTER FROM DUAL",
     "SELECT nextval('master_public.sq_item_pedido_lote'), nextval('master_NORVA_VEN.SQ_X'), "
     "master_NORVA.PKG_RPL__IS_REPLICATION_MODE() FROM DUAL"},
    {"unknown_database_link_stays", "SELECT X FROM T@OUTRO", "SELECT X FROM T@OUTRO"},
    {"decode_takes_the_first_result_type", "SELECT DECODE(ID, 1, 'um', 2) FROM T",
     "SELECT CASE WHEN (ID) IS NOT DISTINCT FROM (1) THEN 'um' ELSE compat.oracle_text(2) END FROM T"},
    {"decode_text_result_and_bind", "SELECT DECODE(UF, 'EX', '', :UF) FROM T",
     "SELECT CASE WHEN (UF) IS NOT DISTINCT FROM ('EX') THEN NULL ELSE :UF END FROM T"},
    {"empty_text_is_null", "SELECT COUNT(*) FROM T WHERE OBS <> '' AND X = 'it''s'",
     "SELECT COUNT(*) FROM T WHERE OBS <> NULL AND X = 'it''s'"},
    {"literals_and_comments_untouched",
     "SELECT 'SYSDATE a.b(+) ROWNUM = 1' /* USER MINUS */ -- x.y.NEXTVAL\n FROM DUAL",
     "SELECT 'SYSDATE a.b(+) ROWNUM = 1' /* USER MINUS */ -- x.y.NEXTVAL\n FROM DUAL"},
};

// Holds no state; the base class hands the test its row through GetParam. GoogleTest builds a new
// object for each row, so one rule cannot affect another through the fixture.
class OracleDialect : public testing::TestWithParam<Rule> {};

TEST_P(OracleDialect, RewritesToPostgres) {
  // EXPECT_EQ compares two const char pointers by address, so comparing contents here relies on
  // the normaliser returning a string object. The exact match also pins spelling where a clause is
  // rebuilt: in rownum_column_and_limit a lower case "from" comes back as "FROM".
  EXPECT_EQ(sql::NormalizeOracleSql(GetParam().oracle), GetParam().postgres);
}

// Without the lambda the tests would be numbered 0, 1, 2 and so on, and a row inserted in the
// middle would rename all those after it.
INSTANTIATE_TEST_SUITE_P(Rules, OracleDialect, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "platform/db/anonymous_block.h"

namespace {

// A block of plain statements becomes a list of steps: a bare procedure name turns into a CALL
// with parentheses added, and a nested BEGIN and END dissolve into their contents. Declarations or
// control flow make the whole block one DO instead, where a procedure call becomes PERFORM, NUMBER
// becomes numeric and c%NOTFOUND becomes NOT FOUND. PostgreSQL refuses a COMMIT inside a DO that
// runs within an open transaction, so control_flow_runs_as_do expects NULL in its place and a
// COMMIT step after the block.
const Rule kBlocks[] = {
    {"single_call", "BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;", "CALL NORVA.PKG_NORVA__SET_EMPRESA(:empresa)"},
    {"call_without_arguments", "BEGIN NORVA.SET_NLS_PARAMETERS; END;", "CALL NORVA.SET_NLS_PARAMETERS()"},
    {"calls_dml_and_commit",
     "BEGIN \n  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQ,:TIT); \n"
     "   NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;   \n"
     "   UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = :TIT ; \n"
     " COMMIT; \nEND; ",
     "CALL NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(:SEQ, :TIT); "
     "CALL NORVA.PKG_RPL__ENABLE_REPLICATION_MODE(); "
     "UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = :TIT; COMMIT"},
    {"nested_block_and_lock", "Begin \nbegin lock table norva_mat.nota_saida in exclusive mode; end;\nEnd; ",
     "lock table norva_mat.nota_saida in exclusive mode"},
    {"assignment_to_out_bind", "BEGIN :res := norva.pkg_erro.mensagem_erro(:codigo, SYSDATE); END;",
     ":res := SELECT norva.pkg_erro__mensagem_erro(:codigo, compat.sysdate())"},
    {"select_into_binds", "BEGIN SELECT a, b INTO :x, :y FROM t WHERE k = :k; END;",
     "SELECT a, b FROM t WHERE k = :k -> :x -> :y"},
    {"block_through_a_database_link",
     "BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER; DELETE NORVA_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE ID = :ID; "
     "END;",
     "CALL master_NORVA.PKG_RPL__ENABLE_REPLICATION_MODE(); DELETE FROM master_NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID = "
     ":ID"},
    {"declarations_run_as_do",
     "DECLARE\n  n NUMBER(15,2) := 0;\n  k NUMBER;\n  CURSOR c_nota IS SELECT id FROM t;\n  r c_nota%ROWTYPE;\n"
     "BEGIN\n  OPEN c_nota;\n  LOOP\n    FETCH c_nota INTO r;\n    EXIT WHEN c_nota%NOTFOUND;\n"
     "    IF c_nota%FOUND THEN n := n + r.id; END IF;\n  END LOOP;\n  CLOSE c_nota;\nEND;",
     "DO DECLARE\n  n numeric(15,2) := 0;\n  k numeric;\n  c_nota CURSOR FOR SELECT id FROM t;\n  r RECORD;\n"
     "BEGIN\n  OPEN c_nota;\n  LOOP\n    FETCH c_nota INTO r;\n    EXIT WHEN NOT FOUND;\n"
     "    IF FOUND THEN n := n + r.id; END IF;\n  END LOOP;\n  CLOSE c_nota;\nEND;"},
    {"queries_inside_a_do_block_are_normalised",
     "DECLARE v NUMBER; BEGIN SELECT DECODE(a.s, 1, 'x', 'y') INTO v FROM t1 a, t2 b WHERE a.id = b.id(+) AND ROWNUM = "
     "1; END;",
     "DO DECLARE v numeric; BEGIN SELECT CASE WHEN (a.s) IS NOT DISTINCT FROM (1) THEN 'x' ELSE 'y' END INTO v "
     "FROM t1 a LEFT JOIN t2 b ON a.id = b.id LIMIT 1; END;"},
    {"control_flow_runs_as_do", "BEGIN IF :n > 0 THEN norva.pkg_x.faz(:n); COMMIT; END IF; END;",
     "DO BEGIN IF :n > 0 THEN PERFORM norva.pkg_x__faz(:n); NULL; END IF; END;; COMMIT"},
};

// Kept apart from OracleDialect although the row type is the same: an instantiation applies to
// every TEST_P of its suite, so one shared fixture would also send blocks to the normaliser test
// and rules to the planner test.
class AnonymousBlock : public testing::TestWithParam<Rule> {};

TEST_P(AnonymousBlock, PlansStatements) {
  const auto plan = sql::PlanAnonymousBlock(GetParam().oracle);
  // Must be an ASSERT, which ends the test here: after an EXPECT, the next line would dereference
  // a result that holds no plan.
  ASSERT_TRUE(plan.has_value());
  // One line of text covers the split into steps, the SQL of each and the binds that receive
  // results. Steps are joined by "; ", so a DO block that already ends in a semicolon prints as
  // "END;; COMMIT".
  EXPECT_EQ(sql::Describe(*plan), GetParam().postgres);
}

// The full name reads Blocks/AnonymousBlock.PlansStatements/single_call, which a test filter can
// use to run one row alone.
INSTANTIATE_TEST_SUITE_P(Blocks, AnonymousBlock, testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST may reuse the fixture's name because the parameterised suite is registered under
// the Blocks/ prefix. BEGIN opens both a PL/SQL block and a PostgreSQL transaction, so the first
// word alone cannot decide; an empty result tells the caller that the text is not a block.
TEST(AnonymousBlock, TransactionCommandsAreNotBlocks) {
  EXPECT_FALSE(sql::PlanAnonymousBlock("BEGIN").has_value());
  EXPECT_FALSE(sql::PlanAnonymousBlock("begin transaction").has_value());
  // An ordinary query gives no plan either, even though a SELECT inside a block is a valid step.
  EXPECT_FALSE(sql::PlanAnonymousBlock("SELECT 1 FROM DUAL").has_value());
}

}  // namespace
