#pragma once
// A stand-in of the document server (Manager eDoc) on 127.0.0.1 for tests and the demo
// (edoc_stub): it checks the authentication cookie, records every request (method, path and
// query exactly as sent, body, decoded form fields), answers each path of the manager with
// configurable texts (status, configuration, certificate expiry, one-document queries by key,
// print addresses of a PDF it serves) and, per path, a programmed fault.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

enum class TFalhaStub { Nenhuma, Excecao, Http500, ConexaoFechada, Atraso, CertificadoVencido };

struct TPedidoStub {
  std::string Metodo;
  std::string Alvo;  // path and query as sent
  std::string Corpo;
  std::string Cookie;
  std::string TipoConteudo;                   // the Content-Type header
  std::map<std::string, std::string> Campos;  // the body's form fields, decoded
};

class TDocumentServerStub {
public:
  TDocumentServerStub();
  ~TDocumentServerStub();
  // Binds a free port (0) or the given one on 127.0.0.1 and serves in a thread.
  void Start(int porta = 0);
  int Porta() const { return porta_; }

  // The cookie line a request must carry (empty: any); a wrong one gets an exception answer.
  void EsperaCookie(std::string cookie);
  // "AMBIENTE=... MODOATUAL=... SCAN=... NORMAL=... [Estatística]" of "*/status".
  void DefineStatus(std::string texto);
  // The lines of "*/modo?getconfig" and "*/modo?GetConfig=1".
  void DefineConfiguracao(std::string texto);
  // The expiry answer of "modo?GETVENCIMENTOCERTIFICADO" ("DD/MM/YYYY HH24:MI:SS" or empty).
  void DefineVencimentoCertificado(std::string texto);
  // The delimited line a consult by this key answers (any piece of the query: an NFS-e's
  // "Filtro=handle=H1"); an NFS-e consult nothing answers gets "Nenhum registro encontrado".
  void DefineDocumento(const std::string& chave, std::string linha);
  // The answer of every request whose path (without query) ends with `caminho`, in place of
  // the default "0|OK" (the voiding paths "*/inutiliza": a protocol, "|102|" and the voided
  // text; the consults, status and mode paths keep their own answers).
  void DefineResposta(const std::string& caminho, std::string texto);
  // The XML "*/xml?ChaveNota=<chave>" ("chavenota=" too) and "*/consulta?...Campos=xml&...chave=<chave>" answer
  // (default: empty).
  void DefineXml(const std::string& chave, std::string texto);
  // The answer of a cancellation XML consult ("*/consulta?...Campos=xmlcanc...chave=<chave>").
  void DefineXmlCancelamento(const std::string& chave, std::string texto);
  // On: a batch consult answers every NF-e and CT-e of the batch without a defined line as
  // authorised, a manifest batch is received with one line per manifest, and a consult by key of
  // any document sent, or named by a consult's "Filtro=chave=", answers it authorised in the
  // fields it asks, cancelled once an "*/cancela" named its key (an NF-e's cancellation
  // answered with its protocol, "135" and "Cancelamento de NF-e homologado") or closed once an
  // "*/mdfe/encerra" did (the demo's server); off (default): only the defined lines.
  void AutorizaLotes(bool autoriza);
  // The TX2 texts each "*/envia" brought, by batch number ("NumLote="), as decoded.
  std::map<std::string, std::string> Lotes() const;
  // The address print requests with "url=1" answer (empty: the PDF this stub serves).
  void DefineEnderecoPdf(std::string endereco);
  // The fault of every request whose path (without query) ends with `caminho`.
  void DefineFalha(const std::string& caminho, TFalhaStub falha, int atrasoMs = 0);
  void LimpaFalhas();

  std::vector<TPedidoStub> Pedidos() const;
  void LimpaPedidos();

private:
  struct TEstado;
  std::unique_ptr<TEstado> estado_;
  std::unique_ptr<httplib::Server> servidor_;
  int porta_ = 0;
  struct TThread;
  std::unique_ptr<TThread> thread_;
};

// The statement that points every server port the demo rows name (8080, 8091: any column
// "porta" or "..._porta" of the norva schemas) at a stand-in's port.
std::string SqlPortasDemo(int porta);
