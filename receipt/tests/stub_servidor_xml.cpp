/*
 * Answers every GET path on a local server and stores the request's headers under a mutex, since
 * the handler and the reading test can be on different threads.
 */
#include "receipt/tests/stub_servidor_xml.h"

#include "platform/net/tests/local_server.h"

#include <map>
#include <mutex>

struct TStubServidorXml::Impl {
  TLocalServer servidor;
  mutable std::mutex trava;
  httplib::Headers cabecalhos;
};

TStubServidorXml::TStubServidorXml() : impl_(std::make_unique<Impl>()) {
  impl_->servidor.Server().Get(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
    std::lock_guard<std::mutex> lock(impl_->trava);
    impl_->cabecalhos = pedido.headers;
    resposta.set_content("ok", "text/plain");
  });
  impl_->servidor.Start();
}

TStubServidorXml::~TStubServidorXml() = default;

int TStubServidorXml::Porta() const { return impl_->servidor.Port(); }

std::string TStubServidorXml::Cabecalho(const std::string& Nome) const {
  std::lock_guard<std::mutex> lock(impl_->trava);
  auto it = impl_->cabecalhos.find(Nome);
  // An absent header and no request so far both come back as an empty string.
  return it == impl_->cabecalhos.end() ? std::string() : it->second;
}
