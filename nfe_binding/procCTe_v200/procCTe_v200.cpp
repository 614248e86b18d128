/*
 * Generates the layout 2.00 classes from their table and binds a document's root to them.
 */
#include "nfe_binding/procCTe_v200/procCTe_v200.h"

namespace procCTe_v200 {

CTE200_CLASSES(BINDING_CLASS_DEFINE)

IXMLCteProc* GetCteProc(IXMLDocument* Doc) {
  return XMLIntfCast<IXMLCteProc>(Doc->GetDocBinding("cteProc", &NewXMLNode<TXMLCteProc>, kCTeNamespace));
}

}  // namespace procCTe_v200
