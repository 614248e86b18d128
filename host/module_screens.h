#pragma once
// The screens a module offers, read from its library file without loading it (no module
// code runs): the exported functions named Ex_... and executa_..., and the probes of a
// module's test build that open a screen over the demo rows.
#include <filesystem>
#include <string>
#include <vector>

#include <array>
#include <string_view>

// The probes that serve the tests (modules/common/sonda.h) open no screen; every other
// RecvSonda_ export of a test build opens one over the demo rows.
inline constexpr std::array<std::string_view, 10> SondasDeTeste{
    "RecvSonda_DefineDriver",      "RecvSonda_DefineRelogio",       "RecvSonda_ExibeFormulario",
    "RecvSonda_FormularioVisivel", "RecvSonda_FormularioExiste",    "RecvSonda_Estado",
    "RecvSonda_Parametros",        "RecvSonda_InterfaceRegistrada", "RecvSonda_NamespaceTipo",
    "RecvSonda_EntradaRegistrada"};

// Sorted by name. Throws std::runtime_error when the file is not a 64-bit ELF library.
std::vector<std::string> TelasDoModulo(const std::filesystem::path& Biblioteca);
