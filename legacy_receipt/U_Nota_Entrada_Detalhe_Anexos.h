#pragma once
// One attachment of a note (F_Nota_Entrada_Detalhe_Anexos): the file chosen and its
// description. It edits the detail form's Q_NotaEntradaAnexos; the file's bytes are written
// by that dataset's after-post, inside the dialog's save.
#include "framework/C_DetailGrid5.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/labels.h"

#include <string>

class TDataSource;

class TF_Nota_Entrada_Detalhe_Anexos : public TF_DetailGrid5 {
public:
  TLabel* Label1;
  TDBEdit* edtArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton* B_Anexo;
  TLabel* Label2;
  TDBMemo* edtDescricao;
  TOpenDialog* OpenDialogAnexo;

  // The full path of the file chosen for the current row; empty when none.
  std::string arquivoAnexado;

  TF_Nota_Entrada_Detalhe_Anexos(TComponent* AOwner, TDataSource* DS_NotaEntradaAnexos);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_AnexoClick(TObject* Sender);
  void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TDataSource* ds_;
};
