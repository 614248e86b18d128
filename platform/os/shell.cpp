/*
 * Hands files and addresses to desktop programs as argument lists, and turns an EOSError from the
 * launch into false.
 */
#include "platform/os/shell.h"

#include "platform/os/errors.h"
#include "platform/os/process.h"

#include <cctype>

namespace os {

namespace {

// An absolute name never starts with "-", so no file name is read as an option.
std::string Argument(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // When the current folder cannot be resolved, the name goes on as given.
  return (error ? file : absolute).string();
}

}  // namespace

bool ShellOpen(const std::filesystem::path& file) {
  try {
    Start({"xdg-open", Argument(file)});
    return true;
  } catch (const EOSError&) {
    return false;
  }
}

bool ShellOpenUrl(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only the copy in `scheme` is lowercased. Without a colon the whole text is the scheme, so
  // "http" alone leaves nothing to match "://" and is refused, as is "https:x".
  if ((scheme != "http" && scheme != "https") || url.compare(scheme.size(), 3, "://") != 0) return false;
  try {
    Start({"xdg-open", url});
    return true;
  } catch (const EOSError&) {
    return false;
  }
}

bool ShellPrint(const std::filesystem::path& file) {
  try {
    return RunAndWait({"lp", "--", Argument(file)}) == 0;
  } catch (const EOSError&) {
    return false;
  }
}

}  // namespace os
