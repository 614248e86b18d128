#pragma once
// Reads every member of a bound NF-e 3.10 document (see walk_table.h).
#include "nfe_binding/procNFe_v310/procNFe_v310.h"
#include "nfe_binding/procNFe_v310/tests/walk_table.h"

namespace procNFe_v310::walk {

using nfe_walk::TWalk;

NFE310_CLASSES(NFE_WALK_DECLARE)
NFE310_CLASSES(NFE_WALK_DEFINE)

}  // namespace procNFe_v310::walk
