#include "platform/net/rest_client.h"

#include "platform/net/url_encode.h"

namespace {

std::string Base64(std::string_view bytes) {
  static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    text += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63]};
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += digits[v >> 18];
    text += digits[(v >> 12) & 63];
    text += rest == 2 ? digits[(v >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

}  // namespace

std::string NomeMetodo(TRESTRequestMethod method) {
  switch (method) {
    case TRESTRequestMethod::rmPOST: return "POST";
    case TRESTRequestMethod::rmPUT: return "PUT";
    case TRESTRequestMethod::rmGET: return "GET";
    case TRESTRequestMethod::rmDELETE: return "DELETE";
    case TRESTRequestMethod::rmPATCH: return "PATCH";
  }
  return "GET";
}

std::string BasicAuthorization(const std::string& username, const std::string& password) {
  return "Basic " + Base64(username + ":" + password);
}

void THTTPBasicAuthenticator::Authenticate(THttpRequest& request) const {
  request.Headers.push_back({"Authorization", BasicAuthorization(Username, Password)});
}

void TOAuth2Authenticator::Authenticate(THttpRequest& request) const {
  if (!AccessToken.empty()) request.Headers.push_back({"Authorization", TokenType + " " + AccessToken});
}

void TRESTClient::ResetToDefaults() {
  BaseURL.clear();
  FollowRedirects = true;
  Authenticator = nullptr;
}

void TRESTRequest::SetBody(std::string text, std::string contentType) {
  form_.clear();
  body_ = std::move(text);
  contentType_ = std::move(contentType);
}

void TRESTRequest::AddFormField(const std::string& name, const std::string& value) {
  body_.clear();
  contentType_ = "application/x-www-form-urlencoded";
  form_.emplace_back(name, value);
}

void TRESTRequest::ClearBody() {
  body_.clear();
  contentType_.clear();
  form_.clear();
}

void TRESTRequest::ResetToDefaults() {
  Method = TRESTRequestMethod::rmGET;
  Resource.clear();
  Accept = "application/json, text/plain; q=0.9, text/html;q=0.8,";
  AcceptCharset = "UTF-8, *;q=0.8";
  TimeoutMs = 30000;
  Headers.clear();
  ClearBody();
}

std::string TRESTRequest::FullRequestURL() const {
  return Resource.empty() ? Client->BaseURL : Client->BaseURL + "/" + Resource;
}

void TRESTRequest::Execute() {
  Response->ResetToDefaults();
  THttpRequest request;
  request.Method = NomeMetodo(Method);
  request.Url = FullRequestURL();
  request.FollowRedirects = Client->FollowRedirects;
  request.ConnectTimeoutMs = Client->ConnectTimeoutMs;
  request.TimeoutMs = TimeoutMs;
  request.Headers = {{"Accept", Accept}, {"Accept-Charset", AcceptCharset}, {"User-Agent", Client->UserAgent}};
  const bool carriesBody = Method != TRESTRequestMethod::rmGET && Method != TRESTRequestMethod::rmDELETE;
  if (carriesBody && !contentType_.empty()) {
    if (!form_.empty()) {
      for (const auto& [name, value] : form_) {
        if (!request.Body.empty()) request.Body += '&';
        request.Body += UrlEncode(name) + "=" + UrlEncode(value);
      }
    } else {
      request.Body = body_;
    }
    request.Headers.push_back({"Content-Type", contentType_});
  }
  for (const auto& header : Headers) request.Headers.push_back(header);
  if (Client->Authenticator) Client->Authenticator->Authenticate(request);
  THttpResponse answer = THttpClient().Send(request);
  Response->StatusCode = answer.StatusCode;
  Response->StatusText = answer.ReasonPhrase;
  Response->ContentType = answer.Header("Content-Type");
  Response->Content = std::move(answer.Body);
  Response->Headers = std::move(answer.Headers);
}
