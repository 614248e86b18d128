/*
 * Expands the member lists of the test binding into its element and collection definitions, and
 * binds a document's root to the order type.
 */
#include "platform/xml/tests/order_binding.h"

namespace order_binding {

RECV_XML_DEFINE_ELEMENT(Order, ORDER_MEMBERS)
RECV_XML_DEFINE_ELEMENT(Customer, CUSTOMER_MEMBERS)
RECV_XML_DEFINE_ELEMENT(Line, LINE_MEMBERS)
RECV_XML_DEFINE_ELEMENT(Stamp, STAMP_MEMBERS)
RECV_XML_DEFINE_TEXT_COLLECTION(Step, STEP_MEMBERS)
RECV_XML_DEFINE_COLLECTION(Steps, step, Step, RECV_XML_NO_MEMBERS)

IXMLOrder* GetOrder(IXMLDocument* doc) {
  // The name and namespace given here are those the root is bound under.
  return XMLIntfCast<IXMLOrder>(doc->GetDocBinding("order", &NewXMLNode<TXMLOrder>, kNamespace));
}

}  // namespace order_binding
