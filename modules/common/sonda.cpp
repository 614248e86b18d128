#include "modules/common/sonda.h"

#include "core/call_registry.h"
#include "core/data_module.h"
#include "core/show_form.h"
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/soap/registry.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

extern "C" {

void RecvSonda_DefineDriver(TUiDriver* Driver) { Application->SetDriver(Driver); }

void RecvSonda_DefineRelogio(TDateTime (*Relogio)()) { DefineRelogioLocal(Relogio); }

void RecvSonda_ExibeFormulario(const char* Nome, bool Modal) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetName(Nome);
  ExibeFormulario(form, Modal);
}

bool RecvSonda_FormularioExiste(const char* Nome) { return Screen->FindForm(Nome) != nullptr; }

bool RecvSonda_FormularioVisivel(const char* Nome) {
  TForm* form = Screen->FindForm(Nome);
  return form && form->Visible();
}

RecvSondaEstado RecvSonda_Estado() {
  TDatabase* base = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  return {F_PesquisaGlobal != nullptr,
          F_PesquisaGlobal2 != nullptr,
          F_PesquisaGlobal5 != nullptr,
          F_PesquisaGlobal5Report != nullptr,
          F_Erro != nullptr,
          DataModule_Library != nullptr,
          base && base->Connected(),
          base ? base->Handle() : nullptr,
          DataModule_Library ? DataModule_Library->siLangDispatcher_Main.ActiveLanguage : 0};
}

void RecvSonda_Parametros(std::string* Texto) {
  *Texto = DataModule_Library ? DataModule_Library->Database1.Params.Text() : std::string();
}

bool RecvSonda_EntradaRegistrada(const char* Nome) { return EntradaRegistrada(Nome); }

bool RecvSonda_InterfaceRegistrada(const char* Nome) { return InvRegistry().FindByName(Nome) != nullptr; }

void RecvSonda_NamespaceTipo(const char* Tipo, std::string* Namespace) {
  const TRemotableEntry* tipo = RemTypeRegistry().FindByName(Tipo);
  *Namespace = tipo ? tipo->Namespace : std::string();
}
}
