#pragma once
// Download of a URL to a file, in place of the system's URL download. Only http and https
// are fetched (also across redirects), and TLS is always verified against the system's
// certificate store.
#include <filesystem>
#include <string>

namespace os {

struct TDownloadResult {
  bool Ok = false;
  int StatusCode = 0;  // the HTTP status of the final answer; 0 when none arrived
  std::string Error;   // why it failed; never carries the URL, which may hold credentials

  explicit operator bool() const { return Ok; }
};

// Writes the body of a 2xx answer to `file`, replacing a file of that name. On any failure
// (no connection, an HTTP error status, a file that cannot be written) the file is left as
// it was. Never raises: callers that do not look at the result go on as before.
TDownloadResult DownloadUrlToFile(const std::string& url, const std::filesystem::path& file);

}  // namespace os
