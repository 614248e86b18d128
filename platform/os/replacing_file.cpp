#include "platform/os/replacing_file.h"

#include "platform/os/errors.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace os {

namespace {

std::string RandomSuffix() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
  return text;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int code) {
  throw EOSError(what + " \"" + file.string() + "\": " + DescricaoErro(code), code);
}

}  // namespace

TReplacingFile::TReplacingFile(std::filesystem::path target, mode_t mode) : target_(std::move(target)) {
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
    temp_ = target_;
    temp_ += ".tmp" + RandomSuffix();
    fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) Fail("Não foi possível criar o arquivo", target_, errno);
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    const int code = errno;
    ::close(fd);
    ::unlink(temp_.c_str());
    Fail("Não foi possível criar o arquivo", target_, code);
  }
}

TReplacingFile::~TReplacingFile() {
  if (stream_) std::fclose(stream_);
  if (!committed_) ::unlink(temp_.c_str());
}

void TReplacingFile::Write(std::string_view data) {
  if (std::fwrite(data.data(), 1, data.size(), stream_) != data.size())
    Fail("Não foi possível gravar o arquivo", target_, errno);
}

void TReplacingFile::Commit() {
  std::FILE* stream = std::exchange(stream_, nullptr);
  if (stream && std::fclose(stream) != 0) Fail("Não foi possível gravar o arquivo", target_, errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail("Não foi possível gravar o arquivo", target_, errno);
  committed_ = true;
}

bool TReplacingFile::CommitNew() {
  std::FILE* stream = std::exchange(stream_, nullptr);
  if (stream && std::fclose(stream) != 0) Fail("Não foi possível gravar o arquivo", target_, errno);
  if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) {
    committed_ = true;
    return true;
  }
  int code = errno;
  // A file system without the flag: a hard link is refused just as well where a name exists.
  if (code == EINVAL || code == ENOSYS || code == ENOTSUP) {
    if (::link(temp_.c_str(), target_.c_str()) == 0) return true;  // the fresh name goes with the destructor
    code = errno;
  }
  if (code == EEXIST) return false;
  Fail("Não foi possível gravar o arquivo", target_, code);
}

bool GravaArquivoExclusivo(const std::filesystem::path& target, std::string_view content, bool replacing, mode_t mode) {
  TReplacingFile file(target, mode);
  file.Write(content);
  if (!replacing) return file.CommitNew();
  file.Commit();
  return true;
}

}  // namespace os
