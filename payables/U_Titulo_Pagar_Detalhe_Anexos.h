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
  TDBEdit* edtArquivo;  // NOME_ARQUIVO, read-only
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

// NomeArquivoAnexo and AbreAnexoTemporario, which the note's attachments share.
#include "core/shell_files.h"
