#pragma once
// Reads every member of a bound NF-e 2.00 document (nfe_binding/tests/walk_table.h).
#include "nfe_binding/procNFe_v200/procNFe_v200.h"
#include "nfe_binding/tests/walk_table.h"

namespace procNFe_v200::walk {

using binding_walk::TWalk;

NFE200_CLASSES(BINDING_WALK_DECLARE)
NFE200_CLASSES(BINDING_WALK_DEFINE)

}  // namespace procNFe_v200::walk
