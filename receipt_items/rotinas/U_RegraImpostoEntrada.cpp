/*
 * Finds the tax rule that best fits a receipt item with one prioritised query per tax. Each tax is
 * described by a constant Regra, which SqlDaRegra turns into a statement and Busca runs; the
 * public lookups just supply the parameter values. Levels run from the most specific to the most
 * general, and the first row wins. The two settings functions stand apart: the lookups don't
 * consult them, so a caller that depends on the setting has to ask first.
 */
#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"

#include <initializer_list>
#include <memory>

#include "core/module_query.h"
#include "platform/db/query.h"

namespace {

// How a level tests one column of the rule: equal to the argument, not given (empty or
// 0), or not at all.
std::string Exato(const std::string& coluna) { return " and " + coluna + " = :" + coluna; }
// Mentions no parameter, so the argument plays no part in this test; the name can still be bound
// because another level of the same statement uses it.
std::string NaoInformado(const std::string& coluna) { return " and nvl(" + coluna + ",0) = 0"; }

// Every level: the category and the validity, both ends open and cut to the day.
const char* const CondicaoComum =
    " where sequencial_categoria_entrada = :sequencial_categoria_entrada"
    " and ((trunc(:Data_entrada) >= trunc(nvl(data_inicial, sysdate)) or (data_inicial is null))"
    " and (trunc(:Data_entrada) <= trunc(nvl(data_final, sysdate))  or (data_final is null)))";

// Describes one tax's lookup as data. The lists only refer to arrays that live as long as the
// constant they are written in, so a Regra belongs in a named constant, not in one assembled from
// temporary lists.
struct Regra {
  const char* tabela;
  const char* testesDeTodos;                   // besides category and validity
  // The first column must be the table's key: SqlDaRegra breaks ties on it and the result carries
  // it as element 0. Results have no names, so a column inserted in the middle shifts every
  // position after it.
  std::initializer_list<const char*> colunas;  // the result, in index order
  std::initializer_list<std::string> niveis;   // each level's own tests, by priority
};

// The states must match on every level; nature, framing and classification may be left open. For
// nature 3, framing 2 and classification 50, a rule holding 3, 2 and no classification meets level
// 2 and beats one holding 3, no framing and 50, which meets level 3.
const Regra RegraIcms{
    "norva_fis.parametro_imp_ent_icms",
    " and uf_origem = :uf_origem and uf_destino = :uf_destino",
    {"id_parametro_imp_ent_icms",
     "sequencial_categoria_entrada",
     "uf_origem",
     "uf_destino",
     "natureza_estabelecimento",
     "enquadramento_estabelecimento",
     "data_inicial",
     "data_final",
     "codigo_natureza_operacao",
     "codigo_situacao_tributaria",
     "aliquota",
     "aliquota_reducao",
     "perc_st_interno",
     "perc_st_mva",
     "perc_st_reducao",
     "aliquota_diferimento",
     "usuario_criacao",
     "data_criacao",
     "usuario_alteracao",
     "data_alteracao",
     "id_classificacao_fiscal",
     "aliquota_diferencial",
     "credita_icms",
     "credita_icms_st",
     "credita_diferencial_aliquota",
     "formato_icms_st_retido",
     "aliquota_origem",
     "aliquota_icms_interno"},
    {
        // nature, framing, fiscal classification
        Exato("natureza_estabelecimento") + Exato("enquadramento_estabelecimento") + Exato("id_classificacao_fiscal"),
        Exato("natureza_estabelecimento") + Exato("enquadramento_estabelecimento") +
            NaoInformado("id_classificacao_fiscal"),
        Exato("natureza_estabelecimento") + NaoInformado("enquadramento_estabelecimento") +
            Exato("id_classificacao_fiscal"),
        NaoInformado("natureza_estabelecimento") + Exato("enquadramento_estabelecimento") +
            Exato("id_classificacao_fiscal"),
        Exato("natureza_estabelecimento") + NaoInformado("enquadramento_estabelecimento") +
            NaoInformado("id_classificacao_fiscal"),
        NaoInformado("natureza_estabelecimento") + NaoInformado("enquadramento_estabelecimento") +
            Exato("id_classificacao_fiscal"),
        NaoInformado("natureza_estabelecimento") + Exato("enquadramento_estabelecimento") +
            NaoInformado("id_classificacao_fiscal"),
        NaoInformado("natureza_estabelecimento") + NaoInformado("enquadramento_estabelecimento") +
            NaoInformado("id_classificacao_fiscal"),
    }};

// Only level 1 looks at the supplier entity. Levels 2 and 3 leave id_entidade untested, so they
// accept a rule whatever entity it holds.
const Regra RegraIpi{"norva_fis.parametro_imp_ent_ipi",
                     "",
                     {"id_parametro_imp_ent_ipi", "sequencial_categoria_entrada", "id_entidade", "data_inicial",
                      "data_final", "codigo_situacao_tributaria", "aliquota", "usuario_criacao", "data_criacao",
                      "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal", "credita_ipi", "debita_ipi"},
                     {
                         // fiscal classification, supplier entity
                         Exato("id_classificacao_fiscal") + Exato("id_entidade"),
                         Exato("id_classificacao_fiscal"),
                         NaoInformado("id_classificacao_fiscal"),
                     }};

// Counts null and 0 as the same on both sides, so an argument of 0 matches a rule without framing.
// It must stand above RegraPisCofins, whose initialiser reads it at program start.
const std::string EnquadramentoIgual =
    " and nvl(enquadramento_estabelecimento,0) = nvl(:enquadramento_estabelecimento,0)";

// With entity 0, level 1 already takes a rule that has no entity, because its test turns a null
// id_entidade into 0. Levels 4 and 5 go by classification alone.
const Regra RegraPisCofins{
    "norva_fis.parametro_imp_ent_piscofins",
    "",
    {"id_parametro_imp_ent_piscofins", "sequencial_categoria_entrada", "enquadramento_estabelecimento", "id_entidade",
     "data_inicial", "data_final", "codigo_base_credito", "codigo_tipo_credito", "codigo_situacao_tributaria",
     "aliquota_pis", "aliquota_cofins", "credito_presumido", "usuario_criacao", "data_criacao", "usuario_alteracao",
     "data_alteracao", "id_classificacao_fiscal", "credita_pis", "credita_cofins"},
    {
        // fiscal classification, framing, supplier entity
        Exato("id_classificacao_fiscal") + EnquadramentoIgual + " and nvl(id_entidade,0) = :id_entidade",
        Exato("id_classificacao_fiscal") + EnquadramentoIgual + NaoInformado("id_entidade"),
        Exato("id_classificacao_fiscal") + NaoInformado("enquadramento_estabelecimento") + Exato("id_entidade"),
        Exato("id_classificacao_fiscal"),
        NaoInformado("id_classificacao_fiscal"),
    }};

// One statement: the levels' union, sorted by level and key, first row only.
std::string SqlDaRegra(const Regra& regra) {
  std::string colunas;
  for (const char* coluna : regra.colunas) colunas += std::string(colunas.empty() ? "" : ", ") + coluna;
  std::string uniao;
  int nivel = 0;
  // A rule that meets several levels comes back once for each; the sort then puts its best level
  // first.
  for (const std::string& testes : regra.niveis) {
    if (nivel > 0) uniao += "\n  union all\n";
    uniao += "  select r.*, " + std::to_string(++nivel) + " prioridade from " + regra.tabela + " r" + CondicaoComum +
             regra.testesDeTodos + testes;
  }
  const std::string chave = *regra.colunas.begin();
  // The sort sits in an inner query because Oracle numbers rows before ordering them; rownum
  // beside the order by would keep an arbitrary row. If keys 12 and 7 both meet level 2 and
  // nothing meets level 1, key 7 is returned.
  return "select " + colunas + "\nfrom ( select * from (\n" + uniao + "\n  ) order by prioridade, " + chave +
         " ) regra where rownum <= 1 ";
}

TRetornaRegra NaoEncontrada() { return TRetornaRegra{Variant(0)}; }

// The statement is built, vincula fills its parameters, and then it opens. The try spans all of
// this, so an exception while binding looks to the caller just like no rule.
template <class Vincula>
TRetornaRegra Busca(const Regra& regra, Vincula vincula) {
  try {
    auto consulta = NovaConsulta(SqlDaRegra(regra));
    vincula(*consulta);
    consulta->Open();
    if (consulta->IsEmpty()) return NaoEncontrada();
    TRetornaRegra resultado(regra.colunas.size());
    for (std::size_t i = 0; i < resultado.size(); ++i) resultado[i] = consulta->Fields(static_cast<int>(i)).Value();
    return resultado;
  } catch (...) {
    return NaoEncontrada();
  }
}

}  // namespace

