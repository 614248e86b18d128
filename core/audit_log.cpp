#include "core/audit_log.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/module_state.h"

namespace {

bool LogAtivo() {
  const Variant ativa = RetornaConfig("ativa_log_auditoria");
  return !ativa.IsNull() && ativa.AsString() == "0";
}

// The schema owner's own changes are not audited. The owner of the NORVA schema is the
// role that owns schema norva; its members (superusers included) act as the owner.
bool UsuarioDonoDoEsquema() {
  auto consulta = NovaConsulta(
      "SELECT COUNT(*) DONO FROM PG_CATALOG.PG_NAMESPACE N\n"
      "WHERE N.NSPNAME = 'norva' AND PG_CATALOG.PG_HAS_ROLE(SESSION_USER, N.NSPOWNER, 'MEMBER')");
  consulta->Open();
  return consulta->Fields(0).AsInteger() > 0;
}

}  // namespace

void GravaLogAuditoria(const std::string& Texto, const std::string& Acao, const std::string& Formulario) {
  if (!EstadoModulo().FormularioListaCriado || !LogAtivo() || UsuarioDonoDoEsquema()) return;
  auto bloco = NovaConsulta(
      "BEGIN\n"
      "  INSERT INTO NORVA.LOG_NORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
      "  VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO);\n"
      "  COMMIT;\n"
      "EXCEPTION WHEN OTHERS THEN\n"
      "  NULL;\n"
      "END;");
  bloco->ParamByName("FORM").SetAsString(Formulario);
  bloco->ParamByName("ACTION").SetAsString(Acao);
  bloco->ParamByName("OBSERVACAO").SetAsString(Texto);
  try {
    bloco->ExecSQL();
  } catch (...) {
    // The log never stops the action it records.
  }
}
