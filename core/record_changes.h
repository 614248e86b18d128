#pragma once
// Whether the current row of a query holds changes not yet posted.
class TQuery;

// False for no query, a closed one or one without rows. Editing: some column's new value,
// as text, differs from its old value, or a blob was written. Inserting: some column is
// not Null or a blob was written. Any other state: false.
bool RegistroAlterado(const TQuery* Consulta);
