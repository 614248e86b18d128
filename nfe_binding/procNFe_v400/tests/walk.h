#pragma once
// Reads every member of a bound NF-e 4.00 document (nfe_binding/tests/walk_table.h).
#include "nfe_binding/procNFe_v400/procNFe_v400.h"
#include "nfe_binding/tests/walk_table.h"

namespace procNFe_v400::walk {

using binding_walk::TWalk;

NFE400_CLASSES(BINDING_WALK_DECLARE)
NFE400_CLASSES(BINDING_WALK_DEFINE)

}  // namespace procNFe_v400::walk
