// The DE-PARA lookup: one grid row per NF-e item (or the CT-e's freight row) with the
// supplier's side read from the document and the firm's side found in the learned mappings
// of the category or, with automatic entry taxes, in the entry tax rules.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"
#include "xml_import/controles_suspensos.h"
#include "xml_import/documento_xml.h"
#include "xml_import/grupos_impostos.h"
#include "xml_import/lidos_por_nome.h"

#include "core/module_query.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

// One learned mapping: its statement prepared once per lookup, each key read once.
class Mapeamento {
public:
  // Keeps just the statement's text; the query itself is made at the first key that is not in the
  // cache. A mapping that a lookup never asks, or that Guarda filled beforehand, costs no
  // statement.
  explicit Mapeamento(const std::string& sql) : sql_(sql) {}
  // The first row's columns for the key (empty when none): Variant per column.
  const std::vector<Variant>& Busca(std::initializer_list<std::pair<const char*, Variant>> chave) {
    // The returned reference points into cache_, whose map nodes stay put when other keys are
    // added, so a caller can hold one row while it asks for further keys. A later Guarda of the
    // same key would change the row under that reference.
    const std::string texto = Chave(chave);
    auto achado = cache_.find(texto);
    if (achado != cache_.end()) return achado->second;
    if (!q_) q_ = NovaConsulta(sql_);
    q_->Close();
    // The names bind the statement's parameters but are no part of the cache key: the values are
    // told apart by position. Busca and Guarda must therefore be given a key's pairs in the same
    // order.
    for (const auto& [nome, valor] : chave) q_->ParamByName(nome).SetValue(valor);
    q_->Open();
    std::vector<Variant> linha;
    // The first row alone is copied, so the statement's ORDER BY decides which of several mappings
    // wins. With no row the vector stays empty, and that empty answer is cached too, which spares
    // a second read of an unknown key.
    if (!q_->IsEmpty())
      for (int i = 0; i < q_->FieldCount(); ++i) linha.push_back(q_->Fields(i).Value());
    q_->Close();
    return cache_.emplace(texto, std::move(linha)).first->second;
  }

  // A key's row as a read of many keys gave it (empty: the key has none).
  void Guarda(std::initializer_list<std::pair<const char*, Variant>> chave, std::vector<Variant> linha) {
    // Replaces whatever the key had. buscaDeParaNFe relies on this: it first stores an empty row
    // for each code, then overwrites those that the joined read found.
    cache_[Chave(chave)] = std::move(linha);
  }

private:
  // Joins the values into one text, ending each with character 2, so that "12" with "3" and "1"
  // with "23" give different keys. A Null is written as character 1 and stays distinct from an
  // empty string.
  std::string Chave(std::initializer_list<std::pair<const char*, Variant>> chave) {
    std::string texto;
    for (const auto& [nome, valor] : chave) {
      if (valor.IsNull())
        texto += '\x01';
      else if (valor.Kind() == VariantKind::Float)
        texto += TextoDoNumero(valor.AsFloat());
      else
        texto += valor.AsString();
      texto += '\x02';
    }
    return texto;
  }
  // A number's text, worked out once: the category and the codes repeat from row to row.
  const std::string& TextoDoNumero(double numero) {
    // The bits serve as the hash key because they compare exactly, with no question of rounding.
    // Two zeros of different sign would take two entries, which is harmless: the entry holds only
    // a text to be appended to the key.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &numero, sizeof bits);
    auto [texto, novo] = numeros_.try_emplace(bits);
    if (novo) texto->second = Variant(numero).AsString();
    return texto->second;
  }
  std::string sql_;
  // Null until the first miss, then reused: Busca closes it before setting new parameters and
  // again once the row is copied, so no cursor stays open between keys.
  std::unique_ptr<TQuery> q_;
  // Lives as long as the object, which is one lookup; mappings learned by a later save are read
  // afresh by the next lookup. It must remain a container with stable nodes, since Busca hands out
  // references to its rows.
  std::map<std::string, std::vector<Variant>> cache_;
  std::unordered_map<std::uint64_t, std::string> numeros_;  // by the number's bits
};

