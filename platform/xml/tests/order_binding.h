#pragma once
// A small binding used by the layer's tests: an order with a customer, lines and tags.
#include "platform/xml/binding.h"

namespace order_binding {

inline constexpr const char* kNamespace = "urn:test:order";
inline constexpr const char* kOtherNamespace = "urn:test:other";

RECV_XML_DECLARE(Order)
RECV_XML_DECLARE(Customer)
RECV_XML_DECLARE(Line)
RECV_XML_DECLARE(LineList)
RECV_XML_DECLARE(TagList)
RECV_XML_DECLARE(Stamp)
RECV_XML_DECLARE(Steps)
RECV_XML_DECLARE(Step)

// The member lists as laid out by hand, a few members a line.
// clang-format off
#define ORDER_MEMBERS(X)                                                                 \
  X(ATTR, id) X(LEAF, code) X(GROUP, customer, Customer) X(LIST, line, LineList, Line) \
  X(TEXT_LIST, tag, TagList) X(GROUP_NS, stamp, Stamp, kOtherNamespace) X(GROUP, steps, Steps)
#define CUSTOMER_MEMBERS(X) X(LEAF, name) X(LEAF, doc) X(GROUP, address, Customer)
#define LINE_MEMBERS(X) X(ATTR, n) X(LEAF, qty)
#define STAMP_MEMBERS(X) X(LEAF, by)
#define STEP_MEMBERS(X) X(ATTR, kind)
// clang-format on

RECV_XML_ELEMENT(Order, ORDER_MEMBERS)
RECV_XML_ELEMENT(Customer, CUSTOMER_MEMBERS)
RECV_XML_ELEMENT(Line, LINE_MEMBERS)
RECV_XML_ELEMENT(Stamp, STAMP_MEMBERS)
RECV_XML_LIST(LineList, Line)
RECV_XML_TEXT_LIST(TagList)
RECV_XML_TEXT_COLLECTION(Step, path, STEP_MEMBERS)
RECV_XML_COLLECTION(Steps, step, Step, RECV_XML_NO_MEMBERS)

IXMLOrder* GetOrder(IXMLDocument* doc);

}  // namespace order_binding
