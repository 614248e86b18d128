#include "edoc/U_eDocValidaNumeroNota.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* AOwner) : TFilter5(AOwner) {
  SetName("F_eDocValidaNumeroNota");
  SetCaption("Formulário de Confirmação");
  SetPosition(poScreenCenter);
  SetWidth(300);
  SetHeight(140);
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Align = alClient, .Caption = "Informe o Número da Nota"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = GroupBox1, .Bounds = {16, 28, 60, 16}, .Caption = "Número"});
  Edit1 = Add<TEdit>(this, "Edit1", {.Parent = GroupBox1, .Bounds = {16, 46, 150, 23}});
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(TObject* Sender) {
  const std::string texto = Edit1->Text();
  // 1.
  RecusaSe(texto.empty(), "É necessário informar o número da Nota!", {.Foco = Edit1});
  // 2. Text that is no number raises the conversion error to the error window.
  RecusaSe(StrToFloat(texto) != v_numero_nota,
           "O Número de Documento informado (" + texto +
               ") não corresponde com a Sequencia correta de Numeração das Notas (" + FloatToStr(v_numero_nota) +
               "). Por favor, verifique!");
  // 3.
  TFilter5::SpeedButton2Click(Sender);
}

bool ConfirmaNumeroNota(TComponent* gerenciador, double numero) {
  ComponentPtr<TF_eDocValidaNumeroNota> f = MakeComponent<TF_eDocValidaNumeroNota>(gerenciador);
  f->v_numero_nota = numero;
  return f->ShowModal() == mrOk;
}