namespace {

// A CST with every "-1" taken out, as the mappings are keyed: this lookup's own rule.
std::string SemMenosUm(std::string texto) {
  // The search starts again from the beginning after each removal, so a "-1" that forms when its
  // neighbours close up is removed as well. An origin of -1 before CST 00 arrives as "-100" and
  // leaves as "00".
  for (auto pos = texto.find("-1"); pos != std::string::npos; pos = texto.find("-1")) texto.erase(pos, 2);
  return texto;
}

// The IPI CST as its mapping is keyed: without dots, three characters; an absent CST is
// learned and looked up as "049" alike.
std::string CstIpiChave(const std::string& cst) {
  // For example "5.3" loses its dot, becomes "53" and is padded to "053". A code longer than three
  // characters is not cut. The key must be built this way before asking kSqlIpi, or a mapping that
  // exists is not found.
  std::string chave;
  for (char c : cst)
    if (c != '.') chave += c;
  if (chave.empty()) return "049";
  while (chave.size() < 3) chave = "0" + chave;
  return chave;
}

// Reads PIS or COFINS by the same steps, building the element names from the tax: "PIS" gives pPIS
// and vPIS, "COFINS" gives pCOFINS and vCOFINS. The first group in table order that holds a CST is
// taken and the rest are not looked at.
void LeContribuicao(IXMLNode* no, const std::string& imposto, std::string& Aliquota, std::string& Base,
                    std::string& Valor, std::string& CST) {
  // The outputs are form members that outlive the item. Without this, an item that lacks the tax
  // would keep the figures of the item before it.
  Aliquota.clear(), Base.clear(), Valor.clear(), CST.clear();
  for (const auto& g : kGruposContribuicao) {
    IXMLNode* grupo = ElementoFilho(no, (imposto + g.Sufixo).c_str());
    const std::string cst = TextoFilho(grupo, "CST");
    if (cst.empty()) continue;
    CST = cst;
    // The table says how much a group holds: a complete one gives rate, base and value, a
    // value-only one gives just the value, and for the others the CST alone is read. What is not
    // read stays empty, and GravaNumero then leaves its column alone.
    if (g.Completo) {
      Aliquota = TextoFilho(grupo, ("p" + imposto).c_str());
      Base = TextoFilho(grupo, "vBC");
    }
    if (g.Completo || g.SoValor) Valor = TextoFilho(grupo, ("v" + imposto).c_str());
    return;
  }
}

// A numeric column from a work string: an empty string leaves the column as it is.
void GravaNumero(TMemoryData& t, const char* campo, const std::string& texto) {
  // Empty and "0" are different here: "0" is written as a zero, while empty means that the
  // document did not state the figure and whatever an earlier step put in the column stands.
  if (!texto.empty()) t.FieldByName(campo).SetAsFloat(ValorDocumento(texto));
}

// The supplier's code compared as the save learns it: its digits (a code without digits as
// written), on both sides.
const char* kSqlMaterial =
    "SELECT MF.CODIGO_MATERIAL, M.ID_CLASSIFICACAO_FISCAL, MF.CODIGO_FORNECEDOR\n"
    "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
    " WHERE COALESCE(NORVA.SO_NUMERO(MF.CODIGO_MATERIAL_FORNECEDOR), MF.CODIGO_MATERIAL_FORNECEDOR)\n"
    "       = COALESCE(NORVA.SO_NUMERO(:CODIGO), :CODIGO)\n"
    "   AND MF.CODIGO_FORNECEDOR = (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :CNPJ)\n"
    " ORDER BY MF.CODIGO_MATERIAL";
// kSqlMaterial for every supplier code of the document at once (the codes joined by CHR(31),
// which no XML text holds): per code, the first row kSqlMaterial gives. Each code is looked up
// alone by the index on the supplier and the code's digits (993_indexes_codigo_aprendido.sql,
// whose key this repeats function for function, schemas named, since the session's search path
// puts the Oracle-compatible || first: NORVA.SO_NUMERO's digits, or the code as written when it
// has none), so the supplier's other learned codes are never read.
const char* kSqlMateriais =
    "WITH C AS (SELECT DISTINCT X CODIGO,\n"
    "                  CASE WHEN PG_CATALOG.TEXTREGEXEQ(X, '[0-9]')\n"
    "                       THEN PG_CATALOG.TRANSLATE(X, PG_CATALOG.TEXTCAT('0123456789', X), '0123456789') ELSE X END "
    "CHAVE\n"
    "             FROM UNNEST(STRING_TO_ARRAY(:CODIGOS, CHR(31))) X)\n"
    "SELECT C.CODIGO, F.CODIGO_MATERIAL, F.ID_CLASSIFICACAO_FISCAL, F.CODIGO_FORNECEDOR\n"
    "  FROM C CROSS JOIN LATERAL (\n"
    "       SELECT MF.CODIGO_MATERIAL, M.ID_CLASSIFICACAO_FISCAL, MF.CODIGO_FORNECEDOR\n"
    "         FROM NORVA_MAT.MATERIAL_FORNECEDOR MF JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
    "MF.CODIGO_MATERIAL\n"
    "        WHERE MF.CODIGO_FORNECEDOR = (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = "
    ":CNPJ)\n"
    "          AND CASE WHEN PG_CATALOG.TEXTREGEXEQ(MF.CODIGO_MATERIAL_FORNECEDOR, '[0-9]')\n"
    "                   THEN PG_CATALOG.TRANSLATE(MF.CODIGO_MATERIAL_FORNECEDOR,\n"
    "                                             PG_CATALOG.TEXTCAT('0123456789', MF.CODIGO_MATERIAL_FORNECEDOR), "
    "'0123456789')\n"
    "                   ELSE MF.CODIGO_MATERIAL_FORNECEDOR END = C.CHAVE\n"
    "        ORDER BY MF.CODIGO_MATERIAL\n"
    "        FETCH FIRST 1 ROWS ONLY) F\n"
    " ORDER BY C.CODIGO";
// The lowest id wins when a category has several mappings for one supplier CFOP, because Busca
// keeps the first row. The CFOP is compared as a number, which is why the callers pass it through
// StrToFloatDef, with 0 for a text that is no number.
const char* kSqlCfop =
    "SELECT CODIGO_NATUREZA_OPERACAO_PARA FROM NORVA_MAT.DEPARA_NATUREZA_OPERACAO\n"
    " WHERE CODIGO_NATUREZA_OPERACAO_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
    " ORDER BY ID_DEPARA_NATUREZA_OPERACAO";
// The key is the text left by SemMenosUm: for an NF-e the origin digit and the CST together, or
// the CSOSN alone; for a CT-e the CST with no origin.
const char* kSqlIcms =
    "SELECT CODIGO_ST_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA\n"
    " WHERE CODIGO_ST_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA ORDER BY ID_DEPARA_SITUACAO_TRIBUTARIA";
// Its key must come through CstIpiChave, so a document without an IPI CST is looked up under "049"
// instead of finding nothing.
const char* kSqlIpi =
    "SELECT CODIGO_SITUACAO_IPI_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI\n"
    " WHERE CODIGO_SITUACAO_IPI_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA ORDER BY ID_DEPARA_ST_IPI";
// The column order matters: the NF-e lookup takes the situation from 0, the PIS rate from 1 and
// the COFINS rate from 2. A company without an incidence counts as 1 and gets the non-cumulative
// rates. The LEFT JOIN keeps a mapping whose situation has no registered rates; they come back
// Null and the document's rates then stay.
const char* kSqlPisCofins =
    "SELECT D.CODIGO_ST_PIS_COFINS_PARA,\n"
    "       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO\n"
    "            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,\n"
    "       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO\n"
    "            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT\n"
    "  FROM NORVA_MAT.DEPARA_ST_PIS_COFINS D\n"
    "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = "
    "D.CODIGO_ST_PIS_COFINS_PARA\n"
    " CROSS JOIN NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA = :EMPRESA AND D.CODIGO_ST_PIS_COFINS_DE = :DE\n"
    "   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND D.CODIGO_EMPRESA = :EMPRESA\n"
    " ORDER BY D.ID_DEPARA_ST_PIS_COFINS";
// The category's learned situation alone (no company, no default rates).
const char* kSqlPisCofinsCategoria =
    "SELECT CODIGO_ST_PIS_COFINS_PARA FROM NORVA_MAT.DEPARA_ST_PIS_COFINS\n"
    " WHERE CODIGO_ST_PIS_COFINS_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
    " ORDER BY ID_DEPARA_ST_PIS_COFINS";
// The latest earlier entry of the material with that own CFOP from that supplier.
const char* kSqlHistoricoIpi =
    "SELECT I.SITUACAO_TRIBUTARIA_IPI FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "  JOIN NORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    " WHERE I.CODIGO_MATERIAL = :MATERIAL AND I.CODIGO_NATUREZA_OPERACAO = :CFOP AND N.CODIGO_FORNECEDOR = "
    ":FORNECEDOR\n"
    " ORDER BY N.DATA_ENTRADA DESC NULLS LAST, N.SEQUENCIAL_NOTA_ENTRADA DESC LIMIT 1";
// LinhaCTe and AplicaParametroCte read these columns by position, from the material at 0 to the
// fiscal classification at 10. A column added in the middle would shift the tax codes and rates
// without any error, so add new ones at the end.
const char* kSqlParametroCte =
    "SELECT P.CODIGO_MATERIAL, P.UNIDADE_MEDIDA, P.MATERIAL_DESCRICAO_DE, P.CST_ICMS, P.ALIQUOTA_ICMS, P.CST_IPI,\n"
    "       P.ALIQUOTA_IPI, P.CST_PIS_COFINS, P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS, M.ID_CLASSIFICACAO_FISCAL\n"
    "  FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE P JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
    " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:DESCRICAO)\n"
    " ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE";

// A rule's or parameter row's element i as text, "" when absent or Null (these rows are
// vectors of values, not datasets: the field readers do not apply).
std::string TextoNaLinha(const std::vector<Variant>& linha, size_t i) {
  return i < linha.size() && !linha[i].IsNull() ? linha[i].AsString() : std::string();
}
// Numeric codes become text with no decimals, so 1102 is written as "1102". An empty row, which is
// how Busca reports an unknown key, gives an empty string, so callers need no test of their own.
std::string CodigoNaLinha(const std::vector<Variant>& linha, size_t i) {
  return i < linha.size() && !linha[i].IsNull() ? FormatFloat("0", linha[i].AsFloat()) : std::string();
}

// The rule's element as the grid takes it (a Null stays Null).
void GravaRegra(TMemoryData& t, const char* campo, const TRetornaRegra& regra, size_t i) {
  // An element beyond the end of the rule is treated like a Null and empties the column, so a
  // value left there from before cannot pass for part of the rule.
  if (i >= regra.size() || regra[i].IsNull()) {
    t.FieldByName(campo).Clear();
    return;
  }
  // The column's type decides the form: into a text column a number goes without decimals, 1102 as
  // "1102", and a text goes as it is; any other column takes the number itself.
  if (t.FieldByName(campo).DataType() == ftString)
    t.FieldByName(campo).SetAsString(regra[i].Kind() == VariantKind::Text ? regra[i].AsString()
                                                                          : FormatFloat("0", regra[i].AsFloat()));
  else
    t.FieldByName(campo).SetAsFloat(regra[i].AsFloat());
}
// The rule routines report a missing rule as an empty result or as a single element that is Null
// or zero. A result with two or more elements counts as a rule even when its first is zero.
bool SemRegra(const TRetornaRegra& r) { return r.size() <= 1 && (r.empty() || r[0].IsNull() || r[0].AsFloat() == 0); }

// A rule step: any error, the missing rule included, comes out under the tax's prefix. A
// form that shows its refusals shows it, asks to close and lets the lookup go on.
void PassoRegra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& F, const char* imposto, const std::function<void()>& passo) {
  // The step runs as one unit: when it fails part way, the columns it had not yet reached keep
  // what they had.
  try {
    passo();
  } catch (const std::exception& e) {
    const std::string texto =
        std::string("Ocorreu um erro ao buscar as Regras de Impostos de ") + imposto + ": \r" + e.what();
    // Thrown on, the error leaves the whole lookup, so buscaDeParaCategoria never reaches the line
    // that sets BuscaDeParaConcluida to true. In the other case the message is shown here and the
    // remaining taxes and items are still worked through.
    if (!F.Variacao.RecusaEmCaixa) throw Exception(texto);
    MessageDlg(texto, mtError, {mbOK});
    F.Close();
  }
}

}  // namespace