bool ImpostoEntradaAutomatico() {
  auto consulta = NovaConsulta(
      "select case when inicio_imposto_entrada_auto is not null then 1 else 0 end imposto_entrada_automatico "
      "from NORVA.CONFIG_NORVA ");
  consulta->Open();
  return !consulta->IsEmpty() && consulta->Fields(0).AsInteger() == 1;
}

Variant InicioImpostoEntradaAuto() {
  auto consulta = NovaConsulta("select inicio_imposto_entrada_auto from NORVA.CONFIG_NORVA ");
  consulta->Open();
  // A row whose date is not filled gives Null as well, so callers can't tell it from a missing
  // row.
  if (consulta->IsEmpty() || consulta->Fields(0).IsNull()) return Variant::Null();
  return Variant::FromDateTime(consulta->Fields(0).AsDateTime());
}

// An argument of 0 does not match a null column in the exact tests, since SQL equality with null
// is never true; such rules are reached through the not-given levels.
TRetornaRegra RetornaRegraIcms(int Categoria, const std::string& UfOrigem, const std::string& UfDestino,
                               int NaturezaEstabelecimento, int EnquadramentoEstabelecimento, int ClassificacaoFiscal,
                               TDateTime DataEntrada) {
  return Busca(RegraIcms, [&](TQuery& q) {
    q.ParamByName("sequencial_categoria_entrada").SetAsInteger(Categoria);
    q.ParamByName("uf_origem").SetAsString(UfOrigem);
    q.ParamByName("uf_destino").SetAsString(UfDestino);
    q.ParamByName("natureza_estabelecimento").SetAsInteger(NaturezaEstabelecimento);
    q.ParamByName("enquadramento_estabelecimento").SetAsInteger(EnquadramentoEstabelecimento);
    q.ParamByName("id_classificacao_fiscal").SetAsInteger(ClassificacaoFiscal);
    // The time may stay on the value, since the statement cuts it: an entry on 31 March at 18:00
    // still fits a rule ending on 31 March.
    q.ParamByName("Data_entrada").SetAsDateTime(DataEntrada);
  });
}

