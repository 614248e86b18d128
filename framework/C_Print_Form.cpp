#include "framework/C_Print_Form.h"

TF_Print_Form::TF_Print_Form(TComponent* AOwner) : TF_Global_Form(AOwner) {
  SetName("F_Print_Form");
  B_Visualiza = NovoBotao("B_Visualiza", "&Visualiza", 0);
  B_Imprime = NovoBotao("B_Imprime", "&Imprime", 1);
  PosicionaBotao(B_Sair, 2);
  PrintDialog1 = NewNamed<TPrintDialog>(this, "PrintDialog1");
  SetKeyPreview(true);

  OnCreate = Bind(this, &TF_Print_Form::FormCreate);
  OnShow = Bind(this, &TF_Print_Form::FormShow);
  OnKeyPress = Bind(this, &TF_Print_Form::FormKeyPress);
  B_Visualiza->OnClick = Bind(this, &TF_Print_Form::B_VisualizaClick);
  B_Imprime->OnClick = Bind(this, &TF_Print_Form::B_VisualizaClick);
}

void TF_Print_Form::FormCreate(TObject*) {
  visualizaClick_ = B_Visualiza->OnClick;
  imprimeClick_ = B_Imprime->OnClick;
  B_Visualiza->OnClick = [this](TObject* Sender) { Clique(Sender, visualizaClick_); };
  B_Imprime->OnClick = [this](TObject* Sender) { Clique(Sender, imprimeClick_); };
}

// The print right is always granted.
void TF_Print_Form::FormShow(TObject*) {
  B_Visualiza->SetEnabled(true);
  B_Imprime->SetEnabled(true);
}

void TF_Print_Form::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }

void TF_Print_Form::B_VisualizaClick(TObject*) {}

void TF_Print_Form::Clique(TObject* Sender, const TNotifyEvent& handler) {
  SetActiveControl(nullptr);
  if (executando_) Abort();
  executando_ = true;
  struct Fim {
    bool& executando;
    ~Fim() { executando = false; }
  } fim{executando_};
  if (handler) handler(Sender);
}
