#pragma once
// General text routines of the module. Text is UTF-8; lengths and positions count
// characters, and "blanks" are the characters up to ' ' that Trim removes.
#include <string>
#include <vector>

// Right-aligns Texto in a field of Tamanho characters: as many blanks as Tamanho exceeds the
// length of the untrimmed Texto, then Texto trimmed. Never cuts.
std::string CompletaEsquerda(const std::string& Texto, int Tamanho);

// The lines of Texto, each trimmed and followed by one blank, the whole trimmed.
std::string JuntaLinhas(const std::string& Texto);

// Plain letters for the accented Latin-1 ones and a few signs; some signs become blanks.
std::string RemoveAcentos(const std::string& Texto);

// Every occurrence of Procura, left to right, case-sensitive, inserted text not rescanned.
std::string SubstituiTexto(const std::string& Texto, const std::string& Procura, const std::string& Substituto);

std::string TrocaCaractere(const std::string& Texto, char32_t De, char32_t Para);

std::string ApenasDigitos(const std::string& Texto);

// Deletes Quantidade characters from the 1-based position Posicao.
std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade);

// Drops the line breaks, then splits at Delimitador. An empty text gives no items.
std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitador);

// Each character a file name cannot hold becomes "-".
std::string NomeArquivoValido(const std::string& Texto);

// "Janeiro" ... "Dezembro"; a month outside 1..12 raises Exception.
std::string NomeMes(int Mes);
