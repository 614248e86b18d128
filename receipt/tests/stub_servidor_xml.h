#pragma once
// A document-server stub on 127.0.0.1 that answers "ok" and keeps the headers of the last
// request. Kept apart from the tests' own headers: the HTTP library's socket declarations
// and the test support's namespace cannot share a translation unit.
#include <memory>
#include <string>

class TStubServidorXml {
public:
  TStubServidorXml();
  ~TStubServidorXml();
  int Porta() const;
  std::string Cabecalho(const std::string& Nome) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
