#pragma once
// Typed access to a processed CT-e document (cteProc) of layout 1.04: a set of types of its
// own beside layout 2.00's, in the same namespace of the document.
#include "nfe_binding/class_table.h"
#include "nfe_binding/procCTe_v104/members.h"

namespace procCTe_v104 {

inline constexpr const char* kCTeNamespace = "http://www.portalfiscal.inf.br/cte";

CTE104_CLASSES(BINDING_CLASS_DECLARE)
CTE104_CLASSES(BINDING_CLASS_INTERFACE)

// The document element as the bound cteProc of this layout; "Interface not supported" for
// a root of another name or namespace.
IXMLCteProc* GetCteProc(IXMLDocument* Doc);

}  // namespace procCTe_v104
