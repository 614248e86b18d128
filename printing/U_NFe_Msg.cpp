/*
 * Shows a modal warning with one grid row per note that got no file text, and a hint panel that
 * can be folded out. The constructor builds the controls and the hint text, the caller then fills
 * the grid with preencher_grid and shows the form, and FormShow puts it in its folded state.
 * Whether the hint panel is visible is the only state the hint button relies on.
 */
#include "printing/U_NFe_Msg.h"

#include "platform/ui/declare.h"

TF_NFe_Msg::TF_NFe_Msg(TComponent* AOwner) : TForm(AOwner) {
  using F = TF_NFe_Msg;
  SetName("F_NFe_Msg");
  SetCaption("Atenção");
  SetPosition(poDesktopCenter);
  SetWidth(580);
  SetHeight(233);
  OnShow = Bind(this, &F::FormShow);

  // A container is created before the controls inside it, because each child's Parent is read from
  // the member at the moment of its Add.
  Panel_Topo = Add<TPanel>(this, "Panel_Topo", {.Align = alTop, .Height = 40});
  Image1 = Add<TImage>(this, "Image1", {.Parent = Panel_Topo, .Bounds = {8, 4, 32, 32}});
  Label1 = Add<TLabel>(this, "Label1",
                       {.Parent = Panel_Topo,
                        .Bounds = {48, 12, 520, 16},
                        .Caption = "Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"});
  // The 137 of this panel is the gap between the form's two heights, 233 + 137 = 370, so folding
  // the hint out leaves the grid's size alone.
  Panel_Dica = Add<TPanel>(this, "Panel_Dica", {.Align = alBottom, .Height = 137});
  GroupBox_Dica = Add<TGroupBox>(this, "GroupBox_Dica", {.Parent = Panel_Dica, .Align = alClient, .Caption = "Dica"});
  Memo_Dica = Add<TMemo>(this, "Memo_Dica", {.Parent = GroupBox_Dica, .Align = alClient, .ReadOnly = true});
  Panel_Botoes = Add<TPanel>(this, "Panel_Botoes", {.Align = alBottom, .Height = 41});
  BitBtn_Ok = Add<TBitBtn>(
      this, "BitBtn_Ok",
      {.Parent = Panel_Botoes, .Bounds = {384, 8, 90, 25}, .Caption = "OK", .OnClick = Bind(this, &F::BitBtn_OkClick)});
  BitBtn_Dica = Add<TBitBtn>(this, "BitBtn_Dica",
                             {.Parent = Panel_Botoes,
                              .Bounds = {480, 8, 90, 25},
                              .Caption = "Dica >>",
                              .OnClick = Bind(this, &F::BitBtn_DicaClick)});
  // Aligned to the client area, the grid takes what the top and bottom panels leave.
  StringGrid1 = Add<TStringGrid>(this, "StringGrid1", {.Align = alClient});
  StringGrid1->SetColCount(3);
  StringGrid1->SetFixedCols(0);
  // With no fixed rows or columns the grid has no heading, and row 0 already holds the first note.
  StringGrid1->SetFixedRows(0);
  StringGrid1->SetDefaultRowHeight(18);
  StringGrid1->SetRowSelect(true);

  // Each string is one line of the memo and the empty ones separate the paragraphs, so a sentence
  // may run over two entries.
  TStringList dica;
  for (const char* linha :
       {"Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal ",
        "Eletrônica, por favor, verifique as seguintes situações:", "",
        "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP ",
        "cadastrado no sistema;", "", "- No cadastro de CEP verifique se o campo Cidade está preenchido;"})
    dica.Add(linha);
  Memo_Dica->Lines().Assign(dica);
}

// Rows 1..mtx_linha of the matrix, columns 2, 3 and 4, one grid row each.
void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, short mtx_linha) {
  // The rows must exist before their cells are set. mtx_linha is expected to be 1 to 200: the
  // caller does not open the dialog for 0, and At throws beyond 200.
  StringGrid1->SetRowCount(mtx_linha);
  // The original widths (100, 60, 326) clip "Nota: 000005002" in this font.
  const int larguras[] = {130, 80, 326};
  for (int coluna = 0; coluna < 3; ++coluna) StringGrid1->SetColWidths(coluna, larguras[coluna]);
  // The matrix counts from 1 and the grid from 0: cell (0, 0) takes At(1, 2), the "Nota: ..."
  // text. Matrix column 1 holds the note's key and is not shown.
  for (int linha = 1; linha <= mtx_linha; ++linha)
    for (int coluna = 0; coluna < 3; ++coluna) StringGrid1->SetCells(coluna, linha - 1, mtx_nota.At(linha, coluna + 2));
}

void TF_NFe_Msg::FormShow(TObject*) {
  // Runs at each showing and hides the hint panel, which the constructor leaves visible, together
  // with the matching height.
  BitBtn_Dica->SetFocus();
  Panel_Dica->SetVisible(false);
  SetHeight(233);
}

void TF_NFe_Msg::BitBtn_DicaClick(TObject*) {
  // The panel's visibility decides the direction; caption, panel and height have to change
  // together or the button would announce the wrong action.
  if (Panel_Dica->Visible()) {
    BitBtn_Dica->SetCaption("Dica >>");
    Panel_Dica->SetVisible(false);
    SetHeight(233);
  } else {
    BitBtn_Dica->SetCaption("Dica <<");
    Panel_Dica->SetVisible(true);
    SetHeight(370);
  }
}

// Closing ends the ShowModal in gerarNFe, and the run goes on from there.
void TF_NFe_Msg::BitBtn_OkClick(TObject*) { Close(); }
