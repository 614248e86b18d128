#pragma once
// A stub of the slip-registration service on 127.0.0.1 (API and print-download hosts) that
// records every request. A nosso número decides the answer to an inclusion: ending in 1
// registers, 2 is refused with 403, 3 fails inside a 200, 4 is refused with 400, 5 answers
// 500. An id starting with "falha" is a slip in failure, one starting with "sumido" is
// unknown to the service. A test may set the answer to a nosso número's inclusion, or to
// every request for a path, as it pleases (hostile replies).
#include <map>
#include <memory>
#include <string>
#include <vector>

struct TPedido {
  std::string metodo, alvo, corpo;
  std::multimap<std::string, std::string> cabecalhos;
  std::string Cabecalho(const std::string& nome) const;
};

inline const std::string PdfLote = "%PDF-1.4 lote";

class TServicoBoletos {
public:
  TServicoBoletos();
  ~TServicoBoletos();
  std::string UrlApi() const;
  std::string UrlImpressao() const;
  std::vector<TPedido> Pedidos() const;
  std::vector<std::string> Alvos() const;  // "METHOD target"
  // A status for the print requests; 0 answers normally.
  void DefineStatusImpressao(int status);
  // The answer to the inclusion of that nosso número; a Location header with a redirect.
  void DefineRespostaInclusao(const std::string& nossoNumero, int status, std::string corpo);
  // The reason the service gives for a slip in failure.
  void DefineMotivoFalha(std::string motivo);
  // The answer to every request for the path (without its query), on either host.
  void DefineResposta(const std::string& caminho, int status, std::string corpo, std::string tipo = "application/json");

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
