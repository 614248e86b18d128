#pragma once
// The declaration tables of the freight platform's CT-e service (unit WSCTe) beside the shared
// ones of fiscal_common_contracts.h: its own data contracts, enumerations, array types,
// wrappers and the operations of ICTe.
#include "freight_services/fiscal_common_contracts.h"

std::span<const TContractEnum> CTeEnums();
std::span<const TContractArray> CTeArrays();
std::span<const TRetornoDecl> CTeResults();
std::span<const TPaginacaoDecl> CTePages();
std::span<const TContractClass> CTeDocumentTypes();
std::span<const TContractClass> CTeReferenceTypes();
std::span<const TContractClass> CTeBillingTypes();
std::span<const TContractClass> CTeRecordTypes();
std::span<const TContractClass> CTeModalTypes();
std::span<const TMethodDecl> CTeMethods();
std::span<const TWcfParamInfo> CTeParamInfos();
