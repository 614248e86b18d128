#pragma once
// Reads every member of a bound NF-e 3.10 document (nfe_binding/tests/walk_table.h).
#include "nfe_binding/procNFe_v310/procNFe_v310.h"
#include "nfe_binding/tests/walk_table.h"

namespace procNFe_v310::walk {

using binding_walk::TWalk;

NFE310_CLASSES(BINDING_WALK_DECLARE)
NFE310_CLASSES(BINDING_WALK_DEFINE)

}  // namespace procNFe_v310::walk
