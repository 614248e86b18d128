/*
 * Runs two local servers whose handlers copy each request into the public fields and answer from
 * what the test put there. The constructor registers both routes before starting the servers. The
 * handlers hold Trava for their whole run, so a test that touches those fields while a request may
 * be under way has to take it too.
 */
#include "receipt/tests/stubs_chave_acesso.h"

#include "platform/net/tests/local_server.h"

namespace {

std::string Envelope(const std::string& documentos) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ConsultaNotasDestinadasResponse "
         "xmlns=\"urn:WS_MDE-ITevra\"><return>" +
         documentos + "</return></ConsultaNotasDestinadasResponse></soap:Body></soap:Envelope>";
}

constexpr const char* Falha =
    "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>banco indisponível</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

}  // namespace

struct TStubsChaveAcesso::Impl {
  TLocalServer soap, manager;
};

TStubsChaveAcesso::TStubsChaveAcesso() : impl_(std::make_unique<Impl>()) {
  impl_->soap.Server().Post("/tevra", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(Trava);
    ++Consultas;
    Pedido = req.body;
    Acao = req.get_header_value("SOAPAction");
    // The last text is kept and repeated: with {"a", "b"} the first query gets a and each later
    // one b. The fault is sent when the list was left or made empty by the test.
    if (Respostas.empty()) {
      res.status = 500;
      res.set_content(Falha, "text/xml");
      return;
    }
    res.set_content(Envelope(Respostas.front()), "text/xml; charset=utf-8");
    if (Respostas.size() > 1) Respostas.erase(Respostas.begin());
  });
  impl_->soap.Start();
  impl_->manager.Server().Post("/ManagerAPIWeb/nfe/envia", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(Trava);
    ++Sincronizacoes;
    Corpo = req.body;
    Cookie = req.get_header_value("Cookie");
    res.set_content(RespostaManager, "text/plain");
  });
  impl_->manager.Start();
}

TStubsChaveAcesso::~TStubsChaveAcesso() = default;

std::string TStubsChaveAcesso::SoapUrl() const { return impl_->soap.Url("/tevra"); }

int TStubsChaveAcesso::ManagerPorta() const { return impl_->manager.Port(); }
