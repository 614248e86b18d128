#include "framework/pesquisa_sql.h"

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field.h"
#include "platform/db/params.h"

#include <cctype>

namespace {

bool NomeSimplesMaiusculo(std::string_view nome) {
  if (nome.empty() || !std::isupper(static_cast<unsigned char>(nome.front()))) return false;
  for (char c : nome) {
    auto u = static_cast<unsigned char>(c);
    if (!(std::isupper(u) || std::isdigit(u) || c == '_' || c == '$' || c == '#')) return false;
  }
  return true;
}

bool OperadorDeTexto(TOperadorPesquisa operador) {
  return operador == TOperadorPesquisa::Contendo || operador == TOperadorPesquisa::Iniciado ||
         operador == TOperadorPesquisa::Finalizado;
}

}  // namespace

std::string NomeColunaSQL(std::string_view nome) {
  if (NomeSimplesMaiusculo(nome)) return std::string(nome);
  return "\"" + StringReplace(nome, "\"", "\"\"", rfReplaceAll) + "\"";
}

std::string NomeColunaSQL(const TField& campo) {
  if (campo.Origin.empty() || NomeSimplesMaiusculo(campo.FieldName())) return NomeColunaSQL(campo.FieldName());
  return "\"" + StringReplace(campo.Origin, "\"", "\"\"", rfReplaceAll) + "\"";
}

TOperadorPesquisa OperadorPesquisa(std::string_view caption) {
  static const std::pair<const char*, TOperadorPesquisa> operadores[] = {{"Contendo", TOperadorPesquisa::Contendo},
                                                                         {"Iniciado", TOperadorPesquisa::Iniciado},
                                                                         {"Finalizado", TOperadorPesquisa::Finalizado},
                                                                         {"=", TOperadorPesquisa::Igual},
                                                                         {"<", TOperadorPesquisa::Menor},
                                                                         {"<=", TOperadorPesquisa::MenorIgual},
                                                                         {">", TOperadorPesquisa::Maior},
                                                                         {">=", TOperadorPesquisa::MaiorIgual},
                                                                         {"<>", TOperadorPesquisa::Diferente}};
  for (const auto& [texto, operador] : operadores)
    if (caption == texto) return operador;
  throw Exception("Operador de pesquisa desconhecido: " + std::string(caption));
}

std::string CondicaoPesquisa(std::string_view coluna, TOperadorPesquisa operador, std::string_view parametro) {
  const std::string valor = ":" + std::string(parametro);
  const std::string campo(coluna);
  if (OperadorDeTexto(operador)) return "UPPER(CAST(" + campo + " AS VARCHAR(4000))) LIKE " + valor;
  switch (operador) {
    case TOperadorPesquisa::Igual: return campo + " = " + valor;
    case TOperadorPesquisa::Menor: return campo + " < " + valor;
    case TOperadorPesquisa::MenorIgual: return campo + " <= " + valor;
    case TOperadorPesquisa::Maior: return campo + " > " + valor;
    case TOperadorPesquisa::MaiorIgual: return campo + " >= " + valor;
    default: return campo + " <> " + valor;
  }
}

std::string PadraoPesquisa(TOperadorPesquisa operador, std::string_view texto) {
  const std::string palavra = UpperCase(Trim(texto));
  switch (operador) {
    case TOperadorPesquisa::Iniciado: return palavra + "%";
    case TOperadorPesquisa::Finalizado: return "%" + palavra;
    default: return "%" + palavra + "%";
  }
}

void AtribuiValorPesquisa(TParam& parametro, TFieldType tipoColuna, TOperadorPesquisa operador,
                          std::string_view texto) {
  if (OperadorDeTexto(operador)) {
    parametro.SetAsString(PadraoPesquisa(operador, texto));
    return;
  }
  const std::string valor = Trim(texto);
  switch (tipoColuna) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat: parametro.SetAsFloat(StrToFloat(valor)); break;
    case ftDate: parametro.SetAsDate(StrToDate(valor)); break;
    case ftDateTime: parametro.SetAsDateTime(StrToDateTime(valor)); break;
    default: parametro.SetAsString(valor); break;
  }
}

std::string SQLPesquisa(std::string_view sql, std::string_view condicao, std::string_view ordem) {
  std::string texto = "SELECT * FROM (" + std::string(sql) + ")\n" + MarcaClausulaWhere + "\n";
  if (!condicao.empty()) texto += "WHERE " + std::string(condicao) + "\n";
  texto += MarcaClausulaOrderBy;
  if (!ordem.empty()) texto += "\nORDER BY " + std::string(ordem);
  return texto;
}
