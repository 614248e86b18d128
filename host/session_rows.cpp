#include "host/session_rows.h"

#include <memory>
#include <stdexcept>

namespace {

using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

Resultado Executa(PGconn* conexao, const char* sql, const std::vector<const char*>& valores) {
  Resultado r(PQexecParams(conexao, sql, static_cast<int>(valores.size()), nullptr, valores.data(), nullptr,
                           nullptr, 0),
              &PQclear);
  const ExecStatusType status = PQresultStatus(r.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conexao));
  return r;
}

// A libpq keyword/value string of `conninfo` without its password.
std::string SemSenha(const std::string& conninfo) {
  char* erro = nullptr;
  std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> opcoes(PQconninfoParse(conninfo.c_str(), &erro),
                                                                      &PQconninfoFree);
  if (!opcoes) {
    PQfreemem(erro);
    throw std::runtime_error("connection string inválida");
  }
  std::string texto;
  for (PQconninfoOption* o = opcoes.get(); o->keyword; ++o) {
    if (!o->val || std::string(o->keyword) == "password") continue;
    std::string valor;
    for (const char* c = o->val; *c; ++c) {
      if (*c == '\'' || *c == '\\') valor += '\\';
      valor += *c;
    }
    texto += (texto.empty() ? "" : " ") + std::string(o->keyword) + "='" + valor + "'";
  }
  return texto;
}

}  // namespace

TParametrosConexao ParametrosConexao(PGconn* Conexao, const std::string& Conninfo, const std::string& Empresa,
                                     const std::string& Idioma) {
  return {{"SERVER NAME", SemSenha(Conninfo)},
          {"USER NAME", PQuser(Conexao)},
          {"PASSWORD", PQpass(Conexao) ? PQpass(Conexao) : ""},
          {"DEFAULT COMPANY", Empresa},
          {"LANGUAGE", Idioma}};
}

void GravaParametrosSessao(PGconn* Conexao, const TParametrosConexao& Parametros) {
  int ordem = 0;
  for (const auto& [nome, valor] : Parametros) {
    const std::string linha = "*BDE*" + nome;
    const std::string n = std::to_string(++ordem);
    Executa(Conexao, "INSERT INTO norva.norva_session (name, n_value, value) VALUES ($1, $2, $3)",
            {linha.c_str(), n.c_str(), valor.c_str()});
  }
}

int ApagaParametrosSessao(PGconn* Conexao) {
  Resultado r = Executa(Conexao, "DELETE FROM norva.norva_session WHERE name LIKE '*BDE*%'", {});
  return std::atoi(PQcmdTuples(r.get()));
}
