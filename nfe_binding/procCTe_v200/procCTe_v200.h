#pragma once
// Typed access to a processed CT-e document (cteProc) of layout 2.00. Documents of layout
// 3.00 share its namespace and are read through it as well: what 3.00 renames or adds is
// reached through the node operations (ChildNodes()->FindNode).
#include "nfe_binding/class_table.h"
#include "nfe_binding/procCTe_v200/members.h"

namespace procCTe_v200 {

inline constexpr const char* kCTeNamespace = "http://www.portalfiscal.inf.br/cte";

CTE200_CLASSES(BINDING_CLASS_DECLARE)
CTE200_CLASSES(BINDING_CLASS_INTERFACE)

// The document element as the bound cteProc of this layout; "Interface not supported" for
// a root of another name or namespace.
IXMLCteProc* GetCteProc(IXMLDocument* Doc);

}  // namespace procCTe_v200
