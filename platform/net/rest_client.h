#pragma once
// A REST client over THttpClient, in the shape the integration modules drive it: a client
// holding the base address, the redirect switch and the authenticator; a request with the
// method, the resource path, the body (JSON text or form fields), its headers and time-out;
// and the response it fills. HTTP error statuses are answers, not exceptions; only a failed
// exchange raises ENetError.
#include "platform/net/http_client.h"

#include <string>
#include <utility>
#include <vector>

enum class TRESTRequestMethod { rmPOST, rmPUT, rmGET, rmDELETE, rmPATCH };

std::string NomeMetodo(TRESTRequestMethod method);

// Adds the credentials of one request.
class TCustomAuthenticator {
public:
  virtual ~TCustomAuthenticator() = default;
  virtual void Authenticate(THttpRequest& request) const = 0;
};

// "Authorization: Basic base64(user:password)", sent with the first request (no wait for a
// challenge).
class THTTPBasicAuthenticator : public TCustomAuthenticator {
public:
  THTTPBasicAuthenticator() = default;
  THTTPBasicAuthenticator(std::string username, std::string password)
      : Username(std::move(username)), Password(std::move(password)) {}
  std::string Username;
  std::string Password;
  void Authenticate(THttpRequest& request) const override;
};

// "Authorization: Bearer <token>"; nothing when the token is empty.
class TOAuth2Authenticator : public TCustomAuthenticator {
public:
  std::string AccessToken;
  std::string TokenType = "Bearer";
  void Authenticate(THttpRequest& request) const override;
};

// The value of the Authorization header for basic authentication.
std::string BasicAuthorization(const std::string& username, const std::string& password);

class TRESTClient {
public:
  std::string BaseURL;                                  // without a trailing "/"
  bool FollowRedirects = true;                          // a 3xx answer is followed (up to ten times)
  const TCustomAuthenticator* Authenticator = nullptr;  // not owned
  std::string UserAgent = "recvdesk";
  long ConnectTimeoutMs = 30000;

  // Base address and authenticator cleared, redirects followed.
  void ResetToDefaults();
};

class TRESTResponse {
public:
  int StatusCode = 0;
  std::string StatusText;
  std::string ContentType;
  std::string Content;  // the body as received
  std::vector<THttpHeader> Headers;

  void ResetToDefaults() { *this = TRESTResponse(); }
};

class TRESTRequest {
public:
  TRESTRequest(TRESTClient& client, TRESTResponse& response) : Client(&client), Response(&response) {}

  TRESTClient* Client;
  TRESTResponse* Response;
  TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
  std::string Resource;  // appended to the base address after a "/"; "" for the base itself
  std::string Accept = "application/json, text/plain; q=0.9, text/html;q=0.8,";
  std::string AcceptCharset = "UTF-8, *;q=0.8";
  long TimeoutMs = 30000;
  std::vector<THttpHeader> Headers;

  // The body: a text with its content type, or form fields (sent url-encoded). GET and
  // DELETE requests carry none.
  void SetBody(std::string text, std::string contentType = "application/json");
  void AddFormField(const std::string& name, const std::string& value);
  void ClearBody();

  // Method GET, no resource, no body, no headers, defaults of Accept and time-out.
  void ResetToDefaults();
  std::string FullRequestURL() const;
  // Fills Response; ENetError when no answer arrives.
  void Execute();

private:
  std::string body_;
  std::string contentType_;
  std::vector<std::pair<std::string, std::string>> form_;
};
