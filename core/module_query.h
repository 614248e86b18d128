#pragma once
// The module's one database as the global routines reach it: each routine creates, runs
// and frees its own query on "Data_Base".
#include <memory>
#include <string>

#include "platform/db/query.h"

inline constexpr const char* NomeBaseDados = "Data_Base";

// A query on "Data_Base" holding SQL, not yet opened.
std::unique_ptr<TQuery> NovaConsulta(const std::string& SQL);
