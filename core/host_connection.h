#pragma once
// Taking over the host's connection: the heart of DBSync.
#include <libpq-fe.h>

#include <string_view>

// Marks the rows of norva.norva_session that the host writes for the module.
inline constexpr std::string_view MarcaParametrosBDE = "*BDE*";

// On DataModule_Library->Database1: closes it and attaches it to `Handle`; reads and deletes,
// in one statement, this connection's rows of norva.norva_session whose name begins with
// "*BDE*" (never another connection's, even as superuser), in n_value order, each one giving
// the line name-without-the-marker "=" value; detaches, keeps the lines as
// the connection parameters and attaches to the same handle again (attaching runs no
// after-connect steps); sets the forms' language from "LANGUAGE" (1 when empty or not a
// number). Database errors reach the caller.
void SincronizaBaseHost(PGconn* Handle);
