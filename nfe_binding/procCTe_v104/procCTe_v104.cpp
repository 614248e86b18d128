/*
 * Registers the layout 1.04 classes and binds a document's cteProc root to them.
 */
#include "nfe_binding/procCTe_v104/procCTe_v104.h"

namespace procCTe_v104 {

CTE104_CLASSES(BINDING_CLASS_DEFINE)

IXMLCteProc* GetCteProc(IXMLDocument* Doc) {
  return XMLIntfCast<IXMLCteProc>(Doc->GetDocBinding("cteProc", &NewXMLNode<TXMLCteProc>, kCTeNamespace));
}

}  // namespace procCTe_v104
