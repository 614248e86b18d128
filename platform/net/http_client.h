#pragma once
// A plain HTTP client on libcurl: the caller sets the method, URL, headers, body and
// time-outs and gets the status line, headers and body back. TLS is always verified
// (peer certificate and host name) against the system's certificate store.
#include "platform/base/exceptions.h"

#include <string>
#include <string_view>
#include <vector>

struct THttpHeader {
  std::string Name;
  std::string Value;
};

struct THttpRequest {
  std::string Method = "GET";  // sent as written: "GET", "POST", "PUT", "DELETE", ...
  std::string Url;
  std::vector<THttpHeader> Headers;
  std::string Body;             // sent whenever not empty, or always for POST and PUT
  long ConnectTimeoutMs = 30000;
  long TimeoutMs = 60000;       // the whole exchange; 0 waits without limit
};

struct THttpResponse {
  int StatusCode = 0;
  std::string ReasonPhrase;  // "Internal Server Error"
  std::vector<THttpHeader> Headers;
  std::string Body;

  bool IsSuccess() const { return StatusCode >= 200 && StatusCode < 300; }
  // The first header of that name, ignoring case; "" when absent.
  std::string Header(std::string_view name) const;
};

// Failures of the exchange itself (no connection, time-out, TLS refused), or an HTTP status
// that the caller treats as an error. StatusCode is 0 when no answer arrived. The message
// never carries the URL, which may hold credentials.
class ENetError : public Exception {
public:
  ENetError(std::string message, int statusCode = 0)
      : Exception(std::move(message)), statusCode_(statusCode) {}
  int StatusCode() const noexcept { return statusCode_; }

private:
  int statusCode_;
};

class THttpClient {
public:
  // ENetError when no HTTP answer arrives; any HTTP status is returned as it came.
  THttpResponse Send(const THttpRequest& request) const;
};
