/*
 * Binds each statement's values when it is queued and sends the whole queue over the database's
 * connection. The statements and their prepared texts sit in two lists with matching positions, so
 * a failed position leads back to its text. Both ways of sending empty the lists and drop earlier
 * answers first; only the waiting one stores new answers.
 */
#include "platform/db/batch.h"

#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/pg_values.h"
#include "platform/db/prepared_sql.h"

namespace {

// The start of a statement's text on one line, to name it in an error.
std::string Excerpt(const std::string& text) {
  std::string line;
  for (char c : text) {
    // Runs of blanks shrink to one, so "SELECT  A\n FROM T" reads "SELECT A FROM T". The limit
    // counts bytes of the shortened line.
    if (line.size() >= 80) return line + "...";
    const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
    if (space && (line.empty() || line.back() == ' ')) continue;
    line += space ? ' ' : c;
  }
  return line;
}

}  // namespace

int TBatch::Add(std::string_view oracleSql, const TParams& params) {
  auto prepared = sql::Prepare(oracleSql);
  if (prepared->block || prepared->startsWithLock)
    throw EDatabaseError("Comando não aceito em lote: " + Excerpt(prepared->text));
  pg::Connection::Statement statement{prepared->statement.text, {}};
  statement.params.reserve(prepared->statement.names.size());
  for (const auto& name : prepared->statement.names) {
    const TParam* p = params.FindParam(name);
    statement.params.push_back(p ? pg::BindValue(p->Value(), p->DataType) : pg::Param{});
  }
  queued_.push_back(std::move(statement));
  texts_.push_back(std::move(prepared));
  return Count() - 1;
}

void TBatch::Execute() {
  // Taken out before anything is sent, so a failure leaves nothing queued to go twice.
  auto statements = std::move(queued_);
  auto texts = std::move(texts_);
  queued_.clear();
  texts_.clear();
  answers_.clear();
  if (statements.empty()) return;
  const auto& conn = db_.Connection();
  std::size_t failedAt = 0;
  try {
    answers_ = conn.ExecTogether(statements, &failedAt);
  } catch (const pg::ConnectionLost&) {
    // A lost connection keeps its own type and message; no statement is blamed for it.
    throw;
  } catch (const EDatabaseError& e) {
    throw EDatabaseError(Named(e.what(), failedAt, texts), e.SqlState());
  }
}

void TBatch::Send() {
  if (!db_.InTransaction()) return Execute();
  auto statements = std::move(queued_);
  auto texts = std::move(texts_);
  queued_.clear();
  texts_.clear();
  answers_.clear();
  // The callback owns the texts, because a failure may be reported after this call has returned.
  db_.Connection().SendTogether(statements, [texts = std::move(texts)](const std::string& message, std::size_t at) {
    return Named(message, at, texts);
  });
}

std::string TBatch::Named(const std::string& message, std::size_t failedAt,
                          const std::vector<std::shared_ptr<const sql::PreparedSql>>& texts) {
  // Positions start at 0 and the message at 1: failedAt 2 among 5 reads "Comando 3 de 5". A
  // position past the end names the first.
  const std::size_t at = failedAt < texts.size() ? failedAt : 0;
  return message + "\nComando " + std::to_string(at + 1) + " de " + std::to_string(texts.size()) +
         " do lote: " + Excerpt(texts[at]->text);
}

const PGresult* TBatch::Answer(int statement) const {
  if (statement < 0 || statement >= static_cast<int>(answers_.size()))
    throw EDatabaseError("Comando " + std::to_string(statement + 1) + " fora do lote.");
  return answers_[static_cast<std::size_t>(statement)].get();
}

long TBatch::RowsAffected(int statement) const {
  return std::atol(PQcmdTuples(const_cast<PGresult*>(Answer(statement))));
}

int TBatch::RowCount(int statement) const { return PQntuples(Answer(statement)); }

Variant TBatch::Value(int statement, int row, std::string_view column) const {
  const PGresult* r = Answer(statement);
  // The column is looked up before the row is checked, so an unknown name throws even when the
  // read gave no rows.
  for (int c = 0; c < PQnfields(r); ++c)
    if (SameText(PQfname(r, c), column))
      return row >= 0 && row < PQntuples(r) ? pg::ReadValue(r, row, c) : Variant::Null();
  throw EDatabaseError("Campo '" + std::string(column) + "' não encontrado.");
}
