/*
 * Answers with plain strings and turns a failed system call into an empty one.
 */
#include "platform/os/system_info.h"

#include <unistd.h>

#include <climits>
#include <filesystem>

namespace os {

std::string TempFolder() {
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error || folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string ComputerName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The last byte stays zero, so even a cut name is terminated.
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace os
