/*
 * Gives report dialogs two toolbar buttons whose clicks cannot overlap. Each button's Click hands
 * the real click to the form's Clique, which holds the flag shared by both buttons, and only then
 * does OnClick run. The events are bound to virtual methods, so a descendant can override them
 * without binding again.
 */
#include "framework/C_Print_Form.h"

#include <tuple>

// A toolbar button whose every click, from the mouse or from code, passes the form's guard.
class TF_Print_Form::TBotaoGuardado : public TSpeedButton {
public:
  TBotaoGuardado(TComponent* owner, TF_Print_Form& form) : TSpeedButton(owner), form_(form) {}
  void Click() override {
    // The base Click is wrapped and not run here, so that Clique decides whether OnClick fires.
    form_.Clique([this] { TSpeedButton::Click(); });
  }

private:
  TF_Print_Form& form_;
};

TF_Print_Form::TF_Print_Form(TComponent* AOwner) : TF_Global_Form(AOwner) {
  SetName("F_Print_Form");
  int posicao = 0;
  for (auto [botao, nome, caption] :
       {std::tuple{&B_Visualiza, "B_Visualiza", "&Visualiza"}, {&B_Imprime, "B_Imprime", "&Imprime"}}) {
    *botao = NewComponent<TBotaoGuardado>(this, *this);
    (*botao)->SetName(nome);
    (*botao)->SetParent(ToolBar1);
    (*botao)->SetCaption(caption);
    (*botao)->SetFlat(true);
    // The two buttons take positions 0 and 1, and B_Sair follows at 2.
    PosicionaBotao(*botao, posicao++);
  }
  PosicionaBotao(B_Sair, 2);
  PrintDialog1 = NewNamed<TPrintDialog>(this, "PrintDialog1");
  SetKeyPreview(true);

  OnCreate = Bind(this, &TF_Print_Form::FormCreate);
  OnShow = Bind(this, &TF_Print_Form::FormShow);
  OnKeyPress = Bind(this, &TF_Print_Form::FormKeyPress);
  B_Visualiza->OnClick = Bind(this, &TF_Print_Form::B_VisualizaClick);
  B_Imprime->OnClick = Bind(this, &TF_Print_Form::B_VisualizaClick);
}

void TF_Print_Form::FormCreate(TObject*) {}

// The print right is always granted.
void TF_Print_Form::FormShow(TObject*) {
  B_Visualiza->SetEnabled(true);
  B_Imprime->SetEnabled(true);
}

void TF_Print_Form::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }

void TF_Print_Form::B_VisualizaClick(TObject*) {}

void TF_Print_Form::Clique(const std::function<void()>& clique) {
  SetActiveControl(nullptr);
  // Abort leaves by exception before Fim exists, so a refused click does not clear the flag of the
  // one still running.
  if (executando_) Abort();
  executando_ = true;
  // The destructor resets the flag even when the handler throws; otherwise both buttons would stay
  // blocked.
  struct Fim {
    bool& executando;
    ~Fim() { executando = false; }
  } fim{executando_};
  clique();
}
