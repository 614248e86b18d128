/*
 * Runs DownloadUrlToFile against a local HTTP server that offers a binary body, a redirect to it
 * and a 404. Each test gets its own server and folder from the fixture. Success must replace the
 * target completely, and failure must leave it untouched with an error text to show. Counting the
 * folder's entries afterwards reveals any temporary file left behind.
 */
#include "platform/os/download.h"

#include "platform/net/tests/local_server.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on 127.0.0.1 that nobody listens on: bound by the system, then released.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which asks the system for a free one; getsockname then writes the chosen
  // number back into `address`, in network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

class DownloadTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The handler reads body_ through `this` when a request arrives, so the fixture must outlive
    // the requests.
    stub_.Server().Get("/danfe.pdf", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(body_, "application/pdf");
    });
    stub_.Server().Get("/link",
                       [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/danfe.pdf"); });
    stub_.Server().Get("/ausente", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("não encontrado", "text/plain");
    });
    stub_.Start();
  }

  // The explicit length carries the string past its NUL byte. Declared before stub_, it is
  // destroyed after it.
  const std::string body_ = std::string("%PDF-1.4\0\xFF binário", 18);
  TLocalServer stub_;
  TTestFolder folder_;
};

TEST_F(DownloadTest, WritesTheBodyReplacingTheFile) {
  const auto file = folder_ / "chave.pdf";
  // The old text is longer than the new body, so a write that failed to truncate would leave a
  // tail and fail the comparison.
  WriteFile(file, "cópia antiga, mais longa que o novo conteúdo do arquivo");
  for (const char* path : {"/danfe.pdf", "/link"}) {
    const os::TDownloadResult result = os::DownloadUrlToFile(stub_.Url(path), file);
    EXPECT_TRUE(result) << path << ": " << result.Error;
    EXPECT_EQ(result.StatusCode, 200);
    EXPECT_EQ(ReadFile(file), body_);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

TEST_F(DownloadTest, FailuresLeaveTheFileAsItWas) {
  const auto file = folder_ / "chave.pdf";
  WriteFile(file, "anterior");

  // The query stands for something private: the error must name the status but not repeat the
  // query.
  const os::TDownloadResult missing = os::DownloadUrlToFile(stub_.Url("/ausente?senha=x"), file);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.StatusCode, 404);
  EXPECT_NE(missing.Error.find("404"), std::string::npos);
  EXPECT_EQ(missing.Error.find("senha"), std::string::npos);

  const std::string other = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
  for (const std::string& url :
       {other, std::string("file://") + file.string(), std::string("ftp://127.0.0.1/x"), std::string("não é url")}) {
    const os::TDownloadResult result = os::DownloadUrlToFile(url, file);
    EXPECT_FALSE(result) << url;
    EXPECT_EQ(result.StatusCode, 0) << url;
    EXPECT_FALSE(result.Error.empty()) << url;
    EXPECT_EQ(result.Error.rfind("Falha no download: ", 0), 0u) << result.Error;
  }
  EXPECT_EQ(os::DownloadUrlToFile(other, file).Error, "Falha no download: não foi possível conectar ao servidor");
  EXPECT_EQ(ReadFile(file), "anterior");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);

  // The server would answer this path normally; the failure comes from the missing target folder.
  const os::TDownloadResult noFolder = os::DownloadUrlToFile(stub_.Url("/danfe.pdf"), folder_ / "sem-pasta" / "x.pdf");
  EXPECT_FALSE(noFolder);
  EXPECT_FALSE(noFolder.Error.empty());
}

}  // namespace
