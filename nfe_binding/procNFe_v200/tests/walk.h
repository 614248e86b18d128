#pragma once
// Reads every member of a bound NF-e 2.00 document (see the 3.10 walk_table.h).
#include "nfe_binding/procNFe_v200/procNFe_v200.h"
#include "nfe_binding/procNFe_v310/tests/walk_table.h"

namespace procNFe_v200::walk {

using nfe_walk::TWalk;

NFE200_CLASSES(NFE_WALK_DECLARE)
NFE200_CLASSES(NFE_WALK_DEFINE)

}  // namespace procNFe_v200::walk
