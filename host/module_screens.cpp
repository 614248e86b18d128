#include "host/module_screens.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

template <class T>
std::vector<T> Le(std::ifstream& arquivo, std::uint64_t posicao, std::uint64_t quantos) {
  std::vector<T> itens(quantos);
  arquivo.seekg(static_cast<std::streamoff>(posicao));
  arquivo.read(reinterpret_cast<char*>(itens.data()), static_cast<std::streamsize>(quantos * sizeof(T)));
  if (!arquivo) throw std::runtime_error("arquivo truncado");
  return itens;
}

}  // namespace

std::vector<std::string> TelasDoModulo(const std::filesystem::path& Biblioteca) {
  std::ifstream arquivo(Biblioteca, std::ios::binary);
  if (!arquivo) throw std::runtime_error("não foi possível ler " + Biblioteca.string());
  try {
    const Elf64_Ehdr cabecalho = Le<Elf64_Ehdr>(arquivo, 0, 1)[0];
    if (std::string_view(reinterpret_cast<const char*>(cabecalho.e_ident), SELFMAG) != ELFMAG ||
        cabecalho.e_ident[EI_CLASS] != ELFCLASS64 || cabecalho.e_shentsize != sizeof(Elf64_Shdr))
      throw std::runtime_error("não é uma biblioteca ELF de 64 bits");
    const auto secoes = Le<Elf64_Shdr>(arquivo, cabecalho.e_shoff, cabecalho.e_shnum);
    std::vector<std::string> telas;
    for (const Elf64_Shdr& secao : secoes) {
      if (secao.sh_type != SHT_DYNSYM || secao.sh_link >= secoes.size() || secao.sh_entsize != sizeof(Elf64_Sym))
        continue;
      const Elf64_Shdr& textos = secoes[secao.sh_link];
      const auto nomes = Le<char>(arquivo, textos.sh_offset, textos.sh_size);
      for (const Elf64_Sym& simbolo : Le<Elf64_Sym>(arquivo, secao.sh_offset, secao.sh_size / sizeof(Elf64_Sym))) {
        const unsigned ligacao = ELF64_ST_BIND(simbolo.st_info);
        if (ELF64_ST_TYPE(simbolo.st_info) != STT_FUNC || simbolo.st_shndx == SHN_UNDEF ||
            (ligacao != STB_GLOBAL && ligacao != STB_WEAK) || simbolo.st_name >= nomes.size())
          continue;
        const char* inicio = nomes.data() + simbolo.st_name;
        const std::string nome(inicio, strnlen(inicio, nomes.size() - simbolo.st_name));
        if (nome.starts_with("Ex_") || nome.starts_with("executa_") ||
            (nome.starts_with("RecvSonda_") &&
             std::find(SondasDeTeste.begin(), SondasDeTeste.end(), nome) == SondasDeTeste.end()))
          telas.push_back(nome);
      }
    }
    std::sort(telas.begin(), telas.end());
    return telas;
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(Biblioteca.string() + ": " + e.what());
  }
}
