#include "platform/os/errors.h"

#include <cerrno>
#include <utility>

namespace os {

std::string DescricaoErro(int code) {
  static const std::pair<int, const char*> textos[] = {
      {ENOENT, "arquivo ou pasta inexistente"},
      {EACCES, "permissão negada"},
      {EPERM, "operação não permitida"},
      {EEXIST, "já existe"},
      {ENOTDIR, "não é uma pasta"},
      {EISDIR, "é uma pasta"},
      {ENOSPC, "sem espaço no disco"},
      {EDQUOT, "cota de disco esgotada"},
      {EROFS, "o disco é somente leitura"},
      {EBUSY, "em uso"},
      {ETXTBSY, "em uso"},
      {ENOMEM, "memória insuficiente"},
      {EMFILE, "arquivos abertos demais"},
      {ENFILE, "arquivos abertos demais"},
      {ENAMETOOLONG, "nome longo demais"},
      {ENOEXEC, "não é um programa executável"},
      {EIO, "erro de leitura ou gravação no disco"},
      {EINVAL, "argumento inválido"},
      {EXDEV, "pastas em discos diferentes"},
      {ENOTEMPTY, "a pasta não está vazia"},
      {ELOOP, "ligações simbólicas demais"},
  };
  for (const auto& [codigo, texto] : textos)
    if (codigo == code) return texto;
  return "erro " + std::to_string(code) + " do sistema";
}

}  // namespace os
