#pragma once
// A stub of an outside API on 127.0.0.1 that records what it receives and answers as the test
// says. Kept apart from httplib's headers, whose socket declarations clash with the test
// support's namespace.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct TPedidoRecebido {
  std::string Metodo, Caminho, Corpo, Autorizacao, TipoConteudo;  // Caminho with its query
  std::string AppTrafegus;                                        // the X-App-Trafegus header
  std::string SoapAction;                                         // the SOAPAction header
};

struct TResposta {
  TResposta(int status = 200, std::string corpo = {}, int atrasoMs = 0, std::string redireciona = {})
      : Status(status), Corpo(std::move(corpo)), AtrasoMs(atrasoMs), Redireciona(std::move(redireciona)) {}
  int Status;
  std::string Corpo;
  int AtrasoMs;
  std::string Redireciona;  // Location of a 302
  std::string Tipo = "application/json";
};

class TStubApi {
public:
  TStubApi();
  ~TStubApi();

  std::vector<TPedidoRecebido> Recebidos();
  std::string Url(const std::string& caminho = "") const;

  // Set before the call that it answers.
  TResposta Resposta;
  std::function<TResposta(const TPedidoRecebido&)> Responde;

private:
  friend struct TStubApiServidor;
  std::unique_ptr<struct TStubApiServidor> servidor_;
  std::mutex mutex_;
  std::vector<TPedidoRecebido> recebidos_;
};

// A port nothing listens on.
int PortaFechada();
