#pragma once
// The screens a module offers, read from its library file without loading it (no module
// code runs): the exported functions named Ex_..., and the example screen of a module's
// test build.
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* TelaExemploSonda = "RecvSonda_FormulariosExemplo";

// Sorted by name. Throws std::runtime_error when the file is not a 64-bit ELF library.
std::vector<std::string> TelasDoModulo(const std::filesystem::path& Biblioteca);
