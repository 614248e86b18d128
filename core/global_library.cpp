/*
 * Picks the connection on each call: the host's if one was handed over, else an own one opened
 * with the module base's parameters, or that base itself when it has none.
 */
#include "core/global_library.h"

#include "core/module_query.h"
#include "platform/base/exceptions.h"

TDatabase& TGlobal_Library::DBXConnection() {
  if (doHost_) {
    if (!doHost_->Connected()) doHost_->Open();
    return *doHost_;
  }
  TDatabase* base = TDatabase::FindDatabase(NomeBaseDados);
  if (!propria_) {
    if (!base) throw Exception("Conexão com o banco de dados não encontrada.");
    if (base->Params.Count() == 0) return *base;
    // Created once and kept: later calls skip the parameter check and only reopen it when closed.
    propria_ = std::make_unique<TDatabase>("Global_Library.DBXConnection");
    propria_->Params = base->Params;
  }
  if (!propria_->Connected()) propria_->Open();
  return *propria_;
}

void TGlobal_Library::DefineDBXConnection(TDatabase* conexao) { doHost_ = conexao; }
