#include "banking/U_Detalhe_Banco_Cheque.h"

#include "platform/ui/declare.h"

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent* AOwner, TDataSource* DS_Banco, const char* Nome,
                                                 const char* Caption, const char* Linha, const char* Coluna)
    : TF_Single_Form(AOwner), DS_Banco(DS_Banco) {
  using F = TF_Detalhe_Banco_Cheque;
  SetName(Nome);
  SetCaption(Caption);
  SetBounds(0, 0, 300, 150);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {16, 48, 60, 16}, .Caption = "Linha"});
  edtLinha = Add<TDBEdit>(this, "edtLinha",
                          {.Bounds = {80, 44, 60, 22},
                           .MaxLength = 5,
                           .DataSource = DS_Banco,
                           .DataField = Linha,
                           .OnKeyPress = Bind(this, &F::NumeroKeyPress)});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {16, 78, 60, 16}, .Caption = "Coluna"});
  edtColuna = Add<TDBEdit>(this, "edtColuna",
                           {.Bounds = {80, 74, 60, 22},
                            .MaxLength = 5,
                            .DataSource = DS_Banco,
                            .DataField = Coluna,
                            .OnKeyPress = Bind(this, &F::NumeroKeyPress)});
}

void TF_Detalhe_Banco_Cheque::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  if (edtLinha->CanFocus()) edtLinha->SetFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TObject* Sender) {
  SetActiveControl(nullptr);
  TF_Single_Form::B_SairClick(Sender);
}

// Line and column numbers are whole numbers, as a spin editor takes them.
void TF_Detalhe_Banco_Cheque::NumeroKeyPress(TObject*, char32_t& Key) {
  if (!(Key >= U'0' && Key <= U'9') && Key != U'\b') Key = 0;
}
