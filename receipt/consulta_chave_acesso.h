#pragma once
// The tax-authority situation of a note's access key, as the note forms check it before a
// typed NF-e is stored: the XML-database service (WS_MDE) answers from what the document
// server fetched; when the key is missing there the document server is asked to
// synchronise first. Free of the forms: each form keeps its panels, timer and buttons and
// shows StatusTexto/StatusCor and the two icons after each call.
#include "receipt/WS_MDE.h"

#include "core/servidor_edoc.h"
#include "platform/base/datetime.h"
#include "platform/net/http_client.h"
#include "platform/ui/graphics.h"

#include <functional>
#include <optional>
#include <string>

class TConsultaChaveAcesso {
public:
  // The note being checked.
  int Empresa = 0;
  std::string Chave;
  TDateTime DataEmissao = 0;  // 0: not filled
  TDateTime DataEntrada = 0;

  // "N": nothing against the note; "NÃO LOCALIZADA"; or the situation SEFAZ reported.
  std::string ErroChaveAcessoSefaz = "N";
  int SincronizaTecnoSpeed = 0;
  std::optional<TServidorEDoc> Servidor;  // the document server, from the note's company
  // The status line and the icons.
  std::string StatusTexto;
  TColor StatusCor = clWindowText;
  bool StatusVisivel = false;
  bool IconeErro = false;
  bool IconeOk = false;

  // The service; tests hand a stub in.
  std::function<std::unique_ptr<ITevra>()> Servico = [] { return ObtemServicoConsultaNFe(false, "", nullptr); };

  // The note's company's document-server parameters; a missing one turns the status line red
  // and raises "Atenção! Host não configurado para CNPJ ".
  void carregaParametrosManager();
  void sincronizaManagerSefaz();
  void consultaSituacaoSefaz();

private:
  std::string grupo_, cnpj_, delimitador_;
  void Status(std::string texto, TColor cor);
};
