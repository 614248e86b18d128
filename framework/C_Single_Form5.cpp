#include "framework/C_Single_Form5.h"

#include "core/module_state.h"
#include "platform/ui/application.h"

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form(owner) {
  SetKeyPreview(true);
  OnCreate = Bind(this, &TF_Single_Form5::FormCreate);
  OnShow = Bind(this, &TF_Single_Form5::FormShow);
  OnDestroy = Bind(this, &TF_Single_Form5::FormDestroy);
  OnKeyPress = Bind(this, &TF_Single_Form5::FormKeyPress);
}

void TF_Single_Form5::FormCreate(TObject*) {
  Application->ProcessMessages();
  EstadoModulo().FormularioCriado = true;
}

void TF_Single_Form5::FormShow(TObject*) { EstadoModulo().FormularioAtual = Name(); }

void TF_Single_Form5::FormDestroy(TObject*) {}

void TF_Single_Form5::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
