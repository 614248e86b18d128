#include "framework/C_Single_Form.h"

#include "core/module_state.h"

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
  PopupMenu1 = NewNamed<TPopupMenu>(this, "PopupMenu1");
  Sair1 = NewNamed<TMenuItem>(this, "Sair1");
  Sair1->SetCaption("&Sair");
  Sair1->SetShortCut(TextToShortCut("Esc"));
  PopupMenu1->Items()->Add(Sair1);
  SetPopupMenu(PopupMenu1);
  SetKeyPreview(true);

  OnCreate = Bind(this, &TF_Single_Form::FormCreate);
  OnShow = Bind(this, &TF_Single_Form::FormShow);
  OnKeyPress = Bind(this, &TF_Single_Form::FormKeyPress);
  Sair1->OnClick = Bind(this, &TF_Single_Form::Sair1Click);
}

void TF_Single_Form::FormCreate(TObject*) {}

void TF_Single_Form::FormShow(TObject*) { EstadoModulo().FormularioAtual = Name(); }

void TF_Single_Form::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }

// The menu item reaches only what the button allows.
void TF_Single_Form::Sair1Click(TObject*) {
  if (B_Sair->Enabled()) B_Sair->Click();
}
