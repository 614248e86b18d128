#pragma once
// A plain HTTP client on libcurl: the caller sets the method, URL, headers, body and
// time-outs and gets the status line, headers and body back. TLS is always verified
// (peer certificate and host name) against the system's certificate store.
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct THttpHeader {
  std::string Name;
  std::string Value;
};

// Far above the largest answer of the services called (a few megabytes).
inline constexpr std::size_t kDefaultMaxResponseBytes = 64u << 20;

struct THttpRequest {
  std::string Method = "GET";        // sent as written: "GET", "POST", "PUT", "DELETE", ...
  std::string Url;                   // http:// or https:// only
  std::vector<THttpHeader> Headers;  // no line breaks in names or values
  std::string Body;                  // sent whenever not empty, or always for POST and PUT
  long ConnectTimeoutMs = 30000;
  long TimeoutMs = 60000;                                   // the whole exchange; 0 waits without limit
  std::size_t MaxResponseBytes = kDefaultMaxResponseBytes;  // headers and body together
  bool FollowRedirects = false;                             // a 3xx answer is returned as it came unless set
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
// never carries the URL, which may hold credentials, and is bounded (kMaxNetErrorBytes), as
// it may quote what the peer sent.
inline constexpr std::size_t kMaxNetErrorBytes = 2000;

// Which failure of the exchange it was, for callers that answer each differently.
enum class TNetFailure { Other, Refused, TimedOut, NameNotFound };

class ENetError : public Exception {
public:
  ENetError(std::string message, int statusCode = 0, TNetFailure failure = TNetFailure::Other)
      : Exception(Abbreviated(message, kMaxNetErrorBytes)), statusCode_(statusCode), failure_(failure) {}
  int StatusCode() const noexcept { return statusCode_; }
  TNetFailure Failure() const noexcept { return failure_; }

private:
  int statusCode_;
  TNetFailure failure_;
};

class THttpClient {
public:
  // ENetError when no HTTP answer arrives or the answer passes MaxResponseBytes, and, before
  // anything is sent, for a URL of another protocol than http or https (also on redirects)
  // or a line break in the method or a header; any HTTP status is returned as it came.
  THttpResponse Send(const THttpRequest& request) const;
};
