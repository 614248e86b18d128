#pragma once
// Reversible sealing of short texts kept in the database (bank-slip homologation keys).
#include <string>

// The module's own sealing key. It is a secret of the installation: the module start reads
// it from the module's settings and hands it over here; the code carries none.
void DefineChaveCriptografia(std::string Chave);
bool ChaveCriptografiaDefinida();

// Modo 'E' seals Texto into hexadecimal text, 'D' unseals such a text. The key is Chave
// followed by the module's sealing key. Sealing starts from random bytes, so the same text
// seals differently each time; compare texts only after unsealing. An empty Texto gives an
// empty result. Raises Exception when the module's key is not set, the mode is neither 'E'
// nor 'D', or a text to unseal was not sealed with the same key or was altered.
std::string CriptografaTexto(char Modo, const std::string& Texto, const std::string& Chave);
