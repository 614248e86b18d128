/*
 * Expands the class table into the layout's bound classes and binds a document's root to them.
 */
#include "nfe_binding/procNFe_v400/procNFe_v400.h"

namespace procNFe_v400 {

NFE400_CLASSES(BINDING_CLASS_DEFINE)

IXMLTNfeProc* GetNfeProc(IXMLDocument* Doc) {
  return XMLIntfCast<IXMLTNfeProc>(Doc->GetDocBinding("nfeProc", &NewXMLNode<TXMLTNfeProc>, kNFeNamespace));
}

}  // namespace procNFe_v400
