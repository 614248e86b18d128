#pragma once
// The declaration tables of the freight platform's cargo service (unit WSCargas): its
// enumerations, array types, data-contract class pairs and the operations of ICargas.
// Namespaces are given as CLR namespace paths of the WCF data-contract base; two keys stand
// for other URIs (see ws_cargas.cpp).
#include "platform/soap/contract_tables.h"
#include "platform/soap/type_info.h"
#include "platform/soap/wcf_service.h"

#include <span>
#include <string_view>

// XML flags of the members, as the contract rows use them.
inline constexpr int kOptionalNillable = xfOptional | xfNillable;
inline constexpr int kOptional = xfOptional;
inline constexpr int kNillable = xfNillable;  // required members of the booking types
inline constexpr int kRequired = 0;

// The serialization-arrays namespace of arrays of primitive values.
inline constexpr std::string_view kCargasArraysKey = "#arrays";
// Stands for the outside firm's segment of one namespace path (a setting).
inline constexpr std::string_view kCargasFirmPlaceholder = "{firm}";

std::span<const TContractEnum> CargasEnums();
std::span<const TContractArray> CargasArrays();
std::span<const TContractClass> CargasVehicleTypes();
std::span<const TContractClass> CargasResultTypes();
std::span<const TContractClass> CargasLoadTypes();
std::span<const TContractClass> CargasInvoiceTypes();
std::span<const TContractClass> CargasCTeTypes();
std::span<const TContractClass> CargasProtocolTypes();
std::span<const TContractClass> CargasOrderTypes();
std::span<const TContractClass> CargasLoadIntegrationTypes();
std::span<const TContractClass> CargasOperationTypes();
std::span<const TMethodDecl> CargasMethods();
std::span<const TWcfParamInfo> CargasParamInfos();
