// Test-build probes of the list's NF-e documents: the finished-note list over the demo day, on
// the note whose key RECV_SONDA_NOTA names (89003, the purchase of steers with its own NF-e,
// when unset), and its "E&ventos" or "&Carta Correção" command.
#include "modules/common/module_abi.h"
#include "modules/common/module_life.h"

#include "platform/ui/application.h"
#include "sister_receipt/U_NotasEntrada.h"

#include <cstdlib>

extern "C" RECV_EXPORT void RecvSonda_EventosNFe(void*, bool) {
  ExecutaExportacao([] {
    TF_NotasEntrada* lista = nullptr;
    Application->CreateForm(lista);
    lista->Show();
    const char* chave = std::getenv("RECV_SONDA_NOTA");
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(chave ? std::atof(chave) : 89003.0));
    lista->btnEventosClick(nullptr);
    lista->Release();
    Application->ProcessMessages();
  });
}

extern "C" RECV_EXPORT void RecvSonda_CartaCorrecao(void*, bool) {
  ExecutaExportacao([] {
    TF_NotasEntrada* lista = nullptr;
    Application->CreateForm(lista);
    lista->Show();
    const char* chave = std::getenv("RECV_SONDA_NOTA");
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(chave ? std::atof(chave) : 89003.0));
    lista->btnCartaCorrecaoClick(nullptr);
    lista->Release();
    Application->ProcessMessages();
  });
}
