#include "nfe_binding/procNFe_v200/procNFe_v200.h"

namespace procNFe_v200 {

NFE200_CLASSES(BINDING_CLASS_DEFINE)

IXMLTNfeProc* GetNfeProc(IXMLDocument* Doc) {
  return XMLIntfCast<IXMLTNfeProc>(Doc->GetDocBinding("nfeProc", &NewXMLNode<TXMLTNfeProc>, kNFeNamespace));
}

}  // namespace procNFe_v200
