#pragma once
// A PDF the document server hands out by address, fetched into a file of the manager's.
#include <string>

// Only http and https addresses are fetched; a failed answer or write raises.
void BaixaPdf(const std::string& endereco, const std::string& arquivo, long tempoMs);
