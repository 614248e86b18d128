/*
 * Ties the module's database object to the session routines: each login of its own prepares the
 * session, each disconnect clears it.
 */
#include "core/data_module.h"

#include "core/connection_start.h"
#include "core/module_query.h"

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(TComponent* AOwner) : TComponent(AOwner), Database1(NomeBaseDados) {
  SetName("DataModule_Library");
  Database1.AfterConnect = [this](TDatabase& base) { Database1AfterConnect(base); };
  Database1.BeforeDisconnect = [](TDatabase& base) { EncerraConexaoModulo(base); };
}

TDataModule_Library::~TDataModule_Library() {
  // Destroying another instance must not clear the global pointer.
  if (DataModule_Library == this) DataModule_Library = nullptr;
}

void TDataModule_Library::Database1AfterConnect(TDatabase& Sender) { IniciaConexaoModulo(Sender); }
