#pragma once
// The host's side of the connection hand-over: the "*BDE*" rows of norva.norva_session that
// tell a module how the host is connected. They carry the password, so nothing prints them,
// the module deletes them once read, and the host deletes what a module left behind.
#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

using TParametrosConexao = std::vector<std::pair<std::string, std::string>>;

// "SERVER NAME" (the connection string without its password), "USER NAME", "PASSWORD",
// "DEFAULT COMPANY", "LANGUAGE", in that order.
TParametrosConexao ParametrosConexao(PGconn* Conexao, const std::string& Conninfo, const std::string& Empresa = "1",
                                     const std::string& Idioma = "1");

// One row per parameter, named "*BDE*" + name, n_value 1, 2, ... in order. Throws
// std::runtime_error with the server's message.
void GravaParametrosSessao(PGconn* Conexao, const TParametrosConexao& Parametros);

// Deletes this connection's "*BDE*" rows; answers how many there were.
int ApagaParametrosSessao(PGconn* Conexao);
