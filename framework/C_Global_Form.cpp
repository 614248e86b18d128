#include "framework/C_Global_Form.h"

#include <utility>

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);
  ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", this);
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetHeight(40);
  B_Sair = NovoBotao("B_Sair", "&Sair", 0);
  B_Sair->OnClick = Bind(this, &TF_Global_Form::B_SairClick);
}

namespace {

// The icon of each toolbar button the forms create, by its name in the free icon themes.
constexpr std::pair<const char*, const char*> kIcones[] = {
    {"B_Novo", "document-new"},    {"B_Altera", "document-properties"}, {"B_Exclui", "edit-delete"},
    {"B_Grava", "document-save"},  {"B_Localiza", "edit-find"},         {"B_Filtro", "edit-find-replace"},
    {"B_Print", "document-print"}, {"B_Sair", "application-exit"},
};

}  // namespace

TSpeedButton* TF_Global_Form::NovoBotao(const std::string& nome, const std::string& caption, int posicao) {
  auto* botao = NewControl<TSpeedButton>(this, nome, ToolBar1);
  botao->SetCaption(caption);
  for (const auto& [botaoNome, icone] : kIcones)
    if (nome == botaoNome) botao->SetIconName(icone);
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

TPopupMenu* TF_Global_Form::BotoesComMenu(std::initializer_list<TBotaoComItem> linhas, TMenuItem*& N1,
                                          TMenuItem*& Sair1) {
  auto* menu = NewNamed<TPopupMenu>(this, "PopupMenu1");
  int posicao = 0;
  for (const TBotaoComItem& linha : linhas) {
    TSpeedButton* botao = *linha.Botao = NovoBotao(linha.Nome, linha.Caption, posicao++);
    botao->OnClick = linha.OnClick;
    if (!linha.Item) continue;
    *linha.Item = NovoItem(menu, linha.NomeItem, linha.Caption, linha.Atalho);
    ItemDoBotao(*linha.Item, botao);
  }
  PosicionaBotao(B_Sair, posicao);
  N1 = NovoItem(menu, "N1", "-", "");
  Sair1 = NovoItem(menu, "Sair1", "&Sair", "Alt+F4");
  ItemDoBotao(Sair1, B_Sair);
  SetPopupMenu(menu);
  return menu;
}

void TF_Global_Form::ItemDoBotao(TMenuItem* item, TSpeedButton* botao) {
  item->OnClick = [botao](TObject*) {
    if (botao->Enabled() && botao->Visible()) botao->Click();
  };
}
