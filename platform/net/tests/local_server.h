#pragma once
// A stub HTTP server on 127.0.0.1 for tests of outside services: routes are set on
// Server(), Start() binds a free port chosen by the system and serves in a thread until the
// object goes away.
#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

class TLocalServer {
public:
  TLocalServer() : server_(std::make_unique<httplib::Server>()) {}
  explicit TLocalServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {}
  ~TLocalServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& Server() { return *server_; }

  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("stub server: no free port on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the accept loop runs would be lost, so wait for the loop
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};
