#include "edoc/testing/seguradora_stub.h"

#include "platform/xml/load_checks.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

struct TSeguradoraStub::TThread {
  std::thread t;
};

namespace {

constexpr const char* kDocumento =
    "<NUMDOC>3320</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC><CNPJEMISSOR>03487152000159</CNPJEMISSOR>";
constexpr const char* kProtocolo =
    "<PROTOCOLO><DATA>18/12/2026</DATA><HORA>10:15:32</HORA><PROTOCOLONUMERO>06513102212345678</PROTOCOLONUMERO>"
    "</PROTOCOLO>";

// Lets an XML answer travel as plain text inside another element: "<ERRO>" becomes "&lt;ERRO&gt;",
// which the caller's parser turns back into markup text.
std::string Escapa(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    if (c == '<')
      r += "&lt;";
    else if (c == '>')
      r += "&gt;";
    else if (c == '&')
      r += "&amp;";
    else
      r += c;
  }
  return r;
}

// Converts the whole envelope at the end, so its bytes match the ISO-8859-1 declaration.
std::string Envelope(const std::string& corpo) {
  return xml_load::Utf8ToLatin1(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>" +
      corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// Drops the namespace prefix, which each caller may choose: "ns1:Body" has its colon at 3 and
// gives "Body"; a name without a colon returns whole.
std::string LocalName(const char* nome) {
  const std::string n = nome;
  const auto dois = n.find(':');
  return dois == std::string::npos ? n : n.substr(dois + 1);
}

}  // namespace

std::string TextoRespostaSeguradora(TRespostaSeguradora resposta) {
  switch (resposta) {
    case TRespostaSeguradora::Averbado:
      return std::string("<Resposta><AVERBADO>") + kDocumento + kProtocolo + "</AVERBADO></Resposta>";
    case TRespostaSeguradora::Teste:
      return std::string("<Resposta><TESTE>") + kDocumento + kProtocolo + "</TESTE></Resposta>";
    case TRespostaSeguradora::Erro002:
      return std::string("<Resposta><ERRO>") + kDocumento +
             "<ERRODETALHE><CODIGO>002</CODIGO><VALORENVIADO>2840.00</VALORENVIADO><VALORESPERADO>2500.00"
             "</VALORESPERADO><LIMITE>2500.00</LIMITE><DESCCOMPLETA>Valor da mercadoria acima do limite da apólice"
             "</DESCCOMPLETA></ERRODETALHE></ERRO></Resposta>";
    case TRespostaSeguradora::Erro001:
      return std::string("<Resposta><ERRO>") + kDocumento +
             "<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já averbado</DESCCOMPLETA>"
             "<PROTOCOLO><DATA>17/12/2026</DATA><HORA>08:02:11</HORA><PROTOCOLONUMERO>06513102200011122"
             "</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE></ERRO></Resposta>";
    case TRespostaSeguradora::TextoSimples: return "Serviço em manutenção. Tente mais tarde.";
    // Falha and Nada land here; the handler answers both without using this text.
    default: return "";
  }
}

TSeguradoraStub::TSeguradoraStub() : servidor_(std::make_unique<httplib::Server>()) {
  servidor_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    TPedidoSeguradora p;
    p.Acao = req.get_header_value("SOAPAction");
    p.TipoConteudo = req.get_header_value("Content-Type");
    p.Corpo = req.body;
    pugi::xml_document doc;
    // The parser is told UTF-8 explicitly, so the encoding declared in the body does not matter
    // after this conversion.
    const std::string utf8 = xml_load::Latin1ToUtf8(req.body);
    // A body that does not parse is still recorded, with an empty operation and no arguments.
    if (doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8)) {
      pugi::xml_node corpo = doc.document_element();
      // The range is taken from the root before the loop, so reassigning corpo does not disturb
      // it. Without a Body, corpo stays at the root.
      for (pugi::xml_node n : corpo.children())
        if (LocalName(n.name()) == "Body") corpo = n;
      const pugi::xml_node operacao = corpo.first_child();
      p.Operacao = LocalName(operacao.name());
      for (pugi::xml_node a : operacao.children()) p.Argumentos[LocalName(a.name())] = a.text().as_string();
    }
    TRespostaSeguradora resposta;
    std::string texto;
    {
      // Copies the choice under the lock, so the reply is built from one consistent state without
      // holding it.
      std::lock_guard<std::mutex> lock(trava_);
      pedidos_.push_back(p);
      resposta = resposta_;
      texto = texto_.empty() ? TextoRespostaSeguradora(resposta_) : texto_;
    }
    if (resposta == TRespostaSeguradora::Nada) {
      res.set_content_provider("text/xml", [](size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (resposta == TRespostaSeguradora::Falha) {
      res.status = 500;
      // The request was recorded as a copy, so the empty entry that operator[] adds for an absent
      // argument never shows in Pedidos.
      res.set_content(Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode><faultstring>Usuário ou senha "
                               "inválidos: " +
                               Escapa(p.Argumentos["senha"]) + "</faultstring></SOAP-ENV:Fault>"),
                      "text/xml; charset=ISO-8859-1");
      return;
    }
    res.set_content(Envelope("<ns1:" + p.Operacao + "Response xmlns:ns1=\"urn:ATMWebSvr\"><return>" + Escapa(texto) +
                             "</return></ns1:" + p.Operacao + "Response>"),
                    "text/xml; charset=ISO-8859-1");
  });
}

TSeguradoraStub::~TSeguradoraStub() {
  // Stopping comes first: the join waits for listen_after_bind to return. The thread is null if
  // Start never ran or failed to bind.
  servidor_->stop();
  if (thread_ && thread_->t.joinable()) thread_->t.join();
}

void TSeguradoraStub::Start() {
  // Binding before the thread starts makes the port known on return; the wait below holds the
  // caller until the server is running.
  porta_ = servidor_->bind_to_any_port("127.0.0.1");
  if (porta_ <= 0) throw std::runtime_error("insurer stub: no free port on 127.0.0.1");
  thread_ = std::make_unique<TThread>();
  thread_->t = std::thread([this] { servidor_->listen_after_bind(); });
  while (!servidor_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string TSeguradoraStub::Endereco() const { return "http://127.0.0.1:" + std::to_string(porta_); }

void TSeguradoraStub::DefineResposta(TRespostaSeguradora resposta) {
  std::lock_guard<std::mutex> lock(trava_);
  resposta_ = resposta;
  // A text left from DefineTexto would override the new choice, so call DefineTexto after this
  // method.
  texto_.clear();
}

void TSeguradoraStub::DefineTexto(std::string texto) {
  std::lock_guard<std::mutex> lock(trava_);
  // An empty text brings back the canned answer; Falha and Nada still prevail over any text.
  texto_ = std::move(texto);
}

std::vector<TPedidoSeguradora> TSeguradoraStub::Pedidos() const {
  std::lock_guard<std::mutex> lock(trava_);
  return pedidos_;
}
