/*
 * Runs two local HTTP servers whose handlers first log the request and then choose a reply, where
 * an answer set by the test comes before the stub's own rules. Handlers run on the servers'
 * threads while the test reads the log or changes answers, so the log, the answer maps and the
 * failure reason share one mutex and the print status is atomic. Printing spans both servers: the
 * API hands out a protocol, and the second server gives the PDF for it.
 */
#include "banking/tests/servico_boletos.h"

#include "platform/net/tests/local_server.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>

namespace {
using json = nlohmann::ordered_json;
}

// Header names are compared without regard to case, as HTTP requires. The result is empty both for
// a missing header and for one with an empty value.
std::string TPedido::Cabecalho(const std::string& nome) const {
  for (const auto& [chave, valor] : cabecalhos)
    if (strcasecmp(chave.c_str(), nome.c_str()) == 0) return valor;
  return {};
}

struct TServicoBoletos::Impl {
  TLocalServer api, impressao;
  std::atomic<int> statusImpressao{0};
  mutable std::mutex mutex;
  std::vector<TPedido> pedidos;
  struct TResposta {
    int status;
    std::string corpo, tipo;
  };
  // inclusoes is keyed by the exact nosso número, caminhos by the path without its query.
  std::map<std::string, TResposta> inclusoes, caminhos;
  std::string motivo = "Convênio não cadastrado";

  // Answers as the test set for the path, if it did.
  bool Definida(const httplib::Request& r, httplib::Response& w) {
    // The lock is held until the reply is written, because the iterator points into a map that
    // DefineResposta may change. The mutex is not recursive, so a caller must not hold it already.
    std::lock_guard trava(mutex);
    const auto it = caminhos.find(r.path);
    if (it == caminhos.end()) return false;
    Responde(w, it->second);
    return true;
  }
  static void Responde(httplib::Response& w, const TResposta& resposta) {
    w.status = resposta.status;
    // A 302 gets the header, a 400 does not. The target is not one of the stub's routes, so a
    // client that follows it leaves no second entry in Pedidos.
    if (resposta.status >= 300 && resposta.status < 400) w.set_header("Location", "http://127.0.0.1:1/outro");
    w.set_content(resposta.corpo, resposta.tipo);
  }

  void Registra(const httplib::Request& r) {
    std::lock_guard trava(mutex);
    // target keeps the query string, which path lacks, so Alvos can show the ids asked for.
    pedidos.push_back({r.method, r.target, r.body, {r.headers.begin(), r.headers.end()}});
  }
};

