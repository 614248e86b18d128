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
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/component.h"
#include "platform/ui/graphics.h"

#include <string>
#include <vector>

// The FA addresses of an NF-e's destination and carrier, each list joined with ",".
struct TEmailsNFe {
  std::string Destinatarios;
  std::string Transportadora;
  std::string NumeroDocumento;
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
