/*
 * Empties and fills one key's rows in the IN-list table, one statement per call. The kind of the
 * value picks both the column and the way it is bound.
 */
#include "core/clausula_in.h"

#include "core/module_query.h"
#include "platform/base/exceptions.h"

// Call this before filling a key, or rows left from an earlier use stay in its list.
void LimpaClausulaIn(int Chave) {
  auto consulta = NovaConsulta("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = :Chave");
  consulta->ParamByName("Chave").SetAsInteger(Chave);
  consulta->ExecSQL();
}

void InsereClausulaIn(int Chave, const Variant& Valor) {
  // The column is settled before any query exists, so an unsupported kind raises with nothing
  // executed.
  const char* coluna = nullptr;
  switch (Valor.Kind()) {
    case VariantKind::Integer:
    case VariantKind::Float: coluna = "NUMERO"; break;
    case VariantKind::DateTime: coluna = "DATA"; break;
    case VariantKind::Text: coluna = "CARACTER"; break;
    default: throw Exception("Tipo de dado inválido!");
  }
  auto consulta =
      NovaConsulta(std::string("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, ") + coluna + ") VALUES (:CHAVE, :VALOR)");
  consulta->ParamByName("CHAVE").SetAsInteger(Chave);
  TParam& valor = consulta->ParamByName("VALOR");
  switch (Valor.Kind()) {
    case VariantKind::DateTime: valor.SetAsDateTime(Valor.AsDateTime()); break;
    case VariantKind::Text: valor.SetAsString(Valor.AsString()); break;
    // Only Integer and Float get here, the first switch having rejected the rest; both are bound
    // as floating point.
    default: valor.SetAsFloat(Valor.AsFloat()); break;
  }
  consulta->ExecSQL();
}
