#pragma once
// The Portuguese text of a PostgreSQL error that would otherwise reach the clerk in English.
#include <string>
#include <string_view>

// A value too long (22001, naming the column when the server gives it), a bad date or time
// (22007, 22008, with the value the server quotes) and a statement refused after an earlier
// error of the transaction (25P02, with `primeiroErro`, that first error's text, when known).
// Any other SQLSTATE gives `mensagem` as it stands.
std::string TextoErroPostgres(std::string_view sqlState, std::string_view mensagem, std::string_view coluna = {},
                              std::string_view primeiroErro = {});
