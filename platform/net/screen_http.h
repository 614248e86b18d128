#pragma once
// The HTTP client a screen holds (IdHTTP1 of the forms that talk to an outside server): its
// own header list, replaced as a whole; cookies the server sets, kept for the client's life
// and sent back; every request accepts "*/*" and declares the content language "pt-br"; no
// basic authentication and no proxy. A status of 400 or above is raised as ENetError "code
// reason" (the URL and the headers, which may carry credentials, never reach the message).
#include "platform/net/http_client.h"

#include <map>
#include <string>
#include <vector>

class TIdHTTP {
public:
  // The whole header list is replaced (a form sets its authentication line this way).
  void SetRequestHeaders(std::vector<THttpHeader> headers) { headers_ = std::move(headers); }
  const std::vector<THttpHeader>& RequestHeaders() const { return headers_; }
  // Cookies the server set, by name.
  const std::map<std::string, std::string>& Cookies() const { return cookies_; }

  long ConnectTimeoutMs = 10000;
  long TimeoutMs = 120000;  // the whole exchange

  // The answer body of a GET.
  std::string Get(const std::string& url);
  // A form post of text lines (application/x-www-form-urlencoded), the body made by
  // CorpoFormulario; the client encodes nothing itself.
  std::string Post(const std::string& url, const std::vector<std::string>& linhas);
  // The body of a form post: the lines' text (each line ended by a line break) trimmed;
  // with two lines or more every line break becomes "&"; a single line goes unchanged.
  static std::string CorpoFormulario(const std::vector<std::string>& linhas);

private:
  std::string Send(THttpRequest request);

  std::vector<THttpHeader> headers_;
  std::map<std::string, std::string> cookies_;
};
