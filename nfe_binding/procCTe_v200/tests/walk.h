#pragma once
// The walk of every class of layout 2.00 (walker.h).
#include "nfe_binding/procCTe_v200/procCTe_v200.h"
#include "nfe_binding/procCTe_v200/tests/walker.h"

namespace procCTe_v200::walk {

using cte_walk::TWalk;

CTE200_ELEMENTS(CTE_WALK_DECLARE)
CTE_WALK_COLLECTIONS
CTE200_ELEMENTS(CTE_WALK_DEFINE)

}  // namespace procCTe_v200::walk