// Finds the item's ICMS group by trying the table's names in order until one holds a code, CSOSN
// for the Simples groups and CST for the others, then reads the figures by the leaf names in that
// group's table row. The ICMSSN900 entry ends the search even when no code was read.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIcmsItemNFe(
    IXMLNode* ICMS, std::string& AliquotaICMS, std::string& AliquotaICMSST, std::string& BaseICMS,
    std::string& BaseICMSST, std::string& ValorICMS, std::string& ValorICMSST, std::string& AliquotaICMSReducao,
    std::string& AliquotaICMSReducaoST, std::string& CST) {
  for (std::string* s : {&AliquotaICMS, &AliquotaICMSST, &BaseICMS, &BaseICMSST, &ValorICMS, &ValorICMSST,
                         &AliquotaICMSReducao, &AliquotaICMSReducaoST, &CST})
    s->clear();
  const GrupoIcmsNFe* lido = nullptr;
  IXMLNode* grupo = nullptr;
  for (const auto& g : kGruposIcmsNFe) {
    grupo = ElementoFilho(ICMS, g.Grupo);
    const std::string codigo = TextoFilho(grupo, g.Simples ? "CSOSN" : "CST");
    if (!codigo.empty() || std::string(g.Grupo) == "ICMSSN900") {
      // The group is recognised by the common table, but the leaves are read by the row
      // LinhaDaGeracao picks, which depends on Variacao.LeituraPrimeiraGeracao. Changing leaf
      // names in one table may therefore not reach a form that reads by the other.
      lido = &LinhaDaGeracao(g, kGruposIcmsNFePrimeiraGeracao, Variacao.LeituraPrimeiraGeracao);
      // Outside the Simples groups the origin goes in front: origin 0 with CST 00 gives "000". A
      // CSOSN such as "102" is kept alone. The ICMS mappings are keyed by this text, so its
      // make-up cannot change without the learned rows changing too.
      CST = g.Simples ? codigo : TextoFilho(grupo, "orig") + codigo;
      break;
    }
  }
  // With no group found, the outputs stay empty, as cleared above, and the caller writes no ICMS
  // figures from them.
  if (!lido) return;
  AliquotaICMS = FolhaGrupo(grupo, lido->Aliquota);
  BaseICMS = FolhaGrupo(grupo, lido->Base);
  ValorICMS = FolhaGrupo(grupo, lido->Valor);
  AliquotaICMSReducao = FolhaGrupo(grupo, lido->Reducao);
  AliquotaICMSST = FolhaGrupo(grupo, lido->AliquotaST);
  BaseICMSST = FolhaGrupo(grupo, lido->BaseST);
  ValorICMSST = FolhaGrupo(grupo, lido->ValorST);
  AliquotaICMSReducaoST = FolhaGrupo(grupo, lido->ReducaoST);
}

// Works like the NF-e reading, with two differences: the CST comes without an origin digit, and
// there are no reduction outputs, so the form's reduction members are not touched by a CT-e.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIcmsCTe(procCTe_v200::IXMLImp* Imp, std::string& AliquotaICMS,
                                                              std::string& AliquotaICMSST, std::string& BaseICMS,
                                                              std::string& BaseICMSST, std::string& ValorICMS,
                                                              std::string& ValorICMSST, std::string& CST) {
  for (std::string* s : {&AliquotaICMS, &AliquotaICMSST, &BaseICMS, &BaseICMSST, &ValorICMS, &ValorICMSST, &CST})
    s->clear();
  IXMLNode* icms = ElementoFilho(Imp, "ICMS");
  for (const auto& comum : kGruposIcmsCTe) {
    IXMLNode* grupo = ElementoFilho(icms, comum.Grupo);
    const std::string codigo = TextoFilho(grupo, "CST");
    if (codigo.empty()) continue;
    const GrupoIcmsCTe& g = LinhaDaGeracao(comum, kGruposIcmsCTePrimeiraGeracao, Variacao.LeituraPrimeiraGeracao);
    CST = codigo;
    AliquotaICMS = FolhaGrupo(grupo, g.Aliquota);
    BaseICMS = FolhaGrupo(grupo, g.Base);
    ValorICMS = FolhaGrupo(grupo, g.Valor);
    AliquotaICMSST = FolhaGrupo(grupo, g.AliquotaST);
    BaseICMSST = FolhaGrupo(grupo, g.BaseST);
    ValorICMSST = FolhaGrupo(grupo, g.ValorST);
    return;
  }
}

