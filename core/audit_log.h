#pragma once
// The audit log NORVA.LOG_NORVA of the list forms' actions.
#include <string>

// Writes (USER, SYSDATE, Formulario, Acao, Texto) when the setting ativa_log_auditoria is 0,
// the login is not the owner of the NORVA schema (nor a member of that role) and a list form
// of the module has been created. The insert commits and ignores its own failure; reading
// the setting and the owner may raise the database error.
void GravaLogAuditoria(const std::string& Texto, const std::string& Acao, const std::string& Formulario);
