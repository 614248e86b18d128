/*
 * Attaches the module's database to the host's connection twice: first to read the parameters the
 * host left there, then again once they are in place.
 */
#include "core/host_connection.h"

#include <string>
#include <vector>

#include "core/data_module.h"
#include "core/module_query.h"
#include "platform/base/text.h"

namespace {

std::vector<std::string> LeParametrosHost() {
  // Reads and deletes in one statement, and only this connection's rows.
  auto consulta = NovaConsulta("SELECT NAME, VALUE FROM NORVA.NORVA_SESSION__TOMA_PARAMETROS()");
  consulta->Open();
  std::vector<std::string> linhas;
  for (; !consulta->Eof(); consulta->Next()) {
    const std::string nome = consulta->FieldByName("NAME").AsString();
    // The five marker characters are cut off: "*BDE*LANGUAGE" with value 2 gives "LANGUAGE=2".
    linhas.push_back(nome.substr(MarcaParametrosBDE.size()) + "=" + consulta->FieldByName("VALUE").AsString());
  }
  return linhas;
}

}  // namespace

void SincronizaBaseHost(PGconn* Handle) {
  TDatabase& base = DataModule_Library->Database1;
  base.Close();
  base.AttachHandle(Handle);
  // Must run while the handle is attached; the lines wait in a local list until the parameters are
  // cleared.
  const std::vector<std::string> linhas = LeParametrosHost();

  base.DetachHandle();
  base.Params.Clear();
  for (const std::string& linha : linhas) base.Params.Add(linha);
  base.AttachHandle(Handle);

  DataModule_Library->siLangDispatcher_Main.ActiveLanguage =
      static_cast<int>(StrToIntDef(Trim(base.Params.Values("LANGUAGE")), 1));
}
