#pragma once
// The module's one database as the global routines reach it: each routine creates, runs
// and frees its own query on "Data_Base".
#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"

inline constexpr const char* NomeBaseDados = "Data_Base";

// A query on "Data_Base" holding SQL, not yet opened.
std::unique_ptr<TQuery> NovaConsulta(const std::string& SQL);

// The module's database; raises EDatabaseError when this process has none open under the name.
TDatabase& BaseModulo();

// Whether the module's database is there and connected: teardown may run after it closed.
bool BaseModuloConectada();

// Runs `trabalho` in the database's transaction, starting one when none is open, and commits
// it when the work ends (a transaction already open too: the step's writes are final; work
// that ended the transaction itself leaves nothing to commit); a failure rolls the
// transaction back and propagates.
template <class F>
void GravaConfirmado(TDatabase& base, F&& trabalho) {
  if (!base.InTransaction()) base.StartTransaction();
  try {
    trabalho();
    if (base.InTransaction()) base.Commit();
  } catch (...) {
    if (base.InTransaction()) base.Rollback();  // a failed COMMIT has already ended it
    throw;
  }
}
