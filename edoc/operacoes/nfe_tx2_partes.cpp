// The parts of an NF-e text around its header and items: the documents the note references
// ("Nref", nine statements in a fixed order), the export fields and export details of an item
// (the entry notes of an indirect export split over the order's containers), the fuel origins
// of an item's product, and the small lookups the items and payments bind.
//
// Each statement's aliases are the layout's identifiers; the 2.00 layout has its own names for
// the reference parts, chosen by the first character of the company's `versao_xml`.
#include "edoc/operacoes/operacoes_nfe.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <span>
#include <string_view>

namespace {

// The argument is pasted between two string literals, so it has to be a literal itself; a
// std::string or a named constant would not compile here. The 0 before the point keeps the leading
// zero and FM removes the padding, so 0.5 comes out as 0.5000 and 12 as 12.0000. A null value
// stays null.
#define QUATRO(x) "TO_CHAR(" x ", 'FM999999999999990.0000')"
// Works by literal pasting too, so x must be a quoted SQL expression. Several uses wrap the result
// in NULLIF(..., '') and COALESCE, so that an empty result falls to a default such as 'ISENTO' for
// a registration or '0' for a series.
#define SO_NUMERO(x) "NORVA.SO_NUMERO(" x ")"

// One reference field: its layout 2.00 identifier (empty: not written in 2.00), its identifier
// in the later layouts and its source.
struct TCampoReferencia {
  // All three members are views that own nothing. The tables below fill them from string literals,
  // which live as long as the program; a view of a temporary std::string would dangle by the time
  // Selecao reads it.
  std::string_view Id200;
  // Has the same meaning for each layout other than 2.00, since Selecao knows only two cases.
  // Where a column keeps its name in both, as refCTe_BA19 does, the row repeats the identifier
  // instead of leaving one empty.
  std::string_view Id400;
  // An SQL expression without an alias, as Selecao appends that. It may only name columns of the
  // derived table, R or P, that the matching FROM text builds, so renaming a column there means
  // changing the expressions here.
  std::string_view Fonte;
};

// Turns a field table into the column list of a SELECT, in table order. The result has neither the
// SELECT keyword nor a trailing comma or line break; gerarReferenciasTX2NFe adds the keyword
// before it and the FROM text after it. One table thus serves both sets of identifiers, and the
// expressions cannot drift apart between layouts.
std::string Selecao(std::span<const TCampoReferencia> campos, bool layout200) {
  std::string sql;
  for (const auto& c : campos) {
    const std::string_view id = layout200 ? c.Id200 : c.Id400;
    // Without this skip an empty identifier would produce AS "", which the database rejects as a
    // zero-length name.
    if (id.empty()) continue;
    // The separator depends on the text built so far and not on the position in the table, so
    // skipping the first fields cannot leave a comma at the start of the list.
    if (!sql.empty()) sql += ",\n       ";
    // The double quotes keep the mixed case of identifiers such as cUF_B15; unquoted, the database
    // would fold them to a single case and the layout's spelling would be lost.
    sql += std::string(c.Fonte) + " AS \"" + std::string(id) + "\"";
  }
  return sql;
}

// 1. The entry note this entry NF-e complements (same supplier, number and series): by its key
// when it has one, else by its parts (model 01 for a complement, a producer note for an
// adjustment); the 3.10 layout by key when authorised, else by parts of a 14-digit document.
#define RAMO_COMPLEMENTO                                                                                     \
  "CASE WHEN :LAYOUT = '3' THEN CASE WHEN CN.SITUACAO = 'A' THEN 'K'\n"                                      \
  "       WHEN LENGTH(N.CNPJ_CPF_DEST) >= 14 THEN 'M' END\n"                                                 \
  "  WHEN COALESCE(LENGTH(TRIM(C.CHAVE_ACESSO_NFE)), 0) > 0 THEN 'K'\n"                                      \
  "  WHEN N.FINALIDADE_EMISSAO = 2 AND COALESCE(M.CODIGO, '01') IN ('01', '1A', '1', ' 1', '1 ') THEN 'M'\n" \
  "  WHEN N.FINALIDADE_EMISSAO = 3 THEN 'P' END"

// The inner query picks one letter per complemented note and the outer one spreads the values: K
// fills only the key, M the BA04 to BA09 group, P the BA11 to BA18 group, and a row without a
// letter is dropped. For example, in layout 4 a complement (purpose 2) of a note with no key and
// no model counts as model 01, gets M and is written with mod_BA07 = 01. In group P a 14-digit
// document goes to CNPJ_BA13 and an 11-digit one to CPF_BA14. NE is the note being issued, C the
// one it complements.
constexpr const char* kSqlComplemento =
    "SELECT /*PRG #8219*/ NULL \"refNFe_B13\", NULL \"cUF_B15\", NULL \"AAMM_B16\", NULL \"CNPJ_B17\", NULL \"mod_B18\",\n"
    "       NULL \"serie_B19\", NULL \"nNF_B20\",\n"
    "       CASE WHEN R.RAMO = 'K' THEN R.CHAVE END \"refNFe_BA02\",\n"
    "       CASE WHEN R.RAMO = 'M' THEN R.UF END \"cUF_BA04\",\n"
    "       CASE WHEN R.RAMO = 'M' THEN R.AAMM END \"AAMM_BA05\",\n"
    "       CASE WHEN R.RAMO = 'M' THEN R.CNPJ_DEST END \"CNPJ_BA06\",\n"
    "       CASE WHEN R.RAMO = 'M' THEN '01' END \"mod_BA07\",\n"
    "       CASE WHEN R.RAMO = 'M' AND R.SITUACAO_NFE = 'A' THEN\n"
    "            CASE WHEN R.SERIE ~ '^[0-9]+$' THEN R.SERIE ELSE '0' END END \"serie_BA08\",\n"
    "       CASE WHEN R.RAMO = 'M' THEN R.NUMERO END \"nNF_BA09\",\n"
    "       CASE WHEN R.RAMO = 'P' THEN R.ORGAO END \"cUF_BA11\",\n"
    "       CASE WHEN R.RAMO = 'P' THEN R.AAMM END \"AAMM_BA12\",\n"
    "       CASE WHEN R.RAMO = 'P' AND LENGTH(R.DOC) > 11 THEN R.DOC END \"CNPJ_BA13\",\n"
    "       CASE WHEN R.RAMO = 'P' AND LENGTH(R.DOC) <= 11 THEN R.DOC END \"CPF_BA14\",\n"
    "       CASE WHEN R.RAMO = 'P' THEN R.IE END \"IE_BA15\",\n"
    "       CASE WHEN R.RAMO = 'P' THEN '04' END \"mod_BA16\",\n"
    "       CASE WHEN R.RAMO = 'P' THEN R.SERIE END \"serie_BA17\",\n"
    "       CASE WHEN R.RAMO = 'P' THEN R.NUMERO END \"nNF_BA18\",\n"
    "       NULL \"refCTe_BA19\", NULL \"refECF_BA20\", NULL \"mod_BA21\", NULL \"nECF_BA22\", NULL \"nCOO_BA23\",\n"
    "       R.SEQUENCIAL_NOTA_ENTRADA\n"
    "  FROM (SELECT " RAMO_COMPLEMENTO " RAMO,\n"
    "               COALESCE(NULLIF(TRIM(C.CHAVE_ACESSO_NFE), ''), CN.CHAVE_ACESSO) CHAVE, CN.SITUACAO SITUACAO_NFE,\n"
    "               C.UF, TO_CHAR(C.DATA_EMISSAO, 'YYMM') AAMM, N.CNPJ_CPF_DEST CNPJ_DEST, C.SERIE,\n"
    "               C.NOTA_ENTRADA::TEXT NUMERO, ES.CODIGO_ORGAO_SEFAZ::TEXT ORGAO,\n"
    "               " SO_NUMERO("COALESCE(FE.CPF_CNPJ, F.CGC)") " DOC,\n"
    "               COALESCE(NULLIF(" SO_NUMERO("FE.RG_INSCRICAO") ", ''), 'ISENTO') IE, C.SEQUENCIAL_NOTA_ENTRADA\n"
    "          FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "          JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 0\n"
    "          JOIN NORVA_MAT.NOTA_ENTRADA C ON C.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "           AND C.NOTA_ENTRADA = NE.NOTA_COMPLEMENTO AND COALESCE(C.SERIE, '') = COALESCE(NE.SERIE_COMPLEMENTO, '')\n"
    "          LEFT JOIN NORVA_NFE.NOTA_FISCAL CN ON CN.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL\n"
    "          LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
    "          LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "          LEFT JOIN NORVA_VEN.ENTIDADE FE ON FE.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "          LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = COALESCE(C.UF, F.UF)\n"
    "         WHERE NE.ID_NOTA_FISCAL = :ID_NOTA AND NE.NOTA_COMPLEMENTO IS NOT NULL) R\n"
    " WHERE R.RAMO IS NOT NULL\n"
    " ORDER BY R.SEQUENCIAL_NOTA_ENTRADA";

// The entry notes of goods bought for an indirect export: through the containers of an order,
// the service items of a hand-typed note or the order items of a billed note.
#define ENTRADAS_EXPORTACAO_INDIRETA(ns)                                                                         \
  "SELECT CE.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_VEN.CONTAINER CT\n"                                              \
  "  JOIN NORVA_VEN.CONTAINER_EXPORT_INDIRETA CE ON CE.ID_CONTAINER = CT.ID_CONTAINER\n"                         \
  " WHERE CT.SEQUENCIAL_PEDIDO = " ns                                                                            \
  ".SEQUENCIAL_PEDIDO\n"                                                                                         \
  "UNION SELECT X.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.ITEM_NOTA_SERVICO S\n"                                  \
  "  JOIN NORVA_MAT.ITEM_NOTA_EXPORTACAO X ON X.SEQUENCIAL_ITEM_NOTA_SERVICO = S.SEQUENCIAL_ITEM_NOTA_SERVICO\n" \
  " WHERE S.SEQUENCIAL_NOTA_SAIDA = " ns                                                                         \
  ".SEQUENCIAL_NOTA_SAIDA AND N.ORIGEM = 'A'\n"                                                                  \
  "UNION SELECT X.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_VEN.ITEM_PEDIDO IP\n"                                       \
  "  JOIN NORVA_VEN.ITEM_PEDIDO_EXPORTACAO X ON X.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"          \
  " WHERE IP.SEQUENCIAL_PEDIDO = " ns ".SEQUENCIAL_PEDIDO AND N.ORIGEM = 'F'"

// A closed entry note or one whose NF-e is authorised, by its key.
#define CHAVE_ENTRADA_VALIDA                                                                     \
  "  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n" \
  "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NEF ON NEF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL\n"            \
  " WHERE COALESCE(LENGTH(TRIM(NE.CHAVE_ACESSO_NFE)), 0) > 0 AND (NE.SITUACAO = 'F' OR NEF.SITUACAO = 'A')"

// 2. Indirect export of a normal outgoing note of an export category.
constexpr const char* kSqlExportacaoIndireta =
    "SELECT /*PRG #8219*/ K.CHAVE \"refNFe_BA02\", K.CHAVE FROM (\n"
    "SELECT DISTINCT TRIM(NE.CHAVE_ACESSO_NFE) CHAVE\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
    "   AND CP.SUB_OPERACAO = 'EXP' AND CP.VENDA_EXPORTACAO_INDIRETA = 1\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN LATERAL (" ENTRADAS_EXPORTACAO_INDIRETA("NS") ") E ON TRUE\n" CHAVE_ENTRADA_VALIDA
                                                          "\n   AND N.ID_NOTA_FISCAL = :ID_NOTA AND N.TIPO_DOCUMENTO = "
                                                          "1 AND N.FINALIDADE_EMISSAO = 1 AND :LAYOUT <> '2') K\n"
                                                          " ORDER BY K.CHAVE";

// 3. The documents a note returns, complements or adjusts. Of a return note: an NF-e or CT-e by
// its key when authorised or the company's own, an own producer or paper note by its producer
// parts, any other by its model-01 parts. Of a complement or adjustment: producer parts of
// model 04 for documents outside models 2D and 55, the key of an NF-e.
#define RAMO_DEVOLVIDO                                                                                  \
  "CASE WHEN N.FINALIDADE_EMISSAO IN (2, 3) THEN\n"                                                     \
  "       CASE WHEN COALESCE(D.MODELO_DOCUMENTO, '55') = '55' THEN\n"                                   \
  "              CASE WHEN COALESCE(LENGTH(D.CHAVE_ACESSO), 0) > 0 THEN 'K' END\n"                      \
  "            ELSE 'Q' END\n"                                                                          \
  "  WHEN N.FINALIDADE_EMISSAO = 4 THEN\n"                                                              \
  "       CASE WHEN COALESCE(D.MODELO_DOCUMENTO, '55') IN ('55', '57') AND (D.SITUACAO = 'A'\n"         \
  "                 OR (D.ORIGEM IN ('FE', 'ES') AND D.EMITENTE = 1))\n"                                \
  "              THEN CASE WHEN D.MODELO_DOCUMENTO = '57' THEN 'T' ELSE 'K' END\n"                      \
  "            WHEN D.EMITENTE = 1 AND (D.ESPECIE = 'NFP' OR COALESCE(M.ELETRONICO, 0) = 0) THEN 'P'\n" \
  "            ELSE 'M' END END"

// RAMO decides which rows carry a value: K the key, T the same key column but as refCTe, M the
// model-01 group, P and Q the producer group. P and Q differ in details: Q replaces an empty
// registration by ISENTO and always has model 04, while P keeps the registration as stored and has
// 04 only for species NFP, otherwise 01. A series such as A1 becomes 0 in the producer group but
// stays A1 in group M. A missing TIPO_DEST counts as a person, so the document goes to the CPF
// field.
const TCampoReferencia kDevolvidos[] = {
    {"refNFe_B13", "refNFe_BA02", "CASE WHEN R.RAMO = 'K' THEN R.CHAVE END"},
    {"cUF_B15", "cUF_BA04", "CASE WHEN R.RAMO = 'M' THEN R.CUF END"},
    {"cUF_B20b", "cUF_BA11", "CASE WHEN R.RAMO IN ('P', 'Q') THEN R.CUF END"},
    {"AAMM_B16", "AAMM_BA05", "CASE WHEN R.RAMO = 'M' THEN R.AAMM END"},
    {"AAMM_B20c", "AAMM_BA12", "CASE WHEN R.RAMO IN ('P', 'Q') THEN R.AAMM END"},
    {"CNPJ_B17", "CNPJ_BA06", "CASE WHEN R.RAMO = 'M' THEN R.DOC END"},
    {"CNPJ_B20d", "CNPJ_BA13", "CASE WHEN R.RAMO IN ('P', 'Q') AND R.TIPO_DEST = 'J' THEN R.DOC END"},
    {"CPF_B20e", "CPF_BA14", "CASE WHEN R.RAMO IN ('P', 'Q') AND COALESCE(R.TIPO_DEST, 'F') <> 'J' THEN R.DOC END"},
    {"IE_B20f", "IE_BA15",
     "CASE WHEN R.RAMO = 'P' THEN R.IE WHEN R.RAMO = 'Q' THEN COALESCE(NULLIF(" SO_NUMERO(
         "R.IE") ", ''), 'ISENTO') END"},
    {"mod_B18", "mod_BA07", "CASE WHEN R.RAMO = 'M' THEN '01' END"},
    {"mod_B20g", "mod_BA16",
     "CASE WHEN R.RAMO = 'Q' OR (R.RAMO = 'P' AND R.ESPECIE = 'NFP') THEN '04' WHEN R.RAMO = 'P' THEN '01' END"},
    {"serie_B19", "serie_BA08", "CASE WHEN R.RAMO = 'M' THEN R.SERIE END"},
    {"serie_B20h", "serie_BA17",
     "CASE WHEN R.RAMO IN ('P', 'Q') THEN CASE WHEN R.SERIE ~ '^[0-9]+$' THEN R.SERIE ELSE '0' END END"},
    {"nNF_B20", "nNF_BA09", "CASE WHEN R.RAMO = 'M' THEN R.NUMERO END"},
    {"nNF_B20ha", "nNF_BA18", "CASE WHEN R.RAMO IN ('P', 'Q') THEN R.NUMERO END"},
    {"refCTe_BA19", "refCTe_BA19", "CASE WHEN R.RAMO = 'T' THEN R.CHAVE END"},
    {"ID_NOTA_FISCAL_DEVOLUCAO", "ID_NOTA_FISCAL_DEVOLUCAO", "R.ID_NOTA_FISCAL_DEVOLUCAO"},
};

// Supplies the columns that kDevolvidos reads through R. Only purposes 2, 3 and 4 yield a RAMO, so
// a note of another purpose gets no rows here. The COALESCE calls around SITUACAO and
// MODELO_DOCUMENTO matter: NOT IN over a null is unknown and would silently drop the document.
// Models 2D, 2B, 59 and 65 are left out because statements 6 and 7 write them, and letting them in
// would reference the same document twice. As statement 6 returns nothing in layout 2.00, models
// 2D and 2B are not referenced there at all.
const std::string kDeDevolvidos =
    std::string("  FROM (SELECT " RAMO_DEVOLVIDO
                " RAMO, D.CHAVE_ACESSO CHAVE, NORVA.CODIGO_UF_IBGE(D.UF_DEST) CUF,\n"
                "               TO_CHAR(D.DATA_EMISSAO, 'YYMM') AAMM, D.CNPJ_CPF_DEST DOC, D.TIPO_DEST, "
                "D.INSCRICAO_ESTADUAL_DEST IE,\n"
                "               D.ESPECIE, D.SERIE, D.NUMERO_DOCUMENTO::TEXT NUMERO, R.ID_NOTA_FISCAL_DEVOLUCAO\n"
                "          FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R\n"
                "          JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
                "          JOIN NORVA_NFE.NOTA_FISCAL D ON D.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL_REFERENCIADA\n"
                "          LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = D.MODELO_DOCUMENTO\n"
                "         WHERE R.ID_NOTA_FISCAL = :ID_NOTA AND COALESCE(D.SITUACAO, ' ') NOT IN ('C', 'R')\n"
                "           AND COALESCE(D.MODELO_DOCUMENTO, '55') NOT IN ('2D', '2B', '59', '65')) R\n"
                " WHERE R.RAMO IS NOT NULL\n"
                " ORDER BY R.ID_NOTA_FISCAL_DEVOLUCAO");

// 4. The outgoing notes an entry note relates to, unless already referenced as returned.
constexpr const char* kSqlSaidasRelacionadas =
    "SELECT /*PRG #8219*/ SF.CHAVE_ACESSO \"refNFe_BA02\", D.ID_NOTA_ENTRADA_DOCUMENTOS\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 0\n"
    "  JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL SF ON SF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "   AND COALESCE(SF.MODELO_DOCUMENTO, '55') = '55' AND COALESCE(SF.SITUACAO, ' ') NOT IN ('C', 'R')\n"
    " WHERE NE.ID_NOTA_FISCAL = :ID_NOTA\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R\n"
    "                    WHERE R.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND R.ID_NOTA_FISCAL_REFERENCIADA = "
    "SF.ID_NOTA_FISCAL)\n"
    " ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS";

// 5. The keys an outgoing note relates to, and the remittances of a batch export its order
// items or service items were sent by.
constexpr const char* kSqlDocumentosSaida =
    "SELECT /*PRG #8219*/ K.CHAVE \"refNFe_BA02\", K.ORDEM FROM (\n"
    "SELECT TRIM(SD.CHAVE_ACESSO) CHAVE, SD.ID_NOTA_SAIDA_DOCUMENTOS ORDEM\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA_DOCUMENTOS SD ON SD.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA AND N.TIPO_DOCUMENTO = 1\n"
    "UNION\n"
    "SELECT RF.CHAVE_ACESSO, 1E10 + RS.SEQUENCIAL_NOTA_SAIDA\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN LATERAL (SELECT X.SEQUENCIAL_NOTA_SAIDA FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "       JOIN NORVA_VEN.ITEM_PEDIDO_EXPORTACAO X ON X.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "      WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "     UNION SELECT X.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.ITEM_NOTA_SERVICO S\n"
    "       JOIN NORVA_MAT.ITEM_NOTA_EXPORTACAO X ON X.SEQUENCIAL_ITEM_NOTA_SERVICO = S.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
    "      WHERE S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) X ON TRUE\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA RS ON RS.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = RS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND CP.VENDA_EXPORTACAO_LOTE = 1\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL RF ON RF.ID_NOTA_FISCAL = RS.ID_NOTA_FISCAL\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA AND N.TIPO_DOCUMENTO = 1 AND :LAYOUT <> '2') K\n"
    " WHERE COALESCE(LENGTH(K.CHAVE), 0) > 0\n"
    " ORDER BY K.ORDEM";

// 6. Fiscal-coupon equipment documents; 7. electronic coupons.
constexpr const char* kSqlCupomFiscal =
    "SELECT /*PRG #8219*/ D.MODELO_DOCUMENTO \"mod_BA21\", LPAD(D.SERIE, 3, '0') \"nECF_BA22\",\n"
    "       D.NUMERO_DOCUMENTO::TEXT \"nCOO_BA23\", R.ID_NOTA_FISCAL_DEVOLUCAO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL D ON D.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL_REFERENCIADA\n"
    " WHERE R.ID_NOTA_FISCAL = :ID_NOTA AND D.MODELO_DOCUMENTO IN ('2D', '2B') AND :LAYOUT <> '2'\n"
    " ORDER BY R.ID_NOTA_FISCAL_DEVOLUCAO";

// The counterpart of the model filter in kDeDevolvidos: what is excluded there as 59 or 65 is
// picked up here, so the two lists have to change together. It does not test the layout, unlike
// the statement for 2D and 2B, and therefore runs for each of them with ID_NOTA as its only
// parameter.
constexpr const char* kSqlCupomEletronico =
    "SELECT /*PRG #8219*/ D.CHAVE_ACESSO \"refNFe_BA02\", R.ID_NOTA_FISCAL_DEVOLUCAO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL_DEVOLUCAO R\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL D ON D.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL_REFERENCIADA\n"
    " WHERE R.ID_NOTA_FISCAL = :ID_NOTA AND D.MODELO_DOCUMENTO IN ('59', '65')\n"
    " ORDER BY R.ID_NOTA_FISCAL_DEVOLUCAO";

// 8. Producer notes: the view's rows (by key when electronic, else by parts) and the typed
// producer-note documents of the goods-receipt note.
const TCampoReferencia kProdutor[] = {
    {"cUF_B20b", "cUF_BA11", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.CUF END"},
    {"AAMM_B20c", "AAMM_BA12", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.AAMM END"},
    {"CNPJ_B20d", "CNPJ_BA13", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.CNPJ END"},
    {"CPF_B20e", "CPF_BA14", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.CPF END"},
    {"IE_B20f", "IE_BA15", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.IE END"},
    {"mod_B20g", "mod_BA16", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.MODELO END"},
    {"serie_B20h", "serie_BA17", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.SERIE END"},
    {"nNF_B20ha", "nNF_BA18", "CASE WHEN P.CHAVE IS NULL OR P.TIPO = 2 THEN P.NNF END"},
    {"REFNFE_BA02", "REFNFE_BA02", "P.CHAVE"},
    {"ORDEM", "ORDEM", "P.ORDEM"},
};

// TIPO 1 marks the view's rows and TIPO 2 the typed documents. The expressions in kProdutor use
// it: a view row with a key gives the key alone, while a typed document gives its parts and also
// its key if it has one. The second SELECT takes its column names from the first, so both must
// keep the same columns in the same order. Adding 1E10 sorts typed documents after the view's, id
// 37 becoming 10000000037, as long as ids stay below 1E10. The left joins keep a document whose
// property, postal code or state is not found, with those fields null.
const std::string kDeProdutor = std::string(
    "  FROM (SELECT 1 TIPO, V.CUF, V.AAMM, V.CNPJ, V.CPF, V.IE, V.MODELO, V.SERIE, V.NNF::TEXT NNF,\n"
    "               V.CHAVE_ACESSO CHAVE, V.ID_NOTA_ENTRADA_DOCUMENTOS ORDEM\n"
    "          FROM NORVA_NFE.VW_NOTA_FISCAL_PRODUTOR2 V WHERE V.ID_NOTA = :ID_NOTA\n"
    "        UNION ALL\n"
    "        SELECT 2, ES.CODIGO_ORGAO_SEFAZ::TEXT, TO_CHAR(D.NP_DATA_EMISSAO, 'YYMM'),\n"
    "               CASE WHEN LENGTH(P.DOC) = 14 THEN P.DOC END, CASE WHEN LENGTH(P.DOC) < 14 THEN P.DOC END,\n"
    "               COALESCE(NULLIF(" SO_NUMERO("PR.INSCRICAO_PRODUTOR") ", ''), 'ISENTO'),\n"
    "               CASE WHEN D.NP_MODELO_DOCUMENTO_FISCAL = 6 THEN '04'\n"
    "                    ELSE LPAD(D.NP_MODELO_DOCUMENTO_FISCAL::TEXT, 2, '0') END,\n"
    "               COALESCE(NULLIF(" SO_NUMERO("D.NP_SERIE") ", ''), '0'), D.NP_NUMERO_NOTA_FISCAL_PRODUTOR::TEXT,\n"
    "               NULLIF(TRIM(D.NP_CHAVE_ACESSO), ''), 1E10 + D.ID_NOTA_ENTRADA_DOCUMENTOS\n"
    "          FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "          JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "          LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL\n"
    "          LEFT JOIN NORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = COALESCE(D.NP_ID_ENTIDADE, PR.ID_ENTIDADE)\n"
    "          LEFT JOIN NORVA_FIN.CEP CE ON CE.CEP = " SO_NUMERO("PR.CEP") "\n"
    "          LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE\n"
    "          LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = CI.UF\n"
    "          CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(" SO_NUMERO("PR.CNPJ_PROPRIEDADE") ", ''),\n"
    "                                     " SO_NUMERO("EN.CPF_CNPJ") ") DOC) P\n"
    "         WHERE NE.ID_NOTA_FISCAL = :ID_NOTA AND D.TIPO = 'P' AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NOT NULL) P\n"
    " ORDER BY P.ORDEM");

// 9. An entry note returning goods of an order (by its return report or its related outgoing
// notes): the entry notes of the indirect export of that order's containers.
constexpr const char* kSqlExportacaoDevolvida =
    "SELECT /*PRG #8219*/ K.CHAVE \"refNFe_BA02\", K.CHAVE FROM (\n"
    "SELECT DISTINCT TRIM(EN.CHAVE_ACESSO_NFE) CHAVE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 0\n"
    "  JOIN LATERAL (SELECT BO.SEQUENCIAL_PEDIDO FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO\n"
    "                 WHERE BO.ID_BOLETIM_OCORRENCIA_DEV = NE.ID_BOLETIM_OCORRENCIA_DEV\n"
    "                UNION SELECT NS.SEQUENCIAL_PEDIDO FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "                  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA\n"
    "                 WHERE D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) PD ON TRUE\n"
    "  JOIN NORVA_VEN.CONTAINER CT ON CT.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_VEN.CONTAINER_EXPORT_INDIRETA CE ON CE.ID_CONTAINER = CT.ID_CONTAINER\n"
    "  JOIN NORVA_MAT.NOTA_ENTRADA EN ON EN.SEQUENCIAL_NOTA_ENTRADA = CE.SEQUENCIAL_NOTA_ENTRADA\n"
    " WHERE NE.ID_NOTA_FISCAL = :ID_NOTA AND COALESCE(LENGTH(TRIM(EN.CHAVE_ACESSO_NFE)), 0) > 0) K\n"
    " ORDER BY K.CHAVE";

// The export fields of an item: the drawback and registration of the container product of the
// order item it was billed from.
constexpr const char* kSqlExportacaoItem =
    "SELECT /*PRG #8219*/ CP.DRAWBACK \"nDraw_I51\", CP.NUMERO_RE \"nRE_I53\", NULL \"chNFe_I54\", NULL "
    "\"qExport_I55\",\n"
    "       CP.ID_CONTAINER_PRODUTO\n"
    "  FROM NORVA_NFE.ITEM_NOTA IT\n"
    "  JOIN NORVA_VEN.CONTAINER_PRODUTO CP ON CP.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE IT.ID_ITEM_NOTA = :ID_ITEM\n"
    " ORDER BY CP.ID_CONTAINER_PRODUTO\n"
    " LIMIT 1";

// The drawback number of an item: its service item's, else its order item's export detail.
constexpr const char* kSqlDrawbackItem =
    "SELECT /*PRG #8219*/ D.NUMERO FROM (\n"
    "SELECT S.NUMERO_DRAWNBACK NUMERO, 1 ORDEM FROM NORVA_NFE.ITEM_NOTA IT\n"
    "  JOIN NORVA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_ITEM_NOTA_SERVICO = IT.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
    " WHERE IT.ID_ITEM_NOTA = :ID_ITEM\n"
    "UNION ALL\n"
    "SELECT X.NUMERO_DRAWNBACK, 2 FROM NORVA_NFE.ITEM_NOTA IT\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO_EXPORTACAO X ON X.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE IT.ID_ITEM_NOTA = :ID_ITEM) D\n"
    " WHERE COALESCE(LENGTH(TRIM(D.NUMERO)), 0) > 0\n"
    " ORDER BY D.ORDEM\n"
    " LIMIT 1";

// The export details of an item: the entry or remittance notes of its service item (hand-typed
// notes) or of its order item (billed notes), and the indirect-export entry notes of the
// order's containers, over which the item's quantity is split evenly (shares truncated to four
// decimals, the remainder on the first container).
constexpr const char* kSqlDetExport =
    "SELECT /*PRG #8219*/ X.NRE \"nRE_I53\", X.CHAVE \"chNFe_I54\", " QUATRO("X.QUANTIDADE") " \"qExport_I55\", X.ORDEM\n"
    "  FROM (\n"
    "SELECT SUBSTR(E.NUMERO_REGISTRO_EXPORTACAO, 1, 12) NRE,\n"
    "       COALESCE(NULLIF(TRIM(NE.CHAVE_ACESSO_NFE), ''), RF.CHAVE_ACESSO) CHAVE, E.QUANTIDADE,\n"
    "       E.ORIGEM * 1E10 + E.ID ORDEM\n"
    "  FROM NORVA_NFE.ITEM_NOTA IT\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = IT.ID_NOTA_FISCAL\n"
    "  JOIN LATERAL (SELECT 1 ORIGEM, X.ID_ITEM_NOTA_EXPORTACAO ID, X.NUMERO_REGISTRO_EXPORTACAO,\n"
    "                       X.SEQUENCIAL_NOTA_ENTRADA, X.SEQUENCIAL_NOTA_SAIDA, X.QUANTIDADE\n"
    "                  FROM NORVA_MAT.ITEM_NOTA_EXPORTACAO X\n"
    "                 WHERE X.SEQUENCIAL_ITEM_NOTA_SERVICO = IT.SEQUENCIAL_ITEM_NOTA_SERVICO AND N.ORIGEM = 'A'\n"
    "                UNION ALL\n"
    "                SELECT 2, X.ID_ITEM_PEDIDO_EXPORTACAO, X.NUMERO_REGISTRO_EXPORTACAO, X.SEQUENCIAL_NOTA_ENTRADA,\n"
    "                       X.SEQUENCIAL_NOTA_SAIDA, X.QUANTIDADE\n"
    "                  FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO X\n"
    "                  LEFT JOIN NORVA_VEN.PRODUTO PX ON PX.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                 WHERE X.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO AND N.ORIGEM = 'F'\n"
    "                   AND (X.CODIGO_MATERIAL IS NULL OR X.CODIGO_MATERIAL = PX.CODIGO_MATERIAL)) E ON TRUE\n"
    "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN NORVA_MAT.NOTA_SAIDA RS ON RS.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN NORVA_NFE.NOTA_FISCAL RF ON RF.ID_NOTA_FISCAL = RS.ID_NOTA_FISCAL\n"
    " WHERE IT.ID_ITEM_NOTA = :ID_ITEM\n"
    "UNION ALL\n"
    "SELECT LPAD(C.NUMERO_REGISTRO_EXPORTACAO, 12, '0'), C.CHAVE,\n"
    "       C.PARTE + CASE WHEN C.N = 1 THEN C.QUANTIDADE - C.PARTE * C.TOTAL ELSE 0 END, 3E10 + C.N\n"
    "  FROM (SELECT CE.NUMERO_REGISTRO_EXPORTACAO, TRIM(NE.CHAVE_ACESSO_NFE) CHAVE, IT.QUANTIDADE,\n"
    "               ROW_NUMBER() OVER (ORDER BY CT.ID_CONTAINER, CE.ID_CONTAINER_EXPORT_INDIRETA) N,\n"
    "               COUNT(*) OVER () TOTAL,\n"
    "               TRUNC(IT.QUANTIDADE / COUNT(*) OVER (), 4) PARTE\n"
    "          FROM NORVA_NFE.ITEM_NOTA IT\n"
    "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = IT.ID_NOTA_FISCAL\n"
    "          JOIN NORVA_VEN.CONTAINER CT ON CT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "          JOIN NORVA_VEN.CONTAINER_EXPORT_INDIRETA CE ON CE.ID_CONTAINER = CT.ID_CONTAINER\n"
    "           AND CE.EXPORTACAO_INDIRETA = 1\n"
    "          LEFT JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = CE.SEQUENCIAL_NOTA_ENTRADA\n"
    "         WHERE IT.ID_ITEM_NOTA = :ID_ITEM) C) X\n"
    " ORDER BY X.ORDEM";

// The origins of a fuel product: imported or national, the state's code and its share.
constexpr const char* kSqlOrigemCombustivel =
    "SELECT /*PRG #8219*/ COALESCE(O.INDICADOR_EXPORTACAO, 0)::TEXT \"indImport_LA19\",\n"
    "       ES.CODIGO_ORGAO_SEFAZ::TEXT \"cUFOrig_LA20\", TO_CHAR(O.PERCENTUAL_ORIGEM_UF, 'FM9990.0000') "
    "\"pOrig_LA21\",\n"
    "       O.ID_PRODUTO_ORIGEM_COMBUSTIVEL\n"
    "  FROM NORVA_NFE.ITEM_NOTA IT\n"
    "  JOIN NORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL O ON O.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = O.UF_ORIGEM\n"
    " WHERE IT.ID_ITEM_NOTA = :ID_ITEM\n"
    " ORDER BY O.ID_PRODUTO_ORIGEM_COMBUSTIVEL";

}  // namespace

// Reduces the company's setting to one character, so 3.10 gives 3 and 4.00 gives 4. The statements
// compare this text with '2' and '3', and any other value takes the path of the later layouts. A
// null or blank setting is read as 4.00 inside the query.
std::string TOperacoesNFe::layoutNFe(double id_nota) {
  auto q = Consulta(
      "SELECT /*PRG #8219*/ SUBSTR(COALESCE(NULLIF(TRIM(P.VERSAO_XML), ''), '4.00'), 1, 1) LAYOUT\n"
      "  FROM NORVA_NFE.NOTA_FISCAL N JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      " WHERE N.ID_NOTA_FISCAL = :ID_NOTA",
      {{"ID_NOTA", Variant(id_nota)}});
  // The inner join returns no row both when the note does not exist and when its company has no
  // parameter record; either case falls to the same default as a blank setting.
  return q->IsEmpty() ? "4" : Texto(*q, "LAYOUT");
}

// Wraps each row of the query in its own part, so three rows make three parts and an empty result
// adds nothing to the list. It rewinds the dataset first, which makes the cursor's position on
// entry irrelevant, and leaves it at the end. The name has to be the one the layout gives the
// group, since the same text opens and closes it.
void TOperacoesNFe::escreverPartesTX2(TStringList& lista, TDataSet& q, const std::string& parte) {
  for (q.First(); !q.Eof(); q.Next()) {
    lista.Add("INCLUIRPARTE=" + parte);
    // Only the current row belongs in this part. The loop owns the cursor, so linhasTX2 must not
    // move it, or rows would be skipped.
    contexto_.linhasTX2(lista, q);
    // Closes the part before the next row opens another; without it the fields of consecutive rows
    // would run together in a single part. The pair is written even for a row whose fields are all
    // null, which is why the statements filter out rows with nothing to reference.
    lista.Add("SALVARPARTE=" + parte);
  }
}

// Runs the nine statements one after another and appends each row to the list as a separate Nref
// part. The layout is read once and reaches the statements in two ways: as the choice of
// identifiers for statements 3 and 8, and as the :LAYOUT parameter that statements 1, 2, 5 and 6
// test in their own SQL. Statements 4, 7 and 9 do not depend on it.
void TOperacoesNFe::gerarReferenciasTX2NFe(TStringList& lista, double id_nota) {
  const std::string layout = layoutNFe(id_nota);
  // Only an exact 2 selects the older identifiers; 3 and 4 share the later ones, and what differs
  // between those two is handled inside the first statement.
  const bool layout200 = layout == "2";
  // Holds whatever the statements may bind. Each one receives just the subset it names, chosen in
  // the loop below.
  const TParametros p = {{"ID_NOTA", Variant(id_nota)}, {"LAYOUT", Variant(layout)}};
  // The line break matters for reading only, but the column list and the FROM text must come from
  // the same pair: kDevolvidos goes with kDeDevolvidos, as kProdutor goes with kDeProdutor,
  // because the expressions name that text's columns.
  const std::string devolvidos = "SELECT /*PRG #8219*/ " + Selecao(kDevolvidos, layout200) + "\n" + kDeDevolvidos;
  const std::string produtor = "SELECT /*PRG #8219*/ " + Selecao(kProdutor, layout200) + "\n" + kDeProdutor;
  // The position in this array is the order of the parts in the output. Statement 4 excludes notes
  // already referenced as returned by looking in the table itself, not at what statement 3 wrote,
  // so no statement relies on the result of an earlier one. Holding std::string lets the constant
  // texts and the two assembled ones go through one loop.
  const std::string sqls[] = {
      kSqlComplemento, kSqlExportacaoIndireta, devolvidos, kSqlSaidasRelacionadas, kSqlDocumentosSaida,
      kSqlCupomFiscal, kSqlCupomEletronico,    produtor,   kSqlExportacaoDevolvida};
  for (const auto& sql : sqls) {
    // Statements that do not name the layout or the 2.00 parts ignore the extra parameter.
    TParametros usados;
    // A plain, case-sensitive text search decides what is bound. ID_NOTA appears twice in
    // statements 5 and 8 but is pushed once. A new parameter needs a name that does not begin
    // another one's, since :ID_NOTA would also be found inside a longer :ID_NOTA_X, and it cannot
    // be called TEXT, because the casts written ::TEXT would match.
    for (const auto& [nome, valor] : p)
      if (sql.find(":" + nome) != std::string::npos) usados.push_back({nome, valor});
    auto q = Consulta(sql, usados);
    // A statement that finds nothing leaves no trace in the list, so a note without references
    // ends up with no Nref part at all.
    escreverPartesTX2(lista, *q, "Nref");
  }
}

// Adds bare lines with no part around them, so they land in whatever part the caller has open at
// that moment; the caller must call this while the item's own part is still open. An item that was
// not billed from an order item joins to no container product and adds nothing.
void TOperacoesNFe::gerarExportacaoItemTX2NFe(TStringList& lista, double id_item_nota) {
  auto q = Consulta(kSqlExportacaoItem, {{"ID_ITEM", Variant(id_item_nota)}});
  // A test is enough instead of a loop because the query ends in LIMIT 1: when an order item has
  // several container products, the one with the lowest id supplies the drawback and registration.
  if (!q->IsEmpty()) contexto_.linhasTX2(lista, *q);
}

// Combines two queries: one drawback number for the whole item and any number of export details.
// With details, each gets its own detExport part holding the number and a nested ExportInd; with a
// number alone, a single detExport carries just that; with neither, nothing is written.
void TOperacoesNFe::gerarDetExportTX2NFe(TStringList& lista, double id_item_nota) {
  // The service item's number has precedence through ORDEM 1, and the order item's is used only
  // when the first is missing or blank, because blank numbers are filtered out before the LIMIT 1
  // applies.
  auto drawback = Consulta(kSqlDrawbackItem, {{"ID_ITEM", Variant(id_item_nota)}});
  // Trimming removes padding that the query's filter tolerates but does not strip. An empty string
  // stands for no drawback number in the tests that follow.
  const std::string numero = drawback->IsEmpty() ? std::string() : Trim(Texto(*drawback, "NUMERO"));
  // Rows from the three sources are added together, not chosen between: service items sort from
  // 1E10, order items from 2E10 and containers from 3E10. The container split is exact: a quantity
  // of 10 over 3 containers gives a truncated share of 3.3333, and the first takes the rest, 10 -
  // 9.9999 = 0.0001, so the shares are 3.3334, 3.3333 and 3.3333 and add up to 10. Rounding the
  // share instead of truncating it could make the remainder negative.
  auto q = Consulta(kSqlDetExport, {{"ID_ITEM", Variant(id_item_nota)}});
  if (q->IsEmpty()) {
    // Leaves before any line is added, as an empty detExport part would otherwise be written for
    // each item that has nothing to do with exports.
    if (numero.empty()) return;
    // A drawback number with no export detail still needs its detExport, but without the nested
    // ExportInd, for there is no registration, key or quantity to put in it.
    lista.Add("INCLUIRPARTE=detExport");
    lista.Add("nDraw_I51=" + numero);
    lista.Add("SALVARPARTE=detExport");
    return;
  }
  // One detExport for each row, not one with several ExportInd parts inside, so every ExportInd
  // has its own enclosing part.
  for (q->First(); !q->Eof(); q->Next()) {
    lista.Add("INCLUIRPARTE=detExport");
    // Repeated in each detail, since the number belongs to the item and not to a row. It has to
    // come before ExportInd is opened, or the line would fall into the inner part.
    if (!numero.empty()) lista.Add("nDraw_I51=" + numero);
    lista.Add("INCLUIRPARTE=ExportInd");
    contexto_.linhasTX2(lista, *q);
    // The inner part is closed first; swapping these two lines would break the nesting.
    lista.Add("SALVARPARTE=ExportInd");
    lista.Add("SALVARPARTE=detExport");
  }
}

// Writes one LA18 part per registered origin of the item's product, in the order the origins were
// numbered. A product with no origins, as any that is not a fuel would be expected to have, adds
// nothing, so the query itself is the only condition.
void TOperacoesNFe::gerarOrigemCombustivelTX2NFe(TStringList& lista, double id_item_nota) {
  // The formatting is done in the query: a share of 35 arrives as 35.0000 and a missing import
  // indicator as 0. An origin whose state is not found is kept, with a null state code.
  auto q = Consulta(kSqlOrigemCombustivel, {{"ID_ITEM", Variant(id_item_nota)}});
  escreverPartesTX2(lista, *q, "LA18");
}

// Gives the note's document model, with 55 as the answer whenever none can be established. The
// inner join also validates the code: a note marked 65 gives 65 only if the model table has that
// code, and otherwise counts as 55, just like a note with no model or an id that does not exist.
std::string TOperacoesNFe::modeloDocumentoNFe(double id_nota) {
  auto q = Consulta(
      "SELECT /*PRG #8219*/ M.CODIGO FROM NORVA_NFE.NOTA_FISCAL N\n"
      "  JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = N.MODELO_DOCUMENTO\n"
      " WHERE N.ID_NOTA_FISCAL = :ID_NOTA",
      {{"ID_NOTA", Variant(id_nota)}});
  // Both ways of having no model, no row and a blank code, are reduced to an empty string here so
  // that one test below covers them.
  const std::string codigo = q->IsEmpty() ? std::string() : Trim(Texto(*q, "CODIGO"));
  return codigo.empty() ? "55" : codigo;
}

// Returns 0 when the note does not exist. A caller that goes on to look up company data with the
// result has to treat 0 as no company found.
double TOperacoesNFe::empresaNFe(double id_nota) {
  auto q = Consulta("SELECT /*PRG #8219*/ CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA",
                    {{"ID_NOTA", Variant(id_nota)}});
  return q->IsEmpty() ? 0 : Num(*q, "CODIGO_EMPRESA");
}

// The value belongs to the order category of the note, not to the note itself, so changing the
// category record changes it for each note that uses it. The result is empty when the note does
// not exist or its category is not found. The text is returned as stored, without the trimming
// that modeloDocumentoNFe does, so a caller that needs bare digits has to strip the punctuation.
std::string TOperacoesNFe::cnpjIntermediadorNFe(double id_nota) {
  auto q = Consulta(
      "SELECT /*PRG #8219*/ CP.CNPJ_INTERMEDIADOR FROM NORVA_NFE.NOTA_FISCAL N\n"
      "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
      " WHERE N.ID_NOTA_FISCAL = :ID_NOTA",
      {{"ID_NOTA", Variant(id_nota)}});
  return q->IsEmpty() ? std::string() : Texto(*q, "CNPJ_INTERMEDIADOR");
}

// Follows the same path through the order category as cnpjIntermediadorNFe, but reads the other
// column in a query of its own. Neither method checks the other's value, so a category with only
// one of the two filled in gives a caller one usable text and one without content; both have to be
// tested where they are needed as a pair.
std::string TOperacoesNFe::perfilIntermediadorNFe(double id_nota) {
  auto q = Consulta(
      "SELECT /*PRG #8219*/ CP.IDENTIFICACAO_PERFIL FROM NORVA_NFE.NOTA_FISCAL N\n"
      "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
      " WHERE N.ID_NOTA_FISCAL = :ID_NOTA",
      {{"ID_NOTA", Variant(id_nota)}});
  return q->IsEmpty() ? std::string() : Texto(*q, "IDENTIFICACAO_PERFIL");
}
