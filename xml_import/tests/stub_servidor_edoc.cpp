/*
 * Runs a local HTTP server whose single catch-all GET handler both records what arrived and
 * chooses the reply. The handler runs on the server's threads while the test sets replies and
 * reads records, so both sides go through the one mutex in Impl. Readers return copies, which a
 * later request cannot change. A reply has to be set before the request it is meant for; until
 * then the answer is an empty 200.
 */
#include "xml_import/tests/stub_servidor_edoc.h"

#include "platform/net/tests/local_server.h"

#include <map>
#include <mutex>

struct TStubServidorEdoc::Impl {
  TLocalServer servidor;
  mutable std::mutex trava;
  std::string corpo = "";
  int status = 200;
  std::string alvo;
  httplib::Params parametros;
  httplib::Headers cabecalhos;
  int pedidos = 0;
  std::map<std::string, std::pair<std::string, std::string>> caminhos;
  std::vector<std::string> historico;
};

TStubServidorEdoc::TStubServidorEdoc() : impl_(std::make_unique<Impl>()) {
  impl_->servidor.Server().Get(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
    std::lock_guard<std::mutex> lock(impl_->trava);
    impl_->alvo = pedido.target;
    impl_->parametros = pedido.params;
    impl_->cabecalhos = pedido.headers;
    ++impl_->pedidos;
    // Without an Authorization header the entry simply ends at the bar, as in "/nfe?id=7|".
    impl_->historico.push_back(pedido.target + "|" + pedido.get_header_value("Authorization"));
    // The path is compared without its query, so "/a?x=1" finds an entry for "/a". A match answers
    // 200 even when Responde has set another status.
    if (auto fixo = impl_->caminhos.find(pedido.path); fixo != impl_->caminhos.end()) {
      resposta.status = 200;
      resposta.set_content(fixo->second.first, fixo->second.second);
      return;
    }
    resposta.status = impl_->status;
    resposta.set_content(impl_->corpo, "text/xml");
  });
  impl_->servidor.Start();
}

TStubServidorEdoc::~TStubServidorEdoc() = default;

int TStubServidorEdoc::Porta() const { return impl_->servidor.Port(); }

void TStubServidorEdoc::Responde(std::string Corpo, int Status) {
  std::lock_guard<std::mutex> lock(impl_->trava);
  impl_->corpo = std::move(Corpo);
  impl_->status = Status;
}

std::string TStubServidorEdoc::Alvo() const {
  std::lock_guard<std::mutex> lock(impl_->trava);
  return impl_->alvo;
}

// An absent parameter and an empty one both read as an empty string.
std::string TStubServidorEdoc::Parametro(const std::string& Nome) const {
  std::lock_guard<std::mutex> lock(impl_->trava);
  auto it = impl_->parametros.find(Nome);
  return it == impl_->parametros.end() ? std::string() : it->second;
}

std::string TStubServidorEdoc::Cabecalho(const std::string& Nome) const {
  std::lock_guard<std::mutex> lock(impl_->trava);
  auto it = impl_->cabecalhos.find(Nome);
  return it == impl_->cabecalhos.end() ? std::string() : it->second;
}

int TStubServidorEdoc::Pedidos() const {
  std::lock_guard<std::mutex> lock(impl_->trava);
  return impl_->pedidos;
}

void TStubServidorEdoc::RespondeCaminho(const std::string& Caminho, std::string Corpo, const std::string& Tipo) {
  std::lock_guard<std::mutex> lock(impl_->trava);
  // Setting the same path again replaces its earlier answer.
  impl_->caminhos[Caminho] = {std::move(Corpo), Tipo};
}

std::vector<std::string> TStubServidorEdoc::Historico() const {
  std::lock_guard<std::mutex> lock(impl_->trava);
  return impl_->historico;
}
