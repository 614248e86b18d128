/*
 * Lets the user pick a file and type its description for one attachment row. The controls are
 * bound to the dataset of the detail form given to the constructor, so edits land in that form's
 * Q_TituloPagarAnexos. Choosing a file writes the bare name to NOME_ARQUIVO and keeps the full
 * path in arquivoAnexado, from which the detail form's GravaConteudoAnexo later loads the content.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/detalhe_comum.h"

#include "platform/base/exceptions.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"

#include <filesystem>
#include <fstream>

using namespace titulo_detalhe;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* AOwner, TF_Titulo_Pagar_Detalhe* Detalhe)
    : TF_DetailGrid5(AOwner), detalhe_(Detalhe) {
  using F = TF_Titulo_Pagar_Detalhe_Anexos;
  SetName("F_Titulo_Pagar_Detalhe_Anexos");
  SetCaption("Título Pagar Detalhe Anexos");
  SetWidth(560);
  SetHeight(260);
  TDataSource* ds = &detalhe_->DS_TituloPagarAnexos;
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 48, 60, 16}, .Caption = "Arquivo"});
  edtArquivo = Add<TDBEdit>(this, "edtArquivo",
                            {.Bounds = {8, 64, 500, 22},
                             .ReadOnly = true,
                             .DataSource = ds,
                             .DataField = "NOME_ARQUIVO",
                             .OnKeyDown = Bind(this, &F::edtArquivoKeyDown)});
  B_Anexo = Add<TSpeedButton>(this, "B_Anexo",
                              {.Bounds = {510, 64, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_AnexoClick)});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 92, 80, 16}, .Caption = "Descrição"});
  edtDescricao =
      Add<TDBMemo>(this, "edtDescricao",
                   {.Bounds = {8, 108, 524, 100}, .MaxLength = 250, .DataSource = ds, .DataField = "DESCRICAO"});
  OpenDialogAnexo = Add<TOpenDialog>(this, "OpenDialogAnexo");
  OpenDialogAnexo->SetFilter("*.*|*.*");
  FirstTabField = edtArquivo;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject* Sender) {
  // A path left from an earlier opening would make the next save write that file's content into
  // the row now shown, so each opening starts empty.
  arquivoAnexado.clear();
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject* Sender) {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(TObject*, Word& Key, TShiftState) {
  // The name cannot be typed, so F3 gives the keyboard a way to the file choice.
  if (Key == VK_F3) B_Anexo->Click();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TObject*) {
  if (!OpenDialogAnexo->Execute()) return;
  arquivoAnexado = OpenDialogAnexo->FileName();
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
  TDataSet& a = detalhe_->Q_TituloPagarAnexos;
  // A field takes a value only while its dataset is in edit or insert state.
  if (!Editando(a)) a.Edit();
  // The folder is dropped: /docs/nota.pdf is stored as nota.pdf.
  a.FieldByName("NOME_ARQUIVO").SetAsString(std::filesystem::path(arquivoAnexado).filename().string());
}
