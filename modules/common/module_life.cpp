#include "modules/common/module_life.h"

#include "core/data_module.h"
#include "core/host_connection.h"
#include "core/module_settings.h"
#include "core/sealing.h"
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "modules/common/desktop.h"
#include "modules/common/module_abi.h"
#include "modules/common/service_registration.h"
#include "platform/ui/application.h"

namespace {

template <class T>
void CriaSeNaoExiste(T*& Instancia) {
  if (!Instancia) Application->CreateForm(Instancia);
}

template <class T>
void Libera(T*& Instancia) {
  if (Instancia) Instancia->Free();  // the destructor clears the reference
  Instancia = nullptr;
}

}  // namespace

void InicializaModulo(std::span<const TExportacaoImpressao> ExportacoesImpressao) {
  RegistraServicosExternos();
  DefineChaveCriptografia(ConfiguracaoModulo(VariavelChaveCriptografia));
  DefineExportacoesImpressao(ExportacoesImpressao);
  CriaSeNaoExiste(F_PesquisaGlobal);
  CriaSeNaoExiste(F_PesquisaGlobal2);
  CriaSeNaoExiste(F_PesquisaGlobal5);
  CriaSeNaoExiste(F_PesquisaGlobal5Report);
  CriaSeNaoExiste(F_Erro);
  CriaSeNaoExiste(DataModule_Library);
  // Dates as text are "dd/mm/yyyy" throughout the platform, the module's short date format.
}

extern "C" void DBSync(void*, void* Conexao, void*) {
  ExecutaExportacao([Conexao] {
    // The host's first call, so the place where the module takes its screen: its windows,
    // the failed hand-over's error window included, go to the host's desktop from here on.
    InstalaDesktop();
    // Windows belong to the front-end, so the application has no window handle to create.
    Application->OnException = [](TObject* Sender, const Exception& E) {
      if (F_Erro)
        F_Erro->Translate(Sender, E);
      else
        Application->ShowException(E);
    };
    SincronizaBaseHost(static_cast<PGconn*>(Conexao));
  });
}

extern "C" void LibExit(void) {
  ExecutaExportacao([] {
    // The application object frees F_PesquisaGlobal5Report when the library unloads.
    Libera(F_PesquisaGlobal);
    Libera(F_PesquisaGlobal2);
    Libera(F_PesquisaGlobal5);
    Libera(F_Erro);
    Libera(DataModule_Library);
    RemoveDesktop();
  });
}
