#pragma once
// The declaration tables of the fleet-tracking partner's SOAP service SiviraFullWebService
// (unit WSIntegracaoRavex): its data classes with their XML names, its array types and the
// operations of its SOAP and HTTP interfaces. Every type lives in the service's one
// namespace, the key kRavexNamespaceKey (a setting, WSIntegracaoRavex.h).
#include "platform/soap/contract_tables.h"
#include "platform/soap/type_info.h"

#include <span>
#include <string_view>

inline constexpr std::string_view kRavexNamespaceKey = "ravex";

std::span<const TContractArray> RavexArrays();
std::span<const TContractClass> RavexClasses();
std::span<const TMethodDecl> RavexSoapMethods();
// The same eleven operations for HTTP GET and HTTP POST, every parameter text.
std::span<const TMethodDecl> RavexHttpMethods();
