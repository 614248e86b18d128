#pragma once
// Reads every member of a bound CT-e 2.00 document (nfe_binding/tests/walk_table.h).
#include "nfe_binding/procCTe_v200/procCTe_v200.h"
#include "nfe_binding/tests/walk_table.h"

namespace procCTe_v200::walk {

using binding_walk::TWalk;

CTE200_CLASSES(BINDING_WALK_DECLARE)
CTE200_CLASSES(BINDING_WALK_DEFINE)

}  // namespace procCTe_v200::walk