TRetornaRegra RetornaRegraIpi(int Categoria, int ClassificacaoFiscal, int Entidade, TDateTime DataEntrada) {
  return Busca(RegraIpi, [&](TQuery& q) {
    q.ParamByName("sequencial_categoria_entrada").SetAsInteger(Categoria);
    q.ParamByName("id_classificacao_fiscal").SetAsInteger(ClassificacaoFiscal);
    q.ParamByName("id_entidade").SetAsInteger(Entidade);
    q.ParamByName("Data_entrada").SetAsDateTime(DataEntrada);
  });
}

// Classification comes before framing here, the reverse of RetornaRegraIcms; both are int, so
// swapped arguments still compile.
TRetornaRegra RetornaRegraPisCofins(int Categoria, int ClassificacaoFiscal, int EnquadramentoEstabelecimento,
                                    int Entidade, TDateTime DataEntrada) {
  return Busca(RegraPisCofins, [&](TQuery& q) {
    q.ParamByName("sequencial_categoria_entrada").SetAsInteger(Categoria);
    q.ParamByName("id_classificacao_fiscal").SetAsInteger(ClassificacaoFiscal);
    q.ParamByName("enquadramento_estabelecimento").SetAsInteger(EnquadramentoEstabelecimento);
    q.ParamByName("id_entidade").SetAsInteger(Entidade);
    q.ParamByName("Data_entrada").SetAsDateTime(DataEntrada);
  });
}
