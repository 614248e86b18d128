/*
 * Holds the small pieces the integration modules share: opening a private connection, running
 * bound SQL on it, and turning operation letters, method codes and HTTP statuses into the words
 * that documents and log rows use. The lookups have a fallback branch for input they don't
 * recognise, so an odd code is never reported as an error.
 */
#include "integrations/integracao_comum.h"

#include <regex>

#include "core/connection_start.h"
#include "core/module_query.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

void AbreConexaoPropria(TDatabase& Conexao) {
  const TDatabase& modulo = BaseModulo();
  for (const char* nome : {"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY", "LOCK TIMEOUT"})
    Conexao.Params.SetValue(nome, modulo.Params.Values(nome));
  // Both handlers are set before Open, so the module's connection start runs on this very login;
  // set afterwards, it would be missed.
  Conexao.AfterConnect = [](TDatabase& base) { IniciaConexaoModulo(base); };
  Conexao.BeforeDisconnect = [](TDatabase& base) { EncerraConexaoModulo(base); };
  Conexao.Open();
}

std::unique_ptr<TQuery> ConsultaEm(TDatabase& Base, const std::string& Sql, const TParametros& Parametros) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabase(&Base);
  q->SQL.SetText(Sql);
  for (const auto& [nome, valor] : Parametros) q->ParamByName(nome).SetValue(valor);
  q->Open();
  return q;
}

long ExecutaEm(TDatabase& Base, const std::string& Sql, const TParametros& Parametros) {
  TQuery q;
  q.SetDatabase(&Base);
  q.SQL.SetText(Sql);
  for (const auto& [nome, valor] : Parametros) q.ParamByName(nome).SetValue(valor);
  q.ExecSQL();
  return q.RowsAffected();
}

std::string RetornaJsonErro(const std::string& Texto) {
  TJSONObject erro;
  erro["errorCode"] = "404";
  erro["status"] = "Erro";
  erro["message"] = Texto;
  // The replace handler swaps invalid UTF-8 for U+FFFD; the default one would throw while an error
  // is being reported.
  return erro.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RetornaOperacao(const std::string& AOperacao) {
  const char letra = AOperacao.empty() ? '\0' : AOperacao[0];
  return letra == 'D' ? "delete" : letra == 'I' ? "insert" : "update";
}

bool LiteralNumericoJson(const std::string& Texto) {
  // regex_match demands the whole text: "-12.5e3" passes, while "007", "+5", ".5" and an empty
  // text don't.
  static const std::regex numero(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
  return std::regex_match(Texto, numero);
}

TJSONObject RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                            const std::string& Aid_integracao) {
  TJSONObject cabeca;
  cabeca["documento"] = ADocumento;
  cabeca["operacao"] = AOperacao;
  // The number keeps its literal text ("12.50" stays "12.50"), as the caller wrote the key.
  cabeca["id_integracao"] =
      LiteralNumericoJson(Aid_integracao) ? TJSONObject::parse(Aid_integracao) : TJSONObject(nullptr);
  return cabeca;
}

int RetornaMetodo(const std::string& AOperacao) {
  switch (AOperacao.empty() ? '\0' : AOperacao[0]) {
    case 'I': return 0;
    case 'U': return 1;
    case 'G': return 2;
    case 'D': return 3;
    default: return 4;
  }
}

const char* NomeMetodoHttp(int Metodo) {
  static const char* nomes[] = {"POST", "PUT", "GET", "DELETE", "PATCH"};
  // A code outside 0 to 4, such as -1 or 7, lands on the last entry, PATCH.
  return nomes[Metodo >= 0 && Metodo < 5 ? Metodo : 4];
}

std::string PalavraOperacaoLog(int Metodo) {
  static const char* palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
  return palavras[Metodo >= 0 && Metodo < 5 ? Metodo : 4];
}

// Statuses in none of the ranges, for example 0, 999 or 415 to 499, end in the last line as
// unknown and pending.
TSituacaoIntegracao SituacaoPorStatus(int Status) {
  if (Status >= 200 && Status <= 299) return {"Integração Concluida", "Integração OK", 0};
  if (Status >= 300 && Status <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
  if (Status >= 500 && Status <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
  if (Status == StatusConexaoRecusada)
    return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
  return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

std::string PonteiroIntegracao() { return FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()); }
