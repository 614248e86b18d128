#pragma once
// A document-server stub on 127.0.0.1: answers every GET with the body the test sets and
// keeps the last request's target and headers. Kept apart from the tests' own headers: the
// HTTP library's socket declarations and the test support's namespace cannot share a
// translation unit.
#include <memory>
#include <string>
#include <vector>

class TStubServidorEdoc {
public:
  TStubServidorEdoc();
  ~TStubServidorEdoc();
  int Porta() const;
  void Responde(std::string Corpo, int Status = 200);
  // Path and query as received, still encoded.
  std::string Alvo() const;
  std::string Parametro(const std::string& Nome) const;
  std::string Cabecalho(const std::string& Nome) const;
  int Pedidos() const;
  // A fixed answer for one path, ahead of the common one.
  void RespondeCaminho(const std::string& Caminho, std::string Corpo, const std::string& Tipo);
  // Every request as "target|Authorization header", in arrival order.
  std::vector<std::string> Historico() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
