/*
 * Small lookups that each build a query, bind its parameters, open it and take a single value from
 * the first row. They share no state and can be called in any order. Where a register may have no
 * matching row, the result is a neutral value rather than an error.
 */
#include "core/lookup_routines.h"

#include "core/module_query.h"

int EntidadeAtiva(double IdEntidade) {
  auto consulta = NovaConsulta("SELECT ATIVA FROM NORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE");
  consulta->ParamByName("ID_ENTIDADE").SetAsFloat(IdEntidade);
  consulta->Open();
  // A missing entity therefore looks the same as an inactive one.
  return consulta->IsEmpty() ? 0 : static_cast<int>(consulta->Fields(0).AsInteger());
}

std::string RamoAtividadeEmpresa(double Empresa) {
  auto consulta = NovaConsulta("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  consulta->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa);
  consulta->Open();
  return consulta->IsEmpty() ? std::string() : consulta->Fields(0).AsString();
}

std::unique_ptr<TBitmap> LogotipoEmpresa() {
  // The catch covers the query and the image decoding alike, so the caller cannot tell a failure
  // from a company without a logo.
  try {
    auto consulta =
        NovaConsulta("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = NORVA.PKG_NORVA.GET_EMPRESA");
    consulta->Open();
    if (consulta->IsEmpty() || consulta->Fields(0).IsNull()) return nullptr;
    std::string imagem = consulta->Fields(0).AsString();
    if (imagem.empty()) return nullptr;
    return TBitmap::FromData(std::move(imagem));
  } catch (...) {
    return nullptr;
  }
}

int RetornaLiberacaoVencimento(const std::string& NumeroTitulo, const std::string& Usuario, double Empresa,
                               double Fornecedor, TDateTime Vencimento) {
  auto consulta = NovaConsulta(
      "SELECT NORVA_FIN.pkg_titulo_pagar.LiberacaoVencimentoPagar(:NUMERO_TITULO, :USUARIO, :EMPRESA,"
      " :FORNECEDOR, :VENCIMENTO) LIBERADO FROM DUAL");
  consulta->ParamByName("NUMERO_TITULO").SetAsString(NumeroTitulo);
  consulta->ParamByName("USUARIO").SetAsString(Usuario);
  consulta->ParamByName("EMPRESA").SetAsFloat(Empresa);
  consulta->ParamByName("FORNECEDOR").SetAsFloat(Fornecedor);
  consulta->ParamByName("VENCIMENTO").SetAsDateTime(Vencimento);
  consulta->Open();
  // No empty check is needed: a function selected from DUAL gives one row.
  return static_cast<int>(consulta->Fields(0).AsInteger());
}

Variant RetornaOperacaoStDief(const std::string& TiposNatureza, double CodigoNatureza, double ValorImposto) {
  // A column name cannot be a bound parameter, so one of two fixed names goes into the text: a tax
  // of 0 reads OPERACAO_ST_DIEF_SEM, 12.50 reads OPERACAO_ST_DIEF.
  const char* coluna = ValorImposto == 0 ? "OPERACAO_ST_DIEF_SEM" : "OPERACAO_ST_DIEF";
  auto consulta = NovaConsulta(std::string("SELECT ") + coluna + " FROM NORVA_MAT.NATUREZA_OPERACAO");
  consulta->SQL.Add("WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO");
  // Spliced in as text because one parameter cannot stand for a list. The values must arrive
  // quoted and separated by commas; an empty string would leave "IN ()", which is a syntax error.
  consulta->SQL.Add("AND TIPO_NATUREZA IN (" + TiposNatureza + ")");
  consulta->ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(CodigoNatureza);
  consulta->Open();
  return consulta->IsEmpty() ? Variant::Null() : consulta->Fields(0).Value();
}

bool RecursoIntegracaoConfigurado(const std::string& NomeApi, const std::string& NomeRecurso) {
  // INSTR rather than LIKE: a "%" or "_" in the API name is a plain character.
  auto consulta = NovaConsulta(
      "SELECT COUNT(*) QUANTIDADE\n"
      "FROM NORVA_MAT.INTEGRACAO_RECURSO R\n"
      "JOIN NORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
      "WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
      "AND INSTR(UPPER(A.NOME), UPPER(:NOME_API)) > 0\n"
      "AND LENGTH(TRIM(A.URL)) > 0");
  consulta->ParamByName("NOME_RECURSO").SetAsString(NomeRecurso);
  consulta->ParamByName("NOME_API").SetAsString(NomeApi);
  consulta->Open();
  // COUNT(*) gives a row even when nothing matches, so the first field can be read directly;
  // several matching APIs count the same as one.
  return consulta->Fields(0).AsInteger() > 0;
}
