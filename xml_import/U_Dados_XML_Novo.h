#pragma once
// The XML import dialog of the unified screens (F_Dados_XML_Novo): an NF-e fetched by its
// access key from the company's document server (or read from a file in developer mode,
// Ctrl+Shift+M), or a CT-e read from a file or found by its key in a folder. The layout
// version picks the import form, reached by class name through core's registry; a duplicate
// note, another recipient and an unknown supplier stop the import first. The list creates
// one and keeps it; the import forms call moverXML after writing a note.
#include "framework/C_Single_Form5.h"

#include "core/call_registry.h"
#include "core/servidor_edoc.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"

#include <optional>
#include <string>

class TF_Dados_XML_Novo : public TF_Single_Form5 {
public:
  TSpeedButton* B_Importa;
  TPopupMenu* PopupMenu1;
  TMenuItem* Importar1;
  TLabel* lblTipoDocumento;
  TRadioGroup* RGPTIPO;  // "NFe" 0, "CTe" 1
  TLabel* lblTipoImportacao;
  TRadioGroup* RGTipoImportacao;  // "Arquivo" 0, "Pasta" 1
  TLabel* lblComando;
  TEdit* edt_ChaveAcesso;
  TSpeedButton* b_arquivo;
  TSpeedButton* btnImportacaoPasta;
  TLabel* lblChaveAcesso;
  TEdit* edtChaveAcesso;
  TLabel* lblCaminhoBackup;
  TEdit* edtCaminhoBackup;
  TSpeedButton* btnCaminhoBackup;
  TOpenDialog* OpenDialog1;
  TOpenDialog* SelecionaPasta;  // "Selecione uma pasta": the chosen name is the folder

  TQuery Q_ParametrosEDoc{"Q_ParametrosEDoc"};
  TQuery Q_ConsultaNota{"Q_ConsultaNota"};
  TQuery Q_CNPJDestinatario{"Q_CNPJDestinatario"};

  // The company's document server (the XML_ settings, Basic authentication).
  std::optional<TServidorEDoc> Servidor;
  int codEmpresa = 0;
  std::string delimitador;
  // When set, ImportaXML fixes the document type to CT-e.
  bool FNotaEntradaNovo = false;
  bool vAtivaModoDesenvolvedor = false;

  // The last folder import: where the matched file lay, where it goes, its name and text.
  std::string CaminhoChaveAcesso;
  std::string CaminhoChaveAcessoBackup;
  std::string R;
  std::string sXML;

  explicit TF_Dados_XML_Novo(TComponent* AOwner);
  ~TF_Dados_XML_Novo() override;

  // Prepares the dialog for the company and shows it. A missing server parameter raises its
  // text before anything is shown.
  void ImportaXML(TObject* Sender, int CodigoEmpresa);
  // Moves the CT-e file of the last folder import to its backup folder; nothing unless CT-e
  // and folder are chosen.
  void moverXML();
  // "2.00", "3.10", "4.00" of an NF-e text; the root's versao of a CT-e; empty when none.
  std::string retornaVersao(const std::string& sfile, const std::string& retorno);
  // Opens the import form of a CT-e's layout over the text.
  void inicializaDePara(const std::string& sXML, const std::string& sEspecie);
  void salvarRegistro(const std::string& dir, const std::string& campo);
  std::string carregarRegistro(const std::string& campo);
  // Accents and symbols replaced, mis-decoded sequences dropped, trimmed.
  static std::string retiraCaracteres(const std::string& retorno);

  void B_ImportaClick(TObject* Sender);
  void rdgTipoDocumentoClick(TObject* Sender);
  void RGTipoImportacaoClick(TObject* Sender);
  void b_arquivoClick(TObject* Sender);
  void btnImportacaoPastaClick(TObject* Sender);
  void btnCaminhoBackupClick(TObject* Sender);
  void edt_ChaveAcessoExit(TObject* Sender);
  void edt_ChaveAcessoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtCaminhoBackupExit(TObject* Sender);
  void edtCaminhoBackupKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
  // The steps the older dialog (TF_Dados_XML) runs too.
  // Steps 1-3: the typed command checked for the chosen kind and mode; false after its box.
  bool ConfereComando();
  // Step 4 of an NF-e: its text (the document server's, else the file's in developer mode),
  // "|" removed, a server error raised; Formulario gets the import form of its layout (the
  // box and a silent stop when the version has none). A fault raises its Exception.
  std::string LeNFe(const std::string& Chave, std::string& Formulario);
  // Folder mode: the last file (in name order when PastaPorNome) holding the key is read into sXML and remembered
  // (CaminhoChaveAcesso, CaminhoChaveAcessoBackup, R), its backup folder created; false after
  // the not-found box.
  bool LocalizaArquivoPasta();
  // A CT-e file's text; a fault shows "Erro ao Recuperar XML do Cte! " and stops silently.
  std::string LeArquivoCTe();
  // The import form of an NF-e / CT-e layout version (empty for an NF-e version it lacks).
  virtual std::string FormularioNFe(const std::string& Versao) const;
  virtual std::string FormularioCTe(const std::string& Versao) const;
  // The not-found answer's help text and the duplicate note's box.
  virtual const std::string& TextoNaoEncontrada() const;
  virtual std::string TextoDuplicidade(const std::string& Documento, const std::string& Data) const;
  // An error answer of the document server as an exception.
  void verificarRetornoServidor(const std::string& Texto);
  std::string BuscaNFe(const std::string& Chave);
  // False after the box when a note of the company holds the key.
  bool ConfereDuplicidade(const std::string& Chave);
  // Step 7 (production only): the recipient against the company's CNPJ digits; false after its box.
  bool ConfereDestinatario(const std::string& Destinatario, const std::string& Empresa);
  // Step 8: the issuer's lowest supplier code into Codigo; false after the not-registered box.
  bool ConfereFornecedor(const std::string& Emitente, double& Codigo);
  // The company's CNPJ, digits only (EMPRESA.CGC is stored formatted).
  std::string CnpjEmpresa();
  bool Cte() const { return RGPTIPO->ItemIndex() == 1; }
  bool Pasta() const { return RGTipoImportacao->ItemIndex() == 1; }
  bool PastaPorNome = false;
  std::string ambiente_;  // the company's NF-e environment identification

private:
  void MostraControlesPasta(bool Mostra);
  // The import form of the document, by class name.
  void AbreImportacao(const std::string& Formulario, const std::string& Especie, const std::string& Chave,
                      const std::string& Documento);
  // The NF-e's checks before its import form opens: duplicate, recipient, supplier.
  bool ConfereNFe(const std::string& Chave, const std::string& Documento);
};

// The dialog alive (the one the list keeps), for the import forms' moverXML; null otherwise.
inline TF_Dados_XML_Novo* DialogoDadosXml = nullptr;

// The list's creation at start-up: Owner only; the dialog is returned and never shown.
TForm* CriaDadosXml(const TArgumentosChamada& Argumentos);
