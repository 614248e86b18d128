#pragma once
// The checks a supplier's NF-e or CT-e passes before the import reads it into the form, so
// that nothing absurd reaches the note and no database text reaches the clerk: the file's
// size (before it is parsed), the root element, the access key, the items, every decimal
// and date as the layout writes them. Each refusal is an Exception whose Portuguese text
// names the element and quotes the value as the document writes it.
#include "platform/base/datetime.h"

#include <cstddef>
#include <functional>
#include <string>

class IXMLNode;

// The setting that caps a document's size in megabytes (default 20).
inline constexpr const char* VariavelTamanhoMaximoXml = "RECV_XML_IMPORT_MAX_MB";
// The cap in bytes from the setting.
std::size_t TamanhoMaximoDocumento();
// An empty file, or one larger than the cap: refused before parsing.
void VerificaTamanhoDocumento(const std::string& Bytes);

// An NF-e (`Cte` false: nfeProc or NFe, any layout) or a CT-e (cteProc or CTe) whose root
// is `Raiz`; `Hoje` bounds its dates (2000-01-01 to a year after it).
void VerificaDocumentoFiscal(IXMLNode* Raiz, bool Cte, TDateTime Hoje);

// A read of the bound document whose root is `Raiz` (`Cte`: a CT-e): the binding's own errors
// (a root in another namespace, an element without a single text) become an EDetailedError in
// Portuguese naming the document and the element, the binding's text under "Detalhes".
void LeDocumentoLigado(IXMLNode* Raiz, bool Cte, const std::function<void()>& Leitura);

// The most items an NF-e holds.
inline constexpr int MaximoItensNFe = 990;
