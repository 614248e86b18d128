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

#include <string>
#include <vector>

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

protected:
  ~TContextoEDoc() = default;
};
