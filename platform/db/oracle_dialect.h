#pragma once
// The Oracle-dialect normaliser of the PostgreSQL driver: rewrites, token by token, what
// PostgreSQL does not accept in the Oracle SQL the screens write. Pure text to text; string
// literals, quoted names and comments are never touched; ":name" binds pass through.
//
// Rules (each one has a row in the driver's table test):
//   SYSDATE                      -> compat.sysdate()  (statement time, whole seconds)
//   USER                         -> upper(session_user::text)
//   [schema.]seq.NEXTVAL         -> nextval('[schema.]seq')
//   schema.package.routine[(..)] -> schema.package__routine(..)   when the middle part starts
//                                   with PKG_ or a "(" follows; "()" added when none follows
//   ''                           -> NULL                          (Oracle's empty text)
//   [a.]ROWID                    -> compat.rowid([a.]ctid)         (a text row identity; a simple
//                                   view shows its table's ctid, any other view refuses it)
//   schema.object@LINK           -> <prefix>schema.object   (the link's stand-in schemas in the
//   object@LINK, seq.NEXTVAL@LINK   same database; unqualified: <prefix>public; DatabaseLinks())
//   a.x = b.x(+) [AND ...]       -> FROM a CROSS JOIN ... LEFT JOIN b ON a.x = b.x, the joins
//                                   ordered so each ON reads only tables already joined; a mark
//                                   may stand inside a call: NVL(b.s(+), 'A') = 'A'
//   WHERE ... ROWNUM <= n        -> ... LIMIT n   (before FOR UPDATE)
//   ROWNUM in a select list      -> row_number() OVER ()
//   MINUS                        -> EXCEPT
//   DECODE(e, s1, r1, .., d)     -> CASE WHEN (e) IS NOT DISTINCT FROM (s1) THEN r1 .. ELSE d END;
//                                   after a text first result the others are made text
//   NVL(a, b)                    -> COALESCE(a, b)
//   NVL2(e, a, b)                -> CASE WHEN (e) IS NOT NULL THEN a ELSE b END
//                                   (COALESCE and CASE unify varchar/text/char, date/timestamp);
//                                   an integer result beside a column or call is quoted, so it
//                                   takes that value's type: NVL(texto, 0) -> COALESCE(texto, '0')
// A text compared with a number ('0123' = :n bound 123) is read as a number by compat's
// operators (server/schema), not by a rewrite: the types are known only to the server.
//   FROM (SELECT ...)            -> FROM (SELECT ...) recv_sq1   (PostgreSQL 15 wants an alias)
//   SET ROLE r IDENTIFIED BY p   -> SET ROLE r                    (the password is dropped)
//   DELETE table WHERE ...       -> DELETE FROM table WHERE ...
//   LOCK TABLE t IN EXCLUSIVE MODE  stays as written (PostgreSQL takes it inside a transaction)
// Each query level's FROM clause is found by structure (never an IS NOT DISTINCT FROM).
// Anonymous blocks are planned by anonymous_block.h; bound empty texts become NULL when bound.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/sql_lexer.h"

namespace sql {

std::string NormalizeOracleSql(std::string_view oracleSql);
Tokens NormalizeOracleTokens(const Tokens& oracleTokens);

// Database links by name and the schema prefix of their stand-ins: the setting RECV_DB_LINKS
// ("MASTER=master_,OTHER=other_"), MASTER=master_ when unset.
const std::vector<std::pair<std::string, std::string>>& DatabaseLinks();
// object@LINK -> the stand-in object (see above); done first by every entry point.
Tokens RewriteDatabaseLinks(const Tokens& tokens);

// The word-level rules alone (names, SYSDATE, USER, NEXTVAL, MINUS, DELETE), also used on the
// statements inside anonymous blocks.
Tokens NormalizeWords(const Tokens& tokens);

}  // namespace sql
