// Test-build probe of the document manager over the demo rows: RECV_SONDA_EDOC names the
// kind and its argument ("NFe:<id>", default the authorised demo NF-e 87003; "Romaneio:<loads>",
// "Viagem", "CTe", "NFSe:<key>", "MDFe", "OrdemCompra:<id>"), the IN-list keys are filled from
// the argument and the registry entry runs as the lists call it.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "platform/base/variant.h"

#include <cstdlib>
#include <sstream>
#include <string>

extern "C" {
RECV_EXPORT void RecvSonda_eDoc(void*, bool) {
  ExecutaExportacao([] {
    const char* pedido = std::getenv("RECV_SONDA_EDOC");
    const std::string texto = pedido && *pedido ? pedido : "NFe:87003";
    const std::size_t dois = texto.find(':');
    const std::string tipo = texto.substr(0, dois);
    const std::string argumento = dois == std::string::npos ? std::string() : texto.substr(dois + 1);
    auto preencheChave = [&](int chave) {
      LimpaClausulaIn(chave);
      std::stringstream lista(argumento);
      for (std::string item; std::getline(lista, item, ',');)
        if (!item.empty()) InsereClausulaIn(chave, Variant(std::atof(item.c_str())));
    };
    if (tipo == "NFe") {
      ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = argumento, .Tipo = "NFe"});
    } else if (tipo == "Romaneio" || tipo == "Viagem") {
      preencheChave(14);
      ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciar" + tipo});
    } else if (tipo == "CTe" || tipo == "MDFe") {
      preencheChave(tipo == "CTe" ? 15 : 16);
      ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciar" + tipo});
    } else {
      ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = argumento, .Tipo = "gerenciar" + tipo});
    }
  });
}
}
