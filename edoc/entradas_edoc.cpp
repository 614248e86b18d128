// "TF_eDoc" in core's registry: the goods-receipt lists' "e-Doc" command opens the manager on
// the note's NF-e.
#include "edoc/U_eDoc.h"

#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <array>
#include <cstdlib>

namespace {

TForm* CriaEDoc(const TArgumentosChamada& a) {
  ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
  f->vIdentificador = a.Documento;
  if (a.Tipo.empty() || a.Tipo == "NFe" || a.Tipo == "gerenciarNFe") {
    char* fim = nullptr;
    const long id = std::strtol(a.ChaveNota.c_str(), &fim, 10);
    if (a.ChaveNota.empty() || *fim != '\0') return nullptr;
    f->gerenciarNFe(static_cast<int>(id));
  } else if (a.Tipo == "gerenciarRomaneio") {
    f->gerenciarRomaneio();
  } else if (a.Tipo == "gerenciarViagem") {
    f->gerenciarViagem();
  } else if (a.Tipo == "gerenciarCTe") {
    f->gerenciarCTe();
  } else if (a.Tipo == "gerenciarMDFe") {
    f->gerenciarMDFe();
  } else if (a.Tipo == "gerenciarNFSe") {
    f->gerenciarNFSe(std::atoi(a.ChaveNota.c_str()));
  } else if (a.Tipo == "gerenciarOrdemCompra") {
    f->gerenciarOrdemCompra(std::atoi(a.ChaveNota.c_str()));
  } else {
    MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK});
  }
  return nullptr;  // released here, as the callers do after the entry returns
}

}  // namespace

std::span<const TEntradaRegistro> EntradasEdoc() {
  static const std::array<TEntradaRegistro, 1> entradas{{{"TF_eDoc", &CriaEDoc}}};
  return entradas;
}

void RegistraEntradasEdoc() { RegistraEntradas(EntradasEdoc()); }

extern "C" void RecvEntradasEdoc() {}
