#pragma once
// Word-processor models filled with a row's values: a .docx or .odt file whose tags
// "<<FIELD>>" (the field's name in upper case between double angle brackets, written in any
// case) are replaced by the values, in the body, the headers and the footers. A tag may be
// split across the runs (.docx) or spans (.odt) of one paragraph. Replaced text is not
// searched again, so a value holding a tag stays as it is.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace office {

enum class TDocumentKind { None, Docx, Odt };

// What a model may hold: each text part unpacks to at most kTamanhoMaximoParte bytes and, past
// kTamanhoLivreDeRazao, to at most kRazaoMaximaCompressao times its packed size; it nests at
// most kNiveisMaximos elements (the XML layers' rule). A model beyond any of them is refused.
inline constexpr unsigned long long kTamanhoMaximoParte = 64ull * 1024 * 1024;
inline constexpr unsigned long long kTamanhoLivreDeRazao = 1024ull * 1024;
inline constexpr unsigned long long kRazaoMaximaCompressao = 100;
inline constexpr int kNiveisMaximos = 256;
// And as a whole: at most kPartesMaximas parts, unpacking to at most kTamanhoMaximoModelo bytes
// in all (a model of many parts each under the part's caps would still take hours and
// gigabytes). The merged parts are written to disk as they are made, so a merge holds one part
// at a time.
inline constexpr long long kPartesMaximas = 1000;
inline constexpr unsigned long long kTamanhoMaximoModelo = 256ull * 1024 * 1024;

// By content: a zip with word/document.xml is a .docx, one with content.xml an .odt; anything
// else (a binary .doc, a damaged file) is None.
TDocumentKind DocumentKind(const std::filesystem::path& file);

// The tag of a field: "<<" + the name in upper case + ">>".
std::string MergeTag(const std::string& field);

// Writes `output` as `model` with every field's tag replaced by its value (field, value pairs
// in order). EOfficeError when the model is not a .docx or .odt, is beyond the limits above,
// or `output` cannot be written;
// `output` is then not left half written.
void MergeDocument(const std::filesystem::path& model, const std::filesystem::path& output,
                   const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace office
