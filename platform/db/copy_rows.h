#pragma once
// Rows for one table written by one COPY ... FROM STDIN: the server reads each value through
// its column's input, as it reads a text parameter of an INSERT, without a statement per row
// (a save of a thousand items writes them at a fraction of the server's work). Each column
// takes the parameter of its name, bound as TBatch binds it (Oracle's empty text is NULL, a
// missing parameter NULL); a number for a text column goes as its shortest text. Blobs are
// not taken. Outside a transaction the rows are kept and written by Execute as a unit of
// their own. Inside the database's transaction they go as they are added: the server stores
// them while the caller makes the next, and Execute ends the copy. A statement sent in
// between ends it first; the rows after it are then kept for Execute (a caller that reads
// between its rows would otherwise start a copy a row). A failure fails the transaction; an
// open copy whose rows are never executed is refused, failing it too, when the object goes.
//
//   TCopyRows itens(Base, "NORVA_MAT.ITEM_ENTRADA", {{"SEQUENCIAL_ITEM_ENTRADA", "CHAVE"}, {"VALOR", "VALOR"}});
//   for (...) { p.ParamByName("CHAVE").SetAsFloat(chave); ...; itens.Add(p); }
//   itens.Execute();
#include <string>
#include <vector>

#include "platform/db/params.h"

class TDatabase;
namespace pg {
class Connection;
}

class TCopyRows {
public:
  // Each column with the name of the parameter that gives its value.
  TCopyRows(TDatabase& db, const std::string& table, const std::vector<std::pair<std::string, std::string>>& columns);

  ~TCopyRows();
  TCopyRows(const TCopyRows&) = delete;
  TCopyRows& operator=(const TCopyRows&) = delete;

  // Queues one row with the values the parameters have now.
  void Add(const TParams& params);
  int Count() const { return count_; }
  // Writes the queued rows; the queue is emptied either way.
  void Execute();

private:
  const TParam* Find(const TParams& params, std::size_t column);
  // Sends the row to the open copy, starting it at the first row; false when the copy was
  // ended by another statement (the row is kept).
  bool Stream(const std::string& row);

  TDatabase& db_;
  std::string copy_;  // the COPY statement
  std::vector<std::string> names_;
  // Where each column's parameter was in the last list given (rows mostly come from one),
  // checked by name before it is used; -1 when it was not there.
  std::vector<int> positions_;
  std::string rows_;  // in COPY's text format
  int count_ = 0;
  // The copy the rows are streamed to, and whether streaming was given up for this round.
  const pg::Connection* stream_ = nullptr;
  unsigned long copy_number_ = 0;
  unsigned long serial_ = 0;
  bool interrupted_ = false;
};
