#pragma once
// Writes a file so that readers see either the old content or the complete new one: the
// data goes to a fresh file beside the target (created exclusively, never through a link),
// which Commit() renames over it. A file never committed is removed, so a failed write leaves
// the target as it was.
#include <sys/types.h>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace os {

class TReplacingFile {
public:
  // EOSError when the fresh file cannot be created (missing folder, no permission).
  // `mode` is narrowed by the umask as for any new file.
  explicit TReplacingFile(std::filesystem::path target, mode_t mode = 0666);
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  // The fresh file, open for writing; for libraries that write to a name, TempPath().
  std::FILE* Stream() const { return stream_; }
  const std::filesystem::path& TempPath() const { return temp_; }

  void Write(std::string_view data);  // EOSError on a short write
  void Commit();                      // EOSError when the data cannot be flushed or renamed
  // Renames only while nothing holds the target's name (neither a file nor a link): false,
  // the fresh file removed, when something does.
  bool CommitNew();

private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
};

// The content written to a file of a folder others may write to (shared folders, the
// temporary folder): through a fresh file created exclusively, then renamed to the target, so
// a link planted at either name is never followed. Replacing: an entry at the target (a link
// included) is replaced. Otherwise the target is written only when nothing holds its name;
// false then. EOSError when the file cannot be written.
bool GravaArquivoExclusivo(const std::filesystem::path& target, std::string_view content, bool replacing,
                           mode_t mode = 0666);

}  // namespace os
