#pragma once
// Per-user settings in place of the registry under the current user: keys such as
// "Software\Zentrova\preferencias\NotaEntradaImportacaoXML" holding named string values.
// Keys and value names ignore case, as the registry's do. Every call reads the file afresh
// and every change is written at once (whole file replaced), so forms that keep no state see
// the values of a previous use, also across restarts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

class TUserSettings {
public:
  TUserSettings();  // the user's own file, DefaultFile()
  explicit TUserSettings(std::filesystem::path file);

  // $RECV_CONFIG_DIR, else $XDG_CONFIG_HOME/recvdesk, else ~/.config/recvdesk; then
  // "settings.json".
  static std::filesystem::path DefaultFile();
  const std::filesystem::path& File() const { return file_; }

  std::optional<std::string> ReadString(std::string_view key, std::string_view name) const;
  // The value, or `fallback` when the key or the value does not exist.
  std::string ReadString(std::string_view key, std::string_view name, std::string_view fallback) const;
  bool ValueExists(std::string_view key, std::string_view name) const;

  // EOSError when the file cannot be written; the previous file is then left as it was.
  void WriteString(std::string_view key, std::string_view name, std::string_view value);
  void DeleteValue(std::string_view key, std::string_view name);

private:
  std::filesystem::path file_;
};

}  // namespace os
