#pragma once
// Typed access to a processed NF-e document (nfeProc) of layout 3.10.
//
// The import reads these documents with doNodeAutoCreate | doNodeCreateOnWrite: an absent
// element or attribute reads as empty text (an absent group as a group whose members read
// as empty) and the document gains nothing by being read; only a write adds what it needs.
#include "nfe_binding/procNFe_v310/classes.h"

namespace procNFe_v310 {

// The document element as the bound nfeProc, whatever its versao says; "Interface not
// supported" for any other root. A document without a root gets an empty nfeProc.
IXMLTNfeProc* GetNfeProc(IXMLDocument* Doc);

}  // namespace procNFe_v310
