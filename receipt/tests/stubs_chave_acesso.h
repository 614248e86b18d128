#pragma once
// The XML-database SOAP service and the document server's synchronisation on 127.0.0.1, in a
// translation unit of their own (the HTTP library's socket declarations and the test
// support's namespace cannot share one). The service answers the next text of Respostas
// (documents), or a fault when there is none left; the document server answers
// RespostaManager.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TStubsChaveAcesso {
public:
  TStubsChaveAcesso();
  ~TStubsChaveAcesso();
  std::string SoapUrl() const;
  int ManagerPorta() const;

  std::mutex Trava;
  std::vector<std::string> Respostas;
  std::string RespostaManager = "137;OK;";
  std::string Pedido, Acao, Corpo, Cookie;
  int Consultas = 0, Sincronizacoes = 0;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
