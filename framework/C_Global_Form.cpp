#include "framework/C_Global_Form.h"

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);
  ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", this);
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetHeight(40);
  B_Sair = NovoBotao("B_Sair", "&Sair", 0);
  B_Sair->OnClick = Bind(this, &TF_Global_Form::B_SairClick);
}

TSpeedButton* TF_Global_Form::NovoBotao(const std::string& nome, const std::string& caption, int posicao) {
  auto* botao = NewControl<TSpeedButton>(this, nome, ToolBar1);
  botao->SetCaption(caption);
  botao->SetFlat(true);
  PosicionaBotao(botao, posicao);
  return botao;
}

void TF_Global_Form::PosicionaBotao(TSpeedButton* botao, int posicao) {
  botao->SetBounds(posicao * LarguraBotao, 0, LarguraBotao, 38);
  botao->SetTag(posicao);
}

void TF_Global_Form::B_SairClick(TObject*) { Close(); }

TMenuItem* TF_Global_Form::NovoItem(TPopupMenu* menu, const char* nome, const char* caption, const char* atalho) {
  auto* item = NewNamed<TMenuItem>(this, nome);
  item->SetCaption(caption);
  item->SetShortCut(TextToShortCut(atalho));
  menu->Items()->Add(item);
  return item;
}

void TF_Global_Form::ItemDoBotao(TMenuItem* item, TSpeedButton* botao) {
  item->OnClick = [botao](TObject*) {
    if (botao->Enabled() && botao->Visible()) botao->Click();
  };
}
