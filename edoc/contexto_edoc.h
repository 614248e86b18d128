#pragma once
// What a document kind's operations take from the manager that hosts them (TF_eDoc): the
// company's document server and its answers' delimiter, the checks every answer goes through,
// the progress log, what the status panel shows, the server's date and the user's private
// folder. A kind reaches the manager only through this, so a kind's files compile without the
// form and a test may drive a kind over a context of its own.
#include "edoc/log_progresso.h"
#include "edoc/tipos_edoc.h"

#include "core/servidor_edoc.h"
#include "platform/base/datetime.h"
#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/component.h"
#include "platform/ui/graphics.h"

#include <functional>
#include <string>
#include <vector>

// The FA addresses of an NF-e's destination and carrier, each list joined with ",".
struct TEmailsNFe {
  std::string Destinatarios;
  std::string Transportadora;
  std::string NumeroDocumento;
};

// What the cancellation dialog handed over last, from its close to the next dialog.
struct TDadosCancelamentoEDoc {
  std::string justificativa;
  std::string motivo;
  int reimprime = 0;
  int id_recepcao_produto = 0;
  int sequencial_pedido_destino = 0;
  bool cancelamento_nota = false;
};

class TContextoEDoc {
public:
  // The company's document server (set by configurarServidorEDoc) and its answers' delimiter.
  virtual TServidorEDoc& servidor() = 0;
  virtual const std::string& delimitadorEDoc() const = 0;
  // The server from settings read by the kind (the point-of-sale parameters), with the
  // manager's time-out.
  virtual void configurarServidorEDoc(TConfiguracaoEDoc configuracao) = 0;
  // The answer as the client read it, with the company's delimiter.
  virtual TRespostaEDoc Get(const std::string& caminho) = 0;
  virtual TRespostaEDoc Post(const std::string& caminho, const std::vector<std::string>& linhas) = 0;
  // The server's exception in the answer raised as its message.
  virtual void validaException(const TRespostaEDoc& resposta) = 0;
  void validaException(const std::string& linha) { validaException(TRespostaEDoc(linha, delimitadorEDoc())); }
  // Throws, naming what the server said, when the answer may not change the document keyed
  // `chave`.
  virtual void conferirRetorno(const TRetornoManager& r, const std::string& chave) const = 0;
  // "1" when the server numbers the kind's documents itself ("NFCE", "NFE", "MDFE", ...).
  virtual std::string numeracaoAutomaticaManager(const std::string& Tipo) = 0;
  // The progress log.
  virtual TLogProgresso& logProgresso() = 0;
  // The environment the status panel shows (empty before the first status query).
  virtual std::string ambienteExibido() const = 0;
  // The manager's caption, the title of its message boxes.
  virtual std::string titulo() const = 0;
  virtual TDateTime fDataServidor() = 0;
  // The user's own temporary folder, with its final "/".
  virtual std::string pastaPrivada() const = 0;
  // The row rule of the TX2 texts: one "COLUMN=value" line per column of the current row but
  // the last, nulls and blanks omitted.
  virtual void linhasTX2(TStringList& lista, const TDataSet& q) const = 0;

  // The manager as the owner of the dialogs a kind opens.
  virtual TComponent* formulario() = 0;
  // A line of the progress log, and the command buttons' state (the extras kept or not).
  virtual void exibirLog(const std::string& texto, TColor cor) = 0;
  virtual void habilitarBotoes(bool Habilitar, bool ManterExtras) = 0;
  // The parameter row of the shown page's company, opened on first use.
  virtual TQuery& parametrosEmpresa() = 0;
  // The answer's exception told, not raised; the certificate's expiry notice from an answer.
  virtual bool validaExceptionSemRetornarExcecao(const TRespostaEDoc& resposta) = 0;
  virtual bool verificarCertificadoVencido(const TRespostaEDoc& resposta) = 0;
  // The status panel of a kind with no status query (NFS-e): production, normal mode, fixed.
  virtual void ajustarStatusNFSe() = 0;
  // The NFS-e page's checked notes.
  virtual TQuery* selecionarNFSe() = 0;

