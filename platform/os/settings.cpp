/*
 * Keeps preferences in one JSON file of two levels: key paths at the root, each holding named
 * strings. Reads go from Load through FindValue, so a damaged file, an unknown key and a value of
 * another type answer as absent. Changes run under writeMutex as load, edit and Save, because the
 * whole file is rewritten and an edit based on an older load would drop another thread's value. No
 * parsed tree outlives a call.
 */
#include "platform/os/settings.h"

#include "platform/base/text.h"
#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"

#include <nlohmann/json.hpp>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace os {

namespace {

using Json = nlohmann::ordered_json;

// One writer at a time inside the process; the rename keeps other processes' reads whole.
std::mutex writeMutex;

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Reached when HOME is unset or empty; the password database then names the folder.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

// "\Software\X\" and "Software\X" name the same key.
std::string_view KeyPath(std::string_view key) {
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  return key;
}

// A missing or unreadable file holds no settings: preferences are never worth a failure.
Json Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Json::object();
  // With exceptions off, broken JSON comes back as a discarded value, which fails is_object() and
  // so reads as empty settings.
  Json root = Json::parse(in, nullptr, /*allow_exceptions=*/false);
  return root.is_object() ? root : Json::object();
}

// The pointer leads into `object` itself, so callers can edit through it, but it must not be used
// after that object gains or loses members. Of names that differ just in case, the first in file
// order wins.
Json* FindIgnoringCase(Json& object, std::string_view name) {
  for (auto& [itemName, item] : object.items())
    if (SameText(itemName, name)) return &item;
  return nullptr;
}

const Json* FindValue(Json& root, std::string_view key, std::string_view name) {
  Json* values = FindIgnoringCase(root, KeyPath(key));
  if (!values || !values->is_object()) return nullptr;
  const Json* value = FindIgnoringCase(*values, name);
  // Only strings pass, so get<std::string>() in ReadString cannot meet another type.
  return value && value->is_string() ? value : nullptr;
}

void Save(const std::filesystem::path& file, const Json& root) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    throw EOSError("Não foi possível criar a pasta \"" + file.parent_path().string() + "\": " + error.message(),
                   error.value());
  TReplacingFile out(file, 0600);
  // Text that is not valid UTF-8 is written with replacement characters; the strict handler would
  // throw here.
  out.Write(root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  out.Commit();
}

}  // namespace

TUserSettings::TUserSettings() : file_(DefaultFile()) {}
TUserSettings::TUserSettings(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path TUserSettings::DefaultFile() {
  std::filesystem::path folder;
  if (const char* own = std::getenv("RECV_CONFIG_DIR"); own && *own)
    folder = own;
  else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    folder = std::filesystem::path(xdg) / "recvdesk";
  else
    folder = HomeFolder() / ".config" / "recvdesk";
  return folder / "settings.json";
}

std::optional<std::string> TUserSettings::ReadString(std::string_view key, std::string_view name) const {
  Json root = Load(file_);
  const Json* value = FindValue(root, key, name);
  if (!value) return std::nullopt;
  return value->get<std::string>();
}

std::string TUserSettings::ReadString(std::string_view key, std::string_view name, std::string_view fallback) const {
  return ReadString(key, name).value_or(std::string(fallback));
}

bool TUserSettings::ValueExists(std::string_view key, std::string_view name) const {
  return ReadString(key, name).has_value();
}

void TUserSettings::WriteString(std::string_view key, std::string_view name, std::string_view value) {
  const std::lock_guard lock(writeMutex);
  Json root = Load(file_);
  Json* values = FindIgnoringCase(root, KeyPath(key));
  // A new key is stored without its outer backslashes but in the caller's case. A key found with a
  // non-object value is overwritten by an empty object.
  if (!values || !values->is_object()) {
    if (!values) values = &root[std::string(KeyPath(key))];
    *values = Json::object();
  }
  if (Json* existing = FindIgnoringCase(*values, name))
    *existing = std::string(value);
  else
    (*values)[std::string(name)] = std::string(value);
  Save(file_, root);
}

void TUserSettings::DeleteValue(std::string_view key, std::string_view name) {
  const std::lock_guard lock(writeMutex);
  Json root = Load(file_);
  Json* values = FindIgnoringCase(root, KeyPath(key));
  if (!values || !values->is_object()) return;
  for (auto it = values->begin(); it != values->end(); ++it) {
    if (SameText(it.key(), name)) {
      // Erasing invalidates the iterator, so the loop must end here. When nothing matches, Save is
      // not reached and the file stays unwritten.
      values->erase(it);
      Save(file_, root);
      return;
    }
  }
}

}  // namespace os
