#pragma once
// The declaration tables of the freight platform's NF-e service (unit WSNFe) beside the shared
// ones of fiscal_common_contracts.h: its own data contracts, enumerations, array types,
// wrappers and the operations of INFe.
#include "freight_services/fiscal_common_contracts.h"

std::span<const TContractEnum> NFeEnums();
std::span<const TContractArray> NFeArrays();
std::span<const TRetornoDecl> NFeResults();
std::span<const TPaginacaoDecl> NFePages();
std::span<const TContractClass> NFeOrderTypes();
std::span<const TContractClass> NFeDocumentTypes();
std::span<const TMethodDecl> NFeMethods();
std::span<const TWcfParamInfo> NFeParamInfos();
