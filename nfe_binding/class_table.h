#pragma once
// Every document layout lists its classes once, in a table of rows C(KIND, ...), and the
// macros below expand that table into the layer's declarations (and, in tests/walk_table.h,
// into a walk over every member). Layouts that share classes share member lists: a table
// names another layout's member list wherever a class is the same.
//
// Rows:
//   C(ELEMENT, Stem, MEMBERS)                  element class TXMLStem
//   C(LIST, ListStem, ItemStem)                list of TXMLItemStem items
//   C(TEXT_LIST, ListStem)                     list of plain text items
//   C(COLLECTION, Stem, item, ItemStem, MEMBERS)  element that is the list of its items
//   C(TEXT_COLLECTION, Stem, item, MEMBERS)    element that is a list of text items
//
// Inside the layout's namespace:
//   LAYOUT_CLASSES(BINDING_CLASS_DECLARE)     ahead of everything: every stem
//   LAYOUT_CLASSES(BINDING_CLASS_INTERFACE)   header: interfaces and classes
//   LAYOUT_CLASSES(BINDING_CLASS_DEFINE)      one source file: the registrations
#include "platform/xml/binding.h"

#define BINDING_CLASS_DECLARE(kind, Stem, ...) RECV_XML_DECLARE(Stem)

#define BINDING_CLASS_INTERFACE(kind, ...) BINDING_CLASS_INTERFACE_##kind(__VA_ARGS__)
#define BINDING_CLASS_INTERFACE_ELEMENT(Stem, MEMBERS) RECV_XML_ELEMENT(Stem, MEMBERS)
#define BINDING_CLASS_INTERFACE_LIST(ListStem, ItemStem) RECV_XML_LIST(ListStem, ItemStem)
#define BINDING_CLASS_INTERFACE_TEXT_LIST(ListStem) RECV_XML_TEXT_LIST(ListStem)
#define BINDING_CLASS_INTERFACE_COLLECTION(Stem, item, ItemStem, MEMBERS) \
  RECV_XML_COLLECTION(Stem, item, ItemStem, MEMBERS)
#define BINDING_CLASS_INTERFACE_TEXT_COLLECTION(Stem, item, MEMBERS) RECV_XML_TEXT_COLLECTION(Stem, item, MEMBERS)

#define BINDING_CLASS_DEFINE(kind, ...) BINDING_CLASS_DEFINE_##kind(__VA_ARGS__)
#define BINDING_CLASS_DEFINE_ELEMENT(Stem, MEMBERS) RECV_XML_DEFINE_ELEMENT(Stem, MEMBERS)
#define BINDING_CLASS_DEFINE_LIST(...)
#define BINDING_CLASS_DEFINE_TEXT_LIST(...)
#define BINDING_CLASS_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS) \
  RECV_XML_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS)
#define BINDING_CLASS_DEFINE_TEXT_COLLECTION(Stem, item, MEMBERS) RECV_XML_DEFINE_TEXT_COLLECTION(Stem, MEMBERS)
