// A stand-in for the traceability partner's library, so that a stub server on 127.0.0.1 plays
// the partner: "envioXML" posts the XML, as it was handed over, to the address it receives,
// with the account as basic authentication, and answers the reply's body, or "FALHA " and the
// reason when the exchange fails.
#include <httplib.h>

#include <string>

namespace {
// The reply stays valid until the next call, as with the partner's library. Not thread_local:
// the leak check at exit walks every thread's storage, and a loaded library's dynamic block
// has crashed its tracer.
std::string resposta;
}  // namespace

#ifndef NOME_ENVIO
#define NOME_ENVIO envioXML
#endif

extern "C" __attribute__((visibility("default"))) const char* NOME_ENVIO(const char* url, const char* xml,
                                                                         const char* usuario, const char* senha) {
  const std::string endereco(url ? url : "");
  const auto inicio = endereco.find("://");
  const auto barra = endereco.find('/', inicio == std::string::npos ? 0 : inicio + 3);
  const std::string base = barra == std::string::npos ? endereco : endereco.substr(0, barra);
  const std::string caminho = barra == std::string::npos ? "/" : endereco.substr(barra);
  httplib::Client cliente(base);
  cliente.set_connection_timeout(5);
  cliente.set_read_timeout(5);
  cliente.set_basic_auth(usuario ? usuario : "", senha ? senha : "");
  const auto r = cliente.Post(caminho, xml ? xml : "", "text/xml; charset=windows-1252");
  if (!r)
    resposta = "FALHA " + httplib::to_string(r.error());
  else
    resposta = r->body;
  return resposta.c_str();
}
