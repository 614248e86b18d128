/*
 * Builds small SELECT statements from names given by the caller, runs them and hands back plain
 * values. The single-row searches share one helper that opens the query, and they differ only in
 * how much of the first row they take.
 */
#include "core/config_routines.h"

#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace {

std::unique_ptr<TQuery> AbreBusca(const std::string& Tabela, const std::string& Campos, const std::string& CampoChave,
                                  const std::string& Condicao, const Variant& Valor) {
  auto consulta = NovaConsulta("SELECT " + Campos + " FROM " + Tabela + " WHERE " + CampoChave + " = :1");
  // The parentheses keep an OR inside the condition from widening the search beyond the key.
  if (!Condicao.empty()) consulta->SQL.Add("AND (" + Condicao + ")");
  consulta->ParamByName("1").SetAsString(Valor.AsString());
  consulta->Open();
  return consulta;
}

}  // namespace

Variant RetornaConfig(const std::string& Coluna) {
  auto consulta = NovaConsulta("SELECT " + Coluna + " FROM NORVA.CONFIG_NORVA");
  consulta->Open();
  return consulta->IsEmpty() ? Variant::Null() : consulta->Fields(0).Value();
}

Variant BuscaCampo(const std::string& Tabela, const std::string& Campo, const std::string& CampoChave,
                   const std::string& Condicao, const Variant& Valor) {
  auto consulta = AbreBusca(Tabela, Campo, CampoChave, Condicao, Valor);
  // Later rows are ignored, so a key that is not unique gives whichever row the database returns
  // first.
  return consulta->IsEmpty() ? Variant::Null() : consulta->Fields(0).Value();
}

std::unique_ptr<TParams> BuscaCampos(const std::string& Tabela, const std::string& Campos,
                                     const std::string& CampoChave, const std::string& Condicao, const Variant& Valor) {
  auto consulta = AbreBusca(Tabela, Campos, CampoChave, Condicao, Valor);
  if (consulta->IsEmpty()) return nullptr;
  // The values move to a separate object because the query is destroyed on return.
  auto valores = std::make_unique<TParams>();
  for (int i = 0; i < consulta->FieldCount(); ++i) {
    const TField& campo = consulta->Fields(i);
    valores->Add(campo.FieldName()).SetValue(campo.Value());
  }
  return valores;
}

TQuery* AbreConsulta(std::unique_ptr<TQuery>& Consulta, const std::string& SQL) {
  // The assignment destroys the query held before, so pointers from an earlier call become
  // invalid. The returned pointer does not own the query; Consulta does.
  Consulta = NovaConsulta(SQL);
  Consulta->Open();
  return Consulta.get();
}

double ProximaSequencia(const std::string& Sequencia) {
  const std::string nome = Trim(Sequencia);
  try {
    auto consulta = NovaConsulta("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
    consulta->Open();
    // A double holds whole numbers exactly up to 2^53.
    return consulta->Fields(0).AsFloat();
  } catch (const std::exception&) {
    throw Exception("Sequence " + nome + " não existe!");
  }
}
