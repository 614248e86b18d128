#pragma once
// The walk of every class of layout 1.04 (procCTe_v200/tests/walker.h).
#include "nfe_binding/procCTe_v104/procCTe_v104.h"
#include "nfe_binding/procCTe_v200/tests/walker.h"

namespace procCTe_v104::walk {

using cte_walk::TWalk;

CTE104_ELEMENTS(CTE_WALK_DECLARE)
CTE_WALK_COLLECTIONS
CTE104_ELEMENTS(CTE_WALK_DEFINE)

}  // namespace procCTe_v104::walk
