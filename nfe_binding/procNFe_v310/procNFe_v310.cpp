/*
 * Opens a document as nfeProc in the NF-e namespace and defines the listed binding classes.
 */
#include "nfe_binding/procNFe_v310/procNFe_v310.h"

namespace procNFe_v310 {

NFE310_CLASSES(BINDING_CLASS_DEFINE)

IXMLTNfeProc* GetNfeProc(IXMLDocument* Doc) {
  return XMLIntfCast<IXMLTNfeProc>(Doc->GetDocBinding("nfeProc", &NewXMLNode<TXMLTNfeProc>, kNFeNamespace));
}

}  // namespace procNFe_v310
