#pragma once
// Typed access to a processed CT-e document (cteProc) of layout 2.00. Documents of layout
// 3.00 share its namespace and are read through it as well: what 3.00 renames or adds is
// reached through the node operations (ChildNodes()->FindNode).
#include "nfe_binding/procCTe_v200/members.h"
#include "platform/xml/binding.h"

namespace procCTe_v200 {

inline constexpr const char* kCTeNamespace = "http://www.portalfiscal.inf.br/cte";

CTE200_ELEMENTS(CTE_DECLARE_STEM)
CTE200_LISTS(CTE_DECLARE_STEM)
RECV_XML_DECLARE(DocAnt)
RECV_XML_DECLARE(TransformsType)
RECV_XML_DECLARE(TransformType)

CTE200_ELEMENTS(RECV_XML_ELEMENT)
CTE200_LISTS(RECV_XML_LIST)
// Elements that hold nothing but their repeating child are their own lists.
RECV_XML_COLLECTION(DocAnt, emiDocAnt, EmiDocAnt, RECV_XML_NO_MEMBERS)
RECV_XML_COLLECTION(TransformsType, Transform, TransformType, RECV_XML_NO_MEMBERS)
RECV_XML_TEXT_COLLECTION(TransformType, XPath, CTE_ALGORITHM)

// The document element as the bound cteProc of this layout; "Interface not supported" for
// a root of another name or namespace.
IXMLCteProc* GetCteProc(IXMLDocument* Doc);

}  // namespace procCTe_v200
