#pragma once
// The e-mail notification of a business record: its recipient entity with the template tags,
// its attachments, and the form that writes notifications into the queue NORVA.NOTIFICACAO
// (attachments in NORVA.NOTIFICACAO_ANEXO). Nothing is mailed here: every row is written with
// ENVIADO 0 for the consumer that sends the queue.
#include "framework/C_Single_Form5.h"

#include "platform/base/string_list.h"
#include "platform/base/variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One template tag of a recipient: the tag as the templates write it ("<CLIENTE_CNPJ>") and
// its replacement.
class TTag {
public:
  Variant variavel;
  Variant valor;
};

// One recipient entity and its tags (the first tag added under a name wins on lookup).
class TEntidade {
public:
  Variant idEntidade;
  std::vector<std::unique_ptr<TTag>> ListaTags;

  bool adicionarTag(std::unique_ptr<TTag> tag);
  bool adicionarTag(const Variant& variavel, const Variant& valor);
  // The first tag of that name, or nullptr.
  TTag* Tag(const std::string& variavel) const;
};

// One attachment: file name (the key in lists), full path, size text, and the recipient
// entity it is meant for (empty or 0: every recipient).
class TAnexo {
public:
  Variant nomeArquivo;
  Variant caminhoArquivo;
  Variant tamanhoArquivo;
  Variant idEntidade;
};

class TNotificacoes {
public:
  Variant chave;
  Variant tabela;
  Variant remetente;
  Variant destinatario;
  Variant assunto;
  Variant mensagem;
  Variant nome;
  Variant codigoEmpresa;
  Variant idProcesso;
  std::vector<std::unique_ptr<TAnexo>> ListaAnexos;
  std::unique_ptr<TEntidade> Entidade = std::make_unique<TEntidade>();
};

class TF_Notify : public TF_Single_Form5 {
public:
  double idProcesso = 0;
  double codigoEmpresa = 0;
  std::string vTabela;

  explicit TF_Notify(TComponent* AOwner);

  // Writes every notification into the queue, in order. True when the last step run for the
  // last notification worked; False after a failure there and for an empty list. Failures
  // are shown; rows already committed stay.
  bool notificar(const std::vector<TNotificacoes*>& pListaNotificacoes);
  // The file's size as "1,5 Kb"; a missing file reads as -1 bytes.
  static std::string getTamanhoArquivoFormatado(const std::string& Caminho);
  static std::int64_t TamanhoArquivoBytes(const std::string& arquivo);
  // Every tag, in order, replaced in the text ignoring case.
  static std::string SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                               const std::string& mensagemOriginal);
  // The composer's checks of sender, subject, message and addresses.
  bool validarListaDeEmail(const std::vector<TNotificacoes*>& pListaNotificacoes);
  static bool emailValido(const std::string& email);
};
