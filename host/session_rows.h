#pragma once
// The host's side of the connection hand-over: the "*BDE*" rows of norva.norva_session that
// tell a module how the host is connected. They carry the password, so nothing prints them,
// they belong to the connection that wrote them (not merely to its process number), the
// module deletes them as it reads them, and the host deletes what a module left behind and
// what connections that ended left.
#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

using TParametrosConexao = std::vector<std::pair<std::string, std::string>>;

// "SERVER NAME" (the connection string without its password), "USER NAME", "PASSWORD",
// "DEFAULT COMPANY", "LANGUAGE", in that order.
TParametrosConexao ParametrosConexao(PGconn* Conexao, const std::string& Conninfo, const std::string& Empresa = "1",
                                     const std::string& Idioma = "1");

// One row per parameter, named "*BDE*" + name, n_value 1, 2, ... in order, all or none. Throws
// std::runtime_error with the server's message.
void GravaParametrosSessao(PGconn* Conexao, const TParametrosConexao& Parametros);

// Deletes this connection's "*BDE*" rows (and no other connection's, even for a superuser);
// answers how many there were.
int ApagaParametrosSessao(PGconn* Conexao);

// Deletes the session rows of every connection that has ended; answers how many.
int LimpaSessoesEncerradas(PGconn* Conexao);
