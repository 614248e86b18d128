#pragma once
// A connection failure worded for the clerk, with the database client's own text (English,
// with host and socket) kept apart: the error window shows it under Detalhes.
#include <string>
#include <utility>

#include "platform/base/exceptions.h"

class EDatabaseConnectionError : public EDatabaseError {
public:
  EDatabaseConnectionError(std::string message, std::string details)
      : EDatabaseError(std::move(message)), details_(std::move(details)) {}
  const std::string& Details() const noexcept { return details_; }

private:
  std::string details_;
};
