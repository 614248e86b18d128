#pragma once
// What the freight platform's fiscal service units (WSNFe, WSCTe, WSMDFe) have in common:
// the data contracts, enumerations and array types that two or three of them declare alike,
// the generic result and page wrappers, and the registration every unit runs at load.
//
// Each unit declares its own classes of the shared contracts and registers them in its own
// right. Most bear the same names in every unit; the few that do not (the two company
// contracts, Protocolos, CentroResultado, Motorista, and the enumeration UnidadeMedida in the
// CT-e unit) are written in the shared rows as a key in braces that each unit maps to its
// own names (TFiscalClassName).
#include "platform/soap/contract_tables.h"
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"
#include "platform/soap/wcf_service.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// XML flags of the members as the rows use them: optional, or optional and nillable.
inline constexpr int kOpt = xfOptional;
inline constexpr int kOptNil = xfOptional | xfNillable;

// Namespace keys of the rows: a CLR namespace path under the WCF data-contract base, or one of
// these two.
inline constexpr std::string_view kFiscalArraysKey = "#arrays";    // arrays of primitive values
inline constexpr std::string_view kFiscalMessageKey = "#message";  // StreamBody
// The namespace of the result and page wrappers.
inline constexpr std::string_view kFiscalResultNamespace = "ZIZ.WebService";

// StreamBody, the bytes of a file sent whole as one element, is the runtime's byte array; the
// units register it under the name StreamBody in the message namespace.
inline constexpr std::string_view kStreamBody = "TByteDynArray";

enum TFiscalUnit : unsigned { fuNFe = 1, fuCTe = 2, fuMDFe = 4 };

// Rows of the shared tables, each with the units that declare it.
struct TFiscalEnum {
  unsigned Units;
  TContractEnum Row;
};
struct TFiscalArray {
  unsigned Units;
  TContractArray Row;
};
struct TFiscalClass {
  unsigned Units;
  TContractClass Row;
};

// RetornoOf<T>: CodigoMensagem, DataRetorno, Mensagem, Objeto (the payload), Status. The
// element class bears the XML name. PayloadFlags: kOptNil for text, objects and arrays, kOpt
// for integers, Booleans and enumerations; ItemName for an array payload.
struct TRetornoDecl {
  std::string_view TypeClass;
  std::string_view XmlName;
  std::string_view Payload;
  int PayloadFlags;
  std::string_view ItemName = {};
};

// PaginacaoOf<T>: Itens (one page of T) and NumeroTotalDeRegistro (the query's total).
struct TPaginacaoDecl {
  std::string_view TypeClass;
  std::string_view XmlName;
  std::string_view ItemsArray;
  std::string_view ItemName;
};

// A unit's names for a key of the shared rows ("{EmpresaPessoas}").
struct TFiscalClassName {
  std::string_view Key;
  std::string_view TypeClass;     // or the enumeration's name
  std::string_view ElementClass;  // empty for an enumeration
};

std::span<const TFiscalEnum> FiscalSharedEnums();
std::span<const TFiscalArray> FiscalSharedArrays();
std::span<const TFiscalClass> FiscalSharedClasses();
std::span<const TRetornoDecl> FiscalSharedResults();

// The declaration tables of one unit: the shared rows it declares, with its own names put in
// for the keys, followed by the rows added. Keeps the rows it builds for as long as it lives.
class TFiscalTables {
public:
  TFiscalTables(TFiscalUnit unit, std::span<const TFiscalClassName> names);
  TFiscalTables(TFiscalTables&&) = default;  // the rows built stay where they are
  TFiscalTables& operator=(TFiscalTables&&) = delete;

  void AddEnums(std::span<const TContractEnum> rows);
  void AddArrays(std::span<const TContractArray> rows);
  void AddClasses(std::span<const TContractClass> rows);
  void AddResults(std::span<const TRetornoDecl> rows);
  void AddPages(std::span<const TPaginacaoDecl> rows);

  TContractTables Tables() const { return {enums_, arrays_, classes_}; }

private:
  std::string_view Resolve(std::string_view name, bool element) const;
  std::span<const TMemberDecl> Keep(std::vector<TMemberDecl> members);

  std::span<const TFiscalClassName> names_;
  std::vector<TContractEnum> enums_;
  std::vector<TContractArray> arrays_;
  std::vector<TContractClass> classes_;
  std::deque<std::vector<TMemberDecl>> members_;
};

// The URI of a namespace key.
std::string FiscalNamespace(std::string_view key);

// Registers a platform service the way the three fiscal units do: the WCF interface (results in
// ZIZ.WebService), then the types of the tables and StreamBody.
void RegisterFiscalService(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types, const TTypeUnit& unit,
                           const TInterfaceInfo& intf, std::span<const TWcfParamInfo> params,
                           const TContractTables& tables);
