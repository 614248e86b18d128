#pragma once
// A small service of the tests: one record type of every member kind, with an element
// class, an enumeration, arrays of records, strings and enumeration values, a recursive
// record, and an interface with two operations.
#include "platform/soap/contract_tables.h"
#include "platform/soap/registry.h"
#include "platform/soap/remotable.h"

inline constexpr const char* kSampleServiceNs = "urn:exemplo:servico";
inline constexpr const char* kSampleTypesNs = "urn:exemplo:tipos";
inline constexpr const char* kSampleItemsNs = "urn:exemplo:itens";
inline constexpr const char* kSampleArraysNs = "urn:exemplo:arrays";

struct TSampleService {
  TTypeUnit Unit;
  TInvokableClassRegistry Interfaces;
  TRemotableTypeRegistry Types;

  TSampleService();
  const TInterfaceInfo& Intf() const { return Unit.Interface("IExemplo"); }
  std::unique_ptr<TRemotable> New(std::string_view cls) const { return Unit.Class(cls).Create(); }
};
