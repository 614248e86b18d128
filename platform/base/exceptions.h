#pragma once
// The exception family every layer throws and catches. Messages are UTF-8 Portuguese texts.
#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

// A refusal whose text is the user's and whose cause (a lower layer's own text) is shown
// folded under "Detalhes" of the box that reports it.
class EDetailedError : public Exception {
public:
  EDetailedError(std::string message, std::string details)
      : Exception(std::move(message)), details_(std::move(details)) {}
  const std::string& Details() const noexcept { return details_; }

private:
  std::string details_;
};

// The silent abort: cancels the operation in progress and is shown nowhere.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operação abortada") {}
};

class EDatabaseError : public Exception {
public:
  using Exception::Exception;
  EDatabaseError(std::string message, std::string sqlState)
      : Exception(std::move(message)), sqlState_(std::move(sqlState)) {}
  // The server's SQLSTATE ("23505"); empty for an error raised on this side.
  const std::string& SqlState() const noexcept { return sqlState_; }

private:
  std::string sqlState_;
};

// A text that is not a number, a date or a Boolean where one was expected.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

[[noreturn]] void Abort();
