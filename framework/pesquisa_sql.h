#pragma once
// What the search dialogs and the filter builder write into SQL: result columns named as
// the server knows them, the search operators with their conditions, the typed value bound
// in the column's own type (never pasted into the text), and the search statement with its
// WHERE and ORDER BY markers.
#include <string>
#include <string_view>

#include "platform/db/db_types.h"

class TField;
class TParam;

inline constexpr const char* MarcaClausulaWhere = "/* Clausula WHERE */";
inline constexpr const char* MarcaClausulaOrderBy = "/* Clausula ORDER BY */";

// A result column as a statement names it: a plain upper-case name as it stands (an
// unquoted name, upper case on Oracle), any other one double-quoted.
std::string NomeColunaSQL(std::string_view nome);
// A result column of an open statement: a plain upper-case FieldName as it stands; any other
// by its name as the server gave it, double-quoted, so a lower-case or accented alias
// ("razão social", which FieldName reads as "RAZÃO SOCIAL") is found.
std::string NomeColunaSQL(const TField& campo);

enum class TOperadorPesquisa { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

// The operator of a caption: "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">",
// ">=", "<>". Exception for any other text.
TOperadorPesquisa OperadorPesquisa(std::string_view caption);

// The condition on `coluna` (already named as SQL names it) with the value in the parameter
// `parametro`: the three text operators compare the column's text in upper case with LIKE,
// the six comparisons the column as it is.
std::string CondicaoPesquisa(std::string_view coluna, TOperadorPesquisa operador, std::string_view parametro);

// The LIKE pattern of a typed text: upper case, trimmed, with "%" on both sides (Contendo),
// after it (Iniciado) or before it (Finalizado).
std::string PadraoPesquisa(TOperadorPesquisa operador, std::string_view texto);

// Binds the typed text for the operator: the LIKE pattern for the text operators; for the
// comparisons the text converted to the column's type (numbers with "," as decimal
// separator, dates as dd/mm/yyyy). EConvertError when it does not convert.
void AtribuiValorPesquisa(TParam& parametro, TFieldType tipoColuna, TOperadorPesquisa operador, std::string_view texto);

// "SELECT * FROM (" sql ")", the WHERE marker with the condition when there is one, the
// ORDER BY marker with the ordering when there is one.
std::string SQLPesquisa(std::string_view sql, std::string_view condicao, std::string_view ordem);
