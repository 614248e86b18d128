#include "platform/os/download.h"

#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"

#include <curl/curl.h>

#include <memory>

namespace os {

namespace {

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

size_t WriteToFile(char* data, size_t size, size_t count, void* target) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(target)) * size;
}

}  // namespace

TDownloadResult DownloadUrlToFile(const std::string& url, const std::filesystem::path& file) {
  TDownloadResult result;
  try {
    TReplacingFile out(file);
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
      result.Error = "Falha ao iniciar o download";
      return result;
    }
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);  // an error page is no download
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    // No limit on the whole transfer, but a transfer stalled for a minute ends.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, out.Stream());

    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    result.StatusCode = static_cast<int>(status);
    if (code != CURLE_OK) {
      result.Error = code == CURLE_HTTP_RETURNED_ERROR
                         ? "O servidor respondeu com o código HTTP " + std::to_string(status)
                         : "Falha no download: " + DescricaoErroDownload(code);
      return result;
    }
    out.Commit();
    result.Ok = true;
  } catch (const EOSError& error) {
    result.Error = error.Message();
  }
  return result;
}

}  // namespace os
