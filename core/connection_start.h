#pragma once
// What every connection of the module runs once it has logged in by itself (not when it
// attaches to the host's connection): it enables the application role, sets the session's
// language parameters and the current company; and the key of its rows of NORVA.CLAUSULA_IN
// (a token drawn once per database object, so a reconnect finds them again).
//
// The role password is a setting of the installation (core/module_settings.h), read at each
// connection. It travels only inside the SET ROLE statement, which the PostgreSQL driver
// sends without it (the role there has no password of its own); it is never logged, shown
// or kept.
#include "core/module_settings.h"

class TDatabase;

// "SET ROLE NORVA_USER IDENTIFIED BY " + role password as a quoted name ("" for a quote
// inside); "BEGIN NORVA.SET_NLS_PARAMETERS;
// END;"; "BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;" with the parameter "DEFAULT
// COMPANY" of the database as a number (1 when empty). Database errors reach the caller.
void IniciaConexaoModulo(TDatabase& Base);

// When the database object leaves its connection: its rows of NORVA.CLAUSULA_IN go.
void EncerraConexaoModulo(TDatabase& Base);
