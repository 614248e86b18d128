#pragma once
#include <filesystem>
#include <string_view>

// A file of a folder the clerk chose (an export): written through a fresh file renamed over
// the name, so a link planted there is replaced, never followed.
void GravaArquivoEscolhido(const std::filesystem::path& arquivo, std::string_view conteudo);
