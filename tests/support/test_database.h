#pragma once
// A database of its own for one test: cloned from the template of the test run's private
// instance when constructed, dropped when destroyed. Tests can run in parallel.
#include <string>

namespace recv::testing {

class TestDatabase {
public:
  // `model`: the template cloned (recv_demo holds the demo rows too, once its fixture ran).
  explicit TestDatabase(const std::string& model = "recv_template");
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& name() const { return name_; }
  // libpq keyword/value string of this database.
  std::string conninfo() const;
  // Runs SQL text (several statements allowed) as the superuser; throws on error.
  void exec(const std::string& sql) const;
  // First column of the first row as text ("" for NULL or no row); throws on error.
  std::string scalar(const std::string& sql) const;

  static std::string socketDir();

private:
  std::string name_;
};

}  // namespace recv::testing
