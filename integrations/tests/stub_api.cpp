/*
 * Runs a local HTTP server whose single handler takes any path for five methods, records the
 * request and then answers from Responde or, when that is unset, from Resposta. The handler runs
 * on the server's side while the test reads the records, so both go through the mutex.
 */
#include "integrations/tests/stub_api.h"

#include <chrono>
#include <thread>

#include "platform/net/tests/local_server.h"

struct TStubApiServidor {
  TLocalServer servidor;
};

TStubApi::TStubApi() : servidor_(std::make_unique<TStubApiServidor>()) {
  const auto responde = [this](const httplib::Request& req, httplib::Response& res) {
    TResposta resposta;
    {
      // The lock ends before the delay, so a slow reply doesn't block Recebidos. Responde runs
      // while it is held and must not call Recebidos itself.
      std::lock_guard trava(mutex_);
      recebidos_.push_back({req.method, req.target, req.body, req.get_header_value("Authorization"),
                            req.get_header_value("Content-Type"), req.get_header_value("X-App-Trafegus"),
                            req.get_header_value("SOAPAction")});
      resposta = Responde ? Responde(recebidos_.back()) : Resposta;
    }
    if (resposta.AtrasoMs) std::this_thread::sleep_for(std::chrono::milliseconds(resposta.AtrasoMs));
    res.status = resposta.Status;
    if (!resposta.Redireciona.empty()) res.set_header("Location", resposta.Redireciona);
    if (!resposta.Corpo.empty()) res.set_content(resposta.Corpo, resposta.Tipo);
  };
  auto& s = servidor_->servidor.Server();
  s.Post(".*", responde);
  s.Put(".*", responde);
  s.Patch(".*", responde);
  s.Get(".*", responde);
  s.Delete(".*", responde);
  servidor_->servidor.Start();
}

TStubApi::~TStubApi() = default;

std::vector<TPedidoRecebido> TStubApi::Recebidos() {
  std::lock_guard trava(mutex_);
  return recebidos_;
}

std::string TStubApi::Url(const std::string& caminho) const { return servidor_->servidor.Url(caminho); }

// The server is destroyed on return, which frees the port it had been given.
int PortaFechada() {
  TLocalServer fechado;
  fechado.Start();
  return fechado.Port();
}
