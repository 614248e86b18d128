#pragma once
// Statements the item screens run at once on the module's database, outside the datasets.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"

// Runs `sql` with its values bound, inside the caller's open transaction or, with none open,
// committed on its own (rolled back when it fails).
void ExecutaImediato(const std::string& sql, const std::vector<std::pair<const char*, Variant>>& parametros);
