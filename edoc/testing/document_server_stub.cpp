#include "edoc/testing/document_server_stub.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

struct TDocumentServerStub::TEstado {
  mutable std::mutex trava;
  std::string cookie;
  std::string status = "AMBIENTE=2 - Homologação|MODOATUAL=Normal|SCAN=1234Inativo|NORMAL=1234Em operação|[Estatística]";
  std::string configuracao = "ModoOperacao=Normal\r\nNumeroAutomatico=0";
  std::string vencimento;
  std::map<std::string, std::string> documentos;
  std::map<std::string, std::pair<TFalhaStub, int>> falhas;
  std::vector<TPedidoStub> pedidos;
};

struct TDocumentServerStub::TThread {
  std::thread t;
};

namespace {

// A minimal PDF page the print addresses serve.
const char* kPdf =
    "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";

std::string Caminho(const std::string& alvo) { return alvo.substr(0, alvo.find('?')); }

}  // namespace

TDocumentServerStub::TDocumentServerStub() : estado_(std::make_unique<TEstado>()), servidor_(std::make_unique<httplib::Server>()) {
  auto trata = [this](const httplib::Request& req, httplib::Response& res) {
    TPedidoStub p;
    p.Metodo = req.method;
    p.Alvo = req.target;
    p.Corpo = req.body;
    p.Cookie = req.get_header_value("Cookie");
    if (req.method == "POST") {
      httplib::Params campos;
      httplib::detail::parse_query_text(req.body, campos);
      for (const auto& [k, v] : campos) p.Campos.emplace(k, v);
    }
    TFalhaStub falha = TFalhaStub::Nenhuma;
    int atraso = 0;
    std::string resposta;
    {
      std::lock_guard<std::mutex> lock(estado_->trava);
      estado_->pedidos.push_back(p);
      const std::string caminho = Caminho(req.target);
      for (const auto& [fim, f] : estado_->falhas)
        if (caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0) {
          falha = f.first;
          atraso = f.second;
        }
      if (!estado_->cookie.empty() && p.Cookie != estado_->cookie) {
        res.set_content("EXCEPTION|EspdAPIWebAuthenticationException|Usuário ou senha inválidos", "text/plain");
        return;
      }
      if (caminho == "/pdf/documento.pdf") {
        res.set_content(kPdf, "application/pdf");
        return;
      }
      const std::string alvo = req.target;
      if (alvo.find("/status") != std::string::npos) resposta = estado_->status;
      else if (alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) resposta = estado_->vencimento;
      else if (alvo.find("modo?getconfig") != std::string::npos || alvo.find("modo?GetConfig=1") != std::string::npos)
        resposta = estado_->configuracao;
      else if (alvo.find("/imprime") != std::string::npos)
        resposta = (alvo.find("url=1") != std::string::npos || alvo.find("Url=1") != std::string::npos)
                       ? "http://127.0.0.1:" + std::to_string(porta_) + "/pdf/documento.pdf"
                       : "";
      else if (alvo.find("/consulta") != std::string::npos) {
        for (const auto& [chave, linha] : estado_->documentos)
          if (alvo.find(chave) != std::string::npos) resposta += (resposta.empty() ? "" : "\r\n") + linha;
      } else if (alvo.find("/modo?Modo=") != std::string::npos) {
        resposta = "0|Modo alterado para " + alvo.substr(alvo.find("Modo=") + 5);
      } else {
        resposta = "0|OK";
      }
    }
    switch (falha) {
      case TFalhaStub::Excecao:
        res.set_content("EXCEPTION|EspdManException|Falha programada no servidor", "text/plain");
        return;
      case TFalhaStub::Http500:
        res.status = 500;
        res.set_content("erro", "text/plain");
        return;
      case TFalhaStub::ConexaoFechada:
        res.set_content_provider("text/plain", [](size_t, httplib::DataSink&) { return false; });
        return;
      case TFalhaStub::Atraso:
        std::this_thread::sleep_for(std::chrono::milliseconds(atraso));
        break;
      case TFalhaStub::CertificadoVencido:
        resposta = "Erro: Certificado vencido em 31/01/2026 23:59:59 - renove o certificado";
        break;
      case TFalhaStub::Nenhuma:
        break;
    }
    res.set_content(resposta, "text/plain; charset=utf-8");
  };
  servidor_->Get(".*", trata);
  servidor_->Post(".*", trata);
}

TDocumentServerStub::~TDocumentServerStub() {
  servidor_->stop();
  if (thread_ && thread_->t.joinable()) thread_->t.join();
}

void TDocumentServerStub::Start(int porta) {
  if (porta > 0) {
    if (!servidor_->bind_to_port("127.0.0.1", porta)) throw std::runtime_error("edoc stub: port in use");
    porta_ = porta;
  } else {
    porta_ = servidor_->bind_to_any_port("127.0.0.1");
  }
  if (porta_ <= 0) throw std::runtime_error("edoc stub: no free port on 127.0.0.1");
  thread_ = std::make_unique<TThread>();
  thread_->t = std::thread([this] { servidor_->listen_after_bind(); });
  while (!servidor_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TDocumentServerStub::EsperaCookie(std::string cookie) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->cookie = std::move(cookie);
}
void TDocumentServerStub::DefineStatus(std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->status = std::move(texto);
}
void TDocumentServerStub::DefineConfiguracao(std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->configuracao = std::move(texto);
}
void TDocumentServerStub::DefineVencimentoCertificado(std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->vencimento = std::move(texto);
}
void TDocumentServerStub::DefineDocumento(const std::string& chave, std::string linha) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->documentos[chave] = std::move(linha);
}
void TDocumentServerStub::DefineFalha(const std::string& caminho, TFalhaStub falha, int atrasoMs) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->falhas[caminho] = {falha, atrasoMs};
}
void TDocumentServerStub::LimpaFalhas() {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->falhas.clear();
}
std::vector<TPedidoStub> TDocumentServerStub::Pedidos() const {
  std::lock_guard<std::mutex> lock(estado_->trava);
  return estado_->pedidos;
}
void TDocumentServerStub::LimpaPedidos() {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->pedidos.clear();
}
