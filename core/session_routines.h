#pragma once
// The database session as the module sees it: server clock, current company, user,
// installation name and the server's wording of error messages. Database errors reach the
// caller.
#include <cstdint>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

// The server's SYSDATE.
TDateTime DataHoraServidor();

// The connection's current company code (NORVA.PKG_NORVA.Get_Empresa).
Variant EmpresaAtual();

// The database login, upper case as the server reports it.
std::string UsuarioBanco();

// The numeric id of the database login.
std::int64_t CodigoUsuarioBanco();

// The installation's name, upper case.
std::string NomeInstalacao();

// The server's translation of a raw database or integration message; the message itself
// when the translation is blank.
std::string MensagemServidor(const std::string& Mensagem);
