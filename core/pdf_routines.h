#pragma once
// PDF merging for the slips and document prints, and the check of the libraries it needs.
#include <string>

class TStringList;

// Merges the listed PDF files, in list order, into the user's private temporary folder + NomeSaida
// and returns that full path. A failure of the merge (no file, a file that is not a PDF,
// an output that cannot be written) raises.
std::string MesclaPDF(const TStringList& Arquivos, const std::string& NomeSaida);

// True when the shared library can be loaded; it is loaded and freed at once.
bool DllDisponivel(const std::string& Arquivo);

// The merge library ships with the system, so there is nothing to copy or register: this
// checks that it loads. Loaded, with Avisa, it confirms "DLL <name> registrada com
// sucesso!"; not loaded, it shows the error box "Atenção não foi possível registrar a DLL
// <name>" with the loader's reason on the next line, and does not raise.
void InstalaDllPDF(bool Avisa);
// The same for the named library.
void InstalaDllPDF(bool Avisa, const std::string& Biblioteca);

// The merge library's name as the loader knows it.
const char* BibliotecaMesclaPDF();
