#include "nfe_binding/procCTe_v104/procCTe_v104.h"

// Registrations of every class: the classes made for group children and list items.
namespace procCTe_v104 {

CTE104_ELEMENTS(RECV_XML_DEFINE_ELEMENT)
RECV_XML_DEFINE_COLLECTION(DocAnt, emiDocAnt, EmiDocAnt, RECV_XML_NO_MEMBERS)
RECV_XML_DEFINE_COLLECTION(TransformsType, Transform, TransformType, RECV_XML_NO_MEMBERS)
RECV_XML_DEFINE_TEXT_COLLECTION(TransformType, CTE_ALGORITHM)

IXMLCteProc* GetCteProc(IXMLDocument* Doc) {
  return XMLIntfCast<IXMLCteProc>(Doc->GetDocBinding("cteProc", &NewXMLNode<TXMLCteProc>, kCTeNamespace));
}

}  // namespace procCTe_v104