TServicoBoletos::TServicoBoletos() : impl_(std::make_unique<Impl>()) {
  Impl& i = *impl_;
  auto& s = i.api.Server();
  s.Post("/api/v1/boletos/lote", [&i](const httplib::Request& r, httplib::Response& w) {
    i.Registra(r);
    const json corpo = json::parse(r.body);
    // The first slip alone decides the reply for the whole lot.
    const std::string nosso = corpo.at(0).at("TituloNossoNumero");
    {
      std::lock_guard trava(i.mutex);
      if (const auto it = i.inclusoes.find(nosso); it != i.inclusoes.end()) return Impl::Responde(w, it->second);
    }
    // back() on an empty string is undefined, so an empty number is turned into '0' and falls to
    // the default 500. "1231" ends in 1 and is registered as "id-1231".
    switch (nosso.empty() ? '0' : nosso.back()) {
      case '1':
        w.set_content(
            json{{"_dados", {{"_sucesso", {{{"idintegracao", "id-" + nosso}}}}, {"_falha", json::array()}}}}.dump(),
            "application/json");
        break;
      case '2':
        w.status = 403;
        w.set_content(R"({"_mensagem":"proibido"})", "application/json");
        break;
      case '3':
        w.set_content(
            R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"SacadoCPFCNPJ":"CPF ou CNPJ inv\u00e1lido"}}}]}})",
            "application/json");
        break;
      case '4':
        w.status = 400;
        w.set_content(R"({"_mensagem":"Campos obrigatórios"})", "application/json");
        break;
      default: w.status = 500; break;
    }
  });
  s.Get("/api/v1/boletos", [&i](const httplib::Request& r, httplib::Response& w) {
    i.Registra(r);
    if (i.Definida(r, w)) return;
    // Parameter names are case-sensitive: idIntegracao asks why one slip failed, while
    // IdIntegracao below carries a comma-separated list.
    if (r.has_param("idIntegracao")) {
      std::lock_guard trava(i.mutex);
      w.set_content(
          json{{"_dados",
                {{{"idintegracao", r.get_param_value("idIntegracao")}, {"situacao", "FALHA"}, {"motivo", i.motivo}}}}}
              .dump(),
          "application/json");
      return;
    }
    json dados = json::array();
    std::string ids = r.get_param_value("IdIntegracao");
    // Takes one id off the front per pass: "a1,sumido2,b3" yields a1 and b3, and the last id,
    // having no comma, empties the string and ends the loop.
    while (!ids.empty()) {
      const std::size_t p = ids.find(',');
      const std::string id = ids.substr(0, p);
      if (id.rfind("sumido", 0) != 0) dados.push_back({{"idintegracao", id}, {"situacao", "SALVO"}});
      ids = p == std::string::npos ? "" : ids.substr(p + 1);
    }
    w.set_content(json{{"_dados", dados}}.dump(), "application/json");
  });
  s.Post("/api/v1/boletos/impressao/lote", [&i](const httplib::Request& r, httplib::Response& w) {
    i.Registra(r);
    if (i.Definida(r, w)) return;
    if (const int status = i.statusImpressao) {
      w.status = status;
      return;
    }
    // Searches the whole body, so one failing id makes the entire print request fail.
    if (r.body.find("falha") != std::string::npos)
      w.set_content(R"({"_dados":{"situacao":"FALHA"}})", "application/json");
    else
      w.set_content(R"({"_dados":{"protocolo":"PROT-7"}})", "application/json");
  });
  i.impressao.Server().Get("/api/v1/boletos/impressao/lote/PROT-7",
                           [&i](const httplib::Request& r, httplib::Response& w) {
                             i.Registra(r);
                             if (i.Definida(r, w)) return;
                             w.set_content(PdfLote, "application/pdf");
                           });
  // Started only once every route is registered, so no request can arrive before its handler.
  i.api.Start();
  i.impressao.Start();
}

TServicoBoletos::~TServicoBoletos() = default;

std::string TServicoBoletos::UrlApi() const { return impl_->api.Url(""); }
std::string TServicoBoletos::UrlImpressao() const { return impl_->impressao.Url("/"); }

std::vector<TPedido> TServicoBoletos::Pedidos() const {
  // Returns a copy made under the lock, so the test can walk it while handlers go on appending.
  std::lock_guard trava(impl_->mutex);
  return impl_->pedidos;
}

std::vector<std::string> TServicoBoletos::Alvos() const {
  std::vector<std::string> alvos;
  for (const TPedido& p : Pedidos()) alvos.push_back(p.metodo + " " + p.alvo);
  return alvos;
}

void TServicoBoletos::DefineStatusImpressao(int status) { impl_->statusImpressao = status; }

void TServicoBoletos::DefineRespostaInclusao(const std::string& nossoNumero, int status, std::string corpo) {
  std::lock_guard trava(impl_->mutex);
  // A second call for the same number replaces the first, and the answer stays in force for later
  // inclusions.
  impl_->inclusoes[nossoNumero] = {status, std::move(corpo), "application/json"};
}

void TServicoBoletos::DefineResposta(const std::string& caminho, int status, std::string corpo, std::string tipo) {
  std::lock_guard trava(impl_->mutex);
  impl_->caminhos[caminho] = {status, std::move(corpo), std::move(tipo)};
}

void TServicoBoletos::DefineMotivoFalha(std::string motivo) {
  std::lock_guard trava(impl_->mutex);
  impl_->motivo = std::move(motivo);
}
