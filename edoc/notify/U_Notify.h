#pragma once
// The e-mail notification of a business record: its recipient entity with the template tags,
// its attachments, and the form that writes notifications into the queue NORVA.NOTIFICACAO
// (attachments in NORVA.NOTIFICACAO_ANEXO). Nothing is mailed here: every row is written with
// ENVIADO 0 for the consumer that sends the queue.
#include "framework/C_Single_Form5.h"

#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/list_view.h"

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
  // The recipient grid's rows, filled in memory (the statement opens empty).
  TQuery qryDestinatario{"qryDestinatario"};
  TDataSource dsDestinatario{"dsDestinatario", &qryDestinatario};
  TQuery qryRemetente{"qryRemetente"};
  TDataSource dsRemetente{"dsRemetente", &qryRemetente};
  TQuery qryEntidade{"qryEntidade"};
  TQuery qryInserirNotificacoes{"qryInserirNotificacoes"};
  TQuery qryInserirAnexoNotificacao{"qryInserirAnexoNotificacao"};
  TQuery qryLocalizaEmailEntidade{"qryLocalizaEmailEntidade"};
  TQuery qryInserirEmailEntidade{"qryInserirEmailEntidade"};

  TSpeedButton* btnEnviar;
  TPanel* pnlCabecalho;
  TLabel* lblRemetente;
  // The process's sender and the clerk's own addresses (key and text are the address).
  TComboBox* cmbRemetente;
  TLabel* lblAssunto;
  TEdit* edtAssunto;
  TSpeedButton* btnLocalizarAssunto;
  TLabel* lblMensagem;
  TMemo* meMensagens;
  TGroupBox* grpDestinatarios;
  TPanel* pnlBotoesDestinatario;
  TButton* btnEmailDestinatario;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;
  TDBGrid* grdDestinatario;
  TPanel* pnlAnexo;
  TLabel* lblAnexo;
  TButton* btnAnexarArquivo;
  TButton* btnRemoverAnexo;
  TListView* lvAnexos;
  TOpenDialog* opdCaminhoDocumento;

  double idProcesso = 0;
  double codigoEmpresa = 0;
  std::string vTabela;
  // The notifications being sent, in the order of the ticked rows.
  std::vector<std::unique_ptr<TNotificacoes>> listaNotificacoes;
  // The composer's attachments, keyed by file name.
  std::vector<std::unique_ptr<TAnexo>> listaAnexos;
  // The caller's recipients (not owned): entity id and its tags.
  std::vector<TEntidade*> ListaEntidades;
  TNotificacoes* notificacoes = nullptr;

  explicit TF_Notify(TComponent* AOwner);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;

  // Writes every notification into the queue, in order, each with its attachments in one
  // transaction (the caller's when one is open). True when the last notification was
  // written whole; False when it failed and for an empty list. Failures are shown.
  bool notificar(const std::vector<TNotificacoes*>& pListaNotificacoes);
  // The file's size as "1,5 Kb"; a missing file reads as -1 bytes.
  static std::string getTamanhoArquivoFormatado(const std::string& Caminho);
  static std::int64_t TamanhoArquivoBytes(const std::string& arquivo);
  // Every tag, in order, replaced in the text ignoring case.
  static std::string SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                               const std::string& mensagemOriginal);
  // Prepares the composer for a process and its recipients; the caller then shows it.
  void gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                             const std::vector<TEntidade*>& ListaEntidade, double vCodigoEmpresa,
                             bool vExibiListaAnexos);
  // The composer's checks of sender, subject, message and addresses.
  bool validarListaDeEmail(const std::vector<TNotificacoes*>& pListaNotificacoes);
  void alimentarGridDestinatario(const std::vector<TEntidade*>& ListaEntidade);
  void alimentarListaNotificacoes();
  // Adds a copy of the attachment for that entity (0: every recipient) unless one of that
  // name is already there; whether it added it.
  bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
  void removerAnexo(const std::string& arquivo);

  void btnEnviarClick(TObject* Sender);
  void btnLocalizarAssuntoClick(TObject* Sender);
  void btnEmailDestinatarioClick(TObject* Sender);
  void btnAnexarArquivoClick(TObject* Sender);
  void btnRemoverAnexoClick(TObject* Sender);
  void lvAnexosDblClick(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);

  static bool emailValido(const std::string& email);

private:
  bool existeDestinatarioSelecionado();
  void gravarEmailsEntidade(const std::vector<std::unique_ptr<TNotificacoes>>& lista);
  // The address type of the process: "FI" for 1, "CP" for 2, else `outro`.
  std::string TipoEmailProcesso(const std::string& outro) const;
  void MarcaDestinatarios(int modo);
};
