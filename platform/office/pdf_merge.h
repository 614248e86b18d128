#pragma once
// Merging of PDF files: the pages of every file, file after file in list order, into one
// new document.
#include <filesystem>
#include <vector>

namespace office {

// Writes the merged document to `output`, replacing a file of that name only when the
// merge succeeded. EOfficeError when the list is empty, a file cannot be read as a PDF
// (missing, damaged beyond repair, encrypted with a password) or the output cannot be
// written.
void MergePdfFiles(const std::vector<std::filesystem::path>& files, const std::filesystem::path& output);

}  // namespace office
