#include "platform/os/errors.h"

#include <curl/curl.h>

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

std::string DescricaoErroDownload(int code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL: return "protocolo não suportado";
    case CURLE_URL_MALFORMAT: return "endereço inválido";
    case CURLE_COULDNT_RESOLVE_PROXY: return "proxy não encontrado";
    case CURLE_COULDNT_RESOLVE_HOST: return "servidor não encontrado";
    case CURLE_COULDNT_CONNECT: return "não foi possível conectar ao servidor";
    case CURLE_OPERATION_TIMEDOUT: return "o servidor não respondeu a tempo";
    case CURLE_SSL_CONNECT_ERROR: return "falha na conexão segura";
    case CURLE_PEER_FAILED_VERIFICATION: return "o certificado do servidor não foi aceito";
    case CURLE_SSL_CACERT_BADFILE: return "certificados de autoridade ilegíveis";
    case CURLE_GOT_NOTHING: return "o servidor não enviou resposta";
    case CURLE_SEND_ERROR: return "falha ao enviar dados";
    case CURLE_RECV_ERROR: return "falha ao receber dados";
    case CURLE_WRITE_ERROR: return "falha ao gravar o arquivo";
    case CURLE_PARTIAL_FILE: return "o arquivo veio incompleto";
    case CURLE_TOO_MANY_REDIRECTS: return "redirecionamentos demais";
    case CURLE_FILESIZE_EXCEEDED: return "o arquivo excede o tamanho máximo";
    case CURLE_ABORTED_BY_CALLBACK: return "interrompido";
    default: return "erro " + std::to_string(code) + " da transferência";
  }
}

}  // namespace os
