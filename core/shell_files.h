#pragma once
// Handing a file to the desktop: opened in the user's application for its type, or printed
// on the default printer.
#include <string>

// When the file exists, opens it with the desktop's "open" and answers True; False, without
// action, when it does not exist.
bool AbreArquivo(const std::string& Arquivo);

// When the file exists, sends it to the default printer and answers True; False, without
// action, when it does not exist.
bool ImprimeArquivo(const std::string& Arquivo);
