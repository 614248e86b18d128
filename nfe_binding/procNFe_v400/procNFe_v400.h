#pragma once
// Typed access to a processed NF-e document (nfeProc) of layout 4.00.
#include "nfe_binding/procNFe_v400/classes.h"

namespace procNFe_v400 {

// The document element as the bound nfeProc; "Interface not supported" for any other root.
IXMLTNfeProc* GetNfeProc(IXMLDocument* Doc);

}  // namespace procNFe_v400
