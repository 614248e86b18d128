/*
 * Turns parameter lists into lines of COPY text and gets them to the server by one of two routes.
 * In a transaction a line goes straight to the open copy; otherwise, or once that copy was
 * interrupted, it gathers in a buffer. Execute ends the open copy first and then writes whatever
 * the buffer holds.
 */
#include "platform/db/copy_rows.h"

#include <cctype>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/pg_connection.h"
#include "platform/db/pg_values.h"

namespace {

// Table and column names are the program's own; anything else is refused, never quoted in.
const std::string& Nome(const std::string& name) {
  // An empty name is refused too; the dot lets "schema.table" through.
  bool ok = !name.empty();
  for (char c : name) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
  if (!ok) throw EDatabaseError("Nome inválido para cópia de linhas: " + name);
  return name;
}

// COPY's text format: backslash, tab, new line and carriage return escaped; \N is NULL.
void Escreve(std::string& out, const std::string& text) {
  if (text.find_first_of("\\\t\n\r") == std::string::npos) {
    out += text;
    return;
  }
  for (char c : text) switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
}

}  // namespace

TCopyRows::TCopyRows(TDatabase& db, const std::string& table,
                     const std::vector<std::pair<std::string, std::string>>& columns)
    : db_(db) {
  copy_ = "COPY " + Nome(table) + " (";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    copy_ += (i ? ", " : "") + Nome(columns[i].first);
    names_.push_back(columns[i].second);
  }
  positions_.assign(names_.size(), -1);
  copy_ += ") FROM STDIN";
}

const TParam* TCopyRows::Find(const TParams& params, std::size_t column) {
  const std::string& name = names_[column];
  int& at = positions_[column];
  // The remembered position is only a hint: another list may be shorter or ordered differently, so
  // range and name are checked before the full search.
  if (at >= 0 && at < params.Count() && SameText(params[at].Name, name)) return &params[at];
  const TParam* found = params.FindParam(name);
  at = -1;
  for (int i = 0; found && i < params.Count(); ++i)
    if (&params[i] == found) at = i;
  return found;
}

TCopyRows::~TCopyRows() {
  // The serial is compared first, so a stream pointer from an earlier connection is never
  // followed.
  if (stream_ && serial_ == db_.ConnectionSerial()) stream_->CopyCancel(copy_number_);
}

void TCopyRows::Add(const TParams& params) {
  std::string row;  // a refused value leaves the queue as it was
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (i) row += '\t';
    const TParam* found = Find(params, i);
    const pg::Param p = found ? pg::BindValue(found->Value(), found->DataType) : pg::Param{};
    if (p.binary) throw EDatabaseError("Cópia de linhas não aceita dados binários.");
    if (p.value)
      Escreve(row, *p.value);
    else
      row += "\\N";
  }
  row += '\n';
  // After an interruption every later row is buffered until Execute, which keeps the rows in the
  // order they were added.
  if (!db_.InTransaction() || interrupted_ || !Stream(row)) rows_ += row;
  ++count_;
}

bool TCopyRows::Stream(const std::string& row) {
  const bool open = stream_ && serial_ == db_.ConnectionSerial() && stream_->CopyOpen(copy_number_);
  if (!open && stream_) {
    interrupted_ = true;  // another statement ended the copy
    stream_ = nullptr;
    return false;
  }
  if (!open) {
    stream_ = &db_.Connection();
    serial_ = db_.ConnectionSerial();
    copy_number_ = stream_->CopyStart(copy_);
  }
  return stream_->CopyPut(copy_number_, row);
}

void TCopyRows::Execute() {
  // All queue state is reset before the server is called, so a failure cannot leave rows for the
  // next round.
  std::string rows = std::move(rows_);
  rows_.clear();
  const int count = std::exchange(count_, 0);
  const pg::Connection* stream = std::exchange(stream_, nullptr);
  interrupted_ = false;
  if (stream && serial_ == db_.ConnectionSerial()) stream->CopyEnd(copy_number_);
  // count_ includes streamed rows, so an empty buffer means all of them went already. With five
  // rows and a statement after the third, rows four and five are written here.
  if (count == 0 || rows.empty()) return;
  db_.Connection().CopyIn(copy_, rows);
}
