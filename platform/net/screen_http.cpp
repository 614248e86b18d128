#include "platform/net/screen_http.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
    text.replace(p, from.size(), to);
}

}  // namespace

std::string TIdHTTP::CorpoFormulario(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  texto = Trim(texto);
  if (linhas.size() >= 2) {
    ReplaceAll(texto, "\r\n", "&");
    ReplaceAll(texto, "\n", "&");
  }
  return texto;
}

std::string TIdHTTP::Get(const std::string& url) {
  THttpRequest request;
  request.Method = "GET";
  request.Url = url;
  return Send(std::move(request));
}

std::string TIdHTTP::Post(const std::string& url, const std::vector<std::string>& linhas) {
  THttpRequest request;
  request.Method = "POST";
  request.Url = url;
  request.Headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
  request.Body = CorpoFormulario(linhas);
  return Send(std::move(request));
}

std::string TIdHTTP::Send(THttpRequest request) {
  request.Headers.push_back({"Accept", "*/*"});
  request.Headers.push_back({"Content-Language", "pt-br"});
  std::string kept;
  for (const auto& [name, value] : cookies_) kept += (kept.empty() ? "" : "; ") + name + "=" + value;
  bool cookieSent = false;
  for (const THttpHeader& h : headers_) {
    THttpHeader header = h;
    if (!kept.empty() && SameName(header.Name, "Cookie")) {
      header.Value += (header.Value.empty() || header.Value.back() == ';' ? " " : "; ") + kept;
      cookieSent = true;
    }
    request.Headers.push_back(std::move(header));
  }
  if (!kept.empty() && !cookieSent) request.Headers.push_back({"Cookie", kept});
  request.ConnectTimeoutMs = ConnectTimeoutMs;
  request.TimeoutMs = TimeoutMs;
  const THttpResponse response = THttpClient().Send(request);
  for (const THttpHeader& h : response.Headers) {
    if (!SameName(h.Name, "Set-Cookie")) continue;
    const std::string pair = h.Value.substr(0, h.Value.find(';'));
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = Trim(pair.substr(0, eq));
    if (!name.empty()) cookies_[name] = Trim(pair.substr(eq + 1));
  }
  if (response.StatusCode >= 400)
    throw ENetError(std::to_string(response.StatusCode) + " " + response.ReasonPhrase, response.StatusCode);
  return response.Body;
}
