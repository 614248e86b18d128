#include "edoc/testing/document_server_stub.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

struct TDocumentServerStub::TEstado {
  mutable std::mutex trava;
  std::string cookie;
  std::string status = "AMBIENTE=2 - Homologação|MODOATUAL=Normal|SCAN=1234Inativo|NORMAL=1234Em operação|[Estatística]";
  std::string configuracao = "ModoOperacao=Normal\r\nNumeroAutomatico=0";
  std::string vencimento;
  std::string enderecoPdf;
  std::map<std::string, std::string> documentos;
  std::map<std::string, std::pair<TFalhaStub, int>> falhas;
  std::vector<TPedidoStub> pedidos;
};

struct TDocumentServerStub::TThread {
  std::thread t;
};

namespace {

// A one-page PDF (with its cross-reference table) the print addresses serve.
std::string Pdf() {
  const std::vector<std::string> objetos = {
      "<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
      "<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]/Contents 4 0 R>>",
      "<</Length 0>>\nstream\n\nendstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t p : posicoes) {
    char linha[32];
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<</Size " + std::to_string(objetos.size() + 1) + "/Root 1 0 R>>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
  return pdf;
}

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
      // The PDF addresses it hands out are fetched without the cookie.
      if (caminho == "/pdf/documento.pdf") {
        res.set_content(Pdf(), "application/pdf");
        return;
      }
      if (!estado_->cookie.empty() && p.Cookie != estado_->cookie) {
        res.set_content("EXCEPTION|EspdAPIWebAuthenticationException|Usuário ou senha inválidos", "text/plain");
        return;
      }
      const std::string alvo = req.target;
      if (alvo.find("/status") != std::string::npos) resposta = estado_->status;
      else if (alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) resposta = estado_->vencimento;
      else if (alvo.find("modo?getconfig") != std::string::npos || alvo.find("modo?GetConfig=1") != std::string::npos)
        resposta = estado_->configuracao;
      else if (alvo.find("/imprime") != std::string::npos)
        resposta = (alvo.find("url=1") != std::string::npos || alvo.find("Url=1") != std::string::npos)
                       ? (estado_->enderecoPdf.empty() ? "http://127.0.0.1:" + std::to_string(porta_) + "/pdf/documento.pdf"
                                                       : estado_->enderecoPdf)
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
void TDocumentServerStub::DefineEnderecoPdf(std::string endereco) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->enderecoPdf = std::move(endereco);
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
