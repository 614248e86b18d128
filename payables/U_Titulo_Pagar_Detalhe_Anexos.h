#pragma once
// One attachment of a payable title (F_Titulo_Pagar_Detalhe_Anexos): the file chosen and its
// description. The row and the file's content are written in the dialog's one save.
#include "framework/C_DetailGrid5.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
public:
  TLabel* Label1;
  TDBEdit* edtArquivo;     // NOME_ARQUIVO, read-only
  TSpeedButton* B_Anexo;
  TLabel* Label2;
  TDBMemo* edtDescricao;
  TOpenDialog* OpenDialogAnexo;

  // The full path of the file chosen in this opening; empty when none.
  std::string arquivoAnexado;

  TF_Titulo_Pagar_Detalhe_Anexos(TComponent* AOwner, TF_Titulo_Pagar_Detalhe* Detalhe);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_AnexoClick(TObject* Sender);
  void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TF_Titulo_Pagar_Detalhe* detalhe_;
};

// The last component of a stored file name (after "/" or "\"); empty for a name that has none
// or that is "." or "..", which is never written.
std::string NomeArquivoAnexo(const std::string& NomeArquivo);
// Writes the content to the temporary folder under the stored name's last component
// (replacing a file of that name) and hands it to the desktop's "open". The written path.
std::string AbreAnexoTemporario(const std::string& NomeArquivo, const std::string& Conteudo);
