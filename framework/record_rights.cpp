#include "framework/record_rights.h"

#include "core/module_query.h"

TDireitosRegistro LeDireitosRegistro() {
  auto consulta = NovaConsulta(
      "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT, NVL(norva.pkg_norva.get_NO_UPDATE,0) NO_UPDATE, "
      "NVL(norva.pkg_norva.get_NO_DELETE,0) NO_DELETE from DUAL");
  consulta->Open();
  TDireitosRegistro direitos;
  direitos.NO_Insert = consulta->FieldByName("NO_INSERT").AsInteger() == 1;
  direitos.NO_Update = consulta->FieldByName("NO_UPDATE").AsInteger() == 1;
  direitos.NO_Delete = consulta->FieldByName("NO_DELETE").AsInteger() == 1;
  return direitos;
}
