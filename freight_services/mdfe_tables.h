#pragma once
// The declaration tables of the freight platform's MDF-e service (unit WSMDFe) beside the
// shared ones of fiscal_common_contracts.h: its own data contracts, enumerations, array
// types, wrappers and the operations of IMDFe.
#include "freight_services/fiscal_common_contracts.h"

std::span<const TContractEnum> MDFeEnums();
std::span<const TContractArray> MDFeArrays();
std::span<const TRetornoDecl> MDFeResults();
std::span<const TPaginacaoDecl> MDFePages();
std::span<const TContractClass> MDFeDocumentTypes();
std::span<const TMethodDecl> MDFeMethods();
std::span<const TWcfParamInfo> MDFeParamInfos();
