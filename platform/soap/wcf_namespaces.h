#pragma once
// The namespaces of services that follow the WCF conventions: the default service
// namespace, data-contract namespaces (the base followed by the contract's CLR namespace),
// arrays of primitive values and the message namespace.
#include <string>
#include <string_view>

inline constexpr std::string_view kWcfDefaultNamespace = "http://tempuri.org/";
inline constexpr std::string_view kWcfDataContractBase = "http://schemas.datacontract.org/2004/07/";
inline constexpr std::string_view kWcfArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr std::string_view kWcfMessageNamespace = "http://schemas.microsoft.com/Message";

inline std::string WcfDataContractNamespace(std::string_view clrNamespace) {
  return std::string(kWcfDataContractBase) + std::string(clrNamespace);
}
