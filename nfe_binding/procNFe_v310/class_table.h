#pragma once
// The older NF-e layouts list their classes once, in a table of rows C(KIND, ...), and
// the macros below expand that table into the layer's declarations. Layout 2.00 differs
// from 3.10 only here and there, so its table names the 3.10 member lists wherever a class
// is the same and its own lists where it differs.
//
// Rows:
//   C(ELEMENT, Stem, MEMBERS)                  element class TXMLStem
//   C(LIST, ListStem, ItemStem)                list of TXMLItemStem items
//   C(TEXT_LIST, ListStem)                     list of plain text items
//   C(COLLECTION, Stem, item, ItemStem, MEMBERS)  element that is the list of its items
//   C(TEXT_COLLECTION, Stem, item, MEMBERS)    element that is a list of text items
//
//   LAYOUT_CLASSES(NFE_CLASS_DECLARE)     ahead of everything: every stem
//   LAYOUT_CLASSES(NFE_CLASS_INTERFACE)   header: interfaces and classes
//   LAYOUT_CLASSES(NFE_CLASS_DEFINE)      one source file: the registrations
#include "platform/xml/binding.h"

#define NFE_CLASS_DECLARE(kind, Stem, ...) RECV_XML_DECLARE(Stem)

#define NFE_CLASS_INTERFACE(kind, ...) NFE_CLASS_INTERFACE_##kind(__VA_ARGS__)
#define NFE_CLASS_INTERFACE_ELEMENT(Stem, MEMBERS) RECV_XML_ELEMENT(Stem, MEMBERS)
#define NFE_CLASS_INTERFACE_LIST(ListStem, ItemStem) RECV_XML_LIST(ListStem, ItemStem)
#define NFE_CLASS_INTERFACE_TEXT_LIST(ListStem) RECV_XML_TEXT_LIST(ListStem)
#define NFE_CLASS_INTERFACE_COLLECTION(Stem, item, ItemStem, MEMBERS) \
  RECV_XML_COLLECTION(Stem, item, ItemStem, MEMBERS)
#define NFE_CLASS_INTERFACE_TEXT_COLLECTION(Stem, item, MEMBERS) \
  RECV_XML_TEXT_COLLECTION(Stem, item, MEMBERS)

#define NFE_CLASS_DEFINE(kind, ...) NFE_CLASS_DEFINE_##kind(__VA_ARGS__)
#define NFE_CLASS_DEFINE_ELEMENT(Stem, MEMBERS) RECV_XML_DEFINE_ELEMENT(Stem, MEMBERS)
#define NFE_CLASS_DEFINE_LIST(...)
#define NFE_CLASS_DEFINE_TEXT_LIST(...)
#define NFE_CLASS_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS) \
  RECV_XML_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS)
#define NFE_CLASS_DEFINE_TEXT_COLLECTION(Stem, item, MEMBERS) \
  RECV_XML_DEFINE_TEXT_COLLECTION(Stem, MEMBERS)
