#pragma once
// The screens a module offers, read from its library file without loading it (no module
// code runs): the exported functions named Ex_..., and the probes of a module's test build
// that open a screen over the demo rows.
#include <filesystem>
#include <string>
#include <vector>

#include <array>
#include <string_view>

inline constexpr const char* TelaExemploSonda = "RecvSonda_FormulariosExemplo";
inline constexpr std::array<std::string_view, 9> TelasSonda{
    TelaExemploSonda, "RecvSonda_Bancos", "RecvSonda_Boletos", "RecvSonda_ItemNotaEntrada",
    "RecvSonda_ItemPatrimonioDistribuicao", "RecvSonda_ModalidadePagamento", "RecvSonda_RegraNaoLocalizada", "RecvSonda_RegrasImposto", "RecvSonda_TitulosPagar"};

// Sorted by name. Throws std::runtime_error when the file is not a 64-bit ELF library.
std::vector<std::string> TelasDoModulo(const std::filesystem::path& Biblioteca);
