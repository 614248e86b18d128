#pragma once
// The point-of-sale host's global object Global_Library and its data-access connection
// DBXConnection, on which the point-of-sale operations and the manager's server date run.
// A point-of-sale host hands its connection over (DefineDBXConnection); without one, the
// first use opens a connection of its own with Data_Base's parameters (or, when Data_Base
// runs on a connection the host attached, uses Data_Base itself).
#include "platform/db/database.h"

#include <memory>

class TGlobal_Library {
public:
  // The connection, opened when needed.
  TDatabase& DBXConnection();
  // A host's connection (not owned); nullptr goes back to the module's own.
  void DefineDBXConnection(TDatabase* conexao);

private:
  TDatabase* doHost_ = nullptr;
  std::unique_ptr<TDatabase> propria_;
};

inline TGlobal_Library Global_Library;
