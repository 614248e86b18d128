#pragma once
// What the test build of a module (<module>_sonda) exports besides the module's own exports,
// so an end-to-end test that loads it with dlopen can drive its screens and look inside.
// The test hands over its scripted driver; the module calls it through its virtual
// interface.
#include <string>

#include "modules/common/module_abi.h"
#include "platform/base/datetime.h"

class TUiDriver;

struct RecvSondaEstado {
  bool PesquisaGlobal, PesquisaGlobal2, PesquisaGlobal5, PesquisaGlobal5Report, Erro, DataModule;
  bool Conectado;  // Database1 has a connection
  void* Conexao;   // ... and this is it
  int Idioma;      // the forms' language
};

extern "C" {
RECV_EXPORT void RecvSonda_DefineDriver(TUiDriver* Driver);
RECV_EXPORT void RecvSonda_DefineRelogio(TDateTime (*Relogio)());
// A plain form of that name, created through the application object, to ExibeFormulario.
RECV_EXPORT void RecvSonda_ExibeFormulario(const char* Nome, bool Modal);
RECV_EXPORT bool RecvSonda_FormularioVisivel(const char* Nome);  // alive and on screen
RECV_EXPORT bool RecvSonda_FormularioExiste(const char* Nome);
RECV_EXPORT RecvSondaEstado RecvSonda_Estado();
// Database1's parameters, one "NAME=value" per line.
RECV_EXPORT void RecvSonda_Parametros(std::string* Texto);
// A screen export's shape, for the host: over Database1, a supplier's record form
// (norva_ven.entidade), the search dialog over the suppliers, then an error that the
// export's frame hands to the error window. All three are dialogs, modal whatever `Modal`.
RECV_EXPORT void RecvSonda_FormulariosExemplo(void* NaoUsado, bool Modal);
// Whether the module's start registered a creation entry of that name in core's registry.
RECV_EXPORT bool RecvSonda_EntradaRegistrada(const char* Nome);
// Whether the module's SOAP registry holds an invokable interface of that name.
RECV_EXPORT bool RecvSonda_InterfaceRegistrada(const char* Nome);
// The namespace of the remotable type registered under that name; "" when there is none.
RECV_EXPORT void RecvSonda_NamespaceTipo(const char* Tipo, std::string* Namespace);
}
