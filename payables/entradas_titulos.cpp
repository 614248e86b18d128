#include "payables/entradas_titulos.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "core/session_routines.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"

#include <array>
#include <memory>

namespace {

// Set before a delete: a note's title is deleted whatever its origin.
const std::string kOrigemNota = "O";

TForm* ChamaTituloPagar(const TArgumentosChamada& a) {
  // Owned by the application and freed here, as the note forms do with it.
  std::unique_ptr<TF_Titulo_Pagar> lista(NewComponent<TF_Titulo_Pagar>(static_cast<TComponent*>(Application)));
  lista->Q_Empresa.Open();
  TQuery& q = lista->Q_TituloPagar;
  const bool novo = a.Tipo == "NOVO";
  q.ParamByName("CHAVE").SetAsFloat(novo ? 1 : StrToFloat(a.ChaveNota));
  q.ParamByName("EMPRESA").SetAsFloat(0);
  q.ParamByName("USUARIO").SetAsString(UsuarioBanco());
  for (const char* situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(situacao).SetAsString("S");
  q.Open();
  lista->titulo = true;
  TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
  if (novo) {
    detalhe.NovoRegistro(q);
  } else if (a.Tipo == "ALTERA" || a.Tipo == "EXCLUI") {
    // A title the user may not see is refused: the caller hears it as nullptr.
    if (q.IsEmpty()) return nullptr;
    if (a.Tipo == "ALTERA") {
      lista->B_AlteraClick(nullptr);
    } else {
      lista->v_origem = kOrigemNota;
      detalhe.ExcluiRegistro(q);
    }
    return dynamic_cast<TForm*>(a.Owner);
  }
  return nullptr;
}

}  // namespace

std::span<const TEntradaRegistro> EntradasTitulosPagar() {
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_Titulo_Pagar", &ChamaTituloPagar},
  }};
  return entradas;
}

void RegistraEntradasTitulosPagar() {
  RegistraEntradas(EntradasTitulosPagar());
  RegistraTituloPagarNota();
}

extern "C" void RecvEntradasTitulosPagar() {}
