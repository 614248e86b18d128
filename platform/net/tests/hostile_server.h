#pragma once
// A hostile peer on 127.0.0.1 for the tests of what the clients do with answers no honest
// service sends: it speaks raw HTTP/1.1 over a socket, so an answer can be any bytes (a
// status line of 60 KB, a fault of many megabytes, a reply nested thousands of levels deep),
// or a body that never ends. It keeps the head of the last request as it arrived, to see
// what a client really sent (injected header lines). One connection at a time; each answer
// closes its connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

class THostileServer {
public:
  THostileServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("hostile server: no free port on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~THostileServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  // Every request gets these bytes as they are.
  void AnswerWith(std::string raw) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(raw);
    endless_ = false;
  }
  // Every request gets a 200 whose body never ends: it streams until the client hangs up.
  void AnswerEndlessly() {
    std::lock_guard lock(mutex_);
    endless_ = true;
  }

  // The head of the last request (request line and header lines), as it arrived.
  std::string LastRequestHead() const {
    std::lock_guard lock(mutex_);
    return head_;
  }
  // Bytes sent by the endless answers so far.
  std::size_t BytesStreamed() const { return streamed_; }

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Port() const { return port_; }

  // ---- what the answers hold ----
  static std::string HttpAnswer(std::string_view statusLine, std::string_view body) {
    return std::string(statusLine) +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string(body);
  }
  static std::string SoapEnvelope(std::string_view body) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + std::string(body) +
           "</s:Body></s:Envelope>";
  }
  // `levels` elements <prefix:name> inside one another, around `inner`.
  static std::string Nested(std::string_view qualifiedName, int levels, std::string_view inner = "") {
    std::string open = "<" + std::string(qualifiedName) + ">", close = "</" + std::string(qualifiedName) + ">";
    std::string text;
    text.reserve((open.size() + close.size()) * levels + inner.size());
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
  }
  // A SOAP fault whose fault string (and detail) hold `bytes` bytes of text without blanks.
  static std::string HugeFault(std::size_t bytes) {
    const std::string filler = "senha=" + std::string(bytes, 'x');
    return SoapEnvelope("<s:Fault><faultcode>s:Server</faultcode><faultstring>" + filler +
                        "</faultstring><detail><Erro>" + filler + "</Erro></detail></s:Fault>");
  }

private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Answer(connection);
      ::shutdown(connection, SHUT_RDWR);
      ::close(connection);
    }
  }

  void Answer(int connection) {
    std::string request;
    char block[16384];
    std::size_t headEnd;
    while ((headEnd = request.find("\r\n\r\n")) == std::string::npos) {
      if (!Wait(connection)) return;
      const ssize_t n = ::recv(connection, block, sizeof block, 0);
      if (n <= 0) return;
      request.append(block, static_cast<std::size_t>(n));
    }
    std::string answer;
    bool endless;
    {
      std::lock_guard lock(mutex_);
      head_ = request.substr(0, headEnd);
      answer = answer_;
      endless = endless_;
    }
    ReadBody(connection, request.size() - headEnd - 4, ContentLength(request.substr(0, headEnd)));
    if (!endless) {
      SendAll(connection, answer);
      return;
    }
    if (!SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<a>")) return;
    const std::string chunk(1 << 16, 'x');
    while (!stop_ && SendAll(connection, chunk)) streamed_ += chunk.size();
  }

  bool Wait(int connection) {
    pollfd readable{connection, POLLIN, 0};
    for (int i = 0; i < 250 && !stop_; ++i)
      if (::poll(&readable, 1, 20) > 0) return true;
    return false;
  }

  void ReadBody(int connection, std::size_t have, std::size_t length) {
    char block[16384];
    while (have < length && Wait(connection)) {
      const ssize_t n = ::recv(connection, block, sizeof block, 0);
      if (n <= 0) return;
      have += static_cast<std::size_t>(n);
    }
  }

  static std::size_t ContentLength(const std::string& head) {
    for (std::size_t line = head.find("\r\n"); line != std::string::npos; line = head.find("\r\n", line + 2)) {
      const std::string_view rest = std::string_view(head).substr(line + 2);
      constexpr std::string_view kName = "content-length:";
      if (rest.size() < kName.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < kName.size(); ++i)
        same = same && std::tolower(static_cast<unsigned char>(rest[i])) == kName[i];
      if (!same) continue;
      std::string_view digits = rest.substr(kName.size(), rest.find("\r\n") - kName.size());
      while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
      std::size_t length = 0;
      std::from_chars(digits.data(), digits.data() + digits.size(), length);
      return length;
    }
    return 0;
  }

  bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty() && !stop_) {
      pollfd writable{connection, POLLOUT, 0};
      if (::poll(&writable, 1, 20) <= 0) continue;
      const ssize_t n = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return bytes.empty();
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> streamed_ = 0;
  mutable std::mutex mutex_;
  std::string answer_ = HttpAnswer("HTTP/1.1 200 OK", "");
  bool endless_ = false;
  std::string head_;
  std::thread thread_;
};
