#include "platform/net/transfer_errors.h"

#include <curl/curl.h>

namespace net {

std::string DescricaoFalhaTransferencia(int code) {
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

}  // namespace net