  // The parameter row as it stands (closed before the first page opened it).
  virtual TQuery& consultaParametros() = 0;
  // The sales parameter row as it stands.
  virtual TQuery& consultaParametrosVendas() = 0;
  // The sales parameters of a company; the shown page's company.
  virtual void abrirParametrosVendas(double empresa) = 0;
  virtual double empresaAtual() = 0;
  // The answer line of one document read into `result`, and the answer checked against the
  // issue mode (consultar: the document is queried first).
  virtual void interpretarRetorno(const std::string& linha, TRetornoManager& result, double id_nota) = 0;
  virtual void montarRetornoNFe(double id_nota, const std::string& chave, TRetornoManager& result, bool consultar,
                                const std::string& descricaoModo, const std::string& linha) = 0;
  // The document's XML and PDF mailed by the server, one request per address of emails' EMAIL.
  virtual void enviarEmailsEDoc(
      TQuery& emails, const std::string& caminho, const std::string& chave, const std::string& assunto,
      const std::string& texto,
      const std::function<std::string(const std::string& resposta, const std::string& email)>& linhaEnviado) = 0;
  // The cancellation dialog and what it handed over.
  virtual void abrirDialogoCancelamento() = 0;
  virtual TDadosCancelamentoEDoc& dadosCancelamento() = 0;
  // The clerk's answers and notices around e-mail, export and print.
  virtual bool confirmaReenvioEmail(const std::string& pergunta) = 0;
  virtual std::string pastaExportacaoXml() = 0;
  virtual void informarExportacaoXml(const std::string& pasta) = 0;
  virtual std::string impressoraEDocSelecionada() const = 0;
  virtual void informarResultadoImpressao(const std::vector<std::string>& naoImpressos, bool impresso) = 0;
  // "P" or "H" from the server's environment; the CSRT hash of a key; a technical note's date.
  virtual std::string ambienteEDoc() const = 0;
  virtual std::string hashCSRTNFe(const std::string& chave) const = 0;
  virtual Variant vigenciaNotaTecnica(const std::string& codigo, const std::string& modelo, const std::string& ambiente,
                                      const std::string& versao, double empresa) = 0;

  // The MDF-e page: its checked manifests, the issue form and reason the panel shows, the page
  // reopened with the selection marked again, the service status, whether it is shown.
  virtual TQuery* selecionarMDFe() = 0;
  virtual TFormaEmissao formaEmissaoMDFe() const = 0;
  virtual std::string motivoContingencia() const = 0;
  virtual void restaurarSelecaoMDFe(TQuery* selecao) = 0;
  virtual void consultarStatusMDFe() = 0;
  virtual bool paginaMDFeAtiva() const = 0;

  // The note pages: the shown page's notes (the NF-e page's note, the NFS-e page's, the checked
  // ones of the grid pages), whether the NFS-e page is shown, and the slips of a selection
  // (operacao 1: mailed again).
  virtual TQuery* selecionarNFe() = 0;
  virtual bool paginaNFSeAtiva() const = 0;
  virtual void gerarBoletosNFe(TQuery* selecao, int operacao) = 0;

  // The note-table steps the NF-e and the service notes share (NORVA_NFE.NOTA_FISCAL): the
  // selection's check for an operation ("E" send, "R" resolve), the page's refresh after it, the
  // slips after a send, the situation setters, the answer's log lines, the FA addresses, the
  // stored text and the printer line of a text.
  virtual bool verificarSelecaoEnvio(const std::string& operacao, TQuery* selecao) = 0;
  virtual void atualizarSelecao(TQuery* selecao) = 0;
  virtual void gerarBoletosAposEnvio(TQuery* selecao) = 0;
  virtual void setarSituacaoNFe(double id_nota, const std::string& situacao, const std::string& erro) = 0;
  virtual void setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo,
                                         const std::string& data, double id_nota) = 0;
  virtual void exibirRetornoNFe(const TRetornoManager& r, const std::string& tipo) = 0;
  virtual TEmailsNFe buscarEmailsNFe(double id_nota) = 0;
  virtual void gravarTX2NFe(const TNFe& nfe) = 0;
  virtual void adicionaImpressoraTX2(TNFe& rNFe) = 0;

protected:
  ~TContextoEDoc() = default;
};
