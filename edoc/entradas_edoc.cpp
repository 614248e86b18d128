// "TF_eDoc" in core's registry: the goods-receipt lists' "e-Doc" command opens the manager on
// the note's NF-e.
#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "edoc/U_eDocObservacao.h"

#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <array>
#include <cstdlib>

namespace {

TForm* CriaEDoc(const TArgumentosChamada& a) {
  ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
  // The unified goods-receipt list asks with the kind "NFe", the older one with "gerenciarNFe";
  // only the unified list's call admits the imported document, so its name is the caller's
  // when the call does not give one.
  f->vIdentificador = !a.Documento.empty() ? a.Documento : a.Tipo == "NFe" ? "Ex_F_Nota_Entrada_Novo" : "";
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

// The observations dialog over its manager's Q_Observacoes (opened by abrirObservacoes).
TForm* CriaObservacao(const TArgumentosChamada& a) {
  if (auto* gerenciador = dynamic_cast<TF_eDoc*>(a.Owner)) MostraObservacoesEDoc(*gerenciador);
  return nullptr;
}

// The cancellation dialog over its manager's selection.
TForm* CriaCancelamento(const TArgumentosChamada& a) {
  if (auto* gerenciador = dynamic_cast<TF_eDoc*>(a.Owner)) MostraCancelamentoEDoc(*gerenciador, a.Tipo == "1" ? 1 : 0);
  return nullptr;
}

// The EPEC list over its manager (its "!" button).
TForm* CriaContingenciaEPEC(const TArgumentosChamada& a) {
  if (auto* gerenciador = dynamic_cast<TF_eDoc*>(a.Owner)) MostraContingenciaEPEC(*gerenciador);
  return nullptr;
}

// The voiding dialogs of the manager's voiding action ("1": its NFS-e page).
TForm* CriaInutilizacaoEDoc(const TArgumentosChamada& a) {
  MostraInutilizacaoEDoc(a.Owner, a.Tipo == "1" ? 1 : 0);
  return nullptr;
}

TForm* CriaInutilizacaoCTe(const TArgumentosChamada& a) {
  MostraInutilizacaoCTe(a.Owner);
  return nullptr;
}

// A model with its parameter printed without the dialog on screen (ChaveNota the model, Tipo
// the parameter's name, Documento its value); without a model, the dialog itself.
TForm* CriaImprimeDocumento(const TArgumentosChamada& a) {
  ComponentPtr<TF_ImprimeDocumento> form = MakeComponent<TF_ImprimeDocumento>(a.Owner);
  if (Trim(a.ChaveNota).empty()) {
    form->ShowModal();
    return nullptr;
  }
  TParams parametros;
  if (!a.Tipo.empty()) parametros.Add(a.Tipo).SetAsString(a.Documento);
  form->ImprimeDocumentoSemTela(StrToFloat(Trim(a.ChaveNota)), parametros, form->B_Imprime);
  return nullptr;
}

// The trip papers of the CT-e the manager put under key 16.
TForm* CriaImpressaoDocumentos(const TArgumentosChamada&) { return MostraImpressaoDocumentosEDoc(); }

}  // namespace

std::span<const TEntradaRegistro> EntradasEdoc() {
  static const std::array entradas{TEntradaRegistro{"TF_eDoc", &CriaEDoc},
                                   TEntradaRegistro{"TF_eDocObservacao", &CriaObservacao},
                                   TEntradaRegistro{"TF_eDocCancelamento", &CriaCancelamento},
                                   TEntradaRegistro{"TF_eDocContingenciaEPEC", &CriaContingenciaEPEC},
                                   TEntradaRegistro{"TF_Inutilizacao_eDoc", &CriaInutilizacaoEDoc},
                                   TEntradaRegistro{"TF_Inutilizacao_CTe", &CriaInutilizacaoCTe},
                                   TEntradaRegistro{"TF_ImprimeDocumento", &CriaImprimeDocumento},
                                   TEntradaRegistro{"TF_eDocImpressaoDocumentos", &CriaImpressaoDocumentos}};
  return entradas;
}

void RegistraEntradasEdoc() { RegistraEntradas(EntradasEdoc()); }

extern "C" void RecvEntradasEdoc() {}
