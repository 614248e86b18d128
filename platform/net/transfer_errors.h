#pragma once
// What a failed libcurl transfer means, in the clerk's words ("servidor não encontrado"), for
// the HTTP client and the download routine alike.
#include <string>

namespace net {

std::string DescricaoFalhaTransferencia(int code);

}  // namespace net
