/*
 * Sends one HTTP request over a libcurl handle of its own and gathers the answer in memory. Send
 * first refuses a malformed head, then sets the options and runs curl_easy_perform, which calls
 * back into CollectHeader and CollectBody. Both callbacks fill the same TExchange and count
 * against one size limit. After the transfer Send turns a failure into an ENetError, or adds the
 * status code and hands the response over.
 */
#include "platform/net/http_client.h"
#include "platform/net/transfer_errors.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace {

// curl_global_init has to finish before the first handle is made; call_once makes threads that
// arrive together wait for that one run.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool SameName(std::string_view a, std::string_view b) {
  // The bytes are compared as unsigned char because tolower is undefined for negative values,
  // which a plain char above 127 can be.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string TrimEnds(std::string_view text) {
  const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The answer as it arrives, up to the size limit.
struct TExchange {
  THttpResponse response;
  std::size_t limit;
  // Runs over the whole exchange: a new status line clears the headers but not this count, so
  // interim answers use up the limit too.
  std::size_t received = 0;
  bool overLimit = false;

  // False (the transfer ends) once the answer would pass the limit.
  bool Count(std::size_t bytes) {
    received += bytes;
    // Exactly the limit still passes: with a limit of 100, byte 100 is accepted and byte 101 sets
    // the flag, which then stays set.
    overLimit = overLimit || received > limit;
    return !overLimit;
  }
};

size_t CollectBody(char* data, size_t size, size_t count, void* target) {
  auto& exchange = *static_cast<TExchange*>(target);
  // Returning fewer bytes than were offered makes libcurl abort with a write error; Send tells
  // this case apart by overLimit.
  if (!exchange.Count(size * count)) return 0;
  exchange.response.Body.append(data, size * count);
  return size * count;
}

// Called once per header line; a new status line (after "100 Continue" or a proxy's answer)
// starts the header list afresh.
size_t CollectHeader(char* data, size_t size, size_t count, void* target) {
  auto& exchange = *static_cast<TExchange*>(target);
  if (!exchange.Count(size * count)) return 0;
  auto& response = exchange.response;
  // The data is not NUL-terminated, so the view's length is what bounds the searches below.
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    response.Headers.clear();
    response.ReasonPhrase.clear();
    const auto code = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the spaces found are at 8 and 12, which leaves "Not Found";
    // without a second space the phrase stays empty.
    const auto reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    if (reason != std::string_view::npos) response.ReasonPhrase = TrimEnds(line.substr(reason + 1));
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    response.Headers.push_back({TrimEnds(line.substr(0, colon)), TrimEnds(line.substr(colon + 1))});
  }
  return size * count;
}

// A line break (or NUL) in the request head would end the line early and let the rest pass
// as further headers.
bool BreaksTheLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// The message quotes a header's name only when the name itself has no line break; the value is
// never quoted.
void CheckHead(const THttpRequest& request) {
  if (BreaksTheLine(request.Method)) throw ENetError("Método HTTP inválido: contém quebra de linha");
  for (const auto& header : request.Headers)
    if (BreaksTheLine(header.Name) || BreaksTheLine(header.Value))
      throw ENetError(BreaksTheLine(header.Name)
                          ? std::string("Nome de cabeçalho HTTP inválido: contém quebra de linha")
                          : "O cabeçalho HTTP " + header.Name + " é inválido: o valor contém quebra de linha");
}

// Whole multiples of 1048576 read as MB, so 67108864 gives "64 MB"; other sizes are given exactly,
// as in "1500000 bytes".
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = 1u << 20;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MB" : std::to_string(bytes) + " bytes";
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::string THttpResponse::Header(std::string_view name) const {
  for (const auto& header : Headers)
    if (SameName(header.Name, name)) return header.Value;
  return "";
}

THttpResponse THttpClient::Send(const THttpRequest& request) const {
  CheckHead(request);
  GlobalInit();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw ENetError("Erro de comunicação HTTP: não foi possível iniciar a conexão");
  CURL* handle = curl.get();

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  auto addHeader = [&headers](const std::string& line) {
    // The list is released before the append because curl_slist_append returns the head of the
    // same list; a reset while still owning it would free the list just extended.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  };
  for (const auto& header : request.Headers) addHeader(header.Name + ": " + header.Value);
  addHeader("Expect:");  // no "100-continue" round trip before the body

  // The handle keeps plain pointers to this object, the header list and the request body, so all
  // three must live until curl_easy_perform returns.
  TExchange exchange{.response = {}, .limit = request.MaxResponseBytes};
  curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
  // libcurl speaks many protocols (file://, gopher://, ...): a URL from a setting or a
  // document must not reach local files or other ports' services.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // This replaces only the method word. libcurl would still wait for a body after HEAD, hence
  // NOBODY on the next line.
  curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
  if (request.Method == "HEAD") curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  const bool sendsBody = !request.Body.empty() || request.Method == "POST" || request.Method == "PUT";
  if (sendsBody) {
    // libcurl does not copy this buffer. The explicit size lets the body hold NUL bytes and makes
    // an empty POST or PUT send a length of zero.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.Body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  }
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, request.ConnectTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.TimeoutMs);
  // Stops early when the server announces too large a body; an answer without an announced length
  // is caught by TExchange::Count.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxResponseBytes));
  // Keeps libcurl from using signals for its time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  if (request.FollowRedirects) {
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
  }
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);

  const CURLcode result = curl_easy_perform(handle);
  // Must come before the general check: an abort from a callback arrives as a plain write error
  // and would otherwise be reported as a communication failure.
  if (exchange.overLimit || result == CURLE_FILESIZE_EXCEEDED)
    throw ENetError("A resposta do servidor passou do limite de " + SizeText(request.MaxResponseBytes) +
                    "; a comunicação foi interrompida");
  if (result == CURLE_UNSUPPORTED_PROTOCOL)
    throw ENetError("Erro de comunicação HTTP: somente os protocolos http e https são permitidos");
  if (result != CURLE_OK) {
    // Failures without a kind of their own, such as a refused certificate, fall under Other.
    const TNetFailure failure = result == CURLE_COULDNT_CONNECT        ? TNetFailure::Refused
                                : result == CURLE_OPERATION_TIMEDOUT   ? TNetFailure::TimedOut
                                : result == CURLE_COULDNT_RESOLVE_HOST ? TNetFailure::NameNotFound
                                                                       : TNetFailure::Other;
    throw ENetError("Erro de comunicação HTTP: " + net::DescricaoFalhaTransferencia(result), 0, failure);
  }
  // libcurl writes through a long pointer here, so an int variable would not do.
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  exchange.response.StatusCode = static_cast<int>(status);
  // A member of a local is not moved implicitly; without std::move the whole body would be copied.
  return std::move(exchange.response);
}
