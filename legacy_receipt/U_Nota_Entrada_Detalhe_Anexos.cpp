/*
 * Lets the user choose the file of one attachment row and describe it. The controls are bound to
 * the data source given to the constructor, so a typed description goes straight into the current
 * row, while the file name arrives through B_AnexoClick. That handler also keeps the full path in
 * arquivoAnexado, which the detail form reads during the save to load the bytes. FormShow empties
 * the path, so one left from an earlier showing is not written to another row.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Anexos.h"

#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "platform/db/data_source.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"

TF_Nota_Entrada_Detalhe_Anexos::TF_Nota_Entrada_Detalhe_Anexos(TComponent* AOwner, TDataSource* DS)
    : TF_DetailGrid5(AOwner), ds_(DS) {
  using F = TF_Nota_Entrada_Detalhe_Anexos;
  SetName("F_Nota_Entrada_Detalhe_Anexos");
  SetCaption("Detalhes Anexos");
  SetBounds(0, 0, 560, 260);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 48, 60, 16}, .Caption = "Arquivo"});
  edtArquivo = Add<TDBEdit>(this, "edtArquivo",
                            {.Bounds = {8, 64, 500, 22},
                             .Color = clBtnFace,
                             .ReadOnly = true,
                             .DataSource = DS,
                             .DataField = "NOME_ARQUIVO",
                             .OnKeyDown = Bind(this, &F::edtArquivoKeyDown)});
  B_Anexo = Add<TSpeedButton>(this, "B_Anexo",
                              {.Bounds = {510, 64, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_AnexoClick)});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 92, 80, 16}, .Caption = "Descrição"});
  edtDescricao =
      Add<TDBMemo>(this, "edtDescricao",
                   {.Bounds = {8, 108, 524, 100}, .MaxLength = 250, .DataSource = DS, .DataField = "DESCRICAO"});
  OpenDialogAnexo = Add<TOpenDialog>(this, "OpenDialogAnexo");
  OpenDialogAnexo->SetFilter("*.*|*.*");
  FirstTabField = edtArquivo;
}

void TF_Nota_Entrada_Detalhe_Anexos::FormShow(TObject* Sender) {
  arquivoAnexado.clear();
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos::B_NovoClick(TObject* Sender) {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos::edtArquivoKeyDown(TObject*, Word& Key, TShiftState) {
  // The edit is read-only, so F3 opens the file choice instead of typing.
  if (Key == VK_F3) B_Anexo->Click();
}

void TF_Nota_Entrada_Detalhe_Anexos::B_AnexoClick(TObject*) {
  // Cancelling leaves both the row and any path chosen before as they were.
  if (!OpenDialogAnexo->Execute()) return;
  arquivoAnexado = OpenDialogAnexo->FileName();
  TDataSet& a = *ds_->DataSet();
  // A field can be set only in edit or insert state; a row being inserted must stay an insert, so
  // Edit() is skipped for it.
  if (!Editando(a)) a.Edit();
  a.FieldByName("NOME_ARQUIVO").SetAsString(NomeArquivoAnexo(arquivoAnexado));
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}