// Looks for the untaxed group first. When it has a CST, that code is the whole answer and the
// rate, base and value stay empty, not zero.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIpiItemNFe(IXMLNode* IPI, std::string& AliquotaIPI,
                                                                 std::string& BaseIPI, std::string& ValorIPI,
                                                                 std::string& CST) {
  AliquotaIPI.clear(), BaseIPI.clear(), ValorIPI.clear(), CST.clear();
  const std::string naoTributado = TextoFilho(ElementoFilho(IPI, "IPINT"), "CST");
  if (!naoTributado.empty()) {
    CST = naoTributado;
    return;
  }
  IXMLNode* trib = ElementoFilho(IPI, "IPITrib");
  // A taxed group counts only with a CST: without it the figures are not read either, so the
  // caller never gets amounts without a situation.
  if (TextoFilho(trib, "CST").empty()) return;
  CST = TextoFilho(trib, "CST");
  AliquotaIPI = TextoFilho(trib, "pIPI");
  BaseIPI = TextoFilho(trib, "vBC");
  ValorIPI = TextoFilho(trib, "vIPI");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaCofinsItemNFe(IXMLNode* COFINS, std::string& AliquotaCOFINS,
                                                                    std::string& BaseCOFINS, std::string& ValorCOFINS,
                                                                    std::string& CST) {
  LeContribuicao(COFINS, "COFINS", AliquotaCOFINS, BaseCOFINS, ValorCOFINS, CST);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaPisItemNFe(IXMLNode* PIS, std::string& AliquotaPIS,
                                                                 std::string& BasePIS, std::string& ValorPIS,
                                                                 std::string& CST) {
  LeContribuicao(PIS, "PIS", AliquotaPIS, BasePIS, ValorPIS, CST);
}

// Entry point of the lookup: it prepares the grid's data, fills it from the NF-e or the CT-e and
// leaves it on the first row. BuscaDeParaConcluida is false while this runs and stays so if an
// exception ends it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
  const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
  // Without a category there is nothing to key the mappings by; the grid, old_Categoria and the
  // completion flag are all left as they were.
  if (categoria <= 0) return;
  // The first build adds the document's rows to what the grid holds; a second one (the entry
  // date mended onto another tax path) replaces them.
  const bool novamente = old_Categoria != 0;
  // Must come after novamente is taken: from here on old_Categoria no longer tells whether an
  // earlier build took place.
  old_Categoria = categoria;
  BuscaDeParaConcluida = false;
  if (!RxMemoryData.Active()) {
    RxMemoryData.Open();
  } else if (novamente) {
    // A CT-e row filled from parameters is left open for editing, so a rebuild can find one
    // pending. It is given up first, since the rows are about to be removed anyway.
    if (Editando(RxMemoryData)) RxMemoryData.Cancel();
    RxMemoryData.EmptyTable();
  }
  {
    // The inner block matters: suspensos is destroyed at its closing brace, before the move to the
    // first row, and also when a lookup throws.
    TControlesSuspensos suspensos(RxMemoryData);
    if (TipoDocumento() == "NFe")
      buscaDeParaNFe(categoria);
    else
      buscaDeParaCTe(categoria);
  }
  // The rows were appended one by one, which left the grid on the last: the clerk starts at
  // the first.
  RxMemoryData.First();
  BuscaDeParaConcluida = true;
}

namespace {

// What the three rule steps share for one row.
struct ContextoRegras {
  // The rule steps work on this form's current grid row and on its members, so a row must be open
  // and IdClassificacaoFiscal must already belong to that row before any of them is called.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& F;
  int Categoria;
  std::string DescricaoCategoria;
  bool Devolucao;

  std::string Produto() const {
    TMemoryData& t = F.RxMemoryData;
    return t.FieldByName("ProdutoPara").AsString() + " - " + t.FieldByName("ProdutoDescricao").AsString();
  }
  std::string CategoriaTexto() const {
    return " Categoria: " + std::to_string(Categoria) + " - " + DescricaoCategoria + "\r";
  }
  // In a return category the other party is a customer, so the customer's regime picks the rule;
  // otherwise the supplier's does. EnquadramentoTexto makes the same choice, which keeps the
  // refusal's text in step with the regime actually searched.
  int Enquadramento() const { return Devolucao ? F.EnquadramentoCliente : F.EnquadramentoFornecedor; }
  std::string EnquadramentoTexto() const {
    return Devolucao ? F.EnquadramentoClienteDescricao : F.EnquadramentoFornecedorDescricao;
  }
  TDateTime Entrada() const { return F.edt_Data->Date(); }

  // For an NF-e, retornaIcmsItemNFe must have run for this item first, because the withheld ST
  // figures below come from the form's members and not from the rule. For a CT-e the reduction is
  // written only when the variation has the withheld ST columns.
  void Icms(bool Nfe) {
    TMemoryData& t = F.RxMemoryData;
    PassoRegra(F, "ICMS", [&] {
      const TRetornaRegra r = RetornaRegraIcms(Categoria, F.UF, F.UfEmpresa, F.NaturezaEstabelecimento, Enquadramento(),
                                               F.IdClassificacaoFiscal, Entrada());
      if (SemRegra(r))
        F.Recusa("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: " +
                     Produto() + "\r" + CategoriaTexto() + " UF Origem: " + F.UF + "\r" +
                     " UF Destino: " + F.UfEmpresa + "\r" + " Natureza: " + std::to_string(F.NaturezaEstabelecimento) +
                     "\r" + " Enquadramento: " + EnquadramentoTexto() + "\r" + " Data Entrada: " + F.edt_Data->Text(),
                 "", nullptr, mtWarning);
      if (!Editando(t)) t.Edit();
      // The positions are those of RetornaRegraIcms's result: 0 the rule's id, 8 the CFOP, 9 the
      // situation, 10 the rate, 11 the reduction and 25 the withheld ST format. The id is kept in
      // the row, so the rule used can be traced from it.
      GravaRegra(t, "id_parametro_imp_ent_ICMS", r, 0);
      GravaRegra(t, "CfopPara", r, 8);
      GravaRegra(t, "IcmsPara", r, 9);
      GravaRegra(t, "AliquotaIcms", r, 10);
      if (Nfe || F.Variacao.RetidoSt) GravaRegra(t, "ReducaoIcms", r, 11);
      // Leaves just this step, not the lookup: the lambda ends and the caller goes on to the IPI.
      if (!F.Variacao.RetidoSt) return;
      GravaRegra(t, "FORMATO_ICMS_ST_RETIDO", r, 25);
      if (Nfe) {
        GravaNumero(t, "ALIQUOTA_ICMS_ST_RETIDO", F.AliquotaICMSST);
        GravaNumero(t, "BASE_CALCULO_ICMS_ST_RETIDO", F.BaseICMSST);
        GravaNumero(t, "ALIQUOTA_RED_ICMS_ST_RETIDO", F.AliquotaICMSReducaoST);
        GravaNumero(t, "VALOR_ICMS_ST_RETIDO", F.ValorICMSST);
      }
    });
  }
  // The IPI rule depends on the supplier itself, through IdEntidade, and not on its regime or
  // state. Only the id, situation and rate are taken; the base and value come from the document in
  // buscaDeParaNFe.
  void Ipi() {
    TMemoryData& t = F.RxMemoryData;
    PassoRegra(F, "IPI", [&] {
      const TRetornaRegra r =
          RetornaRegraIpi(Categoria, F.IdClassificacaoFiscal, static_cast<int>(F.IdEntidade), Entrada());
      if (SemRegra(r))
        F.Recusa("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: " +
                     Produto() + "\r" + CategoriaTexto() + " Fornecedor: " + FormatFloat("0", F.IdEntidade) + " - " +
                     F.L_Remetente->Caption() + "\r" + " Data Entrada: " + F.edt_Data->Text() + "\r" +
                     "Classificação Fiscal: " + std::to_string(F.IdClassificacaoFiscal),
                 "", nullptr, mtWarning);
      if (!Editando(t)) t.Edit();
      GravaRegra(t, "id_parametro_imp_ent_IPI", r, 0);
      GravaRegra(t, "IpiPara", r, 5);
      GravaRegra(t, "AliquotaIPI", r, 6);
    });
  }
  void PisCofins() {
    TMemoryData& t = F.RxMemoryData;
    PassoRegra(F, "PISCOFINS", [&] {
      const TRetornaRegra r = RetornaRegraPisCofins(Categoria, F.IdClassificacaoFiscal, Enquadramento(),
                                                    static_cast<int>(F.IdEntidade), Entrada());
      if (SemRegra(r))
        F.Recusa("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r Produto: " +
                     Produto() + "\r" + CategoriaTexto() + " UF Origem: " + F.UF + "\r" +
                     " UF Destino: " + F.UfEmpresa + "\r" + " Natureza: " + std::to_string(F.NaturezaEstabelecimento) +
                     "\r" + " Enquadramento: " + EnquadramentoTexto(),
                 "", nullptr, mtWarning);
      if (!Editando(t)) t.Edit();
      GravaRegra(t, "id_parametro_imp_ent_PISCOFINS", r, 0);
      // One situation serves both contributions, so there is a single target column for it, while
      // the rates at 9 and 10 are separate.
      GravaRegra(t, "CofinsPara", r, 8);
      GravaRegra(t, "AliquotaPis", r, 9);
      GravaRegra(t, "AliquotaCofins", r, 10);
    });
  }
};

}  // namespace

// Works in two stages. First the supplier codes of the whole document are resolved in one read;
// then one row is built per item, in a fixed order: product, material, ICMS, IPI, contributions
// and the document's amounts. The order counts, because the rules need the material's
// classification and the later sums need the net value.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaNFe(double Categoria) {
  TMemoryData& t = RxMemoryData;
  const Variant categoria(Categoria);
  ContextoRegras regras{*this, static_cast<int>(Categoria), q_CategoriaEntrada.FieldByName("DESCRICAO").AsString(),
                        q_CategoriaEntrada.FieldByName("DEVOLUCAO").AsInteger() == 1};
  // These live for this one call, so items that share a code or a CST cost a single read, while
  // the next lookup sees newly learned mappings.
  Mapeamento material(kSqlMaterial), cfop(kSqlCfop), icms(kSqlIcms), ipi(kSqlIpi), pisCofins(kSqlPisCofins),
      pisCofinsCategoria(kSqlPisCofinsCategoria), historico(kSqlHistoricoIpi);
  const std::vector<IXMLNode*> itens = ElementosFilhos(InfNFe(), "det");
  const int quantos = static_cast<int>(itens.size());
  // A long document shows its progress while its rows are built.
  const bool progresso = quantos > 50;
  if (progresso) MostraProgresso(quantos);
  // Hides the progress from a destructor, so it also goes away when an unreadable figure or a
  // refused rule ends the loop with an exception.
  struct Esconde {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f;
    bool ativo;
    ~Esconde() {
      if (ativo) f->EscondeProgresso();
    }
  } esconde{this, progresso};
  // The learned materials of every supplier code in one read, then those materials' data in
  // one read for the rows' handlers (TPassagemMateriais).
  std::string codigos;
  std::vector<std::string> lista;
  for (IXMLNode* det : itens)
    if (std::string codigo = TextoCodigo(TextoFilho(ElementoFilho(det, "prod"), "cProd")); !codigo.empty()) {
      // The separator must be the character that kSqlMateriais splits by, CHR(31). The code is
      // normalised by TextoCodigo here and again in the row loop; both must stay alike or the
      // prefilled rows would not be found. Items without a code are left out of the joined read.
      codigos += (codigos.empty() ? "" : "\x1f") + codigo;
      lista.push_back(std::move(codigo));
    }
  std::string materiais;
  if (!codigos.empty()) {
    // Every code starts with an empty row, so one the joined read does not return is known to have
    // no material. Otherwise the row loop would send the single statement for each of them.
    for (const std::string& codigo : lista)
      material.Guarda({{"CODIGO", Variant(codigo)}, {"CNPJ", Variant(CNPJEmitente)}}, {});
    auto q = Consulta(kSqlMateriais, {{"CODIGOS", Variant(codigos)}, {"CNPJ", Variant(CNPJEmitente)}});
    std::set<double> vistos;
    for (; !q->Eof(); q->Next()) {
      // The three values follow the order of kSqlMaterial's columns, material, classification and
      // supplier, because the row loop reads them by those positions whichever statement supplied
      // them.
      material.Guarda({{"CODIGO", q->Fields(0).Value()}, {"CNPJ", Variant(CNPJEmitente)}},
                      {q->Fields(1).Value(), q->Fields(2).Value(), q->Fields(3).Value()});
      // Several supplier codes can lead to one material; the set lets it into the list once. Codes
      // leading to 10, 25 and 10 again give "10,25".
      if (vistos.insert(Num(q->Fields(1))).second)
        materiais += (materiais.empty() ? "" : ",") + FormatFloat("0", Num(q->Fields(1)));
    }
  }
  TPassagemMateriais passagem(*this, materiais);
  TLidosPorNome<TField> campoItem([&t](std::string_view nome) -> TField& { return t.FieldByName(nome); });
  for (IXMLNode* det : itens) {
    if (progresso) AvancaProgresso();
    // The item's product and tax children, each read in one walk.
    const TFilhosXml prod(ElementoFilho(det, "prod"));
    const TFilhosXml imposto(ElementoFilho(det, "imposto"));
    // 1.
    t.Append();
    const std::string codigoDe = TextoCodigo(prod.TextoFilho("cProd"));
    // Tells ValorDocumento which figure it is reading: for the quantity of item 3 it is given
    // "qCom do item 3".
    const std::string doItem = " do item " + det->GetAttribute("nItem");
    campoItem("ProdutoDe").SetAsString(codigoDe);
    campoItem("ProdutoDescricao").SetAsString(prod.TextoFilho("xProd"));
    campoItem("id_item").SetAsInteger(static_cast<int>(ValorDocumento(det->GetAttribute("nItem"), "nItem")));
    campoItem("ProdutoQtde").SetAsFloat(ValorDocumento(prod.TextoFilho("qCom"), "qCom" + doItem));
    campoItem("UnidadeMedida").SetAsString(TextoCodigo(prod.TextoFilho("uCom")));
    campoItem("ProdutoUnitario").SetAsFloat(ValorDocumento(prod.TextoFilho("vUnCom"), "vUnCom" + doItem));
    campoItem("ProdutoValor").SetAsFloat(ValorDocumento(prod.TextoFilho("vProd"), "vProd" + doItem));
    // Freight, discount and other expenses are optional in the item. When the element is absent
    // the column is left alone, not set to zero.
    if (prod.TemElementoFilho("vFrete"))
      campoItem("ValorFrete").SetAsFloat(ValorDocumento(prod.TextoFilho("vFrete"), "vFrete" + doItem));
    if (prod.TemElementoFilho("vDesc"))
      campoItem("DescontoItem").SetAsFloat(ValorDocumento(prod.TextoFilho("vDesc"), "vDesc" + doItem));
    if (prod.TemElementoFilho("vOutro"))
      campoItem("DespesasAcessorias").SetAsFloat(ValorDocumento(prod.TextoFilho("vOutro"), "vOutro" + doItem));
    const std::string cfopDe = TextoCodigo(prod.TextoFilho("CFOP"));
    campoItem("CfopDe").SetAsString(cfopDe);
    // 2.
    double liquido = Num(campoItem("ProdutoValor"));
    // Goods of 100 with a discount of 10 and expenses of 5 give a net of 95. Freight and IPI are
    // not in it yet; they join near the end of the item, and only in the variations that ask for
    // it.
    if (Num(campoItem("DescontoItem")) > 0) liquido -= Num(campoItem("DescontoItem"));
    if (Num(campoItem("DespesasAcessorias")) > 0) liquido += Num(campoItem("DespesasAcessorias"));
    campoItem("ProdutoValorLiquido").SetAsFloat(liquido);
    // Each item that names an order adds its own row, so an order quoted by three items appears
    // three times.
    if (Variacao.OrdemDoItem) {
      const std::string pedido = prod.TextoFilho("xPed");
      if (!pedido.empty()) {
        RxMemoryOrdemCompra.Append();
        RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString(pedido);
        RxMemoryOrdemCompra.Post();
      }
    }
    // 3.
    const auto& mat = material.Busca({{"CODIGO", Variant(codigoDe)}, {"CNPJ", Variant(CNPJEmitente)}});
    std::string fornecedorMaterial;
    if (!mat.empty()) {
      // The rule steps search by this member. A material without a classification gives 0, as does
      // an unknown one.
      IdClassificacaoFiscal = mat[1].IsNull() ? 0 : mat[1].AsInteger();
      fornecedorMaterial = CodigoNaLinha(mat, 2);
      campoItem("ProdutoPara").SetAsString(CodigoNaLinha(mat, 0));
      if (!Editando(t)) t.Edit();
    } else {
      // Reset as well as the columns: the member still holds the previous item's classification,
      // and the rules would otherwise be searched for the wrong product.
      IdClassificacaoFiscal = 0;
      for (const char* campo : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
        campoItem(campo).Clear();
    }
    // 4.
    const auto& cfopPara = cfop.Busca({{"DE", Variant(StrToFloatDef(cfopDe, 0))}, {"CATEGORIA", categoria}});
    // 5.
    retornaIcmsItemNFe(imposto.ElementoFilho("ICMS"), AliquotaICMS, AliquotaICMSST, BaseICMS, BaseICMSST, ValorICMS,
                       ValorICMSST, AliquotaICMSReducao, AliquotaICMSReducaoST, CstICMS);
    // Has to come before both the column and the mapping search, as the learned keys carry no
    // "-1".
    CstICMS = SemMenosUm(CstICMS);
    // In variations that do not take the reduction from the document both texts are emptied, which
    // makes the later GravaNumero calls skip their columns.
    if (!Variacao.ReducaoDoDocumento) AliquotaICMSReducao.clear(), AliquotaICMSReducaoST.clear();
    campoItem("IcmsDe").SetAsString(CstICMS);
    const auto& icmsPara = icms.Busca({{"DE", Variant(CstICMS)}, {"CATEGORIA", categoria}});
    if (vImpostoEntradaAutomatico) {
      // With automatic entry taxes the rule supplies the CFOP and the situation; otherwise the
      // category's learned mappings do, and an unknown key leaves the firm's code blank.
      regras.Icms(true);
    } else {
      campoItem("CfopPara").SetAsString(CodigoNaLinha(cfopPara, 0));
      campoItem("IcmsPara").SetAsString(TextoNaLinha(icmsPara, 0));
    }
    // 6.
    retornaIpiItemNFe(imposto.ElementoFilho("IPI"), AliquotaIPI, BaseIPI, ValorIPI, CstIPI);
    CstIPI = SemMenosUm(CstIPI);
    if (!Editando(t)) t.Edit();
    campoItem("IpiDe").SetAsString(CstIPI);
    const auto& ipiPara = ipi.Busca({{"DE", Variant(CstIpiChave(CstIPI))}, {"CATEGORIA", categoria}});
    if (vImpostoEntradaAutomatico) {
      regras.Ipi();
    } else {
      campoItem("IpiPara").SetAsString(TextoNaLinha(ipiPara, 0));
      // The history is asked only when the document gives no IPI CST and the material is known. It
      // is keyed by the firm's own CFOP, or 0 when none was learned, and when an earlier entry
      // exists its situation replaces the one just mapped.
      if (Variacao.HistoricoIpi && CstIPI.empty() && !mat.empty()) {
        const auto& anterior = historico.Busca({{"MATERIAL", mat[0]},
                                                {"CFOP", Variant(cfopPara.empty() ? 0.0 : cfopPara[0].AsFloat())},
                                                {"FORNECEDOR", mat[2]}});
        if (!anterior.empty()) campoItem("IpiPara").SetAsString(TextoNaLinha(anterior, 0));
      }
    }
    // 7.
    retornaCofinsItemNFe(imposto.ElementoFilho("COFINS"), AliquotaCOFINS, BaseCOFINS, ValorCOFINS, CstCOFINS);
    CstCOFINS = SemMenosUm(CstCOFINS);
    if (!Editando(t)) t.Edit();
    campoItem("CofinsDe").SetAsString(CstCOFINS);
    retornaPisItemNFe(imposto.ElementoFilho("PIS"), AliquotaPIS, BasePIS, ValorPIS, CstPIS);
    CstPIS = SemMenosUm(CstPIS);
    campoItem("CofinsDe").SetAsString(CstPIS);
    if (vImpostoEntradaAutomatico) {
      regras.PisCofins();
      btnVisualizaRegrasImpostos->SetVisible(true);
    } else {
      GravaNumero(t, "AliquotaCofins", AliquotaCOFINS);
      GravaNumero(t, "BaseCalculoCofins", BaseCOFINS);
      GravaNumero(t, "ValorCofins", ValorCOFINS);
      GravaNumero(t, "AliquotaPis", AliquotaPIS);
      GravaNumero(t, "BaseCalculoPIS", BasePIS);
      GravaNumero(t, "ValorPIS", ValorPIS);
      // Without the company default, only the situation is mapped and the document's rates, bases
      // and values written above are left as they are.
      if (!Variacao.PisCofinsPadraoEmpresa) {
        const auto& pc = pisCofinsCategoria.Busca({{"DE", Variant(CstCOFINS)}, {"CATEGORIA", categoria}});
        campoItem("CofinsPara").SetAsString(TextoNaLinha(pc, 0));
      } else if (const auto& pc = pisCofins.Busca(
                     {{"DE", Variant(CstCOFINS)}, {"EMPRESA", Variant(CodigoEmpresa)}, {"CATEGORIA", categoria}});
                 !pc.empty()) {
        // The situation goes in first: its validation brings the situation's own rates, and
        // the company's default rates below must be what stays.
        campoItem("CofinsPara").SetAsString(TextoNaLinha(pc, 0));
        // The learned situation's default rate replaces the document's and recomputes the value.
        auto padrao = [&](size_t coluna, const char* aliquota, const char* base, const char* valor) {
          // A rate of 1.65 on a base of 1000 gives 16.50, rounded half to even at two places. A
          // base of zero is first filled with the net value as it stands here, before IPI or
          // freight is added. A Null or non-positive rate changes nothing, so the document's
          // figures stay.
          const double taxa = pc[coluna].IsNull() ? 0 : pc[coluna].AsFloat();
          if (taxa <= 0) return;
          campoItem(aliquota).SetAsFloat(taxa);
          if (Num(campoItem(base)) == 0) campoItem(base).SetAsFloat(Num(campoItem("ProdutoValorLiquido")));
          campoItem(valor).SetAsFloat(RoundHalfEven(taxa * Num(campoItem(base)) / 100, 2));
          // Raised as soon as one default rate is applied and not lowered here, so it holds for
          // the form as a whole and not for this item.
          permiteAlterarAliqPISCOFINS = true;
        };
        padrao(1, "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
        padrao(2, "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
      } else {
        campoItem("CofinsPara").SetAsString("");
      }
    }
    // The document's own ICMS and IPI, whatever the automatic switch says: the switch decides
    // the credit, not what the supplier charged.
    GravaNumero(t, "AliquotaIcmsDocumento", AliquotaICMS);
    GravaNumero(t, "ValorIcmsDocumento", ValorICMS);
    if (vImpostoEntradaAutomatico) {
      // The rule gave the IPI situation and rate but no amounts, so the base and the value still
      // come from the document.
      GravaNumero(t, "BaseCalculoIPI", BaseIPI);
      if (!ValorIPI.empty()) campoItem("ValorIPI").SetAsFloat(ValorDocumento(ValorIPI));
    }
    // 8.
    if (!vImpostoEntradaAutomatico) {
      // Without the rules, the document's own figures fill the working columns. An empty text
      // leaves its column untouched, which is how a reduction cleared earlier is kept out.
      GravaNumero(t, "AliquotaIcms", AliquotaICMS);
      GravaNumero(t, "AliquotaIcmsST", AliquotaICMSST);
      GravaNumero(t, "AliquotaIPI", AliquotaIPI);
      GravaNumero(t, "ReducaoIcms", AliquotaICMSReducao);
      GravaNumero(t, "BaseCalculoIcms", BaseICMS);
      GravaNumero(t, "BaseCalculoIcmsST", BaseICMSST);
      GravaNumero(t, "BaseCalculoIPI", BaseIPI);
      GravaNumero(t, "ValorIcms", ValorICMS);
      GravaNumero(t, "ValorIcmsST", ValorICMSST);
      if (Variacao.RetidoSt) {
        GravaNumero(t, "VALOR_ICMS_ST_RETIDO", ValorICMSST);
        GravaNumero(t, "ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
        GravaNumero(t, "ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
        GravaNumero(t, "BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
        if (!ValorICMSST.empty() && ValorICMSST != "0")
          campoItem("FORMATO_ICMS_ST_RETIDO").SetAsFloat(1);
        else
          campoItem("FORMATO_ICMS_ST_RETIDO").Clear();
      }
      if (!ValorIPI.empty() && !Variacao.IpiNoLiquido) {
        campoItem("ValorIPI").SetAsFloat(ValorDocumento(ValorIPI));
      } else if (!ValorIPI.empty()) {
        // In this variation the IPI is part of the item's cost: a net of 95 with an IPI of 5
        // becomes 100. It must follow the default rates above, whose missing base was taken from
        // the net without IPI.
        const double valorIpi = ValorDocumento(ValorIPI);
        campoItem("ValorIPI").SetAsFloat(valorIpi);
        campoItem("ProdutoValorLiquido").SetAsFloat(Num(campoItem("ProdutoValorLiquido")) + valorIpi);
        if (Num(campoItem("BaseCalculoPIS")) != 0)
          campoItem("BaseCalculoPIS").SetAsFloat(Num(campoItem("BaseCalculoPIS")) + valorIpi);
      }
      // Added last, and just for a positive freight, so the contribution bases worked out earlier
      // do not include it through the net value.
      if (Variacao.FreteNoLiquido && Num(campoItem("ValorFrete")) > 0)
        campoItem("ProdutoValorLiquido")
            .SetAsFloat(Num(campoItem("ProdutoValorLiquido")) + Num(campoItem("ValorFrete")));
      btnVisualizaRegrasImpostos->SetVisible(false);
    }
    // 9.
    t.Post();
  }
}

// Builds one row per component when the variation asks for it and the document lists components;
// otherwise a single "FRETE" row carries the whole service value. The four mappings are made here
// and lent to the rows, so components of one CT-e share what was already read.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCTe(double Categoria) {
  procCTe_v200::IXMLInfCte* inf = DocXMLCTe->Get_CTe()->Get_infCte();
  IXMLNode* vPrest = ElementoFilho(inf, "vPrest");
  Mapeamento parametroCte(kSqlParametroCte), cfop(kSqlCfop), icms(kSqlIcms), ipi(kSqlIpi);
  const std::vector<IXMLNode*> componentes =
      Variacao.LinhaPorComponente ? ElementosFilhos(vPrest, "Comp") : std::vector<IXMLNode*>{};
  if (componentes.empty()) {
    LinhaCTe(Categoria, "FRETE", TextoFilho(vPrest, "vTPrest"), 0, parametroCte, cfop, icms, ipi);
    return;
  }
  for (size_t i = 0; i < componentes.size(); ++i)
    LinhaCTe(Categoria, TextoCodigo(TextoFilho(componentes[i], "xNome")), TextoFilho(componentes[i], "vComp"),
             static_cast<int>(i), parametroCte, cfop, icms, ipi);
}

// One row of a CT-e: its description and value (a component's, or the freight's), then the
// firm's side from the CT-e parameters, the learned mappings or the rules.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LinhaCTe(double Categoria, const std::string& Descricao,
                                                        const std::string& Valor, int Item, Mapeamento& parametroCte,
                                                        Mapeamento& cfop, Mapeamento& icms, Mapeamento& ipi) {
  // Two endings are possible. A description with registered parameters gets its product from them
  // and the row is left open; one without gets no product, has the remaining amounts set to zero
  // where the document has none, and is posted.
  TMemoryData& t = RxMemoryData;
  const Variant categoria(Categoria);
  ContextoRegras regras{*this, static_cast<int>(Categoria), q_CategoriaEntrada.FieldByName("DESCRICAO").AsString(),
                        q_CategoriaEntrada.FieldByName("DEVOLUCAO").AsInteger() == 1};
  procCTe_v200::IXMLInfCte* inf = DocXMLCTe->Get_CTe()->Get_infCte();
  const double prestacao = ValorDocumento(Valor, Item == 0 ? "vTPrest" : "vComp " + Descricao);
  // 1.
  t.Append();
  t.FieldByName("ProdutoDe").SetAsString("");
  t.FieldByName("id_item").SetAsInteger(Item);
  t.FieldByName("ProdutoDescricao").SetAsString(Descricao);
  // The quantity set further down is 1 on both paths, so unit price, total and net are the same
  // figure.
  for (const char* campo : {"ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido"})
    t.FieldByName(campo).SetAsFloat(prestacao);
  // 2.
  const auto& parametro = parametroCte.Busca({{"CATEGORIA", categoria}, {"DESCRICAO", Variant(UpperCase(Descricao))}});
  const std::string cfopDe = TextoCodigo(TextoFilho(ElementoFilho(inf, "ide"), "CFOP"));
  // Get_imp is called only when the element exists; without it a null pointer goes on to
  // retornaIcmsCTe.
  procCTe_v200::IXMLImp* imp = ElementoFilho(inf, "imp") ? inf->Get_imp() : nullptr;
  // Shared by both paths. It writes the document's side of the ICMS and returns the firm's CFOP
  // and situation as texts without writing them, because the two paths treat an unknown situation
  // differently.
  auto leIcms = [&] {
    if (!Editando(t)) t.Edit();
    t.FieldByName("CfopDe").SetAsString(cfopDe);
    const auto& cfopPara = cfop.Busca({{"DE", Variant(StrToFloatDef(cfopDe, 0))}, {"CATEGORIA", categoria}});
    retornaIcmsCTe(imp, AliquotaICMS, AliquotaICMSST, BaseICMS, BaseICMSST, ValorICMS, ValorICMSST, CstICMS);
    CstICMS = SemMenosUm(CstICMS);
    // The ICMS the document states, whatever the automatic switch says (the switch decides the
    // credit): its rate, and its base and value, of which a component's row takes its share.
    GravaNumero(t, "AliquotaIcmsDocumento", AliquotaICMS);
    const std::string totalTexto = TextoFilho(ElementoFilho(inf, "vPrest"), "vTPrest");
    const double total = totalTexto.empty() ? 0 : ValorDocumento(totalTexto, "vTPrest");
    auto parte = [&](const char* campo, const std::string& texto) {
      if (texto.empty()) return;
      const double valor = ValorDocumento(texto);
      // A component of 50 in a service of 200 takes a quarter: a base of 200 becomes 50.00 and an
      // ICMS of 24 becomes 6.00. The single freight row equals the total and keeps the figures
      // unrounded, as does a document whose total is absent or zero.
      t.FieldByName(campo).SetAsFloat(total > 0 && prestacao != total ? RoundHalfEven(valor * prestacao / total, 2)
                                                                      : valor);
    };
    parte("BaseCalculoIcms", BaseICMS);
    parte("ValorIcmsDocumento", ValorICMS);
    t.FieldByName("IcmsDe").SetAsString(CstICMS);
    const auto& icmsPara = icms.Busca({{"DE", Variant(CstICMS)}, {"CATEGORIA", categoria}});
    return std::make_pair(CodigoNaLinha(cfopPara, 0), TextoNaLinha(icmsPara, 0));
  };
  // The false tells the ICMS step that this is a CT-e, so no withheld ST figures are taken from
  // the form's members.
  auto aplicaRegras = [&] {
    regras.Icms(false);
    regras.Ipi();
    regras.PisCofins();
  };
  if (!parametro.empty()) {
    // 3.1
    IdClassificacaoFiscal = parametro[10].IsNull() ? 0 : parametro[10].AsInteger();
    t.FieldByName("ProdutoQtde").SetAsFloat(1);
    t.FieldByName("UnidadeMedida").SetAsString(TextoNaLinha(parametro, 1));
    t.FieldByName("ProdutoPara").SetAsString(CodigoNaLinha(parametro, 0));
    if (!Editando(t)) t.Edit();
    t.FieldByName("DescricaoProdutoPara").SetAsString(TextoNaLinha(parametro, 2));
    // 3.2, 3.3
    const auto [cfopPara, icmsPara] = leIcms();
    // When both apply, the parameters go in first and the rules then overwrite what they cover.
    // With automatic taxes and the switch off, the parameters' taxes are not used at all; the
    // product, unit and description above still are.
    if (Variacao.ParametroCteAntesDasRegras || !vImpostoEntradaAutomatico) AplicaParametroCte(parametro);
    if (vImpostoEntradaAutomatico) {
      aplicaRegras();
      btnVisualizaRegrasImpostos->SetVisible(true);
    } else {
      t.FieldByName("CfopPara").SetAsString(cfopPara);
      // The learned situation replaces the parameter's only when there is one; a blank here must
      // not erase what AplicaParametroCte wrote. The CFOP has no parameter column, so it is
      // written even when blank.
      if (!icmsPara.empty()) t.FieldByName("IcmsPara").SetAsString(icmsPara);
      btnVisualizaRegrasImpostos->SetVisible(false);
    }
    // 3.6: the row stays open for the clerk or the save.
    return;
  }
  // 4.1
  t.FieldByName("ProdutoQtde").SetAsFloat(1);
  // With no product there is no classification, and the value of an earlier row must not steer the
  // rule search.
  IdClassificacaoFiscal = 0;
  for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
    t.FieldByName(campo).Clear();
  // 4.2
  const auto [cfopPara, icmsPara] = leIcms();
  // 4.3
  if (const char* ipiDe = IpiDeCteSemParametro()) CstIPI = ipiDe;
  t.FieldByName("IpiDe").SetAsString(CstIPI);
  const auto& ipiPara = ipi.Busca({{"DE", Variant(CstIpiChave(CstIPI))}, {"CATEGORIA", categoria}});
  if (vImpostoEntradaAutomatico) {
    aplicaRegras();
    // The rules bring contribution rates but no amounts, so base and value are set to zero
    // explicitly and do not stay empty.
    for (const char* campo : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
      t.FieldByName(campo).SetAsFloat(0);
    CstPIS.clear();
    btnVisualizaRegrasImpostos->SetVisible(true);
  } else {
    t.FieldByName("CfopPara").SetAsString(cfopPara);
    t.FieldByName("IcmsPara").SetAsString(icmsPara);
    // The text "0" is deliberate in its effect: GravaNumero skips an empty string, so only this
    // makes the IPI columns below receive a zero.
    AliquotaIPI = BaseIPI = ValorIPI = "0";
    CstIPI = "053";
    if (!ipiPara.empty()) t.FieldByName("IpiPara").SetAsString(TextoNaLinha(ipiPara, 0));
    CstCOFINS.clear(), CstPIS.clear();
    t.FieldByName("CofinsDe").SetAsString("");
    t.FieldByName("CofinsPara").SetAsString("");
    for (const char* campo :
         {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
      t.FieldByName(campo).SetAsFloat(0);
    GravaNumero(t, "AliquotaIcms", AliquotaICMS);
    GravaNumero(t, "AliquotaIcmsST", AliquotaICMSST);
    GravaNumero(t, "AliquotaIPI", AliquotaIPI);
    GravaNumero(t, "BaseCalculoIcms", BaseICMS);
    GravaNumero(t, "BaseCalculoIcmsST", BaseICMSST);
    GravaNumero(t, "BaseCalculoIPI", BaseIPI);
    GravaNumero(t, "ValorIcms", ValorICMS);
    GravaNumero(t, "ValorIcmsST", ValorICMSST);
    GravaNumero(t, "ValorIPI", ValorIPI);
    btnVisualizaRegrasImpostos->SetVisible(false);
  }
  // 4.6
  for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) t.FieldByName(campo).SetAsFloat(0);
  // Done right before posting, so the row is stored without a unit whatever the writes in between
  // may have put there.
  t.FieldByName("UnidadeMedida").Clear();
  t.Post();
}

// Expects a row found by kSqlParametroCte: the rates are read by position with no bounds check, so
// an empty vector must not reach this. LinhaCTe calls it only after testing for that.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaParametroCte(const std::vector<Variant>& parametro) {
  TMemoryData& t = RxMemoryData;
  if (!Editando(t)) t.Edit();
  t.FieldByName("IcmsPara").SetAsString(TextoNaLinha(parametro, 3));
  t.FieldByName("IpiPara").SetAsString(TextoNaLinha(parametro, 5));
  t.FieldByName("CofinsPara").SetAsString(TextoNaLinha(parametro, 7));
  // A rate that is Null in the parameters empties the column and so removes the rate that was
  // there, instead of leaving it or turning it into 0.
  auto aliquota = [&](const char* campo, size_t i) {
    if (parametro[i].IsNull())
      t.FieldByName(campo).Clear();
    else
      t.FieldByName(campo).SetAsFloat(parametro[i].AsFloat());
  };
  aliquota("AliquotaIPI", 6);
  aliquota("AliquotaPis", 8);
  aliquota("AliquotaCofins", 9);
  aliquota("AliquotaIcms", 4);
}

// This flag and the next belong to the program and not to a form: they start false once per run
// and keep the last value written, even after the form that wrote it is gone.
bool ImportadoComInconsistencia = false;
bool ParametroCteGravado = false;
