#include "host/session_rows.h"

#include <memory>
#include <stdexcept>

namespace {

using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

Resultado Executa(PGconn* conexao, const char* sql, const std::vector<const char*>& valores) {
  Resultado r(
      PQexecParams(conexao, sql, static_cast<int>(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0),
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
  if (Parametros.empty()) return;
  // One statement, so a failure leaves no part of the hand-over behind.
  std::vector<std::string> textos;
  std::string sql = "INSERT INTO norva.norva_session (name, n_value, value) VALUES ";
  for (std::size_t i = 0; i < Parametros.size(); ++i) {
    textos.push_back("*BDE*" + Parametros[i].first);
    textos.push_back(std::to_string(i + 1));
    textos.push_back(Parametros[i].second);
    sql += (i ? ", ($" : "($") + std::to_string(3 * i + 1) + ", $" + std::to_string(3 * i + 2) + "::numeric, $" +
           std::to_string(3 * i + 3) + ")";
  }
  std::vector<const char*> valores;
  for (const std::string& t : textos) valores.push_back(t.c_str());
  Executa(Conexao, sql.c_str(), valores);
}

int ApagaParametrosSessao(PGconn* Conexao) {
  return PQntuples(Executa(Conexao, "SELECT name FROM norva.norva_session__toma_parametros()", {}).get());
}

int LimpaSessoesEncerradas(PGconn* Conexao) {
  return std::atoi(PQgetvalue(Executa(Conexao, "SELECT norva.norva_session__limpa()", {}).get(), 0, 0));
}
