#pragma once
// Reads every member of a bound CT-e 1.04 document (nfe_binding/tests/walk_table.h).
#include "nfe_binding/procCTe_v104/procCTe_v104.h"
#include "nfe_binding/tests/walk_table.h"

namespace procCTe_v104::walk {

using binding_walk::TWalk;

CTE104_CLASSES(BINDING_WALK_DECLARE)
CTE104_CLASSES(BINDING_WALK_DEFINE)

}  // namespace procCTe_v104::walk
