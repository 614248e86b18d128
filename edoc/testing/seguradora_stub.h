#pragma once
// A stand-in of the insurer's endorsement service (port type ATMWebSvrPortType) on 127.0.0.1
// for tests: it records each request's SOAP action, content type, raw body and the
// arguments of the operation (read from the ISO-8859-1 body), and answers with the kind set:
// endorsed, test mode, refusal 002, refusal 001 (already endorsed, with its protocol), a SOAP
// fault that echoes the password it received, plain text, or a closed connection.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

enum class TRespostaSeguradora { Averbado, Teste, Erro002, Erro001, Falha, TextoSimples, Nada };

struct TPedidoSeguradora {
  std::string Acao;                               // the SOAPAction header as sent
  std::string TipoConteudo;                       // the Content-Type header
  std::string Corpo;                              // the body's bytes
  std::string Operacao;                           // the body element's local name
  std::map<std::string, std::string> Argumentos;  // by local name, as UTF-8
};

class TSeguradoraStub {
public:
  TSeguradoraStub();
  ~TSeguradoraStub();
  void Start();
  int Porta() const { return porta_; }
  // "http://127.0.0.1:<port>": the provider's host setting.
  std::string Endereco() const;

  void DefineResposta(TRespostaSeguradora resposta);
  // The answer text the operation returns for the next requests (replaces the kind's).
  void DefineTexto(std::string texto);
  std::vector<TPedidoSeguradora> Pedidos() const;

private:
  mutable std::mutex trava_;
  TRespostaSeguradora resposta_ = TRespostaSeguradora::Averbado;
  std::string texto_;
  std::vector<TPedidoSeguradora> pedidos_;
  std::unique_ptr<httplib::Server> servidor_;
  int porta_ = 0;
  struct TThread;
  std::unique_ptr<TThread> thread_;
};

// The answers' texts of each kind, as the operation returns them.
std::string TextoRespostaSeguradora(TRespostaSeguradora resposta);
